// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/baud_rate.hpp"
#include "serial/usart_calc.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace brevant::serial {
namespace {

struct RowTexts {
    std::string spbrg, calcBaud, error;
};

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
    const UsartResult r = calculateUsart(c.oscMHz, c.baud, c.kbaud);
    const std::array<RowTexts, 2> want {c.brgh0, c.brgh1};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.brgh[i].spbrgText, want[i].spbrg);
        EXPECT_EQ(r.brgh[i].calcBaudText, want[i].calcBaud);
        EXPECT_EQ(r.brgh[i].errorText, want[i].error);
    }
    EXPECT_EQ(r.bestIsBrgh1, c.bestIsBrgh1);
    const RowTexts& best = want[c.bestIsBrgh1 ? 1 : 0];
    EXPECT_EQ(r.trSPBRG, best.spbrg);
    EXPECT_EQ(r.trCalcBaud, best.calcBaud);
    EXPECT_EQ(r.trERR, best.error);
    EXPECT_EQ(r.trSPBRGH, c.bestIsBrgh1 ? "1" : "0");
}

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

TEST(CalculateUsart, InfiniteBaudShowsNoInfOrNan)
{
    const UsartResult r = calculateUsart(20, std::numeric_limits<double>::infinity(), true);
    for (const UsartSetting& s : r.brgh) {
        EXPECT_EQ(s.spbrgText, "0");
        EXPECT_EQ(s.errorText, "");
    }
}

struct RepairCase {
    const char* name;
    const char* text;
    BaudRepair rule;
    std::optional<std::string> repaired;
};

class RepairBaudText : public testing::TestWithParam<RepairCase> { };

TEST_P(RepairBaudText, ReplacesOnlyUnusableTexts)
{
    EXPECT_EQ(repairBaudText(GetParam().text, "19200", GetParam().rule), GetParam().repaired);
}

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

struct SnippetCase {
    const char* name;
    UsartSnippetInput in;
    std::string registerText;
    std::string defineText;
};

class UsartSnippets : public testing::TestWithParam<SnippetCase> { };

TEST_P(UsartSnippets, BuildsTheWholeText)
{
    EXPECT_EQ(usartRegisterText(GetParam().in), GetParam().registerText);
    EXPECT_EQ(usartDefineText(GetParam().in), GetParam().defineText);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, UsartSnippets,
    testing::Values(SnippetCase {"StartState", {true, 129, 0.0015625, "9600", "20", false},
                        "RCSTA = $90 ' Enable serial port & continuous receive\r\n"
                        "TXSTA = $24 ' Enable transmit, BRGH = 1\r\n"
                        "SPBRG = 129 ' 9600 Baud @ 20MHz, 0.16%\r\n",
                        "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
                        "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
                        "DEFINE HSER_SPBRG 129 ' 9600 Baud @ 20MHz, 0.16%\r\n"
                        "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"},
        SnippetCase {"Brgh0TwoDigits", {false, 25, 0.0015625, "9600", "16", false},
            "RCSTA = $90 ' Enable serial port & continuous receive\r\n"
            "TXSTA = $20 ' Enable transmit, BRGH = 0\r\n"
            "SPBRG = 25  ' 9600 Baud @ 16MHz, 0.16%\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0\r\n"
            "DEFINE HSER_SPBRG 25  ' 9600 Baud @ 16MHz, 0.16%\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
    const char* name;
    UsartSnippetInput in;
    std::string line3; // without its CR LF
};

class UsartSpbrgLine : public testing::TestWithParam<LineCase> { };

TEST_P(UsartSpbrgLine, KeepsTheCommentColumn)
{
    const std::string text = usartRegisterText(GetParam().in);
    const std::string want = "SPBRG = " + GetParam().line3 + "\r\n";
    ASSERT_GE(text.size(), want.size());
    EXPECT_EQ(text.substr(text.size() - want.size()), want);
    const std::string define = usartDefineText(GetParam().in);
    EXPECT_NE(define.find("\r\nDEFINE HSER_SPBRG " + GetParam().line3 + "\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Columns, UsartSpbrgLine,
    testing::Values(
        LineCase {"KBaud", {true, 25, 0.0015625, "9.6", "4", true}, "25  ' 9.6 KBaud @ 4MHz, 0.16%"},
        LineCase {"Zero", {true, 0, -0.375, "2000000", "20", false}, "0   ' 2000000 Baud @ 20MHz, -37.5%"},
        LineCase {"One", {true, 1, 0.0850694, "115200", "4", false}, "1   ' 115200 Baud @ 4MHz, 8.51%"},
        LineCase {"Nine", {true, 9, 0, "1", "1", false}, "9   ' 1 Baud @ 1MHz, 0.0%"},
        LineCase {"Ten", {true, 10, 0, "1", "1", false}, "10  ' 1 Baud @ 1MHz, 0.0%"},
        LineCase {"NinetyNine", {true, 99, 0, "1", "1", false}, "99  ' 1 Baud @ 1MHz, 0.0%"},
        LineCase {"Hundred", {true, 100, 0, "1", "1", false}, "100 ' 1 Baud @ 1MHz, 0.0%"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::serial
