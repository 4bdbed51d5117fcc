// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The LCD custom character designer.
//
//   CharDesigner           the eight 5 x 8 character slots, the selected one, and
//                          each slot's description and alias (this file, no Qt)
//   copyClipText           the DEFINE, LCDOUT and CON lines for the clipboard
//                          (lcd_code.hpp, no Qt)
//   PixelMatrix            one painted widget for a block of pixels: a grid cell,
//                          the LCD preview and the slot thumbnails
//   LcdSettingsGroup       the display wiring and timing lists
//   CustomCharacterWindow  fCustomCharacter, binding the controls to the above
//
// A click on a grid cell, a slot button or an edit button calls one operation
// of CharDesigner; the window then redraws everything from the designer's
// state (cells, preview, thumbnails, row labels, slot fields). The copy button
// hands the slot texts and the settings texts to copyClipText.
//
// Cells are numbered 0..39 as the HD44780 character generator RAM holds them:
// cell i is in row i / 5 (row 0 at the top) and column i % 5, where column 0 is
// the rightmost pixel, which is bit 0 of the row byte.

#include <array>
#include <string>

namespace brevant::lcdchar {

inline constexpr int SlotCount = 8;
inline constexpr int RowCount = 8;
inline constexpr int RowWidth = 5;
inline constexpr int CellCount = RowCount * RowWidth;

using Pattern = std::array<bool, CellCount>;

// The row byte 0..31: bit k is the pixel in column k (bit 0 the rightmost).
int rowByte(const Pattern& pattern, int row);

// "$" and two upper-case hexadecimal digits: "$00" .. "$1F".
std::string byteLabel(int value);

// ", $0E, $11, ..." for the eight rows, top row first; empty for a pattern
// without any pixel on.
std::string slotData(const Pattern& pattern);

// "LCDOUT $FE, $40" + 8 * slot: the Set CGRAM Address command of the slot.
std::string slotCommand(int slot);

// What the code generator reads of one slot.
struct SlotLines {
    std::string command;
    std::string data;
    std::string name;
    std::string alias;
};

class CharDesigner {
public:
    // Slot 0 selected, every slot empty.
    CharDesigner() = default;

    // Operations; an index out of range is ignored.
    void toggleCell(int cell);
    void selectSlot(int slot);
    // The whole pattern at once: the description and alias survive unless the
    // result is empty (a full grid inverted).
    void invertAll();
    void clear();
    void deleteSelected();
    void deleteAll();

    // What the user typed into a slot's description and alias fields; ignored
    // for an empty slot, whose fields are disabled.
    void setName(int slot, std::string text);
    void setAlias(int slot, std::string text);

    int curSlot() const { return cur_; }
    // The working grid is always the selected slot's pattern.
    const Pattern& grid() const { return slots_[cur_].pattern; }
    const Pattern& pattern(int slot) const { return slots_.at(slot).pattern; }
    // lLine[row]: the byte of that grid row.
    std::string rowLabel(int row) const;
    std::string slotData(int slot) const;
    // tChar[slot]: the data text without its first character (starts with a blank).
    std::string charText(int slot) const;
    // Description and alias can be edited only while the slot has a pixel on.
    bool fieldsEnabled(int slot) const;
    const std::string& name(int slot) const { return slots_.at(slot).name; }
    const std::string& alias(int slot) const { return slots_.at(slot).alias; }

    std::array<SlotLines, SlotCount> slotLines() const;

private:
    struct Slot {
        Pattern pattern {};
        std::string name;
        std::string alias;
    };

    // An empty character loses its description and alias.
    void dropTextsIfEmpty(int slot);

    std::array<Slot, SlotCount> slots_ {};
    int cur_ = 0;
};

} // namespace brevant::lcdchar
