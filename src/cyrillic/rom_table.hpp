// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The 66 Cyrillic letters in the two character generator ROMs of HD44780
// modules that Kyrlo writes for:
//
// - the Cyrillic ROM (SPLC780D1-002A and compatibles) has a glyph for every
//   letter; those that look like a Latin one share its glyph (А 41, Ь 62);
// - the European ROM (Hitachi A02) has eighteen Cyrillic capitals of its own
//   and borrows Greek and Latin glyphs for the rest. Its small letters mostly
//   show with the capital's glyph and Ь/ь as the Latin b: those rows have
//   europeanA02OwnGlyph false, a look-alike rather than the letter.
//
// tests/cyrillic/data/cyrillic-roms.tsv holds the same table as text; the
// table test compares the two.

#include <array>
#include <string_view>

namespace kyrlo {

struct RomLetter {
    std::string_view utf8;
    unsigned char cyrillic; // the glyph's address in the Cyrillic ROM
    unsigned char europeanA02; // the glyph's address in the European ROM
    bool europeanA02OwnGlyph; // false: A02 shows a look-alike
};

// Capitals А to Я with Ё after Е, then the small letters in the same order.
inline constexpr std::array<RomLetter, 66> RomLetters {{
    {"А", 0x41, 0x41, true},
    {"Б", 0xA0, 0x80, true},
    {"В", 0x42, 0x42, true},
    {"Г", 0xA1, 0x92, true},
    {"Д", 0xE0, 0x81, true},
    {"Е", 0x45, 0x45, true},
    {"Ё", 0xA2, 0xCB, true},
    {"Ж", 0xA3, 0x82, true},
    {"З", 0xA4, 0x83, true},
    {"И", 0xA5, 0x84, true},
    {"Й", 0xA6, 0x85, true},
    {"К", 0x4B, 0x4B, true},
    {"Л", 0xA7, 0x86, true},
    {"М", 0x4D, 0x4D, true},
    {"Н", 0x48, 0x48, true},
    {"О", 0x4F, 0x4F, true},
    {"П", 0xA8, 0x87, true},
    {"Р", 0x50, 0x50, true},
    {"С", 0x43, 0x43, true},
    {"Т", 0x54, 0x54, true},
    {"У", 0xA9, 0x88, true},
    {"Ф", 0xAA, 0xD8, true},
    {"Х", 0x58, 0x58, true},
    {"Ц", 0xE1, 0x89, true},
    {"Ч", 0xAB, 0x8A, true},
    {"Ш", 0xAC, 0x8B, true},
    {"Щ", 0xE2, 0x8C, true},
    {"Ъ", 0xAD, 0x8D, true},
    {"Ы", 0xAE, 0x8E, true},
    {"Ь", 0x62, 0x62, false},
    {"Э", 0xAF, 0x8F, true},
    {"Ю", 0xB0, 0xAC, true},
    {"Я", 0xB1, 0xAD, true},
    {"а", 0x61, 0x61, true},
    {"б", 0xB2, 0x80, false},
    {"в", 0xB3, 0x42, false},
    {"г", 0xB4, 0x92, false},
    {"д", 0xE3, 0x81, false},
    {"е", 0x65, 0x65, true},
    {"ё", 0xB5, 0xEB, true},
    {"ж", 0xB6, 0x82, false},
    {"з", 0xB7, 0x83, false},
    {"и", 0xB8, 0x84, false},
    {"й", 0xB9, 0x85, false},
    {"к", 0xBA, 0x4B, false},
    {"л", 0xBB, 0x86, false},
    {"м", 0xBC, 0x4D, false},
    {"н", 0xBD, 0x48, false},
    {"о", 0x6F, 0x6F, true},
    {"п", 0xBE, 0x87, false},
    {"р", 0x70, 0x70, true},
    {"с", 0x63, 0x63, true},
    {"т", 0xBF, 0x54, false},
    {"у", 0x79, 0x79, true},
    {"ф", 0xE4, 0xD8, false},
    {"х", 0x78, 0x78, true},
    {"ц", 0xE5, 0x89, false},
    {"ч", 0xC0, 0x8A, false},
    {"ш", 0xC1, 0x8B, false},
    {"щ", 0xE6, 0x8C, false},
    {"ъ", 0xC2, 0x8D, false},
    {"ы", 0xC3, 0x8E, false},
    {"ь", 0xC4, 0x62, false},
    {"э", 0xC5, 0x8F, false},
    {"ю", 0xC6, 0xAC, false},
    {"я", 0xC7, 0xAD, false},
}};

} // namespace kyrlo
