// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The serial and timer code as the user copies it, for Generic PIC and chosen devices in both
// dialects, the warning a rate no UART keeps carries, and what a device that cannot build a set-up
// gets instead.

#include "snippets/basic_serial.hpp"
#include "snippets/generate.hpp"
#include "support/code_lines.hpp"

#include <gtest/gtest.h>

namespace {

using namespace brevant;
using snippets::Dialect;

using test::device;
using test::lines;

// Builds the set-up from plain numbers, with the oscillator fixed at 20 MHz. Nothing here ties
// them together: the rate and the error are taken as given, so a caller must pass values that
// belong to the same SPBRG. For SPBRG = 129 and BRGH = 1 the rate is 20 MHz / (16 · 130) =
// 9615.38, passed as 9615.
snippets::UsartSetup usart(bool brgh, int spbrg, double calcBaud, double error)
{
    snippets::UsartSetup s;
    s.brgh = brgh;
    s.spbrg = spbrg;
    s.oscMHz = 20;
    s.calcBaud = calcBaud;
    // The cast drops decimals, so std::to_string prints a whole number: 9615 becomes "9615 baud",
    // the form the expected titles contain.
    s.calcBaudText = std::to_string(static_cast<long>(calcBaud)) + " baud";
    // A signed fraction, not a percentage: 0.0015625 is 15 / 9600 and shows as +0.16 % in the
    // title.
    s.error = error;
    return s;
}

// The same for the EUSART, where one number holds the whole generator value. With BRG16 set it
// spans two registers, so 519 is expected as SPBRGH = 2 and SPBRG = 7 (2 · 256 + 7).
snippets::EusartSetup eusart(bool brgh, bool brg16, int generator, double calcBaud, double error)
{
    snippets::EusartSetup s;
    s.brgh = brgh;
    // Decides how the generator value is read: with BRG16 set the divisor is 4 at BRGH = 1, so 519
    // gives 20 MHz / (4 · 520) = 9615 baud, the rate SPBRG = 129 gives on the 8-bit generator with
    // divisor 16.
    s.brg16 = brg16;
    s.generator = generator;
    s.oscMHz = 20;
    s.calcBaud = calcBaud;
    s.calcBaudText = std::to_string(static_cast<long>(calcBaud)) + " baud";
    s.error = error;
    return s;
}

// The interval as the timer window shows it goes into the title as it stands.
snippets::TimerSetup timer(int bits, int prescaler, long preload, std::string intervalText)
{
    // The counter width picks the timer together with the device: 8 bits is Timer0, 16 bits is
    // Timer1 on mid-range parts but Timer0 in its 16-bit mode on PIC18, as the expected texts
    // below show.
    snippets::TimerSetup s;
    s.counterBits = bits;
    s.prescaler = prescaler;
    s.preload = preload;
    // At 4 MHz one instruction cycle is 1 µs, which makes preloads easy to check by hand: cycles
    // to the overflow are (2^bits - preload) · prescaler.
    s.oscMHz = 4;
    s.intervalText = std::move(intervalText);
    return s;
}

// Stands in wherever a row names its device "Generic"; the table-driven tests below pick it by
// that word instead of passing the word to device().
const auto& generic = devices::genericDevice();

// The whole text is compared, line ends included, so a changed comment fails these tests as surely
// as a changed register value.
TEST(SerialCode, GenericUsartInBothDialects)
{
    // TXSTA = 0x24 is TXEN (bit 5) with BRGH (bit 2); RCSTA = 0x90 is SPEN (bit 7) with CREN (bit
    // 4).
    const auto s = usart(true, 129, 9615, 0.0015625);
    EXPECT_EQ(snippets::usartCode(s, generic, Dialect::C).code,
        lines({"/* Generic PIC, 20 MHz: 9615 baud, +0.16 % (BRGH = 1, SPBRG = 129) */",
            "/* generic mid-range names (PIC16F877A); choose your device for exact names */",
            "/* Pins: set RX's TRIS bit and, where the part has them, clear the analog selects (ANSEL) of RX "
            "and TX and write their PPS registers, as its data sheet asks */",
            "SPBRG = 129;", "/* Enable transmit, BRGH = 1 */", "TXSTA = 0x24;",
            "/* Enable serial port & continuous receive */", "RCSTA = 0x90;"}));
    // BRGH = 0 divides by 64: 20 MHz / (64 · 33) = 9470, and TXSTA loses bit 2, leaving 0010 0000.
    // SPBRG and TXSTA share bank 1, so one banksel serves both; RCSTA is in bank 0 and needs its
    // own. The code thus ends in bank 0 and has no closing banksel 0.
    EXPECT_EQ(snippets::usartCode(usart(false, 32, 9470, -0.01359), generic, Dialect::Assembly).code,
        lines({"; Generic PIC, 20 MHz: 9470 baud, -1.36 % (BRGH = 0, SPBRG = 32)",
            "; generic mid-range names (PIC16F877A); choose your device for exact names",
            "; Pins: set RX's TRIS bit and, where the part has them, clear the analog selects (ANSEL) of RX "
            "and TX and write their PPS registers, as its data sheet asks",
            "        banksel SPBRG", "        movlw   d'32'", "        movwf   SPBRG",
            "; Enable transmit, BRGH = 0", "        movlw   b'00100000'", "        movwf   TXSTA",
            "; Enable serial port & continuous receive", "        banksel RCSTA",
            "        movlw   b'10010000'", "        movwf   RCSTA"}));
}

// Generic PIC's EUSART code takes BAUDCTL and SPBRGH from the PIC16F887, the PIC16F877A's names
// otherwise; the note says so.
TEST(SerialCode, GenericEusartUsesThePic16F887sGeneratorNames)
{
    // A value above 255, so that both generator bytes are needed and a swapped or missing high
    // byte would show.
    const auto s = eusart(true, true, 519, 9615, 0.0015625);
    EXPECT_EQ(snippets::eusartCode(s, generic, Dialect::C).code,
        lines({"/* Generic PIC, 20 MHz: 9615 baud, +0.16 % (BRGH = 1, BRG16 = 1, SPBRGH:SPBRG = 519) */",
            "/* generic mid-range names (PIC16F877A, with the PIC16F887's BAUDCTL and SPBRGH); choose your "
            "device for exact names */",
            "/* Pins: set RX's TRIS bit and, where the part has them, clear the analog selects (ANSEL) of RX "
            "and TX and write their PPS registers, as its data sheet asks */",
            "/* Enable 16 bit baudrate generator */", "BAUDCTLbits.BRG16 = 1;", "SPBRGH = 2;", "SPBRG = 7;",
            "/* Enable transmit, BRGH = 1 */", "TXSTA = 0x24;",
            "/* Enable serial port & continuous receive */", "RCSTA = 0x90;"}));
    // The 8-bit generator through the EUSART builder: BRGH = 0 and BRG16 = 0 divide by 64, so 31
    // gives 20 MHz / (64 · 32) = 9766 baud.
    const auto asm8
        = snippets::eusartCode(eusart(false, false, 31, 9766, 0.01725), generic, Dialect::Assembly);
    // BRG16 is cleared explicitly, because with it set the same SPBRG would be only the low byte
    // of a 16-bit count with another divisor. SPBRGH is not written, as the 8-bit generator does
    // not use it. BAUDCTL, SPBRG and RCSTA lie in three different banks, hence three banksel
    // lines.
    EXPECT_EQ(asm8.code,
        lines({"; Generic PIC, 20 MHz: 9766 baud, +1.73 % (BRGH = 0, BRG16 = 0, SPBRG = 31)",
            "; generic mid-range names (PIC16F877A, with the PIC16F887's BAUDCTL and SPBRGH); choose your "
            "device for exact names",
            "; Pins: set RX's TRIS bit and, where the part has them, clear the analog selects (ANSEL) of RX "
            "and TX and write their PPS registers, as its data sheet asks",
            "; 8 bit baudrate generator", "        banksel BAUDCTL", "        bcf     BAUDCTL, BRG16",
            "        banksel SPBRG", "        movlw   d'31'", "        movwf   SPBRG",
            "; Enable transmit, BRGH = 0", "        movlw   b'00100000'", "        movwf   TXSTA",
            "; Enable serial port & continuous receive", "        banksel RCSTA",
            "        movlw   b'10010000'", "        movwf   RCSTA"}));
}

// On the 16F1829 the generator value 520 splits into 2 · 256 + 8. A single banksel BAUDCON covers
// everything from BRG16 to RCSTA there, since all of these registers share one bank; without the
// closing banksel 0 the user's next instruction would run in that bank. Analog selects also differ
// by part: the 18F26K22 clears both pins' bits, the 16F1829 only RX's, and the 18F4520 has no such
// lines here.
TEST(SerialCode, ChosenDevices)
{
    // Two EUSARTs: the first one's names, and the comment says which.
    EXPECT_EQ(
        snippets::eusartCode(eusart(true, false, 129, 9615, 0.0015625), device("18F26K22"), Dialect::C).code,
        lines({"/* PIC18F26K22, 20 MHz: 9615 baud, +0.16 % (BRGH = 1, BRG16 = 0, SPBRG = 129) */",
            "/* EUSART1, the first of the device's 2 */", "/* Pins: TX on RC6 and RX on RC7 */",
            "/* Digital I/O: analog select off */", "ANSELCbits.ANSC6 = 0;", "ANSELCbits.ANSC7 = 0;",
            "/* TRIS: RX an input; setting SPEN makes TX an output */", "TRISCbits.TRISC7 = 1;",
            "/* 8 bit baudrate generator */", "BAUDCONbits.BRG16 = 0;", "SPBRG = 129;",
            "/* Enable transmit, BRGH = 1 */", "TXSTA = 0x24;",
            "/* Enable serial port & continuous receive */", "RCSTA = 0x90;"}));
    // Enhanced mid-range: SPBRGL, in the title as in the code, the EUSART registers in bank 3, bank 0
    // again at the end.
    EXPECT_EQ(
        snippets::eusartCode(eusart(true, true, 520, 9597, -0.0003), device("16F1829"), Dialect::Assembly)
            .code,
        lines({"; PIC16F1829, 20 MHz: 9597 baud, -0.03 % (BRGH = 1, BRG16 = 1, SPBRGH:SPBRGL = 520)",
            "; Pins: TX on RB7 and RX on RB5",
            "; This code assumes APFCON0 TXCKSEL = 0 and APFCON0 RXDTSEL = 0, their reset values",
            "; Digital I/O: analog select off", "        banksel ANSELB", "        bcf     ANSELB, ANSB5",
            "; TRIS: RX an input; setting SPEN makes TX an output", "        banksel TRISB",
            "        bsf     TRISB, TRISB5", "; Enable 16 bit baudrate generator", "        banksel BAUDCON",
            "        bsf     BAUDCON, BRG16", "        movlw   d'2'", "        movwf   SPBRGH",
            "        movlw   d'8'", "        movwf   SPBRGL", "; Enable transmit, BRGH = 1",
            "        movlw   b'00100100'", "        movwf   TXSTA",
            "; Enable serial port & continuous receive", "        movlw   b'10010000'",
            "        movwf   RCSTA", "        banksel 0"}));
    // The 8-bit generator of a part whose header names SPBRGL: the title names it too.
    EXPECT_EQ(snippets::usartCode(usart(true, 129, 9615, 0.0015625), device("16F1829"), Dialect::C).code,
        lines({"/* PIC16F1829, 20 MHz: 9615 baud, +0.16 % (BRGH = 1, SPBRGL = 129) */",
            "/* Pins: TX on RB7 and RX on RB5 */",
            "/* This code assumes APFCON0 TXCKSEL = 0 and APFCON0 RXDTSEL = 0, their reset values */",
            "/* Digital I/O: analog select off */", "ANSELBbits.ANSB5 = 0;",
            "/* TRIS: RX an input; setting SPEN makes TX an output */", "TRISBbits.TRISB5 = 1;",
            "/* 8 bit baudrate generator */", "BAUDCONbits.BRG16 = 0;", "SPBRGL = 129;",
            "/* Enable transmit, BRGH = 1 */", "TXSTA = 0x24;",
            "/* Enable serial port & continuous receive */", "RCSTA = 0x90;"}));
    // The USART window's code on a part with BRG16 clears it: its SPBRG is for the 8-bit generator.
    EXPECT_EQ(snippets::usartCode(usart(false, 129, 2404, 0.00160), device("18F4520"), Dialect::C).code,
        lines({"/* PIC18F4520, 20 MHz: 2404 baud, +0.16 % (BRGH = 0, SPBRG = 129) */",
            "/* Pins: TX on RC6 and RX on RC7 */",
            "/* TRIS: TX and RX inputs, as the data sheet asks (the module drives TX) */",
            "TRISCbits.TRISC6 = 1;", "TRISCbits.TRISC7 = 1;", "/* 8 bit baudrate generator */",
            "BAUDCONbits.BRG16 = 0;", "SPBRG = 129;", "/* Enable transmit, BRGH = 0 */", "TXSTA = 0x20;",
            "/* Enable serial port & continuous receive */", "RCSTA = 0x90;"}));
}

// One rate and the two lines its code should start with. Title and warning are written out by hand
// rather than computed, so the rounding of the error is checked too.
struct BaudWarningRow {
    const char* test;
    const char* device; // "Generic" for Generic PIC
    // Chooses the builder, eusartCode or usartCode.
    bool eusart;
    bool brgh;
    // Read for EUSART rows only; the USART set-up has no such field.
    bool brg16;
    // The SPBRG value for USART rows, the whole generator value for EUSART rows.
    int generator;
    double calcBaud;
    // A fraction, so 3.07 is +307 %. The 2 % limit applies to its two-decimal percentage, not to
    // this number itself.
    double error;
    const char* title; // the first line, without its comment marks
    const char* warning; // the line under it, or nullptr for none
};

class BaudWarning : public testing::TestWithParam<BaudWarningRow> { };

// Builds the code for a row, but takes the error as a separate argument, so that the test can ask
// for the same set-up twice: once with the row's error and once with none.
snippets::Generated serialCodeOf(const BaudWarningRow& row, double error, Dialect dialect)
{
    // The string_view makes this a comparison of characters; comparing the two const char pointers
    // directly would compare addresses.
    const auto& d = std::string_view(row.device) == "Generic" ? generic : device(row.device);
    return row.eusart
        ? snippets::eusartCode(eusart(row.brgh, row.brg16, row.generator, row.calcBaud, error), d, dialect)
        : snippets::usartCode(usart(row.brgh, row.generator, row.calcBaud, error), d, dialect);
}

// A rate off by more than 2 % as the title shows it still gets its whole code, with one line right
// under the title that repeats the title's error; at 2.00 % and below the code has no such line.
TEST_P(BaudWarning, LineUnderTheTitleOnlyAboveTwoPercent)
{
    const BaudWarningRow& row = GetParam();
    for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
        SCOPED_TRACE(dialect == Dialect::C ? "C" : "assembly");
        // Wraps a line in the dialect's comment marks and ends it with CR LF, as the generated
        // code does.
        const auto comment = [&](const std::string& text) {
            return dialect == Dialect::C ? "/* " + text + " */\r\n" : "; " + text + "\r\n";
        };
        // The reference text: the same set-up with an error of 0, which is below the limit and so
        // brings no warning line.
        const auto exact = serialCodeOf(row, 0, dialect).code;
        // Stops the test here if there is no code, since the next line dereferences the optional.
        ASSERT_TRUE(exact);
        // Drops the title, the one line that contains the error; the 2 skips the CR LF itself.
        // What remains must not depend on the error.
        const std::string body = exact->substr(exact->find("\r\n") + 2);
        // Title, then the warning if the row has one, then the unchanged body. Because the strings
        // are compared whole, a warning placed lower down, for example after Generic PIC's note,
        // fails as well.
        EXPECT_EQ(serialCodeOf(row, row.error, dialect).code,
            comment(row.title) + (row.warning ? comment(row.warning) : "") + body);
    }
}

