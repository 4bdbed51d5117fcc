// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// PWM calculator: which Timer2 prescaler (1:1, 1:4, 1:16, or those the chosen
// device has) and period register
// value PR2 give a wanted PWM frequency of a CCP module at an oscillator
// frequency, and which 10-bit duty register value (CCPRxL:CCPxCON<5:4>) gives
// a wanted duty cycle.
//
// Two calculations, as the window runs them:
//   calculate(Inputs)      tries every prescaler and fills a fresh slot
//                          table, one slot per prescaler (the period columns);
//   calculate(DutyInputs)  reads that table and the duty cycle and gives the
//                          duty register per matching prescaler.
// The window keeps the slot table between the two, so a new duty cycle
// recalculates only the duty. texts() gives the shown texts: every column
// holds one line per matching prescaler, 1:1 first, each ended by CR LF.
// setup() gives the facts a code snippet needs, one set-up per match.

#include "shell/quantity.hpp"
#include "shell/repair.hpp"
#include "snippets/pwm_setup.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brevant::pwm {

// The most Timer2 prescalers a part has: 1:1 .. 1:128 on the newer Timer2.
inline constexpr std::size_t MaxPrescalers = 8;

struct Inputs {
    double oscMHz = 4;
    double frequency = 1; // in kHz when kHz is set, else in Hz
    bool kHz = true;
    // The chosen device's Timer2 prescalers, the smallest first, at most
    // MaxPrescalers; T2CKPS of each is its place in the list (1:1, 1:4, 1:16
    // and 1:64 on enhanced mid-range; 1:1, 1:2 .. 1:128 with T2CKPS2).
    std::vector<int> prescalers {1, 4, 16};
};

// One Timer2 prescaler as the last period calculation left it.
struct Slot {
    int prescaler = 0; // 0: this prescaler cannot reach the wanted frequency
    int pr2 = 0; // PR2, rounded
    double frequencyKHz = 0; // the PWM frequency PR2 really gives
    int maxDuty = 0; // duty register steps in one period, 4 .. 1024
    int resolutionBits = 0; // the fewest bits that hold maxDuty steps
    double dutyStepPercent = 0; // one duty step, 100 / maxDuty
};

// Slot i is prescaler i of the Inputs; the slots after the last are unused.
using SlotTable = std::array<Slot, MaxPrescalers>;

struct Result {
    double oscMHz = 0;
    double wantedHz = 0;
    bool kHz = true; // the unit the calculated frequencies are shown in
    double minFrequencyHz = 0; // PR2 = 255 with the largest prescaler
    double maxFrequencyKHz = 0; // PR2 = 1 with 1:1
    int matchCount = 0;
    SlotTable slotTable {};
};

Result calculate(const Inputs& in);

struct Texts {
    shell::Quantity minFrequency; // "244.141 Hz", "1.221 KHz": the unit by the size
    shell::Quantity maxFrequency; // "500.0 KHz", "2.5 MHz"
    // One line per matching prescaler:
    std::vector<shell::Quantity>
        frequencies; // " 1.0 KHz" or " 1000.0 Hz" (the number " 1.0"), by the unit option
    std::string prescalers; // "1:4", shown in the period and in the duty columns
    std::vector<shell::Quantity> resolutions; // "10 Bit"
    std::string maxDutyValues; // "1000"
    std::string dutySteps; // "0.1 %"
    std::string pr2Values; // "  249"
};

Texts texts(const Result& r);

struct DutyInputs {
    SlotTable slotTable {};
    double dutyPercent = 50;
    double oscMHz = 4; // read again, as its field now stands
};

// The duty register of one matching prescaler.
struct DutyLine {
    int prescaler = 0;
    int dutyRegister = 0; // never above the slot's maxDuty
    double dutyPercent = 0; // what that register gives
};

struct DutyResult {
    std::vector<DutyLine> lines; // one per matching prescaler, 1:1 first
};

DutyResult calculate(const DutyInputs& in);

struct DutyTexts {
    std::string dutyRegisters; // "500"
    std::string dutyCycles; // "50.0 %"
};

DutyTexts texts(const DutyResult& r);

// One set-up per matching prescaler, 1:1 first: the period of `period` and
// the duty register of `duty` (calculated from its slot table).
std::vector<snippets::PwmSetup> setup(const Result& period, const DutyResult& duty);

// A wanted frequency of 0 or less (an empty field included) becomes "1".
std::optional<std::string> repairFrequency(double frequency);

// Rounded to a whole percent; above 100 becomes "100", below 0 "0".
shell::Repair repairDuty(double dutyPercent);

} // namespace brevant::pwm
