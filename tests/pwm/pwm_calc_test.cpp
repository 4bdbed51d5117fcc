// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "pwm/pwm_calc.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brevant::pwm {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// Every column as the window shows it, after the period and then the duty.
struct Columns {
    std::string minFreq, maxFreq, calc, prescaler, resolution, maxDuty, dutyStep, pr2, dutyRegister, calcDuty;
};

struct PwmCase {
    const char* name;
    Inputs in;
    double duty;
    int matchCount;
    Columns out;
};

class CalcPwm : public testing::TestWithParam<PwmCase> { };

TEST_P(CalcPwm, FillsEveryColumnPerMatchingPrescaler)
{
    const PwmCase& c = GetParam();
    const Result r = calculate(c.in);
    const Texts t = texts(r);
    const DutyTexts d = texts(calculate(DutyInputs {r.slotTable, c.duty, c.in.oscMHz}));
    EXPECT_EQ(r.matchCount, c.matchCount);
    EXPECT_EQ(shell::englishText(t.minFrequency), c.out.minFreq);
    EXPECT_EQ(shell::englishText(t.maxFrequency), c.out.maxFreq);
    EXPECT_EQ(shell::englishLines(t.frequencies), c.out.calc);
    EXPECT_EQ(t.prescalers, c.out.prescaler);
    EXPECT_EQ(shell::englishLines(t.resolutions), c.out.resolution);
    EXPECT_EQ(t.maxDutyValues, c.out.maxDuty);
    EXPECT_EQ(t.dutySteps, c.out.dutyStep);
    EXPECT_EQ(t.pr2Values, c.out.pr2);
    EXPECT_EQ(d.dutyRegisters, c.out.dutyRegister);
    EXPECT_EQ(d.dutyCycles, c.out.calcDuty);
}

const Columns FourMHzOneKHz {"244.141 Hz", "500.0 KHz", " 1.0 KHz\r\n 0.992 KHz\r\n", "1:4\r\n1:16\r\n",
    "10 Bit\r\n8 Bit\r\n", "1000\r\n250\r\n", "0.1 %\r\n0.4 %\r\n", "  249\r\n  62\r\n", "500\r\n126\r\n",
    "50.0 %\r\n50.0 %\r\n"};

Columns with(Columns c, std::string calc, std::string dutyRegister, std::string calcDuty)
{
    c.calc = std::move(calc);
    c.dutyRegister = std::move(dutyRegister);
    c.calcDuty = std::move(calcDuty);
    return c;
}

