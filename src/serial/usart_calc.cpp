// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/usart_calc.hpp"

#include "serial/baud_rate.hpp"
#include "shell/numtext.hpp"

#include <cmath>

namespace brevant::serial::usart {

namespace {

// One row for one divisor. With f = 20000000, 9600 baud and divisor 16, wanted is 129.2, SPBRG
// becomes 129, the real rate is 9615 and the error is 15 / 9600, about 0.0016.
Setting setting(double f, double baud, double divisor)
{
    Setting s;
    // SPBRG is clamped to 0..255 so that a rate out of reach still shows how
    // far off the nearest generator value is.
    const double wanted = f / (baud * divisor) - 1;
    s.spbrg = static_cast<int>(shell::clampWhole(wanted, 0, 255));
    // The range is tested on the rounded value, so 255.4 still counts as within reach. Written as
    // a negated range, the test also marks a NaN as clamped.
    const double whole = shell::roundEven(wanted);
    s.clamped = !(whole >= 0 && whole <= 255);
    // The error below is taken from this whole-baud rate, so it agrees with the rate shown.
    s.calcBaud = shell::roundEven(f / (divisor * (s.spbrg + 1)));
    s.error = (s.calcBaud - baud) / baud;
    return s;
}

SettingTexts shown(const Setting& s, bool kbaud)
{
    return {.spbrg = shell::plainText(s.spbrg),
        .calcBaud = calcBaudText(s.calcBaud, kbaud),
        .error = errorText(s.error)};
}

} // namespace

Result calculate(const Inputs& in)
{
    const double f = in.oscMHz * 1000000;
    Result r;
    r.brgh[0] = setting(f, in.baud, 64);
    r.brgh[1] = setting(f, in.baud, 16);
    // A tie goes to BRGH = 0.
    r.bestIsBrgh1 = !(std::fabs(r.brgh[0].error) <= std::fabs(r.brgh[1].error));
    r.oscMHz = in.oscMHz;
    r.kbaud = in.kbaud;
    return r;
}

Texts texts(const Result& r)
{
    return {.brgh = {shown(r.brgh[0], r.kbaud), shown(r.brgh[1], r.kbaud)},
        .best = shown(r.best(), r.kbaud),
        .bestBrgh = r.bestIsBrgh1 ? "1" : "0"};
}

// The numbers, including the oscillator frequency, come from the calculation in r; only the two
// texts for the comment come from the caller.
snippets::UsartSetup setup(const Result& r, std::string baudText, std::string oscText)
{
    const Setting& best = r.best();
    return {.brgh = r.bestIsBrgh1,
        .spbrg = best.spbrg,
        .oscMHz = r.oscMHz,
        .calcBaud = best.calcBaud,
        .calcBaudText = calcBaudWithUnit(best.calcBaud, r.kbaud),
        .error = best.error,
        .comment = {.baudText = std::move(baudText),
            .kbaud = r.kbaud,
            .oscText = std::move(oscText),
            .errorText = errorText(best.error)}};
}

} // namespace brevant::serial::usart
