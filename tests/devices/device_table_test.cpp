// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "devices/device.hpp"
#include "devices/max_clock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace brevant::devices;

// Looks up PIC parts by name and compares what the device table holds for them (registers, bits,
// timer, A/D, reference and clock data) with literal expectations. device() turns a name into a
// table entry and at() turns a register or bit into a short string, so one comparison covers name,
// place and presence together. The parameterised suites run one test body per row of a struct,
// each row naming its part and the strings expected for it; the plain tests cover single facts,
// the table's order, name look-up and maximum clocks. Tests share no mutable state, so their order
// does not matter.
const Device& device(std::string_view name)
{
    const Lookup found = findDevice(name);
    // A name that is not found gives a null device. Throwing makes GoogleTest fail the one test
    // that asked, with the name in the message, instead of dereferencing null below.
    if (!found.device)
        throw std::runtime_error("not in the table: " + std::string(name));
    // The reference outlives the local Lookup, so callers rely on the entry living in the table
    // itself.
    return *found.device;
}

// The address is printed in decimal, so a register at 0x99 named SPBRG reads "SPBRG@153". An
// absent register becomes "-" even if its record still carries a name, which is why some tests
// read the name field directly.
std::string at(const Reg& r)
{
    return r.present() ? std::string(r.name) + "@" + std::to_string(r.address) : "-";
}
// The number after the colon is the bit's position in its register, not an address: "TXEN:5" is
// bit 5.
std::string at(const Bit& b)
{
    return b.present() ? std::string(b.name) + ":" + std::to_string(b.position) : "-";
}
// For bits whose register differs from part to part. The bit half goes through the Bit overload,
// giving for example "ADCON0.ADCS0:6".
std::string at(const RegBit& b) { return b.present() ? std::string(b.reg.name) + "." + at(b.bit) : "-"; }

// The baud-rate generator by the first-name rule; a device with two EUSARTs gets the first one's.
struct UsartRow {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores; GoogleTest rejects anything else.
    const char* test;
    const char* device;
    Family family;
    bool usart, brg16;
    // Expected values in the form at() produces, with "-" where the part has no such register.
    const char *spbrgl, *spbrgh, *txsta, *rcsta, *baudcon;
    // How many USARTs the part has, 0 for none. The register columns describe the first one even
    // when this is 2.
    int count;
};

class UsartFacts : public testing::TestWithParam<UsartRow> { };

TEST_P(UsartFacts, RegistersAndModes)
{
    const UsartRow& row = GetParam();
    const Device& d = device(row.device);
    EXPECT_EQ(d.family, row.family);
    EXPECT_EQ(d.hasUsart(), row.usart);
    EXPECT_EQ(d.hasBrg16(), row.brg16);
    EXPECT_EQ(at(d.usart.spbrgl), row.spbrgl);
    EXPECT_EQ(at(d.usart.spbrgh), row.spbrgh);
    EXPECT_EQ(at(d.usart.txsta), row.txsta);
    EXPECT_EQ(at(d.usart.rcsta), row.rcsta);
    EXPECT_EQ(at(d.usart.baudcon), row.baudcon);
    EXPECT_EQ(d.usart.count, row.count);
    // These bits sit at the same positions on every listed part with a USART, so they need no
    // columns in the row. Parts without one stop at the register checks above, which already
    // expect "-".
    if (row.usart) {
        EXPECT_EQ(at(d.usart.txen), "TXEN:5");
        EXPECT_EQ(at(d.usart.brgh), "BRGH:2");
        EXPECT_EQ(at(d.usart.spen), "SPEN:7");
        EXPECT_EQ(at(d.usart.cren), "CREN:4");
        // The bit must be present exactly when the row expects the 16-bit generator, which ties
        // hasBrg16() to the record behind it.
        EXPECT_EQ(at(d.usart.brg16), row.brg16 ? "BRG16:3" : "-");
    }
}

