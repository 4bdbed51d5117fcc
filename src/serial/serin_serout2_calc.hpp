// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The mode number of the compiler's Serin2/Serout2 commands: bits 0..12 the
// bit time in microseconds minus 20, bit 13 parity, bit 14 inverted levels,
// bit 15 open output.

#include <optional>
#include <string>

namespace brevant::serial::serin2 {

// The values are the ids of the parity options.
enum class Parity { Odd = 0, None = 1, Even = 2 };

struct Inputs {
    double baud = 0; // in baud (already times 1000 for KBaud)
    bool driven = true; // "Driven", else "Open"
    bool trueLevels = true; // "True", else "Inverted"
    Parity parity = Parity::None;
};

struct Result {
    std::optional<long long> mode; // nothing when outside 1..65534
    bool oddParity = false;
};

Result calculate(const Inputs& in);

struct Texts {
    std::string mode; // empty without a mode
    // Whether the odd-parity DEFINE is offered (its button shown, the mode
    // moved left); nothing when an empty mode leaves that as it was.
    std::optional<bool> oddParityOffered;
};

Texts texts(const Result& r);

} // namespace brevant::serial::serin2
