// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The facts of an A/D converter set-up that a code snippet writes: the
// conversion clock (the ADCS<2:0> bits and the clock they pick), the
// acquisition time, and the resolution the ADCIN command reads.

#include <string>

namespace brevant::snippets {

struct AdcSetup {
    double oscMHz = 0; // for comments: the oscillator the clock divides
    int adcs = 0; // ADCS<2:0>, 0..7; also the compiler's ADC_CLOCK value
    std::string clockSource; // "Fosc/32", or "Frc" for the internal RC clock
    double tacqUs = 0; // acquisition time, whole microseconds
    int acquisitionTad = 0; // the same in Tad for ACQT<2:0>; 0 with Frc
    int bits = 10; // ADC resolution, 8 or 10
};

} // namespace brevant::snippets