// The rows show that neither name nor address can be derived from the family. BAUDCTL is at 391
// (0x187) on the 16F887 but at 155 (0x9B) on the 16F690, both classic mid-range, and the enhanced
// 16F1829 calls the low byte SPBRGL where the others say SPBRG.
INSTANTIATE_TEST_SUITE_P(Devices, UsartFacts,
    testing::Values(UsartRow {"PIC16F877A", "16F877A", Family::ClassicMidRange, true, false, "SPBRG@153", "-",
                        "TXSTA@152", "RCSTA@24", "-", 1},
        UsartRow {"PIC16F628A", "16F628A", Family::ClassicMidRange, true, false, "SPBRG@153", "-",
            "TXSTA@152", "RCSTA@24", "-", 1},
        UsartRow {
            "PIC16F84A_none", "16F84A", Family::ClassicMidRange, false, false, "-", "-", "-", "-", "-", 0},
        UsartRow {"PIC16F887", "16F887", Family::ClassicMidRange, true, true, "SPBRG@153", "SPBRGH@154",
            "TXSTA@152", "RCSTA@24", "BAUDCTL@391", 1},
        UsartRow {"PIC16F690", "16F690", Family::ClassicMidRange, true, true, "SPBRG@153", "SPBRGH@154",
            "TXSTA@152", "RCSTA@24", "BAUDCTL@155", 1},
        UsartRow {"PIC16F1829", "16F1829", Family::EnhancedMidRange, true, true, "SPBRGL@411", "SPBRGH@412",
            "TXSTA@414", "RCSTA@413", "BAUDCON@415", 1},
        UsartRow {"PIC18F452", "18F452", Family::Pic18, true, false, "SPBRG@4015", "-", "TXSTA@4012",
            "RCSTA@4011", "-", 1},
        UsartRow {"PIC18F4520", "18F4520", Family::Pic18, true, true, "SPBRG@4015", "SPBRGH@4016",
            "TXSTA@4012", "RCSTA@4011", "BAUDCON@4024", 1},
        UsartRow {"PIC18F26K22_first_of_two", "18F26K22", Family::Pic18, true, true, "SPBRG@4015",
            "SPBRGH@4016", "TXSTA@4012", "RCSTA@4011", "BAUDCON@4024", 2},
        UsartRow {
            "PIC12F683_none", "12F683", Family::ClassicMidRange, false, false, "-", "-", "-", "-", "-", 0}),
    [](const testing::TestParamInfo<UsartRow>& info) { return std::string(info.param.test); });

// Timer0 and Timer1: the control register, the names that differ by family, the 16-bit pairs.
TEST(TimerFacts, ClassicEnhancedAndPic18)
{
    const Device& classic = device("16F877A");
    EXPECT_EQ(at(classic.timer0.control), "OPTION_REG@129");
    EXPECT_EQ(at(classic.timer0.tmrl), "TMR0@1");
    // The array index is the bit's weight within the prescaler field, so ps[2] is the highest of
    // three bits.
    EXPECT_EQ(at(classic.timer0.ps[2]), "PS2:2");
    EXPECT_EQ(at(classic.timer0.psa), "PSA:3");
    EXPECT_EQ(at(classic.timer0.cs), "T0CS:5");
    EXPECT_EQ(at(classic.timer0.flag), "T0IF:2");
    EXPECT_EQ(at(classic.timer0.enable), "T0IE:5");
    // This part's Timer0 has no 16-bit mode; the PIC18 block below expects the opposite, along
    // with a high byte and a T08BIT.
    EXPECT_FALSE(classic.hasTimer0Bits16());
    EXPECT_EQ(at(classic.timer1.cs), "TMR1CS:1");
    EXPECT_EQ(at(classic.timer1.ckps[1]), "T1CKPS1:5");
    EXPECT_EQ(at(classic.timer1.flag), "TMR1IF:0");

    const Device& enhanced = device("16F1829");
    EXPECT_EQ(at(enhanced.timer0.cs), "TMR0CS:5");
    EXPECT_EQ(at(enhanced.timer0.flag), "T0IF:2");
    // The clock source has two shapes in the record: one select bit in cs, or a two-bit field in
    // cs2. This part uses the second, so cs must be absent; code that reads cs alone would miss
    // its clock select.
    EXPECT_EQ(at(enhanced.timer1.cs), "-");
    EXPECT_EQ(at(enhanced.timer1.cs2[0]), "TMR1CS0:6");
    EXPECT_EQ(at(enhanced.timer1.cs2[1]), "TMR1CS1:7");

    const Device& pic18 = device("18F4520");
    EXPECT_EQ(at(pic18.timer0.control), "T0CON@4053");
    EXPECT_EQ(at(pic18.timer0.tmrl), "TMR0L@4054");
    EXPECT_EQ(at(pic18.timer0.tmrh), "TMR0H@4055");
    EXPECT_EQ(at(pic18.timer0.ps[0]), "T0PS0:0");
    EXPECT_EQ(at(pic18.timer0.t08bit), "T08BIT:6");
    EXPECT_EQ(at(pic18.timer0.on), "TMR0ON:7");
    EXPECT_EQ(at(pic18.timer0.flag), "TMR0IF:2");
    EXPECT_EQ(at(pic18.timer0.enable), "TMR0IE:5");
    EXPECT_TRUE(pic18.hasTimer0Bits16());
    // The same bit 6 under the name the 18F2331/2431/4331/4431 headers give it.
    EXPECT_EQ(at(device("18F2331").timer0.t08bit), "T016BIT:6");
    EXPECT_EQ(at(device("18F4431").timer0.t08bit), "T016BIT:6");

    // Its header has PS0 in another register too and calls this one PS0_OPTION_REG.
    const Device& suffixed = device("16F1615");
    EXPECT_EQ(at(suffixed.timer0.ps[0]), "PS0_OPTION_REG:0");
    EXPECT_EQ(at(suffixed.timer0.ps[2]), "PS2:2");
    EXPECT_TRUE(suffixed.hasTimer0());

    const Device& small = device("16F84A");
    // A part with Timer0 alone, so the presence queries are shown to answer per timer.
    EXPECT_TRUE(small.hasTimer0());
    EXPECT_FALSE(small.hasTimer1());
    EXPECT_FALSE(small.hasTimer2());
}

