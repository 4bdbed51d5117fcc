// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The facts of one PWM set-up of a CCP module on Timer2, as a code generator
// needs them: what T2CON, PR2, CCPRxL and CCPxCON<5:4> are loaded with, and
// for its comments the oscillator and what the set-up really gives.

namespace brevant::snippets {

struct PwmSetup {
    int prescaler = 1; // Timer2 prescaler: 1, 4 or 16, or another the device has
    // Its T2CKPS code, its place in the device's list: 0 for 1:1, 1 for 1:4,
    // 2 for 1:16 (3 for 1:64 on enhanced mid-range; 1:1 .. 1:128 with T2CKPS2).
    int t2ckps = 0;
    int pr2 = 0; // the period register, 0 .. 255
    // The 10-bit duty value CCPRxL:CCPxCON<5:4>. A full duty of the longest
    // period (PR2 255) counts 1024 steps, one more than 10 bits hold.
    int dutyRegister = 0;
    int ccprl = 0; // its upper 8 bits, for CCPRxL
    int dcxb = 0; // its lower 2 bits, for CCPxCON<5:4>
    double oscMHz = 0;
    double wantedHz = 0; // the PWM frequency asked for
    double frequencyHz = 0; // the PWM frequency PR2 gives
    double dutyPercent = 0; // the duty cycle the duty value gives
};

} // namespace brevant::snippets
