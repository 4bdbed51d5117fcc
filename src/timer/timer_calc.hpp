// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Timer calculator: how often an 8-bit or 16-bit PIC timer (TMR0, TMR1) overflows
// for an oscillator, prescaler, preload and the instruction cycles the
// interrupt routine spends reloading it.
//
// The window (timer_window.hpp) reads its field texts with shell::readNumber,
// calls calculateTimer and shows the four texts; the validation helpers below
// give the repaired preload and reload texts and the scroll-bar positions.

#include <optional>
#include <string>

namespace brevant::timer {

struct TimerInputs {
    double oscMHz = 4;
    bool is8Bit = true;
    double prescaleDiv = 1; // 1, 2, 4 ... 256
    double preload = 0; // 0..255 or 0..65535
    double reload = 7; // instruction cycles, 1..15
};

struct TimerTexts {
    std::string fosc; // "1.0 MHz"
    std::string ticks; // "1.0 uSec"
    std::string interruptEach; // "263.0 uSec" or "1.0 mSec"
    std::string frequency; // "3.802 KHz" or "1000.0 Hz"
};

TimerTexts calculateTimer(const TimerInputs& in);

// Preload scroll bar: 0..255 for 8 bits, -32768..32767 (preload - 32768) for 16.
int preloadScrollMin(bool is8Bit);
int preloadScrollMax(bool is8Bit);
long long preloadFromScroll(int position, bool is8Bit);

struct Repair {
    std::optional<std::string> text; // replacement text of the field, if any
    int scrollPosition = 0; // where the field's scroll bar goes
};

// A preload above the counter range becomes its top value; a negative one
// (only a paste can bring it) goes to the bar's lowest position and shows 0.
Repair validatePreload(double value, bool is8Bit);

// Above 15 becomes 15, 0 becomes 1; a negative reload is shown as 1.
Repair validateReload(double value);

} // namespace brevant::timer
