// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/eusart_calc.hpp"

#include "serial/baud_rate.hpp"
#include "shell/numtext.hpp"

#include <algorithm>
#include <cmath>

namespace brevant::serial::eusart {

namespace {

struct Generator {
    double divisor;
    double top;
};

constexpr std::array<Generator, 4> Generators {{{64, 255}, {16, 255}, {16, 65535}, {4, 65535}}};

bool isSixteenBit(std::size_t mode) { return mode >= 2; }

// Fills one mode; false when a value on the way is not finite.
bool fillMode(Mode& m, std::size_t index, double f, double baud)
{
    const Generator& generator = Generators[index];
    double n = shell::roundEven(f / (baud * generator.divisor) - 1);
    if (!std::isfinite(n))
        return false;
    m.clamped = n > generator.top;
    n = std::min(n, generator.top);
    if (n <= 0)
        return true; // impossible: a value of 0 or less is not clamped
    m.possible = true;
    m.generator = static_cast<int>(n);
    m.calcBaud = shell::roundEven(f / (generator.divisor * (n + 1)));
    // Errors are kept at 15 significant digits, so that modes giving the same
    // rate compare as equal and the tie rules decide.
    m.error = shell::roundTo15Digits((m.calcBaud - baud) / baud);
    return std::isfinite(m.calcBaud) && std::isfinite(m.error);
}

// The better of a pair of modes (a tie goes to the first, BRGH = 0).
Pair bestOfPair(const Mode& brgh0, const Mode& brgh1)
{
    Pair pair;
    if (brgh0.possible && brgh1.possible)
        pair.taken = std::fabs(brgh0.error) <= std::fabs(brgh1.error) ? 0 : 1;
    else if (brgh0.possible)
        pair.taken = 0;
    else if (brgh1.possible)
        pair.taken = 1;
    if (pair.taken)
        pair.groupError = (*pair.taken == 0 ? brgh0 : brgh1).error;
    return pair;
}

ModeTexts modeTexts(const Mode& m, bool sixteenBit, bool kbaud)
{
    if (!m.possible)
        return {};
    return {.spbrgh = sixteenBit ? shell::plainText(m.generator / 256) : std::string(),
        .spbrg = shell::plainText(sixteenBit ? m.generator % 256 : m.generator),
        .calcBaud = calcBaudText(m.calcBaud, kbaud),
        .error = errorText(m.error)};
}

BestTexts bestTexts(const Pair& pair, const std::array<ModeTexts, 4>& modes, std::size_t first)
{
    if (!pair.taken)
        return {};
    const ModeTexts& m = modes[first + static_cast<std::size_t>(*pair.taken)];
    return {.error = m.error,
        .calcBaud = m.calcBaud,
        .spbrg = m.spbrg,
        .spbrgh = m.spbrgh,
        .brgh = *pair.taken == 0 ? "0" : "1"};
}

} // namespace

Result calculate(const Inputs& in)
{
    Result r;
    r.kbaud = in.kbaud;
    const double f = in.oscMHz * 1000000;
    bool finite = std::isfinite(f) && std::isfinite(in.baud);
    int impossible = 0;
    for (std::size_t i = 0; finite && i < 4; ++i) {
        if (isSixteenBit(i) && !in.hasBrg16) {
            ++impossible;
            continue;
        }
        finite = fillMode(r.modes[i], i, f, in.baud);
        impossible += r.modes[i].possible ? 0 : 1;
    }
    if (!finite || impossible == 4) {
        Result empty;
        empty.kbaud = in.kbaud;
        empty.outcome = finite ? Outcome::NoModePossible : Outcome::ArithmeticFailure;
        return empty;
    }
    r.best8 = bestOfPair(r.modes[0], r.modes[1]);
    r.best16 = bestOfPair(r.modes[2], r.modes[3]);
    // Strictly better only: a tie goes to the 16-bit generator.
    r.finalIs16 = !(std::fabs(r.best8.groupError) < std::fabs(r.best16.groupError));
    return r;
}

Texts texts(const Result& r)
{
    Texts t;
    if (r.outcome != Outcome::Calculated)
        return t;
    for (std::size_t i = 0; i < 4; ++i)
        t.modes[i] = modeTexts(r.modes[i], isSixteenBit(i), r.kbaud);
    t.best8 = bestTexts(r.best8, t.modes, 0);
    t.best16 = bestTexts(r.best16, t.modes, 2);
    // The 8-bit pair shows SPBRG as the whole value and has no SPBRGH.
    const BestTexts& winner = r.finalIs16 ? t.best16 : t.best8;
    t.final = {.error = errorText((r.finalIs16 ? r.best16 : r.best8).groupError),
        .calcBaud = winner.calcBaud,
        .spbrg = winner.spbrg,
        .spbrgh = winner.spbrgh,
        .brgh = winner.brgh,
        .brg16 = r.finalIs16 ? "1" : "0"};
    return t;
}

Enabling enablingAfter(Outcome outcome, bool locationEmpty)
{
    // The location is unusable only while no mode is possible; an arithmetic
    // failure (a pasted rate of hundreds of digits) leaves it usable.
    if (outcome != Outcome::Calculated)
        return {.location = outcome == Outcome::ArithmeticFailure, .copyButtons = false};
    if (locationEmpty)
        return {.location = true, .copyButtons = std::nullopt};
    return {.location = true, .copyButtons = true};
}

snippets::EusartSetup setup(
    const FinalTexts& shown, std::string location, std::string baudText, std::string oscText, bool kbaud)
{
    const double value = shell::readNumber(shown.spbrgh) * 256 + shell::readNumber(shown.spbrg);
    const bool brgh = shown.brgh == "1";
    const bool brg16 = shown.brg16 != "0";
    const int generator = static_cast<int>(shell::clampWhole(value, 0, 65535));
    // The rate and error of the shown setting, as the C and assembly titles give them.
    const double oscMHz = shell::readNumber(oscText);
    const double wanted = wantedBaud(shell::readNumber(baudText), kbaud);
    const Generator& mode = Generators[(brg16 ? 2 : 0) + (brgh ? 1 : 0)];
    const double calcBaud = shell::roundEven(oscMHz * 1000000 / (mode.divisor * (generator + 1)));
    return {.brgh = brgh,
        .brg16 = brg16,
        .generator = generator,
        .brg16Location = std::move(location),
        .comment = {.baudText = std::move(baudText),
            .kbaud = kbaud,
            .oscText = std::move(oscText),
            .errorText = shown.error},
        .oscMHz = oscMHz,
        .calcBaud = calcBaud,
        .calcBaudText = calcBaudWithUnit(calcBaud, kbaud),
        .error = (calcBaud - wanted) / wanted};
}

} // namespace brevant::serial::eusart
