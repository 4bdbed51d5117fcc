// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Kyrlo's conversion: any bytes, well-formed UTF-8 or not, give for either ROM
// one code per character, a list of codes ("0x5, 0xA8, ": capital hex without
// leading zeros), lists of missing characters that are each one well-formed
// character once, and a C literal that a compiler reads back as the same codes.

#include "cyrillic/lcd_codes.hpp"
#include "fuzz_support.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

bool isCodeList(std::string_view codes)
{
    while (!codes.empty()) {
        if (!codes.starts_with("0x"))
            return false;
        const auto digits = codes.find_first_not_of("0123456789ABCDEF", 2) - 2;
        if (digits < 1 || digits > 2 || (digits == 2 && codes[2] == '0'))
            return false;
        codes.remove_prefix(2 + digits);
        if (!codes.starts_with(", "))
            return false;
        codes.remove_prefix(2);
    }
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Reads the literal as a C compiler would (adjacent literals joined, \x taking
// every hex digit that follows, trigraphs replaced), or nothing if it is not
// one literal or its pieces.
std::optional<std::vector<unsigned char>> readCLiteral(std::string_view text)
{
    std::vector<unsigned char> codes;
    if (!text.starts_with('"'))
        return std::nullopt;
    text.remove_prefix(1);
    while (true) {
        if (text.empty())
            return std::nullopt;
        if (text.starts_with("??") && text.size() > 2
            && std::string_view("=/()'<!>-").find(text[2]) != std::string_view::npos)
            return std::nullopt; // a trigraph would change the text
        const char c = text.front();
        text.remove_prefix(1);
        if (c == '"') {
            if (text.empty())
                return codes;
            if (!text.starts_with(" \""))
                return std::nullopt;
            text.remove_prefix(2);
        } else if (c == '\\') {
            if (!text.starts_with('x'))
                return std::nullopt;
            text.remove_prefix(1);
            unsigned value = 0;
            std::size_t digits = 0;
            for (; digits < text.size() && hexValue(text[digits]) >= 0; ++digits)
                value = value * 16 + static_cast<unsigned>(hexValue(text[digits]));
            if (digits == 0 || value > 0xFF)
                return std::nullopt;
            text.remove_prefix(digits);
            codes.push_back(static_cast<unsigned char>(value));
        } else {
            codes.push_back(static_cast<unsigned char>(c));
        }
    }
}

void checkMissing(const std::vector<std::string>& missing)
{
    for (auto it = missing.begin(); it != missing.end(); ++it) {
        if (std::find(missing.begin(), it, *it) != it)
            brevant::fuzz::fail("listed twice", *it);
        // Each entry is one character that the display cannot show.
        const kyrlo::Result again = kyrlo::calculate({*it, kyrlo::Rom::Cyrillic});
        if (again.codes != std::vector<unsigned char> {0x3F} || again.missing != std::vector {*it})
            brevant::fuzz::fail("a missing entry is not one missing character", *it);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kyrlo::Result cyrillic = kyrlo::calculate({text, kyrlo::Rom::Cyrillic});
    const kyrlo::Result european = kyrlo::calculate({text, kyrlo::Rom::EuropeanA02});
    if (cyrillic.codes.size() != european.codes.size() || cyrillic.missing != european.missing)
        brevant::fuzz::fail("the ROMs disagree on the characters", text);
    if (!cyrillic.approximated.empty())
        brevant::fuzz::fail("the Cyrillic ROM approximates", cyrillic.approximated.front());
    checkMissing(cyrillic.missing);
    for (const kyrlo::Result* result : {&cyrillic, &european}) {
        const kyrlo::Texts shown = kyrlo::texts(*result);
        if (!isCodeList(shown.codes))
            brevant::fuzz::fail("not a list of codes", shown.codes);
        const std::string literal = kyrlo::pasteText(*result, kyrlo::Format::C);
        if (readCLiteral(literal) != result->codes)
            brevant::fuzz::fail("the C literal reads back otherwise", literal);
        brevant::fuzz::expectShown(shown.lengthHex);
    }
    return 0;
}
