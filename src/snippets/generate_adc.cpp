// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The A/D conversion clock in C and assembly: each ADCS bit written where the device keeps it (on a
// 16F877A ADCS1..0 in ADCON0 and ADCS2 in ADCON1; on a PIC18 with ADCON2 all three there), bit by
// bit, so the channel and port bits the user's code sets in the same registers stay as they are.
// A part whose header names no ADCS bits (16F1509, 16F1708) has them in bits 6..4 of ADCON1 by its
// data sheet: they are written by mask there (read, change, write), to the same end.
// A part with two ADCS bits takes the next slower clock it has (adcClock) and the code says so. On
// a part with ACQT (PIC18's ADCON2) the acquisition is the smallest of its 0 .. 20 Tad settings
// that covers the acquisition time; elsewhere a comment gives the time to wait before GO.

#include "shell/numtext.hpp"
#include "snippets/code_title.hpp"
#include "snippets/generate.hpp"

#include <array>
#include <cmath>

namespace brevant::snippets {

namespace {

using devices::Device;

// ACQT2..0 = index: the acquisition time in Tad.
constexpr std::array<int, 8> AcqtTad {0, 2, 4, 6, 8, 12, 16, 20};

std::string us(double value) { return shell::maskText(value, "0.0##") + " us"; }

// The ADCS bits of value, one field per register that holds some of them, in the order the
// device's bits name the registers.
void writeAdcs(Code& code, const Device& d, int count, int value)
{
    if (const devices::Reg& reg = d.adc.adcsByMask; reg.present()) {
        const int shift = devices::Adc::adcsByMaskShift;
        code.comment(std::string(d.name) + "'s header names no ADCS bits: ADCS2..0 are bits "
            + std::to_string(shift + 2) + ".." + std::to_string(shift) + " of " + std::string(reg.name)
            + ", written by mask");
        code.masked(reg, shift, count, value);
        return;
    }
    std::vector<bool> done(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        if (done[static_cast<std::size_t>(i)])
            continue;
        const devices::Reg reg = d.adc.adcs[static_cast<std::size_t>(i)].reg;
        std::vector<Bit> bits;
        int fieldValue = 0;
        for (int j = i; j < count; ++j) {
            const auto& rb = d.adc.adcs[static_cast<std::size_t>(j)];
            if (rb.reg.name != reg.name)
                continue;
            if (((value >> j) & 1) != 0)
                fieldValue |= 1 << bits.size();
            bits.push_back(rb.bit);
            done[static_cast<std::size_t>(j)] = true;
        }
        code.field(reg, bits, fieldValue);
    }
}

struct Acquisition {
    int code = 0; // ACQT2..0
    int tad = 0;
    bool covered = true;
};

// The smallest setting whose Tad cover tacq; the longest when none does or the RC clock's period
// is not known.
Acquisition acquisition(double tacqUs, double tadUs)
{
    if (tadUs <= 0 || !std::isfinite(tadUs))
        return {7, AcqtTad[7], true};
    for (std::size_t i = 0; i < AcqtTad.size(); ++i)
        if (AcqtTad[i] * tadUs >= tacqUs)
            return {static_cast<int>(i), AcqtTad[i], true};
    return {7, AcqtTad[7], false};
}

} // namespace

Generated adcCode(const AdcSetup& setup, const Device& device, Dialect dialect)
{
    const int count = device.adcsBitCount();
    if (count == 0)
        return moduleMissing(device, "A/D converter with ADCS clock bits");
    const AdcClock clock = adcClock(setup.fastestDivisor, count);
    const double tadUs = clock.divisor == 0 ? 0 : clock.divisor / setup.oscMHz;
    const bool acqt = device.hasAcqt();
    const Acquisition acq = acquisition(setup.tacqUs, tadUs);

    std::string head = deviceAndOsc(device, setup.oscMHz) + ": A/D clock " + adcClockName(clock.divisor);
    if (clock.divisor != 0)
        head += ", Tad " + us(tadUs);
    head += ", acquisition " + us(setup.tacqUs) + " (ADCS = " + adcsText(clock.adcs, count);
    if (acqt)
        head += ", ACQT = " + std::to_string(acq.tad) + " Tad";
    Code code {head + ")"};
    addGenericNote(code, device);
    if (clock.divisor != setup.fastestDivisor)
        code.comment(std::string(device.name) + " has no " + adcClockName(setup.fastestDivisor) + ": "
            + adcClockName(clock.divisor) + ", the next slower clock");
    code.comment("Conversion clock " + adcClockName(clock.divisor));
    writeAdcs(code, device, count, clock.adcs);
    if (acqt) {
        if (clock.divisor == 0)
            code.comment("Acquisition 20 Tad, the longest: the Frc period is not exact");
        else if (!acq.covered)
            code.comment("Acquisition 20 Tad (" + us(20 * tadUs) + ") is the longest: wait the rest of "
                + us(setup.tacqUs) + " before GO");
        else
            code.comment("Acquisition " + std::to_string(acq.tad) + " Tad (" + us(acq.tad * tadUs) + ")");
        const auto& a = device.adc.acqt;
        code.field(a[0].reg, {a[0].bit, a[1].bit, a[2].bit}, acq.code);
    } else {
        code.comment("Wait " + us(setup.tacqUs) + " after selecting a channel before setting GO");
    }
    return generated(code, device, dialect);
}

} // namespace brevant::snippets