// The rates follow from 20 MHz: 20 MHz / (64 · 256) = 1221, and 1221 / 300 = 4.07, thus +307 %; 20
// MHz / (4 · 5) = 1000000 against 921600 is +8.51 %; 20 MHz / (16 · 22) = 56818 against 58000 is
// -2.04 %. The rows at the limit show both sides of the rounding: -0.020376 becomes -2.04 % and
// warns, -0.020004 becomes -2.00 % and does not.
INSTANTIATE_TEST_SUITE_P(Rates, BaudWarning,
    testing::Values(
        // 300 baud at 20 MHz: SPBRG clamped at 255; the warning comes before Generic PIC's note.
        BaudWarningRow {"UsartClampedGeneric", "Generic", false, false, false, 255, 1221, 3.07,
            "Generic PIC, 20 MHz: 1221 baud, +307.00 % (BRGH = 0, SPBRG = 255)",
            "Warning: the baud rate is off by +307.00 %; a UART link will likely fail"},
        // 921600 baud at 20 MHz.
        BaudWarningRow {"Eusart16Above", "18F4520", true, true, true, 4, 1000000, 0.0851,
            "PIC18F4520, 20 MHz: 1000000 baud, +8.51 % (BRGH = 1, BRG16 = 1, SPBRGH:SPBRG = 4)",
            "Warning: the baud rate is off by +8.51 %; a UART link will likely fail"},
        // 58000 baud at 20 MHz.
        BaudWarningRow {"UsartJustBelowMinusTwo", "16F877A", false, true, false, 21, 56818, -0.020376,
            "PIC16F877A, 20 MHz: 56818 baud, -2.04 % (BRGH = 1, SPBRG = 21)",
            "Warning: the baud rate is off by -2.04 %; a UART link will likely fail"},
        // The title's 2.00 % is not above 2 %, also when the unrounded error is a hair over it.
        BaudWarningRow {"EusartExactlyTwoGeneric", "Generic", true, true, false, 18, 65789, 0.02,
            "Generic PIC, 20 MHz: 65789 baud, +2.00 % (BRGH = 1, BRG16 = 0, SPBRG = 18)", nullptr},
        BaudWarningRow {"UsartShownAsMinusTwo", "16F877A", false, true, false, 21, 56863, -0.020004,
            "PIC16F877A, 20 MHz: 56863 baud, -2.00 % (BRGH = 1, SPBRG = 21)", nullptr},
        BaudWarningRow {"EusartNormalRate", "18F26K22", true, true, false, 129, 9615, 0.0015625,
            "PIC18F26K22, 20 MHz: 9615 baud, +0.16 % (BRGH = 1, BRG16 = 0, SPBRG = 129)", nullptr}),
    [](const testing::TestParamInfo<BaudWarningRow>& info) { return std::string(info.param.test); });

