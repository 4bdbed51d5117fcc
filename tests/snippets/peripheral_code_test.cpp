// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The PWM, A/D, comparator reference and LCD character code as the user copies it: exact texts for
// Generic PIC and devices of each family and layout, and the cases without code.

#include "snippets/generate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace brevant::snippets {
namespace {

// PIC16F877A's register names with a line telling the user so: in the expected texts, code for
// this device carries that extra second line, which code for a named device does not.
const devices::Device& generic() { return devices::genericDevice(); }
// The name must be one the device table holds, because the result is dereferenced without a check.
// Most calls sit in the ExactText values, which gtest evaluates while it registers the
// parameterised tests, before a test body runs, so a wrong name there shows up as a failure at
// start-up and not in one test.
const devices::Device& device(std::string_view name) { return *devices::findDevice(name).device; }

// Joins expected lines into the form the generator gives: each line, the last included, ends in CR
// LF. The lists below therefore hold bare lines, and an empty list gives an empty string.
std::string crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// 4 MHz, 1 kHz, 50 %: the PWM window's start values, line 1:4.
const PwmSetup fourMHzOneKHz {.prescaler = 4,
    .t2ckps = 1,
    .pr2 = 249,
    .dutyRegister = 500,
    .ccprl = 125,
    .oscMHz = 4,
    .wantedHz = 1000,
    .frequencyHz = 1000,
    .dutyPercent = 50};
// 1:8 exists only on the newer Timer2.
const PwmSetup eightPrescaler {.prescaler = 8,
    .t2ckps = 3,
    .pr2 = 124,
    .dutyRegister = 125,
    .ccprl = 31,
    .dcxb = 1,
    .oscMHz = 4,
    .wantedHz = 1000,
    .frequencyHz = 1000,
    .dutyPercent = 25};
// The slowest period at full duty: 1024 steps, one more than the register holds.
const PwmSetup fullDuty {.prescaler = 16,
    .t2ckps = 2,
    .pr2 = 255,
    .dutyRegister = 1024,
    .ccprl = 256,
    .oscMHz = 4,
    .wantedHz = 244.140625,
    .frequencyHz = 244.140625,
    .dutyPercent = 100};
// Tad is divisor / MHz, so Fosc/16 gives 16 / 10 = 1.6 us here. The code 101 needs three ADCS
// bits. On PIC16F887, which has two, the expected text falls back to Fosc/32 with ADCS = 10 and
// Tad = 32 / 10 = 3.2 us.
const AdcSetup tenMHz {
    .oscMHz = 10, .adcs = 0b101, .fastestDivisor = 16, .clockSource = "Fosc/16", .tacqUs = 11};
// Fosc/32 at 20 MHz gives the same Tad of 1.6 us, but its code 010 also fits parts with two ADCS
// bits. It serves wherever the clock itself should not be the reason for a different text.
const AdcSetup twentyMHz {
    .oscMHz = 20, .adcs = 0b010, .fastestDivisor = 32, .clockSource = "Fosc/32", .tacqUs = 11};
// Low range: Vdd x CVR / 24 = 5 x 6 / 24 = 1.25 V. In the generic CVRCON this is 0xA6: enable in
// bit 7, range in bit 5 and 0110 in the low four bits.
const VrefSetup lowSix {.cvr = 6, .cvrr = true, .vdd = 5, .vref = 1.25};
// High range: Vdd / 4 + Vdd x CVR / 32 = 1.25 + 2.34375 = 3.59375 V, printed as 3.594. That equals
// 23/32 of Vdd, which is why the 32-step parts write 15 + 8 = 23 and the 256-step parts 23 x 8 =
// 184.
const VrefSetup highFifteen {.cvr = 15, .cvrr = false, .vdd = 5, .vref = 3.59375};
// The bottom of the high range, Vdd / 4. It is the same 1.25 V as lowSix but reached through the
// other range, so it has an exact step on a DAC: 0 + 8 = 8 of 32, or 64 of 256.
const VrefSetup highZero {.cvr = 0, .cvrr = false, .vdd = 5, .vref = 1.25};

// Characters 0 and 2 (1 is not drawn); a description that would close a C comment, an alias that
// is no name in either language.
LcdSetup twoCharacters()
{
    LcdSetup s;
    // Rows are numbers with the top row first: 14 has to come out as 0x0E in C and as b'00001110'
    // in assembly. RING is a usable name, so it becomes a #define in C and an equ in assembly.
    s.characters[0] = {{14, 17, 17, 17, 14, 0, 0, 0}, "ring", "RING"};
    // The gap at 1 makes the load routine set a new CGRAM address, 0x40 + 2 x 8 = 0x50, instead of
    // running on from character 0. The description is expected as "bars * /" in both dialects, and
    // the alias with its space stays in the comment without a definition.
    s.characters[2] = {{31, 0, 0, 0, 0, 0, 0, 31}, "bars */", "two bars"};
    return s;
}

// Holds a finished result and not the call that makes it, so PWM, A/D, reference and LCD code can
// share one test although their functions take different arguments.
struct ExactCase {
    // Becomes the last part of the gtest name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    // Filled when the parameter list is built; the test body only compares it.
    Generated generated;
    // Without line ends; crlf() adds them before the comparison.
    std::vector<std::string> lines;
};

class ExactText : public testing::TestWithParam<ExactCase> { };

// Checks the whole text at once, so wording, spacing, order of the register writes and the final
// line end are all fixed. A deliberate change to a generated comment has to be made here too.
TEST_P(ExactText, IsTheCopiedCode)
{
    // Must stop the test when there is no code, because the next line dereferences the optional.
    // The message then shows the generator's own reason.
    ASSERT_TRUE(GetParam().generated.code) << GetParam().generated.unavailable;
    EXPECT_EQ(*GetParam().generated.code, crlf(GetParam().lines));
}

// The duty is split differently by layout. 500 is 125 x 4 + 0, so CCPR1L = 125 and both low bits
// are 0. 125 is 31 x 4 + 1, yet PIC16F1615 takes it right-aligned, so CCPR1L = 125 and CCPR1H = 0.
// 1024 is cut to 1023 = 255 x 4 + 3, so both low bits are set and the title says 99.9 %. Bank
// selection is part of the text as well: the mid-range A/D and reference assembly ends with
// banksel 0, while the PIC18 texts have no banksel.
INSTANTIATE_TEST_SUITE_P(Snippets, ExactText,
    testing::Values(
        ExactCase {"GenericPwmC", pwmCode(fourMHzOneKHz, generic(), Dialect::C),
            {
                "/* Generic PIC, 4 MHz: 1000.0 Hz PWM, 0.00 % (1:4, PR2 = 249), duty 50.0 % (500) */",
                "/* generic mid-range names (PIC16F877A); choose your device for exact names */",
                "/* CCP1 pin: clear its TRIS bit to make it an output and, where the part has them, "
                "clear its analog select (ANSEL) and write its PPS register */",
                "PR2 = 249;",
                "/* Duty: CCPR1L = bits 9..2, CCP1X:CCP1Y = bits 1..0 */",
                "CCPR1L = 125;",
                "CCP1CONbits.CCP1X = 0;",
                "CCP1CONbits.CCP1Y = 0;",
                "/* CCP1 in PWM mode */",
                "CCP1CONbits.CCP1M3 = 1;",
                "CCP1CONbits.CCP1M2 = 1;",
                "CCP1CONbits.CCP1M1 = 0;",
                "CCP1CONbits.CCP1M0 = 0;",
                "/* Timer2 prescaler 1:4, on */",
                "T2CONbits.T2CKPS1 = 0;",
                "T2CONbits.T2CKPS0 = 1;",
                "T2CONbits.TMR2ON = 1;",
            }},
        ExactCase {"GenericPwmAsm", pwmCode(fourMHzOneKHz, generic(), Dialect::Assembly),
            {
                "; Generic PIC, 4 MHz: 1000.0 Hz PWM, 0.00 % (1:4, PR2 = 249), duty 50.0 % (500)",
                "; generic mid-range names (PIC16F877A); choose your device for exact names",
                "; CCP1 pin: clear its TRIS bit to make it an output and, where the part has them, clear its "
                "analog select (ANSEL) and write its PPS register",
                "        banksel PR2",
                "        movlw   d'249'",
                "        movwf   PR2",
                "; Duty: CCPR1L = bits 9..2, CCP1X:CCP1Y = bits 1..0",
                "        banksel CCPR1L",
                "        movlw   d'125'",
                "        movwf   CCPR1L",
                "        bcf     CCP1CON, CCP1X",
                "        bcf     CCP1CON, CCP1Y",
                "; CCP1 in PWM mode",
                "        bsf     CCP1CON, CCP1M3",
                "        bsf     CCP1CON, CCP1M2",
                "        bcf     CCP1CON, CCP1M1",
                "        bcf     CCP1CON, CCP1M0",
                "; Timer2 prescaler 1:4, on",
                "        bcf     T2CON, T2CKPS1",
                "        bsf     T2CON, T2CKPS0",
                "        bsf     T2CON, TMR2ON",
            }},
        ExactCase {"NewerTimer2Pwm", pwmCode(eightPrescaler, device("16F1615"), Dialect::C),
            {
                "/* PIC16F1615, 4 MHz: 1000.0 Hz PWM, 0.00 % (1:8, T2PR = 124), duty 25.0 % (125) */",
                "/* Pin: CCP1 on RC3 */",
                "/* Digital I/O: analog select off */",
                "ANSELCbits.ANSC3 = 0;",
                "/* Peripheral pin select: CCP1 to RC3 */",
                "/* PPS is unlocked after reset: run this before your code locks it (PPSLOCKED = 1); once "
                "locked, */",
                "/* only PPSLOCK = 0x55, 0xAA, then PPSLOCKED = 0 (interrupts off, PPS1WAY = 0) unlocks it "
                "*/",
                "RC3PPS = 0x0C;",
                "/* TRIS: CCP1 an output */",
                "TRISCbits.TRISC3 = 0;",
                "/* Timer2 clock Fosc/4 (T2CLKCON resets to a pin) */",
                "T2CLKCONbits.T2CS3 = 0;",
                "T2CLKCONbits.T2CS2 = 0;",
                "T2CLKCONbits.T2CS1 = 0;",
                "T2CLKCONbits.T2CS0 = 1;",
                "T2PR = 124;",
                "/* Duty, right-aligned (CCP1FMT = 0): CCPR1H:CCPR1L = 125 */",
                "CCPR1H = 0;",
                "CCPR1L = 125;",
                "/* CCP1 on, in PWM mode */",
                "CCP1CONbits.CCP1FMT = 0;",
                "CCP1CONbits.CCP1MODE3 = 1;",
                "CCP1CONbits.CCP1MODE2 = 1;",
                "CCP1CONbits.CCP1MODE1 = 0;",
                "CCP1CONbits.CCP1MODE0 = 0;",
                "CCP1CONbits.CCP1EN = 1;",
                "/* Timer2 prescaler 1:8, on */",
                "T2CONbits.T2CKPS2 = 0;",
                "T2CONbits.T2CKPS1 = 1;",
                "T2CONbits.T2CKPS0 = 1;",
                "T2CONbits.TMR2ON = 1;",
            }},
        ExactCase {"FullDutyIs1023OnPic18", pwmCode(fullDuty, device("18F4520"), Dialect::Assembly),
            {
                "; PIC18F4520, 4 MHz: 244.141 Hz PWM, 0.00 % (1:16, PR2 = 255), duty 99.9 % (1023)",
                "; 1024 does not fit the 10-bit duty: 1023 is written",
                "; Pin: CCP1 on RC2",
                "; TRIS: CCP1 an output",
                "        bcf     TRISC, TRISC2",
                "        movlw   d'255'",
                "        movwf   PR2",
                "; Duty: CCPR1L = bits 9..2, DC1B1:DC1B0 = bits 1..0",
                "        movlw   d'255'",
                "        movwf   CCPR1L",
                "        bsf     CCP1CON, DC1B1",
                "        bsf     CCP1CON, DC1B0",
                "; CCP1 in PWM mode",
                "        bsf     CCP1CON, CCP1M3",
                "        bsf     CCP1CON, CCP1M2",
                "        bcf     CCP1CON, CCP1M1",
                "        bcf     CCP1CON, CCP1M0",
                "; Timer2 prescaler 1:16, on",
                "        bsf     T2CON, T2CKPS1",
                "        bcf     T2CON, T2CKPS0",
                "        bsf     T2CON, TMR2ON",
            }},
        ExactCase {"TwoAdcsBitsNextSlower", adcCode(tenMHz, device("16F887"), Dialect::C),
            {
                "/* PIC16F887, 10 MHz: A/D clock Fosc/32, Tad 3.2 us, acquisition 11.0 us (ADCS = 10) */",
                "/* PIC16F887 has no Fosc/16: Fosc/32, the next slower clock */",
                "/* Conversion clock Fosc/32 */",
                "ADCON0bits.ADCS1 = 1;",
                "ADCON0bits.ADCS0 = 0;",
                "/* Wait 11.0 us after selecting a channel before setting GO */",
            }},
        // Its header names no ADCS bits: ADCON1's bits 6..4 by mask, read, change, write.
        ExactCase {"AdcsByMask16F1509C", adcCode(twentyMHz, device("16F1509"), Dialect::C),
            {
                "/* PIC16F1509, 20 MHz: A/D clock Fosc/32, Tad 1.6 us, acquisition 11.0 us (ADCS = 010) */",
                "/* Conversion clock Fosc/32 */",
                "/* PIC16F1509's header names no ADCS bits: ADCS2..0 are bits 6..4 of ADCON1, written by "
                "mask "
                "*/",
                "ADCON1 = (ADCON1 & 0x8F) | (2 << 4);",
                "/* Wait 11.0 us after selecting a channel before setting GO */",
            }},
        ExactCase {"AdcsByMask16F1509Asm", adcCode(twentyMHz, device("16F1509"), Dialect::Assembly),
            {
                "; PIC16F1509, 20 MHz: A/D clock Fosc/32, Tad 1.6 us, acquisition 11.0 us (ADCS = 010)",
                "; Conversion clock Fosc/32",
                "; PIC16F1509's header names no ADCS bits: ADCS2..0 are bits 6..4 of ADCON1, written by mask",
                "        banksel ADCON1",
                "        movf    ADCON1, W",
                "        andlw   b'10001111'",
                "        iorlw   b'00100000'",
                "        movwf   ADCON1",
                "; Wait 11.0 us after selecting a channel before setting GO",
                "        banksel 0",
            }},
        ExactCase {"GenericAdcC", adcCode(twentyMHz, generic(), Dialect::C),
            {
                "/* Generic PIC, 20 MHz: A/D clock Fosc/32, Tad 1.6 us, acquisition 11.0 us (ADCS = 010) */",
                "/* generic mid-range names (PIC16F877A); choose your device for exact names */",
                "/* Conversion clock Fosc/32 */",
                "ADCON0bits.ADCS1 = 1;",
                "ADCON0bits.ADCS0 = 0;",
                "ADCON1bits.ADCS2 = 0;",
                "/* Wait 11.0 us after selecting a channel before setting GO */",
            }},
        ExactCase {"Pic18AdcAcqt", adcCode(twentyMHz, device("18F4520"), Dialect::Assembly),
            {
                "; PIC18F4520, 20 MHz: A/D clock Fosc/32, Tad 1.6 us, acquisition 11.0 us (ADCS = 010, ACQT "
                "= 8 Tad)",
                "; Conversion clock Fosc/32",
                "        bcf     ADCON2, ADCS2",
                "        bsf     ADCON2, ADCS1",
                "        bcf     ADCON2, ADCS0",
                "; Acquisition 8 Tad (12.8 us)",
                "        bsf     ADCON2, ACQT2",
                "        bcf     ADCON2, ACQT1",
                "        bcf     ADCON2, ACQT0",
            }},
        ExactCase {"GenericVrefC", vrefCode(lowSix, generic(), Dialect::C),
            {
                "/* Generic PIC, Vdd 5 V: comparator reference 1.250 V (CVR = 6, low range) */",
                "/* generic mid-range names (PIC16F877A); choose your device for exact names */",
                "/* CVREN = 1, CVRR = 1, CVR3:CVR0 = 0110 */",
                "CVRCON = 0xA6;",
            }},
        ExactCase {"Vrcon16F690", vrefCode(highFifteen, device("16F690"), Dialect::Assembly),
            {
                "; PIC16F690, Vdd 5 V: comparator reference 3.594 V (VR = 15, high range)",
                "; C1VREN = 1, VRR = 0, VR3:VR0 = 1111",
                "; To comparator C1; set C2VREN as well for C2",
                "        banksel VRCON",
                "        movlw   b'10001111'",
                "        movwf   VRCON",
                "        banksel 0",
            }},
        // 32 steps of Vdd / 32: the high range's step 15 is CVR = 23, the top step 31 of none.
        ExactCase {"Cvrcon32StepsC", vrefCode(highFifteen, device("18F46K80"), Dialect::C),
            {
                "/* PIC18F46K80, Vdd 5 V: comparator reference 3.594 V (CVR = 23, high range) */",
                "/* 32-step CVRCON: CVR = 15 + 8 gives the high-range step exactly */",
                "/* CVREN = 1, CVROE = 0, CVRSS = 0 (Vdd), CVR4:CVR0 = 10111 */",
                "CVRCON = 0x97;",
            }},
        // The DAC's control and step registers, both in bank 2; the lowest high-range step is 8.
        ExactCase {"Dac5BitAsm", vrefCode(highZero, device("16F1827"), Dialect::Assembly),
            {
                "; PIC16F1827, Vdd 5 V: comparator reference 1.250 V (DACR = 8, high range)",
                "; 5-bit DAC: DACR = 0 + 8 gives the high-range step exactly",
                "; DACEN = 1, DACOE = 0, DACPSS1:DACPSS0 = 00 (Vdd), DACNSS = 0 (Vss)",
                "        banksel DACCON0",
                "        movlw   b'10000000'",
                "        movwf   DACCON0",
                "; DACR4:DACR0 = 01000",
                "        movlw   b'00001000'",
                "        movwf   DACCON1",
                "        banksel 0",
            }},
        // One positive source bit, two output pins.
        ExactCase {"Dac5Bit16F1509C", vrefCode(highFifteen, device("16F1509"), Dialect::C),
            {
                "/* PIC16F1509, Vdd 5 V: comparator reference 3.594 V (DACR = 23, high range) */",
                "/* 5-bit DAC: DACR = 15 + 8 gives the high-range step exactly */",
                "/* DACEN = 1, DACOE1 = 0, DACOE2 = 0, DACPSS = 0 (Vdd) */",
                "DACCON0 = 0x80;",
                "/* DACR4:DACR0 = 10111 */",
                "DACCON1 = 0x17;",
            }},
        // 256 steps, eight for each of the 32: the high range's step 15 is DAC1R = 184; the
        // 16F1705's header has older names beside these (DACEN, DACOE0), not taken.
        ExactCase {"Dac8BitAsm", vrefCode(highFifteen, device("16F1705"), Dialect::Assembly),
            {
                "; PIC16F1705, Vdd 5 V: comparator reference 3.594 V (DAC1R = 184, high range)",
                "; 8-bit DAC: DAC1R = (15 + 8) * 8 gives the high-range step exactly",
                "; DAC1EN = 1, DAC1OE1 = 0, DAC1OE2 = 0, DAC1PSS1:DAC1PSS0 = 00 (Vdd), DAC1NSS = 0 (Vss)",
                "        banksel DAC1CON0",
                "        movlw   b'10000000'",
                "        movwf   DAC1CON0",
                "; DAC1R7:DAC1R0 = 10111000",
                "        movlw   b'10111000'",
                "        movwf   DAC1CON1",
                "        banksel 0",
            }},
        // The DAC1 and D1 names, no negative source bit; the lowest high-range step.
        ExactCase {"Dac8Bit16F1613C", vrefCode(highZero, device("16F1613"), Dialect::C),
            {
                "/* PIC16F1613, Vdd 5 V: comparator reference 1.250 V (DAC1R = 64, high range) */",
                "/* 8-bit DAC: DAC1R = (0 + 8) * 8 gives the high-range step exactly */",
                "/* DAC1EN = 1, DAC1OE = 0, D1PSS1:D1PSS0 = 00 (Vdd) */",
                "DAC1CON0 = 0x80;",
                "/* DAC1R7:DAC1R0 = 01000000 */",
                "DAC1CON1 = 0x40;",
            }},
        ExactCase {"GenericLcdLoadRoutineC",
            lcdCode(twoCharacters(), generic(), Dialect::C, LcdCodePart::LoadRoutine),
            {
                "/* Generic PIC: custom characters 0, 2 for an HD44780 display */",
                "/* generic mid-range names (PIC16F877A); choose your device for exact names */",
                "/* 0: ring (RING) */",
                "const unsigned char lcd_char0[8] = { 0x0E, 0x11, 0x11, 0x11, 0x0E, 0x00, 0x00, 0x00 };",
                "/* 2: bars * / (two bars) */",
                "const unsigned char lcd_char2[8] = { 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F };",
                "#define RING 0",
                "/* Your display routines: a command byte, and a data byte at the current address */",
                "void lcd_command(unsigned char command);",
                "void lcd_data(unsigned char data);",
                "/* Loads the characters into the CGRAM, then sets the display address 0 again */",
                "void lcd_load_characters(void)",
                "{",
                "    unsigned char row;",
                "    lcd_command(0x40); /* CGRAM address of character 0 */",
                "    for (row = 0; row < 8; row++)",
                "        lcd_data(lcd_char0[row]);",
                "    lcd_command(0x50); /* CGRAM address of character 2 */",
                "    for (row = 0; row < 8; row++)",
                "        lcd_data(lcd_char2[row]);",
                "    lcd_command(0x80); /* DDRAM address 0: the display again */",
                "}",
            }},
        ExactCase {"Pic18LcdTables",
            lcdCode(twoCharacters(), device("18F4520"), Dialect::Assembly, LcdCodePart::Characters),
            {
                "; PIC18F4520: custom characters 0, 2 for an HD44780 display",
                "; Rows for a computed goto, top row first: place them where the program does not run",
                "; 0: ring (RING)",
                "lcd_char0",
                "        retlw   b'00001110'",
                "        retlw   b'00010001'",
                "        retlw   b'00010001'",
                "        retlw   b'00010001'",
                "        retlw   b'00001110'",
                "        retlw   b'00000000'",
                "        retlw   b'00000000'",
                "        retlw   b'00000000'",
                "; 2: bars * / (two bars)",
                "lcd_char2",
                "        retlw   b'00011111'",
                "        retlw   b'00000000'",
                "        retlw   b'00000000'",
                "        retlw   b'00000000'",
                "        retlw   b'00000000'",
                "        retlw   b'00000000'",
                "        retlw   b'00000000'",
                "        retlw   b'00011111'",
                "RING    equ     d'0'",
            }}),
    [](const auto& info) { return std::string(info.param.name); });

// A device without the module: no code, and the reason names the module.
TEST(MissingModule, NoCodeAndTheReason)
{
    // Lacks both CCP1 and the A/D converter, so it serves the first two calls; the reference call
    // takes PIC18F452.
    const auto& d = device("16F84A");
    // The same set-ups give code for the generic device in the exact texts above, so a refusal
    // here comes from the device and not from the numbers.
    const Generated generated[] {pwmCode(fourMHzOneKHz, d, Dialect::C),
        adcCode(twentyMHz, d, Dialect::Assembly), vrefCode(lowSix, device("18F452"), Dialect::C)};
    // Matched to the results by position: a new call above needs its reason at the same place
    // here.
    const char* reasons[] {"PIC16F84A has no CCP1 PWM", "PIC16F84A has no A/D converter with ADCS clock bits",
        "PIC18F452 has no comparator voltage reference"};
    // The bound is the number of reasons, so both arrays must keep the same length; a result
    // without a reason would go unchecked.
    for (std::size_t i = 0; i < std::size(reasons); ++i) {
        // The optional itself must be empty. An empty string of code would fail here.
        EXPECT_EQ(generated[i].code, std::nullopt) << reasons[i];
        EXPECT_EQ(generated[i].unavailable, reasons[i]);
    }
}

// Settings the device cannot build give no code and say why.
TEST(Unavailable, NoCodeAndAReason)
{
    // T2CKPS = 3 fits the two bits of PIC16F877A, whose Timer2 divides by 1, 4 or 16, so the
    // refusal has to come from the prescaler value and not from the bit pattern. The duty fields
    // keep their defaults because the outcome does not depend on them.
    const Generated sixtyFour = pwmCode(
        PwmSetup {.prescaler = 64, .t2ckps = 3, .pr2 = 155, .oscMHz = 4}, device("16F877A"), Dialect::C);
    EXPECT_FALSE(sixtyFour.code);
    // The reason names both the refused ratio and the device, since the same ratio is fine on
    // another part.
    EXPECT_EQ(sixtyFour.unavailable, "1:64 is not a Timer2 prescaler of PIC16F877A");
    // The same line on an enhanced mid-range part is its T2CKPS = 11.
    const auto enhanced = pwmCode(
        PwmSetup {.prescaler = 64, .t2ckps = 3, .pr2 = 155, .oscMHz = 4}, device("16F1829"), Dialect::C);
    // Guards the dereference in the next check.
    ASSERT_TRUE(enhanced.code);
    // One search string for both lines: they must stand next to each other, high bit first, and 3
    // = 11 sets both. The rest of the text is left open here.
    EXPECT_NE(enhanced.code->find("T2CONbits.T2CKPS1 = 1;\r\nT2CONbits.T2CKPS0 = 1;\r\n"), std::string::npos);
    // A 32-step CVRCON or a 5-bit or 8-bit DAC has no step of the 16-step ladder's low range, Vdd / 24.
    for (const auto& [name, reason] :
        {std::pair {"18F46K80", "PIC18F46K80: its 32-step CVRCON has no low range of 16 steps"},
            std::pair {"16F1827", "PIC16F1827: its DAC has no low range of 16 steps"},
            std::pair {"18F14K22", "PIC18F14K22: its DAC has no low range of 16 steps"},
            std::pair {"16F1705", "PIC16F1705: its 8-bit DAC has no low range of 16 steps"}})
        for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
            // The voltage alone does not decide. lowSix asks for 1.25 V, which highZero gets on
            // PIC16F1827 with DACR = 8, but a low-range request must be refused in either dialect
            // instead of being moved to the high range.
            const Generated low = vrefCode(lowSix, device(name), dialect);
            // gtest evaluates the streamed part only when the check fails, which is when the
            // optional holds code, so the dereference is valid.
            EXPECT_FALSE(low.code) << *low.code;
            // The reason is the same for both dialects and says whether a CVRCON, a DAC or an
            // 8-bit DAC stands in the way.
            EXPECT_EQ(low.unavailable, reason);
        }
    // A default set-up has no drawn character. The generic device gives LCD code in the exact
    // texts, so the refusal here comes from the empty set-up.
    const Generated nothing = lcdCode(LcdSetup {}, generic(), Dialect::C, LcdCodePart::Characters);
    EXPECT_FALSE(nothing.code);
    // No device is named in this reason, unlike the others in this test, because the choice of
    // device would not change it.
    EXPECT_EQ(nothing.unavailable, "No character is drawn");
}

