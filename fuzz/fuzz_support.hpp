// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What every fuzz target shares: an input cut into the texts of a window's
// fields, and the check that a shown text never holds "nan" or "inf".
//
// An input is read line by line ("\n"); each line is one field text, so a
// seed file reads like the window's fields from top to bottom. A line may
// hold any bytes, and a missing line is an empty field.

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"
#include "shell/quantity.hpp"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::fuzz {

class Fields {
public:
    Fields(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size)
    {
    }

    // The next field's text.
    std::string_view text()
    {
        const auto end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return line;
    }

    // The next field's text as the window reads it.
    double number() { return shell::readNumber(text()); }

    // An option group of n buttons (n > 0): the next line's first character
    // picks one, a digit by its value ("3" the fourth), an empty line the first.
    unsigned choice(unsigned n)
    {
        const std::string_view line = text();
        if (line.empty())
            return 0;
        const auto c = static_cast<unsigned char>(line.front());
        return (c >= '0' && c <= '9' ? c - '0' : c) % n;
    }

    // A check box: a line starting with an odd byte ("1") is ticked.
    bool flag() { return choice(2) == 1; }

    // Whatever is left, for a field that takes the rest of the input.
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

[[noreturn]] inline void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

inline bool holdsNanOrInf(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// A text a window shows in a result field or puts on the clipboard: a value
// that is not finite must give an empty text, never "nan" or "inf".
inline void expectShown(std::string_view text)
{
    if (holdsNanOrInf(text))
        fail("shown text holds nan or inf", text);
}

// A number with its unit, and a list of them, as the English window joins them.
inline void expectShown(const shell::Quantity& quantity) { expectShown(shell::englishText(quantity)); }
inline void expectShown(const std::vector<shell::Quantity>& list) { expectShown(shell::englishLines(list)); }

template <class... Texts> void expectShown(const Texts&... texts) requires(sizeof...(Texts) > 1)
{
    (expectShown(texts), ...);
}

// What an oscillator field shows once validated: the oscillator rule's value
// as plain number text.
inline std::string validatedOscillator(double typed)
{
    return shell::plainText(shell::applyOscillatorRule(typed).mhz);
}

} // namespace brevant::fuzz
