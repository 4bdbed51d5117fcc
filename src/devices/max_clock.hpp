// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The highest oscillator frequency each device of the table runs at, by its data sheet: a default per
// family with the parts that differ (max_clock.cpp lists them with their sources). The crystal finder
// offers no clock above it, and every code bar says when a window's oscillator is above it: the code
// is still right for that clock, but the part will not run there.

#include "devices/device.hpp"

#include <string>

namespace brevant::devices {

// In MHz. Generic PIC's is the program's oscillator limit (shell::MaxOsc).
double maxClockMHz(const Device& device);

// "PIC16F628A runs at up to 20 MHz" when oscMHz is above the device's maximum; empty otherwise, and
// always for Generic PIC.
std::string clockNote(const Device& device, double oscMHz);

} // namespace brevant::devices
