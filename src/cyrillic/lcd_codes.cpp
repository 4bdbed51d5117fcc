// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/lcd_codes.hpp"

#include "cyrillic/codepage_1251.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace kyrlo {

namespace {

struct Letter {
    std::string_view utf8;
    unsigned code; // the glyph's address in the character generator ROM
};

// Letters that look like a Latin one use its glyph (А 41, Ь 62); the rest have
// glyphs of their own above 0x9F.
constexpr std::array<Letter, 66> Table {{{"А", 0x41}, {"Б", 0xA0}, {"В", 0x42}, {"Г", 0xA1}, {"Д", 0xE0},
    {"Е", 0x45}, {"Ё", 0xA2}, {"Ж", 0xA3}, {"З", 0xA4}, {"И", 0xA5}, {"Й", 0xA6}, {"К", 0x4B}, {"Л", 0xA7},
    {"М", 0x4D}, {"Н", 0x48}, {"О", 0x4F}, {"П", 0xA8}, {"Р", 0x50}, {"С", 0x43}, {"Т", 0x54}, {"У", 0xA9},
    {"Ф", 0xAA}, {"Х", 0x58}, {"Ц", 0xE1}, {"Ч", 0xAB}, {"Ш", 0xAC}, {"Щ", 0xE2}, {"Ъ", 0xAD}, {"Ы", 0xAE},
    {"Ь", 0x62}, {"Э", 0xAF}, {"Ю", 0xB0}, {"Я", 0xB1}, {"а", 0x61}, {"б", 0xB2}, {"в", 0xB3}, {"г", 0xB4},
    {"д", 0xE3}, {"е", 0x65}, {"ё", 0xB5}, {"ж", 0xB6}, {"з", 0xB7}, {"и", 0xB8}, {"й", 0xB9}, {"к", 0xBA},
    {"л", 0xBB}, {"м", 0xBC}, {"н", 0xBD}, {"о", 0x6F}, {"п", 0xBE}, {"р", 0x70}, {"с", 0x63}, {"т", 0xBF},
    {"у", 0x79}, {"ф", 0xE4}, {"х", 0x78}, {"ц", 0xE5}, {"ч", 0xC0}, {"ш", 0xC1}, {"щ", 0xE6}, {"ъ", 0xC2},
    {"ы", 0xC3}, {"ь", 0xC4}, {"э", 0xC5}, {"ю", 0xC6}, {"я", 0xC7}}};

// Windows-1251 codes from 0xC0 up are the letters А to я, all of them in the table.
constexpr unsigned FirstLetterCode = 0xC0;

std::string hex(std::size_t value)
{
    std::array<char, 2 * sizeof value> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    std::string text(digits.data(), end);
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return text;
}

// The bytes of the character starting at pos: a lead byte and the continuation
// bytes it announces. A stray or cut-short sequence stays one character, which
// the converter then rejects.
std::size_t characterLength(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t expected = lead < 0x80 ? 1
        : (lead & 0xE0) == 0xC0              ? 2
        : (lead & 0xF0) == 0xE0              ? 3
        : (lead & 0xF8) == 0xF0              ? 4
                                             : 1;
    std::size_t length = 1;
    while (length < expected && pos + length < text.size()
        && (static_cast<unsigned char>(text[pos + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

std::string codeOf(std::string_view character, CodePage& page)
{
    const auto letter = std::find_if(
        Table.begin(), Table.end(), [character](const Letter& l) { return l.utf8 == character; });
    if (letter != Table.end())
        return hex(letter->code);
    const unsigned byte = page.byteOf(character);
    return byte < FirstLetterCode ? hex(byte) : std::string();
}

} // namespace

Conversion convert(std::string_view utf8)
{
    CodePage page;
    Conversion result;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) {
        const std::size_t length = characterLength(utf8, pos);
        result.codes += "0x" + codeOf(utf8.substr(pos, length), page) + ", ";
        pos += length;
    }
    result.label = lengthLabel(count);
    return result;
}

std::string lengthLabel(std::size_t n)
{
    return "Длина строки - " + std::to_string(n) + " (" + hex(n) + "h) символов";
}

std::string tableLetters()
{
    std::string letters;
    for (const Letter& l : Table)
        letters += l.utf8;
    return letters;
}

} // namespace kyrlo
