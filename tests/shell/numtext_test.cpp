// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/numtext.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace brevant::shell {
namespace {

// A text and the number readNumber() must make of it. The other tables in this file work the same
// way: a row names an input and its expected result, one parameterised test runs the function on
// it, and the name becomes part of the test's name.
struct ReadCase {
    const char* name;
    std::string text;
    double value;
};

class ReadNumber : public testing::TestWithParam<ReadCase> { };

// Compares exactly, with no tolerance, so the result must be the very double the compiler makes of
// the literal. Zeros of either sign compare equal here.
TEST_P(ReadNumber, ReadsTheLeadingNumber) { EXPECT_EQ(readNumber(GetParam().text), GetParam().value); }

// Reading stops at the first character that cannot continue the number and keeps what came before;
// without any digit the result is 0. Blanks, tabs and line breaks are skipped even between digits,
// so " 1 2\t.\n5 " is 12.5. An E counts only with digits behind it: "2E-x" is 2.
INSTANTIATE_TEST_SUITE_P(Examples, ReadNumber,
    testing::Values(ReadCase {"Decimal", "12.5", 12.5}, ReadCase {"SecondPointEnds", "12.5.3", 12.5},
        ReadCase {"LeadingPoint", ".5", 0.5}, ReadCase {"TrailingPoint", "5.", 5.0},
        ReadCase {"Empty", "", 0.0}, ReadCase {"LeadingZeros", "007.50", 7.5},
        ReadCase {"BlanksAnywhere", " 1 2\t.\n5 ", 12.5}, ReadCase {"Minus", "-3.25", -3.25},
        ReadCase {"Plus", "+4", 4.0}, ReadCase {"SignAfterBlank", " - 2", -2.0},
        ReadCase {"StopsAtLetter", "64MHz", 64.0}, ReadCase {"NoDigits", "abc", 0.0},
        ReadCase {"PointOnly", ".", 0.0}, ReadCase {"SignOnly", "-", 0.0},
        ReadCase {"CommaIsNoPoint", "1,5", 1.0}, ReadCase {"Exponent", "1E-05", 1e-05},
        ReadCase {"ExponentPlus", "1.5E+15", 1.5e15}, ReadCase {"ExponentWithoutDigits", "2E", 2.0},
        ReadCase {"ExponentSignWithoutDigits", "2E-x", 2.0},
        ReadCase {"HugeExponentUnderflows", "1E-99999999999", 0.0},
        ReadCase {"TinyFractionUnderflows", "0." + std::string(400, '0') + "1", 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadNumber, TooManyDigitsReadAsInfinity)
{
    // 400 nines lie far above the largest double, about 1.8E+308, and the sign has to survive the
    // overflow.
    EXPECT_EQ(readNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
    // The exponent itself is too large for a 64-bit integer, so it must not wrap round while being
    // read.
    EXPECT_EQ(readNumber("1E99999999999999999999"), std::numeric_limits<double>::infinity());
}

struct PlainCase {
    const char* name;
    double value;
    const char* text;
};

class PlainText : public testing::TestWithParam<PlainCase> { };

TEST_P(PlainText, WritesTheShortestForm) { EXPECT_EQ(plainText(GetParam().value), GetParam().text); }

// At most 15 significant digits are written, and the form is chosen after rounding:
// 999999999999999.9 becomes 1E+15 first and so takes the exponent form, while 999999999999999
// stays plain. At the small end 0.0001 is still plain and 0.00001 is not. Exponents have a sign
// and at least two digits.
INSTANTIATE_TEST_SUITE_P(Examples, PlainText,
    testing::Values(PlainCase {"Whole", 4.0, "4"}, PlainCase {"Half", 0.5, "0.5"},
        PlainCase {"Limit", 64.0, "64"}, PlainCase {"Quarter", 1.25, "1.25"}, PlainCase {"Zero", 0.0, "0"},
        PlainCase {"NegativeZero", -0.0, "0"}, PlainCase {"Negative", -7.5, "-7.5"},
        PlainCase {"HundredThousandth", 1e-05, "1E-05"}, PlainCase {"TenThousandthIsPlain", 1e-04, "0.0001"},
        PlainCase {"TenToTheFifteenth", 1e15, "1E+15"},
        PlainCase {"BelowTenToTheFifteenth", 999999999999999.0, "999999999999999"},
        PlainCase {"FifteenDigits", 0.1 + 0.2, "0.3"},
        PlainCase {"RoundsUpToExponentForm", 999999999999999.9, "1E+15"},
        PlainCase {"ExponentMantissa", -2.5e-7, "-2.5E-07"},
        PlainCase {"ThreeDigitExponent", 1e300, "1E+300"}, PlainCase {"Kilohertz", 2.5, "2.5"},
        PlainCase {"LargestDoubleIsCut", std::numeric_limits<double>::max(), "1.79769313486231E+308"},
        PlainCase {"LowestDoubleIsCut", std::numeric_limits<double>::lowest(), "-1.79769313486231E+308"}),
    [](const auto& info) { return std::string(info.param.name); });

// Infinity and NaN have no text a field could show, so callers get an empty string.
TEST(PlainText, NotFiniteIsEmpty)
{
    EXPECT_EQ(plainText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(plainText(std::nan("")), "");
}

// A plain text put into a field reads back as the same text, up to the
// ends of the double range.
TEST(PlainText, ReadsBackAsItself)
{
    // The largest double shows why its text is cut: rounded to 15 digits it would end in 232, lie
    // above the range, read back as infinity and then be written as nothing. Cut to
    // 1.79769313486231E+308 it stays finite.
    for (const double x : {std::numeric_limits<double>::max(), 1.797693134862315e308,
             std::numeric_limits<double>::denorm_min(), 0.1 + 0.2, -2.5e-7, 1e15})
        EXPECT_EQ(plainText(readNumber(plainText(x))), plainText(x)) << plainText(x);
}

TEST(PlainText, WholeNumbersAreTheirDigits)
{
    EXPECT_EQ(plainText(65535), "65535");
    EXPECT_EQ(plainText(-32768), "-32768");
    EXPECT_EQ(plainText(0LL), "0");
}

// In a mask, 0 is a position that always shows a digit and # one that shows it only when needed.
struct MaskCase {
    const char* name;
    double value;
    const char* mask;
    const char* text;
};

class MaskText : public testing::TestWithParam<MaskCase> { };

TEST_P(MaskText, FormatsThroughTheMask)
{
    EXPECT_EQ(maskText(GetParam().value, GetParam().mask), GetParam().text);
}

// The decimals in the mask set where rounding happens, and halves go away from zero: 2.0625 gives
// 2.063. Whole digits beyond the mask are kept, not cut. The sign needs care: -0.00001 rounds to
// "-0.0", but negative zero has none, and -0.3 through "#####" has no digits left and gives an
// empty text. 1.0005 is stored slightly below that value, yet must round as its decimal digits
// read, to 1.001.
INSTANTIATE_TEST_SUITE_P(SharedRules, MaskText,
    testing::Values(MaskCase {"OneAndAHalf", 1.5, "###0.0###", "1.5"},
        MaskCase {"ZeroFractionShown", 2.0, "###0.0###", "2.0"},
        MaskCase {"TinyFractionDropped", 1.00002, "###0.0###", "1.0"},
        MaskCase {"HalfRoundsUp", 2.0625, "####.0##", "2.063"},
        MaskCase {"NoLeadingZero", 0.5, "####.0##", ".5"},
        MaskCase {"EighthWithZero", 0.125, "##0.0##", "0.125"}, MaskCase {"Whole", 17.0, "#####", "17"},
        MaskCase {"ZeroIsEmpty", 0.0, "#####", ""}, MaskCase {"AllWholeDigits", 65535.0, "#####", "65535"},
        MaskCase {"MoreDigitsThanMask", 123456.5, "##0.0##", "123456.5"},
        MaskCase {"Negative", -2.5, "###0.0###", "-2.5"},
        MaskCase {"NegativeHalfAwayFromZero", -0.0625, "0.000", "-0.063"},
        MaskCase {"RoundsToZeroKeepsItsSign", -0.00001, "0.0##", "-0.0"},
        MaskCase {"NegativeZeroHasNoSign", -0.0, "0.000", "0.000"},
        MaskCase {"NoDigitsNoSign", -0.3, "#####", ""}, MaskCase {"NegativeWhole", -0.6, "#####", "-1"},
        MaskCase {"CarryIntoWhole", 9.9996, "0.000", "10.000"},
        MaskCase {"CarryWithoutZeroPosition", 0.9999, "###.0#", "1.0"},
        MaskCase {"DecimalDigitsNotBinary", 1.0005, "0.000", "1.001"},
        MaskCase {"Period", 263.0, "###0.0###", "263.0"},
        MaskCase {"Kilohertz", 1000.0 / 263.0, "####.0##", "3.802"},
        MaskCase {"Huge", 1e20, "#####", "100000000000000000000"},
        MaskCase {"Tiny", 1e-20, "###0.0###", "0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text behind the digits, such as " Hz", is copied as it stands. Without a 0 before the point a
// zero whole part vanishes, so 0.5 is ".5" and 0 is ".0"; 250 / 252 * 100 is 99.206… and gives
// "99.21".
INSTANTIATE_TEST_SUITE_P(PwmMasks, MaskText,
    testing::Values(MaskCase {"MinimumHz", 244.140625, "###0.0## Hz", "244.141 Hz"},
        MaskCase {"MinimumKHz", 1.220703125, "###0.0## KHz", "1.221 KHz"},
        MaskCase {"MaximumMHz", 2.5, "###0.0## MHz", "2.5 MHz"}, MaskCase {"DutyStep", 0.1, "##0.0##", "0.1"},
        MaskCase {"CalcFreq", 1000.0 / 1008.0, "0.0## KHz", "0.992 KHz"},
        MaskCase {"DutyHalf", 0.5, "###.0#", ".5"}, MaskCase {"DutyZero", 0.0, "###.0#", ".0"},
        MaskCase {"DutyFull", 250.0 / 252.0 * 100.0, "###.0#", "99.21"}),
    [](const auto& info) { return std::string(info.param.name); });

// The % multiplies by 100 before rounding: 0.0015625 is 0.15625 percent and shows as "0.16%".
// Rounding first would lose those digits.
INSTANTIATE_TEST_SUITE_P(ErrorPercent, MaskText,
    testing::Values(MaskCase {"SmallError", 0.0015625, "0.0#%", "0.16%"},
        MaskCase {"NegativeError", -0.0135416, "0.0#%", "-1.35%"},
        MaskCase {"TinyNegativeError", -4.96e-5, "0.0#%", "-0.0%"},
        MaskCase {"LargeError", 3.07, "0.0#%", "307.0%"}, MaskCase {"NoError", 0.0, "0.0#%", "0.0%"}),
    [](const auto& info) { return std::string(info.param.name); });

// A 0 in each decimal position keeps trailing zeros, so 5 is written "5.000", where "0.0##" would
// give "5.0".
INSTANTIATE_TEST_SUITE_P(VoltageMasks, MaskText,
    testing::Values(MaskCase {"HalfAwayFromZero", 1.5625, "0.000", "1.563"},
        MaskCase {"PaddedDecimals", 5.0, "##0.000", "5.000"},
        MaskCase {"LeadingZeroKept", 0.3125, "##0.000", "0.313"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaskText, NotFiniteIsEmpty)
{
    EXPECT_EQ(maskText(std::numeric_limits<double>::infinity(), "###0.0###"), "");
    // The % goes as well; the result is empty, not a bare unit.
    EXPECT_EQ(maskText(-std::numeric_limits<double>::infinity(), "0.0#%"), "");
    EXPECT_EQ(maskText(std::nan(""), "#####"), "");
}

struct RoundCase {
    const char* name;
    double value;
    double whole;
};

class RoundEven : public testing::TestWithParam<RoundCase> { };

TEST_P(RoundEven, HalvesGoToEven) { EXPECT_EQ(roundEven(GetParam().value), GetParam().whole); }

// A half goes to the even neighbour, 2.5 to 2 but 3.5 to 4, unlike the halves in maskText(). The
// last row is the largest double below 0.5: adding 0.5 to it and taking the floor would give 1, so
// that shortcut fails here.
INSTANTIATE_TEST_SUITE_P(Examples, RoundEven,
    testing::Values(RoundCase {"TwoAndAHalf", 2.5, 2.0}, RoundCase {"ThreeAndAHalf", 3.5, 4.0},
        RoundCase {"SixAndAHalf", 6.5, 6.0}, RoundCase {"SixtyOneAndAHalf", 61.5, 62.0},
        RoundCase {"NotAHalf", 2.51, 3.0}, RoundCase {"NegativeHalf", -2.5, -2.0},
        RoundCase {"JustBelowHalf", 0.49999999999999994, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct DigitsCase {
    const char* name;
    double value;
    double rounded;
};

class RoundTo15Digits : public testing::TestWithParam<DigitsCase> { };

TEST_P(RoundTo15Digits, KeepsFifteenSignificantDigits)
{
    EXPECT_EQ(roundTo15Digits(GetParam().value), GetParam().rounded);
}

// The result is a double again, not a text. The largest double rounds up past the range and
// becomes infinity, where plainText() cuts the digits instead.
INSTANTIATE_TEST_SUITE_P(Examples, RoundTo15Digits,
    testing::Values(DigitsCase {"SumOfTenths", 0.1 + 0.2, 0.3},
        DigitsCase {"Third", 1.0 / 3, 0.333333333333333},
        DigitsCase {"LastDigitRoundsUp", 2.0 / 3, 0.666666666666667},
        DigitsCase {"NegativeError", (9615.0 - 9600) / -9600, -0.0015625},
        DigitsCase {"Tiny", 1e-300 / 3, 3.33333333333333e-301}, DigitsCase {"Zero", 0.0, 0.0},
        DigitsCase {"RoundsAboveTheRange", std::numeric_limits<double>::max(),
            std::numeric_limits<double>::infinity()},
        DigitsCase {
            "Infinity", -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

// NaN is unequal even to itself, so it needs isnan() and cannot be a row of the table.
TEST(RoundTo15Digits, NotANumberStays) { EXPECT_TRUE(std::isnan(roundTo15Digits(std::nan("")))); }

// Converting a double outside the integer's range is undefined in C++, so the bounds must apply
// first: 1e300 has to end at the upper bound. NaN fits neither bound and gives the lower one, here
// 1. Values between the bounds are rounded, not cut, so 7.5 gives 8.
TEST(ClampWhole, ClampsInDoubleBeforeConverting)
{
    EXPECT_EQ(clampWhole(std::numeric_limits<double>::infinity(), 0, 255), 255);
    EXPECT_EQ(clampWhole(-std::numeric_limits<double>::infinity(), 0, 255), 0);
    EXPECT_EQ(clampWhole(std::nan(""), 1, 15), 1);
    EXPECT_EQ(clampWhole(7.5, 0, 255), 8);
    EXPECT_EQ(clampWhole(1e300, 0, 9'223'372'036'854'775'807LL), 9'223'372'036'854'775'807LL);
}

struct DigitCountCase {
    const char* name;
    double value;
    int most;
    int digits;
};

class DigitCount : public testing::TestWithParam<DigitCountCase> { };

TEST_P(DigitCount, CountsTheWrittenDigits)
{
    EXPECT_EQ(digitCount(GetParam().value, GetParam().most), GetParam().digits);
}

// The count never exceeds the given most: 65535 with a most of 3 gives 3, and infinity gives the
// most itself. Zero still takes one digit, and a negative value such as -500 counts as one,
// whatever its size.
INSTANTIATE_TEST_SUITE_P(Examples, DigitCount,
    testing::Values(DigitCountCase {"Zero", 0, 3, 1}, DigitCountCase {"Nine", 9, 3, 1},
        DigitCountCase {"Ten", 10, 3, 2}, DigitCountCase {"NinetyNine", 99, 3, 2},
        DigitCountCase {"Hundred", 100, 3, 3}, DigitCountCase {"AboveMostIsMost", 65535, 3, 3},
        DigitCountCase {"Thousand", 1000, 4, 4}, DigitCountCase {"Negative", -500, 3, 1},
        DigitCountCase {"Infinity", std::numeric_limits<double>::infinity(), 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Floor, IsTheLargestWholeNumberNotAbove) { EXPECT_EQ(std::floor(7.9), 7.0); }

} // namespace
} // namespace brevant::shell
