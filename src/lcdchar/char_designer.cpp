// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/char_designer.hpp"

#include "snippets/basic_lcd.hpp"

#include <algorithm>
#include <utility>

namespace brevant::lcdchar {
namespace {

// Keeps the designer's slots and turns their pixels into row bytes, labels and code data. Edits go
// to the slot at cur_, and those that can switch off the last pixel end in dropTextsIfEmpty, so a
// slot without pixels holds no description or alias. Shifts and mirrors only rearrange pixels and
// need no such step. On the way out, rowByte feeds rowBytes, which slotData, charText and
// character build on; patternOf is the way back in, used by setCharacter. texts() and setup() read
// the designer through its public methods and change nothing.
bool isEmpty(const Pattern& pattern)
{
    return std::none_of(pattern.begin(), pattern.end(), [](bool on) { return on; });
}

bool validSlot(int slot) { return slot >= 0 && slot < SlotCount; }

} // namespace

int rowByte(const Pattern& pattern, int row)
{
    int value = 0;
    // Columns 1, 2 and 3 on give 2 + 4 + 8 = 14, or $0E. The row is not checked, so the caller
    // must keep it in 0..7.
    for (int column = 0; column < RowWidth; ++column)
        if (pattern[row * RowWidth + column])
            value |= 1 << column;
    return value;
}

std::array<int, RowCount> rowBytes(const Pattern& pattern)
{
    std::array<int, RowCount> rows {};
    for (int row = 0; row < RowCount; ++row)
        rows[static_cast<std::size_t>(row)] = rowByte(pattern, row);
    return rows;
}

// The designer shows its bytes as the BASIC lines write them.
std::string byteLabel(int value) { return snippets::basic::hexByte(value); }

std::string slotData(const Pattern& pattern)
{
    return isEmpty(pattern) ? std::string() : snippets::basic::lcdRowData(rowBytes(pattern));
}

Pattern patternOf(const std::array<int, RowCount>& rows)
{
    Pattern pattern {};
    // The byte 17 ($11) switches on columns 0 and 4 of its row; the shift binds tighter than the
    // mask.
    for (int row = 0; row < RowCount; ++row)
        for (int column = 0; column < RowWidth; ++column)
            pattern[static_cast<std::size_t>(row * RowWidth + column)]
                = (rows[static_cast<std::size_t>(row)] >> column & 1) != 0;
    return pattern;
}

void CharDesigner::toggleCell(int cell)
{
    if (cell < 0 || cell >= CellCount)
        return;
    bool& pixel = slots_[cur_].pattern[cell];
    pixel = !pixel;
    dropTextsIfEmpty(cur_);
}

void CharDesigner::selectSlot(int slot)
{
    if (!validSlot(slot))
        return;
    cur_ = slot;
    dropTextsIfEmpty(cur_);
}

void CharDesigner::invertAll()
{
    for (bool& pixel : slots_[cur_].pattern)
        pixel = !pixel;
    dropTextsIfEmpty(cur_);
}

void CharDesigner::clear() { deleteSelected(); }

void CharDesigner::deleteSelected()
{
    slots_[cur_].pattern = {};
    dropTextsIfEmpty(cur_);
}

void CharDesigner::deleteAll()
{
    // deleteSelected works on cur_, so the loop moves the selection along and slot 0 is selected
    // again afterwards.
    for (int slot = 0; slot < SlotCount; ++slot) {
        cur_ = slot;
        deleteSelected();
    }
    selectSlot(0);
}

// The fields of an empty slot are disabled: it never holds a text, so an alias
// always belongs to a drawn character.
void CharDesigner::setName(int slot, std::string text)
{
    // The range test must come first: fieldsEnabled reads the slot with at(), which throws for a
    // bad index.
    if (validSlot(slot) && fieldsEnabled(slot))
        slots_[slot].name = std::move(text);
}

void CharDesigner::setAlias(int slot, std::string text)
{
    if (validSlot(slot) && fieldsEnabled(slot))
        slots_[slot].alias = std::move(text);
}

// Column 0 is the rightmost pixel: moving right lowers the column.
void CharDesigner::shift(Shift direction)
{
    // A copy, not a reference: grid() is the very pattern written below, and cells already moved
    // would otherwise be read again.
    const Pattern old = grid();
    Pattern& moved = slots_[cur_].pattern;
    for (int row = 0; row < RowCount; ++row)
        for (int column = 0; column < RowWidth; ++column) {
            int r = row;
            int c = column;
            switch (direction) {
            case Shift::Up:
                // r and c name the cell to copy from: row 0 takes row 1, and row 7 wraps to row 0.
                r = (row + 1) % RowCount;
                break;
            case Shift::Down:
                // Adding RowCount - 1 steps back one row without a negative operand, whose
                // remainder would be negative: row 0 takes row 7.
                r = (row + RowCount - 1) % RowCount;
                break;
            case Shift::Left:
                c = (column + RowWidth - 1) % RowWidth;
                break;
            case Shift::Right:
                c = (column + 1) % RowWidth;
                break;
            }
            moved[static_cast<std::size_t>(row * RowWidth + column)]
                = old[static_cast<std::size_t>(r * RowWidth + c)];
        }
}

void CharDesigner::mirrorHorizontally()
{
    const Pattern old = grid();
    // The row stays and the column becomes 4 minus itself: cell 5 takes cell 9, while cell 7 in
    // the middle column keeps its value.
    for (int i = 0; i < CellCount; ++i)
        slots_[cur_].pattern[static_cast<std::size_t>(i)]
            = old[static_cast<std::size_t>(i / RowWidth * RowWidth + RowWidth - 1 - i % RowWidth)];
}

void CharDesigner::mirrorVertically()
{
    const Pattern old = grid();
    // The column stays and the row becomes 7 minus itself: cell 3 takes cell 38.
    for (int i = 0; i < CellCount; ++i)
        slots_[cur_].pattern[static_cast<std::size_t>(i)]
            = old[static_cast<std::size_t>((RowCount - 1 - i / RowWidth) * RowWidth + i % RowWidth)];
}

void CharDesigner::setCharacter(int slot, const snippets::LcdCharacter& character)
{
    if (!validSlot(slot))
        return;
    slots_[slot] = {patternOf(character.rows), character.description, character.alias};
    dropTextsIfEmpty(slot);
}

snippets::LcdCharacter CharDesigner::character(int slot) const
{
    // Unlike the setters, which ignore a bad slot, this throws std::out_of_range through at().
    return {rowBytes(pattern(slot)), name(slot), alias(slot)};
}

bool CharDesigner::anyDrawn() const
{
    return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return !isEmpty(s.pattern); });
}

