// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The mode number of the compiler's Serin2/Serout2 commands: bits 0..12 the
// bit time in microseconds minus 20, bit 13 parity, bit 14 inverted levels,
// bit 15 open output.

#include <optional>
#include <string>

namespace brevant::serial {

// The oParity indexes.
enum class Parity { Odd = 0, None = 1, Even = 2 };

struct ModeOptions {
    bool driven = true; // oOutput: "Driven", else "Open"
    bool trueLevels = true; // oConversion: "True", else "Inverted"
    Parity parity = Parity::None;
};

struct ModeResult {
    std::string modeText; // empty when the mode is outside 1..65534
    // Whether the odd-parity copy button is shown (and the mode moves left);
    // nothing when an empty mode leaves the button as it was.
    std::optional<bool> oddButtonShown;
};

// baud in baud (already times 1000 for KBaud).
ModeResult calculateMode(double baud, const ModeOptions& options);

// The odd-parity DEFINE, one line without a line break.
std::string oddParityDefine();

} // namespace brevant::serial