// One A/D clock and acquisition time with the three pieces of text that depend on them; the rest
// of the generated code is not compared.
struct AcqtCase {
    const char* name;
    double oscMHz;
    // Tad in us is this divided by oscMHz, for example 32 / 20 = 1.6. Zero stands for the RC
    // clock, whose period does not follow from the oscillator.
    int fastestDivisor;
    // The time to cover, in us. Zero is valid and selects 0 Tad.
    double tacqUs;
    // Includes the closing comment sign, because it is compared with the very end of that line.
    std::string title; // the end of the first line
    // Without comment signs; the test adds them and the line end.
    std::string comment; // the line before the ACQT bits
    // Three C lines from ACQT2 down to ACQT0, each with its CR LF, as they must follow the comment
    // directly.
    std::string bits; // ACQT2..0 as written
};

class Acquisition : public testing::TestWithParam<AcqtCase> { };

// The smallest ACQT setting that covers the acquisition; the longest when none does or the RC
// clock's period is not known.
TEST_P(Acquisition, SmallestSettingThatCovers)
{
    const AcqtCase& c = GetParam();
    // adcs is left out, so it is the same in every case, while the expected titles show 000, 010
    // and 111: the generator has to derive the ADCS bits from the divisor.
    const AdcSetup s {
        .oscMHz = c.oscMHz, .fastestDivisor = c.fastestDivisor, .clockSource = {}, .tacqUs = c.tacqUs};
    // PIC18F4520 has the ACQT bits in ADCON2. The code is taken by value, so it outlives the
    // temporary result.
    const auto code = adcCode(s, device("18F4520"), Dialect::C).code;
    ASSERT_TRUE(code);
    // Cut before the CR LF, so that the title can be matched against the end of the line.
    const std::string firstLine = code->substr(0, code->find("\r\n"));
    // Compares the tail, leaving the device, clock and Tad before it unchecked. The line must be
    // at least as long as the title: otherwise the unsigned difference wraps and substr throws.
    EXPECT_EQ(firstLine.substr(firstLine.size() - c.title.size()), c.title);
    // Comment and bits are searched as one piece, so a setting that is described correctly but
    // written with other bits, or in another order, fails.
    EXPECT_NE(code->find("/* " + c.comment + " */\r\n" + c.bits), std::string::npos) << *code;
}

