// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The facts of an A/D converter set-up that a code snippet writes: the
// conversion clock (the ADCS<2:0> bits and the clock they pick), the
// acquisition time, and the resolution the ADCIN command reads.
//
// adcClock is the one rule for the clock a part's ADCS bits can select: the
// calculator shows it and the C and assembly builders write it.

#include <string>

namespace brevant::snippets {

struct AdcClock {
    int adcs = 0; // the ADCS bits' value
    int divisor = 0; // the clock is Fosc / divisor; 0 for the internal RC clock
};

// The clock for the fastest divisor an oscillator allows (2, 4, 8, 16, 32 or
// 64; 0 for Frc) on a part with three or two ADCS bits. Three bits: 000
// Fosc/2, 100 Fosc/4, 001 Fosc/8, 101 Fosc/16, 010 Fosc/32, 110 Fosc/64, 111
// Frc. Two bits have no Fosc/4, /16 or /64: 00 Fosc/2, 01 Fosc/8, 10 Fosc/32,
// 11 Frc, the next slower clock standing in.
constexpr AdcClock adcClock(int fastestDivisor, int adcsBits)
{
    const bool two = adcsBits == 2;
    switch (fastestDivisor) {
    case 2:
        return {0b000, 2};
    case 4:
        return two ? AdcClock {0b01, 8} : AdcClock {0b100, 4};
    case 8:
        return {0b001, 8};
    case 16:
        return two ? AdcClock {0b10, 32} : AdcClock {0b101, 16};
    case 32:
        return {0b010, 32};
    case 64:
        return two ? AdcClock {0b11, 0} : AdcClock {0b110, 64};
    default:
        return {two ? 0b11 : 0b111, 0};
    }
}

// "Fosc/32", or "Frc" for divisor 0.
inline std::string adcClockName(int divisor)
{
    return divisor == 0 ? "Frc" : "Fosc/" + std::to_string(divisor);
}

// The ADCS bits as written in texts, the highest first: 2 -> "010" (three
// bits), "10" (two).
inline std::string adcsText(int adcs, int count)
{
    std::string bits;
    for (int bit = count - 1; bit >= 0; --bit)
        bits += ((adcs >> bit) & 1) != 0 ? '1' : '0';
    return bits;
}

struct AdcSetup {
    double oscMHz = 0; // for comments: the oscillator the clock divides
    int adcs = 0; // ADCS<2:0>, 0..7; also the compiler's ADC_CLOCK value
    // The fastest clock the oscillator allows, Fosc / fastestDivisor (0 for
    // Frc), before a part with two ADCS bits takes the next slower one.
    int fastestDivisor = 0;
    std::string clockSource; // "Fosc/32", or "Frc" for the internal RC clock
    double tacqUs = 0; // acquisition time, whole microseconds
    int acquisitionTad = 0; // the same in Tad for ACQT<2:0>; 0 with Frc
    int bits = 10; // ADC resolution, 8 or 10
};

} // namespace brevant::snippets
