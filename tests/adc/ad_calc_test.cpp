// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "adc/ad_calc.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace brevant::adc {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct AdCase {
    const char* name;
    Inputs in;
    const char* minTaq;
    const char* adClock;
    const char* minTad;
};

class CalcAdResults : public testing::TestWithParam<AdCase> { };

TEST_P(CalcAdResults, ShowsClockAndAcquisitionTime)
{
    const Texts out = texts(calculate(GetParam().in));
    EXPECT_EQ(shell::englishText(out.acquisitionTime), GetParam().minTaq);
    EXPECT_EQ(out.clock, GetParam().adClock);
    EXPECT_EQ(out.acquisitionTad, GetParam().minTad);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalcAdResults,
    testing::Values(
        // Tacq 10.24 -> 11 µs; Dmin 32; Tad 1.6 µs, 6.875 Tad -> 8.
        AdCase {"StartValues", {20, 10, true}, "11 uSec", "Fosc/32 (ADCS=010)", "8 Tad"},
        // Dmin 6; Tad 2 µs, 1.5 Tad is not above 2.
        AdCase {"FourMegahertzOneKilohm", {4, 1, true}, "3 uSec", "Fosc/8 (ADCS=001)", "0 Tad"},
        AdCase {"TwoAndAHalfTadGivesFour", {20, 2, true}, "4 uSec", "Fosc/32 (ADCS=010)", "4 Tad"},
        AdCase {"ThousandKilohm", {20, 1000, true}, "842 uSec", "Fosc/32 (ADCS=010)", "64 Tad"},
        // 1010 * 840 / 1e6 + 1 = 1.8484 -> 2 µs.
        AdCase {"Ohms", {20, 10, false}, "2 uSec", "Fosc/32 (ADCS=010)", "0 Tad"},
        // 25000 * 840 / 1e6 + 1 = 22 exactly stays 22.
        AdCase {"WholeTacqNotRoundedUp", {20, 24, true}, "22 uSec", "Fosc/32 (ADCS=010)", "16 Tad"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(ClockBoundaries, CalcAdResults,
    testing::Values(
        AdCase {"FortyMegahertzIsFoscBy64", {40, 10, true}, "11 uSec", "Fosc/64 (ADCS=110)", "8 Tad"},
        AdCase {"FortyOneMegahertzIsRc", {41, 10, true}, "11 uSec", "Frc (ADCS=111)", "0 Tad"},
        AdCase {"SixtyFourMegahertz", {64, 10, true}, "11 uSec", "Frc (ADCS=111)", "0 Tad"},
        // Dmin 64.5 and 4.5 exactly: the halves go to the even 64 and 4.
        AdCase {"TieToEvenStaysFoscBy64", {40.3125, 10, true}, "11 uSec", "Fosc/64 (ADCS=110)", "8 Tad"},
        AdCase {"TieToEvenStaysFoscBy4", {2.8125, 10, true}, "11 uSec", "Fosc/4 (ADCS=100)", "8 Tad"},
        AdCase {"DminSeventeen", {10.625, 10, true}, "11 uSec", "Fosc/32 (ADCS=010)", "4 Tad"},
        AdCase {"DminSixteen", {10, 10, true}, "11 uSec", "Fosc/16 (ADCS=101)", "8 Tad"},
        AdCase {"DminNine", {5.625, 10, true}, "11 uSec", "Fosc/16 (ADCS=101)", "4 Tad"},
        AdCase {"DminTwo", {1.25, 10, true}, "11 uSec", "Fosc/2 (ADCS=000)", "8 Tad"}),
    [](const auto& info) { return std::string(info.param.name); });

// At 2 MHz with Fosc/4 a Tad is 2 µs: 8 µs is 4 Tad exactly, 96 µs 48 Tad
// exactly; each test is strictly "above", so neither moves up a row.
INSTANTIATE_TEST_SUITE_P(TadSteps, CalcAdResults,
    testing::Values(AdCase {"RatioFourExactly", {2, 7, true}, "8 uSec", "Fosc/4 (ADCS=100)", "4 Tad"},
        AdCase {"RatioFortyEightExactly", {2, 112, true}, "96 uSec", "Fosc/4 (ADCS=100)", "48 Tad"},
        AdCase {"RatioJustAboveFortyEight", {2, 113, true}, "97 uSec", "Fosc/4 (ADCS=100)", "64 Tad"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a paste brings these; every shown text stays free of "inf" and "nan".
INSTANTIATE_TEST_SUITE_P(PastedInput, CalcAdResults,
    testing::Values(AdCase {"NegativeOscillatorClampsDminToZero", {-5, 10, true}, "11 uSec",
                        "Fosc/2 (ADCS=000)", "0 Tad"},
        AdCase {"InfiniteOscillatorIsRc", {Inf, 10, true}, "11 uSec", "Frc (ADCS=111)", "0 Tad"},
        AdCase {"ZeroOscillator", {0, 10, true}, "11 uSec", "Fosc/2 (ADCS=000)", "0 Tad"},
        AdCase {"InfiniteImpedanceShowsNoTime", {20, Inf, true}, "", "Fosc/32 (ADCS=010)", "64 Tad"},
        // A negative source reads as 0 ohms: 0.84 + 1 -> 2 µs, never a negative time.
        AdCase {"NegativeKilohmsReadAsZero", {20, -1.5, true}, "2 uSec", "Fosc/32 (ADCS=010)", "0 Tad"},
        AdCase {"NegativeOhmsReadAsZero", {20, -2500, false}, "2 uSec", "Fosc/32 (ADCS=010)", "0 Tad"}),
    [](const auto& info) { return std::string(info.param.name); });

// A part with two ADCS bits has no Fosc/4, /16 or /64: the next slower clock
// it has stands in, its bits are shown as two, and the Tad follow it.
INSTANTIATE_TEST_SUITE_P(TwoAdcsBits, CalcAdResults,
    testing::Values(AdCase {"SixteenBecomes32", {10, 10, true, 2}, "11 uSec", "Fosc/32 (ADCS=10)", "4 Tad"},
        AdCase {"FourBecomes8", {2.8125, 10, true, 2}, "11 uSec", "Fosc/8 (ADCS=01)", "4 Tad"},
        AdCase {"SixtyFourBecomesRc", {40, 10, true, 2}, "11 uSec", "Frc (ADCS=11)", "0 Tad"},
        AdCase {"ThirtyTwoStays", {20, 10, true, 2}, "11 uSec", "Fosc/32 (ADCS=10)", "8 Tad"},
        AdCase {"TwoStays", {1.25, 10, true, 2}, "11 uSec", "Fosc/2 (ADCS=00)", "8 Tad"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Setup, CarriesTheFactsOfTheDefineLines)
{
    const snippets::AdcSetup start = setup(calculate({20, 10, true}), 10);
    EXPECT_EQ(start.oscMHz, 20);
    EXPECT_EQ(start.adcs, 0b010);
    EXPECT_EQ(start.clockSource, "Fosc/32");
    EXPECT_EQ(start.tacqUs, 11);
    EXPECT_EQ(start.acquisitionTad, 8);
    EXPECT_EQ(start.bits, 10);

    const snippets::AdcSetup rc = setup(calculate({41, 10, true}), 8);
    EXPECT_EQ(rc.adcs, 0b111);
    EXPECT_EQ(rc.clockSource, "Frc");
    EXPECT_EQ(rc.acquisitionTad, 0);
    EXPECT_EQ(rc.bits, 8);

    // Two ADCS bits at 10 MHz: Fosc/32 written, Fosc/16 kept for the code's comment.
    const snippets::AdcSetup two = setup(calculate({10, 10, true, 2}), 10);
    EXPECT_EQ(two.adcs, 0b10);
    EXPECT_EQ(two.clockSource, "Fosc/32");
    EXPECT_EQ(two.fastestDivisor, 16);
}

TEST(RepairImpedance, ZeroOrLessBecomesOne)
{
    EXPECT_EQ(repairImpedance(0), "1");
    EXPECT_EQ(repairImpedance(-0.0), "1");
    EXPECT_EQ(repairImpedance(-5), "1");
    EXPECT_EQ(repairImpedance(-1e-300), "1");
    EXPECT_EQ(repairImpedance(0.5), std::nullopt);
    EXPECT_EQ(repairImpedance(10), std::nullopt);
}

} // namespace
} // namespace brevant::adc
