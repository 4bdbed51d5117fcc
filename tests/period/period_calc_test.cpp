// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "period/period_calc.hpp"

#include "devices/device.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace brevant::period {
namespace {

// prescaler × PR2 × postscaler, and whether the line is exact.
struct Line {
    int prescaler;
    int pr2;
    int postscaler;
    bool exact;
};

std::vector<Line> linesOf(const Result& r, std::size_t count)
{
    std::vector<Line> out;
    for (std::size_t i = 0; i < count && i < r.matches.size(); ++i)
        out.push_back(
            {r.matches[i].prescaler, r.matches[i].pr2, r.matches[i].postscaler, r.matches[i].exact});
    return out;
}

bool operator==(const Line& a, const Line& b)
{
    return std::tie(a.prescaler, a.pr2, a.postscaler, a.exact)
        == std::tie(b.prescaler, b.pr2, b.postscaler, b.exact);
}

void PrintTo(const Line& l, std::ostream* os)
{
    *os << "1:" << l.prescaler << " x " << l.pr2 << " x 1:" << l.postscaler << (l.exact ? " exact" : "");
}

struct WorkedCase {
    const char* name;
    Inputs in;
    std::size_t lineCount; // every pair whose nearest PR2 is in 0..255
    std::vector<Line> firstLines; // the exact lines and the first one after them
    std::string bestCalc;
    std::string bestError;
    std::string wantedCycles;
};

class WorkedExample : public testing::TestWithParam<WorkedCase> { };

TEST_P(WorkedExample, ListsTheExactLinesFirstWithTheBestAtTheTop)
{
    const WorkedCase& c = GetParam();
    const Result r = calculate(c.in);
    ASSERT_EQ(r.matches.size(), c.lineCount);
    EXPECT_EQ(linesOf(r, c.firstLines.size()), c.firstLines);
    const Texts t = texts(r);
    const Line& best = c.firstLines.front();
    EXPECT_EQ(t.bestPrescaler, "1:" + std::to_string(best.prescaler));
    EXPECT_EQ(t.bestPr2, std::to_string(best.pr2));
    EXPECT_EQ(t.bestPostscaler, "1:" + std::to_string(best.postscaler));
    EXPECT_EQ(shell::englishText(t.bestCalc), c.bestCalc);
    EXPECT_EQ(t.bestError, c.bestError);
    EXPECT_EQ(t.wantedCycles, c.wantedCycles);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, WorkedExample,
    testing::Values(
        // 8000 instruction cycles. 1:1 would need PR2 + 1 = 8000 / postscaler,
        // above 256 even at 1:16; 1:16 × 1:8 lands halfway (PR2 61.5, 62 by
        // halves to even) and is not exact.
        WorkedCase {"OneMsAt32MHz", {32, 1, Unit::mSec}, 24,
            {{4, 249, 8, true}, {4, 199, 10, true}, {4, 124, 16, true}, {16, 249, 2, true},
                {16, 124, 4, true}, {16, 99, 5, true}, {16, 49, 10, true}, {4, 221, 9, false}},
            "1.0 mSec", "0.0", "8000"},
        // 250 cycles: every pair fits, and 1:1 × 82 × 1:3 (249 cycles) is the
        // nearest after the exact ones.
        WorkedCase {"TwentyKHzAt20MHz", {20, 20, Unit::KHz}, 3 * MaxPostscaler,
            {{1, 249, 1, true}, {1, 124, 2, true}, {1, 49, 5, true}, {1, 24, 10, true}, {1, 82, 3, false}},
            "20.0 KHz", "0.0", "250"},
        // 1536 cycles, though the doubles make 1535.9999999999998 of them.
        WorkedCase {"ThreeKHzAt18432KHz", {18.432, 3, Unit::KHz}, 42,
            {{1, 255, 6, true}, {1, 191, 8, true}, {1, 127, 12, true}, {1, 95, 16, true}, {4, 191, 2, true},
                {4, 127, 3, true}, {4, 95, 4, true}, {4, 63, 6, true}, {4, 47, 8, true}, {4, 31, 12, true},
                {4, 23, 16, true}, {16, 95, 1, true}, {16, 47, 2, true}, {16, 31, 3, true}, {16, 23, 4, true},
                {16, 15, 6, true}, {16, 11, 8, true}, {16, 7, 12, true}, {16, 5, 16, true},
                {1, 117, 13, false}},
            "3.0 KHz", "0.0", "1536"},
        // 500 cycles, the wanted value in Hz: the list shows the frequency
        // each line gives.
        WorkedCase {"TwoKHzInHzAt4MHz", {4, 2000, Unit::Hz}, 47,
            {{1, 249, 2, true}, {1, 124, 4, true}, {1, 99, 5, true}, {1, 49, 10, true}, {4, 124, 1, true},
                {4, 24, 5, true}, {1, 166, 3, false}},
            "2000.0 Hz", "0.0", "500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodTimer, APeriodNoPairReachesGivesAnEmptyList)
{
    // 1 s at 4 MHz is 1000000 cycles; the most is 16 × 256 × 16 = 65536.
    const Result r = calculate({4, 1000, Unit::mSec});
    EXPECT_TRUE(r.matches.empty());
    EXPECT_EQ(r.best(), nullptr);
    const Texts t = texts(r);
    EXPECT_EQ(t.prescalerList, "");
    EXPECT_TRUE(t.calcList.empty());
    EXPECT_EQ(t.bestPrescaler, "");
    EXPECT_EQ(t.bestError, "");
    EXPECT_EQ(t.wantedCycles, "1000000");
}

// The nearest PR2 of a pair is taken, not the one below: 1:4 × 1:9 at 8000
// cycles is 222.2 counts, PR2 221 (7992 cycles), and 1:4 × 1:11 is 181.8
// counts, PR2 181 (8008 cycles).
TEST(PeriodTimer, ShowsEveryLineWithItsSignedError)
{
    const Texts t = texts(calculate({32, 1, Unit::mSec}));
    const auto line = [](const std::string& list, int n) {
        std::size_t from = 0;
        for (int i = 0; i < n; ++i)
            from = list.find("\r\n", from) + 2;
        return list.substr(from, list.find("\r\n", from) - from);
    };
    EXPECT_EQ(line(t.prescalerList, 7), "1:4");
    EXPECT_EQ(line(t.pr2List, 7), "221");
    EXPECT_EQ(line(t.postscalerList, 7), "1:9");
    EXPECT_EQ(line(shell::englishLines(t.calcList), 7), "0.999 mSec");
    EXPECT_EQ(line(t.errorList, 7), "-0.1 %");
    EXPECT_EQ(line(t.errorList, 8), "0.1 %");
    EXPECT_EQ(line(t.pr2List, 8), "181");
    EXPECT_EQ(line(t.postscalerList, 8), "1:11");
}

// Sorted by |error|, then prescaler, then postscaler; each pair once, with a
// PR2 no neighbour beats.
class SortOrder : public testing::TestWithParam<std::tuple<double, double, Unit>> { };

TEST_P(SortOrder, IsByErrorSizeThenPrescalerThenPostscaler)
{
    const auto [osc, wanted, unit] = GetParam();
    const Result r = calculate({osc, wanted, unit, {1, 2, 4, 8, 16, 32, 64, 128}});
    ASSERT_FALSE(r.matches.empty());
    std::set<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < r.matches.size(); ++i) {
        const Match& m = r.matches[i];
        EXPECT_TRUE(pairs.insert({m.prescaler, m.postscaler}).second) << "pair listed twice";
        const double divisor = m.prescaler * m.postscaler;
        for (const int neighbour : {m.pr2 - 1, m.pr2 + 1}) {
            if (neighbour < 0 || neighbour > MaxPr2)
                continue;
            const double error = (divisor * (neighbour + 1) - r.wantedCycles) / r.wantedCycles * 100;
            EXPECT_LE(std::fabs(m.errorPercent), std::fabs(error) + 1e-9)
                << "1:" << m.prescaler << " x 1:" << m.postscaler;
        }
        if (i == 0)
            continue;
        const Match& before = r.matches[i - 1];
        EXPECT_LE(std::make_tuple(std::fabs(before.errorPercent), before.prescaler, before.postscaler),
            std::make_tuple(std::fabs(m.errorPercent), m.prescaler, m.postscaler))
            << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SortOrder,
    testing::Values(std::make_tuple(32, 1, Unit::mSec), std::make_tuple(20, 20, Unit::KHz),
        std::make_tuple(4, 333, Unit::uSec), std::make_tuple(64, 50, Unit::Hz)),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Exact is a count of whole instruction cycles: a wanted period a tenth of a
// nanosecond above 1000 cycles is made by no line, and its best line, a hair
// short, shows as -0.0 rather than as the 0.0 of an exact one.
TEST(PeriodTimer, ExactMeansTheSameWholeCycles)
{
    const Result off = calculate({4, 1000.0001, Unit::uSec});
    ASSERT_FALSE(off.matches.empty());
    EXPECT_FALSE(off.matches.front().exact);
    EXPECT_NE(off.matches.front().errorPercent, 0);
    EXPECT_EQ(texts(off).bestError, "-0.0");

    const Result whole = calculate({4, 1000, Unit::uSec});
    EXPECT_TRUE(whole.matches.front().exact);
    EXPECT_EQ(whole.matches.front().errorPercent, 0);
}

// The device's Timer2 decides the prescalers: the newer Timer2 has 1:2, which
// gives the exact 1 ms at 32 MHz with the smaller prescaler.
struct FamilyCase {
    const char* name;
    const char* device;
    std::set<int> prescalers; // those the 1 ms list at 32 MHz holds
    Line best;
};

class DeviceFamily : public testing::TestWithParam<FamilyCase> { };

TEST_P(DeviceFamily, ListsTheDevicesPrescalers)
{
    const devices::Lookup found = devices::findDevice(GetParam().device);
    ASSERT_NE(found.device, nullptr);
    const Result r
        = calculate({32, 1, Unit::mSec, devices::calculationRules(*found.device).timer2Prescalers});
    std::set<int> listed;
    for (const Match& m : r.matches)
        listed.insert(m.prescaler);
    EXPECT_EQ(listed, GetParam().prescalers);
    EXPECT_EQ(linesOf(r, 1), std::vector<Line> {GetParam().best});
}

INSTANTIATE_TEST_SUITE_P(Families, DeviceFamily,
    testing::Values(FamilyCase {"GenericPic", "Generic PIC", {4, 16}, {4, 249, 8, true}},
        FamilyCase {"ClassicMidRange", "16F877A", {4, 16}, {4, 249, 8, true}},
        FamilyCase {"EnhancedMidRange", "16F1827", {4, 16, 64}, {4, 249, 8, true}},
        FamilyCase {"NewerTimer2", "16F1615", {2, 4, 8, 16, 32, 64, 128}, {2, 249, 16, true}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RepairCase {
    const char* name;
    double value;
    std::optional<std::string> text;
};

class WantedField : public testing::TestWithParam<RepairCase> { };

TEST_P(WantedField, TakesZeroOrLessAsOne) { EXPECT_EQ(validateWanted(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Values, WantedField,
    testing::Values(RepairCase {"Zero", 0, "1"}, RepairCase {"Negative", -3, "1"},
        RepairCase {"Small", 0.001, std::nullopt}, RepairCase {"Large", 1e9, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodTimer, TakesABadClockOrPeriodAsItsFieldWould)
{
    // A clock of 0 is 1 MHz and one above the limit is 64 MHz; a wanted 0 is 1.
    EXPECT_EQ(calculate({0, 1, Unit::mSec}).oscMHz, 1);
    EXPECT_EQ(calculate({100, 1, Unit::mSec}).oscMHz, 64);
    EXPECT_EQ(calculate({4, 0, Unit::KHz}).wantedUs, 1000);
    EXPECT_TRUE(calculate({4, 1e308, Unit::Hz}).matches.empty());
}

TEST(PeriodTimer, SetupCarriesTheChosenLineAndTimer)
{
    const Result r = calculate({32, 1, Unit::mSec});
    const snippets::PeriodSetup s = setup(r, r.matches[6], 4);
    EXPECT_EQ(s.timer, 4);
    EXPECT_EQ(s.prescaler, 16);
    EXPECT_EQ(s.pr2, 49);
    EXPECT_EQ(s.postscaler, 10);
    EXPECT_EQ(s.oscMHz, 32);
    EXPECT_DOUBLE_EQ(s.periodUs, 1000);
    // The code's title gives the period as the list line shows it, in the wanted unit.
    EXPECT_EQ(s.calcText, "1.0 mSec");
    EXPECT_FALSE(s.calcIsRate);
    const Result hz = calculate({4, 50, Unit::Hz});
    const snippets::PeriodSetup rate = setup(hz, hz.matches[0]);
    EXPECT_EQ(rate.calcText, shell::englishText(texts(hz).bestCalc));
    EXPECT_TRUE(rate.calcIsRate);
}

} // namespace
} // namespace brevant::period