std::string CharDesigner::rowLabel(int row) const { return byteLabel(rowByte(grid(), row)); }

std::string CharDesigner::slotData(int slot) const { return lcdchar::slotData(pattern(slot)); }

std::string CharDesigner::charText(int slot) const
{
    const std::string data = slotData(slot);
    // ", $0E" becomes " $0E". Empty data is returned as it is, since substr(1) of an empty string
    // throws.
    return data.empty() ? data : data.substr(1);
}

bool CharDesigner::fieldsEnabled(int slot) const { return !isEmpty(pattern(slot)); }

void CharDesigner::dropTextsIfEmpty(int slot)
{
    Slot& s = slots_[slot];
    if (isEmpty(s.pattern)) {
        s.name.clear();
        s.alias.clear();
    }
}

Texts texts(const CharDesigner& designer)
{
    Texts shown;
    for (int row = 0; row < RowCount; ++row)
        shown.rowLabels[static_cast<std::size_t>(row)] = designer.rowLabel(row);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        shown.characterData[k] = designer.charText(slot);
        shown.descriptions[k] = designer.name(slot);
        shown.aliases[k] = designer.alias(slot);
        shown.textsEditable[k] = designer.fieldsEnabled(slot);
    }
    return shown;
}

snippets::LcdSetup setup(const CharDesigner& designer, const snippets::LcdWiring& wiring, bool includeWiring)
{
    snippets::LcdSetup facts {.includeWiring = includeWiring, .wiring = wiring};
    // Empty slots go along too, with zero rows and empty texts, so the index stays the slot
    // number.
    for (int slot = 0; slot < SlotCount; ++slot)
        facts.characters[static_cast<std::size_t>(slot)] = designer.character(slot);
    return facts;
}

} // namespace brevant::lcdchar