// Timer2's prescalers and layout, and the CCP1 layout that goes with it.
struct Timer2Row {
    const char* test;
    const char* device;
    // Compared as a whole vector, so order and length count as well as the values; the list runs
    // from the smallest divisor up.
    std::vector<int> prescalers;
    // Period and counter hold a bare name because their addresses are not checked here; clock, on
    // and dcbHigh are in at() form. dcbHigh is the upper of the two low duty bits, "-" where the
    // CCP1 layout has none.
    const char *period, *counter, *clock, *on, *dcbHigh;
    bool newCcp;
};

class Timer2Facts : public testing::TestWithParam<Timer2Row> { };

TEST_P(Timer2Facts, PrescalersAndNames)
{
    const Timer2Row& row = GetParam();
    const Device& d = device(row.device);
    EXPECT_TRUE(d.hasCcp1Pwm());
    EXPECT_EQ(d.timer2Prescalers(), row.prescalers);
    EXPECT_EQ(std::string(d.timer2.period.name), row.period);
    EXPECT_EQ(std::string(d.timer2.counter.name), row.counter);
    EXPECT_EQ(at(d.timer2.clock), row.clock);
    EXPECT_EQ(at(d.timer2.on), row.on);
    // The older layout keeps the two low duty bits in the CCP1 control register, under CCP1X or
    // DC1B1 at bit 5. The newer layout has no such bits, so this column is "-" exactly in the row
    // where newCcp is true.
    EXPECT_EQ(at(d.ccp1.dcb[1]), row.dcbHigh);
    EXPECT_EQ(d.ccp1.newLayout(), row.newCcp);
}

// The divisor lists match the width of the prescaler field: two bits give at most four choices (1,
// 4, 16 and, on the enhanced parts, 64), while the third bit on the 16F1615 gives eight, 1 to 128
// in powers of two. That part also moves TMR2ON from bit 2 to bit 7 and adds a clock register.
INSTANTIATE_TEST_SUITE_P(Devices, Timer2Facts,
    testing::Values(
        Timer2Row {"PIC16F877A", "16F877A", {1, 4, 16}, "PR2", "TMR2", "-", "TMR2ON:2", "CCP1X:5", false},
        Timer2Row {"PIC16F887", "16F887", {1, 4, 16}, "PR2", "TMR2", "-", "TMR2ON:2", "DC1B1:5", false},
        Timer2Row {"PIC16F1829", "16F1829", {1, 4, 16, 64}, "PR2", "TMR2", "-", "TMR2ON:2", "DC1B1:5", false},
        Timer2Row {"PIC16F1938", "16F1938", {1, 4, 16, 64}, "PR2", "TMR2", "-", "TMR2ON:2", "DC1B1:5", false},
        Timer2Row {"PIC16F1615_T2CKPS2", "16F1615", {1, 2, 4, 8, 16, 32, 64, 128}, "T2PR", "T2TMR",
            "T2CLKCON@30", "TMR2ON:7", "-", true},
        Timer2Row {"PIC18F4520", "18F4520", {1, 4, 16}, "PR2", "TMR2", "-", "TMR2ON:2", "DC1B1:5", false},
        Timer2Row {"PIC12F683", "12F683", {1, 4, 16}, "PR2", "TMR2", "-", "TMR2ON:2", "DC1B1:5", false}),
    [](const testing::TestParamInfo<Timer2Row>& info) { return std::string(info.param.test); });

// A plain test that shares the suite's name. The parameterised cases run under the prefix
// "Devices/Timer2Facts", so a filter of "Timer2Facts.*" selects this test without them.
TEST(Timer2Facts, NewerCcp1Layout)
{
    const Device& d = device("16F1615");
    EXPECT_EQ(at(d.ccp1.en), "CCP1EN:7");
    EXPECT_EQ(at(d.ccp1.fmt), "CCP1FMT:4");
    EXPECT_EQ(at(d.ccp1.mode[3]), "CCP1MODE3:3");
    // The third prescaler bit, which makes the divisors beyond the two-bit set selectable on this
    // part.
    EXPECT_EQ(at(d.timer2.ckps[2]), "T2CKPS2:6");
    EXPECT_EQ(at(d.timer2.cs[0]), "T2CS0:0");
}

// Timer4 and Timer6 in Timer2's record: present with their own names and flags where the header
// has them, their names without addresses where it does not.
struct TimerNRow {
    const char* test;
    const char* device;
    // Must be the number of a timer of Timer2's kind, such as 2, 4 or 6, because the test
    // dereferences the record it gets for it.
    int timer;
    bool present;
    std::vector<int> prescalers;
    // flag and enable are written as register, dot, bit. For an absent timer they read "PIR3.-"
    // and "PIE3.-", since the record keeps the register's name while the bit is missing.
    const char *control, *period, *hlt, *outps3, *flag, *enable;
};

class TimerNFacts : public testing::TestWithParam<TimerNRow> { };

