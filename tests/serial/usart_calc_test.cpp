// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/baud_rate.hpp"
#include "serial/usart_calc.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace brevant::serial {
namespace {

// Checks the USART baud rate arithmetic, its texts, the repair of typed rates and the warning
// levels without opening a window. Rates and oscillator go into usart::calculate, whose result
// usart::texts turns into the shown strings and usart::setup into the values for a copied snippet.
// The expected rows fit SPBRG = round(osc / (d * baud) - 1), held to 0..255, with d = 64 for BRGH
// = 0 and 16 for BRGH = 1. The calculated rate is rounded to whole baud before the error is taken
// from it.
struct RowTexts {
    std::string spbrg, calcBaud, error;
};

// The rate is given in baud even when kbaud is set: the flag changes how the calculated rate is
// written, not the arithmetic.
struct UsartCase {
    const char* name;
    double oscMHz;
    double baud; // in baud
    bool kbaud;
    RowTexts brgh0, brgh1;
    bool bestIsBrgh1;
};

class CalculateUsart : public testing::TestWithParam<UsartCase> { };

TEST_P(CalculateUsart, ShowsBothSettingsAndTheBestMatch)
{
    const UsartCase& c = GetParam();
    const usart::Result r = usart::calculate({.oscMHz = c.oscMHz, .baud = c.baud, .kbaud = c.kbaud});
    const usart::Texts t = usart::texts(r);
    const std::array<RowTexts, 2> want {c.brgh0, c.brgh1};
    // The index is the BRGH value, so brgh0 stands first in want.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.brgh[i].spbrg, want[i].spbrg);
        EXPECT_EQ(t.brgh[i].calcBaud, want[i].calcBaud);
        EXPECT_EQ(t.brgh[i].error, want[i].error);
    }
    EXPECT_EQ(r.bestIsBrgh1, c.bestIsBrgh1);
    // The best match has to repeat the texts of the chosen row exactly.
    const RowTexts& best = want[c.bestIsBrgh1 ? 1 : 0];
    EXPECT_EQ(t.best.spbrg, best.spbrg);
    EXPECT_EQ(t.best.calcBaud, best.calcBaud);
    EXPECT_EQ(t.best.error, best.error);
    EXPECT_EQ(t.bestBrgh, c.bestIsBrgh1 ? "1" : "0");
}

