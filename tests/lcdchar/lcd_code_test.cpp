// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/lcd_code.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevant::lcdchar {
namespace {

// The settings a freshly opened window shows.
LcdSettings startSettings()
{
    // The initialiser is positional, so these texts must stay in the member order of LcdSettings.
    // The values are texts, not numbers, and reach the expected DEFINE lines unchanged.
    return {"PORTB", "0", "PORTB", "4", "PORTB", "5", "", "0", "4", "2", "2000", "50"};
}

// Draws the given row bytes into the selected slot.
void draw(CharDesigner& designer, const std::vector<int>& rows)
{
    // Bit 0 of a row byte is column 0, so 0x0E draws columns 1, 2 and 3 of its row. Cells are
    // toggled, not set: drawing over a slot that already has pixels would clear those the two
    // patterns share. The vector must hold at least RowCount entries, as the index is not checked.
    for (int r = 0; r < RowCount; ++r)
        for (int column = 0; column < RowWidth; ++column)
            if (rows[r] >> column & 1)
                designer.toggleCell(r * RowWidth + column);
}

// Ends every line with CR LF, the last one too, so an empty string in the list stands for a blank
// line in the text.
std::string crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The gap before each comment belongs to the fixed part of its line. The comments line up in one
// column only because the start settings have the lengths these gaps were made for, such as five
// characters for PORTB and four for 2000.
const std::vector<std::string> setupLines {
    "    '",
    "    '    LCD setup",
    "    '    =========",
    "DEFINE LCD_DREG PORTB     ' LCD data port",
    "DEFINE LCD_DBIT 0         ' LCD data starting bit",
    "DEFINE LCD_RSREG PORTB    ' LCD register select port",
    "DEFINE LCD_RSBIT 4        ' LCD register select bit",
    "DEFINE LCD_EREG PORTB     ' LCD enable port",
    "DEFINE LCD_EBIT 5         ' LCD enable bit",
    "DEFINE LCD_BITS 4         ' LCD data bus size",
    "DEFINE LCD_LINES 2        ' Number lines on LCD",
    "DEFINE LCD_COMMANDUS 2000 ' Command delay time in us",
    "DEFINE LCD_DATAUS 50      ' Data delay time in us",
    "",
};

// Covers the order of the whole text: setup, definitions, constants, each block closed by a blank
// line. The second byte of a definition is $40 plus eight for each slot, so slot 3 gives $40 + 24
// = $58.
TEST(CopyClipText, BellAndAnUnnamedSlotWithTheSetup)
{
    CharDesigner designer;
    // Nothing has been selected yet, so this relies on a new designer starting at slot 0.
    draw(designer, {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00});
    // Names and aliases go to the slot given by index, whichever slot is selected.
    designer.setName(0, "bell");
    designer.setAlias(0, "BellChar");
    designer.selectSlot(3);
    // Slot 3 gets no name and no alias: its line still ends in the quote and a space, and it adds
    // no CON line.
    draw(designer, {0x00, 0x0A, 0x00, 0x11, 0x0E, 0x00, 0x00, 0x00});

    std::vector<std::string> lines = setupLines;
    lines.insert(lines.end(),
        {
            "    '",
            "    '    Custom character definition",
            "    '    ===========================",
            "LCDOUT $FE, $40, $04, $0E, $0E, $0E, $1F, $00, $04, $00 ' bell",
            "LCDOUT $FE, $58, $00, $0A, $00, $11, $0E, $00, $00, $00 ' ",
            "",
            "    '",
            "    '    Custom character constant(s)",
            "    '    ============================",
            "BellChar             CON 0",
            "",
        });
    EXPECT_EQ(copyClipText(true, startSettings(), designer.slotLines()), crlf(lines));
}

struct SetupCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture anything.
    void (*change)(LcdSettings&);
    std::vector<std::string> lines; // the setup block from its fourth line
};

class SetupBlock : public testing::TestWithParam<SetupCase> { };

TEST_P(SetupBlock, CopiesEachTextBetweenItsFixedParts)
{
    LcdSettings settings = startSettings();
    GetParam().change(settings);
    // The three heading lines do not depend on the settings, so the cases leave them out.
    std::vector<std::string> lines(setupLines.begin(), setupLines.begin() + 3);
    lines.insert(lines.end(), GetParam().lines.begin(), GetParam().lines.end());
    // Nothing is drawn in the new designer, so the text stops after the blank line that closes the
    // setup block.
    EXPECT_EQ(copyClipText(true, settings, CharDesigner().slotLines()), crlf(lines));
}

