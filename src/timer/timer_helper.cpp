// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_helper.hpp"

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <cmath>

namespace brevant::timer {

using shell::CrLf;
using shell::maskText;
using shell::plainText;

namespace {

const char* unitSuffix(DelayUnit unit)
{
    switch (unit) {
    case DelayUnit::uSec:
        return " uSec";
    case DelayUnit::mSec:
        return " mSec";
    case DelayUnit::Hz:
        return " Hz";
    case DelayUnit::KHz:
        return " KHz";
    }
    return "";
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

PassResult calculate(const Search& s, double counterLen)
{
    PassResult pass;
    pass.err.fill(NoMatchErr);
    std::array<double, 10> prescalerTable {};
    std::array<double, 10> preloadTable {};
    for (int i = 1; i <= 9; ++i)
        prescalerTable[i] = std::ldexp(1.0, i - 1);

    for (int i = 1; i <= 9; ++i) {
        const double p = prescalerTable[i];
        // A full counter run or more at this prescaler cannot be preloaded.
        // Written as !(x < 1) so that a NaN from a zero clock is skipped too.
        if (!((s.countUs * s.fcy) / (p * counterLen) < 1))
            continue;
        preloadTable[i] = std::floor(counterLen - s.countUs * s.fcy / p);
        if (!(preloadTable[i] >= 0 && preloadTable[i] < counterLen))
            continue;
        const double wanted = s.reloadUs + s.countUs;
        const double calcUs = (1 / s.fcy) * p * (counterLen - preloadTable[i]) + s.reloadUs;
        double err = std::fabs(wanted - calcUs);
        if (err > 0)
            err = err / calcUs * 100; // of the achieved interval, not of the wanted one
        const double calc = inDisplayUnit(calcUs, s.unit);
        const double tol = tolerance(s.unit);
        if (!(s.delay + tol > calc && s.delay - tol < calc))
            continue;

        ++pass.matchCount;
        pass.err[i] = err;
        pass.preloadList += maskText(preloadTable[i], "#####") + CrLf;
        pass.prescalerList += "1:" + plainText(p) + CrLf;
        pass.errList += maskText(err, "##0.0##") + " %" + CrLf;
        pass.calcList += maskText(calc, std::string("####0.0##") + unitSuffix(s.unit)) + CrLf;
    }

    if (pass.matchCount > 0) {
        // Strictly smaller only: among equal errors the smaller prescaler stays.
        int best = 1;
        for (int i = 1; i <= 9; ++i)
            if (pass.err[best] > pass.err[i])
                best = i;
        pass.bestPreload = plainText(preloadTable[best]);
        pass.bestPrescaler = plainText(prescalerTable[best]);
        pass.bestErr = maskText(pass.err[best], "##0.0##");
    }
    return pass;
}

// A frequency of 1000 Hz or more is shown in KHz, one below 1 KHz in Hz. The
// moved value goes through its text, as the field will hold it, and may move
// once more: 0.9999999999999999 KHz reads back as 1000 Hz, which is 1 KHz.
// A value that is not finite cannot be written, so it stays as it is.
void normaliseUnit(double& delay, DelayUnit& unit, std::optional<std::string>& delayText)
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
        delayText = plainText(moved);
        delay = shell::readNumber(*delayText);
    }
}

} // namespace

HelperResult searchTimer(const HelperInputs& in)
{
    HelperResult out;
    // Only a paste brings a "-" into a field, and a unit click searches
    // before the delay field is validated. A negative clock, reload or wanted
    // value is taken as its field takes 0, so a negative frequency is never
    // moved between Hz and KHz nor written back into the field.
    const double oscMHz = in.oscMHz < 0 ? shell::applyOscillatorRule(0).mhz : in.oscMHz;
    const double reload = in.reload < 0 ? 1 : in.reload;
    double delay = in.delay < 0 ? 1 : in.delay;
    out.unit = in.unit;
    normaliseUnit(delay, out.unit, out.delayText);

    Search s {};
    s.fcy = oscMHz / 4;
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
    s.reloadUs = reload * (1 / s.fcy);
    s.countUs -= s.reloadUs;

    out.bits8 = calculate(s, 256);
    out.bits16 = calculate(s, 65536);
    out.MatchCount = out.bits16.matchCount;
    return out;
}

Repair validateHelperReload(double value)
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

} // namespace brevant::timer
