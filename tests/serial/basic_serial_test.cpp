// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/basic_serial.hpp"

#include <gtest/gtest.h>

#include <string>

namespace brevant::snippets {
namespace {

// Compares the BASIC source text built for serial port setups with expected strings written out in
// full. The helpers turn short argument lists into setup structs, and each table row pairs such a
// setup with its expected text. Some suites compare whole texts, with every blank and CR LF; the
// column suites look only at the SPBRG line, where the width of the number decides how many blanks
// stand before the comment. Baud rate, oscillator and error are passed as finished text and
// expected back unchanged, so the tests do not check the baud arithmetic.
BaudComment comment(std::string baud, std::string osc, std::string error, bool kbaud)
{
    // Designated initializers have to follow the declaration order of the members, so kbaud stands
    // second here though it is the last parameter.
    return {.baudText = std::move(baud),
        .kbaud = kbaud,
        .oscText = std::move(osc),
        .errorText = std::move(error)};
}

UsartSetup usart(bool brgh, int spbrg, std::string baud, std::string osc, std::string error, bool kbaud)
{
    return {.brgh = brgh,
        .spbrg = spbrg,
        .comment = comment(std::move(baud), std::move(osc), std::move(error), kbaud)};
}

EusartSetup eusart(bool brgh, bool brg16, int generator, std::string location, std::string baud,
    std::string osc, std::string error, bool kbaud)
{
    // generator is the whole value, which the code under test splits into SPBRG and SPBRGH; the
    // plain USART setup holds a single SPBRG value instead.
    return {.brgh = brgh,
        .brg16 = brg16,
        .generator = generator,
        .brg16Location = std::move(location),
        .comment = comment(std::move(baud), std::move(osc), std::move(error), kbaud)};
}

struct UsartSnippetCase {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters and
    // digits, without blanks or dashes.
    const char* name;
    UsartSetup in;
    std::string registerText;
    std::string defineText;
};

class UsartSnippets : public testing::TestWithParam<UsartSnippetCase> { };

TEST_P(UsartSnippets, BuildsTheWholeText)
{
    // EXPECT rather than ASSERT lets the DEFINE form be compared even when the register form
    // differs.
    EXPECT_EQ(basic::usartRegisters(GetParam().in), GetParam().registerText);
    EXPECT_EQ(basic::usartDefines(GetParam().in), GetParam().defineText);
}

// The rows differ in BRGH, which turns TXSTA from $24 to $20, and in the digits of SPBRG: 25 takes
// one more blank than 129 to keep its comment in place. Hex values read $90 in the register form
// and 90h in the DEFINE form.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, UsartSnippets,
    testing::Values(UsartSnippetCase {"StartState", usart(true, 129, "9600", "20", "0.16%", false),
                        "RCSTA = $90 ' Enable serial port & continuous receive\r\n"
                        "TXSTA = $24 ' Enable transmit, BRGH = 1\r\n"
                        "SPBRG = 129 ' 9600 Baud @ 20MHz, 0.16%\r\n",
                        "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
                        "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
                        "DEFINE HSER_SPBRG 129 ' 9600 Baud @ 20MHz, 0.16%\r\n"
                        "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"},
        UsartSnippetCase {"Brgh0TwoDigits", usart(false, 25, "9600", "16", "0.16%", false),
            "RCSTA = $90 ' Enable serial port & continuous receive\r\n"
            "TXSTA = $20 ' Enable transmit, BRGH = 0\r\n"
            "SPBRG = 25  ' 9600 Baud @ 16MHz, 0.16%\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0\r\n"
            "DEFINE HSER_SPBRG 25  ' 9600 Baud @ 16MHz, 0.16%\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
    const char* name;
    UsartSetup in;
    // Begins after "SPBRG = " or "DEFINE HSER_SPBRG ", since both forms pad the number alike and
    // one string can serve for both.
    std::string line3; // without its CR LF
};

class UsartSpbrgLine : public testing::TestWithParam<LineCase> { };

TEST_P(UsartSpbrgLine, KeepsTheCommentColumn)
{
    const std::string text = basic::usartRegisters(GetParam().in);
    const std::string want = "SPBRG = " + GetParam().line3 + "\r\n";
    // Stops the test when the text is too short; the unsigned subtraction below would otherwise
    // wrap round and substr() would throw.
    ASSERT_GE(text.size(), want.size());
    // SPBRG is the last line of the register form, so it is compared with the end of the text.
    EXPECT_EQ(text.substr(text.size() - want.size()), want);
    const std::string define = basic::usartDefines(GetParam().in);
    // Here another line follows, so the text is searched. The leading CR LF ties the match to the
    // start of a line.
    EXPECT_NE(define.find("\r\nDEFINE HSER_SPBRG " + GetParam().line3 + "\r\n"), std::string::npos);
}

// The number and its blanks fill four characters: "9   ", "10  ", "100 ". Zero, 9/10 and 99/100
// are the widths where a wrong padding would show. From Nine on only the SPBRG value varies; baud,
// oscillator and error are fillers that do not fit together as a real setting.
INSTANTIATE_TEST_SUITE_P(Columns, UsartSpbrgLine,
    testing::Values(
        LineCase {"KBaud", usart(true, 25, "9.6", "4", "0.16%", true), "25  ' 9.6 KBaud @ 4MHz, 0.16%"},
        LineCase {
            "Zero", usart(true, 0, "2000000", "20", "-37.5%", false), "0   ' 2000000 Baud @ 20MHz, -37.5%"},
        LineCase {"One", usart(true, 1, "115200", "4", "8.51%", false), "1   ' 115200 Baud @ 4MHz, 8.51%"},
        LineCase {"Nine", usart(true, 9, "1", "1", "0.0%", false), "9   ' 1 Baud @ 1MHz, 0.0%"},
        LineCase {"Ten", usart(true, 10, "1", "1", "0.0%", false), "10  ' 1 Baud @ 1MHz, 0.0%"},
        LineCase {"NinetyNine", usart(true, 99, "1", "1", "0.0%", false), "99  ' 1 Baud @ 1MHz, 0.0%"},
        LineCase {"Hundred", usart(true, 100, "1", "1", "0.0%", false), "100 ' 1 Baud @ 1MHz, 0.0%"}),
    [](const auto& info) { return std::string(info.param.name); });

// 520 is 2 * 256 + 8, hence SPBRGH = 2 and SPBRG = 8 in the expected texts. The error text agrees
// with the value: 20 MHz / (4 * 521) is about 9596.9 baud, 0.03% below 9600.
const EusartSetup StartState = eusart(true, true, 520, "BAUDCON.3", "9600", "20", "-0.03%", false);

struct EusartSnippetCase {
    const char* name;
    EusartSetup shown;
    std::string registerText;
    std::string defineText;
};

class EusartSnippets : public testing::TestWithParam<EusartSnippetCase> { };

TEST_P(EusartSnippets, BuildsTheWholeText)
{
    EXPECT_EQ(basic::eusartRegisters(GetParam().shown), GetParam().registerText);
    EXPECT_EQ(basic::eusartDefines(GetParam().shown), GetParam().defineText);
}

EusartSetup with(EusartSetup s, std::string location)
{
    // s is a copy, so the shared StartState keeps its own location.
    s.brg16Location = std::move(location);
    return s;
}

// With a 16-bit generator SPBRGH is written even when it is 0, as for 25; the 8-bit form drops
// both SPBRGH and the location line. The location is copied as typed, "BAUDCON,3" included, and an
// empty one leaves " = 1" with the same blanks after it, so only that line's comment moves. Unlike
// in the USART form, HSER_CLROERR comes before HSER_SPBRG.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, EusartSnippets,
    testing::Values(EusartSnippetCase {"StartState", StartState,
                        "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
                        "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
                        "SPBRG = 8     ' 9600 Baud @ 20MHz, -0.03%\r\n"
                        "SPBRGH = 2\r\n"
                        "BAUDCON.3 = 1 ' Enable 16 bit baudrate generator\r\n",
                        "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
                        "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
                        "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
                        "DEFINE HSER_SPBRG 8   ' 9600 Baud @ 20MHz, -0.03%\r\n"
                        "SPBRGH = 2\r\n"
                        "BAUDCON.3 = 1         ' Enable 16 bit baudrate generator\r\n"},
        EusartSnippetCase {"Brgh0At4MHz", eusart(false, true, 25, "BAUDCON.3", "9600", "4", "0.16%", false),
            "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
            "TXSTA = $20   ' Enable transmit, BRGH = 0\r\n"
            "SPBRG = 25    ' 9600 Baud @ 4MHz, 0.16%\r\n"
            "SPBRGH = 0\r\n"
            "BAUDCON.3 = 1 ' Enable 16 bit baudrate generator\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
            "DEFINE HSER_SPBRG 25  ' 9600 Baud @ 4MHz, 0.16%\r\n"
            "SPBRGH = 0\r\n"
            "BAUDCON.3 = 1         ' Enable 16 bit baudrate generator\r\n"},
        // The 8-bit DEFINE line keeps one blank after SPBRG, whatever its width.
        EusartSnippetCase {"EightBitForm",
            eusart(true, false, 129, "BAUDCON.3", "9600", "20", "0.16%", false),
            "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
            "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
            "SPBRG = 129   ' 9600 Baud @ 20MHz, 0.16%\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
            "DEFINE HSER_SPBRG 129 ' 9600 Baud @ 20MHz, 0.16%\r\n"},
        EusartSnippetCase {"KBaudAndTypedLocation",
            eusart(true, true, 520, "BAUDCON,3", "9.6", "20", "-0.03%", true),
            "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
            "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
            "SPBRG = 8     ' 9.6 KBaud @ 20MHz, -0.03%\r\n"
            "SPBRGH = 2\r\n"
            "BAUDCON,3 = 1 ' Enable 16 bit baudrate generator\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
            "DEFINE HSER_SPBRG 8   ' 9.6 KBaud @ 20MHz, -0.03%\r\n"
            "SPBRGH = 2\r\n"
            "BAUDCON,3 = 1         ' Enable 16 bit baudrate generator\r\n"},
        EusartSnippetCase {"EmptiedLocation", with(StartState, ""),
            "RCSTA = $90   ' Enable serial port & continuous receive\r\n"
            "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
            "SPBRG = 8     ' 9600 Baud @ 20MHz, -0.03%\r\n"
            "SPBRGH = 2\r\n"
            " = 1 ' Enable 16 bit baudrate generator\r\n",
            "DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
            "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
            "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
            "DEFINE HSER_SPBRG 8   ' 9600 Baud @ 20MHz, -0.03%\r\n"
            "SPBRGH = 2\r\n"
            " = 1         ' Enable 16 bit baudrate generator\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GapCase {
    // The low byte alone, so it has to stay within 0 to 255; the test adds the high byte.
    int spbrg;
    // The number with its blanks up to the comment: six characters in the register form, where the
    // comments line up behind "BAUDCON.3 = 1 ", and four in the DEFINE form.
    std::string registerLine, defineLine;
};

class EusartSpbrgColumns : public testing::TestWithParam<GapCase> { };

TEST_P(EusartSpbrgColumns, ChangeAtTenAndAHundred)
{
    EusartSetup shown = StartState;
    // The high byte stays 2, so 9 becomes 521 and SPBRG still reads 9. A column computed from the
    // whole value would see three digits in every row and fail for 9, 10 and 99.
    shown.generator = 2 * 256 + GetParam().spbrg;
    const std::string comment = "' 9600 Baud @ 20MHz, -0.03%\r\n";
    // Starting at the CR LF before the line and ending with the one after it makes this a match of
    // the full line, blanks included.
    EXPECT_NE(basic::eusartRegisters(shown).find("\r\nSPBRG = " + GetParam().registerLine + comment),
        std::string::npos);
    EXPECT_NE(basic::eusartDefines(shown).find("\r\nDEFINE HSER_SPBRG " + GetParam().defineLine + comment),
        std::string::npos);
}

// The pairs 9/10 and 99/100 lie on both sides of the points where the number gains a digit and
// loses a blank. The value itself is the test's name, so it may not appear twice.
INSTANTIATE_TEST_SUITE_P(Boundaries, EusartSpbrgColumns,
    testing::Values(GapCase {9, "9     ", "9   "}, GapCase {10, "10    ", "10  "},
        GapCase {99, "99    ", "99  "}, GapCase {100, "100   ", "100 "}),
    [](const auto& info) { return std::to_string(info.param.spbrg); });

TEST(Serin2OddParity, IsOneLineWithoutABreak)
{
    // The other builders end each line with CR LF; this one returns the bare line, and the exact
    // comparison fails if a break is added.
    EXPECT_EQ(basic::serin2OddParity(), "DEFINE SER2_ODD 1 ' Set odd parity mode");
}

} // namespace
} // namespace brevant::snippets