INSTANTIATE_TEST_SUITE_P(Settings, SetupBlock,
    testing::Values(SetupCase {"ReadWriteWired",
                        [](LcdSettings& s) {
                            // Setting this port and bit adds two lines, placed between the enable
                            // bit and the bus size.
                            s.portRW = "PORTB";
                            s.bitRW = "6";
                        },
                        {
                            "DEFINE LCD_DREG PORTB     ' LCD data port",
                            "DEFINE LCD_DBIT 0         ' LCD data starting bit",
                            "DEFINE LCD_RSREG PORTB    ' LCD register select port",
                            "DEFINE LCD_RSBIT 4        ' LCD register select bit",
                            "DEFINE LCD_EREG PORTB     ' LCD enable port",
                            "DEFINE LCD_EBIT 5         ' LCD enable bit",
                            "DEFINE LCD_RWREG PORTB    ' LCD read/write port",
                            "DEFINE LCD_RWBIT 6        ' LCD read/write bit",
                            "DEFINE LCD_BITS 4         ' LCD data bus size",
                            "DEFINE LCD_LINES 2        ' Number lines on LCD",
                            "DEFINE LCD_COMMANDUS 2000 ' Command delay time in us",
                            "DEFINE LCD_DATAUS 50      ' Data delay time in us",
                            "",
                        }},
        // Empty and odd texts are copied as they are, shifting the comments.
        SetupCase {"EmptiedAndOddTexts",
            [](LcdSettings& s) {
                // The fixed spaces on both sides of the value stay, one before and five after, so
                // six remain and the comment moves left by five.
                s.portData = "";
                s.bitData = "x";
                s.bits = "8";
                s.lines = "";
                s.commandUS = "";
                s.dataUS = "";
            },
            {
                "DEFINE LCD_DREG      ' LCD data port",
                "DEFINE LCD_DBIT x         ' LCD data starting bit",
                "DEFINE LCD_RSREG PORTB    ' LCD register select port",
                "DEFINE LCD_RSBIT 4        ' LCD register select bit",
                "DEFINE LCD_EREG PORTB     ' LCD enable port",
                "DEFINE LCD_EBIT 5         ' LCD enable bit",
                "DEFINE LCD_BITS 8         ' LCD data bus size",
                "DEFINE LCD_LINES         ' Number lines on LCD",
                "DEFINE LCD_COMMANDUS  ' Command delay time in us",
                "DEFINE LCD_DATAUS       ' Data delay time in us",
                "",
            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyClipText, NothingDrawnAndNoSetupGivesAnEmptyText)
{
    // Without the setup the settings leave no trace, and not even a line end is written.
    EXPECT_EQ(copyClipText(false, startSettings(), CharDesigner().slotLines()), "");
}

struct AliasCase {
    const char* name;
    const char* alias;
    const char* line;
};

class ConstantLine : public testing::TestWithParam<AliasCase> { };

// Compares only the end of the text, from the blank line before the constants heading, so the
// definition line of slot 6 is not checked here.
TEST_P(ConstantLine, PadsTheAliasToTwentyCharacters)
{
    CharDesigner designer;
    designer.selectSlot(6);
    designer.toggleCell(0);
    designer.setAlias(6, GetParam().alias);
    const std::string text = copyClipText(false, startSettings(), designer.slotLines());
    const std::string tail = std::string("\r\n    '\r\n    '    Custom character constant(s)\r\n")
        + "    '    ============================\r\n" + GetParam().line + "\r\n\r\n";
    // A text shorter than the tail would make the unsigned subtraction below wrap and substr
    // throw, so the test stops here instead.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The padding is followed by one separating space: X gets 19 + 1 spaces, twenty characters get
// just the one, and Größe, five characters but seven bytes in UTF-8, gets 15 + 1.
INSTANTIATE_TEST_SUITE_P(Aliases, ConstantLine,
    testing::Values(AliasCase {"OneCharacter", "X", "X                    CON 6"},
        AliasCase {"TwentyCharacters", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST CON 6"},
        // Padded by characters, not by the bytes of their encoding.
        AliasCase {"NonAscii", "Größe", "Größe                CON 6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyClipText, SlotsInAscendingOrderWithoutConstantsWhenNoAlias)
{
    // Slot 5 is drawn before slot 2, so the expected order can only come from the slot numbers.
    // Cell 4 is bit 4 of the first row, $10, and cell 0 is bit 0, $01. With no alias set, the
    // constants heading is left out as well.
    CharDesigner designer;
    designer.selectSlot(5);
    designer.toggleCell(4);
    designer.setName(5, "five");
    designer.selectSlot(2);
    designer.toggleCell(0);
    EXPECT_EQ(copyClipText(false, startSettings(), designer.slotLines()),
        crlf({
            "    '",
            "    '    Custom character definition",
            "    '    ===========================",
            "LCDOUT $FE, $50, $01, $00, $00, $00, $00, $00, $00, $00 ' ",
            "LCDOUT $FE, $68, $10, $00, $00, $00, $00, $00, $00, $00 ' five",
            "",
        }));
}

} // namespace
} // namespace brevant::lcdchar
