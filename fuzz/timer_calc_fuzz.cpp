// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Timer calculator core, fed the field texts as typed or pasted and as the
// window's validation repairs them.
//
// Input lines: tOSC, the 16-bit option, the prescaler option, tPreLoad, tReload.

#include "fuzz_support.hpp"
#include "timer/timer_calc.hpp"

namespace {

using namespace brevant;
using fuzz::expectShown;
using fuzz::fail;

namespace calculator = timer::calculator;

void show(const calculator::Inputs& in)
{
    const calculator::Result result = calculator::calculate(in);
    const calculator::Texts out = calculator::texts(result);
    expectShown(out.fosc, out.ticks, out.interruptEach, out.frequency);
    // A preload of the counter's range and a reload of 0..15: the negatives
    // a paste brings are taken as 0 before they reach a set-up.
    const snippets::TimerSetup setup = calculator::setup(result);
    if (setup.preload < 0 || setup.preload > (in.is8Bit ? 255 : 65535) || setup.reloadCycles < 0)
        fail("set-up out of range", shell::plainText(setup.preload));
}

// The repaired text, or the text as it was.
double repaired(const shell::Repair& r, double typed) { return r.text ? shell::readNumber(*r.text) : typed; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields fields(data, size);
    calculator::Inputs in;
    in.oscMHz = fields.number();
    in.is8Bit = !fields.flag();
    in.prescaleDiv = 1 << fields.choice(9);
    in.preload = fields.number();
    in.reload = fields.number();
    show(in);

    in.oscMHz = shell::readNumber(fuzz::validatedOscillator(in.oscMHz));
    const shell::Repair preload = calculator::validatePreload(in.preload, in.is8Bit);
    if (preload.scrollPosition < calculator::preloadScrollMin(in.is8Bit)
        || preload.scrollPosition > calculator::preloadScrollMax(in.is8Bit))
        fail("preload scroll position out of range", shell::plainText(preload.scrollPosition));
    const shell::Repair reload = calculator::validateReload(in.reload);
    if (reload.scrollPosition < 1 || reload.scrollPosition > 15)
        fail("reload scroll position out of range", shell::plainText(reload.scrollPosition));
    in.preload = repaired(preload, in.preload);
    in.reload = repaired(reload, in.reload);
    show(in);
    return 0;
}
