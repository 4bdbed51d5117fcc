// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Each group of the pin set-up has its comment: the pins (with the reset values of the alternate
// pin function bits the code assumes), the analog selects, the PPS registers (with what to do when
// the user's code has locked them), then the TRIS bits. Writes to one register follow each other,
// so a set-up of TX and RX on one port reads as one group.

#include "snippets/pin_setup.hpp"

#include "devices/pins.hpp"

#include <vector>

namespace brevant::snippets {

namespace {

using devices::Pin;
using devices::TrisRule;

// One pin paired with the name the comments give it. The pin is borrowed from the device table
// entry that pinSetup looks up, so a Use must not outlive that entry.
struct Use {
    std::string_view function; // "TX", "RX", "CCP1"
    const Pin* pin;
};

// A bit written to the register the previous write went to joins it.
void writeBit(Code& code, const Reg& reg, const Bit& bit, bool value)
{
    // Only the last op is examined, so a comment or a write to another register in between starts
    // a new group and the order of writes never changes.
    if (!code.ops.empty()) {
        // A SetBits carries one value for all its bits, so a clear cannot join a set even on the
        // same register.
        if (auto* last = std::get_if<SetBits>(&code.ops.back());
            last != nullptr && last->reg.name == reg.name && last->value == value) {
            last->bits.push_back(bit);
            return;
        }
    }
    if (value)
        code.set(reg, {bit});
    else
        code.clear(reg, {bit});
}

// Builds an English list: one part gives "A", two give "A and B", three give "A, B and C", and an
// empty list gives an empty text.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

void pinsLine(Code& code, const std::vector<Use>& uses)
{
    std::vector<std::string> where;
    std::vector<std::string> assumed;
    // Counts select bits but not notes: the closing words about reset values appear only when a
    // select bit is named, while notes alone get the plain sentence.
    int selects = 0;
    for (const Use& u : uses) {
        where.push_back(std::string(u.function) + " on " + std::string(u.pin->port));
        selects += u.pin->hasSelect() ? 1 : 0;
        if (u.pin->hasSelect())
            assumed.push_back(
                std::string(u.pin->select.name) + " " + std::string(u.pin->selectBit.name) + " = 0");
        if (!u.pin->note.empty())
            assumed.push_back("the " + std::string(u.pin->note));
    }
    code.comment((uses.size() == 1 ? "Pin: " : "Pins: ") + joined(where));
    if (selects > 0)
        code.comment("This code assumes " + joined(assumed)
            + (selects == 1 ? ", its reset value" : ", their reset values"));
    else if (!assumed.empty())
        code.comment("This code assumes " + joined(assumed));
}

void analogSelects(Code& code, const std::vector<Use>& uses)
{
    bool any = false;
    for (const Use& u : uses) {
        if (!u.pin->hasAnalog())
            continue;
        // The heading waits for the first pin that has an analog select, so a set-up without one
        // gets no heading; that first pin also decides the wording.
        if (!any)
            code.comment(u.pin->digitalWhenSet ? "Digital I/O: the pins' PCFG bits set (1 = digital)"
                                               : "Digital I/O: analog select off");
        any = true;
        // The value that makes a pin digital is digitalWhenSet itself: true sets a PCFG bit, false
        // clears an analog select.
        writeBit(code, u.pin->analog, u.pin->analogBit, u.pin->digitalWhenSet);
    }
}

void ppsRegisters(Code& code, const std::vector<Use>& uses)
{
    std::vector<std::string> routes;
    for (const Use& u : uses) {
        // Routes read in signal direction: an input goes from port to function, and every other
        // rule, Module included, from function to port.
        if (u.pin->hasPps())
            routes.push_back(u.pin->rule == TrisRule::Input
                    ? std::string(u.pin->port) + " to " + std::string(u.function)
                    : std::string(u.function) + " to " + std::string(u.pin->port));
    }
    if (routes.empty())
        return;
    code.comment("Peripheral pin select: " + joined(routes));
    code.comment(
        "PPS is unlocked after reset: run this before your code locks it (PPSLOCKED = 1); once locked,");
    code.comment("only PPSLOCK = 0x55, 0xAA, then PPSLOCKED = 0 (interrupts off, PPS1WAY = 0) unlocks it");
    for (const Use& u : uses) {
        if (u.pin->hasPps())
            code.write(u.pin->pps, u.pin->ppsCode, Radix::Hex);
    }
}

// Sorts the functions by rule for one summary comment, then writes the bits.
void trisBits(Code& code, const std::vector<Use>& uses)
{
    std::vector<std::string> inputs, outputs, driven;
    for (const Use& u : uses) {
        switch (u.pin->rule) {
        case TrisRule::Input:
            inputs.emplace_back(u.function);
            break;
        case TrisRule::Output:
            outputs.emplace_back(u.function);
            break;
        case TrisRule::Module:
            driven.emplace_back(u.function);
            break;
        }
    }
    std::vector<std::string> parts;
    if (!inputs.empty())
        parts.push_back(joined(inputs) + (inputs.size() == 1 ? " an input" : " inputs"));
    if (!outputs.empty())
        parts.push_back(joined(outputs) + (outputs.size() == 1 ? " an output" : " outputs"));
    std::string text = "TRIS: " + joined(parts);
    if (!driven.empty())
        text += "; setting SPEN makes " + joined(driven) + " an output";
    // Reached when several pins are all inputs, as in "TRIS: TX and RX inputs", where TX as an
    // input would otherwise look like a mistake.
    if (uses.size() > 1 && outputs.empty() && driven.empty())
        text += ", as the data sheet asks (the module drives TX)";
    code.comment(text);
    for (const Use& u : uses) {
        // Module pins are named in the comment but their TRIS bit is left alone. Input writes 1
        // and Output 0, so two inputs on one port merge into one op, while an input and an output
        // stay separate.
        if (u.pin->rule != TrisRule::Module)
            writeBit(code, u.pin->tris, u.pin->trisBit, u.pin->rule == TrisRule::Input);
    }
}

constexpr std::string_view UncoveredUsart
    = "Pins: set RX's TRIS bit and, where the part has them, clear the analog "
      "selects (ANSEL) of RX and TX and write their PPS registers, as its "
      "data sheet asks";
constexpr std::string_view UncoveredCcp1
    = "CCP1 pin: clear its TRIS bit to make it an output and, where the part "
      "has them, clear its analog select (ANSEL) and write its PPS register";

} // namespace

void pinSetup(Code& code, const devices::Device& device, Peripheral peripheral)
{
    const devices::PartPins* entry = devices::findPins(device);
    std::vector<Use> uses;
    if (entry != nullptr) {
        // The USART needs both pins covered; with only one known, the general advice is given
        // instead of half a set-up.
        if (peripheral == Peripheral::Usart && entry->tx.covered() && entry->rx.covered())
            uses = {{"TX", &entry->tx}, {"RX", &entry->rx}};
        else if (peripheral == Peripheral::Ccp1 && entry->ccp1.covered())
            uses = {{"CCP1", &entry->ccp1}};
    }
    // Empty when the device has no entry or a needed pin is not covered.
    if (uses.empty()) {
        code.comment(std::string(peripheral == Peripheral::Usart ? UncoveredUsart : UncoveredCcp1));
        return;
    }
    // TRIS comes last, so a pin that is still an input becomes an output only after its analog
    // select and PPS route are written.
    pinsLine(code, uses);
    analogSelects(code, uses);
    ppsRegisters(code, uses);
    trisBits(code, uses);
}

} // namespace brevant::snippets
