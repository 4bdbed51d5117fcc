// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The PWM, A/D, comparator reference and LCD builders checked with the PIC tools: every register
// and bit name of both dialects looked up in the device's header (every device of the table),
// the fragments assembled with gpasm, the C compiled with gcc against the header, the PWM set-up
// run in gpsim for its Timer2 period, the CGRAM load routine for the bytes it sends and a DAC's
// comparator reference for the values its registers hold.

#include "devices/pic_tools.hpp"
#include "snippets/generate.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

using namespace brevant;
using namespace brevant::snippets;
namespace pt = brevant::pictools;

const devices::Device& device(std::string_view name) { return *devices::findDevice(name).device; }

#define REQUIRE_PROGRAM(name)                                                                                \
    if (!pt::haveProgram(name))                                                                              \
    GTEST_SKIP() << name << " is not installed"

LcdSetup lcdCharacters()
{
    LcdSetup s;
    s.characters[0] = {{14, 17, 17, 17, 14, 0, 0, 0}, "ring", "RING"};
    s.characters[1] = {{1, 2, 4, 8, 16, 8, 4, 2}, "zigzag", ""};
    s.characters[5] = {{31, 0, 31, 0, 31, 0, 31, 0}, "bars", "BARS"};
    return s;
}

// The set-up of every kind for one device: a prescaler line the device has, an A/D clock a part
// with two bits replaces, a reference step, three characters.
std::vector<Generated> everyKind(const devices::Device& d, Dialect dialect)
{
    const int ckps = static_cast<int>(d.timer2Prescalers().size()) - 1;
    const int prescaler = d.timer2Prescalers().back();
    return {
        pwmCode({.prescaler = prescaler,
                    .t2ckps = ckps,
                    .pr2 = 99,
                    .dutyRegister = 201,
                    .oscMHz = 20,
                    .wantedHz = 1000,
                    .frequencyHz = 1000,
                    .dutyPercent = 50},
            d, dialect),
        adcCode({.oscMHz = 10, .fastestDivisor = 16, .clockSource = "Fosc/32", .tacqUs = 11}, d, dialect),
        vrefCode({.cvr = 9, .cvrr = false, .vdd = 5, .vref = 2.656}, d, dialect),
        lcdCode(lcdCharacters(), d, dialect, LcdCodePart::LoadRoutine),
    };
}

// The user's side of the LCD routine: its RAM byte and two routines that leave the byte sent in
// a register of their own, where the simulator sees it written.
struct LcdStubs {
    int row, command, data;
};
LcdStubs lcdStubs(const devices::Device& d)
{
    return d.isPic18() ? LcdStubs {0x00, 0x01, 0x02} : LcdStubs {0x70, 0x71, 0x72};
}

std::string lcdPrefix(const devices::Device& d)
{
    char text[96];
    const LcdStubs s = lcdStubs(d);
    std::snprintf(text, sizeof text,
        "lcd_row equ 0x%02X\nlcd_cmd_seen equ 0x%02X\nlcd_data_seen equ 0x%02X\n", s.row, s.command, s.data);
    return text;
}

const std::string LcdRoutines = "lcd_command\n        movwf   lcd_cmd_seen\n        return\n"
                                "lcd_data\n        movwf   lcd_data_seen\n        return\n";

