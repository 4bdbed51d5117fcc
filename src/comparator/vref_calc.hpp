// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Comparator voltage reference: the sixteen voltages of the CVR<3:0> bits
// for a supply Vdd, in the low range (CVRR = 1: CVR/24 * Vdd) or the high
// range (CVRR = 0: Vdd/4 + CVR/32 * Vdd), and the span of each range.
//
// The window (comparator_window.hpp) checks the Vdd text with validVdd; when
// it holds, CalcVref gives the two span texts and the table, which the window
// shows beside the fixed column of codes from cvrCodes.

#include <string>
#include <string_view>

namespace brevant::comparator {

struct VrefTexts {
    std::string lowRange; // "0.000 - 3.125 Volt"
    std::string highRange; // "1.250 - 3.594 Volt"
    std::string table; // sixteen voltages, each line ending in CR LF
};

// Both spans whatever the range; only the table follows highRange.
VrefTexts CalcVref(double vdd, bool highRange);

// "0000" to "1111", each line ending in CR LF.
std::string cvrCodes();

// Vdd is refused when its text is empty, reads as 0 or less (a "-" comes
// only by a paste), is above 5.25 or is not a finite number (a pasted run of
// digits).
bool validVdd(std::string_view text);

} // namespace brevant::comparator
