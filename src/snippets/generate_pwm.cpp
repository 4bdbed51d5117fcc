// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// PWM on CCP1 with Timer2 in C and assembly: CCP1's pin (pin_setup.hpp), the period register, the
// 10-bit duty, CCP1 in PWM mode, then Timer2's prescaler and on bit, so the output starts with the
// period and duty already set.
//
// Timer2 and CCP1 each come in two layouts, and a part may pair either with either (the 16F18313
// has the classic Timer2 and the newer CCP). The classic CCP keeps the duty's upper 8 bits in
// CCPR1L and its two low bits in CCP1CON<5:4> (CCP1X:CCP1Y or DC1B1:DC1B0), PWM mode CCP1M3..0 =
// 11xx; the newer one has EN, FMT and MODE3..0 in CCP1CON and the whole duty right-aligned (FMT =
// 0) in CCPR1H:CCPR1L. The newer Timer2 (T2CKPS2, T2PR) counts a clock chosen by T2CLKCON, which
// resets to a pin: it is set to Fosc/4.
//
// The prescaler's code is its place in the device's list (1:1, 1:4, 1:16 and on enhanced
// mid-range 1:64; 1:1 .. 1:128 on the newer Timer2), so a prescaler the part lacks gives no code.

#include "shell/numtext.hpp"
#include "snippets/code_title.hpp"
#include "snippets/generate.hpp"
#include "snippets/pin_setup.hpp"

#include <algorithm>

namespace brevant::snippets {

namespace {

using devices::Device;

// A full duty of the longest period (PR2 = 255) is 1024 steps, one more than the 10 bits hold.
constexpr int MaxDuty = 1023;

std::string title(const PwmSetup& s, const Device& d, int duty, double dutyPercent)
{
    const double error = s.wantedHz > 0 ? (s.frequencyHz - s.wantedHz) / s.wantedHz : 0;
    return deviceAndOsc(d, s.oscMHz) + ": " + shell::maskText(s.frequencyHz, "0.0##") + " Hz PWM, "
        + signedPercent(error) + " (1:" + std::to_string(s.prescaler) + ", "
        + std::string(d.timer2.period.name) + " = " + std::to_string(s.pr2) + "), duty "
        + shell::maskText(dutyPercent, "0.0#") + " % (" + std::to_string(duty) + ")";
}

// The duty's upper 8 bits in CCPR1L, its two low bits in CCP1CON<5:4>, PWM mode CCP1M = 11xx.
void classicCcp(Code& code, const Device& d, int duty)
{
    const auto& c = d.ccp1;
    if (!c.dcb[0].present() || !c.dcb[1].present()) {
        // The few headers whose CCP1CON<5:4> have other names (DCB1:DCB0): the register as a whole.
        code.comment("Duty: " + std::string(c.ccprl.name) + " = bits 9..2, " + std::string(c.control.name)
            + "<5:4> = bits 1..0; PWM mode");
        code.write(c.ccprl, duty >> 2, Radix::Decimal);
        code.write(c.control, ((duty & 3) << 4) | 0b1100);
        return;
    }
    code.comment("Duty: " + std::string(c.ccprl.name) + " = bits 9..2, " + std::string(c.dcb[1].name) + ":"
        + std::string(c.dcb[0].name) + " = bits 1..0");
    code.write(c.ccprl, duty >> 2, Radix::Decimal);
    code.field(c.control, {c.dcb[0], c.dcb[1]}, duty & 3);
    code.comment("CCP1 in PWM mode");
    code.field(c.control, {c.mode.begin(), c.mode.end()}, 0b1100);
}

// The whole duty right-aligned in CCPR1H:CCPR1L, then EN with MODE = 11xx.
void newCcp(Code& code, const Device& d, int duty)
{
    const auto& c = d.ccp1;
    code.comment("Duty, right-aligned (" + std::string(c.fmt.name) + " = 0): " + std::string(c.ccprh.name)
        + ":" + std::string(c.ccprl.name) + " = " + std::to_string(duty));
    code.pair(c.ccprh, c.ccprl, duty);
    code.comment("CCP1 on, in PWM mode");
    code.clear(c.control, {c.fmt});
    code.field(c.control, {c.mode.begin(), c.mode.end()}, 0b1100);
    code.set(c.control, {c.en});
}

void build(Code& code, const Device& d, int ckps, int pr2, int duty)
{
    const auto& t = d.timer2;
    if (t.newLayout())
        timerClockFosc4(code, t, "Timer2");
    code.write(t.period, pr2, Radix::Decimal);
    if (d.ccp1.newLayout())
        newCcp(code, d, duty);
    else
        classicCcp(code, d, duty);
    code.comment("Timer2 prescaler 1:" + std::to_string(d.timer2Prescalers()[static_cast<std::size_t>(ckps)])
        + ", on");
    if (t.newLayout())
        code.field(t.control, {t.ckps.begin(), t.ckps.end()}, ckps);
    else
        code.field(t.control, {t.ckps[0], t.ckps[1]}, ckps);
    code.set(t.control, {t.on});
}

} // namespace

Generated pwmCode(const PwmSetup& setup, const Device& device, Dialect dialect)
{
    if (!device.hasCcp1Pwm())
        return moduleMissing(device, "CCP1 PWM");
    const std::vector<int> prescalers = device.timer2Prescalers();
    const auto found = std::find(prescalers.begin(), prescalers.end(), setup.prescaler);
    if (found == prescalers.end())
        return noCode("not-a-timer-prescaler",
            {std::to_string(setup.prescaler), "Timer2", std::string(device.name)},
            "1:" + std::to_string(setup.prescaler) + " is not a Timer2 prescaler of "
                + std::string(device.name));
    const int ckps = static_cast<int>(found - prescalers.begin());
    const int pr2 = std::clamp(setup.pr2, 0, 255);
    const int duty = std::clamp(setup.dutyRegister, 0, MaxDuty);
    // What the written duty really gives: duty / (4 (PR2 + 1)) of the period.
    const double dutyPercent
        = duty == setup.dutyRegister ? setup.dutyPercent : 100.0 * duty / (4.0 * (setup.pr2 + 1));

    Code code {title(setup, device, duty, dutyPercent)};
    addGenericNote(code, device);
    if (duty != setup.dutyRegister)
        code.comment(std::to_string(setup.dutyRegister)
            + " does not fit the 10-bit duty: " + std::to_string(duty) + " is written");
    pinSetup(code, device, Peripheral::Ccp1);
    build(code, device, ckps, pr2, duty);
    return generated(code, device, dialect);
}

} // namespace brevant::snippets