TEST_P(TimerNFacts, NamesAndFlags)
{
    const TimerNRow& row = GetParam();
    const Device& d = device(row.device);
    // The pointer is null for a number that is not of Timer2's kind, but not for a timer the part
    // merely lacks: Timer4 of the 16F877A still has a record, with its registers absent. Presence
    // therefore has to be asked of hasTimer(), not judged from this pointer.
    const Timer2& t = *d.timer2Type(row.timer);
    EXPECT_EQ(d.hasTimer(row.timer), row.present);
    // Checked for absent timers too: the rows expect 1, 4, 16 for them, so a non-empty list does
    // not mean the timer exists.
    EXPECT_EQ(d.timerPrescalers(row.timer), row.prescalers);
    EXPECT_EQ(at(t.control), row.control);
    EXPECT_EQ(at(t.period), row.period);
    EXPECT_EQ(at(t.hlt), row.hlt);
    EXPECT_EQ(at(t.outps[3]), row.outps3);
    // Put together by hand rather than through at(), because at(Reg) gives "-" for an absent
    // register and would hide the name the record keeps.
    EXPECT_EQ(std::string(t.flagReg.name) + "." + at(t.flag), row.flag);
    EXPECT_EQ(std::string(t.enableReg.name) + "." + at(t.enable), row.enable);
}

// The flag's place varies by part as well as by timer: TMR4IF is in PIR3 on the 16F1827 but in
// PIR2 on the 16F1619, and TMR6IF is bit 3 of PIR3 on the 16F1827 but bit 2 of PIR5 on the
// 18F45K22. None of it can be computed from the timer's number.
INSTANTIATE_TEST_SUITE_P(Devices, TimerNFacts,
    testing::Values(TimerNRow {"PIC16F877A_Timer2", "16F877A", 2, true, {1, 4, 16}, "T2CON@18", "PR2@146",
                        "-", "TOUTPS3:6", "PIR1.TMR2IF:1", "PIE1.TMR2IE:1"},
        TimerNRow {
            "PIC16F877A_no_Timer4", "16F877A", 4, false, {1, 4, 16}, "-", "-", "-", "-", "PIR3.-", "PIE3.-"},
        TimerNRow {
            "Generic_no_Timer6", "Generic PIC", 6, false, {1, 4, 16}, "-", "-", "-", "-", "PIR3.-", "PIE3.-"},
        TimerNRow {"PIC16F1827_Timer4", "16F1827", 4, true, {1, 4, 16, 64}, "T4CON@1047", "PR4@1046", "-",
            "T4OUTPS3:6", "PIR3.TMR4IF:1", "PIE3.TMR4IE:1"},
        TimerNRow {"PIC16F1827_Timer6", "16F1827", 6, true, {1, 4, 16, 64}, "T6CON@1054", "PR6@1053", "-",
            "T6OUTPS3:6", "PIR3.TMR6IF:3", "PIE3.TMR6IE:3"},
        TimerNRow {"PIC16F1619_newer_Timer2", "16F1619", 2, true, {1, 2, 4, 8, 16, 32, 64, 128}, "T2CON@28",
            "T2PR@27", "T2HLT@29", "T2OUTPS3:3", "PIR1.TMR2IF:1", "PIE1.TMR2IE:1"},
        TimerNRow {"PIC16F1619_newer_Timer4", "16F1619", 4, true, {1, 2, 4, 8, 16, 32, 64, 128}, "T4CON@1045",
            "T4PR@1044", "T4HLT@1046", "T4OUTPS3:3", "PIR2.TMR4IF:1", "PIE2.TMR4IE:1"},
        TimerNRow {"PIC18F45K22_Timer6", "18F45K22", 6, true, {1, 4, 16}, "T6CON@3914", "PR6@3915", "-",
            "T6OUTPS3:6", "PIR5.TMR6IF:2", "PIE5.TMR6IE:2"}),
    [](const testing::TestParamInfo<TimerNRow>& info) { return std::string(info.param.test); });

// hasTimer() takes 0 and 1 as well as the Timer2 kind, whereas timer2Type() serves that kind
// alone. For 3 both decline, one with false and the other with null.
TEST(TimerNFacts, OnlyTimers0To6OfTheirKinds)
{
    const Device& d = device("18F45K22");
    EXPECT_TRUE(d.hasTimer(0));
    EXPECT_TRUE(d.hasTimer(1));
    EXPECT_FALSE(d.hasTimer(3)); // a 16-bit timer, not one of Timer2's kind
    EXPECT_EQ(d.timer2Type(3), nullptr);
    EXPECT_FALSE(device("16F84A").hasTimer(2));
}

// Where each A/D clock bit sits, and the acquisition time bits of PIC18's ADCON2.
struct AdcRow {
    const char* test;
    const char* device;
    // The number of clock-select bits the part has, named or not: 3 for the parts known by mask, 0
    // where there is no converter.
    int count;
    const char *adcs0, *adcs1, *adcs2;
    bool acqt;
    // The default lets rows for parts with named bits leave this column out.
    const char* byMask = "-"; // the register whose unnamed bits 6..4 are ADCS2..0
};

class AdcFacts : public testing::TestWithParam<AdcRow> { };

