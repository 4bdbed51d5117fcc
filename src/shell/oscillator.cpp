// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/oscillator.hpp"

#include <cmath>

namespace brevant::shell {

// Maps a frequency to one above 0 and at most MaxOsc, so 0.5 and 64 stay as they are.
OscillatorSetting applyOscillatorRule(double mhz)
{
    // Negated because NaN fails every ordering comparison and so lands here too.
    if (!(mhz > 0.0))
        return {.mhz = 1.0, .exceeded = false};
    if (mhz > MaxOsc)
        return {.mhz = static_cast<double>(MaxOsc), .exceeded = true};
    return {.mhz = mhz, .exceeded = false};
}

} // namespace brevant::shell
