// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// A/D calculator: the conversion clock (ADCS bits) for an oscillator, the
// minimum acquisition time for the impedance of the analog source, and that
// time in conversion clock periods (Tad, for the ACQT bits).
//
// The window (ad_window.hpp) reads its field texts with shell::readNumber
// into Inputs, calls calculate and shows texts() of the Result, which it
// keeps; its copy button later turns setup() of that Result, with the
// resolution option read only then, into the DEFINE lines of the BASIC
// dialect (snippets/basic_adc.hpp).

#include "shell/quantity.hpp"
#include "snippets/adc_setup.hpp"

#include <optional>
#include <string>

namespace brevant::adc {

struct Inputs {
    double oscMHz = 20;
    double impedance = 10; // in kilo-ohms when kiloOhm, else in ohms
    bool kiloOhm = true;
    // The ADCS bits of the chosen device: 3, or 2 on a part without Fosc/4,
    // Fosc/16 and Fosc/64, which takes the next slower clock it has.
    int adcsBits = 3;
};

struct Result {
    double oscMHz = 0;
    double tacqUs = 0; // minimum acquisition time, a whole number of microseconds
    int adcsBits = 3; // how many ADCS bits adcs has
    int adcs = 0; // ADCS<2:0> (or ADCS<1:0>) of the conversion clock
    int divisor = 0; // the clock is Fosc / divisor; 0 for the internal RC clock
    int fastestDivisor = 0; // the clock three ADCS bits would give (0: Frc)
    int acquisitionTad = 0; // Tacq in Tad, one of the ACQT settings; 0 with RC
};

Result calculate(const Inputs& in);

struct Texts {
    std::string clock; // "Fosc/32 (ADCS=010)", "Fosc/32 (ADCS=10)" with two bits
    std::string acquisitionTad; // "8 Tad"
    shell::Quantity acquisitionTime; // "11 uSec"
};

Texts texts(const Result& r);

// The facts of the DEFINE lines for a resolution of 8 or 10 bits.
snippets::AdcSetup setup(const Result& r, int bits);

// An impedance of 0 or less (an empty field included; a "-" comes only by a
// paste) becomes "1".
std::optional<std::string> repairImpedance(double value);

} // namespace brevant::adc
