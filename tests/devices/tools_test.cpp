// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Generated code checked with the PIC tools: names against the device headers, fragments assembled
// with gpasm, C compiled against a header made from the .inc, and set-ups run in gpsim, where the
// cycles between the preload write and the overflow (or between two Timer2 periods) are counted.

#include "pic_tools.hpp"
#include "sample_code.hpp"

#include <gtest/gtest.h>

namespace {

using namespace brevant;
namespace pt = brevant::pictools;

const devices::Device& device(std::string_view name) { return *devices::findDevice(name).device; }

#define REQUIRE_PROGRAM(name)                                                                                \
    if (!pt::haveProgram(name))                                                                              \
    GTEST_SKIP() << name << " is not installed"

// Three families, with and without BRG16.
const char* const usartDevices[] = {"16F877A", "16F628A", "16F887", "16F690", "16F1829", "16F1938", "12F1822",
    "18F452", "18F4520", "18F26K22", "18F2550", "18F46K80"};

class UsartCode : public testing::TestWithParam<const char*> { };

TEST_P(UsartCode, NamesInHeaderAssemblesAndCompiles)
{
    REQUIRE_PROGRAM("gpasm");
    const auto& d = device(GetParam());
    const auto header = pt::readIncHeader(d);
    ASSERT_TRUE(header) << "no header for " << d.name;
    for (const bool brg16 : {false, true}) {
        if (brg16 && !d.hasBrg16())
            continue;
        const auto code = samples::usart(d, true, brg16, brg16 ? 519 : 129);
        EXPECT_EQ(pt::namesNotInHeader(code, *header), std::vector<std::string> {});
        const auto assembly = snippets::renderAsm(code, d);
        ASSERT_TRUE(assembly);
        const auto assembled = pt::assemble(d, *assembly);
        EXPECT_TRUE(assembled.ok) << assembled.messages;
        if (pt::haveProgram("gcc") && pt::haveProgram("python3")) {
            const auto c = snippets::renderC(code, d);
            ASSERT_TRUE(c);
            const auto compiled = pt::compileC(d, *c);
            EXPECT_TRUE(compiled.ok) << compiled.messages;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, UsartCode, testing::ValuesIn(usartDevices),
    [](const testing::TestParamInfo<const char*>& info) { return std::string("PIC") + info.param; });

// The checks catch what they are for: a name the header lacks, a bit outside its register, a
// fragment gpasm rejects, C that does not compile.
TEST(ToolChecks, CatchWrongNames)
{
    REQUIRE_PROGRAM("gpasm");
    const auto& d = device("16F877A");
    const auto header = pt::readIncHeader(d);
    ASSERT_TRUE(header);
    snippets::Code wrong {"wrong names"};
    wrong.set(d.usart.txsta, {devices::Bit {"SPEN", 7}}); // an RCSTA bit
    wrong.write(devices::Reg {"SPBRGL", 0x99}, 1); // the enhanced mid-range name
    EXPECT_EQ(
        pt::namesNotInHeader(wrong, *header), (std::vector<std::string> {"TXSTA.SPEN@7", "SPBRGL@0x099"}));
    EXPECT_FALSE(pt::assemble(d, *snippets::renderAsm(wrong, d)).ok);
    if (pt::haveProgram("gcc") && pt::haveProgram("python3")) {
        EXPECT_FALSE(pt::compileC(d, *snippets::renderC(wrong, d)).ok);
        EXPECT_TRUE(pt::compileC(d, *snippets::renderC(samples::usart(d, false, false, 31), d)).ok);
    }
}

// Timer0 on parts whose header calls a bit PS0_OPTION_REG: both dialects still check out.
TEST(ToolChecks, SuffixedBitNames)
{
    REQUIRE_PROGRAM("gpasm");
    for (const char* name : {"16F1615", "16F1619", "16F877A", "18F4520"}) {
        SCOPED_TRACE(name);
        const auto& d = device(name);
        const auto code = samples::timer0(d, 5, 100);
        const auto header = pt::readIncHeader(d);
        ASSERT_TRUE(header);
        EXPECT_EQ(pt::namesNotInHeader(code, *header), std::vector<std::string> {});
        const auto assembled = pt::assemble(d, *snippets::renderAsm(code, d));
        EXPECT_TRUE(assembled.ok) << assembled.messages;
        if (pt::haveProgram("gcc") && pt::haveProgram("python3")) {
            const auto compiled = pt::compileC(d, *snippets::renderC(code, d));
            EXPECT_TRUE(compiled.ok) << compiled.messages;
        }
    }
}

// Every device of the table: the USART set-up (where there is one) and a Timer0 set-up assemble.
TEST(AllDevices, UsartAndTimer0FragmentsAssemble)
{
    REQUIRE_PROGRAM("gpasm");
    int checked = 0;
    for (const auto& d : devices::allDevices().subspan(1)) {
        if (!pt::readIncHeader(d))
            continue;
        std::string fragment;
        if (d.hasUsart())
            fragment += *snippets::renderAsm(samples::usart(d, true, d.hasBrg16(), 25), d);
        if (d.hasTimer0())
            fragment += *snippets::renderAsm(samples::timer0(d, 3, 100), d);
        const auto assembled = pt::assemble(d, fragment);
        EXPECT_TRUE(assembled.ok) << d.name << "\n" << assembled.messages;
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

// The baud generator registers after the set-up, read back in the simulator.
TEST(Simulated, UsartRegistersAfterSetup)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    for (const char* name : {"16F877A", "16F887", "16F1823", "18F4520", "18F26K22"}) {
        SCOPED_TRACE(name);
        const auto& d = device(name);
        const bool brg16 = d.hasBrg16();
        const auto assembled
            = pt::assemble(d, *snippets::renderAsm(samples::usart(d, true, brg16, brg16 ? 519 : 129), d),
                "done    goto    done");
        ASSERT_TRUE(assembled.ok) << assembled.messages;
        const auto& u = d.usart;
        std::vector<devices::Reg> read {u.spbrgl, u.txsta, u.rcsta};
        if (brg16)
            read.push_back(u.spbrgh);
        const auto sim = pt::simulate(assembled, {u.rcsta}, 1, read);
        ASSERT_EQ(sim.breaks.size(), 1u) << sim.output;
        EXPECT_EQ(sim.breaks[0].address, u.rcsta.address) << sim.output;
        EXPECT_GT(sim.breaks[0].cycles, 0) << sim.output;
        auto value = [&](const devices::Reg& reg) {
            const auto found = sim.values.find(std::string(reg.name));
            return found != sim.values.end() ? found->second : -1;
        };
        EXPECT_EQ(value(u.spbrgl), brg16 ? 519 & 0xFF : 129) << sim.output;
        if (brg16) {
            EXPECT_EQ(value(u.spbrgh), 519 >> 8) << sim.output;
        }
        EXPECT_EQ(value(u.txsta) & ~0x02, 0x24) << sim.output; // TRMT reads 1 while nothing is sent
        EXPECT_EQ(value(u.rcsta), 0x90) << sim.output;
    }
}

struct TimerRow {
    const char* test;
    const char* device;
    int timer; // 0, 1 (16-bit on PIC16), 16 (PIC18 Timer0 in 16-bit mode)
    int ps; // prescaler code
    int preload;
    long long expected; // instruction cycles from the preload to the overflow
};

class SimulatedTimer : public testing::TestWithParam<TimerRow> { };

// From the preload write to the overflow flag: the calculated count, plus the two cycles a TMR0
// write holds the timer and the few cycles of the polling loop.
TEST_P(SimulatedTimer, PreloadToOverflow)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    const TimerRow& row = GetParam();
    const auto& d = device(row.device);
    snippets::Code code;
    devices::Reg marker, flagReg;
    devices::Bit flag;
    if (row.timer == 1) {
        code = samples::timer1(d, row.ps, row.preload);
        marker = d.timer1.tmrl;
        flagReg = d.timer1.flagReg;
        flag = d.timer1.flag;
    } else {
        code = samples::timer0(d, row.ps, row.preload, row.timer == 16);
        marker = d.timer0.tmrl;
        flagReg = d.timer0.flagReg;
        flag = d.timer0.flag;
    }
    const auto assembled
        = pt::assemble(d, *snippets::renderAsm(code, d), pt::pollFlagThenWrite(d, flagReg, flag, marker));
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    const auto sim = pt::simulate(assembled, {marker}, 2);
    ASSERT_EQ(sim.breaks.size(), 2u) << sim.output;
    ASSERT_GT(sim.breaks[0].cycles, 0) << sim.output;
    ASSERT_GT(sim.breaks[1].cycles, 0) << sim.output;
    const long long measured = sim.breaks[1].cycles - sim.breaks[0].cycles;
    EXPECT_GE(measured, row.expected) << sim.output;
    EXPECT_LE(measured, row.expected + 10) << sim.output;
}

INSTANTIATE_TEST_SUITE_P(Devices, SimulatedTimer,
    testing::Values(TimerRow {"PIC16F877A_T0_1to8", "16F877A", 0, 2, 100, (256 - 100) * 8},
        TimerRow {"PIC16F877A_T0_1to256", "16F877A", 0, 7, 6, (256 - 6) * 256},
        TimerRow {"PIC16F628A_T0_1to2", "16F628A", 0, 0, 200, (256 - 200) * 2},
        TimerRow {"PIC16F1823_T0_1to64", "16F1823", 0, 5, 131, (256 - 131) * 64},
        TimerRow {"PIC16F877A_T1_1to8", "16F877A", 1, 3, 3036, (65536 - 3036) * 8},
        TimerRow {"PIC16F628A_T1_1to1", "16F628A", 1, 0, 60536, 65536 - 60536},
        TimerRow {"PIC16F1823_T1_1to4", "16F1823", 1, 2, 15536, (65536 - 15536) * 4},
        TimerRow {"PIC18F4520_T0_8bit_1to16", "18F4520", 0, 3, 56, (256 - 56) * 16},
        TimerRow {"PIC18F452_T0_16bit_1to4", "18F452", 16, 1, 15536, (65536 - 15536) * 4},
        TimerRow {"PIC18F26K22_T0_16bit_1to256", "18F26K22", 16, 7, 65000, (65536 - 65000) * 256}),
    [](const testing::TestParamInfo<TimerRow>& info) { return std::string(info.param.test); });

struct Timer2Row {
    const char* test;
    const char* device;
    int ckps;
    int prescale;
    int pr2;
};

class SimulatedTimer2 : public testing::TestWithParam<Timer2Row> { };

// The Timer2 period, (PR2 + 1) · prescale instruction cycles, as the time between two TMR2IF.
TEST_P(SimulatedTimer2, PeriodFromFlagRate)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    const Timer2Row& row = GetParam();
    const auto& d = device(row.device);
    const auto& t = d.timer2;
    ASSERT_EQ(d.timer2Prescalers()[static_cast<std::size_t>(row.ckps)], row.prescale);
    // Clear the flag, wait for it, then rewrite PR2 with its own value: each write marks a period.
    const std::string flagReg(t.flagReg.name), flag(t.flag.name), period(t.period.name);
    std::string after = d.isPic18() ? "" : "        banksel " + flagReg + "\n";
    after += "wait    bcf     " + flagReg + ", " + flag + "\n";
    after += "poll    btfss   " + flagReg + ", " + flag + "\n";
    after += d.isPic18() ? "        bra     poll\n" : "        goto    poll\n";
    after += d.isPic18() ? "" : "        banksel " + period + "\n";
    after += "        movlw   d'" + std::to_string(row.pr2) + "'\n        movwf   " + period + "\n";
    after
        += d.isPic18() ? "        bra     wait\n" : "        banksel " + flagReg + "\n        goto    wait\n";
    const auto assembled
        = pt::assemble(d, *snippets::renderAsm(samples::timer2(d, row.ckps, row.pr2), d), after);
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    const auto sim = pt::simulate(assembled, {t.period}, 4);
    ASSERT_EQ(sim.breaks.size(), 4u) << sim.output;
    const long long expected = static_cast<long long>(row.pr2 + 1) * row.prescale;
    for (std::size_t i = 2; i < sim.breaks.size(); ++i) {
        ASSERT_GT(sim.breaks[i].cycles, 0) << sim.output;
        EXPECT_NEAR(static_cast<double>(sim.breaks[i].cycles - sim.breaks[i - 1].cycles),
            static_cast<double>(expected), 3.0)
            << sim.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, SimulatedTimer2,
    testing::Values(Timer2Row {"PIC16F877A_1to1", "16F877A", 0, 1, 99},
        Timer2Row {"PIC16F877A_1to16", "16F877A", 2, 16, 249},
        Timer2Row {"PIC16F628A_1to4", "16F628A", 1, 4, 124},
        Timer2Row {"PIC16F1823_1to64", "16F1823", 3, 64, 155},
        Timer2Row {"PIC18F4520_1to4", "18F4520", 1, 4, 199},
        Timer2Row {"PIC18F26K22_1to16", "18F26K22", 2, 16, 77}),
    [](const testing::TestParamInfo<Timer2Row>& info) { return std::string(info.param.test); });

} // namespace
