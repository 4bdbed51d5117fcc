// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "period/period_calc.hpp"

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace brevant::period {

using shell::CrLf;
using shell::maskText;
using shell::plainText;

namespace {

shell::Unit unitOf(Unit unit)
{
    switch (unit) {
    case Unit::uSec:
        break;
    case Unit::mSec:
        return shell::Unit::mSec;
    case Unit::Hz:
        return shell::Unit::Hz;
    case Unit::KHz:
        return shell::Unit::KHz;
    }
    return shell::Unit::uSec;
}

double periodUsOf(double wanted, Unit unit)
{
    switch (unit) {
    case Unit::uSec:
        break;
    case Unit::mSec:
        return wanted * 1000;
    case Unit::Hz:
        return 1000000 / wanted;
    case Unit::KHz:
        return 1000 / wanted;
    }
    return wanted;
}

// A period in µs as the user sees it in the wanted unit.
double inUnit(double us, Unit unit)
{
    switch (unit) {
    case Unit::uSec:
        break;
    case Unit::mSec:
        return us / 1000;
    case Unit::Hz:
        return 1000000 / us;
    case Unit::KHz:
        return 1000 / us;
    }
    return us;
}

std::string ratioText(int divisor) { return "1:" + plainText(divisor); }

shell::Quantity calcText(double calc, Unit unit) { return shell::quantity(calc, "####0.0##", unitOf(unit)); }

} // namespace

Result calculate(const Inputs& in)
{
    Result out;
    // The fields are validated before a calculation, but a request or a unit
    // click may bring what a field would not keep: a clock goes through the
    // oscillator rule and a wanted value of 0 or less is taken as 1, so the
    // arithmetic below never divides by 0.
    out.oscMHz = shell::applyOscillatorRule(in.oscMHz).mhz;
    out.unit = in.unit;
    out.wantedUs = periodUsOf(in.wanted > 0 ? in.wanted : 1, in.unit);
    const double fcyMHz = out.oscMHz / 4;
    out.wantedCycles = out.wantedUs * fcyMHz;
    // The wanted cycles as a person counts them: 1 ms at 32 MHz is 8000
    // cycles even where the product of the doubles is 7999.999999999999.
    const double wantedCycles = shell::roundTo15Digits(out.wantedCycles);

    for (const int prescaler : in.prescalers) {
        for (int postscaler = 1; postscaler <= MaxPostscaler; ++postscaler) {
            const double divisor = static_cast<double>(prescaler) * postscaler;
            // The nearest period is the nearest count PR2 + 1 of prescaled cycles.
            const double pr2 = shell::roundEven(shell::roundTo15Digits(wantedCycles / divisor - 1));
            if (!(pr2 >= 0 && pr2 <= MaxPr2)) // a NaN or an infinity fails too
                continue;
            Match m;
            m.prescaler = prescaler;
            m.pr2 = static_cast<int>(pr2);
            m.postscaler = postscaler;
            const double cycles = divisor * (pr2 + 1);
            m.exact = cycles == wantedCycles;
            m.periodUs = cycles / fcyMHz;
            m.calc = inUnit(m.periodUs, in.unit);
            m.errorPercent = m.exact ? 0 : (cycles - wantedCycles) / wantedCycles * 100;
            out.matches.push_back(m);
        }
    }
    std::stable_sort(out.matches.begin(), out.matches.end(), [](const Match& a, const Match& b) {
        return std::make_tuple(std::fabs(a.errorPercent), a.prescaler, a.postscaler)
            < std::make_tuple(std::fabs(b.errorPercent), b.prescaler, b.postscaler);
    });
    return out;
}

Texts texts(const Result& result)
{
    Texts out;
    out.wantedCycles = maskText(result.wantedCycles, "0.###");
    for (const Match& m : result.matches) {
        out.prescalerList += ratioText(m.prescaler) + CrLf;
        out.pr2List += plainText(m.pr2) + CrLf;
        out.postscalerList += ratioText(m.postscaler) + CrLf;
        out.calcList.push_back(calcText(m.calc, result.unit));
        out.errorList += maskText(m.errorPercent, "##0.0##") + " %" + CrLf;
    }
    if (const Match* best = result.best()) {
        out.bestPrescaler = ratioText(best->prescaler);
        out.bestPr2 = plainText(best->pr2);
        out.bestPostscaler = ratioText(best->postscaler);
        out.bestCalc = calcText(best->calc, result.unit);
        out.bestError = maskText(best->errorPercent, "##0.0##");
    }
    return out;
}

std::optional<std::string> validateWanted(double value)
{
    if (value <= 0)
        return "1";
    return std::nullopt;
}

snippets::PeriodSetup setup(const Result& result, const Match& match, int timer)
{
    return {.timer = timer,
        .prescaler = match.prescaler,
        .pr2 = match.pr2,
        .postscaler = match.postscaler,
        .oscMHz = result.oscMHz,
        .periodUs = match.periodUs,
        .errorPercent = match.errorPercent,
        .calcText = shell::englishText(calcText(match.calc, result.unit)),
        .calcIsRate = result.unit == Unit::Hz || result.unit == Unit::KHz};
}

} // namespace brevant::period
