// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// USART: the 8-bit baud-rate generator SPBRG for both settings of BRGH
// (divisor 64 with BRGH = 0, 16 with BRGH = 1), the rate it really gives,
// its error, the better of the two, and the set-up for a snippet.

#include "snippets/serial_setup.hpp"

#include <array>
#include <string>

namespace brevant::serial::usart {

struct Inputs {
    double oscMHz = 0; // as the oscillator field reads
    double baud = 0; // the wanted rate in baud (already times 1000 for KBaud)
    bool kbaud = false; // rates are shown in thousands
};

struct Setting {
    int spbrg = 0; // 0..255
    double calcBaud = 0; // whole baud
    double error = 0; // signed fraction, positive when the real rate is above the wanted one
    bool clamped = false; // the rate is out of reach: SPBRG had to be held to 0..255
};

struct Result {
    std::array<Setting, 2> brgh; // index = BRGH
    bool bestIsBrgh1 = false;
    double oscMHz = 0; // what it was calculated for
    bool kbaud = false;

    const Setting& best() const { return brgh[bestIsBrgh1 ? 1 : 0]; }
};

Result calculate(const Inputs& in);

// A setting as shown: SPBRG, the calculated rate, the error.
struct SettingTexts {
    std::string spbrg;
    std::string calcBaud;
    std::string error;
};

struct Texts {
    std::array<SettingTexts, 2> brgh; // index = BRGH
    SettingTexts best;
    std::string bestBrgh; // "0" or "1"
};

Texts texts(const Result& r);

// The best match with the baud and oscillator texts as they stand.
snippets::UsartSetup setup(const Result& r, std::string baudText, std::string oscText);

} // namespace brevant::serial::usart
