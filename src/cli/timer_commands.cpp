// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

#include "shell/numtext.hpp"
#include "timer/timer_calc.hpp"
#include "timer/timer_helper.hpp"

namespace brevant::cli {
namespace {

using nlohmann::json;

// The reload field's rule: 1 .. 15 instruction cycles.
double reloadCycles(const std::string& text, const Output& output, shell::Repair (*repair)(double))
{
    // The repair rule is passed in as a function because the timer calculator and the timer helper
    // each have their own validator; reading the field and reporting the change are the same for
    // both.
    const double typed = wholeQuantity("--reload", text);
    const shell::Repair r = repair(typed);
    // A repair may return a text that means the same number. A typed 7 that comes back as "7" is
    // no change worth a note, so the comparison is made on the numbers and not on the texts.
    if (r.text && shell::readNumber(*r.text) != typed) {
        output.note("reload of " + text + " cycles taken as " + *r.text);
        return shell::readNumber(*r.text);
    }
    // Reached with a repair text only when it equals the typed number, so either arm gives the
    // same value.
    return r.text ? shell::readNumber(*r.text) : typed;
}

} // namespace

// Goes from settings to result: the prescaler and preload are given, and the interrupt period and
// frequency follow. The action validates the preload and the reload, calculates once, and then
// prints code, JSON or the table. The options live in a shared_ptr because the parser fills them
// after this function has returned.
Command timerCommand()
{
    struct Options {
        std::string osc = "4";
        int bits = 8;
        int prescaler = 1;
        std::string preload = "0";
        std::string reload = "7";
    };
    auto o = std::make_shared<Options>();
    return {
        .name = "timer",
        .description = "Timer calculator: the interrupt period and frequency of an 8-bit or 16-bit timer",
        .options =
            [o](CLI::App& app) {
                app.add_option("--osc", o->osc, "Oscillator in MHz")->capture_default_str();
                // Restricting the value to 8 and 16 is what lets the action reduce it to a single
                // bool; any other number would silently count as 16 bits there.
                app.add_option("--bits", o->bits, "Counter bits")
                    ->check(CLI::IsMember({8, 16}))
                    ->capture_default_str();
                app.add_option("--prescaler", o->prescaler, "Prescaler divisor")
                    ->check(CLI::IsMember({1, 2, 4, 8, 16, 32, 64, 128, 256}))
                    ->capture_default_str();
                app.add_option("--preload", o->preload, "Value loaded into the counter")
                    ->capture_default_str();
                app.add_option(
                       "--reload", o->reload, "Instruction cycles the interrupt routine spends reloading")
                    ->capture_default_str();
            },
        .action =
            [o](const Common& common, const Output& output) {
                checkCodeForm(common, {"c", "asm"});
                const bool is8Bit = o->bits == 8;
                const double osc = oscillator(o->osc, output);
                double preload = wholeQuantity("--preload", o->preload);
                // The width is passed along because it decides what the counter can hold: 300 fits
                // 16 bits, but an 8-bit counter ends at 255. As with the reload, a repair that
                // leaves the number unchanged gives no note.
                if (const shell::Repair r = timer::calculator::validatePreload(preload, is8Bit);
                    r.text && shell::readNumber(*r.text) != preload) {
                    output.note("preload " + o->preload + " taken as " + *r.text);
                    preload = shell::readNumber(*r.text);
                }
                const double reload = reloadCycles(o->reload, output, timer::calculator::validateReload);
                // Takes the repaired preload and reload, so whatever is printed below matches the
                // notes already given.
                const timer::calculator::Result r = timer::calculator::calculate({.oscMHz = osc,
                    .is8Bit = is8Bit,
                    .prescaleDiv = static_cast<double>(o->prescaler),
                    .preload = preload,
                    .reload = reload});
                // Code is tested before JSON, so it wins if both are set, and the display texts
                // are not built for it.
                if (!common.code.empty())
                    return printGenerated(snippets::timerCode(timer::calculator::setup(r),
                                              chosenDevice(common), dialectOf(common)),
                        output);
                const timer::calculator::Texts t = timer::calculator::texts(r);
                if (common.json) {
                    // The frequency is held in kHz and reported in Hz: 0.5 becomes 500. The
                    // strings under "texts" are the same ones that the table prints.
                    printJson(output.out,
                        {{"fosc_mhz", r.fcyMHz}, {"tick_us", r.tcyUs}, {"interrupt_us", r.periodUs},
                            {"frequency_hz", r.frequencyKHz * 1000},
                            {"texts",
                                {{"fosc", t.fosc}, {"ticks", t.ticks}, {"interrupt_each", t.interruptEach},
                                    {"frequency", t.frequency}}}});
                    return 0;
                }
                printTable(output.out,
                    {{"Fosc :", t.fosc}, {"Ticks :", t.ticks}, {"Interrupt each :", t.interruptEach},
                        {"Frequency :", t.frequency}});
                return 0;
            },
    };
}

// Works the other way round from the timer command: the interval or frequency is given, and the
// prescaler and preload pairs that reach it are searched for 8 and 16 bits. JSON and the table
// show both passes, while code is written for the best match of one width, chosen with --timer.
Command timerHelperCommand()
{
    struct Options {
        std::string osc = "4";
        std::string reload = "7";
        // At most one of these is meant to be filled. Empty means not given, which is how the
        // action finds the unit.
        std::string us, ms, hz, khz;
        int timer = 8;
    };
    auto o = std::make_shared<Options>();
    return {
        .name = "timer-helper",
        .description = "Timer helper: every prescaler and preload that give a wanted interval or frequency",
        .options =
            [o](CLI::App& app) {
                app.add_option("--osc", o->osc, "Oscillator in MHz")->capture_default_str();
                app.add_option(
                       "--reload", o->reload, "Instruction cycles the interrupt routine spends reloading")
                    ->capture_default_str();
                auto* us = app.add_option("--us", o->us, "Wanted interval in microseconds");
                auto* ms = app.add_option("--ms", o->ms, "Wanted interval in milliseconds");
                auto* hz = app.add_option("--hz", o->hz, "Wanted frequency in Hz");
                auto* khz = app.add_option("--khz", o->khz, "Wanted frequency in kHz");
                // An exclusion works in both directions, so each pair needs naming only once:
                // three here, two on the next line and one on the last cover the six pairs of the
                // four options.
                us->excludes(ms, hz, khz);
                ms->excludes(hz, khz);
                hz->excludes(khz);
                // Affects only --code; the listing contains both widths whatever is set here.
                app.add_option("--timer", o->timer, "Which best match --code sets up")
                    ->check(CLI::IsMember({8, 16}))
                    ->capture_default_str();
            },
        .action =
            [o](const Common& common, const Output& output) {
                checkCodeForm(common, {"c", "asm"});
                const double osc = oscillator(o->osc, output);
                const double reload = reloadCycles(o->reload, output, timer::helper::validateReload);
                // Microseconds are the starting point, so without any of the four options the
                // wanted interval is 10 microseconds.
                timer::helper::DelayUnit unit = timer::helper::DelayUnit::uSec;
                std::string option = "--us", text = o->us.empty() ? "10" : o->us;
                // Unit, option name and text are set together in each branch, joined by commas, so
                // that they cannot get out of step: the unit goes to the calculation and the other
                // two to the messages. The exclusions above mean that the order of the tests does
                // not decide between given options.
                if (!o->ms.empty())
                    unit = timer::helper::DelayUnit::mSec, option = "--ms", text = o->ms;
                else if (!o->hz.empty())
                    unit = timer::helper::DelayUnit::Hz, option = "--hz", text = o->hz;
                else if (!o->khz.empty())
                    unit = timer::helper::DelayUnit::KHz, option = "--khz", text = o->khz;
                double delay = quantity(option, text);
                if (const std::optional<std::string> repaired = timer::helper::validateDelay(delay)) {
                    // Dropping the first two characters removes the dashes, so "--us" is shown as
                    // "us".
                    output.note(option.substr(2) + " of " + text + " taken as " + *repaired);
                    delay = shell::readNumber(*repaired);
                }
                // The delay is passed in the unit it was typed in, with the unit beside it. The
                // result carries a unit of its own, which can differ from the one asked for.
                const timer::helper::Result r = timer::helper::calculate(
                    {.oscMHz = osc, .reload = reload, .delay = delay, .unit = unit});
                // Set when the calculation has moved the frequency to the other unit. The note
                // must therefore read the unit from the result and not from the local variable,
                // which still holds the user's choice.
                if (r.movedDelay)
                    output.note("the frequency is shown in "
                        + std::string(r.unit == timer::helper::DelayUnit::KHz ? "KHz" : "Hz") + ": "
                        + shell::plainText(*r.movedDelay));
                if (!common.code.empty()) {
                    // Empty when the chosen width has no match. The other width is not tried in
                    // its place: the command ends with a note and ExitNoCode, even if that one has
                    // a match.
                    const std::optional<snippets::TimerSetup> setup = timer::helper::setup(r, o->timer);
                    if (!setup) {
                        output.note("no code: no " + std::to_string(o->timer) + "-bit match");
                        return ExitNoCode;
                    }
                    return printGenerated(
                        snippets::timerCode(*setup, chosenDevice(common), dialectOf(common)), output);
                }
                const timer::helper::Texts t = timer::helper::texts(r);
                // The best match is stored as an index into the matches. It can be used on the
                // JSON array as well, because the loop adds one entry per match in the same order;
                // skipping an entry would make it point elsewhere. Without a best match the key
                // holds null.
                const auto passJson = [](const timer::helper::Pass& pass) {
                    json matches = json::array();
                    for (const timer::helper::Match& m : pass.matches)
                        matches.push_back({{"preload", m.preload}, {"prescaler", m.prescaler},
                            {"calc", m.calc}, {"calc_us", m.calcUs}, {"error_percent", m.err}});
                    return json {
                        {"matches", matches}, {"best", pass.best ? matches[*pass.best] : json(nullptr)}};
                };
                if (common.json) {
                    printJson(output.out, {{"timer8", passJson(r.bits8)}, {"timer16", passJson(r.bits16)}});
                    return 0;
                }
                // Appends one block to the rows: a heading, a row per prescaler line, and the best
                // match. The rows are passed by reference so that both widths end up in the same
                // table.
                const auto passRows = [](const char* title, const timer::helper::PassTexts& p,
                                          std::vector<std::vector<std::string>>& rows) {
                    rows.push_back({title, "Prescaler", "Preload", "Calc", "Err %"});
                    const auto pre = listLines(p.prescalerList), load = listLines(p.preloadList),
                               calc = listLines(p.calcList), err = listLines(p.errList);
                    // The prescaler list sets the number of rows, so only the other three columns
                    // need a bounds check; where one is shorter, its cell is left empty.
                    for (std::size_t i = 0; i < pre.size(); ++i)
                        rows.push_back({"", pre[i], i < load.size() ? load[i] : "",
                            i < calc.size() ? calc[i] : "", i < err.size() ? err[i] : ""});
                    // The empty cell stands in the Calc column and keeps the error under its
                    // heading "Err %".
                    rows.push_back({"Best match", p.bestPrescaler, p.bestPreload, "", p.bestErr});
                };
                std::vector<std::vector<std::string>> rows;
                passRows("8 bit", t.bits8, rows);
                passRows("16 bit", t.bits16, rows);
                printTable(output.out, rows);
                return 0;
            },
    };
}

} // namespace brevant::cli
