// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "adc/ad_calc.hpp"

#include "shell/numtext.hpp"

#include <array>
#include <cmath>

namespace brevant::adc {

namespace {

struct ClockChoice {
    long long maxDmin; // the smallest Dmin of the next row is maxDmin + 1
    const char* defineValue; // for DEFINE ADC_CLOCK
    const char* adcs;
    double divisor; // 0: the internal RC oscillator
    const char* label;
};

// From the fastest clock up: the first divisor at least Dmin wins.
constexpr std::array<ClockChoice, 7> Clocks {{
    {2, "0", "000", 2, "Fosc/2"},
    {4, "4", "100", 4, "Fosc/4"},
    {8, "1", "001", 8, "Fosc/8"},
    {16, "5", "101", 16, "Fosc/16"},
    {32, "2", "010", 32, "Fosc/32"},
    {64, "6", "110", 64, "Fosc/64"},
    {255, "7", "111", 0, "Frc"},
}};

const ClockChoice& chooseClock(long long dmin)
{
    for (const ClockChoice& c : Clocks)
        if (dmin <= c.maxDmin)
            return c;
    return Clocks.back();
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

std::string withUnit(const std::string& number, const char* unit)
{
    return number.empty() ? number : number + unit;
}

} // namespace

AdResult CalcAD(const AdInputs& in)
{
    AdResult out;
    // A source impedance cannot be negative: a pasted "-" reads as 0 ohms,
    // so no acquisition time ever comes out below the 1.84 µs of a 0-ohm
    // source. NaN stays NaN and shows as an empty time.
    const double impedance = in.impedance < 0 ? 0 : in.impedance;
    const double rsOhm = in.kiloOhm ? impedance * 1000 : impedance;
    out.tacqUs = std::ceil((rsOhm + 1000) * 840 / 1000000 + 1); // whole microseconds, rounded up
    out.minTaq = withUnit(shell::plainText(out.tacqUs), " uSec");

    // Dmin = 1.6 * Fosc, held in a byte: clamped in double so that a pasted
    // negative or huge oscillator neither wraps nor overflows.
    const double fosc = in.oscMHz;
    const long long dmin = shell::clampWhole(64 / (40 / fosc), 0, 255);
    const ClockChoice& clock = chooseClock(dmin);

    int tadCount = 0;
    if (clock.divisor != 0) {
        const double tadUs = 1 / fosc * clock.divisor;
        tadCount = acquisitionTad(out.tacqUs / tadUs);
    }
    out.minTad = shell::plainText(tadCount) + " Tad";
    out.adClock = std::string(clock.label) + " (ADCS=" + clock.adcs + ")";

    // Blanks that line the clock and resolution comments up under the comment
    // of the sampling line, whose number is as wide as Tacq.
    const std::string fill(static_cast<std::size_t>(3 + shell::digitCount(out.tacqUs, 4)), ' ');
    out.samplingLine = "DEFINE ADC_SAMPLEUS " + shell::plainText(out.tacqUs) + " ' ADC sampling time (uSec)";
    out.clockLine = std::string("DEFINE ADC_CLOCK ") + clock.defineValue + fill + "' ADC clock source  ("
        + clock.label + ")";
    out.bits8Line = "DEFINE ADC_BITS  8" + fill + "' ADCIN resolution  (Bits)";
    out.bits10Line = "DEFINE ADC_BITS 10" + fill + "' ADCIN resolution  (Bits)";
    return out;
}

std::string clipboardText(const AdResult& lines, bool eightBits)
{
    return (eightBits ? lines.bits8Line : lines.bits10Line) + shell::CrLf + lines.clockLine + shell::CrLf
        + lines.samplingLine;
}

std::optional<std::string> repairImpedance(double value)
{
    if (value <= 0)
        return "1";
    return std::nullopt;
}

} // namespace brevant::adc
