// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What a code snippet needs to set up a periodic Timer2 (or Timer4, Timer6)
// interrupt: TMR2 counts instruction cycles through the prescaler up to PR2,
// starts again at 0, and every postscaler-th match sets TMR2IF. The period
// timer's core fills it; a dialect writes the register values, the oscillator
// and the achieved period go into its heading, as the window shows it.

#include <string>

namespace brevant::snippets {

struct PeriodSetup {
    int timer = 2; // 2, 4 or 6: which of the device's Timer2-type timers
    int prescaler = 1; // 1, 4, 16 (64); 1, 2, 4 ... 128 with T2CKPS2
    int pr2 = 0; // 0..255
    int postscaler = 1; // 1..16
    double oscMHz = 0;
    double periodUs = 0; // the period this set-up gives: 4 / Fosc * prescaler * (PR2 + 1) * postscaler
    double errorPercent = 0; // of the period against the wanted one
    // The achieved period as the window shows it, "1.0 mSec", or the rate, "50.0 Hz", when a
    // frequency was asked for.
    std::string calcText {};
    bool calcIsRate = false;
};

} // namespace brevant::snippets
