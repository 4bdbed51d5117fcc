// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Character data taken back from source code: the designer's own copied
// text, PIC BASIC LCDOUT lines and $xx lists, C arrays of 0x.., 0b.. or
// decimal numbers (Arduino's B00100 too), and assembler lists with ..h.
//
// A group is a run of comma-separated numbers: one pair of braces or
// brackets, or a bare list (a line that ends in a comma goes on in the next).
// Numbers inside parentheses (call arguments) and a lone number (an array
// size, a DEFINE value) are not groups. Every 8 numbers of a group are one
// character, top row first.
//
// "LCDOUT $FE, $40 + 8 * n, ..." loads character n and the ones after it, as
// the display's address counter does; the comment after it is the
// description when the line loads one character, and "Name CON n" lines give
// such characters their alias. LCDOUT lines of other commands are skipped.
// Every other character fills the next slot that is empty, from slot 0.
//
// All or nothing: a group that is not whole characters of values 0..31, a
// character loaded twice, or more characters than empty slots gives one
// message naming the group and why, and no characters.

#include "snippets/lcd_setup.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::lcdchar {

struct ImportedCharacter {
    int slot = 0;
    std::array<int, snippets::LcdCharacterRows> rows {};
    bool hasTexts = false; // from an LCDOUT line: description and alias replace the slot's
    std::string description;
    std::string alias;
};

struct CodeImport {
    std::vector<ImportedCharacter> characters; // in slot order
    std::string error; // empty exactly when the import can be applied
};

// drawn[k]: slot k has a pixel on, so only an LCDOUT line for k replaces it.
CodeImport importCode(std::string_view text, const std::array<bool, snippets::LcdCharacterCount>& drawn);

// The slots an import filled, in order: "0", "0, 1", "0–7" (a run of three
// or more), "0–2, 5".
std::string importedSlots(const CodeImport& result);
// What the designer says after an import: "Imported 1 character into slot 0",
// "Imported 8 characters into slots 0–7".
std::string importNote(const CodeImport& result);

} // namespace brevant::lcdchar
