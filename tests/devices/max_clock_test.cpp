// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "devices/max_clock.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace brevant::devices;

const Device& device(std::string_view name)
{
    const Lookup found = findDevice(name);
    if (!found.device)
        throw std::runtime_error("not in the table: " + std::string(name));
    return *found.device;
}

// A few parts of each family's default, each exception group, and the names a pattern must not
// catch (the A part beside its 10 MHz predecessor, a K22 part with a suffix, the LF twin).
TEST(MaxClock, ByFamilyAndException)
{
    const struct {
        const char* device;
        double mhz;
    } cases[] = {
        // classic mid-range
        {"16F877A", 20},
        {"16F628A", 20},
        {"16F628", 20},
        {"16F627", 20},
        {"12F675", 20},
        {"16F690", 20},
        {"16F84A", 20},
        {"16F84", 10},
        {"16F83", 10},
        {"16C84", 10},
        {"16CR84", 10},
        {"12C671", 10},
        {"12CE674", 10},
        {"10F322", 16},
        {"10LF320", 16},
        {"16C745", 24},
        {"16C765", 24},
        {"12HV615", 20},
        // enhanced mid-range
        {"16F1827", 32},
        {"12F1822", 32},
        {"16F1939", 32},
        {"16F1709", 32},
        {"16LF1847", 32},
        {"16F1503", 20},
        {"16LF1509", 20},
        {"12F1501", 20},
        {"16F1519", 20},
        {"16F1527", 20},
        {"16LF1904", 20},
        {"16F1459", 48},
        {"16LF1455", 48},
        // PIC18
        {"18F452", 40},
        {"18F4520", 40},
        {"18F1320", 40},
        {"18F2331", 40},
        {"18F6520", 40},
        {"18F2550", 48},
        {"18F4550", 48},
        {"18F2450", 48},
        {"18F14K50", 48},
        {"18F45K50", 48},
        {"18LF25K50", 48},
        {"18F46J50", 48},
        {"18F27J53", 48},
        {"18F86J55", 48},
        {"18F97J60", 41.667},
        {"18F8720", 25},
        {"18F6620", 25},
        {"18F26K22", 64},
        {"18F45K22", 64},
        {"18LF46K22", 64},
        {"18F14K22LIN", 64},
        {"18F46K20", 64},
        {"18F46K80", 64},
        {"18F66K22", 64},
        {"18F87K90", 64},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maxClockMHz(device(c.device)), c.mhz) << c.device;
    EXPECT_EQ(maxClockMHz(genericDevice()), 64);
}

// Every device of the table has a maximum the program's oscillator limit can reach.
TEST(MaxClock, EveryDeviceWithinTheOscillatorLimit)
{
    for (const Device& d : allDevices()) {
        EXPECT_GE(maxClockMHz(d), 10) << d.name;
        EXPECT_LE(maxClockMHz(d), 64) << d.name;
    }
}

TEST(MaxClock, NoteOnlyAboveTheMaximum)
{
    EXPECT_EQ(clockNote(device("16F628A"), 24), "PIC16F628A runs at up to 20 MHz");
    EXPECT_EQ(clockNote(device("16F628A"), 20.0001), "PIC16F628A runs at up to 20 MHz");
    EXPECT_EQ(clockNote(device("16F628A"), 20), "");
    EXPECT_EQ(clockNote(device("16F628A"), 4), "");
    EXPECT_EQ(clockNote(device("18F97J60"), 48), "PIC18F97J60 runs at up to 41.667 MHz");
    EXPECT_EQ(clockNote(device("18F26K22"), 64), "");
    // Generic PIC never: its limit is the oscillator field's own, which says so itself.
    EXPECT_EQ(clockNote(genericDevice(), 64), "");
    EXPECT_EQ(clockNote(genericDevice(), 100), "");
}

} // namespace
