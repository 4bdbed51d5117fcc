// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include "pwm/pwm_calc.hpp"
#include "shell/numtext.hpp"

#include <algorithm>

namespace brevant::api::handlers {

using nlohmann::json;

// Works out the PWM settings for a wanted frequency and duty cycle, and answers with code for one
// prescaler or with all matches as JSON and a table. Frequency and duty are repaired first, each
// change being reported. The period calculation then yields a slot table, from which the duty
// calculation gets its registers, and the two results are joined into one setup per prescaler.
// Code is made from those setups, while the JSON also goes back to the slots for resolution and
// maximum duty.
Response pwm(Request& in)
{
    const double osc = in.oscillator();
    if (in.has("hz") && in.has("khz"))
        in.refuse("hz", "one-unit", {}, "give either --hz or --khz");
    // Without hz the frequency is read in kHz. The flag also goes into the calculation, so the
    // number is never converted here.
    const bool kHz = !in.has("hz");
    const std::string_view key = kHz ? "khz" : "hz";
    double frequency = in.quantity(key);
    if (const std::optional<std::string> repaired = pwm::repairFrequency(frequency)) {
        in.repair("frequency-replaced", {in.shown(key), *repaired},
            "frequency of " + in.shown(key) + " taken as " + *repaired);
        frequency = shell::readNumber(*repaired);
    }
    // The duty field takes whole percent: a fraction is rounded as the
    // field's validation rounds it, and above 100 is 100.
    const double typedDuty = in.quantity("duty");
    // The repair gives two things: scrollPosition is the duty to calculate with in either case,
    // and text is set when the value was limited. A limited duty differs from the typed one too,
    // so text is tested first; otherwise limiting would be reported as rounding.
    const shell::Repair dutyRepair = pwm::repairDuty(typedDuty);
    const double duty = dutyRepair.scrollPosition;
    if (dutyRepair.text)
        in.repair("duty-limited", {*dutyRepair.text}, "duty limited to " + *dutyRepair.text + " %");
    else if (duty != typedDuty)
        in.repair("duty-rounded", {in.shown("duty"), shell::plainText(duty)},
            "duty of " + in.shown("duty") + " % taken as " + shell::plainText(duty) + " %");

    const pwm::Result period = pwm::calculate({.oscMHz = osc,
        .frequency = frequency,
        .kHz = kHz,
        .prescalers = devices::calculationRules(in.device()).timer2Prescalers});
    // The duty registers depend on the slots found for the frequency, so this call has to follow
    // the period calculation.
    const pwm::DutyResult dutyResult
        = pwm::calculate(pwm::DutyInputs {.slotTable = period.slotTable, .dutyPercent = duty, .oscMHz = osc});
    const std::vector<snippets::PwmSetup> setups = pwm::setup(period, dutyResult);
    if (in.wantsCode()) {
        if (setups.empty())
            in.noCode("no-prescaler", {}, "No prescaler line to set up");
        // Zero stands for no prescaler given and accepts the first setup. As the list is not empty
        // here, the search can only fail when a prescaler was asked for.
        const double wanted = in.has("prescaler") ? in.whole("prescaler") : 0;
        const auto chosen = std::find_if(setups.begin(), setups.end(),
            [&](const snippets::PwmSetup& s) { return wanted == 0 || s.prescaler == wanted; });
        if (chosen == setups.end())
            in.refuse("prescaler", "prescaler-not-listed", {in.shown("prescaler")},
                "--prescaler: 1:" + in.shown("prescaler") + " is not among the listed matches");
        return codeResponse(codeOf(in, snippets::pwmCode(*chosen, in.device(), in.dialect())));
    }

    json matches = json::array();
    for (const snippets::PwmSetup& s : setups) {
        // A setup carries no resolution or maximum duty, so its slot is found again by prescaler.
        // The slot is used directly, which relies on every setup's prescaler being present in
        // slotTable.
        const auto slot = std::find_if(period.slotTable.begin(), period.slotTable.end(),
            [&](const pwm::Slot& x) { return x.prescaler == s.prescaler; });
        matches.push_back({{"prescaler", s.prescaler}, {"pr2", s.pr2}, {"calc_hz", s.frequencyHz},
            {"resolution_bits", slot->resolutionBits}, {"max_duty", slot->maxDuty},
            {"duty_register", s.dutyRegister}, {"calc_duty_percent", s.dutyPercent}});
    }
    const pwm::Texts t = pwm::texts(period);
    const pwm::DutyTexts d = pwm::texts(dutyResult);
    Rows rows {{"Min freq", shell::englishText(t.minFrequency)},
        {"Max freq", shell::englishText(t.maxFrequency)},
        {"Prescaler", "PR2", "Calc", "Resolution", "Max duty", "Duty step", "Duty reg", "Calc duty"}};
    // The first six lists come from the period texts and the last two from the duty texts. Equal
    // line numbers must mean the same prescaler in all of them, because one index builds the whole
    // row.
    const auto pre = listLines(t.prescalers), pr2 = listLines(t.pr2Values),
               calc = listLines(shell::englishLines(t.frequencies)),
               res = listLines(shell::englishLines(t.resolutions)), max = listLines(t.maxDutyValues),
               step = listLines(t.dutySteps), reg = listLines(d.dutyRegisters), cyc = listLines(d.dutyCycles);
    for (std::size_t i = 0; i < pre.size(); ++i)
        rows.push_back({lineAt(pre, i), lineAt(pr2, i), lineAt(calc, i), lineAt(res, i), lineAt(max, i),
            lineAt(step, i), lineAt(reg, i), lineAt(cyc, i)});
    // The upper limit is held in kHz while the lower one is in Hz, so it is multiplied by 1000:
    // 250 kHz is written as 250000.
    return resultOf(
        {{"min_hz", period.minFrequencyHz}, {"max_hz", period.maxFrequencyKHz * 1000}, {"matches", matches},
            {"texts",
                {{"min_frequency", shell::englishText(t.minFrequency)},
                    {"max_frequency", shell::englishText(t.maxFrequency)}}}},
        {{"min_frequency", quantityJson(t.minFrequency)}, {"max_frequency", quantityJson(t.maxFrequency)},
            {"frequencies", quantityJson(t.frequencies)}, {"resolutions", quantityJson(t.resolutions)}},
        tableText(rows));
}

} // namespace brevant::api::handlers
