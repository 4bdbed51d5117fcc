// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/quantity.hpp"

#include "shell/numtext.hpp"

namespace brevant::shell {

// Builds number-and-unit texts: a masked value is paired with its unit, and the unit's word is
// joined on only when the text is written out. An empty number stays empty throughout, without a
// stray unit.
std::string_view unitWord(Unit unit)
{
    switch (unit) {
    case Unit::MHz:
        return "MHz";
    case Unit::KHz:
        return "KHz";
    case Unit::Hz:
        return "Hz";
    case Unit::uSec:
        return "uSec";
    case Unit::mSec:
        return "mSec";
    case Unit::Volt:
        return "Volt";
    case Unit::Bit:
        return "Bit";
    case Unit::KOhm:
        return "K Ohm";
    case Unit::Ohm:
        return "Ohm";
    case Unit::Baud:
        return "baud";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string englishText(const Quantity& quantity)
{
    if (quantity.number.empty())
        return {};
    return quantity.number + " " + std::string(unitWord(quantity.unit));
}

std::string englishLines(const std::vector<Quantity>& list)
{
    std::string out;
    // An empty quantity still takes its line: "263.0 uSec" followed by an empty one gives "263.0
    // uSec", CR LF, CR LF.
    for (const Quantity& q : list)
        out += englishText(q) + CrLf;
    return out;
}

Quantity quantity(double value, std::string_view mask, Unit unit) { return {maskText(value, mask), unit}; }

} // namespace brevant::shell
