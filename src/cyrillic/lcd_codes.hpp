// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Kyrlo: a line of text turned into the character codes of an HD44780 display
// whose character generator ROM holds the Cyrillic glyphs.
//
// Each character is first converted into the Windows-1251 code page by the
// system's converter (codepage_1251.hpp); a code below 0xC0 (the ASCII range and the code page's
// punctuation) is the display's code too. The 66 Cyrillic letters sit
// elsewhere in the ROM, or share the glyph of a Latin look-alike (А 41, Ь 62),
// and are looked up in a table. The window (kyrlo_window.hpp) asks for the
// text, calls convert and shows both texts; it builds nothing itself.

#include <cstddef>
#include <string>
#include <string_view>

namespace kyrlo {

struct Conversion {
    std::string codes; // "0xA8, 0x70, " — every code is followed by ", "
    std::string label; // "Длина строки - 2 (2h) символов"
};

// utf8 may hold any bytes: a malformed sequence is one character that the
// code page cannot represent.
Conversion convert(std::string_view utf8);

// The length line for a text of n characters.
std::string lengthLabel(std::size_t n);

// The 66 letters of the table, capitals А to Я with Ё, then the small ones.
std::string tableLetters();

} // namespace kyrlo
