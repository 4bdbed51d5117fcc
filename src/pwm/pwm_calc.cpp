// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "pwm/pwm_calc.hpp"

#include "shell/numtext.hpp"

#include <cmath>

namespace brevant::pwm {

using shell::clampWhole;
using shell::CrLf;
using shell::maskText;
using shell::plainText;

namespace {

// The fewest bits whose range holds every duty step: 1024 steps need 10 bits.
int resolutionBits(long long steps)
{
    int bits = 0;
    while ((1LL << bits) < steps && bits < 62)
        ++bits;
    return bits;
}

// A non-finite duty (only an oscillator text that was never validated can
// cause one) leaves the line empty rather than showing a bare " %".
std::string percentText(double value, const char* mask)
{
    return std::isfinite(value) ? maskText(value, mask) + " %" : std::string();
}

// A clock, a frequency or a duty cycle cannot be negative: a pasted "-" is
// read as 0 would be, so no column ever shows a negative frequency or duty.
double notNegative(double value) { return value < 0 ? 0 : value; }

} // namespace

PwmResult calcPwm(const PwmInputs& in)
{
    const double fosc = notNegative(in.oscMHz) * 1000000;
    const double fwant = notNegative(in.kHz ? in.freq * 1000 : in.freq);
    const double tcy = 1 / (fosc / 4); // one Timer2 input clock before the prescaler

    PwmResult out;

    // Slowest: PR2 = 255 with 1:16. Fastest: PR2 = 1 with 1:1. The unit
    // follows the size of the value, not the unit option.
    const double fmin = 1 / (tcy * 256 * 16);
    out.minFreq = fmin < 1000 ? maskText(fmin, "###0.0## Hz") : maskText(fmin / 1000, "###0.0## KHz");
    const double fmaxK = 1 / (2 * tcy) / 1000;
    out.maxFreq = fmaxK < 1000 ? maskText(fmaxK, "###0.0## KHz") : maskText(fmaxK / 1000, "###0.0## MHz");

    for (std::size_t i = 0; i < Prescalers.size(); ++i) {
        const double p = Prescalers[i];
        const double pr2 = (1 / fwant) / (tcy * p) - 1;
        // PR2 is an 8-bit register; 0 and 255 themselves are reachable. A NaN
        // (nothing can be reached) fails this test too.
        if (!(pr2 >= 0 && pr2 <= 255))
            continue;
        ++out.matchCount;
        const long long pr2r = clampWhole(pr2, 0, 255);
        const double fcalcK = 1 / ((pr2r + 1) * tcy * p) / 1000;
        // The duty steps count the oscillator clocks of one wanted period, so
        // they come from the unrounded PR2: 4 .. 1024.
        const long long steps = clampWhole((1 / fwant) / ((1 / fosc) * p), 0, 1024);

        out.dutyStep += percentText(100.0 / static_cast<double>(steps), "##0.0##") + CrLf;
        out.maxDuty += plainText(steps) + CrLf;
        out.pr2 += "  " + plainText(pr2r) + CrLf;
        out.resolution += plainText(resolutionBits(steps)) + " Bit" + CrLf;
        out.prescaler += "1:" + plainText(Prescalers[i]) + CrLf;
        out.slotTable[i] = {Prescalers[i], fcalcK, static_cast<double>(steps)};
        out.calc
            += " " + (in.kHz ? maskText(fcalcK, "0.0## KHz") : maskText(fcalcK * 1000, "0.0## Hz")) + CrLf;
    }
    return out;
}

DutyResult calcDuty(const SlotTable& table, double duty, double oscMHz)
{
    DutyResult out;
    for (const Slot& slot : table) {
        if (slot.prescaler == 0)
            continue;
        const double fcalcHz = slot.freqKHz * 1000;
        const double onTime = (notNegative(duty) / 100) * (1 / fcalcHz);
        const double fosc = notNegative(oscMHz) * 1000000;
        const double p = slot.prescaler;
        // The register holds no more steps than the period has, and never a
        // negative count.
        const long long steps = clampWhole(slot.maxDuty, 0, 1024);
        const long long reg = clampWhole(onTime / ((1 / fosc) * p), 0, steps);
        const double calculated = ((1 / fosc) * static_cast<double>(reg) * p) / (1 / fcalcHz) * 100;
        out.dutyRegister += plainText(reg) + CrLf;
        out.calcDuty += percentText(calculated, "###.0#") + CrLf;
    }
    return out;
}

std::optional<std::string> repairFrequency(double freq)
{
    if (freq > 0)
        return std::nullopt;
    return "1";
}

DutyRepair validateDuty(double duty)
{
    DutyRepair r;
    if (duty > 100)
        r.text = "100";
    else if (duty < 0)
        r.text = "0";
    r.scrollPosition = static_cast<int>(clampWhole(duty, 0, 100));
    return r;
}

} // namespace brevant::pwm
