// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/char_designer.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace brevant::lcdchar {
namespace {

bool isEmpty(const Pattern& pattern)
{
    return std::none_of(pattern.begin(), pattern.end(), [](bool on) { return on; });
}

bool validSlot(int slot) { return slot >= 0 && slot < SlotCount; }

} // namespace

int rowByte(const Pattern& pattern, int row)
{
    int value = 0;
    for (int column = 0; column < RowWidth; ++column)
        if (pattern[row * RowWidth + column])
            value |= 1 << column;
    return value;
}

std::string byteLabel(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "$%02X", static_cast<unsigned>(value & 0xFF));
    return text;
}

std::string slotData(const Pattern& pattern)
{
    if (isEmpty(pattern))
        return {};
    std::string text;
    for (int row = 0; row < RowCount; ++row)
        text += ", " + byteLabel(rowByte(pattern, row));
    return text;
}

std::string slotCommand(int slot) { return "LCDOUT $FE, " + byteLabel(0x40 + 8 * slot); }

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
    if (validSlot(slot) && fieldsEnabled(slot))
        slots_[slot].name = std::move(text);
}

void CharDesigner::setAlias(int slot, std::string text)
{
    if (validSlot(slot) && fieldsEnabled(slot))
        slots_[slot].alias = std::move(text);
}

std::string CharDesigner::rowLabel(int row) const { return byteLabel(rowByte(grid(), row)); }

std::string CharDesigner::slotData(int slot) const { return lcdchar::slotData(pattern(slot)); }

std::string CharDesigner::charText(int slot) const
{
    const std::string data = slotData(slot);
    return data.empty() ? data : data.substr(1);
}

bool CharDesigner::fieldsEnabled(int slot) const { return !isEmpty(pattern(slot)); }

std::array<SlotLines, SlotCount> CharDesigner::slotLines() const
{
    std::array<SlotLines, SlotCount> lines;
    for (int slot = 0; slot < SlotCount; ++slot)
        lines[slot] = {slotCommand(slot), slotData(slot), name(slot), alias(slot)};
    return lines;
}

void CharDesigner::dropTextsIfEmpty(int slot)
{
    Slot& s = slots_[slot];
    if (isEmpty(s.pattern)) {
        s.name.clear();
        s.alias.clear();
    }
}

} // namespace brevant::lcdchar
