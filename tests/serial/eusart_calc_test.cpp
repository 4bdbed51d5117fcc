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
    eusart::BestTexts best8, best16;
    eusart::FinalTexts final;
};

class CalculateEusart : public testing::TestWithParam<EusartCase> { };

void expectBest(const eusart::BestTexts& got, const eusart::BestTexts& want)
{
    EXPECT_EQ(got.error, want.error);
    EXPECT_EQ(got.calcBaud, want.calcBaud);
    EXPECT_EQ(got.spbrg, want.spbrg);
    EXPECT_EQ(got.spbrgh, want.spbrgh);
    EXPECT_EQ(got.brgh, want.brgh);
}

TEST_P(CalculateEusart, ShowsEveryModeAndTheBestMatches)
{
    const EusartCase& c = GetParam();
    const eusart::Result r = eusart::calculate({.oscMHz = c.oscMHz, .baud = c.baud, .kbaud = c.kbaud});
    const eusart::Texts t = eusart::texts(r);
    EXPECT_EQ(r.outcome, eusart::Outcome::Calculated);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("mode " + std::to_string(i + 1));
        EXPECT_EQ(r.modes[i].possible, !c.modes[i].error.empty());
        EXPECT_EQ(t.modes[i].spbrgh, c.modes[i].spbrgh);
        EXPECT_EQ(t.modes[i].spbrg, c.modes[i].spbrg);
        EXPECT_EQ(t.modes[i].calcBaud, c.modes[i].calcBaud);
        EXPECT_EQ(t.modes[i].error, c.modes[i].error);
    }
    expectBest(t.best8, c.best8);
    expectBest(t.best16, c.best16);
    EXPECT_EQ(t.final.error, c.final.error);
    EXPECT_EQ(t.final.calcBaud, c.final.calcBaud);
    EXPECT_EQ(t.final.spbrg, c.final.spbrg);
    EXPECT_EQ(t.final.spbrgh, c.final.spbrgh);
    EXPECT_EQ(t.final.brgh, c.final.brgh);
    EXPECT_EQ(t.final.brg16, c.final.brg16);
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
    eusart::Outcome outcome;
};

// On a part without BRG16 modes 3 and 4 stay empty and the best match is the better of modes 1
// and 2; a rate only the 16-bit generator reaches finds no mode.
TEST(CalculateEusart, WithoutBrg16OnlyTheEightBitModes)
{
    const eusart::Result r
        = eusart::calculate({.oscMHz = 20, .baud = 9600, .kbaud = false, .hasBrg16 = false});
    const eusart::Texts t = eusart::texts(r);
    ASSERT_EQ(r.outcome, eusart::Outcome::Calculated);
    EXPECT_FALSE(r.modes[2].possible);
    EXPECT_FALSE(r.modes[3].possible);
    for (const auto& mode : {t.modes[2], t.modes[3]})
        EXPECT_EQ(mode.spbrg + mode.spbrgh + mode.calcBaud + mode.error, "");
    EXPECT_EQ(t.modes[1].spbrg, "129");
    expectBest(t.best16, {});
    EXPECT_EQ(t.final.error, "0.16%");
    EXPECT_EQ(t.final.spbrg, "129");
    EXPECT_EQ(t.final.spbrgh, "");
    EXPECT_EQ(t.final.brgh, "1");
    EXPECT_EQ(t.final.brg16, "0");

    EXPECT_EQ(eusart::calculate({.oscMHz = 20, .baud = 2000000, .kbaud = false}).outcome,
        eusart::Outcome::Calculated);
    EXPECT_EQ(eusart::calculate({.oscMHz = 20, .baud = 2000000, .kbaud = false, .hasBrg16 = false}).outcome,
        eusart::Outcome::NoModePossible);
}

class EusartWithoutResult : public testing::TestWithParam<FailureCase> { };

