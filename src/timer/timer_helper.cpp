// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_helper.hpp"

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <cmath>

namespace brevant::timer::helper {

using shell::CrLf;
using shell::maskText;
using shell::plainText;
using shell::Repair;

namespace {

shell::Unit unitOf(DelayUnit unit)
{
    switch (unit) {
    case DelayUnit::uSec:
        break;
    case DelayUnit::mSec:
        return shell::Unit::mSec;
    case DelayUnit::Hz:
        return shell::Unit::Hz;
    case DelayUnit::KHz:
        return shell::Unit::KHz;
    }
    return shell::Unit::uSec;
}

// An interval in µs as the user sees it in the delay field's unit.
double inDisplayUnit(double us, DelayUnit unit)
{
    switch (unit) {
    case DelayUnit::uSec:
        break;
    case DelayUnit::mSec:
        return us / 1000;
    case DelayUnit::Hz:
        return 1 / (us / 1000000);
    case DelayUnit::KHz:
        return 1 / (us / 1000);
    }
    return us;
}

// Half-width of the acceptance window, in the display unit: an absolute
// distance, so ±5 ms is wide for a short interval and ±2 KHz for a low one.
double tolerance(DelayUnit unit) { return unit == DelayUnit::Hz || unit == DelayUnit::KHz ? 2 : 5; }

struct Search {
    double fcy; // instruction clock, MHz
    double reloadUs; // time of the reload instructions
    double countUs; // what the counter itself must make: the wanted interval less the reload
    double delay; // the wanted value in the display unit
    DelayUnit unit;
};

Pass search(const Search& s, double counterLen, int maxPrescaler)
{
    Pass pass;
    pass.err.fill(NoMatchErr);
    for (int i = 1; i <= 9; ++i) {
        const double p = std::ldexp(1.0, i - 1);
        if (p > maxPrescaler)
            break;
        // A full counter run or more at this prescaler cannot be preloaded.
        // Written as !(x < 1) so that a NaN from a zero clock is skipped too.
        if (!((s.countUs * s.fcy) / (p * counterLen) < 1))
            continue;
        const double preload = std::floor(counterLen - s.countUs * s.fcy / p);
        if (!(preload >= 0 && preload < counterLen))
            continue;
        const double wanted = s.reloadUs + s.countUs;
        const double calcUs = (1 / s.fcy) * p * (counterLen - preload) + s.reloadUs;
        double err = std::fabs(wanted - calcUs);
        if (err > 0)
            err = err / calcUs * 100; // of the achieved interval, not of the wanted one
        const double calc = inDisplayUnit(calcUs, s.unit);
        const double tol = tolerance(s.unit);
        if (!(s.delay + tol > calc && s.delay - tol < calc))
            continue;
        pass.err[i] = err;
        pass.matches.push_back({i, p, preload, calc, calcUs, err});
    }

    if (!pass.matches.empty()) {
        // Strictly smaller only: among equal errors the smaller prescaler stays.
        int best = 1;
        for (int i = 1; i <= 9; ++i)
            if (pass.err[best] > pass.err[i])
                best = i;
        for (std::size_t m = 0; m < pass.matches.size(); ++m)
            if (pass.matches[m].index == best)
                pass.best = m;
    }
    return pass;
}

std::string errNumber(double err) { return maskText(err, "##0.0##"); }

// A list line's achieved interval or frequency, "11.0 uSec"; and its error, "9.091 %".
shell::Quantity calcText(const Match& m, DelayUnit unit)
{
    return shell::quantity(m.calc, "####0.0##", unitOf(unit));
}
std::string errText(const Match& m) { return errNumber(m.err) + " %"; }

PassTexts passTexts(const Pass& pass, DelayUnit unit)
{
    PassTexts out;
    for (const Match& m : pass.matches) {
        out.preloadList += maskText(m.preload, "#####") + CrLf;
        out.prescalerList += "1:" + plainText(m.prescaler) + CrLf;
        out.errList += errText(m) + CrLf;
        out.calcList.push_back(calcText(m, unit));
    }
    if (pass.best) {
        const Match& best = pass.matches[*pass.best];
        out.bestPreload = plainText(best.preload);
        out.bestPrescaler = plainText(best.prescaler);
        out.bestErr = errNumber(best.err);
    }
    return out;
}

// A frequency of 1000 Hz or more is shown in KHz, one below 1 KHz in Hz. The
// moved value goes through its text, as the field will hold it, and may move
// once more: 0.9999999999999999 KHz reads back as 1000 Hz, which is 1 KHz.
// A value that is not finite cannot be written, so it stays as it is.
void normaliseUnit(double& delay, DelayUnit& unit, std::optional<double>& movedDelay)
{
    for (;;) {
        double moved = 0;
        if (unit == DelayUnit::Hz && delay >= 1000 && std::isfinite(delay)) {
            moved = delay / 1000;
            unit = DelayUnit::KHz;
        } else if (unit == DelayUnit::KHz && delay < 1 && std::isfinite(delay)) {
            moved = delay * 1000;
            unit = DelayUnit::Hz;
        } else {
            return;
        }
        delay = shell::readNumber(plainText(moved));
        movedDelay = delay;
    }
}

} // namespace

Result calculate(const Inputs& in)
{
    Result out;
    // Only a paste brings a "-" into a field, and a unit click searches
    // before the delay field is validated. A negative clock, reload or wanted
    // value is taken as its field takes 0, so a negative frequency is never
    // moved between Hz and KHz nor written back into the field.
    out.oscMHz = in.oscMHz < 0 ? shell::applyOscillatorRule(0).mhz : in.oscMHz;
    out.reload = in.reload < 0 ? 1 : in.reload;
    double delay = in.delay < 0 ? 1 : in.delay;
    out.unit = in.unit;
    normaliseUnit(delay, out.unit, out.movedDelay);

    Search s {};
    s.fcy = out.oscMHz / 4;
    s.delay = delay;
    s.unit = out.unit;
    switch (out.unit) {
    case DelayUnit::uSec:
        s.countUs = delay;
        break;
    case DelayUnit::mSec:
        s.countUs = delay * 1000;
        break;
    case DelayUnit::Hz:
        s.countUs = 1 / delay * 1000000;
        break;
    case DelayUnit::KHz:
        s.countUs = 1 / delay * 1000;
        break;
    }
    s.reloadUs = out.reload * (1 / s.fcy);
    s.countUs -= s.reloadUs;

    out.bits8 = search(s, 256, 256);
    out.bits16 = search(s, 65536, in.maxPrescaler16);
    return out;
}

Texts texts(const Result& result)
{
    Texts out;
    if (result.movedDelay)
        out.delayText = plainText(*result.movedDelay);
    out.bits8 = passTexts(result.bits8, result.unit);
    out.bits16 = passTexts(result.bits16, result.unit);
    return out;
}

std::optional<snippets::TimerSetup> setup(const Result& result, int counterBits)
{
    const Pass& pass = counterBits == 8 ? result.bits8 : result.bits16;
    if (!pass.best)
        return std::nullopt;
    const Match& best = pass.matches[*pass.best];
    snippets::TimerSetup s;
    s.counterBits = counterBits;
    s.prescaler = static_cast<int>(best.prescaler);
    s.preload = static_cast<long>(best.preload);
    s.reloadCycles = static_cast<int>(shell::clampWhole(result.reload, 0, 15));
    s.oscMHz = result.oscMHz;
    s.intervalUs = best.calcUs;
    s.errorPercent = best.err;
    s.wanted = true;
    // The best match's line of the list, as the window shows it.
    s.intervalText = shell::englishText(calcText(best, result.unit));
    s.intervalIsRate = result.unit == DelayUnit::Hz || result.unit == DelayUnit::KHz;
    s.errorText = errText(best);
    return s;
}

Repair validateReload(double value)
{
    // Rounding, then 15 at the top and 1 for 0 or a pasted negative.
    const auto whole = shell::clampWhole(value, 1, 15);
    return {plainText(whole), static_cast<int>(whole)};
}

std::optional<std::string> validateDelay(double value)
{
    if (value <= 0)
        return "1";
    return std::nullopt;
}

} // namespace brevant::timer::helper
