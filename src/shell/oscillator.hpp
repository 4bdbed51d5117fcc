// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The program-wide oscillator setting. SharedOsc only carries a corrected
// frequency from SetOscillator back to the field that asked; no window starts
// from it. MaxOsc is set once by the launcher.
//
// The core cannot show a message box, so SetOscillator gets the limit message
// as a callback: the window layer passes one that shows the real dialog
// (shell/oscillator_field.hpp does this for every oscillator field).

#include <functional>
#include <string>

namespace brevant::shell {

using LimitMessage = std::function<void(const std::string& prompt)>;

double SharedOsc();
int MaxOsc();
void setMaxOsc(int mhz);

// "As now maximum allowed is 64 MHz" for the limit in force.
std::string oscillatorLimitPrompt();

// Stores mhz into SharedOsc: 0 (or NaN) becomes 1 without a message; above
// MaxOsc the message is shown first, then MaxOsc is stored; anything else,
// a negative value included, is stored unchanged.
void SetOscillator(double mhz, const LimitMessage& showLimitMessage);

} // namespace brevant::shell
