// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// USART: the 8-bit baud-rate generator SPBRG for both settings of BRGH
// (divisor 64 with BRGH = 0, 16 with BRGH = 1), the rate it really gives,
// its error, the better of the two, and the register and DEFINE texts for it.

#include <array>
#include <string>

namespace brevant::serial {

struct UsartSetting {
    long long n = 0; // SPBRG, 0..255
    double calcBaud = 0; // whole baud
    double error = 0; // signed fraction, positive when the real rate is above the wanted one
    std::string spbrgText;
    std::string calcBaudText;
    std::string errorText;
};

struct UsartResult {
    std::array<UsartSetting, 2> brgh; // index = BRGH
    bool bestIsBrgh1 = false;
    // The "Best match" fields.
    std::string trERR;
    std::string trCalcBaud;
    std::string trSPBRG;
    std::string trSPBRGH; // "0" or "1"

    const UsartSetting& best() const { return brgh[bestIsBrgh1 ? 1 : 0]; }
};

// oscMHz as the oscillator field reads; baud in baud (already times 1000 for KBaud).
UsartResult calculateUsart(double oscMHz, double baud, bool kbaud);

// What a copy click reads: the best match and the texts as they stand.
struct UsartSnippetInput {
    bool brgh1 = false;
    long long n = 0;
    double error = 0;
    std::string baudText; // BaudRate, unchanged
    std::string oscText; // fOSC, unchanged
    bool kbaud = false;
};

UsartSnippetInput snippetInput(
    const UsartResult& result, std::string baudText, std::string oscText, bool kbaud);

// Three lines, each ended by CR LF: RCSTA, TXSTA, SPBRG with the baud comment.
std::string usartRegisterText(const UsartSnippetInput& in);

// Four lines, each ended by CR LF: HSER_RCSTA, HSER_TXSTA, HSER_SPBRG, HSER_CLROERR.
std::string usartDefineText(const UsartSnippetInput& in);

} // namespace brevant::serial
