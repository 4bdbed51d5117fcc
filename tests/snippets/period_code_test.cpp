// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The period timer's code as the user copies it: exact texts for Generic PIC, a classic, an
// enhanced mid-range part with Timer4 and Timer6, the newer Timer2 and PIC18, and the set-ups that
// get no code but a reason.

#include "snippets/generate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevant::snippets {
namespace {

// The Generic PIC entry, used for the cases that must print the note about generic mid-range
// names.
const devices::Device& generic() { return devices::genericDevice(); }
// Looks a part up by its name without the "PIC" prefix, "16F877A" for what the generated text
// calls PIC16F877A; "Generic PIC" is looked up whole. The result is dereferenced unchecked, so a
// case may only name a device that findDevice knows.
const devices::Device& device(std::string_view name) { return *devices::findDevice(name).device; }

// Builds the expected text from lines written without line ends. Each line, the last one too, gets
// CR LF, so {"a", "b"} becomes "a\r\nb\r\n" and an empty list gives an empty text.
std::string crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// 4 MHz, 1234 us wanted: 206 x 6 cycles, 1236 us.
const PeriodSetup genericOdd {.timer = 2,
    .prescaler = 1,
    .pr2 = 205,
    .postscaler = 6,
    .oscMHz = 4,
    .periodUs = 1236,
    .errorPercent = 0.162,
    .calcText = "1236.0 uSec"};
// 20 MHz, 1 ms: 4 x 250 x 5 cycles of 0.2 us.
const PeriodSetup classicMs {.timer = 2,
    .prescaler = 4,
    .pr2 = 249,
    .postscaler = 5,
    .oscMHz = 20,
    .periodUs = 1000,
    .calcText = "1.0 mSec"};
// 32 MHz: Timer4 at 1:64 (T4CKPS = 11 on enhanced mid-range), 1:10; Timer6 at 1:16, 1:4.
const PeriodSetup timer4Slow {.timer = 4,
    .prescaler = 64,
    .pr2 = 124,
    .postscaler = 10,
    .oscMHz = 32,
    .periodUs = 10000,
    .calcText = "10.0 mSec"};
// 16 x 250 x 4 = 16000 cycles of 0.125 us are 2000 us; the period register holds one less than the
// count, 249 for 250. The setup also serves as a refused case, for Generic PIC, which has no
// Timer6.
const PeriodSetup timer6Fast {.timer = 6,
    .prescaler = 16,
    .pr2 = 249,
    .postscaler = 4,
    .oscMHz = 32,
    .periodUs = 2000,
    .calcText = "2.0 mSec"};
// 16 MHz on the newer Timer2: 1:8 and 1:128 exist only there. Timer2 was asked for 2 KHz.
const PeriodSetup newerTimer2 {.timer = 2,
    .prescaler = 8,
    .pr2 = 124,
    .postscaler = 2,
    .oscMHz = 16,
    .periodUs = 500,
    .calcText = "2.0 KHz",
    .calcIsRate = true};
// 128 x 250 x 4 = 128000 cycles of 0.25 us are 32000 us. Without calcIsRate the title line reads
// "period", where the Timer2 setup above reads "interrupt rate".
const PeriodSetup newerTimer4 {.timer = 4,
    .prescaler = 128,
    .pr2 = 249,
    .postscaler = 4,
    .oscMHz = 16,
    .periodUs = 32000,
    .calcText = "32.0 mSec"};
// 64 MHz: 4 x 200 x 8 cycles; 100 us wanted, 101 x 16 cycles.
const PeriodSetup pic18Timer4 {.timer = 4,
    .prescaler = 4,
    .pr2 = 199,
    .postscaler = 8,
    .oscMHz = 64,
    .periodUs = 400,
    .calcText = "400.0 uSec"};
// 16 x 101 x 1 = 1616 cycles of 0.0625 us are 101 us, 1 % above the 100 us wanted. The error is
// given here by hand, and the title line must show it with a sign and two decimals, "+1.00 %".
const PeriodSetup pic18Timer6 {.timer = 6,
    .prescaler = 16,
    .pr2 = 100,
    .postscaler = 1,
    .oscMHz = 64,
    .periodUs = 101,
    .errorPercent = 1,
    .calcText = "101.0 uSec"};

// One setup with its finished result. The case holds what periodCode returned, not its input, so
// the generator has already run when the parameters are built, before any test body starts.
struct ExactCase {
    // Becomes part of the test's name, so it must be unique within the suite and made of
    // characters GoogleTest accepts there.
    const char* name;
    // Kept whole rather than as the text alone, so that a case without code can still print the
    // reason.
    Generated generated;
    // The expected lines without line ends. Two string literals with no comma between them are one
    // line, as in the long closing comment about the period flag; a comma added there would split
    // it into two and fail the case.
    std::vector<std::string> lines;
};

// Holds no state of its own; it only ties the cases below to the test body.
class PeriodExactText : public testing::TestWithParam<ExactCase> { };

TEST_P(PeriodExactText, IsTheCopiedCode)
{
    // An ASSERT, because the next line dereferences the code: a case without code stops here and
    // prints the reason it was refused.
    ASSERT_TRUE(GetParam().generated.code) << GetParam().generated.unavailable;
    // Compares the whole text at once, so spacing, the order of the lines and the final CR LF all
    // count.
    EXPECT_EQ(*GetParam().generated.code, crlf(GetParam().lines));
}

// The control byte can be checked by hand. On the classic layout the postscaler less one stands in
// bits 6 to 3 and the prescaler code in bits 1 and 0: 1:5 with 1:4 is 4 x 8 + 1 = 0x21, 1:10 with
// 1:64 is 9 x 8 + 3 = 0x4B. The newer timers keep the prescaler's power of two in bits 6 to 4 and
// the postscaler in the low four: 1:8 with 1:2 is 3 x 16 + 1 = 0x31. The on bit stays 0 in each of
// these bytes; the timer starts only after its period is loaded and its flag cleared.
INSTANTIATE_TEST_SUITE_P(Snippets, PeriodExactText,
    testing::Values(ExactCase {"GenericC", periodCode(genericOdd, generic(), Dialect::C),
                        {
                            "/* Generic PIC, 4 MHz: 1236.0 uSec period, +0.16 % (1:1, PR2 = 205, 1:6) */",
                            "/* generic mid-range names (PIC16F877A); choose your device for exact names */",
                            "/* Timer2 stopped, prescaler 1:1, postscaler 1:6 */",
                            "T2CON = 0x28;",
                            "TMR2 = 0;",
                            "PR2 = 205;",
                            "PIR1bits.TMR2IF = 0;",
                            "/* Timer2 on */",
                            "T2CONbits.TMR2ON = 1;",
                            "/* period flag TMR2IF (PIR1), interrupt enable TMR2IE (PIE1) with PEIE: "
                            "the interrupt routine clears TMR2IF */",
                        }},
        ExactCase {"GenericAsm", periodCode(genericOdd, generic(), Dialect::Assembly),
            {
                "; Generic PIC, 4 MHz: 1236.0 uSec period, +0.16 % (1:1, PR2 = 205, 1:6)",
                "; generic mid-range names (PIC16F877A); choose your device for exact names",
                "; Timer2 stopped, prescaler 1:1, postscaler 1:6",
                "        banksel T2CON",
                "        movlw   b'00101000'",
                "        movwf   T2CON",
                "        movlw   d'0'",
                "        movwf   TMR2",
                "        banksel PR2",
                "        movlw   d'205'",
                "        movwf   PR2",
                "        banksel PIR1",
                "        bcf     PIR1, TMR2IF",
                "; Timer2 on",
                "        bsf     T2CON, TMR2ON",
                "; period flag TMR2IF (PIR1), interrupt enable TMR2IE (PIE1) with PEIE: "
                "the interrupt routine clears TMR2IF",
            }},
        ExactCase {"Classic16F877AC", periodCode(classicMs, device("16F877A"), Dialect::C),
            {
                "/* PIC16F877A, 20 MHz: 1.0 mSec period, 0.00 % (1:4, PR2 = 249, 1:5) */",
                "/* Timer2 stopped, prescaler 1:4, postscaler 1:5 */",
                "T2CON = 0x21;",
                "TMR2 = 0;",
                "PR2 = 249;",
                "PIR1bits.TMR2IF = 0;",
                "/* Timer2 on */",
                "T2CONbits.TMR2ON = 1;",
                "/* period flag TMR2IF (PIR1), interrupt enable TMR2IE (PIE1) with PEIE: "
                "the interrupt routine clears TMR2IF */",
            }},
        ExactCase {"Enhanced16F1827Timer4C", periodCode(timer4Slow, device("16F1827"), Dialect::C),
            {
                "/* PIC16F1827, 32 MHz: 10.0 mSec period, 0.00 % (1:64, PR4 = 124, 1:10) */",
                "/* Timer4 stopped, prescaler 1:64, postscaler 1:10 */",
                "T4CON = 0x4B;",
                "TMR4 = 0;",
                "PR4 = 124;",
                "PIR3bits.TMR4IF = 0;",
                "/* Timer4 on */",
                "T4CONbits.TMR4ON = 1;",
                "/* period flag TMR4IF (PIR3), interrupt enable TMR4IE (PIE3) with PEIE: "
                "the interrupt routine clears TMR4IF */",
            }},
        ExactCase {"Enhanced16F1827Timer6Asm", periodCode(timer6Fast, device("16F1827"), Dialect::Assembly),
            {
                "; PIC16F1827, 32 MHz: 2.0 mSec period, 0.00 % (1:16, PR6 = 249, 1:4)",
                "; Timer6 stopped, prescaler 1:16, postscaler 1:4",
                "        banksel T6CON",
                "        movlw   b'00011010'",
                "        movwf   T6CON",
                "        movlw   d'0'",
                "        movwf   TMR6",
                "        movlw   d'249'",
                "        movwf   PR6",
                "        banksel PIR3",
                "        bcf     PIR3, TMR6IF",
                "; Timer6 on",
                "        banksel T6CON",
                "        bsf     T6CON, TMR6ON",
                "; period flag TMR6IF (PIR3), interrupt enable TMR6IE (PIE3) with PEIE: "
                "the interrupt routine clears TMR6IF",
                "        banksel 0",
            }},
        ExactCase {"NewerTimer2C", periodCode(newerTimer2, device("16F1619"), Dialect::C),
            {
                "/* PIC16F1619, 16 MHz: 2.0 KHz interrupt rate, 0.00 % (1:8, T2PR = 124, 1:2) */",
                "/* Timer2 stopped, prescaler 1:8, postscaler 1:2 */",
                "T2CON = 0x31;",
                "/* Timer2 clock Fosc/4 (T2CLKCON resets to a pin) */",
                "T2CLKCONbits.T2CS3 = 0;",
                "T2CLKCONbits.T2CS2 = 0;",
                "T2CLKCONbits.T2CS1 = 0;",
                "T2CLKCONbits.T2CS0 = 1;",
                "/* Free running, started by the on bit (T2HLT as after a reset) */",
                "T2HLT = 0x00;",
                "T2TMR = 0;",
                "T2PR = 124;",
                "PIR1bits.TMR2IF = 0;",
                "/* Timer2 on */",
                "T2CONbits.TMR2ON = 1;",
                "/* period flag TMR2IF (PIR1), interrupt enable TMR2IE (PIE1) with PEIE: "
                "the interrupt routine clears TMR2IF */",
            }},
        ExactCase {"NewerTimer4Asm", periodCode(newerTimer4, device("16F1619"), Dialect::Assembly),
            {
                "; PIC16F1619, 16 MHz: 32.0 mSec period, 0.00 % (1:128, T4PR = 249, 1:4)",
                "; Timer4 stopped, prescaler 1:128, postscaler 1:4",
                "        banksel T4CON",
                "        movlw   b'01110011'",
                "        movwf   T4CON",
                "; Timer4 clock Fosc/4 (T4CLKCON resets to a pin)",
                "        bcf     T4CLKCON, T4CS3",
                "        bcf     T4CLKCON, T4CS2",
                "        bcf     T4CLKCON, T4CS1",
                "        bsf     T4CLKCON, T4CS0",
                "; Free running, started by the on bit (T4HLT as after a reset)",
                "        movlw   b'00000000'",
                "        movwf   T4HLT",
                "        movlw   d'0'",
                "        movwf   T4TMR",
                "        movlw   d'249'",
                "        movwf   T4PR",
                "        banksel PIR2",
                "        bcf     PIR2, TMR4IF",
                "; Timer4 on",
                "        banksel T4CON",
                "        bsf     T4CON, TMR4ON",
                "; period flag TMR4IF (PIR2), interrupt enable TMR4IE (PIE2) with PEIE: "
                "the interrupt routine clears TMR4IF",
                "        banksel 0",
            }},
        ExactCase {"Pic18Timer6Asm", periodCode(pic18Timer6, device("18F45K22"), Dialect::Assembly),
            {
                "; PIC18F45K22, 64 MHz: 101.0 uSec period, +1.00 % (1:16, PR6 = 100, 1:1)",
                "; Timer6 stopped, prescaler 1:16, postscaler 1:1",
                "        banksel T6CON",
                "        movlw   b'00000010'",
                "        movwf   T6CON",
                "        movlw   d'0'",
                "        movwf   TMR6",
                "        movlw   d'100'",
                "        movwf   PR6",
                "        bcf     PIR5, TMR6IF",
                "; Timer6 on",
                "        bsf     T6CON, TMR6ON",
                "; period flag TMR6IF (PIR5), interrupt enable TMR6IE (PIE5) with PEIE: "
                "the interrupt routine clears TMR6IF",
            }},
        ExactCase {"Pic18Timer4C", periodCode(pic18Timer4, device("18F45K22"), Dialect::C),
            {
                "/* PIC18F45K22, 64 MHz: 400.0 uSec period, 0.00 % (1:4, PR4 = 199, 1:8) */",
                "/* Timer4 stopped, prescaler 1:4, postscaler 1:8 */",
                "T4CON = 0x39;",
                "TMR4 = 0;",
                "PR4 = 199;",
                "PIR5bits.TMR4IF = 0;",
                "/* Timer4 on */",
                "T4CONbits.TMR4ON = 1;",
                "/* period flag TMR4IF (PIR5), interrupt enable TMR4IE (PIE5) with PEIE: "
                "the interrupt routine clears TMR4IF */",
            }}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike an exact case this one keeps the input, because the test body generates from it once for
// each dialect.
struct RefusedCase {
    const char* name;
    // Goes through device(), so it has to be a name findDevice knows, even though the setup is one
    // the part must refuse.
    const char* device;
    PeriodSetup setup;
    // The full sentence, compared for equality; it names the part with its "PIC" prefix.
    std::string reason;
};

// A fixture of its own, since every test body of a suite runs with all of that suite's cases.
class PeriodRefused : public testing::TestWithParam<RefusedCase> { };

// No code in either dialect, and the reason shown under the code bar.
TEST_P(PeriodRefused, NoCodeAndTheReason)
{
    const RefusedCase& c = GetParam();
    // The checks inside are EXPECTs, so a failure in C does not keep assembly from being tested.
    for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
        const Generated g = periodCode(c.setup, device(c.device), dialect);
        // The streamed text is evaluated only when the check fails, which is when there is code to
        // dereference.
        EXPECT_FALSE(g.code) << *g.code;
        EXPECT_EQ(g.unavailable, c.reason);
    }
}

// The limits are tried one step outside: postscaler 17 after 16, period register 256 after 255.
// Some setups break two rules, and the expected reason fixes which one is reported: 1:64 is no
// prescaler of the 16F877A either, yet the Timer4 setup must be answered with the missing timer.
// Setups that leave out the timer rely on the default in PeriodSetup, which the expected reasons
// show to be Timer2.
INSTANTIATE_TEST_SUITE_P(Snippets, PeriodRefused,
    testing::Values(RefusedCase {"NoTimer2", "16F84A", classicMs, "PIC16F84A has no Timer2"},
        RefusedCase {"NoTimer4", "16F877A", timer4Slow, "PIC16F877A has no Timer4"},
        RefusedCase {"GenericHasOnlyTimer2", "Generic PIC", timer6Fast, "Generic PIC has no Timer6"},
        RefusedCase {"NotATimer2TypeTimer", "18F45K22", PeriodSetup {.timer = 3, .prescaler = 1},
            "Timer3 is not a Timer2-type timer (2, 4 or 6)"},
        // 1:64 is T2CKPS = 11 on enhanced mid-range only; 1:8 needs the newer Timer2.
        RefusedCase {"ClassicHasNo1to64", "16F877A",
            PeriodSetup {.prescaler = 64, .pr2 = 155, .postscaler = 1},
            "1:64 is not a Timer2 prescaler of PIC16F877A"},
        RefusedCase {"Pic18Timer4HasNo1to8", "18F45K22",
            PeriodSetup {.timer = 4, .prescaler = 8, .pr2 = 155, .postscaler = 1},
            "1:8 is not a Timer4 prescaler of PIC18F45K22"},
        RefusedCase {"PostscalerAbove16", "16F877A",
            PeriodSetup {.prescaler = 1, .pr2 = 99, .postscaler = 17},
            "1:17 is not a postscaler (1:1 .. 1:16)"},
        RefusedCase {"PeriodAbove8Bits", "16F1827",
            PeriodSetup {.timer = 4, .prescaler = 1, .pr2 = 256, .postscaler = 1},
            "PR4 = 256 does not fit 8 bits"}),
    [](const auto& info) { return std::string(info.param.name); });

// The postscaler's code is postscaler - 1 in the four TOUTPS bits: 1:16 sets them all, 1:1 none.
TEST(PeriodPostscaler, ExtremesOfTheFourBits)
{
    // A copy, as the shared setup is constant. Its calculated text no longer fits once the scalers
    // change, which does not matter here because only the T2CON line is searched for.
    PeriodSetup s = classicMs;
    // 1:1 has prescaler code 0, so the byte shows the postscaler alone: 15 x 8 = 0x78.
    s.prescaler = 1;
    s.postscaler = 16;
    // The code is dereferenced without a check, so both setups in this test must be ones the
    // 16F877A accepts.
    EXPECT_NE(periodCode(s, device("16F877A"), Dialect::C).code->find("T2CON = 0x78;"), std::string::npos);
    s.postscaler = 1;
    // With the postscaler bits all 0, only the code for 1:16, binary 10, is left: 0x02.
    s.prescaler = 16;
    EXPECT_NE(periodCode(s, device("16F877A"), Dialect::C).code->find("T2CON = 0x02;"), std::string::npos);
}

} // namespace
} // namespace brevant::snippets
