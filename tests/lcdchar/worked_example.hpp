// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The designer's reference case: the start settings with the LCD defines, a
// bell in slot 0 described "bell" with the alias "BellChar", and a face in
// slot 3 without texts. Lines without their CR LF.

#include <array>
#include <string>
#include <vector>

namespace brevant::lcdchar::example {

inline constexpr std::array<int, 8> bell {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00};
inline constexpr std::array<int, 8> face {0x00, 0x0A, 0x00, 0x11, 0x0E, 0x00, 0x00, 0x00};

inline const std::vector<std::string> setupLines {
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

inline std::vector<std::string> lines()
{
    std::vector<std::string> all = setupLines;
    all.insert(all.end(),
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
    return all;
}

// The text as copied: every line followed by CR LF.
inline std::string text(const std::vector<std::string>& lines = example::lines())
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\r\n";
    return all;
}

} // namespace brevant::lcdchar::example
