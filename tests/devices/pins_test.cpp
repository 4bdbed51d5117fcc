// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The pin table against the parts' gputils headers: each register at the stated address, each bit
// at the stated position in its register's bits section, for every device an entry names. And the
// entry against itself, where a slip in hand-written data shows: a pin's TRIS bit and RxyPPS
// register are those of its port bit, an input's PPS code is that port bit's.

#include "devices/pic_tools.hpp"
#include "devices/pins.hpp"

#include <gtest/gtest.h>

namespace {

using namespace brevant;
namespace pt = brevant::pictools;
using devices::Pin;

struct Named {
    std::string_view function;
    const Pin& pin;
};

// The registers and bits of a pin as Code operations, the form the header check reads.
snippets::Code pinNames(const Pin& p)
{
    snippets::Code code {"pin"};
    code.set(p.tris, {p.trisBit});
    if (p.hasAnalog())
        code.set(p.analog, {p.analogBit});
    if (p.hasPps())
        code.write(p.pps, 0);
    if (p.hasSelect())
        code.set(p.select, {p.selectBit});
    return code;
}

TEST(PinTable, EveryNameInTheDeviceHeaders)
{
    if (!std::filesystem::exists(pt::headerDirectory()))
        GTEST_SKIP() << "gputils' headers are not installed";
    int checked = 0;
    for (const devices::PartPins& entry : devices::pinTable()) {
        for (const devices::Name& name : entry.devices) {
            if (name.empty())
                continue;
            const devices::Device* d = devices::findDevice(name).device;
            ASSERT_NE(d, nullptr) << name << " is not in the device table";
            EXPECT_EQ(devices::findPins(*d), &entry) << name << " is in two entries";
            const auto header = pt::readIncHeader(*d);
            ASSERT_TRUE(header) << "no header for " << name;
            for (const Named& n :
                {Named {"TX", entry.tx}, Named {"RX", entry.rx}, Named {"CCP1", entry.ccp1}}) {
                if (!n.pin.covered())
                    continue;
                const auto wrong = pt::namesNotInHeader(pinNames(n.pin), *header);
                EXPECT_TRUE(wrong.empty())
                    << name << " " << n.function << ": " << testing::PrintToString(wrong);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(PinTable, PinsAgreeWithTheirPortBits)
{
    for (const devices::PartPins& entry : devices::pinTable()) {
        const std::string_view first = entry.devices[0];
        EXPECT_TRUE(entry.tx.covered() == entry.rx.covered()) << first << ": TX and RX come together";
        for (const Named& n : {Named {"TX", entry.tx}, Named {"RX", entry.rx}, Named {"CCP1", entry.ccp1}}) {
            const Pin& p = n.pin;
            if (!p.covered())
                continue;
            SCOPED_TRACE(std::string(first) + " " + std::string(n.function));
            ASSERT_EQ(p.port.size(), 3u);
            const char port = p.port.view()[0] == 'G' ? 'A' : p.port.view()[1];
            const int bit = p.port.view()[2] - '0';
            // TRISB1 for RB1, TRISIO2 for GP2.
            const std::string tris = p.port.view()[0] == 'G' ? "TRISIO" : "TRIS" + std::string(1, port);
            EXPECT_EQ(p.tris.name.view(), tris);
            EXPECT_EQ(p.trisBit.name.view(), tris + std::to_string(bit));
            EXPECT_EQ(p.trisBit.position, bit);
            if (n.function == "RX") {
                EXPECT_EQ(p.rule, devices::TrisRule::Input) << "a receiver's pin is an input";
            }
            if (n.function == "CCP1") {
                EXPECT_EQ(p.rule, devices::TrisRule::Output) << "CCP1's PWM pin is an output";
            }
            if (!p.hasPps())
                continue;
            if (n.function == "RX") {
                EXPECT_EQ(p.pps.name.view(), "RXPPS");
                EXPECT_EQ(p.ppsCode, (port - 'A') * 8 + bit);
            } else {
                EXPECT_EQ(p.pps.name.view(), std::string(p.port) + "PPS");
                EXPECT_EQ(p.rule, devices::TrisRule::Output) << "a PPS output's TRIS bit is cleared";
            }
        }
    }
}

} // namespace
