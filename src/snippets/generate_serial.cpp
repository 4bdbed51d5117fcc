// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The baud-rate generator in C and assembly: TX's and RX's pins (pin_setup.hpp), the generator
// (SPBRGH before SPBRG in the 16-bit mode), TXSTA with TXEN and BRGH, then RCSTA with SPEN and
// CREN, which turns the port on last.
// BRGH, BRG16 and the generator value always come from one mode of the calculation, and on a
// part with BRG16 the bit is written in both modes, so a generator value made for one mode never
// runs in another (a rate four times off).
//
// Generic PIC writes the PIC16F877A's names. Its EUSART code needs BAUDCTL and SPBRGH, which the
// PIC16F877A lacks, so it uses the PIC16F887's: the same TXSTA, RCSTA and SPBRG at the same
// addresses, with the EUSART's registers beside them. One device's names throughout means the
// fragment assembles as it stands for that part, and the note under the title says whose they are.
//
// A rate a UART will not keep still gets its code, with a warning right under the title: above
// 2 % as the title shows the error, more than a receiver tolerates in total (the other end of the
// line takes its share too). The error is judged at the title's two decimals, the way the windows
// judge the shown error when they colour it red, so a title reading "+2.00 %" never warns.

#include "shell/numtext.hpp"
#include "snippets/code_title.hpp"
#include "snippets/generate.hpp"
#include "snippets/pin_setup.hpp"

#include <cmath>

namespace brevant::snippets {

namespace {

using devices::Device;

constexpr std::string_view GenericEusartFrom = "PIC16F887";
constexpr std::string_view GenericEusartNote
    = "generic mid-range names (PIC16F877A, with the PIC16F887's BAUDCTL and SPBRGH); choose your device "
      "for exact names";

bool hasBrg16Bit(const Device& d) { return d.usart.baudcon.present() && d.usart.brg16.present(); }

std::string onOff(bool on) { return on ? "1" : "0"; }

struct SerialFacts {
    bool brgh = false;
    bool brg16 = false;
    int generator = 0;
};

// The generator, then the transmitter and the port, in the names of `names`; `shown` is the device
// the user chose.
Generated serialCode(
    Code code, const Device& names, const Device& shown, const SerialFacts& f, Dialect dialect)
{
    const auto& u = names.usart;
    if (u.count >= 2)
        code.comment("EUSART1, the first of the device's " + std::to_string(u.count));
    pinSetup(code, shown, Peripheral::Usart);
    if (hasBrg16Bit(names)) {
        code.comment(f.brg16 ? "Enable 16 bit baudrate generator" : "8 bit baudrate generator");
        if (f.brg16)
            code.set(u.baudcon, {u.brg16});
        else
            code.clear(u.baudcon, {u.brg16});
    }
    if (f.brg16)
        code.pair(u.spbrgh, u.spbrgl, f.generator);
    else
        code.write(u.spbrgl, f.generator, Radix::Decimal);
    const RegValue tx = regValue(f.brgh ? std::vector<Bit> {u.txen, u.brgh} : std::vector<Bit> {u.txen});
    const RegValue rc = regValue({u.spen, u.cren});
    for (const RegValue& m : {tx, rc}) {
        if (!m.missing.empty())
            return lacks(shown, m.missing);
    }
    code.comment(f.brgh ? "Enable transmit, BRGH = 1" : "Enable transmit, BRGH = 0");
    code.write(u.txsta, tx.value);
    code.comment("Enable serial port & continuous receive");
    code.write(u.rcsta, rc.value);
    return generated(code, names, dialect);
}

constexpr double MostPercentAReceiverKeeps = 2;

// The title, "PIC16F877A, 20 MHz: 9615 baud, +0.16 % (settings)" with the rate as the window shows
// it, and the warning under it when the error is more than a receiver keeps.
Code rateCode(const Device& d, double oscMHz, const std::string& calcBaudText, double error,
    const std::string& settings)
{
    const std::string percent = signedPercent(error);
    Code code {deviceAndOsc(d, oscMHz) + ": " + calcBaudText + ", " + percent + " (" + settings + ")"};
    if (std::fabs(shell::readNumber(percent)) > MostPercentAReceiverKeeps)
        code.comment("Warning: the baud rate is off by " + percent + "; a UART link will likely fail");
    return code;
}

} // namespace

Generated usartCode(const UsartSetup& setup, const Device& device, Dialect dialect)
{
    if (!device.hasUsart())
        return moduleMissing(device, "USART");
    Code code = rateCode(device, setup.oscMHz, setup.calcBaudText, setup.error,
        "BRGH = " + onOff(setup.brgh) + ", " + std::string(device.usart.spbrgl.name) + " = "
            + std::to_string(setup.spbrg));
    addGenericNote(code, device);
    return serialCode(std::move(code), device, device, {setup.brgh, false, setup.spbrg}, dialect);
}

Generated eusartCode(const EusartSetup& setup, const Device& device, Dialect dialect)
{
    if (!device.hasUsart())
        return moduleMissing(device, "EUSART");
    if (setup.brg16 && !device.hasBrg16())
        return noCode("no-brg16", {std::string(device.name)}, "BRG16 is not on " + std::string(device.name));
    const Device* names = &device;
    if (device.generic) {
        if (const Device* found = devices::findDevice(GenericEusartFrom).device)
            names = found;
    }
    // The generator as the header of the part whose names the code writes calls it.
    const std::string low(names->usart.spbrgl.name);
    const std::string generator = setup.brg16
        ? std::string(names->usart.spbrgh.name) + ":" + low + " = " + std::to_string(setup.generator)
        : low + " = " + std::to_string(setup.spbrg());
    Code code = rateCode(device, setup.oscMHz, setup.calcBaudText, setup.error,
        "BRGH = " + onOff(setup.brgh) + ", BRG16 = " + onOff(setup.brg16) + ", " + generator);
    if (device.generic)
        code.comment(std::string(GenericEusartNote));
    const int value = setup.brg16 ? setup.generator : setup.spbrg();
    return serialCode(std::move(code), *names, device, {setup.brgh, setup.brg16, value}, dialect);
}

} // namespace brevant::snippets
