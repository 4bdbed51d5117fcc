// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

#include "comparator/vref_calc.hpp"
#include "shell/numtext.hpp"

namespace brevant::cli {

// Builds the cvref subcommand, which works out the comparator reference voltages for a supply
// voltage and a range. Parsing fills a shared Options object; the action checks the supply text,
// calculates once, and prints that result as code, JSON or a table. Code is tested first, so
// --code wins over --json.
Command cvrefCommand()
{
    struct Options {
        std::string vdd = "5";
        std::string range = "low";
        // Used only by the code path; the table and the JSON list the voltages without regard to
        // it.
        int step = 0;
    };
    auto o = std::make_shared<Options>();
    return {
        .name = "cvref",
        .description = "Comparator reference: the sixteen voltages of CVR<3:0> for a supply voltage",
        .options =
            [o](CLI::App& app) {
                app.add_option("--vdd", o->vdd, "Supply voltage in volts")->capture_default_str();
                app.add_option("--range", o->range, "Reference range")
                    ->check(CLI::IsMember({"low", "high"}))
                    ->capture_default_str();
                app.add_option("--step", o->step, "The CVR step --code sets up")
                    ->check(CLI::Range(0, comparator::Steps - 1))
                    ->capture_default_str();
            },
        .action =
            [o](const Common& common, const Output& output) {
                checkCodeForm(common, {"c", "asm"});
                (void)quantity("--vdd", o->vdd);
                // A second test on the same text: quantity() above has already refused what is not
                // a number, and this one refuses a number that is not a valid supply.
                if (!comparator::validVdd(o->vdd))
                    throw UsageError("--vdd: Invalid Vdd (" + o->vdd + ")");
                // IsMember lets only "low" and "high" through, so whatever is not "high" here is
                // "low".
                const comparator::Result r = comparator::calculate({.vdd = shell::readNumber(o->vdd),
                    .range = o->range == "high" ? comparator::Range::High : comparator::Range::Low});
                // The device is looked up on this path alone, and the status comes from
                // printGenerated, which reports code that cannot be built.
                if (!common.code.empty())
                    return printGenerated(snippets::vrefCode(comparator::setup(r, o->step),
                                              chosenDevice(common), dialectOf(common)),
                        output);
                const comparator::Texts t = comparator::texts(r);
                if (common.json) {
                    printJson(output.out,
                        {{"vdd", r.vdd}, {"range", o->range}, {"low_range", {r.low.from, r.low.to}},
                            {"high_range", {r.high.from, r.high.to}}, {"vref", r.vref},
                            {"texts", {{"low_range", t.lowRange}, {"high_range", t.highRange}}}});
                    return 0;
                }
                // The two range rows come before the column heads, so "CVR" and "Vref" form the
                // third line and share their column widths with the ranges.
                std::vector<std::vector<std::string>> rows {
                    {"Low range", t.lowRange}, {"High range", t.highRange}, {"CVR", "Vref"}};
                const std::vector<std::string> table = listLines(t.table);
                // The position of a line is its CVR value: the first line becomes row 0, the
                // second row 1. The order of t.table therefore must not change.
                for (std::size_t cvr = 0; cvr < table.size(); ++cvr)
                    rows.push_back({std::to_string(cvr), table[cvr]});
                printTable(output.out, rows);
                return 0;
            },
    };
}

} // namespace brevant::cli
