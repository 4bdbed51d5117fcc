// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/eusart_calc.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace brevant::serial {
namespace {

// A row as the window shows it: SPBRGH (16-bit modes), SPBRG, calc baud, error.
struct Row {
    std::string spbrgh, spbrg, calcBaud, error;
};

struct EusartCase {
    const char* name;
    double oscMHz;
    double baud;
    bool kbaud;
    std::array<Row, 4> modes; // an empty Row: the mode is impossible
    EusartBest best8, best16; // groupError not compared
    EusartFinal final;
};

class CalculateEusart : public testing::TestWithParam<EusartCase> { };

void expectBest(const EusartBest& got, const EusartBest& want)
{
    EXPECT_EQ(got.err, want.err);
    EXPECT_EQ(got.calcBaud, want.calcBaud);
    EXPECT_EQ(got.spbrg, want.spbrg);
    EXPECT_EQ(got.spbrgh, want.spbrgh);
    EXPECT_EQ(got.brgh, want.brgh);
}

TEST_P(CalculateEusart, ShowsEveryModeAndTheBestMatches)
{
    const EusartCase& c = GetParam();
    const EusartResult r = calculateEusart(c.oscMHz, c.baud, c.kbaud);
    EXPECT_EQ(r.outcome, EusartOutcome::Calculated);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("mode " + std::to_string(i + 1));
        EXPECT_EQ(r.modes[i].possible, !c.modes[i].error.empty());
        EXPECT_EQ(r.modes[i].spbrghText, c.modes[i].spbrgh);
        EXPECT_EQ(r.modes[i].spbrgText, c.modes[i].spbrg);
        EXPECT_EQ(r.modes[i].calcBaudText, c.modes[i].calcBaud);
        EXPECT_EQ(r.modes[i].errorText, c.modes[i].error);
    }
    expectBest(r.best8, c.best8);
    expectBest(r.best16, c.best16);
    EXPECT_EQ(r.final.err, c.final.err);
    EXPECT_EQ(r.final.calcBaud, c.final.calcBaud);
    EXPECT_EQ(r.final.spbrg, c.final.spbrg);
    EXPECT_EQ(r.final.spbrgh, c.final.spbrgh);
    EXPECT_EQ(r.final.brgh, c.final.brgh);
    EXPECT_EQ(r.final.brg16, c.final.brg16);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalculateEusart,
    testing::Values(EusartCase {"StartState", 20, 9600, false,
                        {{{"", "32", "9470", "-1.35%"}, {"", "129", "9615", "0.16%"},
                            {"0", "129", "9615", "0.16%"}, {"2", "8", "9597", "-0.03%"}}},
                        {"0.16%", "9615", "129", "", "1"}, {"-0.03%", "9597", "8", "2", "1"},
                        {"-0.03%", "9597", "8", "2", "1", "1"}},
        // Modes 2 to 4 all give 9615: the 16-bit pair takes BRGH = 0, the final
        // comparison BRG16 = 1.
        EusartCase {"TiesGoToBrgh0AndBrg16", 4, 9600, false,
            {{{"", "6", "8929", "-6.99%"}, {"", "25", "9615", "0.16%"}, {"0", "25", "9615", "0.16%"},
                {"0", "103", "9615", "0.16%"}}},
            {"0.16%", "9615", "25", "", "1"}, {"0.16%", "9615", "25", "0", "0"},
            {"0.16%", "9615", "25", "0", "0", "1"}},
        EusartCase {"EightBitClampsTo255", 20, 300, false,
            {{{"", "255", "1221", "307.0%"}, {"", "255", "4883", "1527.67%"}, {"16", "70", "300", "0.0%"},
                {"65", "26", "300", "0.0%"}}},
            {"307.0%", "1221", "255", "", "0"}, {"0.0%", "300", "70", "16", "0"},
            {"0.0%", "300", "70", "16", "0", "1"}},
        EusartCase {"SixteenBitClampsTo65535", 64, 100, false,
            {{{"", "255", "3906", "3806.0%"}, {"", "255", "15625", "15525.0%"}, {"156", "63", "100", "0.0%"},
                {"255", "255", "244", "144.0%"}}},
            {"3806.0%", "3906", "255", "", "0"}, {"0.0%", "100", "63", "156", "0"},
            {"0.0%", "100", "63", "156", "0", "1"}},
        // 1.5 rounds to the even 2; -0.375 rounds to 0, which is no mode at all.
        EusartCase {"OnlyModeFourReaches", 20, 2000000, false,
            {{{}, {}, {}, {"0", "2", "1666667", "-16.67%"}}}, {}, {"-16.67%", "1666667", "2", "0", "1"},
            {"-16.67%", "1666667", "2", "0", "1", "1"}},
        EusartCase {"KBaudShowsThousands", 20, 9600, true,
            {{{"", "32", "9.47 K", "-1.35%"}, {"", "129", "9.615 K", "0.16%"},
                {"0", "129", "9.615 K", "0.16%"}, {"2", "8", "9.597 K", "-0.03%"}}},
            {"0.16%", "9.615 K", "129", "", "1"}, {"-0.03%", "9.597 K", "8", "2", "1"},
            {"-0.03%", "9.597 K", "8", "2", "1", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    double oscMHz;
    double baud;
    EusartOutcome outcome;
};

class EusartWithoutResult : public testing::TestWithParam<FailureCase> { };

TEST_P(EusartWithoutResult, LeavesEveryTextEmpty)
{
    const EusartResult r = calculateEusart(GetParam().oscMHz, GetParam().baud, true);
    EXPECT_EQ(r.outcome, GetParam().outcome);
    for (const EusartMode& m : r.modes) {
        EXPECT_FALSE(m.possible);
        EXPECT_EQ(m.spbrgText + m.spbrghText + m.calcBaudText + m.errorText, "");
    }
    for (const EusartBest& b : {r.best8, r.best16})
        EXPECT_EQ(b.err + b.calcBaud + b.spbrg + b.spbrgh + b.brgh, "");
    const EusartFinal& f = r.final;
    EXPECT_EQ(f.err + f.calcBaud + f.spbrg + f.spbrgh + f.brgh + f.brg16, "");
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Outcomes, EusartWithoutResult,
    testing::Values(FailureCase {"FourMegabaud", 20, 4000000, EusartOutcome::NoModePossible},
        FailureCase {"NegativeOscillator", -5, 9600, EusartOutcome::NoModePossible},
        FailureCase {"InfiniteBaud", 20, Infinity, EusartOutcome::ArithmeticFailure},
        FailureCase {"BaudSoSmallTheDivisionOverflows", 20, 1e-310, EusartOutcome::ArithmeticFailure}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EusartEnablingAfter, FollowsTheOutcomeAndTheBrg16Text)
{
    const auto calculated = enablingAfter(EusartOutcome::Calculated, false);
    EXPECT_TRUE(calculated.dropBRG16);
    EXPECT_EQ(calculated.copyButtons, true);
    // An emptied BRG16 location leaves the copy buttons as they are.
    const auto emptied = enablingAfter(EusartOutcome::Calculated, true);
    EXPECT_TRUE(emptied.dropBRG16);
    EXPECT_EQ(emptied.copyButtons, std::nullopt);
    const auto none = enablingAfter(EusartOutcome::NoModePossible, false);
    EXPECT_FALSE(none.dropBRG16);
    EXPECT_EQ(none.copyButtons, false);
    // A failure disables the copy buttons but keeps the location usable.
    const auto failed = enablingAfter(EusartOutcome::ArithmeticFailure, false);
    EXPECT_TRUE(failed.dropBRG16);
    EXPECT_EQ(failed.copyButtons, false);
}

const EusartShown StartState {"1", "1", "8", "2", "-0.03%", "BAUDCON.3", "9600", "20", false};

struct SnippetCase {
    const char* name;
    EusartShown shown;
    std::string registerText;
    std::string defineText;
};

class EusartSnippets : public testing::TestWithParam<SnippetCase> { };

TEST_P(EusartSnippets, BuildsTheWholeText)
{
    EXPECT_EQ(eusartRegisterText(GetParam().shown), GetParam().registerText);
    EXPECT_EQ(eusartDefineText(GetParam().shown), GetParam().defineText);
}

EusartShown with(EusartShown s, std::string drop)
{
    s.dropBRG16 = std::move(drop);
    return s;
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, EusartSnippets,
    testing::Values(SnippetCase {"StartState", StartState,
                        "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
                        "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
                        "SPBRG = 8     ' 9600 Baud @ 20MHz, -0.03%\r\n"
                        "SPBRGH = 2\r\n"
                        "BAUDCON.3 = 1 ' Enable 16 bit baudrate generator\r\n",
                        "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
                        "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
                        "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
                        "DEFINE HSER_SPBRG 8   ' 9600 Baud @ 20MHz, -0.03%\r\n"
                        "SPBRGH = 2\r\n"
                        "BAUDCON.3 = 1         ' Enable 16 bit baudrate generator\r\n"},
        SnippetCase {"Brgh0At4MHz", {"0", "1", "25", "0", "0.16%", "BAUDCON.3", "9600", "4", false},
            "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
            "TXSTA = $20   ' Enable transmit, BRGH = 0\r\n"
            "SPBRG = 25    ' 9600 Baud @ 4MHz, 0.16%\r\n"
            "SPBRGH = 0\r\n"
            "BAUDCON.3 = 1 ' Enable 16 bit baudrate generator\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
            "DEFINE HSER_SPBRG 25  ' 9600 Baud @ 4MHz, 0.16%\r\n"
            "SPBRGH = 0\r\n"
            "BAUDCON.3 = 1         ' Enable 16 bit baudrate generator\r\n"},
        // The 8-bit DEFINE line takes the SPBRG text as shown, with one blank.
        SnippetCase {"EightBitForm", {"1", "0", "129", "", "0.16%", "BAUDCON.3", "9600", "20", false},
            "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
            "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
            "SPBRG = 129   ' 9600 Baud @ 20MHz, 0.16%\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
            "DEFINE HSER_SPBRG 129 ' 9600 Baud @ 20MHz, 0.16%\r\n"},
        SnippetCase {"KBaudAndTypedLocation", {"1", "1", "8", "2", "-0.03%", "BAUDCON,3", "9.6", "20", true},
            "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
            "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
            "SPBRG = 8     ' 9.6 KBaud @ 20MHz, -0.03%\r\n"
            "SPBRGH = 2\r\n"
            "BAUDCON,3 = 1 ' Enable 16 bit baudrate generator\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
            "DEFINE HSER_SPBRG 8   ' 9.6 KBaud @ 20MHz, -0.03%\r\n"
            "SPBRGH = 2\r\n"
            "BAUDCON,3 = 1         ' Enable 16 bit baudrate generator\r\n"},
        SnippetCase {"EmptiedLocation", with(StartState, ""),
            "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
            "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
            "SPBRG = 8     ' 9600 Baud @ 20MHz, -0.03%\r\n"
            "SPBRGH = 2\r\n"
            " = 1 ' Enable 16 bit baudrate generator\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
            "DEFINE HSER_SPBRG 8   ' 9600 Baud @ 20MHz, -0.03%\r\n"
            "SPBRGH = 2\r\n"
            " = 1         ' Enable 16 bit baudrate generator\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GapCase {
    const char* spbrg;
    std::string registerLine, defineLine;
};

class EusartSpbrgColumns : public testing::TestWithParam<GapCase> { };

TEST_P(EusartSpbrgColumns, ChangeAtTenAndAHundred)
{
    EusartShown shown = StartState;
    shown.tfSPBRG = GetParam().spbrg;
    const std::string comment = "' 9600 Baud @ 20MHz, -0.03%\r\n";
    EXPECT_NE(eusartRegisterText(shown).find("\r\nSPBRG = " + GetParam().registerLine + comment),
        std::string::npos);
    EXPECT_NE(eusartDefineText(shown).find("\r\nDEFINE HSER_SPBRG " + GetParam().defineLine + comment),
        std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, EusartSpbrgColumns,
    testing::Values(GapCase {"9", "9     ", "9   "}, GapCase {"10", "10    ", "10  "},
        GapCase {"99", "99    ", "99  "}, GapCase {"100", "100   ", "100 "}),
    [](const auto& info) { return std::string(info.param.spbrg); });

} // namespace
} // namespace brevant::serial
