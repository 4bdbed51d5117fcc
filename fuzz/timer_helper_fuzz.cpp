// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Timer helper search, fed the field texts as typed or pasted and as the
// window's validation repairs them. Each list holds one line per accepted
// prescaler.
//
// Input lines: tOSC, tReload, tDelay, the unit option (uSec, mSec, Hz, KHz).

#include "fuzz_support.hpp"
#include "timer/timer_helper.hpp"

namespace {

using namespace brevant;
using fuzz::expectShown;
using fuzz::fail;

int lineCount(const std::string& list)
{
    int n = 0;
    for (std::size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2))
        ++n;
    return n;
}

void checkPass(const timer::PassResult& pass)
{
    expectShown(pass.preloadList, pass.prescalerList, pass.calcList, pass.errList, pass.bestPreload,
        pass.bestPrescaler, pass.bestErr);
    for (const std::string* list : {&pass.preloadList, &pass.prescalerList, &pass.calcList, &pass.errList})
        if (lineCount(*list) != pass.matchCount)
            fail("a list does not hold one line per match", *list);
    if (pass.matchCount < 0 || pass.matchCount > 9 || pass.bestPrescaler.empty() != (pass.matchCount == 0))
        fail("best match does not follow the matches", pass.bestPrescaler);
}

void search(const timer::HelperInputs& in)
{
    const timer::HelperResult out = timer::searchTimer(in);
    if (out.delayText)
        expectShown(*out.delayText);
    checkPass(out.bits8);
    checkPass(out.bits16);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields fields(data, size);
    timer::HelperInputs in;
    in.oscMHz = fields.number();
    in.reload = fields.number();
    in.delay = fields.number();
    in.unit = static_cast<timer::DelayUnit>(fields.choice(4));
    search(in);

    in.oscMHz = shell::readNumber(fuzz::validatedOscillator(in.oscMHz));
    const timer::Repair reload = timer::validateHelperReload(in.reload);
    if (!reload.text || reload.scrollPosition < 1 || reload.scrollPosition > 15)
        fail("reload repaired out of range", reload.text.value_or(""));
    in.reload = shell::readNumber(*reload.text);
    if (const auto delay = timer::validateDelay(in.delay))
        in.delay = shell::readNumber(*delay);
    search(in);
    return 0;
}
