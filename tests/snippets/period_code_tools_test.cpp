// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The period timer's code checked with the PIC tools: every register and bit name of both dialects
// looked up in the device's header for every Timer2, Timer4 and Timer6 of the table, the fragments
// assembled with gpasm, the C compiled with gcc against the header, and the set-up run in gpsim: the
// first period flag after (PR2 + 1) x prescaler x postscaler instruction cycles.

#include "devices/pic_tools.hpp"
#include "snippets/generate.hpp"

#include <gtest/gtest.h>

namespace {

using namespace brevant;
using namespace brevant::snippets;
namespace pt = brevant::pictools;

const devices::Device& device(std::string_view name) { return *devices::findDevice(name).device; }

#define REQUIRE_PROGRAM(name)                                                                                \
    if (!pt::haveProgram(name))                                                                              \
    GTEST_SKIP() << name << " is not installed"

// Each timer the device has, at its largest prescaler and postscaler 1:16 (every prescaler and
// postscaler bit that can be 1 is), and at 1:1, 1:1.
std::vector<Generated> everyTimer(const devices::Device& d, Dialect dialect)
{
    std::vector<Generated> out;
    for (const int n : {2, 4, 6}) {
        if (!d.hasTimer(n))
            continue;
        const int largest = d.timerPrescalers(n).back();
        out.push_back(periodCode(
            {.timer = n, .prescaler = largest, .pr2 = 255, .postscaler = 16, .oscMHz = 4}, d, dialect));
        out.push_back(
            periodCode({.timer = n, .prescaler = 1, .pr2 = 0, .postscaler = 1, .oscMHz = 4}, d, dialect));
    }
    return out;
}

// Every device of the table: each Timer2-type timer it has gives code, and its names are the header's;
// the timers it lacks give a reason and no code.
TEST(AllDevices, PeriodNamesInTheHeader)
{
    REQUIRE_PROGRAM("gpasm"); // the headers come with gputils
    int checked = 0;
    std::map<int, int> timers;
    for (const auto& d : devices::allDevices()) {
        const auto header = pt::readIncHeader(d.generic ? device("16F877A") : d);
        if (!header)
            continue;
        for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
            for (const Generated& g : everyTimer(d, dialect)) {
                ASSERT_TRUE(g.code) << d.name << ": " << g.unavailable;
                EXPECT_EQ(pt::namesNotInHeader(*g.code, dialect, *header), std::vector<std::string> {})
                    << d.name << "\n"
                    << *g.code;
            }
        }
        for (const int n : {2, 4, 6}) {
            timers[n] += d.hasTimer(n) ? 1 : 0;
            if (!d.hasTimer(n)) {
                EXPECT_FALSE(periodCode({.timer = n}, d, Dialect::C).code) << d.name << " Timer" << n;
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 500);
    // The table's Timer4 and Timer6 come from the headers: many parts have them.
    EXPECT_GT(timers[4], 100);
    EXPECT_GT(timers[6], 100);
}

// Every device of the table: its period fragments, one after the other, assemble.
TEST(AllDevices, PeriodFragmentsAssemble)
{
    REQUIRE_PROGRAM("gpasm");
    int checked = 0;
    for (const auto& d : devices::allDevices().subspan(1)) {
        if (!pt::readIncHeader(d))
            continue;
        std::string fragment;
        for (const Generated& g : everyTimer(d, Dialect::Assembly))
            fragment += *g.code;
        if (fragment.empty())
            continue;
        const auto assembled = pt::assemble(d, fragment);
        EXPECT_TRUE(assembled.ok) << d.name << "\n" << assembled.messages;
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

class PeriodC : public testing::TestWithParam<const char*> { };

TEST_P(PeriodC, Compiles)
{
    REQUIRE_PROGRAM("gcc");
    REQUIRE_PROGRAM("python3");
    const auto& d = device(GetParam());
    std::string body;
    for (const Generated& g : everyTimer(d, Dialect::C))
        body += *g.code;
    ASSERT_FALSE(body.empty());
    const auto compiled = pt::compileC(d, body);
    EXPECT_TRUE(compiled.ok) << compiled.messages;
}

// Classic, enhanced mid-range with Timer4 and Timer6, the newer Timer2, PIC18 with and without them.
INSTANTIATE_TEST_SUITE_P(Devices, PeriodC,
    testing::Values("16F877A", "16F628A", "16F1827", "16F1825", "16F1619", "16F1615", "18F4520", "18F45K22"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string("PIC") + info.param; });

struct FlagRow {
    const char* test;
    const char* device;
    int timer;
    int prescaler;
    int pr2;
    int postscaler;
};

class SimulatedPeriod : public testing::TestWithParam<FlagRow> { };

// The set-up as built, then: wait for the period flag and write the period register again. From the
// write that sets the on bit to that write: (PR2 + 1) x prescaler x postscaler instruction cycles,
// plus the few of the polling loop.
TEST_P(SimulatedPeriod, FirstFlagAfterOnePeriod)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    const FlagRow& row = GetParam();
    const auto& d = device(row.device);
    const devices::Timer2& t = *d.timer2Type(row.timer);
    const auto code = periodCode({.timer = row.timer,
                                     .prescaler = row.prescaler,
                                     .pr2 = row.pr2,
                                     .postscaler = row.postscaler,
                                     .oscMHz = 4},
        d, Dialect::Assembly);
    ASSERT_TRUE(code.code) << code.unavailable;
    const auto assembled = pt::assemble(d, *code.code, pt::pollFlagThenWrite(d, t.flagReg, t.flag, t.period));
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    // The control register written whole, the period register, the on bit, the period register again.
    const auto sim = pt::simulate(assembled, {t.control, t.period}, 4);
    ASSERT_EQ(sim.breaks.size(), 4u) << sim.output;
    ASSERT_EQ(sim.breaks[2].address, t.control.address) << sim.output;
    ASSERT_EQ(sim.breaks[3].address, t.period.address) << sim.output;
    ASSERT_GT(sim.breaks[3].cycles, 0) << sim.output;
    const long long expected = static_cast<long long>(row.pr2 + 1) * row.prescaler * row.postscaler;
    const long long measured = sim.breaks[3].cycles - sim.breaks[2].cycles;
    EXPECT_GE(measured, expected) << *code.code << sim.output;
    EXPECT_LE(measured, expected + 8) << *code.code << sim.output;
}

INSTANTIATE_TEST_SUITE_P(Devices, SimulatedPeriod,
    testing::Values(FlagRow {"PIC16F877A_T2_1to4_post5", "16F877A", 2, 4, 249, 5},
        FlagRow {"PIC16F877A_T2_1to16_post16", "16F877A", 2, 16, 255, 16},
        FlagRow {"PIC16F628A_T2_1to1_post3", "16F628A", 2, 1, 99, 3},
        FlagRow {"PIC16F887_T2_1to16_post1", "16F887", 2, 16, 61, 1},
        FlagRow {"PIC12F1822_T2_1to64_post2", "12F1822", 2, 64, 77, 2},
        // gpsim's Timer4 of the enhanced mid-range parts sets TMR2IF instead of TMR4IF: their Timer6.
        FlagRow {"PIC16F1825_T6_1to64_post10", "16F1825", 6, 64, 124, 10},
        FlagRow {"PIC16F1825_T6_1to4_post7", "16F1825", 6, 4, 200, 7},
        FlagRow {"PIC16F1705_T6_1to16_post3", "16F1705", 6, 16, 49, 3},
        FlagRow {"PIC18F4520_T2_1to4_post9", "18F4520", 2, 4, 149, 9},
        FlagRow {"PIC18F26K22_T4_1to16_post2", "18F26K22", 4, 16, 99, 2},
        FlagRow {"PIC18F26K22_T6_1to1_post16", "18F26K22", 6, 1, 255, 16}),
    [](const testing::TestParamInfo<FlagRow>& info) { return std::string(info.param.test); });

} // namespace
