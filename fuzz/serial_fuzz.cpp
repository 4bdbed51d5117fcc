// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The serial cores — USART, EUSART, SERIN2/SEROUT2 — and their clipboard
// texts, fed the field texts as typed or pasted and as the baud-rate group's
// validation repairs them.
//
// Input lines: the oscillator, the baud text, "KBaud", the picked list item,
// oOutput, oConversion, oParity, the EUSART's BRG16 location list text.

#include "fuzz_support.hpp"
#include "serial/baud_rate.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/serin_serout2_calc.hpp"
#include "serial/usart_calc.hpp"

namespace {

using namespace brevant;
using fuzz::expectShown;

struct Fields {
    std::string osc;
    std::string baud;
    bool kbaud = false;
    serial::ModeOptions mode;
    std::string brg16Location;
};

// The snippets copy the typed texts as they stand; what they add must not
// hold nan or inf.
void expectCopied(const Fields& f, const std::string& snippets)
{
    if (!fuzz::holdsNanOrInf(f.osc + f.baud + f.brg16Location))
        expectShown(snippets);
}

void usart(const Fields& f)
{
    const serial::UsartResult r = serial::calculateUsart(
        shell::readNumber(f.osc), serial::wantedBaud(shell::readNumber(f.baud), f.kbaud), f.kbaud);
    for (const serial::UsartSetting& s : r.brgh) {
        expectShown(s.spbrgText, s.calcBaudText, s.errorText);
        if (s.n < 0 || s.n > 255)
            fuzz::fail("SPBRG out of range", s.spbrgText);
    }
    expectShown(r.trERR, r.trCalcBaud, r.trSPBRG, r.trSPBRGH);
    const serial::UsartSnippetInput in = serial::snippetInput(r, f.baud, f.osc, f.kbaud);
    expectCopied(f, serial::usartRegisterText(in) + serial::usartDefineText(in));
}

void eusart(const Fields& f)
{
    const serial::EusartResult r = serial::calculateEusart(
        shell::readNumber(f.osc), serial::wantedBaud(shell::readNumber(f.baud), f.kbaud), f.kbaud);
    for (const serial::EusartMode& m : r.modes)
        expectShown(m.spbrgText, m.spbrghText, m.calcBaudText, m.errorText);
    for (const serial::EusartBest* b : {&r.best8, &r.best16})
        expectShown(b->err, b->calcBaud, b->spbrg, b->spbrgh, b->brgh);
    expectShown(r.final.err, r.final.calcBaud, r.final.spbrg, r.final.spbrgh, r.final.brgh, r.final.brg16);
    const serial::EusartShown shown {.tfBRGH = r.final.brgh,
        .tfBRG16 = r.final.brg16,
        .tfSPBRG = r.final.spbrg,
        .TSPBRGH = r.final.spbrgh,
        .tfERR = r.final.err,
        .dropBRG16 = f.brg16Location,
        .baudText = f.baud,
        .oscText = f.osc,
        .kbaud = f.kbaud};
    expectCopied(f, serial::eusartRegisterText(shown) + serial::eusartDefineText(shown));
}

void serinSerout2(const Fields& f)
{
    const serial::ModeResult r
        = serial::calculateMode(serial::wantedBaud(shell::readNumber(f.baud), f.kbaud), f.mode);
    expectShown(r.modeText);
}

void all(const Fields& f)
{
    usart(f);
    eusart(f);
    serinSerout2(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields input(data, size);
    Fields f;
    f.osc = input.text();
    f.baud = input.text();
    f.kbaud = input.flag();
    const std::string_view item = serial::CommonBaudRates[input.choice(serial::CommonBaudRates.size())];
    f.mode.driven = !input.flag();
    f.mode.trueLevels = !input.flag();
    f.mode.parity = static_cast<serial::Parity>(input.choice(3));
    f.brg16Location = input.text();
    all(f);

    // Repaired as each window's validation does it.
    f.osc = fuzz::validatedOscillator(shell::readNumber(f.osc));
    for (const auto rule :
        {serial::BaudRepair::ListItemThenOne, serial::BaudRepair::NineThousandSixHundred}) {
        Fields repaired = f;
        if (const auto text = serial::repairBaudText(f.baud, item, rule))
            repaired.baud = *text;
        all(repaired);
    }
    return 0;
}