TEST_P(AdcFacts, ClockBits)
{
    const AdcRow& row = GetParam();
    const Device& d = device(row.device);
    EXPECT_EQ(d.adcsBitCount(), row.count);
    EXPECT_EQ(at(d.adc.adcs[0]), row.adcs0);
    EXPECT_EQ(at(d.adc.adcs[1]), row.adcs1);
    EXPECT_EQ(at(d.adc.adcs[2]), row.adcs2);
    EXPECT_EQ(d.hasAcqt(), row.acqt);
    EXPECT_EQ(at(d.adc.adcsByMask), row.byMask);
    // The calculation rules know just two widths. Two bits stay two; every other count here gives
    // 3, including the 0 of the 16F84A, so this value must not be read as proof of a converter.
    EXPECT_EQ(calculationRules(d).adcsBits, row.count == 2 ? 2 : 3);
}

// Each bit carries its own register because the field may be split: on the 16F877A the lower two
// bits are in ADCON0 at 6 and 7 and the third is in ADCON1 at 6. Code that writes the whole field
// to one register would lose a bit there.
INSTANTIATE_TEST_SUITE_P(Devices, AdcFacts,
    testing::Values(AdcRow {"PIC16F877A_split", "16F877A", 3, "ADCON0.ADCS0:6", "ADCON0.ADCS1:7",
                        "ADCON1.ADCS2:6", false},
        AdcRow {"PIC16F887_two_bits", "16F887", 2, "ADCON0.ADCS0:6", "ADCON0.ADCS1:7", "-", false},
        AdcRow {"PIC16F690", "16F690", 3, "ADCON1.ADCS0:4", "ADCON1.ADCS1:5", "ADCON1.ADCS2:6", false},
        AdcRow {"PIC16F1829", "16F1829", 3, "ADCON1.ADCS0:4", "ADCON1.ADCS1:5", "ADCON1.ADCS2:6", false},
        AdcRow {"PIC12F683_in_ANSEL", "12F683", 3, "ANSEL.ADCS0:4", "ANSEL.ADCS1:5", "ANSEL.ADCS2:6", false},
        AdcRow {"PIC18F452", "18F452", 3, "ADCON0.ADCS0:6", "ADCON0.ADCS1:7", "ADCON1.ADCS2:6", false},
        AdcRow {
            "PIC18F4520_ADCON2", "18F4520", 3, "ADCON2.ADCS0:0", "ADCON2.ADCS1:1", "ADCON2.ADCS2:2", true},
        // Their headers name no ADCS bits; their data sheets put them in ADCON1<6:4>.
        AdcRow {"PIC16F1509_by_mask", "16F1509", 3, "-", "-", "-", false, "ADCON1@158"},
        AdcRow {"PIC16F1708_by_mask", "16F1708", 3, "-", "-", "-", false, "ADCON1@158"},
        AdcRow {"PIC16F84A_none", "16F84A", 0, "-", "-", "-", false}),
    [](const testing::TestParamInfo<AdcRow>& info) { return std::string(info.param.test); });

TEST(AdcFacts, AcquisitionBitsOfAdcon2)
{
    const Device& d = device("18F4520");
    // The three acquisition bits sit directly above the clock bits in the same register: ADCS
    // fills bits 0 to 2, and ACQT0 to ACQT2 fill bits 3 to 5.
    EXPECT_EQ(at(d.adc.acqt[0]), "ADCON2.ACQT0:3");
    EXPECT_EQ(at(d.adc.acqt[2]), "ADCON2.ACQT2:5");
}

// The comparator reference's register and its bit names per kind; the 32-step CVRCON has no range
// bit and a bit 4, and the old kinds no bit 4.
struct CvrefRow {
    const char* test;
    const char* device;
    CvrefKind kind;
    // value3 is the top step bit of the 16-step kinds; value4 is the fifth bit that makes 32
    // steps, "-" for the others.
    const char *control, *en, *rr, *ss, *value3, *value4;
};

class CvrefFacts : public testing::TestWithParam<CvrefRow> { };

TEST_P(CvrefFacts, Kind)
{
    const CvrefRow& row = GetParam();
    const Device& d = device(row.device);
    EXPECT_EQ(d.cvref.kind, row.kind);
    EXPECT_EQ(at(d.cvref.control), row.control);
    EXPECT_EQ(at(d.cvref.en), row.en);
    EXPECT_EQ(at(d.cvref.rr), row.rr);
    EXPECT_EQ(at(d.cvref.ss), row.ss);
    EXPECT_EQ(at(d.cvref.value[3]), row.value3);
    EXPECT_EQ(at(d.cvref.value[4]), row.value4);
}

