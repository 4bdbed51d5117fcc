// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What the code that drives an HD44780 character display needs to know: how
// the display is wired and timed, and the custom characters to load into its
// character generator RAM. The designer fills it; each dialect turns it into
// source lines.

#include <array>
#include <string>

namespace brevant::snippets {

// The wiring and timing as the user wrote them: texts, copied into the code
// unchanged and without any test.
struct LcdWiring {
    std::string portData;
    std::string bitData; // data starting bit
    std::string portRS;
    std::string bitRS;
    std::string portE;
    std::string bitE;
    std::string portRW; // empty: the R/W line is not wired, and bitRW is not used
    std::string bitRW;
    std::string bits; // data bus size
    std::string lines;
    std::string commandUS; // command delay, microseconds
    std::string dataUS; // data delay, microseconds
    bool operator==(const LcdWiring&) const = default;
};

inline constexpr int LcdCharacterCount = 8;
inline constexpr int LcdCharacterRows = 8;

// One custom character: its row values 0..31, top row first, bit 0 the
// rightmost pixel (the HD44780 CGRAM row format). A character whose rows are
// all 0 is not drawn and is not loaded.
struct LcdCharacter {
    std::array<int, LcdCharacterRows> rows {};
    std::string description;
    std::string alias; // a constant naming the character code
};

struct LcdSetup {
    bool includeWiring = false;
    LcdWiring wiring;
    // Character k is loaded at CGRAM address 8 * k and shown as code k.
    std::array<LcdCharacter, LcdCharacterCount> characters {};
};

} // namespace brevant::snippets
