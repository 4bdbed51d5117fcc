// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "pwm/pwm_calc.hpp"

#include "shell/numtext.hpp"

#include <algorithm>
#include <cmath>

namespace brevant::pwm {

using shell::clampWhole;
using shell::CrLf;
using shell::maskText;
using shell::plainText;
using shell::quantity;
using shell::Unit;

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

Result calculate(const Inputs& in)
{
    const double fosc = notNegative(in.oscMHz) * 1000000;
    const double fwant = notNegative(in.kHz ? in.frequency * 1000 : in.frequency);
    const double tcy = 1 / (fosc / 4); // one Timer2 input clock before the prescaler

    Result out;
    out.oscMHz = in.oscMHz;
    out.wantedHz = fwant;
    out.kHz = in.kHz;
    const std::size_t count = std::min(in.prescalers.size(), MaxPrescalers);
    const int largest = count == 0 ? 1 : in.prescalers[count - 1];
    // Slowest: PR2 = 255 with the largest prescaler. Fastest: PR2 = 1 with 1:1.
    out.minFrequencyHz = 1 / (tcy * 256 * largest);
    out.maxFrequencyKHz = 1 / (2 * tcy) / 1000;

    for (std::size_t i = 0; i < count; ++i) {
        const double p = in.prescalers[i];
        const double pr2 = (1 / fwant) / (tcy * p) - 1;
        // PR2 is an 8-bit register; 0 and 255 themselves are reachable. A NaN
        // (nothing can be reached) fails this test too.
        if (!(pr2 >= 0 && pr2 <= 255))
            continue;
        ++out.matchCount;
        const long long pr2r = clampWhole(pr2, 0, 255);
        // The duty steps count the oscillator clocks of one wanted period, so
        // they come from the unrounded PR2: 4 .. 1024.
        const long long steps = clampWhole((1 / fwant) / ((1 / fosc) * p), 0, 1024);
        out.slotTable[i] = {
            .prescaler = in.prescalers[i],
            .pr2 = static_cast<int>(pr2r),
            .frequencyKHz = 1 / ((static_cast<double>(pr2r) + 1) * tcy * p) / 1000,
            .maxDuty = static_cast<int>(steps),
            .resolutionBits = resolutionBits(steps),
            .dutyStepPercent = 100.0 / static_cast<double>(steps),
        };
    }
    return out;
}

Texts texts(const Result& r)
{
    Texts out;
    // The range units follow the size of the value, not the unit option.
    const double fmin = r.minFrequencyHz;
    out.minFrequency
        = fmin < 1000 ? quantity(fmin, "###0.0##", Unit::Hz) : quantity(fmin / 1000, "###0.0##", Unit::KHz);
    const double fmaxK = r.maxFrequencyKHz;
    out.maxFrequency = fmaxK < 1000 ? quantity(fmaxK, "###0.0##", Unit::KHz)
                                    : quantity(fmaxK / 1000, "###0.0##", Unit::MHz);
    for (const Slot& slot : r.slotTable) {
        if (slot.prescaler == 0)
            continue;
        out.dutySteps += percentText(slot.dutyStepPercent, "##0.0##") + CrLf;
        out.maxDutyValues += plainText(slot.maxDuty) + CrLf;
        out.pr2Values += "  " + plainText(slot.pr2) + CrLf;
        out.resolutions.push_back({plainText(slot.resolutionBits), Unit::Bit});
        out.prescalers += "1:" + plainText(slot.prescaler) + CrLf;
        // The list's numbers stand one blank in from the column's edge.
        out.frequencies.push_back(r.kHz ? quantity(slot.frequencyKHz, " 0.0##", Unit::KHz)
                                        : quantity(slot.frequencyKHz * 1000, " 0.0##", Unit::Hz));
    }
    return out;
}

DutyResult calculate(const DutyInputs& in)
{
    DutyResult out;
    for (const Slot& slot : in.slotTable) {
        if (slot.prescaler == 0)
            continue;
        const double fcalcHz = slot.frequencyKHz * 1000;
        const double onTime = (notNegative(in.dutyPercent) / 100) * (1 / fcalcHz);
        const double fosc = notNegative(in.oscMHz) * 1000000;
        const double p = slot.prescaler;
        // The register holds no more steps than the period has, and never a
        // negative count.
        const long long steps = clampWhole(slot.maxDuty, 0, 1024);
        const long long reg = clampWhole(onTime / ((1 / fosc) * p), 0, steps);
        out.lines.push_back({
            .prescaler = slot.prescaler,
            .dutyRegister = static_cast<int>(reg),
            .dutyPercent = ((1 / fosc) * static_cast<double>(reg) * p) / (1 / fcalcHz) * 100,
        });
    }
    return out;
}

DutyTexts texts(const DutyResult& r)
{
    DutyTexts out;
    for (const DutyLine& line : r.lines) {
        out.dutyRegisters += plainText(line.dutyRegister) + CrLf;
        out.dutyCycles += percentText(line.dutyPercent, "###.0#") + CrLf;
    }
    return out;
}

std::vector<snippets::PwmSetup> setup(const Result& period, const DutyResult& duty)
{
    std::vector<snippets::PwmSetup> out;
    for (std::size_t i = 0; i < period.slotTable.size(); ++i) {
        const Slot& slot = period.slotTable[i];
        if (slot.prescaler == 0)
            continue;
        snippets::PwmSetup s {
            .prescaler = slot.prescaler,
            .t2ckps = static_cast<int>(i),
            .pr2 = slot.pr2,
            .oscMHz = period.oscMHz,
            .wantedHz = period.wantedHz,
            .frequencyHz = slot.frequencyKHz * 1000,
        };
        for (const DutyLine& line : duty.lines) {
            if (line.prescaler != slot.prescaler)
                continue;
            s.dutyRegister = line.dutyRegister;
            s.ccprl = line.dutyRegister >> 2;
            s.dcxb = line.dutyRegister & 3;
            s.dutyPercent = line.dutyPercent;
        }
        out.push_back(s);
    }
    return out;
}

std::optional<std::string> repairFrequency(double frequency)
{
    if (frequency > 0)
        return std::nullopt;
    return "1";
}

shell::Repair repairDuty(double dutyPercent)
{
    shell::Repair r;
    if (dutyPercent > 100)
        r.text = "100";
    else if (dutyPercent < 0)
        r.text = "0";
    r.scrollPosition = static_cast<int>(clampWhole(dutyPercent, 0, 100));
    return r;
}

} // namespace brevant::pwm
