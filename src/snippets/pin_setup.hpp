// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The pins of a set-up, from the pin table (devices/pins.hpp): the analog selects of the pins
// cleared, their TRIS bits as the part's data sheet asks, the PPS registers written, and the
// alternate pin function bits the code relies on named. A part the table does not cover gets one
// comment line saying what to check.

#include "devices/device.hpp"
#include "snippets/code.hpp"

namespace brevant::snippets {

enum class Peripheral {
    Usart, // TX and RX of the (first) USART or EUSART
    Ccp1, // CCP1's output (PWM)
};

void pinSetup(Code& code, const devices::Device& device, Peripheral peripheral);

} // namespace brevant::snippets
