// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

#include "pwm/pwm_calc.hpp"
#include "shell/numtext.hpp"

#include <algorithm>

namespace brevant::cli {
namespace {

using nlohmann::json;

// Gives an empty string once i is past the end of the column, so a list shorter than the prescaler
// list leaves blank cells and the later cells of the row stay under their headings: a two-line
// column asked for i = 2 gives "".
std::string line(const std::vector<std::string>& column, std::size_t i)
{
    return i < column.size() ? column[i] : "";
}

} // namespace

// The options lambda binds the command-line parser to the fields of one shared Options, and the
// action lambda reads them after parsing. Both capture the shared_ptr by value, which keeps the
// fields alive after this function has returned; a plain local captured by reference would dangle
// by then.
Command pwmCommand()
{
    struct Options {
        std::string osc = "4";
        // Empty means the option was not given. The 1 kHz default is therefore applied in the
        // action and not here, where it would hide which unit the user chose.
        std::string hz, khz;
        std::string duty = "50";
        // Zero stands for no choice and makes the action take the first set-up.
        int prescaler = 0;
    };
    auto o = std::make_shared<Options>();
    return {
        .name = "pwm",
        .description = "PWM: Timer2 prescaler, PR2, resolution and duty register for a frequency and duty",
        .options =
            [o](CLI::App& app) {
                app.add_option("--osc", o->osc, "Oscillator in MHz")->capture_default_str();
                auto* hz = app.add_option("--hz", o->hz, "Wanted PWM frequency in Hz");
                app.add_option("--khz", o->khz, "Wanted PWM frequency in kHz (default: 1)")->excludes(hz);
                app.add_option("--duty", o->duty, "Wanted duty cycle in percent")->capture_default_str();
                app.add_option("--prescaler", o->prescaler,
                    "Which listed prescaler --code sets up (default: the first)");
            },
        .action =
            [o](const Common& common, const Output& output) {
                checkCodeForm(common, {"c", "asm"});
                const double osc = oscillator(o->osc, output);
                // The frequency counts as kHz unless --hz has a text. With neither option given
                // this yields kHz = true and the text "1", hence 1 kHz.
                const bool kHz = o->hz.empty();
                const std::string option = kHz ? "--khz" : "--hz";
                const std::string text = kHz ? (o->khz.empty() ? "1" : o->khz) : o->hz;
                // The number stays in the unit it was typed in. The calculation learns the unit
                // from its kHz flag, so scaling here as well would count the factor twice.
                double frequency = quantity(option, text);
                // The repaired text is read back into the number, so the calculation runs on
                // exactly the value that the note reports.
                if (const std::optional<std::string> repaired = pwm::repairFrequency(frequency)) {
                    output.note("frequency of " + text + " taken as " + *repaired);
                    frequency = shell::readNumber(*repaired);
                }
                double duty = quantity("--duty", o->duty);
                if (const shell::Repair r = pwm::repairDuty(duty); r.text) {
                    output.note("duty limited to " + *r.text + " %");
                    duty = shell::readNumber(*r.text);
                }
                // The period comes first because its slot table is an input of the duty
                // calculation below, and the set-ups then need both results.
                const pwm::Result period
                    = pwm::calculate({.oscMHz = osc, .frequency = frequency, .kHz = kHz});
                const pwm::DutyResult dutyResult = pwm::calculate(
                    pwm::DutyInputs {.slotTable = period.slotTable, .dutyPercent = duty, .oscMHz = osc});
                const std::vector<snippets::PwmSetup> setups = pwm::setup(period, dutyResult);
                if (!common.code.empty()) {
                    // Having no match is an error only when code is wanted: the JSON and table
                    // branches further down still print the frequency limits, with an empty list
                    // of matches.
                    if (setups.empty()) {
                        output.note("no code: no prescaler reaches this frequency");
                        return ExitNoCode;
                    }
                    // A prescaler of 0 satisfies the test at the first element. With set-ups for 4
                    // and 16, 0 takes the one for 4, 16 takes the second, and 8 runs to the end
                    // and is refused below.
                    const auto chosen
                        = std::find_if(setups.begin(), setups.end(), [&](const snippets::PwmSetup& s) {
                              return o->prescaler == 0 || s.prescaler == o->prescaler;
                          });
                    if (chosen == setups.end())
                        throw UsageError("--prescaler: 1:" + std::to_string(o->prescaler)
                            + " is not among the listed matches");
                    return printGenerated(
                        snippets::pwmCode(*chosen, chosenDevice(common), dialectOf(common)), output);
                }
                const pwm::Texts t = pwm::texts(period);
                const pwm::DutyTexts d = pwm::texts(dutyResult);
                if (common.json) {
                    json matches = json::array();
                    for (const snippets::PwmSetup& s : setups) {
                        // The set-up lacks the resolution and the maximum duty, so they are
                        // fetched from the slot with the same prescaler. The result is
                        // dereferenced directly, which relies on each set-up having its slot in
                        // the table.
                        const auto slot = std::find_if(period.slotTable.begin(), period.slotTable.end(),
                            [&](const pwm::Slot& x) { return x.prescaler == s.prescaler; });
                        matches.push_back(
                            {{"prescaler", s.prescaler}, {"pr2", s.pr2}, {"calc_hz", s.frequencyHz},
                                {"resolution_bits", slot->resolutionBits}, {"max_duty", slot->maxDuty},
                                {"duty_register", s.dutyRegister}, {"calc_duty_percent", s.dutyPercent}});
                    }
                    // The lower limit is held in Hz and the upper one in kHz; the factor brings
                    // both keys to Hz, so 62.5 becomes 62500.
                    printJson(output.out,
                        {{"min_hz", period.minFrequencyHz}, {"max_hz", period.maxFrequencyKHz * 1000},
                            {"matches", matches},
                            {"texts",
                                {{"min_frequency", t.minFrequency}, {"max_frequency", t.maxFrequency}}}});
                    return 0;
                }
                std::vector<std::vector<std::string>> rows {{"Min freq", t.minFrequency},
                    {"Max freq", t.maxFrequency},
                    {"Prescaler", "PR2", "Calc", "Resolution", "Max duty", "Duty step", "Duty reg",
                        "Calc duty"}};
                // Each text holds one line per entry, and cells with the same index belong to the
                // same row.
                const auto pre = listLines(t.prescalers), pr2 = listLines(t.pr2Values),
                           calc = listLines(t.frequencies), res = listLines(t.resolutions),
                           max = listLines(t.maxDutyValues), step = listLines(t.dutySteps),
                           reg = listLines(d.dutyRegisters), cyc = listLines(d.dutyCycles);
                // The prescaler column alone decides how many rows there are.
                for (std::size_t i = 0; i < pre.size(); ++i)
                    rows.push_back({line(pre, i), line(pr2, i), line(calc, i), line(res, i), line(max, i),
                        line(step, i), line(reg, i), line(cyc, i)});
                printTable(output.out, rows);
                return 0;
            },
    };
}

} // namespace brevant::cli
