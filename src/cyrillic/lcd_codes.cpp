// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/lcd_codes.hpp"

#include "cyrillic/codepage_1251.hpp"
#include "cyrillic/rom_table.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace kyrlo {

namespace {

// The display's "?": what a character without a glyph becomes.
constexpr unsigned char Unknown = 0x3F;

// What the lists show for bytes that are no character at all (U+FFFD).
constexpr std::string_view Replacement = "\uFFFD";

std::string hex(std::size_t value, std::size_t minDigits = 1)
{
    std::array<char, 2 * sizeof value> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    std::string text(digits.data(), end);
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    if (text.size() < minDigits)
        text.insert(0, minDigits - text.size(), '0');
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

// Whether a character cut by characterLength (whose bytes after the first are
// all continuation bytes) is well-formed UTF-8: as long as its lead byte
// says, in its shortest form, no surrogate, at most U+10FFFF.
bool wellFormed(std::string_view character)
{
    const auto byte = [character](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    switch (character.size()) {
    case 1:
        return byte(0) < 0x80;
    case 2:
        return byte(0) >= 0xC2 && byte(0) <= 0xDF;
    case 3:
        return (byte(0) & 0xF0) == 0xE0 && !(byte(0) == 0xE0 && byte(1) < 0xA0)
            && !(byte(0) == 0xED && byte(1) >= 0xA0);
    default:
        return byte(0) >= 0xF0 && byte(0) <= 0xF4 && !(byte(0) == 0xF0 && byte(1) < 0x90)
            && !(byte(0) == 0xF4 && byte(1) >= 0x90);
    }
}

// Adds a character to a list unless it is there already.
void addOnce(std::vector<std::string>& list, std::string_view character)
{
    if (std::find(list.begin(), list.end(), character) == list.end())
        list.emplace_back(character);
}

std::string joined(const std::vector<std::string>& characters)
{
    std::string text;
    for (const std::string& c : characters)
        text += (text.empty() ? "" : " ") + c;
    return text;
}

bool isHexDigit(unsigned char c) { return std::isxdigit(c) != 0; }

// The characters that end a trigraph after "??" (??= is #, ??! is |, ...).
bool endsTrigraph(unsigned char c)
{
    return std::string_view("=/()'<!>-").find(static_cast<char>(c)) != std::string_view::npos;
}

// Printable ASCII stands as itself, every other code as \xHH. A new literal
// starts ("\xE3" "1") where the next character would otherwise be read as part
// of the escape before it, or would make a trigraph with the "??" before it.
std::string cLiteral(const std::vector<unsigned char>& codes)
{
    std::string text = "\"";
    bool afterEscape = false;
    std::size_t questionMarks = 0; // how many "?" the literal ends with
    for (const unsigned char code : codes) {
        const bool plain = code >= 0x20 && code <= 0x7E && code != '"' && code != '\\';
        if (!plain) {
            text += "\\x" + hex(code, 2);
            questionMarks = 0;
        } else {
            if ((afterEscape && isHexDigit(code)) || (questionMarks >= 2 && endsTrigraph(code))) {
                text += "\" \"";
                questionMarks = 0;
            }
            text += static_cast<char>(code);
            questionMarks = code == '?' ? questionMarks + 1 : 0;
        }
        afterEscape = !plain;
    }
    return text + '"';
}

std::string basicLine(const std::vector<unsigned char>& codes)
{
    std::string text;
    for (const unsigned char code : codes)
        text += (text.empty() ? "LCDOUT $" : ", $") + hex(code, 2);
    return text;
}

} // namespace

Result calculate(const Inputs& in)
{
    CodePage page;
    Result result;
    for (std::size_t pos = 0; pos < in.text.size();) {
        const std::string_view character = in.text.substr(pos, characterLength(in.text, pos));
        pos += character.size();
        const auto letter = std::find_if(RomLetters.begin(), RomLetters.end(),
            [character](const RomLetter& l) { return l.utf8 == character; });
        if (letter != RomLetters.end()) {
            const bool european = in.rom == Rom::EuropeanA02;
            result.codes.push_back(european ? letter->europeanA02 : letter->cyrillic);
            if (european && !letter->europeanA02OwnGlyph)
                addOnce(result.approximated, character);
            continue;
        }
        // ASCII keeps its code, "?" included; the converter's "?" for a
        // character outside the code page does not count as one.
        const unsigned byte = page.byteOf(character);
        if (byte < 0x80 && (byte != '?' || character == "?")) {
            result.codes.push_back(static_cast<unsigned char>(byte));
            continue;
        }
        result.codes.push_back(Unknown);
        addOnce(result.missing, wellFormed(character) ? character : Replacement);
    }
    return result;
}

Texts texts(const Result& result)
{
    Texts shown;
    for (const unsigned char code : result.codes)
        shown.codes += "0x" + hex(code) + ", ";
    shown.lengthHex = hex(result.codes.size());
    shown.missing = joined(result.missing);
    shown.approximated = joined(result.approximated);
    return shown;
}

std::string pasteText(const Result& result, Format format)
{
    switch (format) {
    case Format::C:
        return cLiteral(result.codes);
    case Format::Basic:
        return basicLine(result.codes);
    case Format::List:
        break;
    }
    return texts(result).codes;
}

std::string tableLetters()
{
    std::string letters;
    for (const RomLetter& l : RomLetters)
        letters += l.utf8;
    return letters;
}

} // namespace kyrlo
