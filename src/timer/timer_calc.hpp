// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The timer tools: two calculators over the same PIC timers (TMR0, TMR1).
//
//   calculator  how often an 8-bit or 16-bit timer overflows for an
//               oscillator, prescaler, preload and the instruction cycles the
//               interrupt routine spends reloading it (fTimer)
//   helper      the reverse: every prescaler and preload that come close to a
//               wanted interval or frequency, and the best of them
//               (fTimerHelper, timer_helper.hpp)
//
// An event in either window: the field texts are read with shell::readNumber
// into Inputs, calculate() gives the Result in numbers, texts() the shown
// texts, which the window maps to its controls. Validating a field goes
// through the repair functions below, which also place its scroll bar;
// setup() gives the facts a code snippet needs.

#include "shell/quantity.hpp"
#include "shell/repair.hpp"
#include "snippets/timer_setup.hpp"

#include <string>

namespace brevant::timer::calculator {

struct Inputs {
    double oscMHz = 4;
    bool is8Bit = true;
    double prescaleDiv = 1; // 1, 2, 4 ... 256
    double preload = 0; // 0..255 or 0..65535
    double reload = 7; // instruction cycles, 1..15
};

struct Result {
    Inputs taken; // the inputs the arithmetic used: a pasted negative is taken as its field takes 0
    double fcyMHz = 0; // instruction clock
    double tcyUs = 0; // one instruction cycle
    double periodUs = 0; // interrupt interval, reload included
    double frequencyKHz = 0;
};

Result calculate(const Inputs& in);

struct Texts {
    shell::Quantity fosc; // "1.0 MHz"
    shell::Quantity ticks; // "1.0 uSec"
    shell::Quantity interruptEach; // "263.0 uSec" or "1.0 mSec"
    shell::Quantity frequency; // "3.802 KHz" or "1000.0 Hz"
};

Texts texts(const Result& result);

snippets::TimerSetup setup(const Result& result);

// Preload scroll bar: 0..255 for 8 bits, -32768..32767 (preload - 32768) for 16.
int preloadScrollMin(bool is8Bit);
int preloadScrollMax(bool is8Bit);
long long preloadFromScroll(int position, bool is8Bit);

// A preload above the counter range becomes its top value; a negative one
// (only a paste can bring it) goes to the bar's lowest position and shows 0.
shell::Repair validatePreload(double value, bool is8Bit);

// Above 15 becomes 15, 0 becomes 1; a negative reload is shown as 1.
shell::Repair validateReload(double value);

} // namespace brevant::timer::calculator
