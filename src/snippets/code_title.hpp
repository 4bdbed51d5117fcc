// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The pieces every C and assembly builder shares: the start of the first comment line (the
// device and the oscillator), the note under it that Generic PIC's names are the PIC16F877A's,
// the reason a device without the module gets no code, and the render of a finished Code into a
// Generated (no code, with the missing names as the reason, when the device lacks one).

#include "devices/device.hpp"
#include "snippets/code.hpp"
#include "snippets/generate.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::snippets {

// "PIC16F877A, 20 MHz"; Generic PIC is named as such.
std::string deviceAndOsc(const devices::Device& device, double oscMHz);

// A signed error fraction as a percentage with two decimals: 0.0016 -> "+0.16 %", 0 -> "0.00 %".
std::string signedPercent(double fraction);

// The second line of every Generic PIC snippet.
inline constexpr std::string_view GenericNote
    = "generic mid-range names (PIC16F877A); choose your device for exact names";

// Generic PIC's note after the title; nothing for a chosen device.
void addGenericNote(Code& code, const devices::Device& device);

// A register's value with the given bits set, from their positions on the device; `missing`
// names the first of them the device lacks.
struct RegValue {
    int value = 0;
    std::string_view missing;
};
RegValue regValue(const std::vector<Bit>& bitsSet);

// The bits of a field that are 1 in value (bits[0] its lowest).
template <std::size_t N> std::vector<Bit> onesOf(const std::array<Bit, N>& bits, int value)
{
    std::vector<Bit> ones;
    for (std::size_t i = 0; i < N; ++i)
        if (((value >> i) & 1) != 0)
            ones.push_back(bits[i]);
    return ones;
}

// A newer Timer2, Timer4 or Timer6 (newLayout) on the instruction clock: its clock register resets
// to a pin, so its CS bits are set to Fosc/4, with a comment naming the timer ("Timer2").
void timerClockFosc4(Code& code, const devices::Timer2& timer, std::string_view timerName);

// No code, and why: the reason's id, its arguments and its English text.
Generated noCode(std::string id, std::vector<std::string> args, std::string text);

// No code for a device without the module, and the reason: "PIC16F84A has no USART".
Generated moduleMissing(const devices::Device& device, std::string_view module);

// No code for a device without the named registers or bits: "PIC16F877A lacks BAUDCON, BRG16".
Generated lacks(const devices::Device& device, std::string_view names);

// The Code rendered for the device (whose record the Code's names came from), or no code and
// "PIC16F877A lacks BAUDCON, BRG16" when it names what the device does not have.
Generated generated(const Code& code, const devices::Device& device, Dialect dialect);

} // namespace brevant::snippets
