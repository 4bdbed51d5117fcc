// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/code.hpp"

#include <algorithm>

namespace brevant::snippets {

// Collects set-up steps as a list of operations and answers questions about that list. Each
// builder method appends one operation and returns the same Code, so calls can be chained and
// their order is the order of the operations. Nothing is checked against the device on the way in;
// missingNames later walks the list for absent registers and bits, and render passes the Code to
// the renderer of the dialect.
Code& Code::comment(std::string text)
{
    ops.emplace_back(Comment {std::move(text)});
    return *this;
}

Code& Code::write(Reg reg, int value, Radix radix)
{
    ops.emplace_back(WriteReg {reg, value, radix});
    return *this;
}

Code& Code::set(Reg reg, std::vector<Bit> bits)
{
    ops.emplace_back(SetBits {reg, std::move(bits), true});
    return *this;
}

Code& Code::clear(Reg reg, std::vector<Bit> bits)
{
    ops.emplace_back(SetBits {reg, std::move(bits), false});
    return *this;
}

Code& Code::field(Reg reg, std::vector<Bit> bits, int value)
{
    ops.emplace_back(WriteField {reg, std::move(bits), value});
    return *this;
}

Code& Code::masked(Reg reg, int shift, int width, int value)
{
    ops.emplace_back(WriteMasked {reg, shift, width, value});
    return *this;
}

// Both registers have the same type, so swapped arguments would compile and exchange the two
// bytes.
Code& Code::pair(Reg high, Reg low, int value, Radix radix)
{
    ops.emplace_back(WritePair {high, low, value, radix});
    return *this;
}

Code& Code::table(std::string name, std::vector<int> bytes)
{
    ops.emplace_back(Table {std::move(name), std::move(bytes)});
    return *this;
}

std::vector<std::pair<Bit, bool>> bitWrites(const SetBits& op)
{
    std::vector<std::pair<Bit, bool>> writes;
    for (const Bit& b : op.bits)
        writes.emplace_back(b, op.value);
    return writes;
}

std::vector<std::pair<Bit, bool>> bitWrites(const WriteField& op)
{
    std::vector<std::pair<Bit, bool>> writes;
    // The index is tested before it is decremented, so the unsigned loop ends after bit 0 and an
    // empty field gives no writes. Value 2 in three bits yields bits[2] = 0, bits[1] = 1, bits[0]
    // = 0; higher bits of the value are ignored.
    for (std::size_t i = op.bits.size(); i-- > 0;)
        writes.emplace_back(op.bits[i], ((op.value >> i) & 1) != 0);
    return writes;
}

namespace {

// Visitor with one overload per alternative of Op: a new operation type does not compile until it
// gets one here.
struct Missing {
    std::vector<std::string> names;

    void note(std::string_view name, bool present)
    {
        if (!present && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    }
    void reg(const Reg& r) { note(r.name, r.present()); }
    void bits(const Reg& r, const std::vector<Bit>& bits)
    {
        // The register goes first, so a lacking BAUDCON is listed ahead of its BRG16.
        reg(r);
        for (const Bit& b : bits)
            note(b.name, b.present());
    }

    void operator()(const Comment&) { }
    void operator()(const Table&) { }
    void operator()(const WriteReg& op) { reg(op.reg); }
    void operator()(const SetBits& op) { bits(op.reg, op.bits); }
    void operator()(const WriteField& op) { bits(op.reg, op.bits); }
    void operator()(const WriteMasked& op) { reg(op.reg); }
    void operator()(const WritePair& op)
    {
        reg(op.high);
        reg(op.low);
    }
};

} // namespace

std::vector<std::string> missingNames(const Code& code)
{
    Missing missing;
    // The visitor is passed as an lvalue, so its names build up over all operations.
    for (const Op& op : code.ops)
        std::visit(missing, op);
    return missing.names;
}

std::optional<std::string> render(const Code& code, const devices::Device& device, Dialect dialect)
{
    return dialect == Dialect::C ? renderC(code, device) : renderAsm(code, device);
}

} // namespace brevant::snippets
