// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// PWM calculator: which Timer2 prescaler (1:1, 1:4, 1:16) and period register
// value PR2 give a wanted PWM frequency of a CCP module at an oscillator
// frequency, and which 10-bit duty register value (CCPRxL:CCPxCON<5:4>) gives
// a wanted duty cycle.
//
// The window (pwm_window.hpp) keeps the slot table between its two
// recalculations. calcPwm tries the three prescalers, fills a fresh slot table
// and the texts of the period columns; calcDuty then reads that table and the
// duty cycle and gives the duty register and calculated duty columns. Every
// column text holds one line per matching prescaler, 1:1 first, each ended by
// CR LF.

#include <array>
#include <optional>
#include <string>

namespace brevant::pwm {

inline constexpr std::array<int, 3> Prescalers {1, 4, 16};

// One Timer2 prescaler as the last full recalculation left it.
struct Slot {
    int prescaler = 0; // 0: this prescaler cannot reach the wanted frequency
    double freqKHz = 0; // the PWM frequency PR2 really gives
    double maxDuty = 0; // duty register steps in one period, a whole number
};

using SlotTable = std::array<Slot, Prescalers.size()>;

struct PwmInputs {
    double oscMHz = 4;
    double freq = 1; // in kHz when kHz is set, else in Hz
    bool kHz = true;
};

struct PwmResult {
    int matchCount = 0;
    SlotTable slotTable {};
    std::string minFreq; // "244.141 Hz", "1.221 KHz"
    std::string maxFreq; // "500.0 KHz", "2.5 MHz"
    std::string calc; // " 1.0 KHz" or " 1000.0 Hz", by the unit option
    std::string prescaler; // "1:4", shown in the period and in the duty columns
    std::string resolution; // "10 Bit"
    std::string maxDuty; // "1000"
    std::string dutyStep; // "0.1 %"
    std::string pr2; // "  249"
};

PwmResult calcPwm(const PwmInputs& in);

struct DutyResult {
    std::string dutyRegister; // "500"
    std::string calcDuty; // "50.0 %"
};

// duty in percent; the oscillator is read again, as its field now stands.
DutyResult calcDuty(const SlotTable& table, double duty, double oscMHz);

// A wanted frequency of 0 or less (an empty field included) becomes "1".
std::optional<std::string> repairFrequency(double freq);

struct DutyRepair {
    std::optional<std::string> text; // replacement text of the duty field, if any
    int scrollPosition = 0; // where the duty scroll bar goes
};

// Rounded to a whole percent; above 100 becomes "100", below 0 "0".
DutyRepair validateDuty(double duty);

} // namespace brevant::pwm