// The kinds differ in position as well as in name. On the 18F4520 bit 5 is the range and bit 4 the
// source; on the 32-step 18F46K80 bit 4 belongs to the step value, so the source select sits at 5
// and the range is absent. The dual kind expects "-" for en, since it has two enables, tested
// separately.
INSTANTIATE_TEST_SUITE_P(Devices, CvrefFacts,
    testing::Values(CvrefRow {"PIC16F877A", "16F877A", CvrefKind::Cvrcon, "CVRCON@157", "CVREN:7", "CVRR:5",
                        "-", "CVR3:3", "-"},
        CvrefRow {"PIC18F4520", "18F4520", CvrefKind::Cvrcon, "CVRCON@4021", "CVREN:7", "CVRR:5", "CVRSS:4",
            "CVR3:3", "-"},
        CvrefRow {
            "PIC16F628A", "16F628A", CvrefKind::Vrcon, "VRCON@159", "VREN:7", "VRR:5", "-", "VR3:3", "-"},
        CvrefRow {
            "PIC16F887", "16F887", CvrefKind::Vrcon, "VRCON@151", "VREN:7", "VRR:5", "VRSS:4", "VR3:3", "-"},
        CvrefRow {
            "PIC16F690_dual", "16F690", CvrefKind::VrconDual, "VRCON@280", "-", "VRR:5", "-", "VR3:3", "-"},
        CvrefRow {"PIC18F46K80_32", "18F46K80", CvrefKind::Cvrcon32, "CVRCON@4021", "CVREN:7", "-", "CVRSS:5",
            "CVR3:3", "CVR4:4"},
        CvrefRow {"PIC18F66K22_32", "18F66K22", CvrefKind::Cvrcon32, "CVRCON@4021", "CVREN:7", "-", "CVRSS:5",
            "CVR3:3", "CVR4:4"},
        CvrefRow {"PIC18F452_none", "18F452", CvrefKind::None, "-", "-", "-", "-", "-", "-"},
        CvrefRow {"PIC16F84A_none", "16F84A", CvrefKind::None, "-", "-", "-", "-", "-", "-"}),
    [](const testing::TestParamInfo<CvrefRow>& info) { return std::string(info.param.test); });

// A 5-bit or 8-bit DAC's two registers and its bits under each family's names; an 8-bit DAC's
// record names only its step's lowest bit. The 12F752's DAC, with its range bit, is neither.
struct DacRow {
    const char* test;
    const char* device;
    CvrefKind kind;
    // level is the register holding the output step, control the one with the enable and source
    // bits. These stay null in a row whose kind is None.
    const char *control, *level, *en, *oe, *oe2, *pss1, *pss0, *nss, *value0, *value4;
};

class DacFacts : public testing::TestWithParam<DacRow> { };

TEST_P(DacFacts, Registers)
{
    const DacRow& row = GetParam();
    // Binding a reference into the entry is fine here because device() returns a reference, not a
    // temporary.
    const auto& v = device(row.device).cvref;
    EXPECT_EQ(v.kind, row.kind);
    // Has to come before the string comparisons: the None row leaves its expected strings as null
    // pointers, and comparing a std::string with a null char pointer is undefined.
    if (row.kind == CvrefKind::None)
        return;
    EXPECT_EQ(at(v.control), row.control);
    EXPECT_EQ(at(v.level), row.level);
    EXPECT_EQ(at(v.en), row.en);
    EXPECT_EQ(at(v.oe), row.oe);
    EXPECT_EQ(at(v.oe2), row.oe2);
    EXPECT_EQ(at(v.pss[1]), row.pss1);
    EXPECT_EQ(at(v.pss[0]), row.pss0);
    EXPECT_EQ(at(v.nss), row.nss);
    EXPECT_EQ(at(v.value[0]), row.value0);
    // Tells the two DAC sizes apart: the 5-bit records name all step bits up to index 4, the 8-bit
    // ones leave this one absent.
    EXPECT_EQ(at(v.value[4]), row.value4);
}

