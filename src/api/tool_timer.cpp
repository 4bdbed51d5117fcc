// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include "shell/numtext.hpp"
#include "timer/timer_calc.hpp"
#include "timer/timer_helper.hpp"

#include <array>

namespace brevant::api::handlers {

namespace {

using nlohmann::json;

// The reload field's rule: 1 .. 15 instruction cycles.
double reloadCycles(Request& in, shell::Repair (*rule)(double))
{
    // The rule comes in as a function pointer, so the timer and the timer helper share the reading
    // and reporting while each applies its own validation.
    const double typed = in.whole("reload");
    const shell::Repair r = rule(typed);
    // No text means the typed value stands.
    if (!r.text)
        return typed;
    const double repaired = shell::readNumber(*r.text);
    // The rule may also return a text for a value it leaves as it was. Comparing the numbers keeps
    // such a case from being reported as a change.
    if (repaired != typed)
        in.repair("reload-replaced", {in.shown("reload"), *r.text},
            "reload of " + in.shown("reload") + " cycles taken as " + *r.text);
    return repaired;
}

} // namespace

// Calculates the tick, the interrupt period and the frequency from a given prescaler, preload and
// reload time. It works from settings to timing; timerHelper goes the other way and searches for
// settings that give a wanted timing.
Response timer(Request& in)
{
    const double osc = in.oscillator();
    const bool is8Bit = in.choice("bits") == "8";
    const double prescaler = shell::readNumber(in.choice("prescaler"));
    double preload = in.whole("preload");
    // The preload rule depends on the counter width, so the bits are read before it. As with the
    // reload, the value counts as replaced only if the number differs from the given one.
    if (const shell::Repair r = timer::calculator::validatePreload(preload, is8Bit);
        r.text && shell::readNumber(*r.text) != preload) {
        in.repair("preload-replaced", {in.shown("preload"), *r.text},
            "preload " + in.shown("preload") + " taken as " + *r.text);
        preload = shell::readNumber(*r.text);
    }
    const double reload = reloadCycles(in, timer::calculator::validateReload);
    const timer::calculator::Result r = timer::calculator::calculate(
        {.oscMHz = osc, .is8Bit = is8Bit, .prescaleDiv = prescaler, .preload = preload, .reload = reload});
    if (in.wantsCode())
        return codeResponse(
            codeOf(in, snippets::timerCode(timer::calculator::setup(r), in.device(), in.dialect())));
    const timer::calculator::Texts t = timer::calculator::texts(r);
    // The frequency is held in kHz and written in Hz: 2 becomes 2000. The first argument holds
    // plain numbers and English texts, the second the same four quantities through quantityJson,
    // and the third the table.
    return resultOf({{"fosc_mhz", r.fcyMHz}, {"tick_us", r.tcyUs}, {"interrupt_us", r.periodUs},
                        {"frequency_hz", r.frequencyKHz * 1000},
                        {"texts",
                            {{"fosc", shell::englishText(t.fosc)}, {"ticks", shell::englishText(t.ticks)},
                                {"interrupt_each", shell::englishText(t.interruptEach)},
                                {"frequency", shell::englishText(t.frequency)}}}},
        {{"fosc", quantityJson(t.fosc)}, {"ticks", quantityJson(t.ticks)},
            {"interrupt_each", quantityJson(t.interruptEach)}, {"frequency", quantityJson(t.frequency)}},
        tableText({{"Fosc :", shell::englishText(t.fosc)}, {"Ticks :", shell::englishText(t.ticks)},
            {"Interrupt each :", shell::englishText(t.interruptEach)},
            {"Frequency :", shell::englishText(t.frequency)}}));
}

// Searches for prescaler and preload pairs that give a wanted interval or frequency, always for
// both counter widths. The table and the JSON show both passes, while code is made for one width
// only. The reload cycles and the wanted value are repaired before the search, so every answer
// rests on the repaired numbers.
Response timerHelper(Request& in)
{
    using timer::helper::DelayUnit;
    const double osc = in.oscillator();
    const double reload = reloadCycles(in, timer::helper::validateReload);
    // One of the four units; the interval in microseconds when none is given.
    constexpr std::array<UnitKey<DelayUnit>, 4> Units {
        {{"us", DelayUnit::uSec}, {"ms", DelayUnit::mSec}, {"hz", DelayUnit::Hz}, {"khz", DelayUnit::KHz}}};
    // The key is kept beside the unit because the same option name is needed to read the value and
    // to name it in the repair message.
    const auto [key, unit] = unitKey(in, Units, Units[0]);
    double delay = in.quantity(key);
    if (const std::optional<std::string> repaired = timer::helper::validateDelay(delay)) {
        in.repair("delay-replaced", {std::string(key), in.shown(key), *repaired},
            std::string(key) + " of " + in.shown(key) + " taken as " + *repaired);
        delay = shell::readNumber(*repaired);
    }
    // The width has no part in the calculation below; it only picks which pass the code is made
    // from and is named if there is none.
    const int counter = in.choice("timer") == "8" ? 8 : 16;
    const timer::helper::Result r = timer::helper::calculate({.oscMHz = osc,
        .reload = reload,
        .delay = delay,
        .unit = unit,
        .maxPrescaler16 = devices::calculationRules(in.device()).timer16MaxPrescaler});
    // The calculation may show a frequency in another unit than the one given. The message
    // therefore takes the unit from the result, not from the request.
    if (r.movedDelay) {
        const std::string shownUnit = r.unit == DelayUnit::KHz ? "KHz" : "Hz";
        in.repair("frequency-unit-moved", {shownUnit, shell::plainText(*r.movedDelay)},
            "the frequency is shown in " + shownUnit + ": " + shell::plainText(*r.movedDelay));
    }
    if (in.wantsCode()) {
        const std::optional<snippets::TimerSetup> setup = timer::helper::setup(r, counter);
        // One width can have a match while the other has none, so the refusal names the width that
        // was asked for.
        if (!setup)
            in.noCode("no-match", {std::to_string(counter)},
                "No " + std::to_string(counter) + "-bit match to set up");
        return codeResponse(codeOf(in, snippets::timerCode(*setup, in.device(), in.dialect())));
    }
    // The best match is stored as an index into pass.matches. The JSON array is filled in the same
    // order with nothing left out, so that index finds the same match in it.
    const auto passJson = [](const timer::helper::Pass& pass) {
        json matches = json::array();
        for (const timer::helper::Match& m : pass.matches)
            matches.push_back(
                {{"preload", wholeJson(m.preload)}, {"prescaler", static_cast<int>(m.prescaler)},
                    {"calc", m.calc}, {"calc_us", m.calcUs}, {"error_percent", m.err}});
        return json {{"matches", matches}, {"best", pass.best ? matches[*pass.best] : json(nullptr)}};
    };
    const timer::helper::Texts t = timer::helper::texts(r);
    Rows rows;
    // Adds one block to the shared rows: a heading, the matches and the best match. The order of
    // the two calls below is thus the order in the table.
    const auto passRows = [&rows](const char* title, const timer::helper::PassTexts& p) {
        rows.push_back({title, "Prescaler", "Preload", "Calc", "Err %"});
        const auto pre = listLines(p.prescalerList), load = listLines(p.preloadList),
                   calc = listLines(shell::englishLines(p.calcList)), err = listLines(p.errList);
        for (std::size_t i = 0; i < pre.size(); ++i)
            rows.push_back({"", pre[i], lineAt(load, i), lineAt(calc, i), lineAt(err, i)});
        // The fourth cell is left blank so that the error stays under its own heading.
        rows.push_back({"Best match", p.bestPrescaler, p.bestPreload, "", p.bestErr});
    };
    passRows("8 bit", t.bits8);
    passRows("16 bit", t.bits16);
    return resultOf({{"timer8", passJson(r.bits8)}, {"timer16", passJson(r.bits16)}},
        {{"timer8", {{"calc", quantityJson(t.bits8.calcList)}}},
            {"timer16", {{"calc", quantityJson(t.bits16.calcList)}}}},
        tableText(rows));
}

} // namespace brevant::api::handlers
