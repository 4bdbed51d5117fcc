// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The pins of the (E)USART's TX and RX and of CCP1's output, for the parts whose data sheets this
// table was written from: the port bit, its TRIS bit and what the data sheet asks of it, the
// analog select that keeps its digital input off after reset, and where the part routes the
// function itself: the peripheral pin select register and code (PPS), or the alternate pin
// function bit (APFCON) whose reset value puts the function on this pin.
//
// The names and addresses are those of the parts' gputils headers (a test checks each of them
// there); the choices are the data sheets'. A part the table does not cover gets a comment
// saying what to check in place of the set-up.

#include "devices/device.hpp"

#include <array>
#include <span>
#include <string_view>

namespace brevant::devices {

// What the data sheet asks of a pin's TRIS bit for the function.
enum class TrisRule {
    Input, // set (RX everywhere; TX too where the data sheet asks for both TRIS bits set)
    Output, // cleared (CCP1's output; TX where the data sheet asks for it cleared)
    Module, // left as it is: setting SPEN makes the pin the EUSART's output
};

struct Pin {
    Name port {}; // "RB1", "GP2"; empty when the table does not cover the function on the part
    Reg tris {};
    Bit trisBit {};
    TrisRule rule = TrisRule::Input;
    // The analog select of an analog-capable pin (ANSELB.ANSB1), cleared for digital; on parts
    // whose ADCON1 PCFG bits select digital when set (18F1320), digitalWhenSet.
    Reg analog {};
    Bit analogBit {};
    bool digitalWhenSet = false;
    // Peripheral pin select: the pin's RxyPPS register and the function's output code, or for an
    // input the function's xxxPPS register and the pin's code (port << 3 | bit).
    Reg pps {};
    int ppsCode = -1;
    // The alternate pin function bit whose reset value (0) puts the function on this pin.
    Reg select {};
    Bit selectBit {};
    // A configuration bit the pin depends on, in words ("CCPMX configuration bit erased (1)").
    std::string_view note {};

    constexpr bool covered() const { return !port.empty(); }
    constexpr bool hasAnalog() const { return analog.present(); }
    constexpr bool hasPps() const { return pps.present(); }
    constexpr bool hasSelect() const { return select.present(); }
};

// The parts of one data sheet whose headers give these pins the same names and addresses.
struct PartPins {
    std::array<Name, 8> devices; // "PIC16F1827", ...; the unused ones empty
    Pin tx, rx, ccp1;
};

std::span<const PartPins> pinTable();

// The entry of the device; nullptr for a part the table does not cover (and Generic PIC).
const PartPins* findPins(const Device& device);

} // namespace brevant::devices