// The level register does not reliably follow the control register: on the 18F45K22 it is one
// address below (3904 against 3905), on the 18F14K22 one above. A part with a single source bit,
// such as the 16F1509, has it at index 0 and leaves index 1 absent.
INSTANTIATE_TEST_SUITE_P(Devices, DacFacts,
    testing::Values(DacRow {"PIC16F1827", "16F1827", CvrefKind::Dac5, "DACCON0@280", "DACCON1@281", "DACEN:7",
                        "DACOE:5", "-", "DACPSS1:3", "DACPSS0:2", "DACNSS:0", "DACR0:0", "DACR4:4"},
        DacRow {"PIC16F1938", "16F1938", CvrefKind::Dac5, "DACCON0@280", "DACCON1@281", "DACEN:7", "DACOE:5",
            "-", "DACPSS1:3", "DACPSS0:2", "DACNSS:0", "DACR0:0", "DACR4:4"},
        // The header names both; the data sheet calls them VREFCON1 and VREFCON2.
        DacRow {"PIC18F45K22_vrefcon", "18F45K22", CvrefKind::Dac5, "VREFCON1@3905", "VREFCON2@3904",
            "DACEN:7", "DACOE:5", "-", "DACPSS1:3", "DACPSS0:2", "DACNSS:0", "DACR0:0", "DACR4:4"},
        DacRow {"PIC18F14K22_d1", "18F14K22", CvrefKind::Dac5, "VREFCON1@4027", "VREFCON2@4028", "D1EN:7",
            "DAC1OE:5", "-", "D1PSS1:3", "D1PSS0:2", "D1NSS:0", "DAC1R0:0", "DAC1R4:4"},
        DacRow {"PIC12F1822_no_nss", "12F1822", CvrefKind::Dac5, "DACCON0@280", "DACCON1@281", "DACEN:7",
            "DACOE:5", "-", "DACPSS1:3", "DACPSS0:2", "-", "DACR0:0", "DACR4:4"},
        DacRow {"PIC16F1509_two_pins", "16F1509", CvrefKind::Dac5, "DACCON0@280", "DACCON1@281", "DACEN:7",
            "DACOE1:5", "DACOE2:4", "-", "DACPSS:2", "-", "DACR0:0", "DACR4:4"},
        DacRow {"PIC16F707_classic", "16F707", CvrefKind::Dac5, "DACCON0@275", "DACCON1@276", "DACEN:7",
            "DACOE:5", "-", "DACPSS1:3", "DACPSS0:2", "-", "DACR0:0", "DACR4:4"},
        // Older names beside the DAC1 ones in the header: the DAC1 names, as the registers read.
        DacRow {"PIC16F1708_8bit", "16F1708", CvrefKind::Dac8, "DAC1CON0@280", "DAC1CON1@281", "DAC1EN:7",
            "DAC1OE1:5", "DAC1OE2:4", "DAC1PSS1:3", "DAC1PSS0:2", "DAC1NSS:0", "DAC1R0:0", "-"},
        DacRow {"PIC16F1619_8bit_d1", "16F1619", CvrefKind::Dac8, "DAC1CON0@280", "DAC1CON1@281", "DAC1EN:7",
            "DAC1OE:5", "-", "D1PSS1:3", "D1PSS0:2", "-", "DAC1R0:0", "-"},
        DacRow {"PIC16F1782_8bit", "16F1782", CvrefKind::Dac8, "DACCON0@280", "DACCON1@281", "DACEN:7",
            "DACOE1:5", "DACOE2:4", "DACPSS1:3", "DACPSS0:2", "DACNSS:0", "DACR0:0", "-"},
        DacRow {"PIC12F752_range_bit", "12F752", CvrefKind::None, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}),
    [](const testing::TestParamInfo<DacRow>& info) { return std::string(info.param.test); });

TEST(CvrefFacts, DualVrconEnables)
{
    const Device& d = device("16F690");
    // Each comparator has its own enable in the shared register, which is why this kind leaves the
    // common en bit absent.
    EXPECT_EQ(at(d.cvref.c1en), "C1VREN:7");
    EXPECT_EQ(at(d.cvref.c2en), "C2VREN:6");
}

// Generic PIC: the generic behaviour (four baud modes, Timer2 1/4/16, three ADCS bits) with the
// PIC16F877A's names.
TEST(GenericDevice, GenericBehaviourWith16F877ANames)
{
    const Device& g = genericDevice();
    EXPECT_EQ(g.name, "Generic PIC");
    EXPECT_TRUE(g.generic);
    // Compares addresses, so the generic device must be the table's first entry itself and not an
    // equal copy. The order test below relies on this when it skips one element.
    EXPECT_EQ(&allDevices().front(), &g);
    EXPECT_TRUE(g.hasUsart());
    EXPECT_TRUE(g.hasBrg16());
    EXPECT_EQ(g.timer2Prescalers(), (std::vector<int> {1, 4, 16}));
    EXPECT_EQ(g.adcsBitCount(), 3);
    const Device& names = device("16F877A");
    EXPECT_FALSE(names.generic);
    // The generic device borrows this part's names but not its abilities: it offers the 16-bit
    // generator, which the 16F877A lacks.
    EXPECT_FALSE(names.hasBrg16());
    EXPECT_EQ(at(g.usart.spbrgl), at(names.usart.spbrgl));
    EXPECT_EQ(at(g.timer0.control), at(names.timer0.control));
    EXPECT_EQ(at(g.adc.adcs[2]), at(names.adc.adcs[2]));
    EXPECT_EQ(at(g.cvref.control), at(names.cvref.control));
}

TEST(DeviceTable, NoBaselineNamesUniqueAndSorted)
{
    const auto table = allDevices();
    // An ASSERT, not an EXPECT, so that an empty table ends the test before subspan(1) steps past
    // its end.
    ASSERT_GT(table.size(), 500u);
    std::set<std::string_view> names;
    for (const Device& d : table.subspan(1)) {
        EXPECT_EQ(d.name.substr(0, 3), "PIC") << d.name;
        // insert() reports false for a name already in the set. The sort check alone would not
        // catch a duplicate, since is_sorted accepts equal neighbours.
        EXPECT_TRUE(names.insert(d.name).second) << d.name;
    }
    EXPECT_TRUE(std::is_sorted(
        table.begin() + 1, table.end(), [](const Device& a, const Device& b) { return a.name < b.name; }));
    for (const char* baseline : {"10F200", "12F508", "16F54", "16F57"})
        EXPECT_EQ(findDevice(baseline).device, nullptr) << baseline;
    // Newer than gputils' list: not offered.
    EXPECT_EQ(findDevice("18F26K40").device, nullptr);
    EXPECT_NE(findDevice("10F320").device, nullptr); // a mid-range core among the 10F parts
}

struct LookupRow {
    const char* test;
    const char* text;
    // The table's own spelling, which the look-up must return whatever case or prefix the text
    // used.
    const char* name;
};

