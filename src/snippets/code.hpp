// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Set-up code for a PIC, independent of the language it is written in: a title and a list of
// operations on the registers and bits of a device record (write a register, set or clear bits, a
// multi-bit field, a field of unnamed bits by mask, a 16-bit pair high byte first, a byte table). A tool's
// builder produces a Code from its set-up facts and the chosen device; renderC and renderAsm turn it into
// XC8/SDCC C or a gpasm/MPASM fragment.
//
// The registers and bits come from the device record, so a snippet can only name what the device's
// header has. One the device lacks (no BAUDCON on a 16F877A) is kept in the Code but never written:
// missingNames lists it and both renderers refuse the Code.

#include "devices/device.hpp"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brevant::snippets {

using devices::Bit;
using devices::Reg;

// How a written value reads: a count in decimal (SPBRG = d'129'), a pattern of bits in binary
// (b'00100100'; C has no binary literals, so C writes it in hex), or hex.
enum class Radix { Decimal, Binary, Hex };

struct Comment {
    std::string text;
};

struct WriteReg {
    Reg reg;
    int value = 0; // 0..255
    Radix radix = Radix::Binary;
};

// Each bit set (value true) or cleared, in the order given.
struct SetBits {
    Reg reg;
    std::vector<Bit> bits;
    bool value = true;
};

// A field of several bits, bits[0] its lowest: bit i of value goes to bits[i].
struct WriteField {
    Reg reg;
    std::vector<Bit> bits;
    int value = 0;
};

// A 16-bit value into a high and a low register, the high byte first (the order SPBRGH:SPBRG and
// PIC18's TMR0H:TMR0L need: TMR0H is latched on the write of TMR0L).
struct WritePair {
    Reg high;
    Reg low;
    int value = 0; // 0..65535
    Radix radix = Radix::Decimal;
};

// A field of width bits from bit shift of a register whose header names none of them (ADCS2..0 in
// ADCON1 on a 16F1509): read, change, write, so the register's other bits stay as they are.
struct WriteMasked {
    Reg reg;
    int shift = 0;
    int width = 1;
    int value = 0; // the field's value, 0 .. 2^width - 1
    constexpr int mask() const { return ((1 << width) - 1) << shift; } // the field's bits
};

// A named table of bytes (character patterns): a const array in C, retlw lines in assembly.
struct Table {
    std::string name;
    std::vector<int> bytes;
};

using Op = std::variant<Comment, WriteReg, SetBits, WriteField, WriteMasked, WritePair, Table>;

struct Code {
    std::string title; // the snippet's first line, a comment
    std::vector<Op> ops;

    Code() = default;
    explicit Code(std::string firstLine)
        : title(std::move(firstLine))
    {
    }

    Code& comment(std::string text);
    Code& write(Reg reg, int value, Radix radix = Radix::Binary);
    Code& set(Reg reg, std::vector<Bit> bits);
    Code& clear(Reg reg, std::vector<Bit> bits);
    Code& field(Reg reg, std::vector<Bit> bits, int value);
    Code& masked(Reg reg, int shift, int width, int value);
    Code& pair(Reg high, Reg low, int value, Radix radix = Radix::Decimal);
    Code& table(std::string name, std::vector<int> bytes);
};

// The bits a SetBits or WriteField writes, with their values, in the order both dialects write them
// (a field from its highest bit down).
std::vector<std::pair<Bit, bool>> bitWrites(const SetBits& op);
std::vector<std::pair<Bit, bool>> bitWrites(const WriteField& op);

// The names of the registers and bits the Code uses and its device lacks, each once, in order.
std::vector<std::string> missingNames(const Code& code);

enum class Dialect { C, Assembly };

// nullopt when missingNames is not empty. Lines end in CR LF, like every copied text.
std::optional<std::string> renderC(const Code& code, const devices::Device& device);
std::optional<std::string> renderAsm(const Code& code, const devices::Device& device);
std::optional<std::string> render(const Code& code, const devices::Device& device, Dialect dialect);

} // namespace brevant::snippets
