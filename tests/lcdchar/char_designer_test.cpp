// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/char_designer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevant::lcdchar {
namespace {

// One pattern for a single row and the label expected for it.
struct RowCase {
    const char* name;
    std::vector<int> columns; // on pixels of row 2, column 0 at the right
    const char* label;
};

class RowByte : public testing::TestWithParam<RowCase> { };

TEST_P(RowByte, ShowsBitZeroAsTheRightmostPixel)
{
    CharDesigner designer;
    // Cells are numbered row by row, so column 4 of row 2 is cell 2 * 5 + 4 = 14.
    for (const int column : GetParam().columns)
        designer.toggleCell(2 * RowWidth + column);
    EXPECT_EQ(designer.rowLabel(2), GetParam().label);
    // The neighbouring rows are checked as well, since a wrong row width would spill pixels into
    // them.
    EXPECT_EQ(designer.rowLabel(1), "$00");
    EXPECT_EQ(designer.rowLabel(3), "$00");
}

// A label is "$" and two upper-case hex digits. BellTop turns on columns 1, 2 and 3: 2 + 4 + 8 =
// 14, shown as $0E.
INSTANTIATE_TEST_SUITE_P(Rows, RowByte,
    testing::Values(RowCase {"Leftmost", {4}, "$10"}, RowCase {"Rightmost", {0}, "$01"},
        RowCase {"Full", {0, 1, 2, 3, 4}, "$1F"}, RowCase {"Empty", {}, "$00"},
        RowCase {"BellTop", {1, 2, 3}, "$0E"}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 0 selected and every slot empty, as the window opens.
void expectAllEmpty(const CharDesigner& designer)
{
    EXPECT_EQ(designer.curSlot(), 0);
    for (int r = 0; r < RowCount; ++r)
        EXPECT_EQ(designer.rowLabel(r), "$00");
    for (int k = 0; k < SlotCount; ++k) {
        // An empty slot gives empty texts, not eight $00 values, which is how it differs from a
        // drawn one. The row labels above still read $00.
        EXPECT_EQ(designer.slotData(k), "");
        EXPECT_EQ(designer.charText(k), "");
        EXPECT_EQ(designer.name(k), "");
        EXPECT_EQ(designer.alias(k), "");
        EXPECT_FALSE(designer.fieldsEnabled(k));
    }
}

TEST(CharDesigner, StartsWithEverySlotEmptyAndSlotZeroSelected) { expectAllEmpty(CharDesigner()); }

TEST(CharDesigner, OnePixelEnablesTheFieldsAndTheLastOneEmptiesThem)
{
    CharDesigner designer;
    designer.toggleCell(3 * RowWidth + 2); // middle of row 3
    // slotData starts with a comma so that it can follow the address in an LCDOUT line; charText
    // holds the same eight values with just a leading blank. Cell 17 is row 3, column 2, hence $04
    // as the fourth value.
    EXPECT_EQ(designer.slotData(0), ", $00, $00, $00, $04, $00, $00, $00, $00");
    EXPECT_EQ(designer.charText(0), " $00, $00, $00, $04, $00, $00, $00, $00");
    EXPECT_TRUE(designer.fieldsEnabled(0));

    designer.setName(0, "dot");
    designer.setAlias(0, "Dot");
    // The second toggle turns the last pixel off. The texts are erased with it, not merely
    // disabled, so they do not return when the slot is drawn again.
    designer.toggleCell(3 * RowWidth + 2);
    EXPECT_EQ(designer.slotData(0), "");
    EXPECT_FALSE(designer.fieldsEnabled(0));
    EXPECT_EQ(designer.name(0), "");
    EXPECT_EQ(designer.alias(0), "");
}

TEST(CharDesigner, SelectingSlotsKeepsEachSlotsPatternAndTexts)
{
    CharDesigner designer;
    designer.toggleCell(0);
    designer.setName(0, "corner");
    designer.setAlias(0, "Corner");
    designer.selectSlot(5);
    EXPECT_EQ(designer.rowLabel(0), "$00");
    EXPECT_FALSE(designer.fieldsEnabled(5));
    // Cell 39 is the last one: row 7, column 4, which gives $10 as the final value of slot 5.
    designer.toggleCell(39);
    designer.setName(5, "other");

    // Going back must reload slot 0 into the grid. grid(), like rowLabel(), shows the selected
    // slot, while slotData(), name() and alias() take any slot number.
    designer.selectSlot(0);
    EXPECT_TRUE(designer.grid()[0]);
    EXPECT_FALSE(designer.grid()[39]);
    EXPECT_EQ(designer.rowLabel(0), "$01");
    EXPECT_EQ(designer.name(0), "corner");
    EXPECT_EQ(designer.alias(0), "Corner");
    EXPECT_EQ(designer.slotData(5), ", $00, $00, $00, $00, $00, $00, $00, $10");
    EXPECT_EQ(designer.name(5), "other");
}

// A starting pattern and the state expected after one inversion. The enabled flag and keepsTexts
// differ when the slot starts out empty.
struct InvertCase {
    const char* name;
    std::vector<int> cells; // drawn before the inversion
    const char* data; // afterwards
    bool enabled;
    bool keepsTexts;
};

class InvertAll : public testing::TestWithParam<InvertCase> { };

// The inversion is one step: a pattern whose on pixels are cells 0..j does
// not pass through an empty grid and keeps its description and alias.
TEST_P(InvertAll, InvertsThePatternAndKeepsTextsUnlessTheResultIsEmpty)
{
    CharDesigner designer;
    for (const int cell : GetParam().cells)
        designer.toggleCell(cell);
    // In the Empty case these two calls are ignored, as no pixel is on yet. The inversion then
    // fills the slot, but there are no texts to keep.
    designer.setName(0, "name");
    designer.setAlias(0, "Alias");
    designer.invertAll();
    EXPECT_EQ(designer.slotData(0), GetParam().data);
    EXPECT_EQ(designer.fieldsEnabled(0), GetParam().enabled);
    EXPECT_EQ(designer.name(0), GetParam().keepsTexts ? "name" : "");
    EXPECT_EQ(designer.alias(0), GetParam().keepsTexts ? "Alias" : "");
}

std::vector<int> allCells()
{
    std::vector<int> cells;
    for (int i = 0; i < CellCount; ++i)
        cells.push_back(i);
    return cells;
}

// CellsZeroToSeven covers row 0 fully and columns 0 to 2 of row 1 ($07), so inverting gives $00
// and $1F - $07 = $18. Full inverts to an empty grid, which disables the fields and erases the
// texts.
INSTANTIATE_TEST_SUITE_P(Patterns, InvertAll,
    testing::Values(InvertCase {"Empty", {}, ", $1F, $1F, $1F, $1F, $1F, $1F, $1F, $1F", true, false},
        InvertCase {"TopRightPixel", {0}, ", $1E, $1F, $1F, $1F, $1F, $1F, $1F, $1F", true, true},
        InvertCase {"CellsZeroToSeven", {0, 1, 2, 3, 4, 5, 6, 7}, ", $00, $18, $1F, $1F, $1F, $1F, $1F, $1F",
            true, true},
        InvertCase {"Full", allCells(), "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharDesigner, ClearAndDeleteSelectedEmptyOnlyTheSelectedSlot)
{
    // Both operations are held to the same result; the list compiles because the two member
    // functions share one signature.
    for (const auto operation : {&CharDesigner::clear, &CharDesigner::deleteSelected}) {
        CharDesigner designer;
        designer.toggleCell(7);
        designer.setName(0, "zero");
        designer.selectSlot(2);
        designer.toggleCell(12);
        designer.setName(2, "two");
        (designer.*operation)();
        // Emptying a slot must not move the selection, and slot 0 must keep its pixel (cell 7 is
        // row 1, column 2, so $04) and its name.
        EXPECT_EQ(designer.curSlot(), 2);
        EXPECT_EQ(designer.slotData(2), "");
        EXPECT_EQ(designer.name(2), "");
        EXPECT_EQ(designer.rowLabel(2), "$00");
        EXPECT_EQ(designer.slotData(0), ", $00, $04, $00, $00, $00, $00, $00, $00");
        EXPECT_EQ(designer.name(0), "zero");
    }
}

TEST(CharDesigner, DeleteAllEmptiesEverySlotAndSelectsSlotZero)
{
    CharDesigner designer;
    for (int k = 0; k < SlotCount; ++k) {
        designer.selectSlot(k);
        designer.toggleCell(k);
        designer.setAlias(k, "A" + std::to_string(k));
    }
    // The loop leaves slot 7 selected, so the check below also proves the return to slot 0.
    designer.deleteAll();
    expectAllEmpty(designer);
}

TEST(CharDesigner, IgnoresIndexesOutOfRangeAndTextsForAnEmptySlot)
{
    CharDesigner designer;
    // 40 is one past the last cell (8 rows of 5) and 8 below is one past the last slot. Such calls
    // leave the state unchanged.
    designer.toggleCell(40);
    designer.toggleCell(-1);
    designer.selectSlot(8);
    designer.setName(-1, "x");
    designer.setName(0, "typed into a disabled field");
    EXPECT_EQ(designer.curSlot(), 0);
    EXPECT_EQ(designer.slotData(0), "");
    EXPECT_EQ(designer.name(0), "");
}

} // namespace
} // namespace brevant::lcdchar
