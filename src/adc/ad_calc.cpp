// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "adc/ad_calc.hpp"

#include "shell/numtext.hpp"

#include <array>
#include <cmath>

namespace brevant::adc {

namespace {

// From the fastest clock up: the first divisor at least Dmin wins; above 64
// only the internal RC oscillator (0) is slow enough.
int fastestDivisor(long long dmin)
{
    for (const int divisor : {2, 4, 8, 16, 32, 64})
        if (dmin <= divisor)
            return divisor;
    return 0;
}

// The ACQT settings in Tad; the acquisition needs the first one strictly
// above the ratio's step below it.
int acquisitionTad(double ratio)
{
    constexpr std::array<std::array<int, 2>, 13> Steps {{
        {48, 64},
        {40, 48},
        {36, 40},
        {32, 36},
        {28, 32},
        {24, 28},
        {20, 24},
        {16, 20},
        {12, 16},
        {8, 12},
        {6, 8},
        {4, 6},
        {2, 4},
    }};
    for (const auto& [above, tad] : Steps)
        if (ratio > above)
            return tad;
    return 0; // also for a ratio that is not a number
}

} // namespace

Result calculate(const Inputs& in)
{
    Result out;
    out.oscMHz = in.oscMHz;
    // A source impedance cannot be negative: a pasted "-" reads as 0 ohms,
    // so no acquisition time ever comes out below the 1.84 µs of a 0-ohm
    // source. NaN stays NaN and shows as an empty time.
    const double impedance = in.impedance < 0 ? 0 : in.impedance;
    const double rsOhm = in.kiloOhm ? impedance * 1000 : impedance;
    out.tacqUs = std::ceil((rsOhm + 1000) * 840 / 1000000 + 1); // whole microseconds, rounded up

    // Dmin = 1.6 * Fosc, held in a byte: clamped in double so that a pasted
    // negative or huge oscillator neither wraps nor overflows.
    const double fosc = in.oscMHz;
    const long long dmin = shell::clampWhole(64 / (40 / fosc), 0, 255);
    out.adcsBits = in.adcsBits == 2 ? 2 : 3;
    out.fastestDivisor = fastestDivisor(dmin);
    const snippets::AdcClock clock = snippets::adcClock(out.fastestDivisor, out.adcsBits);
    out.adcs = clock.adcs;
    out.divisor = clock.divisor;
    if (clock.divisor != 0) {
        const double tadUs = 1 / fosc * clock.divisor;
        out.acquisitionTad = acquisitionTad(out.tacqUs / tadUs);
    }
    return out;
}

Texts texts(const Result& r)
{
    return {
        .clock = snippets::adcClockName(r.divisor) + " (ADCS=" + snippets::adcsText(r.adcs, r.adcsBits) + ")",
        .acquisitionTad = shell::plainText(r.acquisitionTad) + " Tad",
        .acquisitionTime = {shell::plainText(r.tacqUs), shell::Unit::uSec},
    };
}

snippets::AdcSetup setup(const Result& r, int bits)
{
    return {
        .oscMHz = r.oscMHz,
        .adcs = r.adcs,
        .fastestDivisor = r.fastestDivisor,
        .clockSource = snippets::adcClockName(r.divisor),
        .tacqUs = r.tacqUs,
        .acquisitionTad = r.acquisitionTad,
        .bits = bits,
    };
}

std::optional<std::string> repairImpedance(double value)
{
    if (value <= 0)
        return "1";
    return std::nullopt;
}

} // namespace brevant::adc