// Every device of the table, every kind, both dialects: the names are the header's.
TEST(AllDevices, PeripheralNamesInTheHeader)
{
    REQUIRE_PROGRAM("gpasm"); // the headers come with gputils
    int checked = 0;
    for (const auto& d : devices::allDevices()) {
        const auto header = pt::readIncHeader(d.generic ? device("16F877A") : d);
        if (!header)
            continue;
        for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
            for (const Generated& g : everyKind(d, dialect)) {
                // Only a part without the module goes without code.
                if (!g.code) {
                    EXPECT_EQ(g.unavailable.rfind(std::string(d.name) + " has no ", 0), 0U) << g.unavailable;
                    continue;
                }
                EXPECT_EQ(pt::namesNotInHeader(*g.code, dialect, *header), std::vector<std::string> {})
                    << d.name << "\n"
                    << *g.code;
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

// Every device of the table: the four fragments, one after the other, assemble.
TEST(AllDevices, PeripheralFragmentsAssemble)
{
    REQUIRE_PROGRAM("gpasm");
    int checked = 0;
    for (const auto& d : devices::allDevices().subspan(1)) {
        if (!pt::readIncHeader(d))
            continue;
        std::string fragment = lcdPrefix(d);
        for (const Generated& g : everyKind(d, Dialect::Assembly))
            fragment += g.code.value_or("");
        const auto assembled = pt::assemble(d, fragment, LcdRoutines);
        EXPECT_TRUE(assembled.ok) << d.name << "\n" << assembled.messages;
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

// Three families, both CCP layouts, two and three ADCS bits, CVRCON, VRCON and the 16F690's VRCON,
// the 32-step CVRCON, the 5-bit DAC under its three register names (DACCON0, VREFCON1 with DAC and D1
// bit names) and the 8-bit DAC with D1 and DAC1 bit names (16F1615) and with DAC1 names beside older
// ones in its header (16F1705).
const char* const compiledDevices[]
    = {"16F877A", "16F628A", "16F887", "16F690", "16F88", "12F683", "16F1829", "16F1938", "12F1822",
        "16F1615", "16F1705", "18F452", "18F4520", "18F26K22", "18F2550", "18F46K80", "18F14K22"};

class PeripheralC : public testing::TestWithParam<const char*> { };

TEST_P(PeripheralC, Compiles)
{
    REQUIRE_PROGRAM("gcc");
    REQUIRE_PROGRAM("python3");
    const auto& d = device(GetParam());
    const auto kinds = everyKind(d, Dialect::C);
    for (std::size_t i = 0; i + 1 < kinds.size(); ++i) {
        if (!kinds[i].code)
            continue; // a module the part lacks (the 16F628A's A/D)
        const auto compiled = pt::compileC(d, *kinds[i].code);
        EXPECT_TRUE(compiled.ok) << compiled.messages;
    }
    const auto lcd = pt::compileCFile(d, *kinds.back().code);
    EXPECT_TRUE(lcd.ok) << lcd.messages;
}

INSTANTIATE_TEST_SUITE_P(Devices, PeripheralC, testing::ValuesIn(compiledDevices),
    [](const testing::TestParamInfo<const char*>& info) { return std::string("PIC") + info.param; });

struct PeriodRow {
    const char* test;
    const char* device;
    int prescale;
    int pr2;
};

class SimulatedPwm : public testing::TestWithParam<PeriodRow> { };

// The PWM set-up as built, then: clear TMR2IF, wait for it, write the period register again with
// its own value; the writes are one Timer2 period, (PR2 + 1) · prescale instruction cycles, apart.
TEST_P(SimulatedPwm, Timer2PeriodFromTheFlagRate)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    const PeriodRow& row = GetParam();
    const auto& d = device(row.device);
    const auto& t = d.timer2;
    const auto prescalers = d.timer2Prescalers();
    const auto ckps = std::find(prescalers.begin(), prescalers.end(), row.prescale) - prescalers.begin();
    ASSERT_LT(ckps, static_cast<long>(prescalers.size()));
    const auto code = pwmCode({.prescaler = row.prescale,
                                  .t2ckps = static_cast<int>(ckps),
                                  .pr2 = row.pr2,
                                  .dutyRegister = row.pr2 * 2,
                                  .oscMHz = 4},
        d, Dialect::Assembly);
    ASSERT_TRUE(code.code) << code.unavailable;
    const std::string flagReg(t.flagReg.name), flag(t.flag.name), period(t.period.name);
    const std::string select = d.isPic18() ? "" : "        banksel ";
    std::string after = d.isPic18() ? "" : select + flagReg + "\n";
    after += "wait    bcf     " + flagReg + ", " + flag + "\n";
    after += "poll    btfss   " + flagReg + ", " + flag + "\n        goto    poll\n";
    after += d.isPic18() ? "" : select + period + "\n";
    after += "        movlw   d'" + std::to_string(row.pr2) + "'\n        movwf   " + period + "\n";
    after += d.isPic18() ? "        goto    wait\n" : select + flagReg + "\n        goto    wait\n";
    const auto assembled = pt::assemble(d, *code.code, after);
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    const auto sim = pt::simulate(assembled, {t.period}, 5);
    ASSERT_EQ(sim.breaks.size(), 5u) << sim.output;
    const double expected = static_cast<double>(row.pr2 + 1) * row.prescale;
    // The first write is the set-up's own, the second the first period seen from an unknown phase.
    for (std::size_t i = 3; i < sim.breaks.size(); ++i) {
        ASSERT_GT(sim.breaks[i].cycles, 0) << sim.output;
        EXPECT_NEAR(static_cast<double>(sim.breaks[i].cycles - sim.breaks[i - 1].cycles), expected, 3.0)
            << sim.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, SimulatedPwm,
    testing::Values(PeriodRow {"PIC16F877A_1to1", "16F877A", 1, 99},
        PeriodRow {"PIC16F877A_1to16", "16F877A", 16, 255}, PeriodRow {"PIC16F628A_1to4", "16F628A", 4, 124},
        PeriodRow {"PIC16F887_1to16", "16F887", 16, 62}, PeriodRow {"PIC16F1823_1to64", "16F1823", 64, 155},
        PeriodRow {"PIC16F1823_1to4", "16F1823", 4, 49}, PeriodRow {"PIC18F4520_1to4", "18F4520", 4, 199},
        PeriodRow {"PIC18F4520_1to16", "18F4520", 16, 30},
        PeriodRow {"PIC18F26K22_1to1", "18F26K22", 1, 250}),
    [](const testing::TestParamInfo<PeriodRow>& info) { return std::string(info.param.test); });

class SimulatedLcd : public testing::TestWithParam<const char*> { };

// The load routine sends Set CGRAM Address per run of characters, the rows from the retlw tables
// (read two bytes apart on PIC18), and then Set DDRAM Address 0.
TEST_P(SimulatedLcd, LoadRoutineSendsTheRows)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    const auto& d = device(GetParam());
    const LcdSetup setup = lcdCharacters();
    const auto code = lcdCode(setup, d, Dialect::Assembly, LcdCodePart::LoadRoutine);
    ASSERT_TRUE(code.code);
    const auto assembled = pt::assemble(d,
        lcdPrefix(d) + "        call    lcd_load_characters\ndone    goto    done\n" + *code.code,
        LcdRoutines);
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    std::vector<std::pair<char, int>> expected {{'c', 0x40}};
    for (const int k : {0, 1})
        for (const int row : setup.characters[static_cast<std::size_t>(k)].rows)
            expected.emplace_back('d', row);
    expected.emplace_back('c', 0x68);
    for (const int row : setup.characters[5].rows)
        expected.emplace_back('d', row);
    expected.emplace_back('c', 0x80);
    const LcdStubs s = lcdStubs(d);
    const auto sim = pt::simulate(assembled, {devices::Reg {"cmd", s.command}, devices::Reg {"data", s.data}},
        static_cast<int>(expected.size()));
    static const std::regex wrote(R"(Wrote: 0x([0-9A-Fa-f]+) to \w+\(0x([0-9A-Fa-f]+)\))");
    std::vector<std::pair<char, int>> sent;
    std::istringstream lines(sim.output);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (!std::regex_search(line, m, wrote))
            continue;
        const int address = std::stoi(m[2], nullptr, 16);
        if (address == s.command || address == s.data)
            sent.emplace_back(address == s.command ? 'c' : 'd', std::stoi(m[1], nullptr, 16));
    }
    EXPECT_EQ(sent, expected) << sim.output;
}

INSTANTIATE_TEST_SUITE_P(Devices, SimulatedLcd, testing::Values("16F877A", "16F1823", "18F4520", "18F26K22"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string("PIC") + info.param; });

// A part whose header names no ADCS bits gets them by mask in ADCON1's bits 6..4: after ADCON1 =
// 1111 0011 and the set-up for Fosc/32 (ADCS = 010) it reads 1010 0011, ADFM and ADPREF kept. gpsim
// models two parts of the 16F1708's family.
TEST(SimulatedAdc, AdcsByMaskKeepsTheOtherBits)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    for (const char* name : {"16F1705", "16F1709"}) {
        SCOPED_TRACE(name);
        const auto& d = device(name);
        const auto& adcon1 = d.adc.adcsByMask;
        ASSERT_TRUE(adcon1.present());
        const auto code = adcCode(
            {.oscMHz = 20, .adcs = 0b010, .fastestDivisor = 32, .clockSource = "Fosc/32", .tacqUs = 11}, d,
            Dialect::Assembly);
        ASSERT_TRUE(code.code) << code.unavailable;
        const std::string preset = "        banksel ADCON1\n        movlw   b'11110011'\n        movwf   "
                                   "ADCON1\n        banksel 0\n";
        const auto assembled = pt::assemble(d, preset + *code.code, "done    goto    done");
        ASSERT_TRUE(assembled.ok) << assembled.messages;
        const auto sim = pt::simulate(assembled, {adcon1}, 2, {adcon1});
        ASSERT_EQ(sim.breaks.size(), 2u) << sim.output;
        EXPECT_EQ(sim.values.at("ADCON1"), 0b10100011) << sim.output;
    }
}

struct DacRow {
    const char* device;
    devices::CvrefKind kind;
    int level; // the step register after the high range's step 12
};

class SimulatedDac : public testing::TestWithParam<DacRow> { };

// The high range's step 12: the control register reads DACEN alone (output pins off, Vdd and Vss
// the sources) and the step register 20 of 32 or 160 of 256, after both held other values. gpsim
// models 5-bit DACs with each layout (DACNSS or none, one DACPSS and two outputs, VREFCON1/VREFCON2)
// and, of the 8-bit DAC's parts, the 16F1705, 16F1709 and 16F1788 (DAC1CON0, DAC1CON1).
TEST_P(SimulatedDac, RegistersHoldTheStep)
{
    REQUIRE_PROGRAM("gpasm");
    REQUIRE_PROGRAM("gpsim");
    const DacRow& row = GetParam();
    const auto& d = device(row.device);
    const auto& v = d.cvref;
    ASSERT_EQ(v.kind, row.kind);
    const auto code = vrefCode({.cvr = 12, .cvrr = false, .vdd = 5, .vref = 3.125}, d, Dialect::Assembly);
    ASSERT_TRUE(code.code) << code.unavailable;
    // Both registers sit outside PIC18's access bank on the K22 parts.
    std::string preset = "        banksel " + std::string(v.control.name) + "\n";
    for (const auto& reg : {v.control, v.level})
        preset += "        movlw   b'00101101'\n        movwf   " + std::string(reg.name) + "\n";
    const auto assembled = pt::assemble(d, preset + *code.code, "done    goto    done");
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    const auto sim = pt::simulate(assembled, {v.level}, 2, {v.control, v.level});
    ASSERT_EQ(sim.breaks.size(), 2u) << sim.output;
    EXPECT_EQ(sim.values.at(std::string(v.control.name)), 0x80) << sim.output;
    EXPECT_EQ(sim.values.at(std::string(v.level.name)), row.level) << sim.output;
}

INSTANTIATE_TEST_SUITE_P(Devices, SimulatedDac,
    testing::Values(DacRow {"16F1825", devices::CvrefKind::Dac5, 20},
        DacRow {"12F1822", devices::CvrefKind::Dac5, 20}, DacRow {"16F1503", devices::CvrefKind::Dac5, 20},
        DacRow {"18F26K22", devices::CvrefKind::Dac5, 20}, DacRow {"18F14K22", devices::CvrefKind::Dac5, 20},
        DacRow {"16F1705", devices::CvrefKind::Dac8, 160}, DacRow {"16F1709", devices::CvrefKind::Dac8, 160},
        DacRow {"16F1788", devices::CvrefKind::Dac8, 160}),
    [](const testing::TestParamInfo<DacRow>& info) { return std::string("PIC") + info.param.device; });

} // namespace
