// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "comparator/vref_calc.hpp"

#include "shell/numtext.hpp"

namespace brevant::comparator {

namespace {

constexpr int Steps = 16; // CVR<3:0>

double lowVref(int cvr, double vdd) { return cvr / 24.0 * vdd; }
double highVref(int cvr, double vdd) { return cvr / 32.0 * vdd + vdd * 0.25; }

std::string volts(double v) { return shell::maskText(v, "0.000"); }

} // namespace

VrefTexts CalcVref(double vdd, bool highRange)
{
    VrefTexts out;
    out.lowRange = "0.000 - " + volts(lowVref(Steps - 1, vdd)) + " Volt";
    out.highRange = volts(highVref(0, vdd)) + " - " + volts(highVref(Steps - 1, vdd)) + " Volt";
    for (int cvr = 0; cvr < Steps; ++cvr) {
        const double vref = highRange ? highVref(cvr, vdd) : lowVref(cvr, vdd);
        out.table += shell::maskText(vref, "##0.000") + shell::CrLf;
    }
    return out;
}

std::string cvrCodes()
{
    std::string codes;
    for (int cvr = 0; cvr < Steps; ++cvr) {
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
