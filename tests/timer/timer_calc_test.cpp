// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_calc.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace brevant::timer::calculator {
namespace {

struct TimerCase {
    const char* name;
    Inputs in;
    // As brevant-calc and the copied code write them, the units in English.
    struct {
        std::string fosc, ticks, interruptEach, frequency;
    } out;
};

Texts show(const Inputs& in) { return texts(calculate(in)); }

class CalculateTimer : public testing::TestWithParam<TimerCase> { };

TEST_P(CalculateTimer, ShowsClockPeriodAndFrequency)
{
    const Texts out = show(GetParam().in);
    EXPECT_EQ(shell::englishText(out.fosc), GetParam().out.fosc);
    EXPECT_EQ(shell::englishText(out.ticks), GetParam().out.ticks);
    EXPECT_EQ(shell::englishText(out.interruptEach), GetParam().out.interruptEach);
    EXPECT_EQ(shell::englishText(out.frequency), GetParam().out.frequency);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalculateTimer,
    testing::Values(
        // 1 MHz instruction clock: 256 + 7 cycles.
        TimerCase {"StartState", {4, true, 1, 0, 7}, {"1.0 MHz", "1.0 uSec", "263.0 uSec", "3.802 KHz"}},
        // 16 bits with the preload repaired to 65535: one counter step plus the reload.
        TimerCase {"SixteenBitTopPreload", {4, false, 1, 65535, 7},
            {"1.0 MHz", "1.0 uSec", "8.0 uSec", "125.0 KHz"}},
        // 4 * 249 + 4 = 1000 µs exactly switches to milliseconds and to hertz.
        TimerCase {
            "ExactlyOneMillisecond", {4, true, 4, 7, 4}, {"1.0 MHz", "1.0 uSec", "1.0 mSec", "1000.0 Hz"}},
        // 256 * 65536 + 1 µs at 1 MHz: about 16.8 s, 0.06 Hz without a leading zero.
        TimerCase {
            "BelowOneHertz", {4, false, 256, 0, 1}, {"1.0 MHz", "1.0 uSec", "16777.217 mSec", ".06 Hz"}},
        // 1 ms cycles, 8 * 250 of them: a 2 s period, half a hertz.
        TimerCase {
            "HalfAHertz", {0.004, true, 8, 6, 0}, {"0.001 MHz", "1000.0 uSec", "2000.0 mSec", ".5 Hz"}},
        TimerCase {
            "TwentyMegahertz", {20, true, 8, 100, 2}, {"5.0 MHz", "0.2 uSec", "250.0 uSec", "4.0 KHz"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateTimer, InfiniteOscillatorShowsEmptyFieldsNotInf)
{
    const Texts out = show({std::numeric_limits<double>::infinity(), true, 1, 0, 7});
    EXPECT_EQ(shell::englishText(out.fosc), "");
    EXPECT_EQ(shell::englishText(out.ticks), "0.0 uSec");
    EXPECT_EQ(shell::englishText(out.interruptEach), "0.0 uSec");
    EXPECT_EQ(shell::englishText(out.frequency), "");
}

struct NegativeCase {
    const char* name;
    Inputs pasted;
    Inputs takenAs;
};

class NegativeInputs : public testing::TestWithParam<NegativeCase> { };

// A paste can bring a "-", and the window may recalculate before validating
// the field: each quantity is then taken as its field takes 0.
TEST_P(NegativeInputs, AreTakenAsTheirFieldsTakeZero)
{
    const Texts got = show(GetParam().pasted);
    const Texts want = show(GetParam().takenAs);
    EXPECT_EQ(got.fosc, want.fosc);
    EXPECT_EQ(got.ticks, want.ticks);
    EXPECT_EQ(got.interruptEach, want.interruptEach);
    EXPECT_EQ(got.frequency, want.frequency);
}

INSTANTIATE_TEST_SUITE_P(RepairedInput, NegativeInputs,
    testing::Values(NegativeCase {"OscillatorIsOneMHz", {-4, true, 1, 0, 7}, {1, true, 1, 0, 7}},
        NegativeCase {"PreloadIsZero", {4, false, 8, -40, 7}, {4, false, 8, 0, 7}},
        // 255 + -9 would be a negative period of -8 µs.
        NegativeCase {"ReloadIsOne", {4, true, 1, 255, -9}, {4, true, 1, 255, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Setup, HoldsTheRegisterValuesAndTheAchievedInterval)
{
    const snippets::TimerSetup s = setup(calculate({20, false, 8, 15536, 2}));
    EXPECT_EQ(s.counterBits, 16);
    EXPECT_EQ(s.prescaler, 8);
    EXPECT_EQ(s.preload, 15536);
    EXPECT_EQ(s.reloadCycles, 2);
    EXPECT_DOUBLE_EQ(s.oscMHz, 20);
    EXPECT_DOUBLE_EQ(s.intervalUs, 0.2 * 8 * 50000 + 0.4); // 80 ms and the reload
    EXPECT_EQ(s.errorPercent, 0);
    // The code's title gives the interval as the window shows it.
    EXPECT_EQ(s.intervalText, "80.0004 mSec");
    EXPECT_FALSE(s.intervalIsRate);
    EXPECT_EQ(setup(calculate({4, true, 1, 0, 7})).intervalText, "263.0 uSec");

    // A pasted negative preload is set up as the 0 it was computed with.
    EXPECT_EQ(setup(calculate({4, true, 1, -40, 7})).preload, 0);
}

struct RepairCase {
    const char* name;
    double value;
    bool is8Bit;
    std::optional<std::string> text;
    int position;
};

class ValidatePreload : public testing::TestWithParam<RepairCase> { };

TEST_P(ValidatePreload, ClampsToTheCounter)
{
    const shell::Repair r = validatePreload(GetParam().value, GetParam().is8Bit);
    EXPECT_EQ(r.text, GetParam().text);
    EXPECT_EQ(r.scrollPosition, GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ValidatePreload,
    testing::Values(RepairCase {"EightBitAbove", 300, true, "255", 255},
        RepairCase {"EightBitTop", 255, true, std::nullopt, 255},
        RepairCase {"SixteenBitAbove", 70000, false, "65535", 32767},
        RepairCase {"SixteenBitMiddle", 32768, false, std::nullopt, 0},
        RepairCase {"SixteenBitFractionRoundsToEven", 2.5, false, std::nullopt, -32766},
        RepairCase {"NegativeGoesToZero", -5, true, "0", 0},
        RepairCase {"NegativeSixteenBit", -1, false, "0", -32768},
        RepairCase {"InfinityIsTheTop", std::numeric_limits<double>::infinity(), false, "65535", 32767}),
    [](const auto& info) { return std::string(info.param.name); });

class ValidateReload : public testing::TestWithParam<RepairCase> { };

TEST_P(ValidateReload, KeepsOneToFifteen)
{
    const shell::Repair r = validateReload(GetParam().value);
    EXPECT_EQ(r.text, GetParam().text);
    EXPECT_EQ(r.scrollPosition, GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ValidateReload,
    testing::Values(RepairCase {"ZeroBecomesOne", 0, true, "1", 1},
        RepairCase {"NinetyNine", 99, true, "15", 15}, RepairCase {"Sixteen", 16, true, "15", 15},
        RepairCase {"Fifteen", 15, true, std::nullopt, 15}, RepairCase {"Seven", 7, true, std::nullopt, 7},
        RepairCase {"NegativeBecomesOne", -3, true, "1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::timer::calculator
