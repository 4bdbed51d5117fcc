// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The LCD custom character designer.
//
//   CharDesigner           the eight 5 x 8 character slots, the selected one, and
//                          each slot's description and alias (this file, no Qt);
//                          texts() is what the window shows of it, setup() the
//                          facts the code snippets need
//   snippets::basic        the DEFINE, LCDOUT and CON lines for the clipboard
//                          (snippets/basic_lcd.hpp, no Qt)
//   PixelMatrix            one painted widget for a block of pixels: a grid cell,
//                          the LCD preview and the slot thumbnails
//   LcdSettingsGroup       the display wiring and timing lists
//   CustomCharacterWindow  fCustomCharacter, binding the controls to the above
//
// A click on a grid cell, a slot button or an edit button calls one operation
// of CharDesigner; the window then redraws everything from the designer's
// state (cells, preview, thumbnails, row labels, slot fields). The copy button
// hands setup(), the characters and the settings texts, to the BASIC dialect.
//
// Cells are numbered 0..39 as the HD44780 character generator RAM holds them:
// cell i is in row i / 5 (row 0 at the top) and column i % 5, where column 0 is
// the rightmost pixel, which is bit 0 of the row byte.

#include "snippets/lcd_setup.hpp"

#include <array>
#include <string>

namespace brevant::lcdchar {

inline constexpr int SlotCount = snippets::LcdCharacterCount;
inline constexpr int RowCount = snippets::LcdCharacterRows;
inline constexpr int RowWidth = 5;
inline constexpr int CellCount = RowCount * RowWidth;

using Pattern = std::array<bool, CellCount>;

// The row byte 0..31: bit k is the pixel in column k (bit 0 the rightmost).
int rowByte(const Pattern& pattern, int row);
std::array<int, RowCount> rowBytes(const Pattern& pattern);

// "$" and two upper-case hexadecimal digits: "$00" .. "$1F".
std::string byteLabel(int value);

// ", $0E, $11, ..." for the eight rows, top row first; empty for a pattern
// without any pixel on.
std::string slotData(const Pattern& pattern);

// The pattern of eight row bytes (bits above 4 are ignored).
Pattern patternOf(const std::array<int, RowCount>& rows);

enum class Shift { Up, Down, Left, Right };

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

    // Transforms of the selected character, its texts kept: a shift moves
    // every pixel one place and wraps the one pushed out round to the other
    // side; a mirror flips left and right (horizontally) or top and bottom
    // (vertically).
    void shift(Shift direction);
    void mirrorHorizontally();
    void mirrorVertically();

    // A whole character at once (pasted, opened or imported); an empty
    // pattern drops the texts as always.
    void setCharacter(int slot, const snippets::LcdCharacter& character);
    snippets::LcdCharacter character(int slot) const;
    bool anyDrawn() const;

    bool operator==(const CharDesigner&) const = default;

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

private:
    struct Slot {
        Pattern pattern {};
        std::string name;
        std::string alias;
        bool operator==(const Slot&) const = default;
    };

    // An empty character loses its description and alias.
    void dropTextsIfEmpty(int slot);

    std::array<Slot, SlotCount> slots_ {};
    int cur_ = 0;
};

// What the window shows of the designer, besides the patterns themselves.
struct Texts {
    std::array<std::string, RowCount> rowLabels; // the selected pattern's row bytes
    std::array<std::string, SlotCount> characterData; // each slot's rows, from a blank
    std::array<std::string, SlotCount> descriptions;
    std::array<std::string, SlotCount> aliases;
    std::array<bool, SlotCount> textsEditable {}; // description and alias: only for a drawn slot
};
Texts texts(const CharDesigner& designer);

// The facts the code of the drawn characters needs, with the display's wiring
// (written out only with includeWiring).
snippets::LcdSetup setup(const CharDesigner& designer, const snippets::LcdWiring& wiring, bool includeWiring);

} // namespace brevant::lcdchar