class LookupNames : public testing::TestWithParam<LookupRow> { };

TEST_P(LookupNames, CaseAndPrefix)
{
    const Lookup found = findDevice(GetParam().text);
    ASSERT_NE(found.device, nullptr);
    EXPECT_EQ(found.device->name, GetParam().name);
    // Hints belong to failed look-ups; a match must come back without them.
    EXPECT_TRUE(found.hints.empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, LookupNames,
    testing::Values(LookupRow {"bare_lower", "16f877a", "PIC16F877A"},
        LookupRow {"prefixed_upper", "PIC16F877A", "PIC16F877A"},
        LookupRow {"prefixed_lower", "pic16f877a", "PIC16F877A"},
        LookupRow {"mixed", "Pic18f26K22", "PIC18F26K22"},
        LookupRow {"generic", "generic pic", "Generic PIC"}),
    [](const testing::TestParamInfo<LookupRow>& info) { return std::string(info.param.test); });

TEST(LookupNames, UnknownGetsNearestNames)
{
    const Lookup typo = findDevice("16F877B");
    EXPECT_EQ(typo.device, nullptr);
    ASSERT_FALSE(typo.hints.empty());
    // The look-up offers five names at most, however many are equally near.
    EXPECT_LE(typo.hints.size(), 5u);
    EXPECT_TRUE(std::find(typo.hints.begin(), typo.hints.end(), "PIC16F877A") != typo.hints.end());

    // The text is PIC18F4520 with the 5 and the 2 swapped, so this checks that a transposition
    // still leads to the intended part.
    const Lookup missingLetter = findDevice("pic18f4250");
    EXPECT_EQ(missingLetter.device, nullptr);
    EXPECT_TRUE(std::find(missingLetter.hints.begin(), missingLetter.hints.end(), "PIC18F4520")
        != missingLetter.hints.end());
    EXPECT_EQ(findDevice("").device, nullptr);
}

// The nearest names the closest first, equally close ones by name, as many as asked; the same
// the look-up gives for a name it does not know.
TEST(DeviceTable, NearestNames)
{
    // Dropping the final b gives one name and replacing it gives the other, so both are one edit
    // away. The tie is settled by name, where the shorter PIC16F877 sorts before PIC16F877A.
    EXPECT_EQ(nearestDevices("16f877b", 2), (std::vector<std::string_view> {"PIC16F877", "PIC16F877A"}));
    EXPECT_EQ(nearestDevices("PIC16F877B", 2), nearestDevices("16f877b", 2));
    // Without a count the function must use the same limit as the look-up, or the two lists would
    // differ in length.
    EXPECT_EQ(nearestDevices("27q43"), findDevice("27q43").hints);
    EXPECT_EQ(nearestDevices("27q43").size(), 5u);
    EXPECT_TRUE(nearestDevices("16f877b", 0).empty());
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
    // The doubles are compared exactly. That works because the limits are constants, not computed
    // results; 41.667 has to be written with the same digits on both sides.
    for (const auto& c : cases)
        EXPECT_EQ(maxClockMHz(device(c.device)), c.mhz) << c.device;
    // The generic device gets the highest limit found among the cases above, so it does not hold
    // back a clock that some listed part could use.
    EXPECT_EQ(maxClockMHz(genericDevice()), 64);
}

// Every device of the table has a maximum the program's oscillator limit can reach.
TEST(MaxClock, EveryDeviceWithinTheOscillatorLimit)
{
    // Includes the generic entry. A part that matched no rule and came out as 0 would fail the
    // lower bound, and the streamed name tells which one it was.
    for (const Device& d : allDevices()) {
        EXPECT_GE(maxClockMHz(d), 10) << d.name;
        EXPECT_LE(maxClockMHz(d), 64) << d.name;
    }
}

TEST(MaxClock, NoteOnlyAboveTheMaximum)
{
    EXPECT_EQ(clockNote(device("16F628A"), 24), "PIC16F628A runs at up to 20 MHz");
    // The comparison has no tolerance: 20.0001 already brings the note, while exactly 20 in the
    // next check does not.
    EXPECT_EQ(clockNote(device("16F628A"), 20.0001), "PIC16F628A runs at up to 20 MHz");
    EXPECT_EQ(clockNote(device("16F628A"), 20), "");
    EXPECT_EQ(clockNote(device("16F628A"), 4), "");
    // The limit is printed without padding or rounding to whole numbers: 41.667 keeps its decimals
    // and 20 shows none.
    EXPECT_EQ(clockNote(device("18F97J60"), 48), "PIC18F97J60 runs at up to 41.667 MHz");
    EXPECT_EQ(clockNote(device("18F26K22"), 64), "");
    // Generic PIC never: its limit is the oscillator field's own, which says so itself.
    EXPECT_EQ(clockNote(genericDevice(), 64), "");
    // 100 is above the 64 that maxClockMHz() gives for this device, so the empty note comes from
    // an exception for the generic device and not from the comparison.
    EXPECT_EQ(clockNote(genericDevice(), 100), "");
}

} // namespace
