// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/usart_calc.hpp"

#include "serial/baud_rate.hpp"
#include "shell/numtext.hpp"

#include <cmath>

namespace brevant::serial {

namespace {

UsartSetting setting(double f, double baud, double divisor, bool kbaud)
{
    UsartSetting s;
    // SPBRG is clamped to 0..255 so that a rate out of reach still shows how
    // far off the nearest generator value is.
    s.n = shell::clampWhole(f / (baud * divisor) - 1, 0, 255);
    s.calcBaud = shell::roundEven(f / (divisor * static_cast<double>(s.n + 1)));
    s.error = (s.calcBaud - baud) / baud;
    s.spbrgText = shell::plainText(s.n);
    s.calcBaudText = calcBaudText(s.calcBaud, kbaud);
    s.errorText = errorText(s.error);
    return s;
}

std::string spbrgTail(const UsartSnippetInput& in)
{
    return shell::plainText(in.n) + commentGap(static_cast<double>(in.n), 4)
        + baudComment(in.baudText, in.kbaud, in.oscText, errorText(in.error)) + shell::CrLf;
}

} // namespace

UsartResult calculateUsart(double oscMHz, double baud, bool kbaud)
{
    const double f = oscMHz * 1000000;
    UsartResult r;
    r.brgh[0] = setting(f, baud, 64, kbaud);
    r.brgh[1] = setting(f, baud, 16, kbaud);
    // A tie goes to BRGH = 0.
    r.bestIsBrgh1 = !(std::fabs(r.brgh[0].error) <= std::fabs(r.brgh[1].error));
    const UsartSetting& best = r.best();
    r.trERR = best.errorText;
    r.trCalcBaud = best.calcBaudText;
    r.trSPBRG = best.spbrgText;
    r.trSPBRGH = r.bestIsBrgh1 ? "1" : "0";
    return r;
}

UsartSnippetInput snippetInput(
    const UsartResult& result, std::string baudText, std::string oscText, bool kbaud)
{
    return {.brgh1 = result.bestIsBrgh1,
        .n = result.best().n,
        .error = result.best().error,
        .baudText = std::move(baudText),
        .oscText = std::move(oscText),
        .kbaud = kbaud};
}

std::string usartRegisterText(const UsartSnippetInput& in)
{
    std::string text = "RCSTA = $90 ' Enable serial port & continuous receive";
    text += shell::CrLf;
    text += in.brgh1 ? "TXSTA = $24 ' Enable transmit, BRGH = 1" : "TXSTA = $20 ' Enable transmit, BRGH = 0";
    text += shell::CrLf;
    text += "SPBRG = " + spbrgTail(in);
    return text;
}

std::string usartDefineText(const UsartSnippetInput& in)
{
    std::string text = "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive";
    text += shell::CrLf;
    text += in.brgh1 ? "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1"
                     : "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0";
    text += shell::CrLf;
    text += "DEFINE HSER_SPBRG " + spbrgTail(in);
    text += "DEFINE HSER_CLROERR 1 ' Clear overflow automatically";
    text += shell::CrLf;
    return text;
}

} // namespace brevant::serial
