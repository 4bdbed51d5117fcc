// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Comparator voltage reference: the sixteen voltages of the CVR<3:0> bits
// for a supply Vdd, in the low range (CVRR = 1: CVR/24 * Vdd) or the high
// range (CVRR = 0: Vdd/4 + CVR/32 * Vdd), and the span of each range.
//
// The window (comparator_window.hpp) checks the Vdd text with validVdd; when
// it holds, calculate gives both spans and the table of the chosen range,
// whose texts() the window shows beside the fixed column from cvrCodes.

#include "shell/quantity.hpp"
#include "snippets/vref_setup.hpp"

#include <array>
#include <string>
#include <string_view>

namespace brevant::comparator {

inline constexpr int Steps = 16; // CVR<3:0>

enum class Range { Low, High }; // CVRR = 1, CVRR = 0

struct Inputs {
    double vdd = 5; // volts
    Range range = Range::Low;
};

struct Span {
    double from = 0; // volts, at CVR = 0
    double to = 0; // volts, at CVR = 15
};

struct Result {
    double vdd = 0;
    Range range = Range::Low;
    Span low; // both spans whatever the range
    Span high;
    std::array<double, Steps> vref {}; // by CVR, in the chosen range
};

Result calculate(const Inputs& in);

struct Texts {
    shell::Quantity lowRange; // "0.000 - 3.125 Volt"
    shell::Quantity highRange; // "1.250 - 3.594 Volt"
    std::string table; // sixteen voltages, each line ending in CR LF
};

Texts texts(const Result& r);

// The facts of one CVR<3:0> step of the result's range.
snippets::VrefSetup setup(const Result& r, int cvr);

// "0000" to "1111", each line ending in CR LF.
std::string cvrCodes();

// Vdd is refused when its text is empty, reads as 0 or less (a "-" comes
// only by a paste), is above 5.25 or is not a finite number (a pasted run of
// digits).
bool validVdd(std::string_view text);

} // namespace brevant::comparator
