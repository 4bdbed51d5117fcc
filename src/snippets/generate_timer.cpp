// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A timer interrupt's set-up in C and assembly: the timer on the instruction clock with its
// prescaler, the overflow flag cleared, the preload written once (high byte first in a 16-bit
// pair) and the timer running. Interrupts are left to the user's code; a comment names the flag
// and the enable bit it needs.
//
//   8 bits, PIC16   Timer0 through OPTION_REG's T0CS, PSA and PS2..0 (it always runs)
//   8 bits, PIC18   Timer0 with T0CON's T08BIT set (T016BIT on the 18F2331/2431/4331/4431, the
//                   same bit 6), started by TMR0ON
//   16 bits, PIC18  Timer0 with T08BIT clear: TMR0H, then TMR0L (TMR0H is latched on that write)
//   16 bits, PIC16  Timer1: T1CON's T1CKPS1..0 go to 1:8 only, so a larger prescaler gets no code
//
// Prescaler 1:1 is PSA = 1 on Timer0 (on classic parts the prescaler then serves the watchdog).

#include "snippets/code_title.hpp"
#include "snippets/generate.hpp"

#include <bit>

namespace brevant::snippets {

namespace {

using devices::Device;

// log2 of the prescaler, or -1 when it is not a power of two up to 256.
int prescalerPower(int prescaler)
{
    if (prescaler < 1 || prescaler > 256 || !std::has_single_bit(static_cast<unsigned>(prescaler)))
        return -1;
    return std::countr_zero(static_cast<unsigned>(prescaler));
}

std::string title(
    const TimerSetup& s, const Device& d, const std::string& timer, const std::string& preloadName)
{
    std::string text = deviceAndOsc(d, s.oscMHz)
        + (s.intervalIsRate ? ": interrupt at " : ": interrupt every ") + s.intervalText;
    if (s.wanted)
        text += ", error " + s.errorText;
    return text + " (" + timer + ", 1:" + std::to_string(s.prescaler) + ", " + preloadName + " = "
        + std::to_string(s.preload) + ")";
}

std::string flagComment(const Reg& flagReg, const Bit& flag, const Reg& enableReg, const Bit& enable)
{
    return "overflow flag " + std::string(flag.name) + " (" + std::string(flagReg.name)
        + "), interrupt enable " + std::string(enable.name) + " (" + std::string(enableReg.name)
        + "): the interrupt routine writes the preload again";
}

Generated timer0Pic16(const TimerSetup& s, const Device& d, int power, Dialect dialect)
{
    const auto& t = d.timer0;
    Code code {title(s, d, "Timer0", std::string(t.tmrl.name))};
    addGenericNote(code, d);
    code.comment("Timer0 on the instruction clock, prescaler 1:" + std::to_string(s.prescaler));
    code.clear(t.control, {t.cs});
    if (power == 0) {
        if (d.family == devices::Family::ClassicMidRange)
            code.comment("1:1: PSA = 1 gives the prescaler to the watchdog");
        code.set(t.control, {t.psa});
    } else {
        code.clear(t.control, {t.psa});
        code.field(t.control, {t.ps.begin(), t.ps.end()}, power - 1);
    }
    code.clear(t.flagReg, {t.flag});
    code.write(t.tmrl, static_cast<int>(s.preload), Radix::Decimal);
    code.comment(flagComment(t.flagReg, t.flag, t.enableReg, t.enable));
    return generated(code, d, dialect);
}

Generated timer0Pic18(const TimerSetup& s, const Device& d, int power, Dialect dialect)
{
    const auto& t = d.timer0;
    const bool bits16 = s.counterBits == 16;
    if (bits16 && !d.hasTimer0Bits16())
        return noCode(
            "no-16-bit-timer0", {std::string(d.name)}, std::string(d.name) + " has no 16-bit Timer0");
    std::vector<Bit> set = power == 0 ? std::vector<Bit> {t.psa} : onesOf(t.ps, power - 1);
    if (!bits16)
        set.push_back(t.t08bit);
    const RegValue control = regValue(set);
    if (!control.missing.empty())
        return lacks(d, control.missing);
    const std::string preloadName
        = bits16 ? std::string(t.tmrh.name) + ":" + std::string(t.tmrl.name) : std::string(t.tmrl.name);
    Code code {title(s, d, bits16 ? "Timer0, 16-bit" : "Timer0, 8-bit", preloadName)};
    code.comment("Timer0 stopped, " + std::string(bits16 ? "16" : "8")
        + "-bit, on the instruction clock, prescaler 1:" + std::to_string(s.prescaler));
    if (!bits16 && t.t08bit.name != "T08BIT")
        code.comment(std::string(t.control.name) + "'s " + std::string(t.t08bit.name)
            + " set: 8-bit (T08BIT on other PIC18 parts)");
    code.write(t.control, control.value);
    code.clear(t.flagReg, {t.flag});
    if (bits16)
        code.pair(t.tmrh, t.tmrl, static_cast<int>(s.preload));
    else
        code.write(t.tmrl, static_cast<int>(s.preload), Radix::Decimal);
    code.set(t.control, {t.on});
    code.comment(flagComment(t.flagReg, t.flag, t.enableReg, t.enable));
    return generated(code, d, dialect);
}

Generated timer1Pic16(const TimerSetup& s, const Device& d, int power, Dialect dialect)
{
    const auto& t = d.timer1;
    if (power > 3)
        return noCode("timer1-prescaler", {}, "not available with Timer1 (prescaler up to 1:8)");
    const RegValue control = regValue(onesOf(t.ckps, power));
    if (!control.missing.empty())
        return lacks(d, control.missing);
    Code code {title(s, d, "Timer1", std::string(t.tmrh.name) + ":" + std::string(t.tmrl.name))};
    addGenericNote(code, d);
    code.comment(
        "Timer1 stopped, on the instruction clock (Fosc/4), prescaler 1:" + std::to_string(s.prescaler));
    code.write(t.control, control.value);
    code.clear(t.flagReg, {t.flag});
    code.pair(t.tmrh, t.tmrl, static_cast<int>(s.preload));
    code.set(t.control, {t.on});
    code.comment(flagComment(t.flagReg, t.flag, t.enableReg, t.enable) + "; " + std::string(t.enable.name)
        + " also needs PEIE");
    return generated(code, d, dialect);
}

} // namespace

Generated timerCode(const TimerSetup& setup, const Device& device, Dialect dialect)
{
    const int power = prescalerPower(setup.prescaler);
    if (power < 0)
        return noCode("no-such-prescaler", {std::to_string(setup.prescaler)},
            "no prescaler 1:" + std::to_string(setup.prescaler));
    if (setup.counterBits == 16 && !device.isPic18()) {
        if (!device.hasTimer1())
            return moduleMissing(device, "Timer1");
        return timer1Pic16(setup, device, power, dialect);
    }
    if (!device.hasTimer0())
        return moduleMissing(device, "Timer0");
    return device.isPic18() ? timer0Pic18(setup, device, power, dialect)
                            : timer0Pic16(setup, device, power, dialect);
}

} // namespace brevant::snippets
