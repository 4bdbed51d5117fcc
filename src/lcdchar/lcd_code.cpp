// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/lcd_code.hpp"

namespace brevant::lcdchar {
namespace {

constexpr const char* Eol = "\r\n";
constexpr std::size_t AliasWidth = 20;

// Characters, not bytes: a typed alias may hold letters outside ASCII.
std::size_t characters(const std::string& utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string heading(const std::string& title, std::size_t rule)
{
    return std::string("    '") + Eol + "    '    " + title + Eol + "    '    " + std::string(rule, '=')
        + Eol;
}

std::string define(const char* before, const std::string& value, const char* after)
{
    return before + value + after + Eol;
}

std::string setupBlock(const LcdSettings& s)
{
    std::string text = heading("LCD setup", 9);
    text += define("DEFINE LCD_DREG ", s.portData, "     ' LCD data port");
    text += define("DEFINE LCD_DBIT ", s.bitData, "         ' LCD data starting bit");
    text += define("DEFINE LCD_RSREG ", s.portRS, "    ' LCD register select port");
    text += define("DEFINE LCD_RSBIT ", s.bitRS, "        ' LCD register select bit");
    text += define("DEFINE LCD_EREG ", s.portE, "     ' LCD enable port");
    text += define("DEFINE LCD_EBIT ", s.bitE, "         ' LCD enable bit");
    if (!s.portRW.empty()) {
        text += define("DEFINE LCD_RWREG ", s.portRW, "    ' LCD read/write port");
        text += define("DEFINE LCD_RWBIT ", s.bitRW, "        ' LCD read/write bit");
    }
    text += define("DEFINE LCD_BITS ", s.bits, "         ' LCD data bus size");
    text += define("DEFINE LCD_LINES ", s.lines, "        ' Number lines on LCD");
    text += define("DEFINE LCD_COMMANDUS ", s.commandUS, " ' Command delay time in us");
    text += define("DEFINE LCD_DATAUS ", s.dataUS, "      ' Data delay time in us");
    return text + Eol;
}

// A block with its heading, or nothing when it has no lines.
std::string block(const std::string& title, std::size_t rule, const std::string& lines)
{
    return lines.empty() ? std::string() : heading(title, rule) + lines + Eol;
}

} // namespace

std::string copyClipText(
    bool includeDefines, const LcdSettings& settings, const std::array<SlotLines, SlotCount>& slots)
{
    std::string definitions;
    std::string constants;
    for (int k = 0; k < SlotCount; ++k) {
        const SlotLines& slot = slots[k];
        if (!slot.alias.empty()) {
            const std::size_t length = characters(slot.alias);
            const std::size_t pad = length < AliasWidth ? AliasWidth - length : 0;
            constants += slot.alias + std::string(pad, ' ') + " CON " + std::to_string(k) + Eol;
        }
        if (!slot.data.empty())
            definitions += slot.command + slot.data + " ' " + slot.name + Eol;
    }
    return (includeDefines ? setupBlock(settings) : std::string())
        + block("Custom character definition", 27, definitions)
        + block("Custom character constant(s)", 28, constants);
}

} // namespace brevant::lcdchar
