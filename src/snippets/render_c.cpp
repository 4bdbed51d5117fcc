// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// C with XC8's names, which SDCC's PIC headers share: a register is written by its name
// (SPBRG = 129;), a bit through the register's bit-field struct (TXSTAbits.BRGH = 1;).

#include "shell/numtext.hpp"
#include "snippets/code.hpp"

#include <cstdio>

namespace brevant::snippets {

namespace {

std::string hex(int value, int digits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, static_cast<unsigned>(value));
    return buffer;
}

std::string number(int value, Radix radix, int digits)
{
    return radix == Radix::Decimal ? std::to_string(value) : hex(value, digits);
}

struct CWriter {
    std::string out;

    void line(const std::string& text) { out += text + shell::CrLf; }
    // A header that has a bit name in two registers calls one PS0_OPTION_REG; in the register's
    // bit-field struct it is plainly PS0.
    void bit(const Reg& reg, const Bit& bit, bool value)
    {
        std::string_view name = bit.name;
        const std::string suffix = "_" + std::string(reg.name);
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
            name.remove_suffix(suffix.size());
        line(std::string(reg.name) + "bits." + std::string(name) + " = " + (value ? "1;" : "0;"));
    }

    void operator()(const Comment& op) { line("/* " + op.text + " */"); }
    void operator()(const WriteReg& op)
    {
        line(std::string(op.reg.name) + " = " + number(op.value, op.radix, 2) + ";");
    }
    void operator()(const SetBits& op) { bits(op.reg, bitWrites(op)); }
    void operator()(const WriteField& op) { bits(op.reg, bitWrites(op)); }
    void bits(const Reg& reg, const std::vector<std::pair<Bit, bool>>& writes)
    {
        for (const auto& [b, value] : writes)
            bit(reg, b, value);
    }
    // ADCON1 = (ADCON1 & 0x8F) | (5 << 4);
    void operator()(const WriteMasked& op)
    {
        const std::string name(op.reg.name);
        line(name + " = (" + name + " & " + hex(~op.mask() & 0xFF, 2) + ") | (" + std::to_string(op.value)
            + " << " + std::to_string(op.shift) + ");");
    }
    void operator()(const WritePair& op)
    {
        line(std::string(op.high.name) + " = " + number((op.value >> 8) & 0xFF, op.radix, 2) + ";");
        line(std::string(op.low.name) + " = " + number(op.value & 0xFF, op.radix, 2) + ";");
    }
    void operator()(const Table& op)
    {
        std::string text = "const unsigned char " + op.name + "[" + std::to_string(op.bytes.size()) + "] = {";
        for (std::size_t i = 0; i < op.bytes.size(); ++i)
            text += (i == 0 ? " " : ", ") + hex(op.bytes[i], 2);
        line(text + " };");
    }
};

} // namespace

std::optional<std::string> renderC(const Code& code, const devices::Device&)
{
    if (!missingNames(code).empty())
        return std::nullopt;
    CWriter writer;
    writer.line("/* " + code.title + " */");
    for (const Op& op : code.ops)
        std::visit(writer, op);
    return writer.out;
}

} // namespace brevant::snippets
