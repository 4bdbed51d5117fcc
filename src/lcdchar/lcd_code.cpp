// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/lcd_code.hpp"

#include "shell/numtext.hpp"

#include <array>

namespace brevant::lcdchar {
namespace {

using shell::CrLf;

// Column at which CON starts. An alias of 4 characters gets 16 spaces of padding before " CON ",
// one of 20 or more gets none.
constexpr std::size_t AliasWidth = 20;

// Characters, not bytes: a typed alias may hold letters outside ASCII.
std::size_t characters(const std::string& utf8)
{
    std::size_t count = 0;
    // In UTF-8 every byte of a letter after its first has the form 10xxxxxx, so only the other
    // bytes are counted: "é" is two bytes and counts as one.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// rule is the length of the "=" line and is passed by hand. It matches the title's length, as 9
// does for "LCD setup", so a changed title needs its number changed too.
std::string heading(const std::string& title, std::size_t rule)
{
    return std::string("    '") + CrLf + "    '    " + title + CrLf + "    '    " + std::string(rule, '=')
        + CrLf;
}

// One DEFINE line: the fixed text, the setting's text, the fixed comment.
struct DefineLine {
    const char* before;
    // A pointer to member: the table names the field, and setupBlock reads it from the settings it
    // is given.
    std::string LcdSettings::*value;
    const char* after;
    bool readWrite; // written only when the R/W line is wired
};

// Lines are written in this order. The array size must follow the number of entries, since an
// entry left unfilled would hold null pointers that setupBlock then uses.
const std::array<DefineLine, 12> defineLines {{
    {"DEFINE LCD_DREG ", &LcdSettings::portData, "     ' LCD data port", false},
    {"DEFINE LCD_DBIT ", &LcdSettings::bitData, "         ' LCD data starting bit", false},
    {"DEFINE LCD_RSREG ", &LcdSettings::portRS, "    ' LCD register select port", false},
    {"DEFINE LCD_RSBIT ", &LcdSettings::bitRS, "        ' LCD register select bit", false},
    {"DEFINE LCD_EREG ", &LcdSettings::portE, "     ' LCD enable port", false},
    {"DEFINE LCD_EBIT ", &LcdSettings::bitE, "         ' LCD enable bit", false},
    {"DEFINE LCD_RWREG ", &LcdSettings::portRW, "    ' LCD read/write port", true},
    {"DEFINE LCD_RWBIT ", &LcdSettings::bitRW, "        ' LCD read/write bit", true},
    {"DEFINE LCD_BITS ", &LcdSettings::bits, "         ' LCD data bus size", false},
    {"DEFINE LCD_LINES ", &LcdSettings::lines, "        ' Number lines on LCD", false},
    {"DEFINE LCD_COMMANDUS ", &LcdSettings::commandUS, " ' Command delay time in us", false},
    {"DEFINE LCD_DATAUS ", &LcdSettings::dataUS, "      ' Data delay time in us", false},
}};

std::string setupBlock(const LcdSettings& s)
{
    std::string text = heading("LCD setup", 9);
    // An empty portRW drops both R/W lines, whatever bitRW holds.
    for (const DefineLine& line : defineLines)
        if (!line.readWrite || !s.portRW.empty())
            text += line.before + s.*line.value + line.after + CrLf;
    return text + CrLf;
}

// A block with its heading, or nothing when it has no lines.
std::string block(const std::string& title, std::size_t rule, const std::string& lines)
{
    // The lines already end in CR LF, so the one added here makes the empty line after the block.
    return lines.empty() ? std::string() : heading(title, rule) + lines + CrLf;
}

} // namespace

std::string copyClipText(
    bool includeDefines, const LcdSettings& settings, const std::array<SlotLines, SlotCount>& slots)
{
    std::string definitions;
    std::string constants;
    // The slot's index is the value of its constant. Alias and data are tested apart, so a slot
    // with an alias but no data still gives a CON line, and one with data but no alias only its
    // definition.
    for (int k = 0; k < SlotCount; ++k) {
        const SlotLines& slot = slots[k];
        if (!slot.alias.empty()) {
            const std::size_t length = characters(slot.alias);
            // The comparison comes first because the subtraction is unsigned and would wrap to a
            // huge padding for a longer alias.
            const std::size_t pad = length < AliasWidth ? AliasWidth - length : 0;
            constants += slot.alias + std::string(pad, ' ') + " CON " + std::to_string(k) + CrLf;
        }
        if (!slot.data.empty())
            definitions += slot.command + slot.data + " ' " + slot.name + CrLf;
    }
    return (includeDefines ? setupBlock(settings) : std::string())
        + block("Custom character definition", 27, definitions)
        + block("Custom character constant(s)", 28, constants);
}

} // namespace brevant::lcdchar
