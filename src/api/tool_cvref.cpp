// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include "comparator/vref_calc.hpp"
#include "shell/numtext.hpp"

namespace brevant::api::handlers {

// Answers a voltage reference request: the supply voltage and range go through one calculation,
// which yields either code for the chosen step or the table of reference voltages. The step
// matters to the code alone; the result lists the whole table. Its texts come with a number and
// unit apart, for front ends that write their own units.
Response cvref(Request& in)
{
    const std::string vdd = in.quantityText("vdd");
    // The text is checked before readNumber() turns it into a number below, and the refusal echoes
    // it.
    if (!comparator::validVdd(vdd))
        in.refuse("vdd", "invalid-vdd", {vdd}, "--vdd: Invalid Vdd (" + vdd + ")");
    const std::string range = in.choice("range");
    const int step = static_cast<int>(shell::readNumber(in.choice("step")));
    const comparator::Result r = comparator::calculate({.vdd = shell::readNumber(vdd),
        .range = range == "high" ? comparator::Range::High : comparator::Range::Low});
    if (in.wantsCode())
        return codeResponse(
            codeOf(in, snippets::vrefCode(comparator::setup(r, step), in.device(), in.dialect())));
    const comparator::Texts t = comparator::texts(r);
    Rows rows {{"Low range", shell::englishText(t.lowRange)}, {"High range", shell::englishText(t.highRange)},
        {"CVR", "Vref"}};
    const std::vector<std::string> table = listLines(t.table);
    // A line's index is its CVR value, so the first line is CVR 0.
    for (std::size_t cvr = 0; cvr < table.size(); ++cvr)
        rows.push_back({std::to_string(cvr), table[cvr]});
    return resultOf({{"vdd", r.vdd}, {"range", range}, {"low_range", {r.low.from, r.low.to}},
                        {"high_range", {r.high.from, r.high.to}}, {"vref", r.vref},
                        {"texts",
                            {{"low_range", shell::englishText(t.lowRange)},
                                {"high_range", shell::englishText(t.highRange)}}}},
        {{"low_range", quantityJson(t.lowRange)}, {"high_range", quantityJson(t.highRange)}},
        tableText(rows));
}

} // namespace brevant::api::handlers