// StartState traced: 20000000 / (64 * 9600) - 1 = 31.55 gives 32, and 20000000 / (64 * 33) =
// 9469.7 is shown as 9470. The error is (9470 - 9600) / 9600 = -1.35%; the unrounded rate would
// give -1.36%. The best match has the smaller error regardless of sign, so 0.16% with BRGH = 1
// wins.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalculateUsart,
    testing::Values(
        UsartCase {"StartState", 20, 9600, false, {"32", "9470", "-1.35%"}, {"129", "9615", "0.16%"}, true},
        // Both settings give 9615 baud: the tie goes to BRGH = 0.
        UsartCase {
            "TieGoesToBrgh0", 16, 9600, false, {"25", "9615", "0.16%"}, {"103", "9615", "0.16%"}, false},
        // 1041 and 4166 before SPBRG is clamped to 255.
        UsartCase {"TooSlowClampsTo255", 20, 300, false, {"255", "1221", "307.0%"},
            {"255", "4883", "1527.67%"}, false},
        // -0.457 rounds to 0, never to -0.
        UsartCase {"NegativeZeroRoundsToZero", 4, 115200, false, {"0", "62500", "-45.75%"},
            {"1", "125000", "8.51%"}, true},
        UsartCase {"TooFastClampsTo0", 20, 2000000, false, {"0", "312500", "-84.38%"},
            {"0", "1250000", "-37.5%"}, true},
        UsartCase {"KBaudShowsThousands", 20, 9600, true, {"32", "9.47 K", "-1.35%"},
            {"129", "9.615 K", "0.16%"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An infinite rate makes the quotient 0 and SPBRG -1, which is held to 0. The error would be
// infinity divided by infinity, so its text stays empty.
TEST(CalculateUsart, InfiniteBaudShowsNoInfOrNan)
{
    const usart::Texts t = usart::texts(
        usart::calculate({.oscMHz = 20, .baud = std::numeric_limits<double>::infinity(), .kbaud = true}));
    for (const usart::SettingTexts& s : t.brgh) {
        EXPECT_EQ(s.spbrg, "0");
        EXPECT_EQ(s.error, "");
    }
}

// A copy click takes the best match, and the texts of the fields as they stand.
TEST(UsartSetup, TakesTheBestMatchAndTheTextsAsTyped)
{
    const usart::Result r = usart::calculate({.oscMHz = 4, .baud = 9600, .kbaud = true});
    const snippets::UsartSetup s = usart::setup(r, "9.6", "4.0");
    EXPECT_TRUE(s.brgh);
    EXPECT_EQ(s.spbrg, 25);
    EXPECT_EQ(s.oscMHz, 4);
    // The number stays in whole baud; KBaud changes the text alone.
    EXPECT_EQ(s.calcBaud, 9615);
    EXPECT_EQ(s.calcBaudText, "9.615 Kbaud"); // as the window shows it while KBaud is checked
    EXPECT_EQ(
        usart::setup(usart::calculate({.oscMHz = 4, .baud = 9600}), "9600", "4").calcBaudText, "9615 baud");
    // Taken from the rounded rate: (9615 - 9600) / 9600 = 0.0015625.
    EXPECT_DOUBLE_EQ(s.error, 0.0015625);
    EXPECT_EQ(s.comment.baudText, "9.6");
    EXPECT_TRUE(s.comment.kbaud);
    EXPECT_EQ(s.comment.oscText, "4.0");
    EXPECT_EQ(s.comment.errorText, "0.16%");
}

// No value in repaired means the text can stay as it is, which differs from a repair to some text.
struct RepairCase {
    const char* name;
    const char* text;
    BaudRepair rule;
    std::optional<std::string> repaired;
};

class RepairBaudText : public testing::TestWithParam<RepairCase> { };

TEST_P(RepairBaudText, ReplacesOnlyUnusableTexts)
{
    // The list item is 19200 in every row, so a result of 9600 can't have come from the list.
    EXPECT_EQ(repairBaudText(GetParam().text, "19200", GetParam().rule), GetParam().repaired);
}

// Under the first rule an empty text takes the list item, but two blanks count as a zero and
// become 1. The second rule turns empty, zero and negative texts alike into 9600. A positive
// fraction such as 0.5 is usable under both.
INSTANTIATE_TEST_SUITE_P(BothRules, RepairBaudText,
    testing::Values(RepairCase {"EmptyTakesListItem", "", BaudRepair::ListItemThenOne, "19200"},
        RepairCase {"ZeroBecomesOne", "0", BaudRepair::ListItemThenOne, "1"},
        RepairCase {"NegativeBecomesOne", "-5", BaudRepair::ListItemThenOne, "1"},
        RepairCase {"BlanksReadAsZero", "  ", BaudRepair::ListItemThenOne, "1"},
        RepairCase {"FractionStays", "0.5", BaudRepair::ListItemThenOne, std::nullopt},
        RepairCase {"EmptyBecomes9600", "", BaudRepair::NineThousandSixHundred, "9600"},
        RepairCase {"ZeroBecomes9600", "0.0", BaudRepair::NineThousandSixHundred, "9600"},
        RepairCase {"NegativeBecomes9600", "-5", BaudRepair::NineThousandSixHundred, "9600"},
        RepairCase {"PositiveStaysFor9600Rule", "0.5", BaudRepair::NineThousandSixHundred, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A setting whose SPBRG had to be held to 0..255 is no setting for that rate.
TEST(CalculateUsart, MarksASettingItHadToClamp)
{
    // Clamping is judged on the rounded value: -0.457 becomes 0 and isn't marked, while -0.75
    // becomes -1 and is.
    struct Case {
        double oscMHz, baud;
        bool brgh0Clamped, brgh1Clamped;
    };
    for (const Case c : {Case {20, 9600, false, false}, Case {20, 300, true, true},
             // -0.457 and 1.17 round into range; -0.75 rounds to -1, 0 is in range.
             Case {4, 115200, false, false}, Case {1, 62500, true, false}}) {
        SCOPED_TRACE(c.oscMHz);
        SCOPED_TRACE(c.baud);
        const usart::Result r = usart::calculate({.oscMHz = c.oscMHz, .baud = c.baud});
        EXPECT_EQ(r.brgh[0].clamped, c.brgh0Clamped);
        EXPECT_EQ(r.brgh[1].clamped, c.brgh1Clamped);
    }
}

// Judged as shown: "1.0%" is plain, "1.01%" amber, "2.0%" amber, "2.01%" red,
// whatever the sign; an empty text (no result) is plain.
TEST(ErrorLevel, FollowsTheShownError)
{
    struct Case {
        const char* shown;
        ErrorLevel level;
    };
    for (const Case c : {Case {"0.16%", ErrorLevel::Plain}, Case {"-1.0%", ErrorLevel::Plain},
             Case {"1.01%", ErrorLevel::Amber}, Case {"-1.35%", ErrorLevel::Amber},
             Case {"2.0%", ErrorLevel::Amber}, Case {"2.01%", ErrorLevel::Red},
             Case {"-68.75%", ErrorLevel::Red}, Case {"15624999999900.0%", ErrorLevel::Red},
             Case {"", ErrorLevel::Plain}}) {
        EXPECT_EQ(errorLevel(std::string_view(c.shown)), c.level) << c.shown;
        // A reason text exists exactly for the levels that take a colour.
        EXPECT_EQ(errorLevelReason(c.level).empty(), c.level == ErrorLevel::Plain) << c.shown;
    }
    // 0.010004 shows as "1.0%": not flagged.
    EXPECT_EQ(errorLevel(0.010004), ErrorLevel::Plain);
    // A fraction is judged by the text it would show, here "-1.35%", so its sign doesn't matter.
    EXPECT_EQ(errorLevel(-0.0135), ErrorLevel::Amber);
}

} // namespace
} // namespace brevant::serial
