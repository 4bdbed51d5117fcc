// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// EUSART: the four baud-rate generator modes of BRG16 and BRGH
//   mode 1  BRG16 = 0, BRGH = 0, divisor 64, SPBRG up to 255
//   mode 2  BRG16 = 0, BRGH = 1, divisor 16, SPBRG up to 255
//   mode 3  BRG16 = 1, BRGH = 0, divisor 16, SPBRGH:SPBRG up to 65535
//   mode 4  BRG16 = 1, BRGH = 1, divisor 4,  SPBRGH:SPBRG up to 65535
// the best match of each pair (a tie goes to BRGH = 0), the final best match
// (a tie goes to BRG16 = 1), and the set-up for a snippet, which is read from
// the texts of the final best match as they are shown.

#include "snippets/serial_setup.hpp"

#include <array>
#include <optional>
#include <string>

namespace brevant::serial::eusart {

// The group error of a pair without a possible mode: it loses every comparison.
inline constexpr double NoModeError = 666666;

struct Inputs {
    double oscMHz = 0; // as the oscillator field reads
    double baud = 0; // the wanted rate in baud (already times 1000 for KBaud)
    bool kbaud = false; // rates are shown in thousands
    // The chosen device has BAUDCON's BRG16 (Generic PIC: yes). Without it modes 3 and 4 do not
    // exist: they stay empty and the best match is taken among modes 1 and 2.
    bool hasBrg16 = true;
};

struct Mode {
    bool possible = false; // a generator value above 0 exists
    int generator = 0; // SPBRG, or SPBRGH:SPBRG in the 16-bit modes
    double calcBaud = 0;
    double error = 0; // rounded to 15 significant digits
    bool clamped = false; // the rate is below reach: the generator was held at its top
};

// The better mode of a pair: 0 or 1 within the pair, nothing when neither is possible.
struct Pair {
    std::optional<int> taken;
    double groupError = NoModeError;
};

enum class Outcome {
    Calculated,
    NoModePossible,
    // A non-finite value on the way (a baud text of hundreds of digits).
    ArithmeticFailure,
};

struct Result {
    Outcome outcome = Outcome::Calculated;
    std::array<Mode, 4> modes; // modes 1 to 4
    Pair best8; // BRG16 = 0
    Pair best16; // BRG16 = 1
    bool finalIs16 = true;
    bool kbaud = false;
};

Result calculate(const Inputs& in);

// A mode as shown; spbrgh only in the 16-bit modes.
struct ModeTexts {
    std::string spbrgh;
    std::string spbrg;
    std::string calcBaud;
    std::string error;
};

// A best match as shown: the mode's texts and its BRGH ("0" or "1").
struct BestTexts {
    std::string error;
    std::string calcBaud;
    std::string spbrg;
    std::string spbrgh; // 16-bit pair only
    std::string brgh;
};

struct FinalTexts {
    std::string error;
    std::string calcBaud;
    std::string spbrg;
    std::string spbrgh;
    std::string brgh;
    std::string brg16;
};

// Unless calculated, every text is empty.
struct Texts {
    std::array<ModeTexts, 4> modes;
    BestTexts best8;
    BestTexts best16;
    FinalTexts final;
};

Texts texts(const Result& r);

// What a calculation does to the BRG16 location and the copy buttons: the
// location is usable unless no mode is possible; the buttons follow the
// outcome, but are enabled only while the location holds a text (otherwise
// they keep their state: nothing).
struct Enabling {
    bool location = false;
    std::optional<bool> copyButtons;
};

Enabling enablingAfter(Outcome outcome, bool locationEmpty);

// A copy click reads the final best match as shown: BRGH "1" is BRGH = 1,
// BRG16 "0" the 8-bit generator, and the generator value is read from the
// SPBRG and SPBRGH texts.
snippets::EusartSetup setup(
    const FinalTexts& shown, std::string location, std::string baudText, std::string oscText, bool kbaud);

} // namespace brevant::serial::eusart
