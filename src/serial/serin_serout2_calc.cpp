// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serin_serout2_calc.hpp"

#include "shell/numtext.hpp"

#include <cmath>

namespace brevant::serial {

ModeResult calculateMode(double baud, const ModeOptions& options)
{
    // The bit time is not limited to 13 bits: below about 122 baud it runs
    // into the flag bits and the sum is shown as it is.
    double mode = std::floor(1000000 / baud - 20);
    if (!options.driven)
        mode += 32768;
    if (!options.trueLevels)
        mode += 16384;
    if (options.parity != Parity::None)
        mode += 8192;
    // The comparison is false for a NaN too, so only 1..65534 gets through.
    if (!(mode > 0 && mode < 65535))
        return {};
    return {.modeText = shell::plainText(static_cast<long long>(mode)),
        .oddButtonShown = options.parity == Parity::Odd};
}

std::string oddParityDefine() { return "DEFINE SER2_ODD 1 ' Set odd parity mode"; }

} // namespace brevant::serial
