// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// A shown result with a unit, kept as its number text and its unit, so that
// each front end writes the unit in its own language: brevant-calc and the
// copied code in English (englishText), a window through its translations
// (shell::shownText), a page through the same words in texts.json.
//
//   Quantity {"263.0", Unit::uSec}   englishText -> "263.0 uSec"
//   Quantity {"", Unit::uSec}        englishText -> ""  (a value that is not finite)

#include <string>
#include <string_view>
#include <vector>

namespace brevant::shell {

enum class Unit { MHz, KHz, Hz, uSec, mSec, Volt, Bit, KOhm, Ohm, Baud };

struct Quantity {
    std::string number; // "263.0", "0.000 - 3.125"; empty when there is nothing to show
    Unit unit = Unit::uSec;
    bool operator==(const Quantity&) const = default;
};

// The unit's English word as the windows have always shown it ("uSec",
// "KHz", "Volt", "K Ohm"), also the source text its translations are found by.
std::string_view unitWord(Unit unit);

// The number, a blank and the English word; empty for an empty number.
std::string englishText(const Quantity& quantity);

// Each quantity in English, on its own CR LF ended line.
std::string englishLines(const std::vector<Quantity>& list);

// maskText of the value with the unit beside it.
Quantity quantity(double value, std::string_view mask, Unit unit);

} // namespace brevant::shell
