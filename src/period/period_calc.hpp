// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Period timer: which Timer2 prescaler, PR2 and postscaler give a wanted
// interrupt period (uSec, mSec) or frequency (Hz, KHz). TMR2 counts
// instruction cycles through the prescaler up to PR2 and starts again, so
//
//   period = 4 / Fosc * prescaler * (PR2 + 1) * postscaler
//
// with PR2 0..255 and the postscaler 1:1..1:16. For every prescaler of the
// device's Timer2 and every postscaler the PR2 nearest the wanted period is
// taken, where one fits in 0..255; the pairs are listed by the size of their
// error, then the smaller prescaler, then the smaller postscaler, so the first
// line is the best match. A line is exact when its period in instruction
// cycles is the wanted one, counted in whole cycles.
//
// The window reads its fields, calls calculate() and texts() and shows the
// lists; the code bar asks setup() for the line the user picked and hands it
// to the C or assembly builder (snippets/generate.hpp).

#include "shell/quantity.hpp"
#include "snippets/period_setup.hpp"

#include <optional>
#include <string>
#include <vector>

namespace brevant::period {

// Index order of the unit options.
enum class Unit { uSec = 0, mSec = 1, Hz = 2, KHz = 3 };

inline constexpr int MaxPr2 = 255;
inline constexpr int MaxPostscaler = 16;

struct Inputs {
    double oscMHz = 4;
    double wanted = 1; // in the unit below
    Unit unit = Unit::mSec;
    // The chosen device's Timer2 prescalers, the smallest first (devices::calculationRules).
    std::vector<int> prescalers {1, 4, 16};
};

struct Match {
    int prescaler = 1;
    int pr2 = 0;
    int postscaler = 1;
    double periodUs = 0; // the period it gives
    double calc = 0; // the period or frequency it gives, in the wanted unit
    double errorPercent = 0; // signed: (achieved - wanted) / wanted, in percent of the period
    bool exact = false; // the same whole number of instruction cycles as the wanted period
};

struct Result {
    double oscMHz = 0; // as the oscillator rule left it
    double wantedUs = 0; // the wanted period
    double wantedCycles = 0; // the wanted period in instruction cycles, 4 / Fosc each
    Unit unit = Unit::mSec;
    std::vector<Match> matches; // sorted as above; empty when no pair reaches the wanted period
    const Match* best() const { return matches.empty() ? nullptr : &matches.front(); }
};

Result calculate(const Inputs& in);

// The shown texts. Each list holds one CR LF ended line per match, in the
// order of the matches; the best-match texts are empty without a match.
// Whether a line is exact is Match::exact: the window says it in words.
struct Texts {
    std::string wantedCycles; // "8000", "333.333"
    std::string prescalerList; // "1:4"
    std::string pr2List; // "249"
    std::string postscalerList; // "1:8"
    std::vector<shell::Quantity> calcList; // "1.0 mSec", in the wanted unit
    std::string errorList; // "-0.1 %", signed
    std::string bestPrescaler; // "1:4"
    std::string bestPr2; // "249"
    std::string bestPostscaler; // "1:8"
    shell::Quantity bestCalc; // "1.0 mSec"
    std::string bestError; // "0.0", no unit
};

Texts texts(const Result& result);

// The wanted field: 0 or less (only a paste brings a "-") becomes "1";
// nothing keeps the text.
std::optional<std::string> validateWanted(double value);

// The facts the code needs for one line of the list, for Timer 2, 4 or 6.
snippets::PeriodSetup setup(const Result& result, const Match& match, int timer = 2);

} // namespace brevant::period
