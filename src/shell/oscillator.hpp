// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The program-wide oscillator rule. Every oscillator field is validated by
// it: the value read from the field goes in, the value the field then shows
// comes out, with whether the limit message is due. The core cannot show a
// message box: the window layer does that (shell/oscillator_field.hpp).

namespace brevant::shell {

// The highest oscillator frequency a window takes, in MHz.
inline constexpr int MaxOsc = 64;

struct OscillatorSetting {
    double mhz = 1; // what the field shows and the window computes from
    bool exceeded = false; // above MaxOsc: the limit message comes first
};

// 0 or less (only a paste brings a "-") and NaN become 1 MHz without a
// message: a clock cannot be negative. Above MaxOsc becomes MaxOsc with the
// message; anything else is kept.
OscillatorSetting applyOscillatorRule(double mhz);

} // namespace brevant::shell
