// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The C and assembly set-up code of every tool for one device: each builder
// turns its tool's set-up into a Code (code.hpp) and renders it in the
// dialect. The first line is a comment naming the device, the oscillator and,
// where the tool has them, the achieved value and its error. A device without
// the module ("PIC12F675 has no USART") and a set-up the device cannot build
// (a 16-bit interval above 1:8 on a PIC16) get no code and a reason.

#include "devices/device.hpp"
#include "snippets/adc_setup.hpp"
#include "snippets/code.hpp"
#include "snippets/lcd_setup.hpp"
#include "snippets/period_setup.hpp"
#include "snippets/pwm_setup.hpp"
#include "snippets/serial_setup.hpp"
#include "snippets/timer_setup.hpp"
#include "snippets/vref_setup.hpp"

#include <optional>
#include <string>
#include <vector>

namespace brevant::snippets {

// Why there is no code, for a front end that says it in its own language: a
// fixed id and the texts it names ("lacks" with {"PIC16F877A", "BAUDCON,
// BRG16"}). The ids and their English texts are listed with brevant-calc's
// messages; an empty id is a reason the window wrote in its own words.
struct Reason {
    std::string id;
    std::vector<std::string> args;
};

struct Generated {
    std::optional<std::string> code; // lines ending in CR LF
    std::string unavailable; // one line saying why there is no code, when there is none, in English
    Reason reason {}; // the same reason as an id with arguments
};

Generated usartCode(
    const UsartSetup& setup, const devices::Device& device, Dialect dialect); // generate_serial.cpp
Generated eusartCode(
    const EusartSetup& setup, const devices::Device& device, Dialect dialect); // generate_serial.cpp
Generated timerCode(
    const TimerSetup& setup, const devices::Device& device, Dialect dialect); // generate_timer.cpp
Generated pwmCode(const PwmSetup& setup, const devices::Device& device, Dialect dialect); // generate_pwm.cpp
Generated periodCode(
    const PeriodSetup& setup, const devices::Device& device, Dialect dialect); // generate_period.cpp
Generated adcCode(const AdcSetup& setup, const devices::Device& device, Dialect dialect); // generate_adc.cpp
Generated vrefCode(
    const VrefSetup& setup, const devices::Device& device, Dialect dialect); // generate_vref.cpp

// The LCD designer offers the eight drawn characters as data, or with the
// routine that loads them into the display's CGRAM.
enum class LcdCodePart { Characters, LoadRoutine };
Generated lcdCode(const LcdSetup& setup, const devices::Device& device, Dialect dialect,
    LcdCodePart part); // generate_lcd.cpp

} // namespace brevant::snippets