// The PIC BASIC texts of a rate no UART keeps carry no warning: the error stays in the SPBRG
// comment as the window shows it.
TEST(SerialCode, BasicTextsOfABadRateHaveNoWarning)
{
    // Not const, because the texts for the SPBRG comment are filled in afterwards.
    auto u = usart(false, 255, 1221, 3.07);
    // The BASIC comment is built from these texts and not from calcBaud or error: it names the
    // wanted 300 baud, where the C and assembly titles name the calculated 1221.
    u.comment = {.baudText = "300", .kbaud = false, .oscText = "20", .errorText = "307.0%"};
    // The register values are those of the other dialects, 90 and 20 hexadecimal, here with
    // BASIC's $ prefix.
    EXPECT_EQ(snippets::basic::usartRegisters(u),
        lines({"RCSTA = $90 ' Enable serial port & continuous receive",
            "TXSTA = $20 ' Enable transmit, BRGH = 0", "SPBRG = 255 ' 300 Baud @ 20MHz, 307.0%"}));
    // As DEFINE lines the hexadecimal values take an h suffix instead of the $, while SPBRG stays
    // decimal.
    EXPECT_EQ(snippets::basic::usartDefines(u),
        lines({"DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive",
            "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0",
            "DEFINE HSER_SPBRG 255 ' 300 Baud @ 20MHz, 307.0%",
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically"}));
    auto e = eusart(true, true, 4, 1000000, 0.0851);
    // The text is used as the target of an assignment, BAUDCON.3 = 1, so it has to be a register
    // and bit the BASIC compiler accepts.
    e.brg16Location = "BAUDCON.3";
    e.comment = {.baudText = "921600", .kbaud = false, .oscText = "20", .errorText = "8.51%"};
    // The comments are padded to line up after the longest commented assignment, BAUDCON.3 = 1, so
    // a longer location would shift them all. The value 4 fits in the low byte, yet SPBRGH = 0 is
    // still written: with BRG16 set, a high byte left from earlier would change the rate.
    EXPECT_EQ(snippets::basic::eusartRegisters(e),
        lines({"RCSTA = $90   ' Enable serial port & continuous receive",
            "TXSTA = $24   ' Enable transmit, BRGH = 1", "SPBRG = 4     ' 921600 Baud @ 20MHz, 8.51%",
            "SPBRGH = 0", "BAUDCON.3 = 1 ' Enable 16 bit baudrate generator"}));
    // SPBRGH and BRG16 appear as ordinary assignments after the DEFINE lines, and the comments
    // line up across both kinds of line.
    EXPECT_EQ(snippets::basic::eusartDefines(e),
        lines({"DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive",
            "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1",
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically",
            "DEFINE HSER_SPBRG 4   ' 921600 Baud @ 20MHz, 8.51%", "SPBRGH = 0",
            "BAUDCON.3 = 1         ' Enable 16 bit baudrate generator"}));
}

TEST(TimerCode, GenericTimer0AndTimer1)
{
    // The preload 6 leaves 250 counts, and 250 · 4 = 1000 instruction cycles. The interval text is
    // only passed through, so the title does not prove the preload right.
    auto t8 = timer(8, 4, 6, "1.008 mSec");
    // Prescaler 1:4 is PS2..PS0 = 001, with T0CS = 0 for the instruction clock and PSA = 0 to give
    // Timer0 the prescaler. OPTION_REG is changed bit by bit because it also holds settings that
    // are not the timer's, such as the PORTB pull-ups.
    EXPECT_EQ(snippets::timerCode(t8, generic, Dialect::C).code,
        lines({"/* Generic PIC, 4 MHz: interrupt every 1.008 mSec (Timer0, 1:4, TMR0 = 6) */",
            "/* generic mid-range names (PIC16F877A); choose your device for exact names */",
            "/* Timer0 on the instruction clock, prescaler 1:4 */", "OPTION_REGbits.T0CS = 0;",
            "OPTION_REGbits.PSA = 0;", "OPTION_REGbits.PS2 = 0;", "OPTION_REGbits.PS1 = 0;",
            "OPTION_REGbits.PS0 = 1;", "INTCONbits.T0IF = 0;", "TMR0 = 6;",
            "/* overflow flag T0IF (INTCON), interrupt enable T0IE (INTCON): the interrupt routine writes "
            "the "
            "preload again */"}));
    // The helper's best match, asked for a frequency: the rate and the error as its list shows them.
    auto t16 = timer(16, 8, 3036, "2.0 Hz");
    // Together with the next two fields this turns the title's "interrupt every" into "interrupt
    // at 2.0 Hz, error 0.001 %".
    t16.intervalIsRate = true;
    t16.wanted = true;
    t16.errorText = "0.001 %";
    // T1CON = 0011 0000 sets prescaler 1:8 (bits 5 and 4) with TMR1ON clear. The preload 3036 is
    // 11 · 256 + 220, and (65536 - 3036) · 8 = 500000 cycles of 1 µs, which is 2 Hz. The timer
    // stays stopped until both halves are written; running, TMR1L could overflow into TMR1H
    // between the two writes.
    EXPECT_EQ(snippets::timerCode(t16, generic, Dialect::Assembly).code,
        lines({"; Generic PIC, 4 MHz: interrupt at 2.0 Hz, error 0.001 % (Timer1, 1:8, TMR1H:TMR1L = 3036)",
            "; generic mid-range names (PIC16F877A); choose your device for exact names",
            "; Timer1 stopped, on the instruction clock (Fosc/4), prescaler 1:8", "        banksel T1CON",
            "        movlw   b'00110000'", "        movwf   T1CON", "        bcf     PIR1, TMR1IF",
            "        movlw   d'11'", "        movwf   TMR1H", "        movlw   d'220'",
            "        movwf   TMR1L", "        bsf     T1CON, TMR1ON",
            "; overflow flag TMR1IF (PIR1), interrupt enable TMR1IE (PIE1): the interrupt routine writes the "
            "preload again; TMR1IE also needs PEIE"}));
}

// On the 18F452, T0CON = 0x07 is prescaler 1:256 with the timer off and 16 bits wide, and 65000 is
// 253 · 256 + 232. TMR0H has to come first: PIC18 buffers it and loads the upper half of the timer
// only when TMR0L is written. In the 8-bit cases 0x48 is bit 6 (8-bit) with bit 3 (PSA, no
// prescaler). TMR0ON is set last so that counting starts from the preload.
TEST(TimerCode, ChosenDevices)
{
    // PIC18 16-bit Timer0: T0CON with T08BIT clear and TMR0ON clear, TMR0H before TMR0L, then on.
    EXPECT_EQ(snippets::timerCode(timer(16, 256, 65000, "137.223 mSec"), device("18F452"), Dialect::C).code,
        lines(
            {"/* PIC18F452, 4 MHz: interrupt every 137.223 mSec (Timer0, 16-bit, 1:256, TMR0H:TMR0L = 65000) "
             "*/",
                "/* Timer0 stopped, 16-bit, on the instruction clock, prescaler 1:256 */", "T0CON = 0x07;",
                "INTCONbits.TMR0IF = 0;", "TMR0H = 253;", "TMR0L = 232;", "T0CONbits.TMR0ON = 1;",
                "/* overflow flag TMR0IF (INTCON), interrupt enable TMR0IE (INTCON): the interrupt routine "
                "writes "
                "the preload again */"}));
    // 1:1 is PSA = 1; the PS bits stay as they are.
    EXPECT_EQ(snippets::timerCode(timer(8, 1, 200, "63.0 uSec"), device("16F628A"), Dialect::Assembly).code,
        lines({"; PIC16F628A, 4 MHz: interrupt every 63.0 uSec (Timer0, 1:1, TMR0 = 200)",
            "; Timer0 on the instruction clock, prescaler 1:1", "        banksel OPTION_REG",
            "        bcf     OPTION_REG, T0CS", "; 1:1: PSA = 1 gives the prescaler to the watchdog",
            "        bsf     OPTION_REG, PSA", "        bcf     INTCON, T0IF", "        banksel TMR0",
            "        movlw   d'200'", "        movwf   TMR0",
            "; overflow flag T0IF (INTCON), interrupt enable T0IE (INTCON): the interrupt routine writes the "
            "preload again"}));
    // PIC18 8-bit: T08BIT and PSA set in the one T0CON write.
    const auto pic18 = snippets::timerCode(timer(8, 1, 56, "201.0 uSec"), device("18F4520"), Dialect::C);
    // The search below dereferences the optional, so a refused set-up must end the test here.
    ASSERT_TRUE(pic18.code);
    // Only the register writes are checked, as one block: they must follow each other in this
    // order with nothing between them. The leading line end ties the match to the start of a line.
    EXPECT_NE(pic18.code->find(
                  "\r\nT0CON = 0x48;\r\nINTCONbits.TMR0IF = 0;\r\nTMR0L = 56;\r\nT0CONbits.TMR0ON = 1;\r\n"),
        std::string::npos)
        << *pic18.code;
    // The 18F2331/2431/4331/4431 call that bit T016BIT: the same bit 6, named in a comment.
    EXPECT_EQ(snippets::timerCode(timer(8, 1, 56, "201.0 uSec"), device("18F2331"), Dialect::Assembly).code,
        lines({"; PIC18F2331, 4 MHz: interrupt every 201.0 uSec (Timer0, 8-bit, 1:1, TMR0L = 56)",
            "; Timer0 stopped, 8-bit, on the instruction clock, prescaler 1:1",
            "; T0CON's T016BIT set: 8-bit (T08BIT on other PIC18 parts)", "        movlw   b'01001000'",
            "        movwf   T0CON", "        bcf     INTCON, TMR0IF", "        movlw   d'56'",
            "        movwf   TMR0L", "        bsf     T0CON, TMR0ON",
            "; overflow flag TMR0IF (INTCON), interrupt enable TMR0IE (INTCON): the interrupt routine writes "
            "the "
            "preload again"}));
}

// One row type serves all three builders, so a row also carries values its builder does not read;
// those are mere fillers, such as the 8 and 1 in the USART rows.
struct Refusal {
    const char* test;
    const char* device;
    int kind; // 0 USART, 1 EUSART, 2 timer
    // Read for kind 1 only.
    bool brg16;
    // Read, like the prescaler, for kind 2 only.
    int counterBits;
    int prescaler;
    const char* reason; // why there is no code
};

class Refusals : public testing::TestWithParam<Refusal> { };

// A device without the module, or a set-up it cannot build, gets no code and the reason, in both
// dialects.
TEST_P(Refusals, NoCodeAndTheReason)
{
    // The rest of each set-up is fixed in the calls below, so a refusal can come only from the
    // device and the few values the row varies.
    const Refusal& row = GetParam();
    for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
        const auto& d = std::string_view(row.device) == "Generic" ? generic : device(row.device);
        snippets::Generated g;
        if (row.kind == 0)
            g = snippets::usartCode(usart(true, 129, 9615, 0.0016), d, dialect);
        else if (row.kind == 1)
            g = snippets::eusartCode(eusart(true, row.brg16, 519, 9615, 0.0016), d, dialect);
        else
            g = snippets::timerCode(timer(row.counterBits, row.prescaler, 100, "1.0 mSec"), d, dialect);
        // Comparing with nullopt, rather than testing for false, lets a failure print the code
        // that should not have been there.
        EXPECT_EQ(g.code, std::nullopt);
        // An exact match of the whole sentence, device name included.
        EXPECT_EQ(g.unavailable, row.reason);
    }
}

// The reason depends on what is missing. The 16F84A lacks the module itself, while the 16F877A has
// a serial port and is refused only for BRG16. For 16 bits on mid-range parts the timer is Timer1,
// whose two prescaler bits end at 1:8, so 1:16 fails there although the 18F452 takes 1:256 with
// its 16-bit Timer0. On the 18F4520 it is therefore 1:3 that fails, not being a power of two.
INSTANTIATE_TEST_SUITE_P(Devices, Refusals,
    testing::Values(Refusal {"NoUsart", "16F84A", 0, false, 8, 1, "PIC16F84A has no USART"},
        Refusal {"NoEusart", "16F84A", 1, false, 8, 1, "PIC16F84A has no EUSART"},
        Refusal {"NoTimer1", "16F84A", 2, false, 16, 8, "PIC16F84A has no Timer1"},
        Refusal {"Brg16OnUsartOnly", "16F877A", 1, true, 8, 1, "BRG16 is not on PIC16F877A"},
        Refusal {"Timer1Above1to8", "16F877A", 2, false, 16, 16,
            "not available with Timer1 (prescaler up to 1:8)"},
        Refusal {"GenericTimer1Above1to8", "Generic", 2, false, 16, 256,
            "not available with Timer1 (prescaler up to 1:8)"},
        Refusal {"EnhancedTimer1Above1to8", "16F1829", 2, false, 16, 32,
            "not available with Timer1 (prescaler up to 1:8)"},
        Refusal {"NoSuchPrescaler", "18F4520", 2, false, 16, 3, "no prescaler 1:3"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.test); });

} // namespace
