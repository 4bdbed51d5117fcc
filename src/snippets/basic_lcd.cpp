// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/basic_lcd.hpp"

#include "shell/numtext.hpp"

#include <algorithm>
#include <cstdio>

namespace brevant::snippets::basic {
namespace {

using shell::CrLf;

constexpr std::size_t AliasWidth = 20;

// Characters, not bytes: a typed alias may hold letters outside ASCII.
std::size_t characters(const std::string& utf8)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each character counts
    // once, by its first byte: "é" is 0xC3 0xA9, and only 0xC3 counts.
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// rule is the number of "=" under the title. It is not derived from the title, so a caller that
// changes its title must change the count too ("LCD setup" has 9).
std::string heading(const std::string& title, std::size_t rule)
{
    return std::string("    '") + CrLf + "    '    " + title + CrLf + "    '    " + std::string(rule, '=')
        + CrLf;
}

// One DEFINE line: the fixed text, the setting's text, the fixed comment.
struct DefineLine {
    const char* before;
    // Points to the LcdWiring member to print, so a single loop can write every setting.
    std::string LcdWiring::*value;
    const char* after;
    bool readWrite; // written only when the R/W line is wired
};

// The table's order is the order of the output. The blanks before each comment put its apostrophe
// after 26 characters when a port name has five characters, a bit, bus size or line count one, the
// command delay four and the data delay two: 16 + 5 + 5 for LCD_DREG, 21 + 4 + 1 for
// LCD_COMMANDUS. Longer values push their comment to the right.
const std::array<DefineLine, 12> defineLines {{
    {"DEFINE LCD_DREG ", &LcdWiring::portData, "     ' LCD data port", false},
    {"DEFINE LCD_DBIT ", &LcdWiring::bitData, "         ' LCD data starting bit", false},
    {"DEFINE LCD_RSREG ", &LcdWiring::portRS, "    ' LCD register select port", false},
    {"DEFINE LCD_RSBIT ", &LcdWiring::bitRS, "        ' LCD register select bit", false},
    {"DEFINE LCD_EREG ", &LcdWiring::portE, "     ' LCD enable port", false},
    {"DEFINE LCD_EBIT ", &LcdWiring::bitE, "         ' LCD enable bit", false},
    {"DEFINE LCD_RWREG ", &LcdWiring::portRW, "    ' LCD read/write port", true},
    {"DEFINE LCD_RWBIT ", &LcdWiring::bitRW, "        ' LCD read/write bit", true},
    {"DEFINE LCD_BITS ", &LcdWiring::bits, "         ' LCD data bus size", false},
    {"DEFINE LCD_LINES ", &LcdWiring::lines, "        ' Number lines on LCD", false},
    {"DEFINE LCD_COMMANDUS ", &LcdWiring::commandUS, " ' Command delay time in us", false},
    {"DEFINE LCD_DATAUS ", &LcdWiring::dataUS, "      ' Data delay time in us", false},
}};

std::string setupBlock(const LcdWiring& wiring)
{
    std::string text = heading("LCD setup", 9);
    // portRW alone decides on both read/write lines; bitRW is not looked at.
    for (const DefineLine& line : defineLines)
        if (!line.readWrite || !wiring.portRW.empty())
            text += line.before + wiring.*line.value + line.after + CrLf;
    return text + CrLf;
}

// A block with its heading, or nothing when it has no lines.
std::string block(const std::string& title, std::size_t rule, const std::string& lines)
{
    return lines.empty() ? std::string() : heading(title, rule) + lines + CrLf;
}

// A character whose rows are all 0 counts as not drawn and gets no definition line, though its
// alias still gets a constant.
bool drawn(const LcdCharacter& character)
{
    return std::any_of(character.rows.begin(), character.rows.end(), [](int row) { return row != 0; });
}

} // namespace

std::string hexByte(int value)
{
    // The mask keeps the low byte, so the text is always "$" and two digits: 10 gives "$0A", -1
    // gives "$FF".
    char text[8];
    std::snprintf(text, sizeof text, "$%02X", static_cast<unsigned>(value & 0xFF));
    return text;
}

// Every value has a leading comma, the first one too, because the text continues the line begun by
// lcdLoadCommand().
std::string lcdRowData(const std::array<int, LcdCharacterRows>& rows)
{
    std::string text;
    for (const int row : rows)
        text += ", " + hexByte(row);
    return text;
}

// Each character takes eight bytes of the display's character memory, whose address command starts
// at 0x40: character 2 gives 0x40 + 16, "$50". Only 0 to 7 stay below 0x80, where another command
// begins.
std::string lcdLoadCommand(int character) { return "LCDOUT $FE, " + hexByte(0x40 + 8 * character); }

std::string lcdCode(const LcdSetup& setup)
{
    // One pass fills both texts, as alias and drawing are independent; they are joined at the end,
    // definitions before constants.
    std::string definitions;
    std::string constants;
    for (int k = 0; k < LcdCharacterCount; ++k) {
        const LcdCharacter& character = setup.characters[static_cast<std::size_t>(k)];
        if (!character.alias.empty()) {
            const std::size_t length = characters(character.alias);
            // The test keeps the unsigned subtraction from wrapping for long aliases. Five
            // characters get 15 blanks; 20 or more get none, and the blank in " CON " still
            // separates them.
            const std::size_t pad = length < AliasWidth ? AliasWidth - length : 0;
            constants += character.alias + std::string(pad, ' ') + " CON " + std::to_string(k) + CrLf;
        }
        if (drawn(character))
            definitions
                += lcdLoadCommand(k) + lcdRowData(character.rows) + " ' " + character.description + CrLf;
    }
    // With the wiring left out, no alias and nothing drawn, the result is an empty string.
    return (setup.includeWiring ? setupBlock(setup.wiring) : std::string())
        + block("Custom character definition", 27, definitions)
        + block("Custom character constant(s)", 28, constants);
}

} // namespace brevant::snippets::basic