// Only the reachable range is shown; every column is empty.
Columns nothing(std::string minFreq, std::string maxFreq)
{
    Columns c;
    c.minFreq = std::move(minFreq);
    c.maxFreq = std::move(maxFreq);
    return c;
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalcPwm,
    testing::Values(
        // 1:1 would need PR2 = 999; 1:16 gives PR2 = 61.5, rounded to the even 62,
        // while its 250 duty steps come from the unrounded value.
        PwmCase {"StartValues", {4, 1, true}, 50, 2, FourMHzOneKHz},
        PwmCase {"HertzOptionChangesOnlyTheFrequencyLines", {4, 1000, false}, 50, 2,
            with(FourMHzOneKHz, " 1000.0 Hz\r\n 992.063 Hz\r\n", "500\r\n126\r\n", "50.0 %\r\n50.0 %\r\n")},
        // 4 * 63 = 252 on-time steps do not fit in the 250 steps of the period.
        PwmCase {"FullDutyClampedToTheSteps", {4, 1, true}, 100, 2,
            with(FourMHzOneKHz, FourMHzOneKHz.calc, "1000\r\n250\r\n", "100.0 %\r\n99.21 %\r\n")},
        PwmCase {"ZeroDutyHasNoLeadingDigit", {4, 1, true}, 0, 2,
            with(FourMHzOneKHz, FourMHzOneKHz.calc, "0\r\n0\r\n", ".0 %\r\n.0 %\r\n")},
        // All three prescalers reach it; 1:16 rounds PR2 = 11.5 to 12.
        PwmCase {"EightMHzTenKHzThirtyPercent", {8, 10, true}, 30, 3,
            {"488.281 Hz", "1.0 MHz", " 10.0 KHz\r\n 10.0 KHz\r\n 9.615 KHz\r\n", "1:1\r\n1:4\r\n1:16\r\n",
                "10 Bit\r\n8 Bit\r\n6 Bit\r\n", "800\r\n200\r\n50\r\n", "0.125 %\r\n0.5 %\r\n2.0 %\r\n",
                "  199\r\n  49\r\n  12\r\n", "240\r\n60\r\n16\r\n", "30.0 %\r\n30.0 %\r\n30.77 %\r\n"}},
        // 1:16 gives PR2 = 12.5 exactly, which rounds to the even 12.
        PwmCase {"HalfwayPr2RoundsToEven", {8.64, 10, true}, 50, 3,
            {"527.344 Hz", "1.08 MHz", " 10.0 KHz\r\n 10.0 KHz\r\n 10.385 KHz\r\n", "1:1\r\n1:4\r\n1:16\r\n",
                "10 Bit\r\n8 Bit\r\n6 Bit\r\n", "864\r\n216\r\n54\r\n", "0.116 %\r\n0.463 %\r\n1.852 %\r\n",
                "  215\r\n  53\r\n  12\r\n", "432\r\n108\r\n26\r\n", "50.0 %\r\n50.0 %\r\n50.0 %\r\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(RangeEdges, CalcPwm,
    testing::Values(
        PwmCase {"NothingReaches100Hz", {4, 100, false}, 50, 0, nothing("244.141 Hz", "500.0 KHz")},
        // PR2 = 0 exactly still matches: a period of four oscillator clocks.
        PwmCase {"OneMHzOnlyWithPrescalerOne", {4, 1000, true}, 50, 1,
            {"244.141 Hz", "500.0 KHz", " 1000.0 KHz\r\n", "1:1\r\n", "2 Bit\r\n", "4\r\n", "25.0 %\r\n",
                "  0\r\n", "2\r\n", "50.0 %\r\n"}},
        // PR2 = 255 with 1:16 is the slowest reachable frequency and matches.
        PwmCase {"SlowestFrequencyMatches", {4, 244.140625, false}, 50, 1,
            {"244.141 Hz", "500.0 KHz", " 244.141 Hz\r\n", "1:16\r\n", "10 Bit\r\n", "1024\r\n",
                "0.098 %\r\n", "  255\r\n", "512\r\n", "50.0 %\r\n"}},
        PwmCase {"JustBelowTheSlowest", {4, 244, false}, 50, 0, nothing("244.141 Hz", "500.0 KHz")},
        // The range units follow the size: 1220.703125 Hz is shown in kHz.
        PwmCase {"TwentyMHzRangeUnits", {20, 5, true}, 50, 2,
            {"1.221 KHz", "2.5 MHz", " 5.0 KHz\r\n 4.96 KHz\r\n", "1:4\r\n1:16\r\n", "10 Bit\r\n8 Bit\r\n",
                "1000\r\n250\r\n", "0.1 %\r\n0.4 %\r\n", "  249\r\n  62\r\n", "500\r\n126\r\n",
                "50.0 %\r\n50.0 %\r\n"}},
        // A pasted run of digits reads as infinity: no "inf", nothing matches.
        PwmCase {"InfiniteOscillator", {Inf, 1, true}, 50, 0, nothing("", "")},
        PwmCase {"InfiniteFrequency", {4, Inf, true}, 50, 0, nothing("244.141 Hz", "500.0 KHz")},
        // A pasted "-" reads as 0 would: no negative range, nothing matches.
        PwmCase {"NegativeOscillator", {-4, 1, true}, 50, 0, nothing("0.0 Hz", "0.0 KHz")},
        PwmCase {"NegativeFrequency", {4, -1, true}, 50, 0, nothing("244.141 Hz", "500.0 KHz")}),
    [](const auto& info) { return std::string(info.param.name); });

// The duty columns read the oscillator field again; a text not yet
// validated must not show "nan" or a negative register.
TEST(CalculateDuty, OscillatorChangedSinceThePeriodStaysDefined)
{
    const SlotTable table = calculate(Inputs {4, 1, true}).slotTable;
    const auto duty = [&table](double percent, double oscMHz) {
        return texts(calculate(DutyInputs {table, percent, oscMHz}));
    };
    EXPECT_EQ(duty(50, 0).dutyRegisters, "0\r\n0\r\n");
    EXPECT_EQ(duty(50, 0).dutyCycles, "\r\n\r\n");
    EXPECT_EQ(duty(-20, 4).dutyRegisters, "0\r\n0\r\n");
    EXPECT_EQ(duty(50, Inf).dutyRegisters, "1000\r\n250\r\n");
    // A pasted negative clock or duty reads as 0: no "-.0 %" line.
    EXPECT_EQ(duty(50, -4).dutyRegisters, "0\r\n0\r\n");
    EXPECT_EQ(duty(50, -4).dutyCycles, "\r\n\r\n");
    EXPECT_EQ(duty(-20, 4).dutyCycles, ".0 %\r\n.0 %\r\n");
}

// The registers a generator loads, per match: 8 MHz, 10 kHz, 30 %.
TEST(Setup, GivesTheRegistersOfEveryMatch)
{
    const Result period = calculate(Inputs {8, 10, true});
    const auto s = setup(period, calculate(DutyInputs {period.slotTable, 30, 8}));
    ASSERT_EQ(s.size(), 3U);
    EXPECT_EQ((std::array {s[0].prescaler, s[0].t2ckps, s[0].pr2, s[0].dutyRegister, s[0].ccprl, s[0].dcxb}),
        (std::array {1, 0, 199, 240, 60, 0}));
    EXPECT_EQ(
        (std::array {s[1].prescaler, s[1].t2ckps, s[1].pr2, s[1].dutyRegister}), (std::array {4, 1, 49, 60}));
    // 16 steps: CCPRxL 4, CCPxCON<5:4> 0; 9.615 kHz and 30.77 % really.
    EXPECT_EQ((std::array {s[2].prescaler, s[2].t2ckps, s[2].pr2, s[2].dutyRegister, s[2].ccprl, s[2].dcxb}),
        (std::array {16, 2, 12, 16, 4, 0}));
    EXPECT_DOUBLE_EQ(s[2].frequencyHz, 8e6 / 4 / 16 / 13);
    EXPECT_DOUBLE_EQ(s[2].dutyPercent, 16.0 / 52 * 100);
    EXPECT_DOUBLE_EQ(s[2].wantedHz, 10000);
    EXPECT_DOUBLE_EQ(s[2].oscMHz, 8);
    // 250 = 0b11111010 at 4 MHz, 1 kHz, 100 % with 1:16: the low bits split off.
    const Result full = calculate(Inputs {4, 1, true});
    const snippets::PwmSetup last = setup(full, calculate(DutyInputs {full.slotTable, 100, 4})).back();
    EXPECT_EQ((std::array {last.dutyRegister, last.ccprl, last.dcxb}), (std::array {250, 62, 2}));
}

// A device's own prescalers: the columns list every one that reaches the
// frequency, the slowest range uses the largest, and each set-up's T2CKPS is
// the prescaler's place in the device's list.
struct DevicePrescalerCase {
    const char* name;
    std::vector<int> prescalers;
    double frequencyHz;
    std::string minFrequency;
    std::string shown; // the prescaler column
    std::string pr2; // the PR2 column
    std::vector<int> t2ckps; // per match
};

class DevicePrescalers : public testing::TestWithParam<DevicePrescalerCase> { };

TEST_P(DevicePrescalers, ListEveryPrescalerTheDeviceHas)
{
    const DevicePrescalerCase& c = GetParam();
    Inputs in {4, c.frequencyHz, false};
    in.prescalers = c.prescalers;
    const Result r = calculate(in);
    const Texts t = texts(r);
    EXPECT_EQ(shell::englishText(t.minFrequency), c.minFrequency);
    EXPECT_EQ(t.prescalers, c.shown);
    EXPECT_EQ(t.pr2Values, c.pr2);
    std::vector<int> codes;
    for (const auto& s : setup(r, calculate(DutyInputs {r.slotTable, 50, 4})))
        codes.push_back(s.t2ckps);
    EXPECT_EQ(codes, c.t2ckps);
}

INSTANTIATE_TEST_SUITE_P(Devices, DevicePrescalers,
    testing::Values(
        // Enhanced mid-range: only 1:64 reaches 100 Hz at 4 MHz (PR2 = 155.25).
        DevicePrescalerCase {
            "EnhancedMidRange64", {1, 4, 16, 64}, 100, "61.035 Hz", "1:64\r\n", "  155\r\n", {3}},
        // The same frequency is out of reach with the Generic three.
        DevicePrescalerCase {"GenericCannotReach100Hz", {1, 4, 16}, 100, "244.141 Hz", "", "", {}},
        // The newer Timer2: 1:4 .. 1:128 reach 1 kHz, their codes 2 .. 7.
        DevicePrescalerCase {"NewerTimer2", {1, 2, 4, 8, 16, 32, 64, 128}, 1000, "30.518 Hz",
            "1:4\r\n1:8\r\n1:16\r\n1:32\r\n1:64\r\n1:128\r\n",
            "  249\r\n  124\r\n  62\r\n  30\r\n  15\r\n  7\r\n", {2, 3, 4, 5, 6, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RepairFrequency, OnlyAPositiveFrequencyIsKept)
{
    EXPECT_EQ(repairFrequency(0), "1");
    EXPECT_EQ(repairFrequency(-3), "1");
    EXPECT_EQ(repairFrequency(0.001), std::nullopt);
    EXPECT_EQ(repairFrequency(Inf), std::nullopt);
}

struct DutyCase {
    const char* name;
    double typed;
    std::optional<std::string> text;
    int position;
};

class RepairDuty : public testing::TestWithParam<DutyCase> { };

TEST_P(RepairDuty, RepairsTheFieldAndPlacesTheBar)
{
    const shell::Repair r = repairDuty(GetParam().typed);
    EXPECT_EQ(r.text, GetParam().text);
    EXPECT_EQ(r.scrollPosition, GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairDuty,
    testing::Values(DutyCase {"InRange", 30, std::nullopt, 30}, DutyCase {"Top", 100, std::nullopt, 100},
        DutyCase {"AboveTop", 150, "100", 100}, DutyCase {"Empty", 0, std::nullopt, 0},
        DutyCase {"HalfToEven", 2.5, std::nullopt, 2}, DutyCase {"PastedNegative", -5, "0", 0},
        DutyCase {"Infinite", Inf, "100", 100}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::pwm
