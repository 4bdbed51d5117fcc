// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/eusart_calc.hpp"

#include "serial/baud_rate.hpp"
#include "shell/numtext.hpp"

#include <algorithm>
#include <cmath>

namespace brevant::serial {

namespace {

struct Generator {
    double divisor;
    double top;
};

constexpr std::array<Generator, 4> Modes {{{64, 255}, {16, 255}, {16, 65535}, {4, 65535}}};

// Fills one mode; false when a value on the way is not finite.
bool fillMode(EusartMode& m, int index, double f, double baud, bool kbaud)
{
    const Generator& generator = Modes[static_cast<std::size_t>(index)];
    double n = shell::roundEven(f / (baud * generator.divisor) - 1);
    if (!std::isfinite(n))
        return false;
    n = std::min(n, generator.top);
    if (n <= 0)
        return true; // impossible: a value of 0 or less is not clamped
    m.possible = true;
    m.n = static_cast<long long>(n);
    m.calcBaud = shell::roundEven(f / (generator.divisor * (n + 1)));
    // Errors are kept at 15 significant digits, so that modes giving the same
    // rate compare as equal and the tie rules decide.
    m.error = shell::roundTo15Digits((m.calcBaud - baud) / baud);
    if (!std::isfinite(m.calcBaud) || !std::isfinite(m.error))
        return false;
    const bool sixteenBit = index >= 2;
    m.spbrgText = shell::plainText(sixteenBit ? m.n % 256 : m.n);
    if (sixteenBit)
        m.spbrghText = shell::plainText(m.n / 256);
    m.calcBaudText = calcBaudText(m.calcBaud, kbaud);
    m.errorText = errorText(m.error);
    return true;
}

// The better of a pair of modes (a tie goes to the first, BRGH = 0).
EusartBest bestOfPair(const EusartMode& brgh0, const EusartMode& brgh1, bool sixteenBit)
{
    const EusartMode* taken = nullptr;
    if (brgh0.possible && brgh1.possible)
        taken = std::fabs(brgh0.error) <= std::fabs(brgh1.error) ? &brgh0 : &brgh1;
    else if (brgh0.possible)
        taken = &brgh0;
    else if (brgh1.possible)
        taken = &brgh1;
    EusartBest best;
    if (taken == nullptr)
        return best;
    best.err = taken->errorText;
    best.calcBaud = taken->calcBaudText;
    best.spbrg = sixteenBit ? taken->spbrgText : shell::plainText(taken->n);
    best.spbrgh = taken->spbrghText;
    best.brgh = taken == &brgh0 ? "0" : "1";
    best.groupError = taken->error;
    return best;
}

std::string comment(const EusartShown& s) { return baudComment(s.baudText, s.kbaud, s.oscText, s.tfERR); }

std::string line(std::string text) { return text.append(shell::CrLf); }

} // namespace

EusartResult calculateEusart(double oscMHz, double baud, bool kbaud)
{
    EusartResult r;
    const double f = oscMHz * 1000000;
    bool finite = std::isfinite(f) && std::isfinite(baud);
    int impossible = 0;
    for (int i = 0; finite && i < 4; ++i) {
        EusartMode& m = r.modes[static_cast<std::size_t>(i)];
        finite = fillMode(m, i, f, baud, kbaud);
        impossible += m.possible ? 0 : 1;
    }
    if (!finite || impossible == 4) {
        EusartResult empty;
        empty.outcome = finite ? EusartOutcome::NoModePossible : EusartOutcome::ArithmeticFailure;
        return empty;
    }
    r.best8 = bestOfPair(r.modes[0], r.modes[1], false);
    r.best16 = bestOfPair(r.modes[2], r.modes[3], true);
    // Strictly better only: a tie goes to the 16-bit generator.
    if (std::fabs(r.best8.groupError) < std::fabs(r.best16.groupError)) {
        r.final = {.err = errorText(r.best8.groupError),
            .calcBaud = r.best8.calcBaud,
            .spbrg = r.best8.spbrg,
            .spbrgh = "",
            .brgh = r.best8.brgh,
            .brg16 = "0"};
    } else {
        r.final = {.err = errorText(r.best16.groupError),
            .calcBaud = r.best16.calcBaud,
            .spbrg = r.best16.spbrg,
            .spbrgh = r.best16.spbrgh,
            .brgh = r.best16.brgh,
            .brg16 = "1"};
    }
    return r;
}

EusartEnabling enablingAfter(EusartOutcome outcome, bool dropTextEmpty)
{
    // The location is unusable only while no mode is possible; an arithmetic
    // failure (a pasted rate of hundreds of digits) leaves it as it was usable.
    if (outcome != EusartOutcome::Calculated)
        return {.dropBRG16 = outcome == EusartOutcome::ArithmeticFailure, .copyButtons = false};
    if (dropTextEmpty)
        return {.dropBRG16 = true, .copyButtons = std::nullopt};
    return {.dropBRG16 = true, .copyButtons = true};
}

std::string eusartRegisterText(const EusartShown& s)
{
    const double n = shell::readNumber(s.tfSPBRG);
    const bool sixteenBit = s.tfBRG16 != "0";
    std::string text = line("RCSTA = $90   ' Enable serial port & continuous receive");
    text += line(s.tfBRGH == "1" ? "TXSTA = $24   ' Enable transmit, BRGH = 1"
                                 : "TXSTA = $20   ' Enable transmit, BRGH = 0");
    text += line("SPBRG = " + shell::plainText(n) + commentGap(n, 6) + comment(s));
    if (sixteenBit) {
        text += line("SPBRGH = " + shell::plainText(shell::readNumber(s.TSPBRGH)));
        text += line(s.dropBRG16 + " = 1 ' Enable 16 bit baudrate generator");
    }
    return text;
}

std::string eusartDefineText(const EusartShown& s)
{
    const double n = shell::readNumber(s.tfSPBRG);
    const bool sixteenBit = s.tfBRG16 != "0";
    std::string text = line("DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive");
    text += line(s.tfBRGH == "1" ? "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1"
                                 : "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0");
    text += line("DEFINE HSER_CLROERR 1 ' Clear overflow automatically");
    if (!sixteenBit)
        return text + line("DEFINE HSER_SPBRG " + s.tfSPBRG + " ' " + comment(s));
    text += line("DEFINE HSER_SPBRG " + shell::plainText(n) + commentGap(n, 4) + comment(s));
    text += line("SPBRGH = " + shell::plainText(shell::readNumber(s.TSPBRGH)));
    text += line(s.dropBRG16 + " = 1         ' Enable 16 bit baudrate generator");
    return text;
}

} // namespace brevant::serial
