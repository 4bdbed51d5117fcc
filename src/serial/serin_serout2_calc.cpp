// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serin_serout2_calc.hpp"

#include "shell/numtext.hpp"

#include <cmath>

namespace brevant::serial::serin2 {

Result calculate(const Inputs& in)
{
    // The bit time is not limited to 13 bits: below about 122 baud it runs
    // into the flag bits and the sum is shown as it is.
    double mode = std::floor(1000000 / in.baud - 20);
    if (!in.driven)
        mode += 32768;
    if (!in.trueLevels)
        mode += 16384;
    if (in.parity != Parity::None)
        mode += 8192;
    Result r;
    r.oddParity = in.parity == Parity::Odd;
    // The comparison is false for a NaN too, so only 1..65534 gets through.
    if (mode > 0 && mode < 65535)
        r.mode = static_cast<long long>(mode);
    return r;
}

Texts texts(const Result& r)
{
    if (!r.mode)
        return {};
    return {.mode = shell::plainText(*r.mode), .oddParityOffered = r.oddParity};
}

} // namespace brevant::serial::serin2
