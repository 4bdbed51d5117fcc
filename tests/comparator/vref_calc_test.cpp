// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "comparator/vref_calc.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevant::comparator {
namespace {

// Checks the reference voltage arithmetic, its texts, the setup values and the Vdd check without
// opening a window. The table cases pass a supply and a range through calculate and then texts,
// and compare both spans and the voltage table; the setup test feeds the same result to setup
// instead. Expected tables are built by joining the rows with a CR LF after each one, the last
// included, so the comparison covers the line ends as well.
std::string lines(const std::vector<const char*>& rows)
{
    std::string text;
    for (const char* row : rows)
        text += std::string(row) + "\r\n";
    return text;
}

// Both spans are expected whatever the range, while vrefs lists only the 16 voltages of the range
// picked by high.
struct VrefCase {
    const char* name;
    double vdd;
    bool high;
    const char* lowRange;
    const char* highRange;
    std::vector<const char*> vrefs;
};

class CalcVrefTable : public testing::TestWithParam<VrefCase> { };

TEST_P(CalcVrefTable, ShowsBothSpansAndTheSelectedRange)
{
    const Texts out = texts(calculate({GetParam().vdd, GetParam().high ? Range::High : Range::Low}));
    // The spans are turned into English text before the comparison; the table is compared as it
    // stands.
    EXPECT_EQ(shell::englishText(out.lowRange), GetParam().lowRange);
    EXPECT_EQ(shell::englishText(out.highRange), GetParam().highRange);
    EXPECT_EQ(out.table, lines(GetParam().vrefs));
}

// Low entries are n * Vdd / 24, high ones Vdd / 4 + n * Vdd / 32. At 5.25 V the low entry for n =
// 6 is 1.3125, shown as 1.313. The case names become test names, so they must be unique and free
// of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalcVrefTable,
    testing::Values(VrefCase {"FiveVoltLow", 5, false, "0.000 - 3.125 Volt", "1.250 - 3.594 Volt",
                        {"0.000", "0.208", "0.417", "0.625", "0.833", "1.042", "1.250", "1.458", "1.667",
                            "1.875", "2.083", "2.292", "2.500", "2.708", "2.917", "3.125"}},
        VrefCase {"FiveVoltHigh", 5, true, "0.000 - 3.125 Volt", "1.250 - 3.594 Volt",
            {"1.250", "1.406", "1.563", "1.719", "1.875", "2.031", "2.188", "2.344", "2.500", "2.656",
                "2.813", "2.969", "3.125", "3.281", "3.438", "3.594"}},
        // Steps of 0.1375 V: every other value is a half that rounds up.
        VrefCase {"ThreePointThreeLow", 3.3, false, "0.000 - 2.063 Volt", "0.825 - 2.372 Volt",
            {"0.000", "0.138", "0.275", "0.413", "0.550", "0.688", "0.825", "0.963", "1.100", "1.238",
                "1.375", "1.513", "1.650", "1.788", "1.925", "2.063"}},
        VrefCase {"ThreePointThreeHigh", 3.3, true, "0.000 - 2.063 Volt", "0.825 - 2.372 Volt",
            {"0.825", "0.928", "1.031", "1.134", "1.238", "1.341", "1.444", "1.547", "1.650", "1.753",
                "1.856", "1.959", "2.063", "2.166", "2.269", "2.372"}},
        VrefCase {"HighestVdd", 5.25, false, "0.000 - 3.281 Volt", "1.313 - 3.773 Volt",
            {"0.000", "0.219", "0.438", "0.656", "0.875", "1.094", "1.313", "1.531", "1.750", "1.969",
                "2.188", "2.406", "2.625", "2.844", "3.063", "3.281"}},
        // The arithmetic takes any supply; the Vdd check keeps a pasted
        // negative one from reaching the window.
        VrefCase {"PastedNegativeVdd", -2.4, false, "0.000 - -1.500 Volt", "-0.600 - -1.725 Volt",
            {"0.000", "-0.100", "-0.200", "-0.300", "-0.400", "-0.500", "-0.600", "-0.700", "-0.800",
                "-0.900", "-1.000", "-1.100", "-1.200", "-1.300", "-1.400", "-1.500"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Setup, CarriesTheStepRangeAndVoltages)
{
    // Step 15 in the low range gives 5 * 15 / 24 = 3.125 with cvrr set; step 0 in the high range
    // gives 5 / 4 = 1.25 with it clear.
    const snippets::VrefSetup low = setup(calculate({5, Range::Low}), 15);
    EXPECT_EQ(low.cvr, 15);
    EXPECT_TRUE(low.cvrr);
    EXPECT_EQ(low.vdd, 5);
    EXPECT_DOUBLE_EQ(low.vref, 3.125);
    const snippets::VrefSetup high = setup(calculate({5, Range::High}), 0);
    EXPECT_FALSE(high.cvrr);
    EXPECT_DOUBLE_EQ(high.vref, 1.25);
}

TEST(CvrCodes, CountsUpInFourBits)
{
    // Row n is n in binary, padded to four digits, with the same CR LF ends as the voltage table,
    // so the two lists match line by line.
    EXPECT_EQ(cvrCodes(),
        lines({"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111", "1000", "1001", "1010", "1011",
            "1100", "1101", "1110", "1111"}));
}

struct VddCase {
    const char* name;
    // A std::string rather than a const char*, because two cases build their text at run time.
    std::string text;
    bool valid;
};

class ValidVdd : public testing::TestWithParam<VddCase> { };

TEST_P(ValidVdd, RefusesEmptyZeroOrLessAndAboveFivePointTwoFive)
{
    EXPECT_EQ(validVdd(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ValidVdd,
    testing::Values(VddCase {"Empty", "", false}, VddCase {"Zero", "0", false}, VddCase {"Point", ".", false},
        VddCase {"BlanksReadAsZero", "  ", false}, VddCase {"Five", "5", true},
        VddCase {"HighestAccepted", "5.25", true}, VddCase {"JustAbove", "5.26", false},
        VddCase {"TinyButNotZero", "0.001", true}, VddCase {"SecondPointIgnored", "5.25.9", true},
        VddCase {"PastedNegative", "-1", false}, VddCase {"PastedTinyNegative", "-0.001", false},
        VddCase {"PastedNegativeZero", "-0", false}, VddCase {"PastedDigitRun", std::string(400, '9'), false},
        VddCase {"PastedNegativeDigitRun", "-" + std::string(400, '9'), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::comparator