// The cases sit at the limits. With Tad = 2 / 4 = 0.5 us, 4 Tad are 2.0 us, and equality counts as
// covered. With Tad = 1.6 us, the longest setting gives 20 x 1.6 = 32 us, short of the 40 us
// wanted, so the comment tells the user to wait for the rest. The exact text Pic18AdcAcqt has a
// case in between: 11 us is 6.875 Tad, so 8 Tad = 12.8 us is chosen.
INSTANTIATE_TEST_SUITE_P(Pic18, Acquisition,
    testing::Values(
        // 4 Tad of 0.5 us cover 2 us exactly.
        AcqtCase {"ExactlyCovered", 4, 2, 2, "(ADCS = 000, ACQT = 4 Tad) */", "Acquisition 4 Tad (2.0 us)",
            "ADCON2bits.ACQT2 = 0;\r\nADCON2bits.ACQT1 = 1;\r\nADCON2bits.ACQT0 = 0;\r\n"},
        AcqtCase {"NoWaitNeeded", 20, 32, 0, "(ADCS = 010, ACQT = 0 Tad) */", "Acquisition 0 Tad (0.0 us)",
            "ADCON2bits.ACQT2 = 0;\r\nADCON2bits.ACQT1 = 0;\r\nADCON2bits.ACQT0 = 0;\r\n"},
        AcqtCase {"LongerThan20Tad", 20, 32, 40, "(ADCS = 010, ACQT = 20 Tad) */",
            "Acquisition 20 Tad (32.0 us) is the longest: wait the rest of 40.0 us before GO",
            "ADCON2bits.ACQT2 = 1;\r\nADCON2bits.ACQT1 = 1;\r\nADCON2bits.ACQT0 = 1;\r\n"},
        AcqtCase {"RcClock", 48, 0, 11, "(ADCS = 111, ACQT = 20 Tad) */",
            "Acquisition 20 Tad, the longest: the Frc period is not exact",
            "ADCON2bits.ACQT2 = 1;\r\nADCON2bits.ACQT1 = 1;\r\nADCON2bits.ACQT0 = 1;\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::snippets
