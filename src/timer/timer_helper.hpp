// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Timer helper: the reverse of the timer calculator. For a wanted interrupt
// interval (uSec, mSec) or frequency (Hz, KHz) it tries every prescaler 1:1 to
// 1:256, once for an 8-bit counter (TMR0) and once for a 16-bit one (TMR1),
// and lists each prescaler whose preload lands within a fixed distance of the
// wanted value, with the best of them.
//
// A frequency is first moved to the unit it reads best in (1000 Hz or more to
// KHz, below 1 KHz to Hz); the window then shows the new delay text and unit.

#include "shell/quantity.hpp"
#include "shell/repair.hpp"
#include "snippets/timer_setup.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brevant::timer::helper {

// Index order of the unit options.
enum class DelayUnit { uSec = 0, mSec = 1, Hz = 2, KHz = 3 };

struct Inputs {
    double oscMHz = 4;
    double reload = 7; // instruction cycles the interrupt routine spends reloading the timer
    double delay = 10; // in the unit below
    DelayUnit unit = DelayUnit::uSec;
    // The largest prescaler of the chosen device's 16-bit timer: 256 for PIC18 Timer0 and Generic
    // PIC, 8 for Timer1 on a PIC16 (T1CKPS1..0), whose 16-bit list then stops at 1:8.
    int maxPrescaler16 = 256;
};

// Error of a prescaler that found no accepted preload.
inline constexpr double NoMatchErr = 2000;

// One accepted prescaler.
struct Match {
    int index = 1; // 1..9 for 1:1..1:256
    double prescaler = 1;
    double preload = 0;
    double calc = 0; // the achieved interval or frequency, in the display unit
    double calcUs = 0; // the achieved interval
    double err = 0; // percent of the achieved interval
};

// One counter length.
struct Pass {
    std::vector<Match> matches; // in prescaler order
    std::optional<std::size_t> best; // into matches; none when nothing was accepted
    // Index 1..9 for prescalers 1:1..1:256; NoMatchErr where nothing was accepted.
    std::array<double, 10> err {};
};

struct Result {
    // Set when the frequency moved between Hz and KHz: the new delay, as the
    // field will read it back, which the search below already used.
    std::optional<double> movedDelay;
    DelayUnit unit = DelayUnit::uSec;
    double oscMHz = 0; // as the search used them
    double reload = 0;
    Pass bits8;
    Pass bits16;
};

Result calculate(const Inputs& in);

// The lists hold one CR LF ended line per accepted prescaler; the best-match
// texts are empty when none was accepted.
struct PassTexts {
    std::string preloadList; // "253"; a preload of 0 is an empty line
    std::string prescalerList; // "1:4"
    std::vector<shell::Quantity> calcList; // "11.0 uSec"
    std::string errList; // "9.091 %"
    std::string bestPreload; // "0" shows here even where the list line is empty
    std::string bestPrescaler; // the bare divisor, "4"
    std::string bestErr; // "9.091", no unit
};

struct Texts {
    std::optional<std::string> delayText; // the moved delay, when it moved
    PassTexts bits8;
    PassTexts bits16;
};

Texts texts(const Result& result);

// The best match of the 8-bit or the 16-bit pass; none when it found nothing.
std::optional<snippets::TimerSetup> setup(const Result& result, int counterBits);

// The reload field: rounded to a whole number (halves to even), above 15
// becomes 15, 0 becomes 1; a negative reload, which only a paste can bring,
// is taken as 1 too, since the scroll bar cannot show it. The text is always
// rewritten as plain number text.
shell::Repair validateReload(double value);

// The delay field: 0 or less becomes "1"; nullopt keeps the text.
std::optional<std::string> validateDelay(double value);

} // namespace brevant::timer::helper
