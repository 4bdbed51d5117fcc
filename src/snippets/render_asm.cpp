// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A gpasm/MPASM fragment for the lines after the device's #include: no list, #include, __config, org
// or end; registers and bits by their header names; every number with an explicit radix (d'129',
// b'00100100', 0x24). Before a register outside the bank in use comes a banksel (on PIC18 only for
// registers outside the access bank, 0xF80..0xFFF on every part), and a PIC16 fragment that changed
// the bank selects bank 0 again at its end, so the code that follows finds the bank it expects.

#include "shell/numtext.hpp"
#include "snippets/code.hpp"

#include <cstdio>

namespace brevant::snippets {

namespace {

std::string number(int value, Radix radix)
{
    char buffer[24];
    switch (radix) {
    case Radix::Decimal:
        std::snprintf(buffer, sizeof buffer, "d'%d'", value);
        break;
    case Radix::Hex:
        std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(value));
        break;
    case Radix::Binary: {
        std::string bits;
        for (int i = 7; i >= 0; --i)
            bits += ((value >> i) & 1) != 0 ? '1' : '0';
        return "b'" + bits + "'";
    }
    }
    return buffer;
}

struct AsmWriter {
    const devices::Device& device;
    std::string out;
    int bank = -1; // the bank the last banksel selected; -1 before the first

    void line(const std::string& text) { out += text + shell::CrLf; }
    void instruction(std::string_view mnemonic, const std::string& operands)
    {
        std::string text = "        " + std::string(mnemonic);
        text.append(mnemonic.size() < 8 ? 8 - mnemonic.size() : 1, ' ');
        line(text + operands);
    }

    // Registers every bank reaches without a banksel: PIC18's access bank; on PIC16 the core
    // registers mirrored in each bank (INDF, PCL, STATUS, FSR, PCLATH, INTCON; enhanced mid-range
    // parts mirror 0x00..0x0B).
    bool everyBank(const Reg& reg) const
    {
        if (device.isPic18())
            return reg.address >= 0xF80;
        const int offset = reg.address & 0x7F;
        if (device.family == devices::Family::EnhancedMidRange)
            return offset < 0x0C;
        return offset == 0x00 || offset == 0x02 || offset == 0x03 || offset == 0x04 || offset == 0x0A
            || offset == 0x0B;
    }
    int bankOf(const Reg& reg) const { return reg.address >> (device.isPic18() ? 8 : 7); }

    void select(const Reg& reg)
    {
        if (everyBank(reg) || bankOf(reg) == bank)
            return;
        instruction("banksel", std::string(reg.name));
        bank = bankOf(reg);
    }
    void store(const Reg& reg, int value, Radix radix)
    {
        select(reg);
        instruction("movlw", number(value, radix));
        instruction("movwf", std::string(reg.name));
    }
    void bit(const Reg& reg, const Bit& bit, bool value)
    {
        select(reg);
        instruction(value ? "bsf" : "bcf", std::string(reg.name) + ", " + std::string(bit.name));
    }
    void finish()
    {
        if (!device.isPic18() && bank > 0)
            instruction("banksel", "0");
    }

    void operator()(const Comment& op) { line("; " + op.text); }
    void operator()(const WriteReg& op) { store(op.reg, op.value, op.radix); }
    void operator()(const SetBits& op) { bits(op.reg, bitWrites(op)); }
    void operator()(const WriteField& op) { bits(op.reg, bitWrites(op)); }
    void bits(const Reg& reg, const std::vector<std::pair<Bit, bool>>& writes)
    {
        for (const auto& [b, value] : writes)
            bit(reg, b, value);
    }
    // Read, keep the other bits, add the field's, write back; the field's value 0 needs no iorlw.
    void operator()(const WriteMasked& op)
    {
        const std::string name(op.reg.name);
        select(op.reg);
        instruction("movf", name + ", W");
        instruction("andlw", number(~op.mask() & 0xFF, Radix::Binary));
        if (op.value != 0)
            instruction("iorlw", number((op.value << op.shift) & op.mask(), Radix::Binary));
        instruction("movwf", name);
    }
    void operator()(const WritePair& op)
    {
        store(op.high, (op.value >> 8) & 0xFF, op.radix);
        store(op.low, op.value & 0xFF, op.radix);
    }
    void operator()(const Table& op)
    {
        line(op.name);
        for (int byte : op.bytes)
            instruction("retlw", number(byte, Radix::Binary));
    }
};

} // namespace

std::optional<std::string> renderAsm(const Code& code, const devices::Device& device)
{
    if (!missingNames(code).empty())
        return std::nullopt;
    AsmWriter writer {device, {}};
    writer.line("; " + code.title);
    for (const Op& op : code.ops)
        std::visit(writer, op);
    writer.finish();
    return writer.out;
}

} // namespace brevant::snippets
