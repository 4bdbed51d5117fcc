// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

#include "serial/baud_rate.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/serin_serout2_calc.hpp"
#include "serial/usart_calc.hpp"
#include "shell/numtext.hpp"
#include "snippets/basic_serial.hpp"

namespace brevant::cli {
namespace {

using nlohmann::json;

// The baud-rate group's options: the wanted rate and "KBaud".
struct BaudOptions {
    std::string osc = "20";
    // Kept as text so that a note can quote it as typed and the repair can work on the text
    // itself.
    std::string baud = "9600";
    bool kbaud = false;

    // The parser writes into these members later, so the object has to outlive this call. The
    // commands ensure it by holding the options in a shared_ptr that both of their lambdas
    // capture.
    void declare(CLI::App& app, bool withOscillator)
    {
        // The SERIN2 command passes false, as its calculation takes no oscillator frequency.
        if (withOscillator)
            app.add_option("--osc", osc, "Oscillator in MHz")->capture_default_str();
        app.add_option("--baud", baud, "Wanted rate, in baud (in thousands with --kbaud)")
            ->capture_default_str();
        app.add_flag("--kbaud", kbaud, "The rate is in thousands of baud, as the KBaud box");
    }

    // The rate text after the window's repair of the baud field.
    std::string baudText(serial::BaudRepair rule, const Output& output) const
    {
        (void)quantity("--baud", baud);
        // The number read above is dropped, because the repair works on the text. The repair also
        // wants the entry selected in a list of rates; a command line has no such list, so the
        // default entry stands in for it.
        const std::string selected(serial::CommonBaudRates[serial::DefaultBaudItem]);
        const std::optional<std::string> repaired = serial::repairBaudText(baud, selected, rule);
        if (repaired)
            output.note("baud rate " + baud + " taken as " + *repaired);
        // Without a repair the text goes on as typed. It is still in the user's unit here: the
        // callers apply --kbaud afterwards through wantedBaud.
        return repaired.value_or(baud);
    }
};

// Errors are held as fractions and the JSON reports percent: 0.0016 becomes 0.16.
json errorPercent(double error) { return error * 100; }

} // namespace

// One calculation feeds each form of output. The action repairs the inputs, computes both BRGH
// settings, and then returns from the first branch that applies: a BASIC text, generated C or
// assembly, JSON, or else the table. The shared options outlive this function through the
// captures.
Command usartCommand()
{
    auto o = std::make_shared<BaudOptions>();
    return {
        .name = "usart",
        .description = "USART: SPBRG, the real rate and the error for BRGH 0 and 1, and the best match",
        .options = [o](CLI::App& app) { o->declare(app, true); },
        .action =
            [o](const Common& common, const Output& output) {
                checkCodeForm(common, {"basic", "basic-registers", "c", "asm"});
                const double osc = oscillator(o->osc, output);
                const std::string baudText = o->baudText(serial::BaudRepair::ListItemThenOne, output);
                // The rate is brought to its final unit by wantedBaud, and the flag is passed
                // along separately, so the calculation knows both the rate and how it was entered.
                const serial::usart::Result r = serial::usart::calculate({.oscMHz = osc,
                    .baud = serial::wantedBaud(shell::readNumber(baudText), o->kbaud),
                    .kbaud = o->kbaud});
                const serial::usart::Texts t = serial::usart::texts(r);
                // The set-up takes the rate and the oscillator as texts. The rate is the repaired
                // one, so the code agrees with the note the user has seen.
                const snippets::UsartSetup setup = serial::usart::setup(r, baudText, shell::plainText(osc));
                // The comma operator writes the text first and then yields 0 as the exit code. The
                // BASIC forms use neither a device nor a dialect, unlike the generated code below.
                if (common.code == "basic")
                    return output.out << snippets::basic::usartDefines(setup), 0;
                if (common.code == "basic-registers")
                    return output.out << snippets::basic::usartRegisters(setup), 0;
                // Both BASIC forms have returned by now, which leaves "c" and "asm" of the forms
                // listed at the top.
                if (!common.code.empty())
                    return printGenerated(
                        snippets::usartCode(setup, chosenDevice(common), dialectOf(common)), output);
                if (common.json) {
                    json modes = json::array();
                    // The loop variable is both the index into the results and the BRGH value that
                    // is reported, so the array position in the JSON equals the bit.
                    for (int brgh = 0; brgh < 2; ++brgh) {
                        const serial::usart::Setting& s = r.brgh[static_cast<std::size_t>(brgh)];
                        modes.push_back({{"brgh", brgh}, {"spbrg", s.spbrg}, {"calc_baud", s.calcBaud},
                            {"error_percent", errorPercent(s.error)}});
                    }
                    const serial::usart::Setting& b = r.best();
                    // The result appears twice: as numbers for calculation, and under "texts" as
                    // the formatted strings that the table shows. BRGH is turned into 1 or 0
                    // because the bool would be written as true or false.
                    printJson(output.out,
                        {{"modes", modes},
                            {"best",
                                {{"brgh", r.bestIsBrgh1 ? 1 : 0}, {"spbrg", b.spbrg},
                                    {"calc_baud", b.calcBaud}, {"error_percent", errorPercent(b.error)}}},
                            {"texts",
                                {{"modes",
                                     {{{"spbrg", t.brgh[0].spbrg}, {"calc_baud", t.brgh[0].calcBaud},
                                          {"error", t.brgh[0].error}},
                                         {{"spbrg", t.brgh[1].spbrg}, {"calc_baud", t.brgh[1].calcBaud},
                                             {"error", t.brgh[1].error}}}},
                                    {"best",
                                        {{"spbrg", t.best.spbrg}, {"calc_baud", t.best.calcBaud},
                                            {"error", t.best.error}, {"brgh", t.bestBrgh}}}}}});
                    return 0;
                }
                // The last column is used only by the best match, to name its BRGH; the other rows
                // carry an empty cell there so that each row has five.
                printTable(output.out,
                    {{"", "SPBRG", "Calc baud", "Error %", ""},
                        {"BRGH = 0", t.brgh[0].spbrg, t.brgh[0].calcBaud, t.brgh[0].error, ""},
                        {"BRGH = 1", t.brgh[1].spbrg, t.brgh[1].calcBaud, t.brgh[1].error, ""},
                        {"Best match", t.best.spbrg, t.best.calcBaud, t.best.error, "BRGH = " + t.bestBrgh}});
                return 0;
            },
    };
}

// Works like the USART command, but over four modes, and a rate may be out of reach of them. That
// case has to be handled separately in each output: code is refused, JSON gets nulls, and the
// table leaves out the final bit values.
Command eusartCommand()
{
    auto o = std::make_shared<BaudOptions>();
    // Sits beside the shared baud options because only this command has it. Empty means that it
    // was not given.
    auto location = std::make_shared<std::string>();
    return {
        .name = "eusart",
        .description = "EUSART: the four BRG16/BRGH modes, the best match of each pair and overall",
        .options =
            [o, location](CLI::App& app) {
                o->declare(app, true);
                // It cannot be a required option, since just the two BASIC forms need it; the
                // action checks for it once the form is known.
                app.add_option("--brg16-bit", *location,
                    "Where the BRG16 bit is, for the PIC BASIC texts (BAUDCON.3, BAUDCTL.3)");
            },
        .action =
            [o, location](const Common& common, const Output& output) {
                checkCodeForm(common, {"basic", "basic-registers", "c", "asm"});
                const double osc = oscillator(o->osc, output);
                const std::string baudText = o->baudText(serial::BaudRepair::ListItemThenOne, output);
                const serial::eusart::Result r = serial::eusart::calculate({.oscMHz = osc,
                    .baud = serial::wantedBaud(shell::readNumber(baudText), o->kbaud),
                    .kbaud = o->kbaud});
                const serial::eusart::Texts t = serial::eusart::texts(r);
                const bool possible = r.outcome == serial::eusart::Outcome::Calculated;
                if (!common.code.empty()) {
                    // This check precedes the set-up, which is built from the final texts and has
                    // a meaning only when a mode was found. It also comes before the check of the
                    // BRG16 place, so the user is not asked for an option that would not help.
                    if (!possible)
                        throw UsageError("--code: no mode reaches this rate, so there is no set-up to copy");
                    // Searching backwards from position 0 can match only at the start, which makes
                    // this a prefix test: "basic" and "basic-registers" pass it, "c" and "asm" do
                    // not.
                    if (common.code.rfind("basic", 0) == 0 && location->empty())
                        throw UsageError(
                            "--brg16-bit: the PIC BASIC texts need the BRG16 bit's place (BAUDCON.3)");
                    const snippets::EusartSetup setup = serial::eusart::setup(
                        t.final, *location, baudText, shell::plainText(osc), o->kbaud);
                    if (common.code == "basic")
                        return output.out << snippets::basic::eusartDefines(setup), 0;
                    if (common.code == "basic-registers")
                        return output.out << snippets::basic::eusartRegisters(setup), 0;
                    return printGenerated(
                        snippets::eusartCode(setup, chosenDevice(common), dialectOf(common)), output);
                }
                if (common.json) {
                    json modes = json::array();
                    // The index packs both bits, BRG16 as i / 2 and BRGH as i % 2: i = 2 is BRG16
                    // = 1 with BRGH = 0. The row names of the table and the lookup of the best
                    // mode use the same order, so the three must change together.
                    for (int i = 0; i < 4; ++i) {
                        const serial::eusart::Mode& m = r.modes[static_cast<std::size_t>(i)];
                        if (!possible || !m.possible) {
                            // A null holds the place of a mode that cannot be used. Leaving it out
                            // would shift the later modes, and the index computed for the best one
                            // would then hit the wrong entry.
                            modes.push_back(nullptr);
                            continue;
                        }
                        modes.push_back({{"brg16", i / 2}, {"brgh", i % 2}, {"spbrg", m.generator},
                            {"calc_baud", m.calcBaud}, {"error_percent", errorPercent(m.error)}});
                    }
                    // Stays null when nothing was calculated or when the winning pair has no mode
                    // taken.
                    json best = nullptr;
                    if (possible) {
                        // The pair gives BRG16 and the mode taken in it gives BRGH. With finalIs16
                        // set and taken = 1 the index is 2 + 1 = 3, which is BRG16 = 1, BRGH = 1.
                        const serial::eusart::Pair& pair = r.finalIs16 ? r.best16 : r.best8;
                        // taken is BRGH within the pair
                        if (pair.taken)
                            best = modes[static_cast<std::size_t>((r.finalIs16 ? 2 : 0) + *pair.taken)];
                    }
                    // Unlike the numbers above, the texts get an object for each mode, even where
                    // the numeric entry is null.
                    json modeTexts = json::array();
                    for (const serial::eusart::ModeTexts& m : t.modes)
                        modeTexts.push_back({{"spbrgh", m.spbrgh}, {"spbrg", m.spbrg},
                            {"calc_baud", m.calcBaud}, {"error", m.error}});
                    printJson(output.out,
                        {{"modes", modes}, {"best", best}, {"possible", possible},
                            {"texts",
                                {{"modes", modeTexts},
                                    {"final",
                                        {{"error", t.final.error}, {"calc_baud", t.final.calcBaud},
                                            {"spbrg", t.final.spbrg}, {"spbrgh", t.final.spbrgh},
                                            {"brgh", t.final.brgh}, {"brg16", t.final.brg16}}}}}});
                    return 0;
                }
                std::vector<std::vector<std::string>> rows {{"", "SPBRGH", "SPBRG", "Calc baud", "Error %"}};
                // In the order of the mode index: BRG16 changes after two entries, BRGH with each
                // one.
                const char* names[] = {"BRG16 = 0, BRGH = 0", "BRG16 = 0, BRGH = 1", "BRG16 = 1, BRGH = 0",
                    "BRG16 = 1, BRGH = 1"};
                for (int i = 0; i < 4; ++i) {
                    const serial::eusart::ModeTexts& m = t.modes[static_cast<std::size_t>(i)];
                    rows.push_back({names[i], m.spbrgh, m.spbrg, m.calcBaud, m.error});
                }
                rows.push_back(
                    {"Final best match", t.final.spbrgh, t.final.spbrg, t.final.calcBaud, t.final.error});
                // The sixth cell naming the bits is added only for a calculated result, since
                // otherwise there is no chosen mode to name.
                if (possible)
                    rows.back().push_back("BRG16 = " + t.final.brg16 + ", BRGH = " + t.final.brgh);
                printTable(output.out, rows);
                return 0;
            },
    };
}

// The result here is a single mode number for the rate, drive, levels and parity, with no
// oscillator involved. Code exists for one case only, odd parity, while JSON and the table work
// for any of the parities.
Command serin2Command()
{
    auto o = std::make_shared<BaudOptions>();
    // Both flags name the departure from the default, so false means driven output and true
    // levels; the action negates them for the calculation.
    auto open = std::make_shared<bool>(false);
    auto inverted = std::make_shared<bool>(false);
    auto parity = std::make_shared<std::string>("none");
    return {
        .name = "serin2",
        .description = "SERIN2/SEROUT2: the mode number for a rate, output drive, levels and parity",
        .options =
            [o, open, inverted, parity](CLI::App& app) {
                o->declare(app, false);
                app.add_flag("--open", *open, "Open drive (default: Driven)");
                app.add_flag("--inverted", *inverted, "Inverted levels (default: True)");
                app.add_option("--parity", *parity, "Parity")
                    ->check(CLI::IsMember({"none", "even", "odd"}))
                    ->capture_default_str();
            },
        .action =
            [o, open, inverted, parity](const Common& common, const Output& output) {
                checkCodeForm(common, {"basic"});
                // A different repair rule from the one that the USART and EUSART commands use.
                const std::string baudText = o->baudText(serial::BaudRepair::NineThousandSixHundred, output);
                // The parser admits only three words, so whatever is neither "odd" nor "even" here
                // is "none".
                const serial::serin2::Parity p = *parity == "odd" ? serial::serin2::Parity::Odd
                    : *parity == "even"                           ? serial::serin2::Parity::Even
                                                                  : serial::serin2::Parity::None;
                // With neither flag given, both negations produce true: driven output with true
                // levels.
                const serial::serin2::Result r = serial::serin2::calculate(
                    {.baud = serial::wantedBaud(shell::readNumber(baudText), o->kbaud),
                        .driven = !*open,
                        .trueLevels = !*inverted,
                        .parity = p});
                const serial::serin2::Texts t = serial::serin2::texts(r);
                if (common.code == "basic") {
                    // The text copied is a fixed DEFINE that takes no arguments, so it does not
                    // carry the mode number; the other parities have nothing to copy and end in a
                    // usage error.
                    if (!r.oddParity)
                        throw UsageError("--code: only odd parity has a DEFINE to copy");
                    output.out << snippets::basic::serin2OddParity() << '\n';
                    return 0;
                }
                if (common.json) {
                    // The mode may be absent and is then written as null. Both arms are wrapped in
                    // json because the conditional operator needs them to have a common type.
                    printJson(output.out,
                        {{"mode", r.mode ? json(*r.mode) : json(nullptr)}, {"odd_parity", r.oddParity},
                            {"texts", {{"mode", t.mode}}}});
                    return 0;
                }
                printTable(output.out, {{"Mode", t.mode}});
                return 0;
            },
    };
}

} // namespace brevant::cli
