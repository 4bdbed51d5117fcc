// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/code_import.hpp"
#include "lcdchar/worked_example.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevant::lcdchar {
namespace {

using Rows = std::array<int, 8>;

// One character the import must deliver. The texts have default initializers, so table entries can
// stop after the rows.
struct Expected {
    int slot;
    Rows rows;
    std::string description {};
    std::string alias {};
};

// An import text and its outcome: either characters and an empty error, or an error and no
// characters.
struct ImportCase {
    const char* name;
    std::string code;
    std::vector<Expected> characters;
    const char* error = "";
    // Marks the slots that already hold a pattern before the import; by default none do.
    std::array<bool, 8> drawn {};
};

class ImportCode : public testing::TestWithParam<ImportCase> { };

TEST_P(ImportCode, FillsTheSlotsOrNamesTheFault)
{
    const ImportCase& c = GetParam();
    const CodeImport result = importCode(c.code, c.drawn);
    EXPECT_EQ(result.error, c.error);
    // Has to stop the test on a mismatch, as the loop indexes both lists by the expected length.
    ASSERT_EQ(result.characters.size(), c.characters.size());
    for (std::size_t i = 0; i < c.characters.size(); ++i) {
        EXPECT_EQ(result.characters[i].slot, c.characters[i].slot) << i;
        EXPECT_EQ(result.characters[i].rows, c.characters[i].rows) << i;
        EXPECT_EQ(result.characters[i].description, c.characters[i].description) << i;
        EXPECT_EQ(result.characters[i].alias, c.characters[i].alias) << i;
    }
}

constexpr Rows bell = example::bell;
constexpr Rows face = example::face;
constexpr Rows full {31, 31, 31, 31, 31, 31, 31, 31};

// Builds the drawn flags from slot numbers, which must lie in 0..7 because the index is not
// checked.
std::array<bool, 8> drawnSlots(std::initializer_list<int> slots)
{
    std::array<bool, 8> drawn {};
    for (const int k : slots)
        drawn[static_cast<std::size_t>(k)] = true;
    return drawn;
}

// Lists without an address take the lowest free slots: with 0 and 2 drawn and 1 loaded by LCDOUT,
// they land in 3 and 4. An LCDOUT load names its slot by address and may replace a drawn one: $40
// + 8 * 5 is slot 5. Sixteen values fill two characters in a row. Four values and a trailing comma
// continue on the next line, while two full lines are two lists. A comment becomes the description
// after a single LCDOUT load, but not after a C array or a load of two characters.
INSTANTIATE_TEST_SUITE_P(Accepted, ImportCode,
    testing::Values(
        ImportCase {"DesignersOwnText", example::text(), {{0, bell, "bell", "BellChar"}, {3, face, "", ""}}},
        ImportCase {"CArrayHex", "const uint8_t bell[8] = {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00};",
            {{0, bell}}},
        ImportCase {"CArrayBinaryOverLines",
            "byte face[] = {\n  0b00000,\n  0b01010,\n  0b00000,\n  0b10001,\n  0b01110,\n  0b00000,\n  "
            "0b00000,\n  "
            "0b00000\n};",
            {{0, face}}},
        ImportCase {"ArduinoBinaryAndDecimal", "byte a[8] = {B00100, B01110, 14, 14, 31, 0, 4, 0}; // bell",
            {{0, bell}}},
        ImportCase {
            "TwoDimensionalArray", "{{4,14,14,14,31,0,4,0},\n {0,10,0,17,14,0,0,0}}", {{0, bell}, {1, face}}},
        ImportCase {"FlatArrayOfTwo", "{4,14,14,14,31,0,4,0, 0,10,0,17,14,0,0,0}", {{0, bell}, {1, face}}},
        ImportCase {"DollarList", " $04, $0E, $0E, $0E, $1F, $00, $04, $00", {{0, bell}}},
        ImportCase {"ListContinuedOnTheNextLine", "$04, $0E, $0E, $0E,\n$1F, $00, $04, $00", {{0, bell}}},
        ImportCase {"TwoListsOnTwoLines",
            "$04, $0E, $0E, $0E, $1F, $00, $04, $00\n$1F,$1F,$1F,$1F,$1F,$1F,$1F,$1F",
            {{0, bell}, {1, full}}},
        ImportCase {
            "PicBasicBinaryAndAssemblerHex", "%00100, %01110, 0Eh, 0Eh, 1Fh, 00h, 04h, 00h", {{0, bell}}},
        ImportCase {"LcdoutAddressSum", "LCDOUT $FE, $40 + 8 * 5, $04, $0E, $0E, $0E, $1F, $00, $04, $00",
            {{5, bell}}},
        ImportCase {"LcdoutLoadsTwoInARow", "lcdout $FE,$48,4,14,14,14,31,0,4,0,0,10,0,17,14,0,0,0 ' two",
            {{1, bell}, {2, face}}},
        ImportCase {"LcdoutReplacesADrawnSlot",
            "LCDOUT $FE, $40, $04, $0E, $0E, $0E, $1F, $00, $04, $00 ' bell", {{0, bell, "bell"}}, "",
            drawnSlots({0})},
        ImportCase {"ListsSkipDrawnAndLoadedSlots",
            "LCDOUT $FE, $48, 4,14,14,14,31,0,4,0\n{0,10,0,17,14,0,0,0}\n{31,31,31,31,31,31,31,31}",
            {{1, bell, ""}, {3, face}, {4, full}}, "", drawnSlots({0, 2})},
        ImportCase {"OtherLcdoutLinesAndCallsAreSkipped",
            "LCDOUT $FE, 1\nLCDOUT $FE, $80, \"Hi\", 3, 4\nlcd_cmd(0x40, 1);\nPAUSE 500 : LCDOUT "
            "$FE,$50,4,14,14,14,31,0,"
            "4,0",
            {{2, bell}}},
        ImportCase {"CommentsAreSkipped", "/* 1, 2, 3 */ {4,14,14,14, // 9, 9\n31,0,4,0}", {{0, bell}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One bad group refuses the whole import, even when another group is sound, as in SevenValues.
// Groups and lines count from 1. $20 is 32, one above the largest row value. In TooManyGroups slot
// 7 alone is free, so the first list takes it and the second has nowhere to go. $41 is the second
// row of slot 0, and a load of 16 values from $78, the start of slot 7, would run past the end.
INSTANTIATE_TEST_SUITE_P(Refused, ImportCode,
    testing::Values(ImportCase {"Nothing", "hello world", {}, "no character data found"},
        ImportCase {"SevenValues", "{0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04}\n{1,2,3,4,5,6,7,8}", {},
            "group 1 (line 1): 7 values; a character has 8"},
        ImportCase {"ValueTooLarge",
            "$04, $0E, $0E, $0E, $1F, $00, $04, $00\n$04, $0E, $20, $0E, $1F, $00, $04, $00", {},
            "group 2 (line 2): $20 is not a row value 0..31"},
        ImportCase {"TooManyGroups", "{4,14,14,14,31,0,4,0}\n{0,10,0,17,14,0,0,0}", {},
            "group 2 (line 2): no empty character is left for it", drawnSlots({0, 1, 2, 3, 4, 5, 6})},
        ImportCase {"LoadedTwice", "LCDOUT $FE,$40,4,14,14,14,31,0,4,0\nLCDOUT $FE,$40,0,10,0,17,14,0,0,0",
            {}, "group 2 (line 2): character 0 is loaded twice (also by group 1)"},
        ImportCase {"AddressInsideACharacter", "LCDOUT $FE, $41, 4,14,14,14,31,0,4,0", {},
            "group 1 (line 1): the address $41 is not the first row of a character"},
        ImportCase {"LoadsPastTheLastCharacter", "LCDOUT $FE, $78, 4,14,14,14,31,0,4,0,0,10,0,17,14,0,0,0",
            {}, "group 1 (line 1): it loads past character 7"},
        ImportCase {"LcdoutWithAVariable", "LCDOUT $FE, $40, $04, row, $0E, $0E, $1F, $00, $04, $00", {},
            "group 1 (line 1): \"row\" is not a row value"}),
    [](const auto& info) { return std::string(info.param.name); });

// The note after an import: one slot, a pair, runs of three or more as a range.
TEST(ImportNote, NamesTheCountAndTheSlots)
{
    // Sets nothing but the slot numbers, since the expected notes are made of the count and the
    // slots.
    const auto note = [](std::vector<int> slots) {
        CodeImport result;
        for (const int k : slots) {
            ImportedCharacter c;
            c.slot = k;
            result.characters.push_back(c);
        }
        return importNote(result);
    };
    // A single character takes the singular of both nouns.
    EXPECT_EQ(note({0}), "Imported 1 character into slot 0");
    EXPECT_EQ(note({0, 3}), "Imported 2 characters into slots 0, 3");
    // Two neighbours stay a pair with a comma; a range starts at three.
    EXPECT_EQ(note({4, 5}), "Imported 2 characters into slots 4, 5");
    EXPECT_EQ(note({0, 1, 2, 3, 4, 5, 6, 7}), "Imported 8 characters into slots 0\u20137");
    // Single slots and a range mix in one list: 2, 3 and 4 collapse, while 0 and 7 stand alone.
    EXPECT_EQ(note({0, 2, 3, 4, 7}), "Imported 5 characters into slots 0, 2\u20134, 7");
}

} // namespace
} // namespace brevant::lcdchar
