// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

#include "adc/ad_calc.hpp"
#include "shell/numtext.hpp"
#include "snippets/basic_adc.hpp"

namespace brevant::cli {

// Builds the adc subcommand. The options lambda binds CLI11 to a shared Options object, and the
// action lambda reads that object after parsing. The action turns the texts into numbers, repairs
// the impedance if needed, and passes both to adc::calculate. That one result then feeds the code
// setup, the JSON or the table, tested in that order, so --code wins over --json.
Command adcCommand()
{
    struct Options {
        std::string osc = "20";
        // Read in the unit --ohm selects: with --ohm and no --impedance, this 10 goes to the
        // calculation as 10 Ohm, not 10 kOhm.
        std::string impedance = "10";
        bool ohm = false;
        int bits = 10;
    };
    // Both lambdas hold a copy of this pointer, so the strings CLI11 writes into outlive this
    // function.
    auto o = std::make_shared<Options>();
    return {
        .name = "adc",
        .description = "A/D: the conversion clock and the minimum acquisition time",
        .options =
            [o](CLI::App& app) {
                app.add_option("--osc", o->osc, "Oscillator in MHz")->capture_default_str();
                app.add_option("--impedance", o->impedance, "Source impedance in kOhm (in Ohm with --ohm)")
                    ->capture_default_str();
                app.add_flag("--ohm", o->ohm, "The impedance is in Ohm");
                // The resolution goes into adc::setup alone; the table and the JSON do not depend
                // on it.
                app.add_option("--bits", o->bits, "A/D resolution")
                    ->check(CLI::IsMember({8, 10}))
                    ->capture_default_str();
            },
        .action =
            [o](const Common& common, const Output& output) {
                checkCodeForm(common, {"basic", "c", "asm"});
                const double osc = oscillator(o->osc, output);
                double impedance = quantity("--impedance", o->impedance);
                // The note quotes the text as typed, then the repaired text is read back, so the
                // calculation uses the same value the user was told.
                if (const std::optional<std::string> repaired = adc::repairImpedance(impedance)) {
                    output.note("impedance of " + o->impedance + " taken as " + *repaired);
                    impedance = shell::readNumber(*repaired);
                }
                const adc::Result r
                    = adc::calculate({.oscMHz = osc, .impedance = impedance, .kiloOhm = !o->ohm});
                const snippets::AdcSetup setup = adc::setup(r, o->bits);
                // Returns before chosenDevice is called, so BASIC output does not look up the
                // device. The comma operator drops the stream and returns 0.
                if (common.code == "basic")
                    return output.out << snippets::basic::adcDefines(setup), 0;
                // Only c and asm can arrive here: checkCodeForm has refused other forms and basic
                // has returned.
                if (!common.code.empty())
                    return printGenerated(
                        snippets::adcCode(setup, chosenDevice(common), dialectOf(common)), output);
                const adc::Texts t = adc::texts(r);
                if (common.json) {
                    printJson(output.out,
                        {{"adcs", r.adcs}, {"divisor", r.divisor}, {"acquisition_us", r.tacqUs},
                            {"acquisition_tad", r.acquisitionTad},
                            {"texts",
                                {{"clock", t.clock}, {"acquisition_tad", t.acquisitionTad},
                                    {"acquisition_time", t.acquisitionTime}}}});
                    return 0;
                }
                printTable(output.out,
                    {{"AD clock", t.clock}, {"Min Tacq", t.acquisitionTad},
                        {"Min Tacq time", t.acquisitionTime}});
                return 0;
            },
    };
}

} // namespace brevant::cli
