// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The pin set-up run in gpsim on the parts it models: the whole serial or PWM fragment assembled,
// run to its first write after the pins (RCSTA, or the Timer2 period register), then the analog
// selects, TRIS bits and PPS registers read back. The reset values (analog selects and TRIS bits
// set) make a write that did not land show.

#include "devices/pic_tools.hpp"
#include "devices/pins.hpp"
#include "snippets/generate.hpp"
#include "support/code_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace brevant;
using snippets::Dialect;
namespace pt = brevant::pictools;

struct Expect {
    const char* reg; // by its header name
    int bit; // -1: the whole register
    int value;
};

struct SimCase {
    const char* test;
    const char* device;
    bool pwm; // false: the serial code
    std::vector<Expect> expect;
};

class PinSetupSimulated : public testing::TestWithParam<SimCase> { };

snippets::Generated codeFor(const SimCase& c, const devices::Device& d)
{
    if (c.pwm) {
        const snippets::PwmSetup s {.prescaler = 1, .pr2 = 249, .dutyRegister = 500, .oscMHz = 20};
        return snippets::pwmCode(s, d, Dialect::Assembly);
    }
    snippets::EusartSetup s;
    s.brgh = true;
    s.generator = 129;
    s.oscMHz = 20;
    return snippets::eusartCode(s, d, Dialect::Assembly); // the 8-bit generator: every USART has it
}

TEST_P(PinSetupSimulated, AnalogSelectTrisAndPpsReadBack)
{
    if (!pt::haveProgram("gpasm") || !pt::haveProgram("gpsim"))
        GTEST_SKIP() << "gpasm or gpsim is not installed";
    const SimCase& c = GetParam();
    const auto& d = test::device(c.device);
    const auto header = pt::readIncHeader(d);
    ASSERT_TRUE(header);
    const auto g = codeFor(c, d);
    ASSERT_TRUE(g.code) << g.unavailable;
    const auto assembled = pt::assemble(d, *g.code, "done    goto    done");
    ASSERT_TRUE(assembled.ok) << assembled.messages;
    // The registers the pin table names for the part, each read once after the set-up.
    const devices::PartPins* pins = devices::findPins(d);
    ASSERT_NE(pins, nullptr);
    std::vector<devices::Reg> read;
    auto add = [&](const devices::Reg& r) {
        if (r.present() && std::none_of(read.begin(), read.end(), [&](const devices::Reg& x) {
                return x.name == r.name;
            }))
            read.push_back(r);
    };
    for (const devices::Pin* p : c.pwm ? std::vector {&pins->ccp1} : std::vector {&pins->tx, &pins->rx}) {
        add(p->tris);
        add(p->analog);
        add(p->pps);
    }
    const devices::Reg stop = c.pwm ? d.timer2.period : d.usart.rcsta;
    const auto sim = pt::simulate(assembled, {stop}, 1, read);
    ASSERT_EQ(sim.breaks.size(), 1u) << sim.output;
    for (const Expect& e : c.expect) {
        const auto found = sim.values.find(e.reg);
        ASSERT_NE(found, sim.values.end()) << e.reg << " not read\n" << sim.output;
        const int value = e.bit < 0 ? found->second : (found->second >> e.bit) & 1;
        EXPECT_EQ(value, e.value) << e.reg << (e.bit < 0 ? "" : "." + std::to_string(e.bit)) << "\n"
                                  << *g.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, PinSetupSimulated,
    testing::Values(
        // Analog RX (and TX): the analog select cleared, RX's TRIS bit set.
        SimCase {"Eusart16F690", "16F690", false, {{"ANSELH", 3, 0}, {"TRISB", 5, 1}, {"TRISB", 7, 1}}},
        SimCase {"Eusart12F1822", "12F1822", false, {{"ANSELA", 0, 0}, {"ANSELA", 1, 0}, {"TRISA", 1, 1}}},
        SimCase {"Pwm12F1822", "12F1822", true, {{"ANSELA", 2, 0}, {"TRISA", 2, 0}}},
        SimCase {"Eusart18F26K22", "18F26K22", false, {{"ANSELC", 6, 0}, {"ANSELC", 7, 0}, {"TRISC", 7, 1}}},
        SimCase {"Pwm18F26K22", "18F26K22", true, {{"ANSELC", 2, 0}, {"TRISC", 2, 0}}},
        // PPS: the output code in TX's and CCP1's RxyPPS, RX's pin in RXPPS.
        SimCase {"Eusart16F1709", "16F1709", false,
            {{"ANSELB", 5, 0}, {"RB7PPS", -1, 0x14}, {"RXPPS", -1, 0x0D}, {"TRISB", 7, 0}, {"TRISB", 5, 1}}},
        SimCase {"Pwm16F1709", "16F1709", true, {{"RC5PPS", -1, 0x0C}, {"TRISC", 5, 0}}},
        // PCFG set for digital; TRIS bits the data sheets ask for.
        SimCase {"Usart18F1320", "18F1320", false,
            {{"ADCON1", 5, 1}, {"ADCON1", 6, 1}, {"TRISB", 1, 1}, {"TRISB", 4, 1}}},
        SimCase {"Eusart18F4550", "18F4550", false, {{"TRISC", 6, 0}, {"TRISC", 7, 1}}},
        SimCase {"Pwm16F628A", "16F628A", true, {{"TRISB", 3, 0}}}),
    [](const testing::TestParamInfo<SimCase>& info) { return std::string(info.param.test); });

} // namespace
