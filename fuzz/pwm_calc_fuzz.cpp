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

void calc(const pwm::Inputs& in, double duty)
{
    const pwm::Result period = pwm::calculate(in);
    const pwm::Texts out = pwm::texts(period);
    expectShown(out.minFrequency, out.maxFrequency, out.frequencies, out.prescalers, out.resolutions,
        out.maxDutyValues, out.dutySteps, out.pr2Values);
    if (period.matchCount < 0 || period.matchCount > static_cast<int>(in.prescalers.size()))
        fuzz::fail("match count out of range", out.prescalers);
    const pwm::DutyResult dutyResult = pwm::calculate(pwm::DutyInputs {period.slotTable, duty, in.oscMHz});
    const pwm::DutyTexts d = pwm::texts(dutyResult);
    expectShown(d.dutyRegisters, d.dutyCycles);
    for (const snippets::PwmSetup& s : pwm::setup(period, dutyResult))
        if (s.pr2 < 0 || s.pr2 > 255 || s.dutyRegister < 0 || s.dutyRegister > 1024)
            fuzz::fail("register out of range", shell::plainText(s.dutyRegister));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields fields(data, size);
    pwm::Inputs in;
    in.oscMHz = fields.number();
    in.frequency = fields.number();
    in.kHz = fields.flag();
    double duty = fields.number();
    calc(in, duty);

    in.oscMHz = shell::readNumber(fuzz::validatedOscillator(in.oscMHz));
    if (const auto freq = pwm::repairFrequency(in.frequency))
        in.frequency = shell::readNumber(*freq);
    const shell::Repair repaired = pwm::repairDuty(duty);
    if (repaired.scrollPosition < 0 || repaired.scrollPosition > 100)
        fuzz::fail("duty scroll position out of range", shell::plainText(repaired.scrollPosition));
    if (repaired.text)
        duty = shell::readNumber(*repaired.text);
    calc(in, duty);
    return 0;
}
