// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include "period/period_calc.hpp"
#include "shell/numtext.hpp"

#include <algorithm>
#include <array>

namespace brevant::api::handlers {

using nlohmann::json;

// Lists the prescaler, PR2 and postscaler lines that come close to a wanted period or frequency,
// and answers with code for one line or with all of them as JSON and a table. The wanted value is
// repaired before the calculation, so the code, the JSON and the table all come from the same
// result. A code request returns early. The first match counts as the best: the code takes it when
// no divider is asked for, and the JSON gives it as "best".
Response period(Request& in)
{
    using period::Unit;
    const double osc = in.oscillator();
    // One of the four units; a period in milliseconds when none is given.
    constexpr std::array<UnitKey<Unit>, 4> Units {
        {{"us", Unit::uSec}, {"ms", Unit::mSec}, {"hz", Unit::Hz}, {"khz", Unit::KHz}}};
    const auto [key, unit] = unitKey(in, Units, Units[1]);
    double wanted = in.quantity(key);
    // A returned text means the value was replaced. It is reported beside the text the user gave
    // and then read back into wanted, so the calculation uses the number that was reported.
    if (const std::optional<std::string> repaired = period::validateWanted(wanted)) {
        in.repair("wanted-replaced", {std::string(key), in.shown(key), *repaired},
            std::string(key) + " of " + in.shown(key) + " taken as " + *repaired);
        wanted = shell::readNumber(*repaired);
    }
    // std::stoi throws on text that does not start with a number, so the words allowed for this
    // option must stay numeric.
    const int timer = std::stoi(in.choice("timer"));
    const period::Result r = period::calculate({.oscMHz = osc,
        .wanted = wanted,
        .unit = unit,
        .prescalers = devices::calculationRules(in.device()).timer2Prescalers});

    if (in.wantsCode()) {
        if (r.matches.empty())
            in.noCode("no-line", {}, "No line to set up");
        // The line the code sets up: the best, or the best with the given
        // prescaler and postscaler.
        const double prescaler = in.has("prescaler") ? in.whole("prescaler") : 0;
        const double postscaler = in.has("postscaler") ? in.whole("postscaler") : 0;
        // Zero stands for a divider that was not given and fits every line. With prescaler 4
        // alone, the first line with prescaler 4 is taken, whatever its postscaler.
        const auto chosen = std::find_if(r.matches.begin(), r.matches.end(), [&](const period::Match& m) {
            return (prescaler == 0 || m.prescaler == prescaler)
                && (postscaler == 0 || m.postscaler == postscaler);
        });
        // The list is not empty here, so a failed search means that at least one divider was
        // given. The refusal names the prescaler if there was one, otherwise the postscaler.
        if (chosen == r.matches.end()) {
            const std::string pre = in.has("prescaler") ? "1:" + in.shown("prescaler") : "";
            const std::string post = in.has("postscaler") ? "1:" + in.shown("postscaler") : "";
            // With 4 and 3 given, the text starts "prescaler 1:4 with postscaler 1:3"; with the
            // postscaler alone it starts "postscaler 1:3".
            std::string line = pre.empty() ? "" : "prescaler " + pre;
            if (!post.empty())
                line += (line.empty() ? "postscaler " : " with postscaler ") + post;
            in.refuse(in.has("prescaler") ? "prescaler" : "postscaler", "line-not-listed", {pre, post},
                line + " is not among the listed lines");
        }
        return codeResponse(
            codeOf(in, snippets::periodCode(period::setup(r, *chosen, timer), in.device(), in.dialect())));
    }

    json matches = json::array();
    for (const period::Match& m : r.matches)
        matches.push_back(
            {{"prescaler", m.prescaler}, {"pr2", m.pr2}, {"postscaler", m.postscaler}, {"calc", m.calc},
                {"calc_us", m.periodUs}, {"error_percent", m.errorPercent}, {"exact", m.exact}});
    const period::Texts t = period::texts(r);
    const auto pre = listLines(t.prescalerList), pr2 = listLines(t.pr2List),
               post = listLines(t.postscalerList), calc = listLines(shell::englishLines(t.calcList)),
               err = listLines(t.errorList);
    Rows rows {{"Wanted cycles", t.wantedCycles}, {"", "Prescaler", "PR2", "Postscaler", "Calc", "Err %"}};
    // The prescaler list sets the number of rows, and r.matches is read at the same index. Both
    // must keep the same order, and the list must not be longer than the matches.
    for (std::size_t i = 0; i < pre.size(); ++i)
        rows.push_back({"", pre[i], lineAt(pr2, i), lineAt(post, i), lineAt(calc, i), lineAt(err, i),
            r.matches[i].exact ? "exact" : ""});
    rows.push_back({"Best match", t.bestPrescaler, t.bestPr2, t.bestPostscaler,
        shell::englishText(t.bestCalc), t.bestError});
    // front() on an empty array is undefined, so "best" becomes null when nothing matched.
    return resultOf(
        {{"osc_mhz", r.oscMHz}, {"wanted_us", r.wantedUs}, {"wanted_cycles", r.wantedCycles},
            {"matches", matches}, {"best", matches.empty() ? json(nullptr) : matches.front()},
            {"texts",
                {{"wanted_cycles", t.wantedCycles}, {"prescalers", pre}, {"pr2", pr2}, {"postscalers", post},
                    {"calc", calc}, {"errors", err}, {"best_prescaler", t.bestPrescaler},
                    {"best_pr2", t.bestPr2}, {"best_postscaler", t.bestPostscaler},
                    {"best_calc", shell::englishText(t.bestCalc)}, {"best_error", t.bestError}}}},
        {{"calc", quantityJson(t.calcList)}, {"best_calc", quantityJson(t.bestCalc)}}, tableText(rows));
}

} // namespace brevant::api::handlers
