// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/tools.hpp"

#include <algorithm>
#include <array>

// The captions are translated by the windows; the macro only marks them for
// lupdate, which reads this file with the windows' sources.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace brevant::api {

namespace {

using K = OptionKind;
using Words = std::string_view;

// Describes the commands as constant tables: which options each takes, which words and code forms
// it allows, and which window it belongs to. Word lists feed the options, options are gathered
// into one array per command, and Table ties each array to its command. The functions at the end
// look entries up and hand out pointers or views into these tables without copying. As the tables
// are constants with static storage, those pointers stay valid while the program runs.
constexpr std::array<Words, 2> NoneOrC {"c", "asm"};
// The usart and eusart handlers compare the code form with these exact words, so a new spelling
// here needs the same change there.
constexpr std::array<Words, 4> SerialCode {"basic", "basic-registers", "c", "asm"};
// The serin2 handler makes no C or assembler code, so those forms are not offered.
constexpr std::array<Words, 1> BasicOnly {"basic"};
constexpr std::array<Words, 3> AdcCode {"basic", "c", "asm"};
constexpr std::array<Words, 3> LcdCode {"basic", "c", "asm"};
// The same words as KyrloFormats, but for another purpose: these are the code forms of the
// command, the others the values of its format option.
constexpr std::array<Words, 3> KyrloCode {"list", "c", "basic"};

// Shared by two options with different meanings: the counter width of timer, and the width
// timer-helper makes code for. Both handlers test for "8" and treat anything else as 16 bits.
constexpr std::array<Words, 2> CounterBits {"8", "16"};
// The powers of two from 1 to 256. The timer handler reads the chosen word as a number and divides
// by it, so each entry must be numeric.
constexpr std::array<Words, 9> Prescalers {"1", "2", "4", "8", "16", "32", "64", "128", "256"};
constexpr std::array<Words, 3> Parities {"none", "even", "odd"};
constexpr std::array<Words, 2> AdcBits {"8", "10"};
constexpr std::array<Words, 2> Ranges {"low", "high"};
// Sixteen steps, one for each value of the four-bit field CVR<3:0>.
constexpr std::array<Words, 16> CvrSteps {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
// The lcdchar handler looks for "routine" and takes any other word as characters only.
constexpr std::array<Words, 2> LcdParts {"characters", "routine"};
// The period handler passes the word to std::stoi, so only numbers belong here.
constexpr std::array<Words, 3> PeriodTimers {"2", "4", "6"};
constexpr std::array<Words, 2> Roms {"cyrillic", "a02"};
constexpr std::array<Words, 3> KyrloFormats {"list", "c", "basic"};

// Osc4 and Osc20 share a key and differ only in their default. The timer, PWM and period commands
// start from 4 MHz, the usart, eusart and adc commands from 20 MHz.
constexpr Option Osc4 {"osc", K::Quantity, "MHZ", "4", "The oscillator in MHz"};
constexpr Option Osc20 {"osc", K::Quantity, "MHZ", "20", "The oscillator in MHz"};
// Used by both timer commands. Whole keeps the kind apart from quantities such as the oscillator,
// and the default of 7 lies within the allowed range.
constexpr Option Reload {
    "reload", K::Whole, "CYCLES", "7", "Instruction cycles the interrupt routine spends reloading (1..15)"};
// One entry for usart, eusart and serin2, whose handlers read it through the same helper under the
// key "baud".
constexpr Option Baud {
    "baud", K::Quantity, "RATE", "9600", "The wanted rate in baud (in thousands with --kbaud)"};
constexpr Option KBaud {"kbaud", K::Flag, "", "", "The rate is in thousands of baud, as the KBaud box"};

constexpr std::array TimerOptions {
    Osc4,
    Option {"bits", K::Choice, "8|16", "8", "Counter bits", CounterBits},
    Option {"prescaler", K::Choice, "1|2|4|...|256", "1", "Prescaler divisor", Prescalers},
    Option {"preload", K::Whole, "N", "0", "The value loaded into the counter"},
    Reload,
};

// The default unit is fixed in two places: the default value belongs to us here, and the handler
// falls back on the first entry of its own unit list, also us. Changing one means changing the
// other.
constexpr std::array TimerHelperOptions {
    Osc4,
    Reload,
    Option {"us", K::Quantity, "X", "10", "The wanted interval in microseconds (the default unit)"},
    Option {"ms", K::Quantity, "X", "", "The wanted interval in milliseconds"},
    Option {"hz", K::Quantity, "X", "", "The wanted frequency in Hz"},
    Option {"khz", K::Quantity, "X", "", "The wanted frequency in kHz"},
    Option {"timer", K::Choice, "8|16", "8", "Which best match --code sets up", CounterBits},
};

constexpr std::array UsartOptions {Osc20, Baud, KBaud};

// Keys are written with an underscore and typed with a hyphen, so brg16_bit is given as
// --brg16-bit.
constexpr std::array EusartOptions {
    Osc20,
    Baud,
    KBaud,
    Option {"brg16_bit", K::Text, "TEXT", "", "Where the BRG16 bit is, for the PIC BASIC texts (BAUDCON.3)"},
};

// There is no oscillator option, since the mode number does not depend on the clock.
constexpr std::array Serin2Options {
    Baud,
    KBaud,
    Option {"open", K::Flag, "", "", "Open drive (default: Driven)"},
    Option {"inverted", K::Flag, "", "", "Inverted levels (default: True)"},
    Option {"parity", K::Choice, "none|even|odd", "none", "Parity", Parities},
};

// The prescaler is a whole number and not a choice, because the ones available come from the
// device's rules and the wanted frequency. The handler therefore checks it against the setups it
// found.
constexpr std::array PwmOptions {
    Osc4,
    Option {"hz", K::Quantity, "X", "", "The wanted PWM frequency in Hz"},
    Option {"khz", K::Quantity, "X", "1", "The wanted PWM frequency in kHz (the default unit)"},
    Option {"duty", K::Quantity, "PERCENT", "50", "The wanted duty cycle in whole percent (0..100)"},
    Option {
        "prescaler", K::Whole, "N", "", "Which listed prescaler --code sets up (default: the first listed)"},
};

constexpr std::array AdcOptions {
    Osc20,
    Option {"impedance", K::Quantity, "KOHM", "10", "The source impedance in kOhm (in Ohm with --ohm)"},
    Option {"ohm", K::Flag, "", "", "The impedance is in Ohm"},
    Option {"bits", K::Choice, "8|10", "10", "The A/D resolution", AdcBits},
};

constexpr std::array CvrefOptions {
    Option {"vdd", K::Quantity, "VOLTS", "5", "The supply voltage in volts"},
    Option {"range", K::Choice, "low|high", "low", "The reference range", Ranges},
    Option {"step", K::Choice, "0..15", "0", "The CVR step --code sets up", CvrSteps},
};

// The part matters only to the C and assembler forms; the BASIC text, the table and the JSON come
// out the same for either word.
constexpr std::array LcdcharOptions {
    Option {
        "set", K::Text, "FILE", "", "A character set saved by the LCD designer (.lcdset)", {}, true, true},
    Option {"part", K::Choice, "characters|routine", "characters",
        "What the c and asm code holds: the eight characters, or with a routine that loads them", LcdParts},
};

// The oscillator has its own entry instead of Osc4 or Osc20, as its trailing flags differ. Options
// are filled by position, so the empty braces stand in for the word list to reach those flags.
constexpr std::array BaudTableOptions {
    Option {"osc", K::Quantity, "MHZ", "", "The oscillator in MHz", {}, false, true},
    Option {"csv", K::Flag, "", "", "Print the table as CSV"},
};

// The default unit is milliseconds, which must agree with the handler's fallback on the second
// entry of its unit list. The prescaler and the postscaler each narrow the listed lines, and can
// be given alone or together.
constexpr std::array PeriodOptions {
    Osc4,
    Option {"us", K::Quantity, "X", "", "The wanted period in microseconds"},
    Option {"ms", K::Quantity, "X", "1", "The wanted period in milliseconds (the default unit)"},
    Option {"hz", K::Quantity, "X", "", "The wanted frequency in Hz"},
    Option {"khz", K::Quantity, "X", "", "The wanted frequency in kHz"},
    Option {
        "timer", K::Choice, "2|4|6", "2", "Which of Timer2, Timer4 and Timer6 --code sets up", PeriodTimers},
    Option {"prescaler", K::Whole, "N", "",
        "The prescaler of the listed line --code sets up (default: the best line)"},
    Option {"postscaler", K::Whole, "N", "",
        "The postscaler of the listed line --code sets up (default: the best line)"},
};

// The rate is text and not a quantity because it can hold several rates separated by commas, so
// the shared Baud entry does not fit.
constexpr std::array CrystalsOptions {
    Option {"baud", K::Text, "RATE[,RATE...]", "", "The rates needed, whole baud", {}, false, true},
    Option {"max_error", K::Quantity, "PERCENT", "0.5", "The largest error in percent"},
};

constexpr std::array CyrillicOptions {
    Option {"text", K::Text, "TEXT", "", "The text, in UTF-8", {}, true, true},
    Option {"rom", K::Choice, "cyrillic|a02", "cyrillic", "The display's character ROM", Roms},
    Option {
        "format", K::Choice, "list|c|basic", "list", "How the table and JSON write the codes", KyrloFormats},
};

constexpr std::array DevicesOptions {
    Option {"pattern", K::Text, "PATTERN", "", "Part of a name, or a pattern with * and ?", {}, true},
};

// The size is written out, so it must follow the number of entries. One entry too many does not
// compile, but one too few leaves a blank tool at the end. Fields must be named in the order Tool
// declares them, and those left out keep their defaults. A slug can occur twice, as crystals
// shares that of baud-table, so entries are told apart by command. The last two entries name no
// window, button or caption.
constexpr std::array<Tool, 14> Table {{
    {.command = "timer",
        .description = "Timer calculator: the interrupt period and frequency of an 8-bit or 16-bit timer",
        .options = TimerOptions,
        .codeForms = NoneOrC,
        .form = "fTimer",
        .button = "cTimer",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Timer calc"),
        .slug = "timer"},
    {.command = "timer-helper",
        .description = "Timer helper: every prescaler and preload that give a wanted interval or frequency",
        .options = TimerHelperOptions,
        .codeForms = NoneOrC,
        .form = "fTimerHelper",
        .button = "cTimerHelper",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Timer helper"),
        .slug = "timer-helper"},
    {.command = "usart",
        .description = "USART: SPBRG, the real rate and the error for BRGH 0 and 1, and the best match",
        .options = UsartOptions,
        .codeForms = SerialCode,
        .form = "fUSART",
        .button = "cUSART",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "USART calc"),
        .slug = "usart"},
    {.command = "eusart",
        .description = "EUSART: the four BRG16/BRGH modes, the best match of each pair and overall",
        .options = EusartOptions,
        .codeForms = SerialCode,
        .form = "fEUSART",
        .button = "cEUSART",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "EUSART calc"),
        .slug = "eusart"},
    {.command = "serin2",
        .description = "SERIN2/SEROUT2: the mode number for a rate, output drive, levels and parity",
        .options = Serin2Options,
        .codeForms = BasicOnly,
        .deviceMatters = false,
        .form = "fSerinSerout2",
        .button = "cSerinSerout2",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "SERIN/OUT2"),
        .slug = "serin-serout2"},
    {.command = "pwm",
        .description = "PWM: Timer2 prescaler, PR2, resolution and duty register for a frequency and duty",
        .options = PwmOptions,
        .codeForms = NoneOrC,
        .form = "fPWM",
        .button = "cPWM",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "PWM calc"),
        .slug = "pwm"},
    {.command = "adc",
        .description = "A/D: the conversion clock and the minimum acquisition time",
        .options = AdcOptions,
        .codeForms = AdcCode,
        .form = "fMinADTime",
        .button = "cAD",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "A/D Calc"),
        .slug = "ad"},
    {.command = "cvref",
        .description = "Comparator reference: the sixteen voltages of CVR<3:0> for a supply voltage",
        .options = CvrefOptions,
        .codeForms = NoneOrC,
        .form = "fComparator",
        .button = "Command1",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Comparator Vref"),
        .slug = "comparator"},
    {.command = "lcdchar",
        .description
        = "LCD custom characters: a saved character set, as a table, JSON or the designer's code",
        .options = LcdcharOptions,
        .codeForms = LcdCode,
        .form = "fCustomCharacter",
        .button = "cCustomChar",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "LCD custom character"),
        .slug = "lcd-character"},
    {.command = "baud-table",
        .description = "Baud table: every standard rate at one clock, in each generator mode of the device",
        .options = BaudTableOptions,
        .codeForms = {},
        .form = "fBaudTable",
        .button = "cBaudTable",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Baud table"),
        .slug = "baud-table"},
    {.command = "period",
        .description
        = "Period timer: the Timer2 prescaler, PR2 and postscaler of a wanted period or frequency",
        .options = PeriodOptions,
        .codeForms = NoneOrC,
        .form = "fPeriodTimer",
        .button = "cPeriodTimer",
        .caption = QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Period timer"),
        .slug = "period-timer"},
    {.command = "crystals",
        .description = "Crystal finder: the common clocks that give every wanted rate within an error",
        .options = CrystalsOptions,
        .codeForms = {},
        .slug = "baud-table"},
    {.command = "cyrillic",
        .description = "Kyrlo: the HD44780 character codes of a line of text",
        .options = CyrillicOptions,
        .codeForms = KyrloCode,
        .deviceMatters = false},
    {.command = "devices",
        .description = "The device table: name, family and modules, optionally of the names matching PATTERN",
        .options = DevicesOptions,
        .codeForms = {},
        .deviceMatters = false},
}};

} // namespace

// Finds an option by its key as stored, with underscores and without the leading hyphens. An
// unknown key gives a null pointer, which the caller has to test for.
const Option* Tool::option(std::string_view key) const
{
    const auto found
        = std::find_if(options.begin(), options.end(), [key](const Option& o) { return o.key == key; });
    return found == options.end() ? nullptr : &*found;
}

// Turns a stored key into the form typed on the command line: max_error becomes --max-error. The
// prefix has hyphens already, so replacing over the whole string leaves it as it is.
std::string optionName(std::string_view key)
{
    std::string name = "--" + std::string(key);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

// The view covers Table itself, in the order written above.
std::span<const Tool> tools() { return Table; }

// The whole name has to match, with case: "timer" does not find timer-helper, and "Timer" finds
// nothing. The first match wins, so commands must be unique. An unknown command gives a null
// pointer.
const Tool* findTool(std::string_view command)
{
    const auto found
        = std::find_if(Table.begin(), Table.end(), [command](const Tool& t) { return t.command == command; });
    return found == Table.end() ? nullptr : &*found;
}

} // namespace brevant::api
