// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/entry_rule.hpp"

#include <gtest/gtest.h>

#include <string>

namespace brevant::shell {
namespace {

// One key press as a table row: the kind of field, the text that stays outside the selection, the
// character typed, and what goes in for it. The single parameterised test below hands the first
// three to typedCharacter() and compares the result, so a new rule needs only a new row.
struct TypedCase {
    const char* name;
    EntryKind kind;
    std::string outside;
    char32_t typed;
    std::optional<char> put; // nullopt: refused
};

class TypedCharacter : public testing::TestWithParam<TypedCase> { };

TEST_P(TypedCharacter, PutsInWhatTheFieldTakes)
{
    const TypedCase& c = GetParam();
    EXPECT_EQ(typedCharacter(c.kind, c.outside, c.typed), c.put);
}

constexpr auto Whole = EntryKind::Whole;
constexpr auto Decimal = EntryKind::Decimal;

// The lambda builds the test's name from the row, so names must be unique within a group and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Digits, TypedCharacter,
    testing::Values(TypedCase {"WholeZero", Whole, "", U'0', '0'},
        TypedCase {"WholeNine", Whole, "12", U'9', '9'},
        TypedCase {"DecimalDigitAfterPoint", Decimal, "4.", U'5', '5'},
        // Only ASCII digits: an Arabic-Indic or a full-width digit is no number the reader takes.
        TypedCase {"ArabicIndicDigit", Decimal, "", U'\u0663', std::nullopt},
        TypedCase {"FullWidthDigit", Whole, "", U'\uFF11', std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The character put in may differ from the one typed: a comma after "18" yields a point. Only a
// real point in the kept text blocks another, so "1,5", which a paste can leave, still takes one.
INSTANTIATE_TEST_SUITE_P(Points, TypedCharacter,
    testing::Values(TypedCase {"PointInEmptyField", Decimal, "", U'.', '.'},
        TypedCase {"CommaIsThePoint", Decimal, "18", U',', '.'},
        TypedCase {"SecondPointRefused", Decimal, "1.2", U'.', std::nullopt},
        TypedCase {"CommaAfterPointRefused", Decimal, "4.5", U',', std::nullopt},
        // Typing over a selected point: the text kept holds none.
        TypedCase {"PointOverSelectedPoint", Decimal, "75", U'.', '.'},
        TypedCase {"CommasKeptDoNotCount", Decimal, "1,5", U'.', '.'},
        TypedCase {"WholeRefusesPoint", Whole, "", U'.', std::nullopt},
        TypedCase {"WholeRefusesComma", Whole, "4", U',', std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// For Nul the result must be nullopt, which differs from an optional holding the character '\0'.
INSTANTIATE_TEST_SUITE_P(Refused, TypedCharacter,
    testing::Values(TypedCase {"Letter", Decimal, "", U'e', std::nullopt},
        TypedCase {"Minus", Decimal, "", U'-', std::nullopt},
        TypedCase {"Plus", Whole, "", U'+', std::nullopt},
        TypedCase {"Blank", Decimal, "1", U' ', std::nullopt},
        TypedCase {"SoftHyphen", Decimal, "", U'\u00AD', std::nullopt},
        TypedCase {"ArabicDecimalSeparator", Decimal, "", U'\u066B', std::nullopt},
        TypedCase {"Emoji", Decimal, "", U'\U0001F600', std::nullopt},
        TypedCase {"Nul", Whole, "", U'\0', std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::shell
