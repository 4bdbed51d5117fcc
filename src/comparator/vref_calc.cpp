// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "comparator/vref_calc.hpp"

#include "shell/numtext.hpp"

namespace brevant::comparator {

namespace {

// Computes the comparator reference voltages for a supply and turns them into text. validVdd
// decides whether a supply text is usable, calculate fills a Result from the number, and texts and
// setup both draw on that Result, so the shown table and the facts of one step agree. Nothing is
// kept between calls.
double lowVref(int cvr, double vdd) { return cvr / 24.0 * vdd; }
double highVref(int cvr, double vdd) { return cvr / 32.0 * vdd + vdd * 0.25; }

std::string volts(double v) { return shell::maskText(v, "0.000"); }

shell::Quantity spanText(const Span& span)
{
    return {volts(span.from) + " - " + volts(span.to), shell::Unit::Volt};
}

} // namespace

Result calculate(const Inputs& in)
{
    Result out;
    out.vdd = in.vdd;
    out.range = in.range;
    out.low = {0, lowVref(Steps - 1, in.vdd)};
    out.high = {highVref(0, in.vdd), highVref(Steps - 1, in.vdd)};
    // At 5 V, step 8 gives 8/24 * 5 = 1.667 V in the low range and 8/32 * 5 + 1.25 = 2.5 V in the
    // high one.
    for (int cvr = 0; cvr < Steps; ++cvr)
        out.vref[cvr] = in.range == Range::High ? highVref(cvr, in.vdd) : lowVref(cvr, in.vdd);
    return out;
}

Texts texts(const Result& r)
{
    Texts out {.lowRange = spanText(r.low), .highRange = spanText(r.high), .table = {}};
    for (const double vref : r.vref)
        out.table += shell::maskText(vref, "##0.000") + shell::CrLf;
    return out;
}

snippets::VrefSetup setup(const Result& r, int cvr)
{
    // at() throws std::out_of_range for a cvr outside 0 to 15.
    return {.cvr = cvr, .cvrr = r.range == Range::Low, .vdd = r.vdd, .vref = r.vref.at(cvr)};
}

std::string cvrCodes()
{
    std::string codes;
    for (int cvr = 0; cvr < Steps; ++cvr) {
        // Highest bit first: 5 becomes 0101.
        for (int bit = 3; bit >= 0; --bit)
            codes += ((cvr >> bit) & 1) != 0 ? '1' : '0';
        codes += shell::CrLf;
    }
    return codes;
}

bool validVdd(std::string_view text)
{
    if (text.empty())
        return false;
    const double vdd = shell::readNumber(text);
    // "> 0" also refuses a pasted negative supply and NaN.
    return vdd > 0 && vdd <= 5.25;
}

} // namespace brevant::comparator
