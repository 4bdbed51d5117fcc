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

// Counts CRLF pairs, so a line counts only once it is ended: "a\r\nb\r\n" gives 2, an empty list
// 0.
int lineCount(const std::string& list)
{
    int n = 0;
    // Resuming at + 2 steps over the pair just found; without it the same pair would be found for
    // ever.
    for (std::size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2))
        ++n;
    return n;
}

namespace helper = timer::helper;

void checkPass(const helper::Pass& pass, const helper::PassTexts& shown)
{
    expectShown(shown.preloadList, shown.prescalerList, shown.calcList, shown.errList, shown.bestPreload,
        shown.bestPrescaler, shown.bestErr);
    const int matchCount = static_cast<int>(pass.matches.size());
    // The calculation list is turned into one string so that the same loop can count it with the
    // three others. It needs a name of its own because the loop keeps its address.
    const std::string calcList = shell::englishLines(shown.calcList);
    for (const std::string* list : {&shown.preloadList, &shown.prescalerList, &calcList, &shown.errList})
        if (lineCount(*list) != matchCount)
            fail("a list does not hold one line per match", *list);
    // No more than nine prescalers can match, and a best match must be there exactly when at least
    // one does, both in the result and in its text.
    if (matchCount > 9 || shown.bestPrescaler.empty() != (matchCount == 0)
        || pass.best.has_value() != (matchCount > 0))
        fail("best match does not follow the matches", shown.bestPrescaler);
}

void search(const helper::Inputs& in)
{
    const helper::Result result = helper::calculate(in);
    const helper::Texts out = helper::texts(result);
    if (out.delayText)
        expectShown(*out.delayText);
    checkPass(result.bits8, out.bits8);
    checkPass(result.bits16, out.bits16);
    for (const int bits : {8, 16})
        if (const auto setup = helper::setup(result, bits);
            setup && (setup->preload < 0 || setup->preload > 65535))
            fail("set-up preload out of range", shell::plainText(setup->preload));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields fields(data, size);
    helper::Inputs in;
    in.oscMHz = fields.number();
    in.reload = fields.number();
    in.delay = fields.number();
    in.unit = static_cast<helper::DelayUnit>(fields.choice(4));
    // First pass with the raw values, which may be zero, negative or huge; the second pass below
    // reuses the same inputs once repaired.
    search(in);

    in.oscMHz = shell::readNumber(fuzz::validatedOscillator(in.oscMHz));
    const shell::Repair reload = helper::validateReload(in.reload);
    // The reload repair must always bring a text, since it is dereferenced below. The delay's
    // validation may bring none, and the delay then stays as it was.
    if (!reload.text || reload.scrollPosition < 1 || reload.scrollPosition > 15)
        fail("reload repaired out of range", reload.text.value_or(""));
    in.reload = shell::readNumber(*reload.text);
    if (const auto delay = helper::validateDelay(in.delay))
        in.delay = shell::readNumber(*delay);
    search(in);
    return 0;
}
