// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The pin set-up as the serial and PWM code carry it, rendered on its own: parts whose pins are
// analog after reset, parts with peripheral pin select, parts with neither, the 18F1320 whose
// PCFG bits are set for digital, a part that wants TX's TRIS bit cleared, and the one comment of
// a part or function the pin table does not cover.

#include "snippets/pin_setup.hpp"
#include "support/code_lines.hpp"

#include <gtest/gtest.h>

namespace {

using namespace brevant;
using snippets::Dialect;
using snippets::Peripheral;
using test::lines;

struct PinCase {
    const char* test;
    const char* device;
    Peripheral peripheral;
    Dialect dialect;
    std::string text; // after the title line "; t" or "/* t */"
};

class PinSetupText : public testing::TestWithParam<PinCase> { };

TEST_P(PinSetupText, IsTheCopiedCode)
{
    const PinCase& c = GetParam();
    const auto& d = test::device(c.device);
    snippets::Code code {"t"};
    snippets::pinSetup(code, d, c.peripheral);
    const auto text = snippets::render(code, d, c.dialect);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, (c.dialect == Dialect::C ? "/* t */\r\n" : "; t\r\n") + c.text);
}

constexpr const char* Lock1
    = "PPS is unlocked after reset: run this before your code locks it (PPSLOCKED = 1); once "
      "locked,";
constexpr const char* Lock2
    = "only PPSLOCK = 0x55, 0xAA, then PPSLOCKED = 0 (interrupts off, PPS1WAY = 0) unlocks it";

std::string c(const char* comment) { return std::string("/* ") + comment + " */"; }
std::string a(const char* comment) { return std::string("; ") + comment; }

