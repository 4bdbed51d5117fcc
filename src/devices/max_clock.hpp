// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The highest oscillator frequency each device of the table runs at, by its data sheet: a default per
// family with the parts that differ (max_clock.cpp lists them with their sources). The crystal finder
// offers no clock above it, and every code bar says when a window's oscillator is above it: the code
// is still right for that clock, but the part will not run there.

#include "devices/device.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::devices {

// In MHz. Generic PIC's is the program's oscillator limit (shell::MaxOsc).
double maxClockMHz(const Device& device);

// The note of an oscillator above the device's maximum, as every front end tells it: its message id,
// its arguments (the device's name and its maximum in MHz) and its English text.
inline constexpr std::string_view ClockNoteId = "clock-above-maximum";
struct ClockNote {
    std::vector<std::string> args;
    std::string text; // "PIC16F628A runs at up to 20 MHz"
};
// None when oscMHz is within the device's maximum, and always for Generic PIC.
std::optional<ClockNote> clockAboveMaximum(const Device& device, double oscMHz);

// The note's English text; empty when there is none.
std::string clockNote(const Device& device, double oscMHz);

} // namespace brevant::devices
