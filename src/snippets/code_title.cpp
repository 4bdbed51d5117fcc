// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/code_title.hpp"

#include "shell/numtext.hpp"

#include <cmath>

namespace brevant::snippets {

// Supplies the shared wording and small steps around a finished Code: title parts, notes, a
// register value, the timer clock field and the results that explain why there is no code. The
// refusals all pass through noCode, which pairs the English text with an id and arguments, and
// generated turns a failed render into such a refusal.
std::string deviceAndOsc(const devices::Device& device, double oscMHz)
{
    return std::string(device.name) + ", " + shell::plainText(oscMHz) + " MHz";
}

std::string signedPercent(double fraction)
{
    const std::string digits = shell::maskText(std::fabs(fraction * 100), "0.00");
    // Exact zero and non-finite values get no sign; without this test zero and NaN would fall to
    // the minus branch.
    if (fraction == 0 || !std::isfinite(fraction))
        return digits + " %";
    return (fraction > 0 ? "+" : "-") + digits + " %";
}

void addGenericNote(Code& code, const devices::Device& device)
{
    if (device.generic)
        code.comment(std::string(GenericNote));
}

RegValue regValue(const std::vector<Bit>& bitsSet)
{
    RegValue r;
    for (const Bit& b : bitsSet) {
        // An absent bit discards the value gathered so far, so callers must look at missing before
        // using value.
        if (!b.present())
            return {0, b.name};
        // Bits at positions 7 and 4 give 128 + 16 = 144. The registers are not compared, so pass
        // bits of one register only.
        r.value |= 1 << b.position;
    }
    return r;
}

void timerClockFosc4(Code& code, const devices::Timer2& timer, std::string_view timerName)
{
    code.comment(
        std::string(timerName) + " clock Fosc/4 (" + std::string(timer.clock.name) + " resets to a pin)");
    // T2CS3..0, or T2CS2..0 on the parts with eight clock sources: 1 is Fosc/4 on both.
    std::vector<Bit> cs;
    for (const Bit& b : timer.cs)
        if (b.present())
            cs.push_back(b);
    // With no CS bit present the full list is passed on, so that missingNames reports the absent
    // bits instead of an empty field writing nothing.
    code.field(timer.clock, cs.empty() ? std::vector<Bit> {timer.cs.begin(), timer.cs.end()} : cs, 0b0001);
}

Generated noCode(std::string id, std::vector<std::string> args, std::string text)
{
    return {std::nullopt, std::move(text), {std::move(id), std::move(args)}};
}

Generated moduleMissing(const devices::Device& device, std::string_view module)
{
    return noCode("no-module", {std::string(device.name), std::string(module)},
        std::string(device.name) + " has no " + std::string(module));
}

Generated lacks(const devices::Device& device, std::string_view names)
{
    return noCode("lacks", {std::string(device.name), std::string(names)},
        std::string(device.name) + " lacks " + std::string(names));
}

Generated generated(const Code& code, const devices::Device& device, Dialect dialect)
{
    if (auto text = render(code, device, dialect))
        return {std::move(text), {}};
    // The names are joined into one text, so the reason keeps two arguments however many are
    // lacking.
    std::string names;
    const auto missing = missingNames(code);
    for (std::size_t i = 0; i < missing.size(); ++i)
        names += (i == 0 ? "" : ", ") + missing[i];
    return lacks(device, names);
}

} // namespace brevant::snippets