INSTANTIATE_TEST_SUITE_P(Parts, PinSetupText,
    testing::Values(
        // RX and TX analog after reset, and on the APFCON bits' reset values.
        PinCase {"AnalogRx16F1827", "16F1827", Peripheral::Usart, Dialect::C,
            lines({"/* Pins: TX on RB2 and RX on RB1 */",
                "/* This code assumes APFCON1 TXCKSEL = 0 and APFCON0 RXDTSEL = 0, their reset values */",
                "/* Digital I/O: analog select off */", "ANSELBbits.ANSB2 = 0;", "ANSELBbits.ANSB1 = 0;",
                "/* TRIS: RX an input; setting SPEN makes TX an output */", "TRISBbits.TRISB1 = 1;"})},
        PinCase {"AnalogRx16F690", "16F690", Peripheral::Usart, Dialect::Assembly,
            lines({"; Pins: TX on RB7 and RX on RB5", "; Digital I/O: analog select off",
                "        banksel ANSELH", "        bcf     ANSELH, ANS11",
                "; TRIS: RX an input; setting SPEN makes TX an output", "        banksel TRISB",
                "        bsf     TRISB, TRISB5", "        banksel 0"})},
        PinCase {"AnalogCcp1On12F1822", "12F1822", Peripheral::Ccp1, Dialect::Assembly,
            lines({"; Pin: CCP1 on RA2", "; This code assumes APFCON CCP1SEL = 0, its reset value",
                "; Digital I/O: analog select off", "        banksel ANSELA", "        bcf     ANSELA, ANSA2",
                "; TRIS: CCP1 an output", "        banksel TRISA", "        bcf     TRISA, TRISA2",
                "        banksel 0"})},
        // PPS: the output codes differ between the 16F170x and the 16F161x.
        PinCase {"Pps16F1709", "16F1709", Peripheral::Usart, Dialect::Assembly,
            lines({"; Pins: TX on RB7 and RX on RB5", "; Digital I/O: analog select off",
                "        banksel ANSELB", "        bcf     ANSELB, ANSB5",
                "; Peripheral pin select: TX to RB7 and RB5 to RX", a(Lock1).c_str(), a(Lock2).c_str(),
                "        banksel RB7PPS", "        movlw   0x14", "        movwf   RB7PPS",
                "        banksel RXPPS", "        movlw   0x0D", "        movwf   RXPPS",
                "; TRIS: RX an input and TX an output", "        banksel TRISB",
                "        bcf     TRISB, TRISB7", "        bsf     TRISB, TRISB5", "        banksel 0"})},
        PinCase {"Pps16F1619", "16F1619", Peripheral::Usart, Dialect::C,
            lines({"/* Pins: TX on RB7 and RX on RB5 */", "/* Digital I/O: analog select off */",
                "ANSELBbits.ANSB7 = 0;", "ANSELBbits.ANSB5 = 0;",
                "/* Peripheral pin select: TX to RB7 and RB5 to RX */", c(Lock1).c_str(), c(Lock2).c_str(),
                "RB7PPS = 0x12;", "RXPPS = 0x0D;", "/* TRIS: RX an input and TX an output */",
                "TRISBbits.TRISB7 = 0;", "TRISBbits.TRISB5 = 1;"})},
        PinCase {"PpsCcp1On16F1705", "16F1705", Peripheral::Ccp1, Dialect::C,
            lines({"/* Pin: CCP1 on RC3 */", "/* Digital I/O: analog select off */", "ANSELCbits.ANSC3 = 0;",
                "/* Peripheral pin select: CCP1 to RC3 */", c(Lock1).c_str(), c(Lock2).c_str(),
                "RC3PPS = 0x0C;", "/* TRIS: CCP1 an output */", "TRISCbits.TRISC3 = 0;"})},
        // Neither: the TRIS bits the data sheet asks for.
        PinCase {"Neither16F628A", "16F628A", Peripheral::Usart, Dialect::Assembly,
            lines({"; Pins: TX on RB2 and RX on RB1",
                "; TRIS: TX and RX inputs, as the data sheet asks (the module drives TX)",
                "        banksel TRISB", "        bsf     TRISB, TRISB2", "        bsf     TRISB, TRISB1",
                "        banksel 0"})},
        PinCase {"Neither16F877ACcp1", "16F877A", Peripheral::Ccp1, Dialect::C,
            lines({"/* Pin: CCP1 on RC2 */", "/* TRIS: CCP1 an output */", "TRISCbits.TRISC2 = 0;"})},
        PinCase {"TxCleared18F4550", "18F4550", Peripheral::Usart, Dialect::C,
            lines({"/* Pins: TX on RC6 and RX on RC7 */", "/* TRIS: RX an input and TX an output */",
                "TRISCbits.TRISC6 = 0;", "TRISCbits.TRISC7 = 1;"})},
        PinCase {"PcfgSet18F1320", "18F1320", Peripheral::Usart, Dialect::Assembly,
            lines({"; Pins: TX on RB1 and RX on RB4", "; Digital I/O: the pins' PCFG bits set (1 = digital)",
                "        bsf     ADCON1, PCFG5", "        bsf     ADCON1, PCFG6",
                "; TRIS: TX and RX inputs, as the data sheet asks (the module drives TX)",
                "        bsf     TRISB, TRISB1", "        bsf     TRISB, TRISB4"})},
        PinCase {"ConfigBit16F88", "16F88", Peripheral::Ccp1, Dialect::C,
            lines({"/* Pin: CCP1 on RB0 */", "/* This code assumes the CCPMX configuration bit erased (1) */",
                "/* TRIS: CCP1 an output */", "TRISBbits.TRISB0 = 0;"})},
        // Not covered: a part outside the table, and a function the table leaves out on a part in it.
        PinCase {"Uncovered16F1783", "16F1783", Peripheral::Usart, Dialect::C,
            lines({"/* Pins: set RX's TRIS bit and, where the part has them, clear the analog selects "
                   "(ANSEL) of RX "
                   "and TX and write their PPS registers, as its data sheet asks */"})},
        PinCase {"UncoveredCcp1On18F46K80", "18F46K80", Peripheral::Ccp1, Dialect::Assembly,
            lines({"; CCP1 pin: clear its TRIS bit to make it an output and, where the part has them, clear "
                   "its "
                   "analog select (ANSEL) and write its PPS register"})}),
    [](const testing::TestParamInfo<PinCase>& info) { return std::string(info.param.test); });

// Generic PIC stands for no part: the comment, never the PIC16F877A's pins.
TEST(PinSetup, GenericPicGetsTheComment)
{
    for (const Peripheral p : {Peripheral::Usart, Peripheral::Ccp1}) {
        snippets::Code code {"t"};
        snippets::pinSetup(code, devices::genericDevice(), p);
        ASSERT_EQ(code.ops.size(), 1u);
        EXPECT_TRUE(std::holds_alternative<snippets::Comment>(code.ops[0]));
    }
}

} // namespace
