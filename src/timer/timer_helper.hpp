// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Timer helper: the reverse of the timer calculator. For a wanted interrupt
// interval (uSec, mSec) or frequency (Hz, KHz) it tries every prescaler 1:1 to
// 1:256, once for an 8-bit counter (TMR0) and once for a 16-bit one (TMR1),
// and lists each prescaler whose preload lands within a fixed distance of the
// wanted value, with the best of them.
//
// The window (timer_helper_window.hpp) reads its field texts with
// shell::readNumber, calls searchTimer and shows the result texts. A
// frequency is first moved to the unit it reads best in (1000 Hz or more to
// KHz, below 1 KHz to Hz); the window then shows the new delay text and unit.

#include "timer/timer_calc.hpp"

#include <array>
#include <optional>
#include <string>

namespace brevant::timer {

// Index order of the unit options.
enum class DelayUnit { uSec = 0, mSec = 1, Hz = 2, KHz = 3 };

struct HelperInputs {
    double oscMHz = 4;
    double reload = 7; // instruction cycles the interrupt routine spends reloading the timer
    double delay = 10; // in the unit below
    DelayUnit unit = DelayUnit::uSec;
};

// Error of a prescaler that found no accepted preload.
inline constexpr double NoMatchErr = 2000;

// One counter length. The lists hold one CR LF ended line per accepted
// prescaler; the best-match texts are empty when none was accepted.
struct PassResult {
    std::string preloadList; // "253"; a preload of 0 is an empty line
    std::string prescalerList; // "1:4"
    std::string calcList; // "11.0 uSec"
    std::string errList; // "9.091 %"
    std::string bestPreload; // "0" shows here even where the list line is empty
    std::string bestPrescaler; // the bare divisor, "4"
    std::string bestErr; // "9.091", no unit
    int matchCount = 0;
    // Index 1..9 for prescalers 1:1..1:256; NoMatchErr where nothing was accepted.
    std::array<double, 10> err {};
};

struct HelperResult {
    // Set when the frequency moved between Hz and KHz: the new delay text and
    // unit, which the search below already used.
    std::optional<std::string> delayText;
    DelayUnit unit = DelayUnit::uSec;
    PassResult bits8;
    PassResult bits16;
    int MatchCount = 0; // of the last pass, the 16-bit one
    const std::array<double, 10>& Err8() const { return bits8.err; }
    const std::array<double, 10>& Err16() const { return bits16.err; }
};

HelperResult searchTimer(const HelperInputs& in);

// The reload field: rounded to a whole number (halves to even), above 15
// becomes 15, 0 becomes 1; a negative reload, which only a paste can bring,
// is taken as 1 too, since the scroll bar cannot show it. The text is always
// rewritten as plain number text.
Repair validateHelperReload(double value);

// The delay field: 0 or less becomes "1"; nullopt keeps the text.
std::optional<std::string> validateDelay(double value);

} // namespace brevant::timer
