// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A periodic Timer2, Timer4 or Timer6 interrupt in C and assembly. The timer is written stopped,
// with its prescaler and postscaler, then counter, period register and flag are cleared or loaded
// and the on bit is set last, so the first flag comes one whole period after it:
// (PR2 + 1) x prescaler x postscaler instruction cycles.
//
// The prescaler's code is its place in the timer's list (1:1, 1:4, 1:16 and on enhanced mid-range
// 1:64; 1:1 .. 1:128 on the newer Timer2), the postscaler's is postscaler - 1 in TOUTPS3..0
// (T4OUTPS3..0, T2OUTPS3..0 on the newer Timer2). The newer timer also counts a clock chosen by
// T2CLKCON, which resets to a pin: it is set to Fosc/4; T2HLT is written 0, free running with the
// on bit as its only start, as after a reset. The interrupt enables are the user's: a comment names
// them.

#include "snippets/code_title.hpp"
#include "snippets/generate.hpp"

#include <algorithm>

namespace brevant::snippets {

namespace {

using devices::Device;

std::string title(const PeriodSetup& s, const Device& d, const devices::Timer2& t)
{
    return deviceAndOsc(d, s.oscMHz) + ": " + s.calcText + (s.calcIsRate ? " interrupt rate, " : " period, ")
        + signedPercent(s.errorPercent / 100) + " (1:" + std::to_string(s.prescaler) + ", "
        + std::string(t.period.name) + " = " + std::to_string(s.pr2) + ", 1:" + std::to_string(s.postscaler)
        + ")";
}

} // namespace

Generated periodCode(const PeriodSetup& setup, const Device& device, Dialect dialect)
{
    const std::string timerName = "Timer" + std::to_string(setup.timer);
    const devices::Timer2* timer = device.timer2Type(setup.timer);
    if (timer == nullptr)
        return noCode("not-timer2-type", {timerName}, timerName + " is not a Timer2-type timer (2, 4 or 6)");
    if (!device.hasTimer(setup.timer))
        return moduleMissing(device, timerName);
    const devices::Timer2& t = *timer;
    const std::vector<int> prescalers = device.timerPrescalers(setup.timer);
    const auto found = std::find(prescalers.begin(), prescalers.end(), setup.prescaler);
    if (found == prescalers.end())
        return noCode("not-a-timer-prescaler",
            {std::to_string(setup.prescaler), timerName, std::string(device.name)},
            "1:" + std::to_string(setup.prescaler) + " is not a " + timerName + " prescaler of "
                + std::string(device.name));
    if (setup.postscaler < 1 || setup.postscaler > 16)
        return noCode("not-a-postscaler", {std::to_string(setup.postscaler)},
            "1:" + std::to_string(setup.postscaler) + " is not a postscaler (1:1 .. 1:16)");
    if (setup.pr2 < 0 || setup.pr2 > 255)
        return noCode("period-above-8-bits", {std::string(t.period.name), std::to_string(setup.pr2)},
            std::string(t.period.name) + " = " + std::to_string(setup.pr2) + " does not fit 8 bits");
    const int ckps = static_cast<int>(found - prescalers.begin());
    std::vector<Bit> controlBits = onesOf(t.ckps, ckps);
    for (const Bit& b : onesOf(t.outps, setup.postscaler - 1))
        controlBits.push_back(b);
    const RegValue control = regValue(controlBits);
    if (!control.missing.empty())
        return lacks(device, control.missing);

    Code code {title(setup, device, t)};
    addGenericNote(code, device);
    code.comment(timerName + " stopped, prescaler 1:" + std::to_string(setup.prescaler)
        + ", postscaler 1:" + std::to_string(setup.postscaler));
    code.write(t.control, control.value);
    if (t.newLayout()) {
        timerClockFosc4(code, t, timerName);
        code.comment(
            "Free running, started by the on bit (" + std::string(t.hlt.name) + " as after a reset)");
        code.write(t.hlt, 0);
    }
    code.write(t.counter, 0, Radix::Decimal);
    code.write(t.period, setup.pr2, Radix::Decimal);
    code.clear(t.flagReg, {t.flag});
    code.comment(timerName + " on");
    code.set(t.control, {t.on});
    code.comment("period flag " + std::string(t.flag.name) + " (" + std::string(t.flagReg.name)
        + "), interrupt enable " + std::string(t.enable.name) + " (" + std::string(t.enableReg.name)
        + ") with PEIE: the interrupt routine clears " + std::string(t.flag.name));
    return generated(code, device, dialect);
}

} // namespace brevant::snippets
