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
#include "snippets/basic_serial.hpp"

namespace {

using namespace brevant;
using fuzz::expectShown;

struct Fields {
    std::string osc;
    std::string baud;
    bool kbaud = false;
    serial::serin2::Inputs mode;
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
    const serial::usart::Result r = serial::usart::calculate({.oscMHz = shell::readNumber(f.osc),
        .baud = serial::wantedBaud(shell::readNumber(f.baud), f.kbaud),
        .kbaud = f.kbaud});
    const serial::usart::Texts t = serial::usart::texts(r);
    for (std::size_t i = 0; i < 2; ++i) {
        expectShown(t.brgh[i].spbrg, t.brgh[i].calcBaud, t.brgh[i].error);
        if (r.brgh[i].spbrg < 0 || r.brgh[i].spbrg > 255)
            fuzz::fail("SPBRG out of range", t.brgh[i].spbrg);
    }
    expectShown(t.best.error, t.best.calcBaud, t.best.spbrg, t.bestBrgh);
    const snippets::UsartSetup setup = serial::usart::setup(r, f.baud, f.osc);
    expectCopied(f, snippets::basic::usartRegisters(setup) + snippets::basic::usartDefines(setup));
}

void eusart(const Fields& f)
{
    const serial::eusart::Texts t
        = serial::eusart::texts(serial::eusart::calculate({.oscMHz = shell::readNumber(f.osc),
            .baud = serial::wantedBaud(shell::readNumber(f.baud), f.kbaud),
            .kbaud = f.kbaud}));
    for (const serial::eusart::ModeTexts& m : t.modes)
        expectShown(m.spbrg, m.spbrgh, m.calcBaud, m.error);
    for (const serial::eusart::BestTexts* b : {&t.best8, &t.best16})
        expectShown(b->error, b->calcBaud, b->spbrg, b->spbrgh, b->brgh);
    expectShown(t.final.error, t.final.calcBaud, t.final.spbrg, t.final.spbrgh, t.final.brgh, t.final.brg16);
    const snippets::EusartSetup setup
        = serial::eusart::setup(t.final, f.brg16Location, f.baud, f.osc, f.kbaud);
    expectCopied(f, snippets::basic::eusartRegisters(setup) + snippets::basic::eusartDefines(setup));
}

void serinSerout2(const Fields& f)
{
    serial::serin2::Inputs in = f.mode;
    in.baud = serial::wantedBaud(shell::readNumber(f.baud), f.kbaud);
    expectShown(serial::serin2::texts(serial::serin2::calculate(in)).mode);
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
    f.mode.parity = static_cast<serial::serin2::Parity>(input.choice(3));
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
