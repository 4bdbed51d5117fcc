// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What a code snippet needs to set up a timer interrupt: TMR0 as an 8-bit
// counter, or a 16-bit one (TMR1, or TMR0 in 16-bit mode) loaded through its
// high and low bytes. The timer cores fill it; a dialect writes the register
// values, the oscillator and the achieved interval go into its comments, in
// the texts the window shows for them.

#include <string>

namespace brevant::snippets {

struct TimerSetup {
    int counterBits = 8; // 8 or 16
    int prescaler = 1; // the divisor: 1, 2, 4 ... 256
    long preload = 0; // loaded into the counter after each overflow: 0..255 or 0..65535
    int reloadCycles = 0; // instruction cycles the interrupt routine spends reloading it
    double oscMHz = 0;
    double intervalUs = 0; // the interrupt interval this set-up gives, reload included
    double errorPercent = 0; // of the achieved interval against the wanted one; 0 when none was asked for
    bool wanted = false; // an interval was asked for (the helper), so errorPercent means something
    // The achieved interval as the window shows it, "524.295 mSec", or the rate, "1.0 KHz", when the
    // helper was asked for a frequency; and the helper's error as shown, "0.3 %".
    std::string intervalText {};
    bool intervalIsRate = false;
    std::string errorText {};
};

} // namespace brevant::snippets
