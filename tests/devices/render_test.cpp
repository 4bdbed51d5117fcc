// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "devices/device.hpp"
#include "sample_code.hpp"
#include "snippets/code.hpp"
#include "support/code_lines.hpp"

#include <gtest/gtest.h>

namespace {

using namespace brevant;
using snippets::Code;
using snippets::Radix;

using test::device;
using test::lines;

TEST(RenderC, XC8NamesBitsAndPairs)
{
    const auto& d = device("16F1829");
    Code c {"PIC16F1829, 20 MHz: 9615 baud"};
    c.set(d.usart.baudcon, {d.usart.brg16});
    // 519 is 2 * 256 + 7, so the high register gets 2 and the low one 7, high byte first. With
    // BRG16 and BRGH set, 20 MHz / (4 * 520) is about 9615 baud.
    c.pair(d.usart.spbrgh, d.usart.spbrgl, 519);
    c.write(d.usart.txsta, 0x24);
    // Bits are handed over lowest first but rendered highest first: 2 is binary 10, so T2CKPS1 is
    // 1 and T2CKPS0 is 0.
    c.field(d.timer2.control, {d.timer2.ckps[0], d.timer2.ckps[1]}, 2);
    c.clear(d.usart.rcsta, {d.usart.cren});
    c.comment("TX on RB7");
    c.table("pattern", {0x0E, 0x11});
    EXPECT_EQ(snippets::renderC(c, d),
        lines({"/* PIC16F1829, 20 MHz: 9615 baud */", "BAUDCONbits.BRG16 = 1;", "SPBRGH = 2;", "SPBRGL = 7;",
            "TXSTA = 0x24;", "T2CONbits.T2CKPS1 = 1;", "T2CONbits.T2CKPS0 = 0;", "RCSTAbits.CREN = 0;",
            "/* TX on RB7 */", "const unsigned char pattern[2] = { 0x0E, 0x11 };"}));
}

// The sample asks for decimal only for the divisor, hence d'129'; the masks come out in binary.
// TXEN is bit 5 and BRGH bit 2, giving b'00100100'; SPEN is bit 7 and CREN bit 4, giving
// b'10010000'.
TEST(RenderAsm, ClassicBankselAndExplicitRadix)
{
    // TXSTA and SPBRG share bank 1, RCSTA is in bank 0: the fragment ends in bank 0 without a
    // further banksel.
    EXPECT_EQ(snippets::renderAsm(samples::usart(device("16F877A"), true, false, 129), device("16F877A")),
        lines({"; PIC16F877A, 20 MHz: asynchronous set-up", "        banksel SPBRG", "        movlw   d'129'",
            "        movwf   SPBRG", "        movlw   b'00100100'", "        movwf   TXSTA",
            "        banksel RCSTA", "        movlw   b'10010000'", "        movwf   RCSTA"}));
}

// One banksel serves all the USART registers here because they share a bank. That bank is not 0,
// so unlike the 16F877A fragment this one needs a closing "banksel 0".
TEST(RenderAsm, EnhancedEndsInBankZero)
{
    const auto& d = device("16F1829");
    const auto text = snippets::renderAsm(samples::usart(d, true, true, 519), d);
    EXPECT_EQ(text,
        lines({"; PIC16F1829, 20 MHz: asynchronous set-up", "        banksel BAUDCON",
            "        bsf     BAUDCON, BRG16", "        movlw   d'2'", "        movwf   SPBRGH",
            "        movlw   d'7'", "        movwf   SPBRGL", "        movlw   b'00100100'",
            "        movwf   TXSTA", "        movlw   b'10010000'", "        movwf   RCSTA",
            "        banksel 0"}));
}

// A field of unnamed bits: read, change, write in both dialects; a field of zeros only clears.
TEST(RenderMasked, ReadChangeWrite)
{
    const auto& d = device("16F1509");
    Code c {"PIC16F1509: ADCS"};
    // Position 4 and width 3 give the mask 0x70, whose complement 0x8F keeps the other bits; 6 <<
    // 4 is 0x60, or b'01100000'.
    c.masked(d.adc.adcsByMask, 4, 3, 6);
    // With a zero value C still shows the OR, while the assembly leaves out iorlw. The bank is
    // already selected, so no second banksel appears.
    c.masked(d.adc.adcsByMask, 4, 3, 0);
    EXPECT_EQ(snippets::renderC(c, d),
        lines({"/* PIC16F1509: ADCS */", "ADCON1 = (ADCON1 & 0x8F) | (6 << 4);",
            "ADCON1 = (ADCON1 & 0x8F) | (0 << 4);"}));
    EXPECT_EQ(snippets::renderAsm(c, d),
        lines({"; PIC16F1509: ADCS", "        banksel ADCON1", "        movf    ADCON1, W",
            "        andlw   b'10001111'", "        iorlw   b'01100000'", "        movwf   ADCON1",
            "        movf    ADCON1, W", "        andlw   b'10001111'", "        movwf   ADCON1",
            "        banksel 0"}));
}

TEST(RenderAsm, Pic18AccessBankNeedsNoBanksel)
{
    const auto& d = device("18F4520");
    Code c {"PIC18F4520"};
    // The radix passed here gives 0x81; the write below passes none and comes out in binary.
    c.write(d.usart.spbrgl, 0x81, Radix::Hex);
    c.write(devices::Reg {"ANSELA", 0xF38}, 0); // outside the access bank on every part
    // Access bank addressing ignores the selected bank, so TXSTA needs no banksel even after
    // ANSELA's, and no "banksel 0" closes the fragment.
    c.set(d.usart.txsta, {d.usart.txen});
    EXPECT_EQ(snippets::renderAsm(c, d),
        lines({"; PIC18F4520", "        movlw   0x81", "        movwf   SPBRG", "        banksel ANSELA",
            "        movlw   b'00000000'", "        movwf   ANSELA", "        bsf     TXSTA, TXEN"}));
}

TEST(RenderAsm, Pic16CoreRegistersInEveryBank)
{
    const auto& d = device("16F877A");
    Code c {"INTCON from bank 1"};
    c.write(d.timer0.control, 0x07);
    c.clear(d.timer0.flagReg, {d.timer0.flag});
    const auto text = snippets::renderAsm(c, d);
    // The checks below dereference the result, so an empty one has to stop the test here.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("banksel INTCON"), std::string::npos);
    // The write to the Timer0 control register left bank 1 selected. INTCON needs no banksel of
    // its own, but the fragment must still return to bank 0.
    EXPECT_NE(text->find("        bcf     INTCON, T0IF\r\n        banksel 0\r\n"), std::string::npos)
        << *text;
}

TEST(RenderC, RegisterSuffixOfABitNameIsDropped)
{
    const auto& d = device("16F1615");
    Code c {"PIC16F1615"};
    // 5 is binary 101, so PS2 and PS0 are set and PS1 is cleared.
    c.field(d.timer0.control, {d.timer0.ps.begin(), d.timer0.ps.end()}, 5);
    EXPECT_EQ(snippets::renderC(c, d),
        lines({"/* PIC16F1615 */", "OPTION_REGbits.PS2 = 1;", "OPTION_REGbits.PS1 = 0;",
            "OPTION_REGbits.PS0 = 1;"}));
    // In C the register's own structure already scopes the bit, whereas the assembler needs the
    // full name the header defines.
    EXPECT_NE(snippets::renderAsm(c, d)->find("bcf     OPTION_REG, PS1_OPTION_REG"), std::string::npos);
}

// A register or bit the device lacks is never written: listed by name, and neither dialect renders.
TEST(MissingNames, RefusedInBothDialects)
{
    const auto& d = device("16F877A");
    const Code c = samples::usart(d, true, true, 519); // BRG16 mode on a USART-only part
    // Names come in order of use. The low half of the pair is not listed, since this part has it
    // as SPBRG.
    EXPECT_EQ(snippets::missingNames(c), (std::vector<std::string> {"BAUDCON", "BRG16", "SPBRGH"}));
    EXPECT_FALSE(snippets::renderC(c, d));
    EXPECT_FALSE(snippets::renderAsm(c, d));
    EXPECT_FALSE(snippets::render(c, d, snippets::Dialect::Assembly));

    const auto& none = device("16F84A");
    const Code noUsart = samples::usart(none, false, false, 31);
    // Only registers are listed: mask() skips absent bits, so the two control writes carry no bit
    // names.
    EXPECT_EQ(snippets::missingNames(noUsart), (std::vector<std::string> {"SPBRG", "TXSTA", "RCSTA"}));

    // Refusal depends on the operations, not the device: a Code holding just a comment renders
    // even where there is no USART.
    Code comment {"PIC16F84A: no USART on this device"};
    EXPECT_EQ(snippets::render(comment, none, snippets::Dialect::C),
        lines({"/* PIC16F84A: no USART on this device */"}));
    EXPECT_EQ(snippets::render(comment, none, snippets::Dialect::Assembly),
        lines({"; PIC16F84A: no USART on this device"}));
}

} // namespace
