// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// PWM core: the prescaler columns and the duty register, fed the field texts
// as typed or pasted and as the window's validation repairs them.
//
// Input lines: tOSC, tFreq, the KHz option, tDuty.

#include "fuzz_support.hpp"
#include "pwm/pwm_calc.hpp"

namespace {

using namespace brevant;
using fuzz::expectShown;

void calc(const pwm::PwmInputs& in, double duty)
{
    const pwm::PwmResult out = pwm::calcPwm(in);
    expectShown(out.minFreq, out.maxFreq, out.calc, out.prescaler, out.resolution, out.maxDuty, out.dutyStep,
        out.pr2);
    if (out.matchCount < 0 || out.matchCount > static_cast<int>(pwm::Prescalers.size()))
        fuzz::fail("match count out of range", out.prescaler);
    const pwm::DutyResult d = pwm::calcDuty(out.slotTable, duty, in.oscMHz);
    expectShown(d.dutyRegister, d.calcDuty);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields fields(data, size);
    pwm::PwmInputs in;
    in.oscMHz = fields.number();
    in.freq = fields.number();
    in.kHz = fields.flag();
    double duty = fields.number();
    calc(in, duty);

    in.oscMHz = shell::readNumber(fuzz::validatedOscillator(in.oscMHz));
    if (const auto freq = pwm::repairFrequency(in.freq))
        in.freq = shell::readNumber(*freq);
    const pwm::DutyRepair repaired = pwm::validateDuty(duty);
    if (repaired.scrollPosition < 0 || repaired.scrollPosition > 100)
        fuzz::fail("duty scroll position out of range", shell::plainText(repaired.scrollPosition));
    if (repaired.text)
        duty = shell::readNumber(*repaired.text);
    calc(in, duty);
    return 0;
}
