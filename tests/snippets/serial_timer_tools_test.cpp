// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The serial and timer code checked with the PIC tools: every register and bit name of the C and
// assembly text found in the device's header (bits in their register's section), every fragment
// assembled with gpasm, the C compiled against a header made from the .inc, and the set-ups run in
// gpsim: the generator registers after the serial set-up, and the instruction cycles from the
// preload write to the overflow flag.

#include "devices/pic_tools.hpp"
#include "snippets/generate.hpp"

#include <gtest/gtest.h>

namespace {

using namespace brevant;
using snippets::Dialect;
namespace pt = brevant::pictools;

const devices::Device& device(std::string_view name) { return *devices::findDevice(name).device; }

#define REQUIRE_PROGRAM(name)                                                                                \
    if (!pt::haveProgram(name))                                                                              \
    GTEST_SKIP() << name << " is not installed"

// One snippet of each kind the device offers, the way the windows ask for them: both BRGH settings
// of the USART, each BRG16 mode the device has, Timer0 at 1:1 and 1:64, and the 16-bit timer at
// 1:8 (and 1:256 on PIC18). The USART at BRGH = 0 and the 8-bit EUSART are off by more than 2 %
// (9200 and 9900 baud wanted), so their code carries the warning line under the title.
struct Snippet {
    std::string kind;
    snippets::Generated code;
};

std::vector<Snippet> snippetsFor(const devices::Device& d, Dialect dialect)
{
    std::vector<Snippet> out;
    for (const bool brgh : {false, true}) {
        snippets::UsartSetup u;
        u.brgh = brgh;
        u.spbrg = brgh ? 129 : 32;
        u.oscMHz = 20;
        u.error = brgh ? 0 : 0.0293;
        out.push_back({"usart", snippets::usartCode(u, d, dialect)});
    }
    for (const bool brg16 : {false, true}) {
        if (brg16 && !d.hasBrg16())
            continue;
        snippets::EusartSetup e;
        e.brgh = true;
        e.brg16 = brg16;
        e.generator = brg16 ? 519 : 129;
        e.oscMHz = 20;
        e.error = brg16 ? 0 : -0.0288;
        out.push_back({brg16 ? "eusart16" : "eusart8", snippets::eusartCode(e, d, dialect)});
    }
    for (const auto& [bits, prescaler] : {std::pair {8, 1}, {8, 64}, {16, 8}, {16, 256}}) {
        if (bits == 16 && prescaler > 8 && !d.isPic18())
            continue;
        snippets::TimerSetup t;
        t.counterBits = bits;
        t.prescaler = prescaler;
        t.preload = bits == 8 ? 100 : 15536;
        t.oscMHz = 4;
        out.push_back({"timer" + std::to_string(bits) + "@" + std::to_string(prescaler),
            snippets::timerCode(t, d, dialect)});
    }
    return out;
}

// The device whose header Generic PIC's code is checked against: the PIC16F877A's names, and the
// PIC16F887's for the EUSART.
const devices::Device& namesOf(const devices::Device& d, const std::string& kind)
{
    if (!d.generic)
        return d;
    return device(kind.rfind("eusart", 0) == 0 ? "16F887" : "16F877A");
}

// Every device of the table (Generic PIC included), every snippet kind, both dialects: each name
// is in the header, and every snippet is code or a reason, never both nor neither.
TEST(SerialTimerNames, EveryDeviceEveryKindBothDialects)
{
    if (!std::filesystem::exists(pt::headerDirectory()))
        GTEST_SKIP() << "gputils' headers are not installed";
    std::map<const devices::Device*, std::optional<pt::IncHeader>> headers;
    auto headerOf = [&](const devices::Device& names) -> const std::optional<pt::IncHeader>& {
        auto found = headers.find(&names);
        if (found == headers.end())
            found = headers.emplace(&names, pt::readIncHeader(names)).first;
        return found->second;
    };
    int checked = 0;
    for (const auto& d : devices::allDevices()) {
        for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
            for (const auto& [kind, generated] : snippetsFor(d, dialect)) {
                SCOPED_TRACE(std::string(d.name) + " " + kind);
                ASSERT_NE(generated.code.has_value(), !generated.unavailable.empty())
                    << generated.unavailable;
                if (!generated.code)
                    continue;
                const auto& header = headerOf(namesOf(d, kind));
                if (!header)
                    continue;
                EXPECT_EQ(
                    pt::namesNotInHeader(*generated.code, dialect, *header), std::vector<std::string> {})
                    << *generated.code;
                EXPECT_FALSE(pt::namesIn(*generated.code, dialect).empty()) << *generated.code;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 5000);
}

// Every device: all its serial and timer fragments in one program assemble without errors.
TEST(SerialTimerAssembly, EveryDeviceAssembles)
{
    REQUIRE_PROGRAM("gpasm");
    int checked = 0;
    for (const auto& d : devices::allDevices()) {
        std::map<const devices::Device*, std::string> programs;
        for (const auto& [kind, generated] : snippetsFor(d, Dialect::Assembly)) {
            if (generated.code)
                programs[&namesOf(d, kind)] += *generated.code;
        }
        for (const auto& [names, fragment] : programs) {
            if (!pt::readIncHeader(*names))
                continue;
            const auto assembled = pt::assemble(*names, fragment);
            EXPECT_TRUE(assembled.ok) << d.name << "\n" << assembled.messages;
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
}

// The C of a dozen devices of the three families compiles against the header made from its .inc.
TEST(SerialTimerAssembly, CCompiles)
{
    REQUIRE_PROGRAM("gcc");
    REQUIRE_PROGRAM("python3");
    for (const char* name : {"Generic PIC", "16F877A", "16F628A", "16F887", "16F690", "16F84A", "16F1829",
             "16F1938", "12F1822", "16F1615", "18F452", "18F4520", "18F26K22", "18F2550", "18F46K80"}) {
        const auto& d = device(name);
        std::map<const devices::Device*, std::string> programs;
        for (const auto& [kind, generated] : snippetsFor(d, Dialect::C)) {
            if (generated.code)
                programs[&namesOf(d, kind)] += *generated.code;
        }
        for (const auto& [names, body] : programs) {
            const auto compiled = pt::compileC(*names, body);
            EXPECT_TRUE(compiled.ok) << name << "\n" << compiled.messages << "\n" << body;
        }
    }
}

struct BaudRow {
    const char* test;
    const char* device; // "Generic PIC" runs on the part whose names it writes
    bool eusart;
    bool brgh;
    bool brg16;
    int generator;
};

class SerialTimerSimulatedBaud : public testing::TestWithParam<BaudRow> { };

// After the set-up the generator holds the value of the chosen mode, BRGH and BRG16 say that mode,
// and the port is on: TXSTA TXEN (+BRGH), RCSTA SPEN and CREN.
TEST_P(SerialTimerSimulatedBaud, GeneratorRegistersAfterSetup)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    const BaudRow& row = GetParam();
    const auto& chosen = device(row.device);
    snippets::Generated g;
    if (row.eusart) {
        snippets::EusartSetup e;
        e.brgh = row.brgh;
        e.brg16 = row.brg16;
        e.generator = row.generator;
        e.oscMHz = 20;
        g = snippets::eusartCode(e, chosen, Dialect::Assembly);
    } else {
        snippets::UsartSetup u;
        u.brgh = row.brgh;
        u.spbrg = row.generator;
        u.oscMHz = 20;
        g = snippets::usartCode(u, chosen, Dialect::Assembly);
    }
    ASSERT_TRUE(g.code) << g.unavailable;
    const auto& d = namesOf(chosen, row.eusart ? "eusart" : "usart");
    const auto assembled = pt::assemble(d, *g.code, "done    goto    done");
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    const auto& u = d.usart;
    std::vector<devices::Reg> read {u.spbrgl, u.txsta, u.rcsta};
    if (d.hasBrg16())
        read.insert(read.end(), {u.spbrgh, u.baudcon});
    const auto sim = pt::simulate(assembled, {u.rcsta}, 1, read);
    ASSERT_EQ(sim.breaks.size(), 1u) << sim.output;
    auto value = [&](const devices::Reg& reg) {
        const auto found = sim.values.find(std::string(reg.name));
        return found != sim.values.end() ? found->second : -1;
    };
    EXPECT_EQ(value(u.spbrgl), row.generator & 0xFF) << sim.output;
    if (d.hasBrg16()) {
        if (row.brg16) {
            EXPECT_EQ(value(u.spbrgh), row.generator >> 8) << sim.output;
        }
        EXPECT_EQ((value(u.baudcon) >> u.brg16.position) & 1, row.brg16 ? 1 : 0) << sim.output;
    }
    EXPECT_EQ(value(u.txsta) & ~0x02, row.brgh ? 0x24 : 0x20) << sim.output; // TRMT reads 1 while idle
    EXPECT_EQ(value(u.rcsta), 0x90) << sim.output;
}

INSTANTIATE_TEST_SUITE_P(Devices, SerialTimerSimulatedBaud,
    testing::Values(BaudRow {"GenericUsart", "Generic PIC", false, true, false, 129},
        BaudRow {"GenericEusart16", "Generic PIC", true, true, true, 519},
        BaudRow {"PIC16F877A_Usart", "16F877A", false, false, false, 32},
        BaudRow {"PIC16F887_Eusart16", "16F887", true, false, true, 1041},
        BaudRow {"PIC16F1823_Eusart16", "16F1823", true, true, true, 519},
        BaudRow {"PIC12F1822_Eusart8", "12F1822", true, true, false, 25},
        BaudRow {"PIC18F4520_Eusart16", "18F4520", true, true, true, 2082},
        BaudRow {"PIC18F26K22_Eusart16", "18F26K22", true, false, true, 300},
        BaudRow {"PIC18F2550_UsartOnEusart", "18F2550", false, true, false, 129}),
    [](const testing::TestParamInfo<BaudRow>& info) { return std::string(info.param.test); });

struct TimerRow {
    const char* test;
    const char* device;
    int bits;
    int prescaler;
    long preload;
};

class SerialTimerSimulatedTimer : public testing::TestWithParam<TimerRow> { };

// From the preload write to the overflow flag: (counter length - preload) · prescaler instruction
// cycles, plus the two cycles a TMR0 write holds the timer and the few of the polling loop.
TEST_P(SerialTimerSimulatedTimer, PreloadToOverflow)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    const TimerRow& row = GetParam();
    const auto& d = device(row.device);
    snippets::TimerSetup t;
    t.counterBits = row.bits;
    t.prescaler = row.prescaler;
    t.preload = row.preload;
    t.oscMHz = 4;
    const auto g = snippets::timerCode(t, d, Dialect::Assembly);
    ASSERT_TRUE(g.code) << g.unavailable;
    const bool timer1 = row.bits == 16 && !d.isPic18();
    const devices::Reg marker = timer1 ? d.timer1.tmrl : d.timer0.tmrl;
    const auto assembled = timer1
        ? pt::assemble(d, *g.code, pt::pollFlagThenWrite(d, d.timer1.flagReg, d.timer1.flag, marker))
        : pt::assemble(d, *g.code, pt::pollFlagThenWrite(d, d.timer0.flagReg, d.timer0.flag, marker));
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    const auto sim = pt::simulate(assembled, {marker}, 2);
    ASSERT_EQ(sim.breaks.size(), 2u) << sim.output;
    ASSERT_GT(sim.breaks[0].cycles, 0) << sim.output;
    ASSERT_GT(sim.breaks[1].cycles, 0) << sim.output;
    const long long expected = ((row.bits == 8 ? 256LL : 65536LL) - row.preload) * row.prescaler;
    const long long measured = sim.breaks[1].cycles - sim.breaks[0].cycles;
    EXPECT_GE(measured, expected) << *g.code << sim.output;
    EXPECT_LE(measured, expected + 10) << *g.code << sim.output;
}

INSTANTIATE_TEST_SUITE_P(Devices, SerialTimerSimulatedTimer,
    testing::Values(TimerRow {"PIC16F877A_T0_1to1", "16F877A", 8, 1, 56},
        TimerRow {"PIC16F877A_T0_1to256", "16F877A", 8, 256, 6},
        TimerRow {"PIC16F877A_T1_1to8", "16F877A", 16, 8, 3036},
        TimerRow {"PIC16F628A_T0_1to2", "16F628A", 8, 2, 200},
        TimerRow {"PIC16F690_T1_1to1", "16F690", 16, 1, 60536},
        TimerRow {"PIC16F1823_T0_1to64", "16F1823", 8, 64, 131},
        TimerRow {"PIC16F1825_T1_1to4", "16F1825", 16, 4, 15536},
        TimerRow {"PIC12F1822_T0_1to16", "12F1822", 8, 16, 100},
        TimerRow {"PIC18F4520_T0_8bit_1to1", "18F4520", 8, 1, 56},
        TimerRow {"PIC18F4520_T0_16bit_1to8", "18F4520", 16, 8, 3036},
        TimerRow {"PIC18F452_T0_16bit_1to2", "18F452", 16, 2, 40000},
        TimerRow {"PIC18F26K22_T0_16bit_1to256", "18F26K22", 16, 256, 65000},
        TimerRow {"PIC18F2550_T0_8bit_1to32", "18F2550", 8, 32, 0}),
    [](const testing::TestParamInfo<TimerRow>& info) { return std::string(info.param.test); });

} // namespace
