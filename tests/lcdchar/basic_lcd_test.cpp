// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/basic_lcd.hpp"

#include "lcdchar/char_designer.hpp"
#include "lcdchar/worked_example.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

// The BASIC text of the designer's characters: the tests draw through the
// designer, so its setup() is checked on the way.
namespace brevant::lcdchar {
namespace {

using snippets::LcdWiring;
using snippets::basic::lcdCode;

// The settings a freshly opened window shows.
LcdWiring startSettings()
{
    // The values are positional, so their order must follow the members of LcdWiring: data port
    // and bit, RS port and bit, enable port and bit, R/W port and bit, bus size, line count,
    // command delay, data delay. The empty R/W port keeps the two R/W lines out of the setup
    // block, even though its bit is "0".
    return {"PORTB", "0", "PORTB", "4", "PORTB", "5", "", "0", "4", "2", "2000", "50"};
}

// Draws the given row bytes into the selected slot.
void draw(CharDesigner& designer, const std::array<int, RowCount>& rows)
{
    // Toggling flips a cell, so the selected slot has to be empty beforehand. Bit n of a row byte
    // is column n: the bell's first row, 4 (binary 00100), toggles cell 2.
    for (int r = 0; r < RowCount; ++r)
        for (int column = 0; column < RowWidth; ++column)
            if (rows[r] >> column & 1)
                designer.toggleCell(r * RowWidth + column);
}

TEST(LcdCode, BellAndAnUnnamedSlotWithTheSetup)
{
    CharDesigner designer;
    draw(designer, example::bell);
    // Texts go in after the drawing, because the designer drops a text set on a slot with no pixel
    // on.
    designer.setName(0, "bell");
    designer.setAlias(0, "BellChar");
    designer.selectSlot(3);
    draw(designer, example::face);
    EXPECT_EQ(lcdCode(setup(designer, startSettings(), true)), example::text());
}

// The setup block with some lines replaced (index, text) and some inserted.
std::vector<std::string> setupWith(const std::vector<std::pair<int, std::string>>& replaced, int insertAt = 0,
    const std::vector<std::string>& inserted = {})
{
    std::vector<std::string> lines = example::setupLines;
    // Replacements run before the insertion, so their indexes count lines of the untouched block.
    // Two lines inserted at 9 move the bus size line from index 9 to 11.
    for (const auto& [index, text] : replaced)
        lines[index] = text;
    lines.insert(lines.begin() + insertAt, inserted.begin(), inserted.end());
    return lines;
}

struct SetupCase {
    const char* name;
    // A plain function pointer: the lambdas in the table convert to it as long as they capture
    // nothing.
    void (*change)(LcdWiring&);
    std::vector<std::string> lines;
};

class SetupBlock : public testing::TestWithParam<SetupCase> { };

TEST_P(SetupBlock, CopiesEachTextBetweenItsFixedParts)
{
    LcdWiring settings = startSettings();
    GetParam().change(settings);
    // With nothing drawn, the setup block is all there is to compare.
    EXPECT_EQ(lcdCode(setup(CharDesigner(), settings, true)), example::text(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(Settings, SetupBlock,
    testing::Values(SetupCase {"NothingDrawn", [](LcdWiring&) {}, example::setupLines},
        // The R/W lines come between the enable bit and the bus size.
        SetupCase {"ReadWriteWired",
            [](LcdWiring& s) {
                // A port text that is not empty brings in both R/W lines, the port and the bit.
                s.portRW = "PORTB";
                s.bitRW = "6";
            },
            setupWith({}, 9,
                {"DEFINE LCD_RWREG PORTB    ' LCD read/write port",
                    "DEFINE LCD_RWBIT 6        ' LCD read/write bit"})},
        // Empty and odd texts are copied as they are, shifting the comments.
        SetupCase {"EmptiedAndOddTexts",
            [](LcdWiring& s) {
                // The generator does not validate: "x" passes as a bit number. A fixed run of
                // blanks follows each text, so emptying "PORTB" pulls its comment five columns
                // left, while "8" in place of "4" leaves it where it was.
                s.portData = "";
                s.bitData = "x";
                s.bits = "8";
                s.lines = "";
                s.commandUS = "";
                s.dataUS = "";
            },
            setupWith({{3, "DEFINE LCD_DREG      ' LCD data port"},
                {4, "DEFINE LCD_DBIT x         ' LCD data starting bit"},
                {9, "DEFINE LCD_BITS 8         ' LCD data bus size"},
                {10, "DEFINE LCD_LINES         ' Number lines on LCD"},
                {11, "DEFINE LCD_COMMANDUS  ' Command delay time in us"},
                {12, "DEFINE LCD_DATAUS       ' Data delay time in us"}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LcdCode, LoadCommandPointsCgramAtTheCharactersFirstRow)
{
    // The command byte is $40 plus eight rows per slot: slot 3 gives $40 + 24 = $58, slot 7 gives
    // $40 + 56 = $78.
    EXPECT_EQ(snippets::basic::lcdLoadCommand(0), "LCDOUT $FE, $40");
    EXPECT_EQ(snippets::basic::lcdLoadCommand(3), "LCDOUT $FE, $58");
    EXPECT_EQ(snippets::basic::lcdLoadCommand(7), "LCDOUT $FE, $78");
}

TEST(LcdCode, NothingDrawnAndNoSetupGivesAnEmptyText)
{
    EXPECT_EQ(lcdCode(setup(CharDesigner(), startSettings(), false)), "");
}

struct AliasCase {
    const char* name;
    const char* alias;
    const char* line;
};

class ConstantLine : public testing::TestWithParam<AliasCase> { };

TEST_P(ConstantLine, PadsTheAliasToTwentyCharacters)
{
    CharDesigner designer;
    designer.selectSlot(6);
    // One pixel must be on before setAlias, or the alias is dropped and no constant line is
    // written.
    designer.toggleCell(0);
    designer.setAlias(6, GetParam().alias);
    const std::string text = lcdCode(setup(designer, startSettings(), false));
    const std::string tail = std::string("\r\n    '\r\n    '    Custom character constant(s)\r\n")
        + "    '    ============================\r\n" + GetParam().line + "\r\n\r\n";
    // Without this stop, a shorter text would make the unsigned subtraction below wrap round and
    // substr throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The alias field is 20 wide plus one separating blank, so "X" gets 19 blanks of padding. "Größe"
// has 5 characters but 7 bytes in UTF-8; padding by bytes would put CON two columns too far left.
INSTANTIATE_TEST_SUITE_P(Aliases, ConstantLine,
    testing::Values(AliasCase {"OneCharacter", "X", "X                    CON 6"},
        AliasCase {"TwentyCharacters", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST CON 6"},
        // Padded by characters, not by the bytes of their encoding.
        AliasCase {"NonAscii", "Größe", "Größe                CON 6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LcdCode, SlotsInAscendingOrderWithoutConstantsWhenNoAlias)
{
    CharDesigner designer;
    // Slot 5 is drawn before slot 2 to show that the output follows slot numbers, not drawing
    // order. The unnamed slot 2 still ends in a bare comment sign.
    designer.selectSlot(5);
    designer.toggleCell(4);
    designer.setName(5, "five");
    designer.selectSlot(2);
    designer.toggleCell(0);
    EXPECT_EQ(lcdCode(setup(designer, startSettings(), false)),
        example::text({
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
