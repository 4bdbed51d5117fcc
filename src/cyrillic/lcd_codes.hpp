// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Kyrlo: a line of text turned into the character codes of an HD44780
// display, for one of two character generator ROMs (rom_table.hpp).
//
// Each character is looked up among the 66 Cyrillic letters of the chosen
// ROM's table first. Any other character is converted into the Windows-1251
// code page by the system's converter (codepage_1251.hpp): an ASCII code is
// the display's code too; anything else (the code page's punctuation and
// letters of other Cyrillic alphabets, such as ї, €, №, or a character
// outside the code page) has no glyph in either ROM and becomes 3F, the
// display's "?", and is listed as missing. With the European ROM the letters shown by a look-alike glyph are
// listed as approximated.
//
// calculate gives the codes and those lists; texts gives what the window
// shows of them, and pasteText the code to paste in each format. The window
// (kyrlo_window.hpp) asks for the text, puts the sentences around these
// texts, and remembers the chosen ROM and format.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kyrlo {

enum class Rom { Cyrillic, EuropeanA02 };

struct Inputs {
    std::string_view text; // UTF-8; may hold any bytes, a malformed sequence is one character
    Rom rom = Rom::Cyrillic;
};

struct Result {
    std::vector<unsigned char> codes; // one display code per character; the length is codes.size()
    std::vector<std::string> missing; // characters that became 3F, each once, in text order
    std::vector<std::string> approximated; // letters shown by a look-alike glyph, each once, in text order
};

Result calculate(const Inputs& in);

struct Texts {
    std::string codes; // "0xA8, 0x70, ": every code, capital hex, followed by ", "
    std::string lengthHex; // the number of characters in capital hex: "1A"
    std::string missing; // "ї €": the missing characters with a blank between them
    std::string approximated; // "б г д"
};

Texts texts(const Result& result);

enum class Format {
    List, // the codes as the window's field shows them
    C, // a C string literal: "\xA8p\xB8"
    Basic, // a PIC BASIC line: LCDOUT $A8, $70, $B8
};

std::string pasteText(const Result& result, Format format);

// The 66 letters of the table, capitals А to Я with Ё, then the small ones.
std::string tableLetters();

} // namespace kyrlo
