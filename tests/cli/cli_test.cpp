// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/cli.hpp"
#include "cli/cli_run.hpp"

#include "adc/ad_calc.hpp"
#include "comparator/vref_calc.hpp"
#include "cyrillic/lcd_codes.hpp"
#include "pwm/pwm_calc.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/usart_calc.hpp"
#include "snippets/basic_adc.hpp"
#include "snippets/basic_serial.hpp"
#include "timer/timer_calc.hpp"
#include "timer/timer_helper.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brevant::cli {
namespace {

using test::call;
using test::Outcome;

using nlohmann::json;

// Appends --json to its own copy of the arguments, runs the command in this process and returns
// the parsed output. The status check does not stop the test, so after a failed run parse still
// gets the output and throws if it is empty or not JSON; the check's message carries the command's
// error text.
json callJson(std::vector<std::string> args)
{
    args.push_back("--json");
    const Outcome r = call(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return json::parse(r.out);
}

// The options reach the core as the window's fields would, and the numbers
// come out unmasked.
TEST(CliJson, UsartModesAndBestAreTheCores)
{
    // The typed 9.6 has to reach the core as 9600 baud with the kbaud flag still set; the program
    // does the scaling, not the core.
    const json j = callJson({"usart", "--osc", "20", "--baud", "9.6", "--kbaud"});
    const serial::usart::Result core = serial::usart::calculate({.oscMHz = 20, .baud = 9600, .kbaud = true});
    for (int brgh = 0; brgh < 2; ++brgh) {
        EXPECT_EQ(j["modes"][brgh]["brgh"], brgh);
        EXPECT_EQ(j["modes"][brgh]["spbrg"], core.brgh[static_cast<std::size_t>(brgh)].spbrg);
        EXPECT_EQ(j["modes"][brgh]["calc_baud"], core.brgh[static_cast<std::size_t>(brgh)].calcBaud);
        // The core keeps the error as a fraction and the JSON gives percent, hence the factor of
        // 100.
        EXPECT_DOUBLE_EQ(j["modes"][brgh]["error_percent"].get<double>(),
            core.brgh[static_cast<std::size_t>(brgh)].error * 100);
    }
    // 20 MHz / (16 * 9600) - 1 = 129.2, so 129 gives 9615 baud, 0.16 % off. BRGH = 0 divides by 64
    // and gets 32 and 9470 baud, which is further away.
    EXPECT_EQ(j["best"]["brgh"], 1);
    EXPECT_EQ(j["best"]["spbrg"], 129);
    EXPECT_EQ(j["texts"]["best"]["calc_baud"], serial::usart::texts(core).best.calcBaud);
}

TEST(CliJson, EusartGivesTheWholeGeneratorAndNullForImpossibleModes)
{
    // The modes divide the clock by 64, 16 or 4. Mode 3 divides by 4: 20 MHz / (4 * 300) - 1 =
    // 16665.7, rounded to 16666. The best one divides by 16: 4165.7, rounded to 4166. Mode 3 is a
    // trifle nearer (299.994 against 299.976 baud), so the best is not simply the least unrounded
    // error.
    const json j = callJson({"eusart", "--osc", "20", "--baud", "300"});
    EXPECT_TRUE(j["possible"]);
    EXPECT_EQ(j["modes"][0]["spbrg"], 255); // clamped: 20 MHz / (64 * 300) - 1 does not fit 8 bits
    EXPECT_EQ(j["modes"][3]["brg16"], 1);
    EXPECT_EQ(j["modes"][3]["spbrg"], 16666);
    EXPECT_EQ(j["best"]["spbrg"], 4166);
    // Even the smallest divisor gives at most 1 MHz / 4 = 250000 baud. The "best" key must still
    // be there, as null: reading a missing key of a const json object is undefined.
    const json none = callJson({"eusart", "--osc", "1", "--baud", "2000000"});
    EXPECT_FALSE(none["possible"]);
    EXPECT_TRUE(none["best"].is_null());
}

TEST(CliJson, TimerAndHelperFollowTheirCores)
{
    // A 16-bit timer preloaded with 3036 counts 65536 - 3036 = 62500 steps; at 1:8 and 0.2 us a
    // cycle these alone take 100 ms.
    const json t = callJson(
        {"timer", "--osc", "20", "--bits", "16", "--prescaler", "8", "--preload", "3036", "--reload", "2"});
    const timer::calculator::Result core = timer::calculator::calculate(
        {.oscMHz = 20, .is8Bit = false, .prescaleDiv = 8, .preload = 3036, .reload = 2});
    EXPECT_DOUBLE_EQ(t["interrupt_us"].get<double>(), core.periodUs);
    EXPECT_DOUBLE_EQ(t["tick_us"].get<double>(), core.tcyUs);
    // The core works in kHz and the JSON in Hz.
    EXPECT_DOUBLE_EQ(t["frequency_hz"].get<double>(), core.frequencyKHz * 1000);

    // No --reload is given while the core gets 7, so this also pins the program's default.
    const json h = callJson({"timer-helper", "--osc", "4", "--ms", "1"});
    const timer::helper::Result hc = timer::helper::calculate(
        {.oscMHz = 4, .reload = 7, .delay = 1, .unit = timer::helper::DelayUnit::mSec});
    ASSERT_EQ(h["timer16"]["matches"].size(), hc.bits16.matches.size());
    // The core's best is an optional index into matches and is dereferenced unchecked here, so the
    // inputs must have a match at both widths. 1 ms at 4 MHz is 1000 cycles, which does.
    EXPECT_EQ(h["timer16"]["best"]["preload"], hc.bits16.matches[*hc.bits16.best].preload);
    EXPECT_EQ(h["timer8"]["best"]["prescaler"], hc.bits8.matches[*hc.bits8.best].prescaler);
}

TEST(CliJson, PwmAdcCvrefCyrillic)
{
    // PR2 + 1 is 4 MHz / (4 * 1 kHz * prescaler). 1:1 would need 1000, more than 8 bits hold, so
    // the two lines are 1:4 with PR2 = 249 and 1:16. Half of the 4 * 250 duty steps is 500, and
    // log2(1000) = 9.97 is given as 10 bits.
    const json p = callJson({"pwm", "--osc", "4", "--khz", "1", "--duty", "50"});
    ASSERT_EQ(p["matches"].size(), 2U);
    EXPECT_EQ(p["matches"][0]["prescaler"], 4);
    EXPECT_EQ(p["matches"][0]["pr2"], 249);
    EXPECT_EQ(p["matches"][0]["duty_register"], 500);
    EXPECT_EQ(p["matches"][0]["resolution_bits"], 10);
    EXPECT_DOUBLE_EQ(
        p["min_hz"].get<double>(), pwm::calculate({.oscMHz = 4, .frequency = 1, .kHz = true}).minFrequencyHz);

    // With --ohm the number is plain ohms, so the core gets 2500 with kiloOhm off.
    const json a = callJson({"adc", "--osc", "20", "--impedance", "2500", "--ohm"});
    const adc::Result ac = adc::calculate({.oscMHz = 20, .impedance = 2500, .kiloOhm = false});
    EXPECT_EQ(a["adcs"], ac.adcs);
    EXPECT_EQ(a["acquisition_us"], ac.tacqUs);

    const json c = callJson({"cvref", "--vdd", "3.3", "--range", "high"});
    const comparator::Result cc = comparator::calculate({.vdd = 3.3, .range = comparator::Range::High});
    EXPECT_EQ(c["vref"].size(), 16U);
    EXPECT_DOUBLE_EQ(c["vref"][15].get<double>(), cc.vref[15]);

    // The length counts characters, not bytes: six letters, the space and the missing one make 8,
    // while the UTF-8 text has 15 bytes.
    const json k = callJson({"cyrillic", "Привет ї", "--rom", "a02"});
    EXPECT_EQ(k["length"], 8);
    EXPECT_EQ(k["missing"], json::array({"ї"}));
    EXPECT_EQ(k["approximated"].size(), 3U);
}

// What a user reads in the terminal is what the window shows.
TEST(CliTable, UsartShowsTheWindowsCaptionsAndTexts)
{
    const Outcome r = call({"usart", "--osc", "20", "--baud", "9600"});
    EXPECT_EQ(r.status, 0);
    // The layout is pinned to the space. A column is as wide as its longest cell plus two, so
    // "Best match" makes the first one 12 wide, and the last cell of a line gets no padding. The
    // best line has a fourth cell without a heading.
    EXPECT_EQ(r.out,
        "            SPBRG  Calc baud  Error %\n"
        "BRGH = 0    32     9470       -1.35%\n"
        "BRGH = 1    129    9615       0.16%\n"
        "Best match  129    9615       0.16%    BRGH = 1\n");
    EXPECT_EQ(r.err, "");
}

// The PIC BASIC texts are the window's copy buttons' texts.
TEST(CliCode, BasicFormsAreTheSnippets)
{
    // setup takes the rate and the oscillator as texts beside the numeric result, so they are
    // spelled here just as on the command line.
    const serial::usart::Result u = serial::usart::calculate({.oscMHz = 20, .baud = 9600, .kbaud = false});
    EXPECT_EQ(call({"usart", "--osc", "20", "--baud", "9600", "--code", "basic"}).out,
        snippets::basic::usartDefines(serial::usart::setup(u, "9600", "20")));
    EXPECT_EQ(call({"usart", "--osc", "20", "--baud", "9600", "--code", "basic-registers"}).out,
        snippets::basic::usartRegisters(serial::usart::setup(u, "9600", "20")));
    // The command below names neither oscillator nor impedance, so the values here pin the
    // defaults of 20 MHz and 10 kOhm.
    const adc::Result a = adc::calculate({.oscMHz = 20, .impedance = 10, .kiloOhm = true});
    EXPECT_EQ(
        call({"adc", "--code", "basic", "--bits", "8"}).out, snippets::basic::adcDefines(adc::setup(a, 8)));
}

// Repairs are announced on the error stream, and the result still comes.
TEST(CliRepairs, AnnouncedInOneLineEach)
{
    struct Row {
        std::vector<std::string> args;
        std::string note;
    };
    // Each row has one value out of range and leaves the rest at the defaults, so exactly one note
    // is due. The preload of 300 becomes 255, the 8-bit maximum, which shows that the timer is 8
    // bits wide unless --bits says otherwise.
    const std::vector<Row> rows {
        {{"usart", "--osc", "80"}, "brevant-calc: oscillator limited to 64 MHz\n"},
        {{"usart", "--osc", "0"}, "brevant-calc: oscillator of 0 MHz taken as 1 MHz\n"},
        {{"pwm", "--duty", "150"}, "brevant-calc: duty limited to 100 %\n"},
        {{"timer", "--preload", "300"}, "brevant-calc: preload 300 taken as 255\n"},
    };
    for (const Row& row : rows) {
        const Outcome r = call(row.args);
        EXPECT_EQ(r.status, 0) << row.args[0];
        EXPECT_EQ(r.err, row.note);
        EXPECT_FALSE(r.out.empty());
    }
}

// What a window's key filter would refuse is an error: exit status 2, one
// line naming the option, nothing on the output.
TEST(CliErrors, EveryBadCommandLine)
{
    struct Row {
        std::vector<std::string> args;
        std::string start;
    };
    // A number out of range may be repaired, as --osc 0 is, but a malformed one is refused: "-4"
    // is read as the value of --osc, and "1.2.3", "0x10" and "1.5" are not cut to their readable
    // start. Some values are refused by range or choice too, such as a Vdd of 7 or a prescaler of
    // 3.
    const std::vector<Row> rows {
        {{}, "brevant-calc: A subcommand is required"},
        {{"baud"}, "brevant-calc: no subcommand 'baud'"},
        {{"usart", "--osc", "abc"}, "brevant-calc: --osc: 'abc' is not a number"},
        {{"usart", "--osc", "-4"}, "brevant-calc: --osc: '-4' is not a number"},
        {{"usart", "--baud", "1.2.3"}, "brevant-calc: --baud: '1.2.3' is not a number"},
        {{"usart", "--osc"}, "brevant-calc: --osc: 1 required"},
        {{"usart", "--colour"}, "brevant-calc: The following argument was not expected: --colour"},
        {{"usart", "--code", "c", "--device", "16f99x"},
            "brevant-calc: --device: no device '16f99x'; nearest:"},
        {{"timer", "--prescaler", "3"}, "brevant-calc: --prescaler: '3' is not one of 1, 2, 4"},
        {{"timer", "--preload", "0x10"}, "brevant-calc: --preload: '0x10' is not a whole number"},
        {{"timer", "--preload", "1.5"}, "brevant-calc: --preload: '1.5' is not a whole number"},
        {{"timer-helper", "--us", "5", "--hz", "3"}, "brevant-calc: give one of --us, --ms, --hz and --khz"},
        {{"cvref", "--vdd", "7"}, "brevant-calc: --vdd: Invalid Vdd"},
        {{"cvref", "--code", "basic"}, "brevant-calc: --code: this tool has no 'basic' code"},
        {{"cyrillic"}, "brevant-calc: TEXT is required"},
        {{"eusart", "--code", "basic"}, "brevant-calc: --brg16-bit: the PIC BASIC texts need"},
    };
    for (const Row& row : rows) {
        const Outcome r = call(row.args);
        EXPECT_EQ(r.status, ExitUsage) << r.err;
        EXPECT_EQ(r.out, "");
        // Searching backwards from position 0 can match only there, so this asks whether the text
        // starts with row.start; the rest of the line is left open.
        EXPECT_EQ(r.err.rfind(row.start, 0), 0U) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Code for a part without the module is no code: exit status 1, the reason on
// standard error, nothing on the output; the same request without --code is a result.
TEST(CliErrors, CodeForAPartWithoutTheModule)
{
    struct Row {
        std::vector<std::string> args;
        std::string code;
        std::string err;
    };
    // --bits 16 is what makes the timer row need Timer1. The args leave out --code because the
    // loop runs them first without it and then with it.
    const std::vector<Row> rows {
        {{"usart", "--device", "12f675"}, "c", "brevant-calc: no code: PIC12F675 has no USART\n"},
        {{"pwm", "--device", "12f675"}, "asm", "brevant-calc: no code: PIC12F675 has no CCP1 PWM\n"},
        {{"timer", "--bits", "16", "--device", "16f84a"}, "c",
            "brevant-calc: no code: PIC16F84A has no Timer1\n"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(call(row.args).status, 0) << row.args[0];
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"--code", row.code});
        const Outcome r = call(args);
        EXPECT_EQ(r.status, ExitNoCode) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, row.err);
    }
}

TEST(CliErrors, NoMatchIsAResultNotAnError)
{
    // At 1 MHz the slowest PWM is 1 MHz / (4 * 256 * 16) = 61 Hz, so 1 Hz has no match. The list
    // must then be an empty array, since null would not compare equal.
    const Outcome r = call({"pwm", "--osc", "1", "--hz", "1", "--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(json::parse(r.out)["matches"], json::array());
}

TEST(CliDevices, PatternsAndTheGenericRow)
{
    const json all = callJson({"devices"});
    EXPECT_EQ(all[0]["name"], "Generic PIC");
    EXPECT_TRUE(all[0]["generic"]);
    // The pattern is typed in lower case and "?" stands for one character, so a name without the
    // final A is not listed.
    const json some = callJson({"devices", "pic16f87?a"});
    std::vector<std::string> names;
    for (const json& d : some)
        names.push_back(d["name"]);
    // The parentheses around the vector keep the preprocessor from splitting the braced list at
    // its commas.
    EXPECT_EQ(names, (std::vector<std::string> {"PIC16F873A", "PIC16F874A", "PIC16F876A", "PIC16F877A"}));
    EXPECT_EQ(some[3]["family"], "classic mid-range");
}

TEST(CliHelp, VersionAndHelpGoToTheOutput)
{
    const Outcome v = call({"--version"});
    EXPECT_EQ(v.status, 0);
    // The version text is left open, so a new release needs no change here; only the line end is
    // required.
    EXPECT_EQ(v.out.back(), '\n');
    const Outcome h = call({"--help"});
    EXPECT_EQ(h.status, 0);
    for (const char* sub :
        {"timer", "timer-helper", "usart", "eusart", "serin2", "pwm", "adc", "cvref", "cyrillic", "devices"})
        EXPECT_NE(h.out.find(sub), std::string::npos) << sub;
    EXPECT_EQ(call({"usart", "--help"}).status, 0);
}

} // namespace
} // namespace brevant::cli