TEST_P(EusartWithoutResult, LeavesEveryTextEmpty)
{
    const eusart::Result r
        = eusart::calculate({.oscMHz = GetParam().oscMHz, .baud = GetParam().baud, .kbaud = true});
    const eusart::Texts t = eusart::texts(r);
    EXPECT_EQ(r.outcome, GetParam().outcome);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(r.modes[i].possible);
        const eusart::ModeTexts& m = t.modes[i];
        EXPECT_EQ(m.spbrg + m.spbrgh + m.calcBaud + m.error, "");
    }
    for (const eusart::BestTexts& b : {t.best8, t.best16})
        EXPECT_EQ(b.error + b.calcBaud + b.spbrg + b.spbrgh + b.brgh, "");
    const eusart::FinalTexts& f = t.final;
    EXPECT_EQ(f.error + f.calcBaud + f.spbrg + f.spbrgh + f.brgh + f.brg16, "");
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Outcomes, EusartWithoutResult,
    testing::Values(FailureCase {"FourMegabaud", 20, 4000000, eusart::Outcome::NoModePossible},
        FailureCase {"NegativeOscillator", -5, 9600, eusart::Outcome::NoModePossible},
        FailureCase {"InfiniteBaud", 20, Infinity, eusart::Outcome::ArithmeticFailure},
        FailureCase {"BaudSoSmallTheDivisionOverflows", 20, 1e-310, eusart::Outcome::ArithmeticFailure}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EusartEnablingAfter, FollowsTheOutcomeAndTheBrg16Text)
{
    using eusart::enablingAfter;
    const auto calculated = enablingAfter(eusart::Outcome::Calculated, false);
    EXPECT_TRUE(calculated.location);
    EXPECT_EQ(calculated.copyButtons, true);
    // An emptied BRG16 location leaves the copy buttons as they are.
    const auto emptied = enablingAfter(eusart::Outcome::Calculated, true);
    EXPECT_TRUE(emptied.location);
    EXPECT_EQ(emptied.copyButtons, std::nullopt);
    const auto none = enablingAfter(eusart::Outcome::NoModePossible, false);
    EXPECT_FALSE(none.location);
    EXPECT_EQ(none.copyButtons, false);
    // A failure disables the copy buttons but keeps the location usable.
    const auto failed = enablingAfter(eusart::Outcome::ArithmeticFailure, false);
    EXPECT_TRUE(failed.location);
    EXPECT_EQ(failed.copyButtons, false);
}

// A copy click reads the final best match as shown; the generator value is
// SPBRGH:SPBRG, and anything but "0" in BRG16 is the 16-bit form.
TEST(EusartSetup, ReadsTheShownFinalBestMatch)
{
    const eusart::FinalTexts start {"-0.03%", "9597", "8", "2", "1", "1"};
    const snippets::EusartSetup s = eusart::setup(start, "BAUDCON.3", "9600", "20", false);
    EXPECT_TRUE(s.brgh);
    EXPECT_TRUE(s.brg16);
    EXPECT_EQ(s.generator, 520);
    EXPECT_EQ(s.spbrg(), 8);
    EXPECT_EQ(s.spbrgh(), 2);
    EXPECT_EQ(s.brg16Location, "BAUDCON.3");
    EXPECT_EQ(s.comment.errorText, "-0.03%");
    const snippets::EusartSetup eightBit
        = eusart::setup({"0.16%", "9615", "129", "", "0", "0"}, "", "9600", "20", false);
    EXPECT_FALSE(eightBit.brgh);
    EXPECT_FALSE(eightBit.brg16);
    EXPECT_EQ(eightBit.generator, 129);
    // Emptied fields (a copy after a failed calculation) read as 0, 16-bit form.
    const snippets::EusartSetup empty = eusart::setup({}, "BAUDCON.3", "9600", "20", false);
    EXPECT_TRUE(empty.brg16);
    EXPECT_EQ(empty.generator, 0);
}

// Below a mode's reach the generator is held at its top: marked as clamped.
TEST(CalculateEusart, MarksAModeItHadToClamp)
{
    const eusart::Result slow = eusart::calculate({.oscMHz = 20, .baud = 300});
    const std::array<bool, 4> slowClamped {true, true, false, false};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(slow.modes[i].clamped, slowClamped[i]) << i;
    const eusart::Result usual = eusart::calculate({.oscMHz = 20, .baud = 9600});
    for (const eusart::Mode& m : usual.modes)
        EXPECT_FALSE(m.clamped);
}

// The C and assembly titles give the rate the shown setting really makes and its signed error,
// from the mode's own divisor (KBaud rates read in thousands), and the rate in the window's unit.
TEST(EusartSetup, AchievedRateOfTheShownSetting)
{
    struct Row {
        eusart::FinalTexts shown;
        const char* baud;
        bool kbaud;
        double calcBaud;
        const char* calcBaudText; // in the unit the window shows it
        double error;
    };
    for (const Row& row :
        {Row {{"-0.03%", "9597", "8", "2", "1", "1"}, "9600", false, 9597, "9597 baud", -3.0 / 9600},
            Row {{"0.16%", "9.615 K", "129", "", "1", "0"}, "9.6", true, 9615, "9.615 Kbaud", 15.0 / 9600},
            Row {{"1.73%", "9766", "31", "", "0", "0"}, "9600", false, 9766, "9766 baud", 166.0 / 9600},
            Row {{"0.16%", "9615", "8", "2", "0", "1"}, "2400", false, 2399, "2399 baud", -1.0 / 2400}}) {
        SCOPED_TRACE(row.baud);
        const snippets::EusartSetup s = eusart::setup(row.shown, "BAUDCON.3", row.baud, "20", row.kbaud);
        EXPECT_EQ(s.oscMHz, 20);
        EXPECT_EQ(s.calcBaud, row.calcBaud);
        EXPECT_EQ(s.calcBaudText, row.calcBaudText);
        EXPECT_NEAR(s.error, row.error, 1e-12);
    }
}

} // namespace
} // namespace brevant::serial
