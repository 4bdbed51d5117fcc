// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include "serial/baud_rate.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/serin_serout2_calc.hpp"
#include "serial/usart_calc.hpp"
#include "shell/numtext.hpp"
#include "snippets/basic_serial.hpp"

namespace brevant::api::handlers {

namespace {

using nlohmann::json;

// The baud field's text after the window's repair of it: the number as the
// field would hold it ("9,6" typed is "9.6"), then the field's rule.
std::string baudText(Request& in, serial::BaudRepair rule)
{
    const std::string text = in.quantityText("baud");
    // The repair rule may fall back on a list selection. There is no list here, so the default
    // item stands in for the selected one.
    const std::string selected(serial::CommonBaudRates[serial::DefaultBaudItem]);
    const std::optional<std::string> repaired = serial::repairBaudText(text, selected, rule);
    if (repaired)
        in.repair("baud-replaced", {text, *repaired}, "baud rate " + text + " taken as " + *repaired);
    // Without a repair the text goes on unchanged. It stays text because the code makers need the
    // rate as written, while the calculators read the number from it.
    return repaired.value_or(text);
}

// The results hold the error as a fraction and the JSON gives percent: 0.0016 becomes 0.16.
json errorPercent(double error) { return error * 100; }

} // namespace

// Calculates the generator value for BRGH 0 and BRGH 1 from one clock and rate, then answers with
// code, or with both modes and the better one as JSON and a table. The setup is built before the
// code form is looked at, because all the forms share it.
Response usart(Request& in)
{
    const double osc = in.oscillator();
    const bool kbaud = in.flag("kbaud");
    const std::string baud = baudText(in, serial::BaudRepair::ListItemThenOne);
    const serial::usart::Result r = serial::usart::calculate(
        {.oscMHz = osc, .baud = serial::wantedBaud(shell::readNumber(baud), kbaud), .kbaud = kbaud});
    const snippets::UsartSetup setup = serial::usart::setup(r, baud, shell::plainText(osc));
    // The two BASIC forms have their own makers and return first, so only the C and assembler
    // forms get as far as codeOf.
    if (in.code() == "basic")
        return codeResponse(snippets::basic::usartDefines(setup));
    if (in.code() == "basic-registers")
        return codeResponse(snippets::basic::usartRegisters(setup));
    if (in.wantsCode())
        return codeResponse(codeOf(in, snippets::usartCode(setup, in.device(), in.dialect())));

    const serial::usart::Texts t = serial::usart::texts(r);
    json modes = json::array();
    // The index is the BRGH value itself, so modes[0] is BRGH 0 in the result, in the JSON and in
    // the texts below.
    for (int brgh = 0; brgh < 2; ++brgh) {
        const serial::usart::Setting& s = r.brgh[static_cast<std::size_t>(brgh)];
        modes.push_back({{"brgh", brgh}, {"spbrg", s.spbrg}, {"calc_baud", wholeJson(s.calcBaud)},
            {"error_percent", errorPercent(s.error)}});
    }
    const serial::usart::Setting& b = r.best();
    // Numbers and display texts stand side by side: "modes" and "best" are for calculating with,
    // and "texts" repeats them as the table shows them.
    json document {{"modes", modes},
        {"best",
            {{"brgh", r.bestIsBrgh1 ? 1 : 0}, {"spbrg", b.spbrg}, {"calc_baud", wholeJson(b.calcBaud)},
                {"error_percent", errorPercent(b.error)}}},
        {"texts",
            {{"modes",
                 {{{"spbrg", t.brgh[0].spbrg}, {"calc_baud", t.brgh[0].calcBaud}, {"error", t.brgh[0].error}},
                     {{"spbrg", t.brgh[1].spbrg}, {"calc_baud", t.brgh[1].calcBaud},
                         {"error", t.brgh[1].error}}}},
                {"best",
                    {{"spbrg", t.best.spbrg}, {"calc_baud", t.best.calcBaud}, {"error", t.best.error},
                        {"brgh", t.bestBrgh}}}}}};
    return resultOf(std::move(document),
        tableText({{"", "SPBRG", "Calc baud", "Error %", ""},
            {"BRGH = 0", t.brgh[0].spbrg, t.brgh[0].calcBaud, t.brgh[0].error, ""},
            {"BRGH = 1", t.brgh[1].spbrg, t.brgh[1].calcBaud, t.brgh[1].error, ""},
            {"Best match", t.best.spbrg, t.best.calcBaud, t.best.error, "BRGH = " + t.bestBrgh}}));
}

// Calculates up to four modes, one for each pairing of BRG16 and BRGH, with the 16-bit ones
// depending on the device's rules. If no rate can be set, a code request is turned down, but the
// JSON and table answer is still given with "possible" false and null modes.
Response eusart(Request& in)
{
    const double osc = in.oscillator();
    const bool kbaud = in.flag("kbaud");
    const std::string baud = baudText(in, serial::BaudRepair::ListItemThenOne);
    const std::string location = in.text("brg16_bit");
    const serial::eusart::Result r = serial::eusart::calculate({.oscMHz = osc,
        .baud = serial::wantedBaud(shell::readNumber(baud), kbaud),
        .kbaud = kbaud,
        .hasBrg16 = devices::calculationRules(in.device()).brg16Modes});
    // The texts are needed before the code branch, since the setup is made from the final match's
    // texts and not from the numbers.
    const serial::eusart::Texts t = serial::eusart::texts(r);
    const bool possible = r.outcome == serial::eusart::Outcome::Calculated;
    if (in.wantsCode()) {
        // rfind with position 0 tests only the start of the word, so it accepts both "basic" and
        // "basic-registers" but not "c" or "asm". The check comes before the one for a possible
        // mode, so a missing bit location is reported first.
        if (in.code().rfind("basic", 0) == 0 && location.empty())
            in.refuse("brg16_bit", "brg16-bit-needed", {},
                "--brg16-bit: the PIC BASIC texts need the BRG16 bit's place (BAUDCON.3)");
        if (!possible)
            in.noCode("no-mode", {}, "No baud rate setting to set up");
        const snippets::EusartSetup setup
            = serial::eusart::setup(t.final, location, baud, shell::plainText(osc), kbaud);
        if (in.code() == "basic")
            return codeResponse(snippets::basic::eusartDefines(setup));
        if (in.code() == "basic-registers")
            return codeResponse(snippets::basic::eusartRegisters(setup));
        return codeResponse(codeOf(in, snippets::eusartCode(setup, in.device(), in.dialect())));
    }

    json modes = json::array();
    // The index packs both bits as 2 * BRG16 + BRGH: index 2 gives BRG16 = 1 and BRGH = 0, index 3
    // gives 1 and 1.
    for (int i = 0; i < 4; ++i) {
        const serial::eusart::Mode& m = r.modes[static_cast<std::size_t>(i)];
        // An impossible mode still takes its place as null. Leaving it out would shift the later
        // modes and make the lookup of the best one pick the wrong entry.
        if (!possible || !m.possible) {
            modes.push_back(nullptr);
            continue;
        }
        modes.push_back({{"brg16", i / 2}, {"brgh", i % 2}, {"spbrg", m.generator},
            {"calc_baud", wholeJson(m.calcBaud)}, {"error_percent", errorPercent(m.error)}});
    }
    json best = nullptr;
    if (possible) {
        // taken is BRGH within the pair
        const serial::eusart::Pair& pair = r.finalIs16 ? r.best16 : r.best8;
        // The test asks whether a mode was taken at all, so BRGH 0 counts as well. With the 16-bit
        // pair final and BRGH 1 taken, the index is 2 + 1 = 3; with the 8-bit pair and BRGH 0 it
        // is 0.
        if (pair.taken)
            best = modes[static_cast<std::size_t>((r.finalIs16 ? 2 : 0) + *pair.taken)];
    }
    json modeTexts = json::array();
    for (const serial::eusart::ModeTexts& m : t.modes)
        modeTexts.push_back(
            {{"spbrgh", m.spbrgh}, {"spbrg", m.spbrg}, {"calc_baud", m.calcBaud}, {"error", m.error}});
    json document {{"modes", modes}, {"best", best}, {"possible", possible},
        {"texts",
            {{"modes", modeTexts},
                {"final",
                    {{"error", t.final.error}, {"calc_baud", t.final.calcBaud}, {"spbrg", t.final.spbrg},
                        {"spbrgh", t.final.spbrgh}, {"brgh", t.final.brgh}, {"brg16", t.final.brg16}}}}}};

    Rows rows {{"", "SPBRGH", "SPBRG", "Calc baud", "Error %"}};
    // The names follow the same index order as the modes, BRGH changing fastest.
    const char* names[]
        = {"BRG16 = 0, BRGH = 0", "BRG16 = 0, BRGH = 1", "BRG16 = 1, BRGH = 0", "BRG16 = 1, BRGH = 1"};
    for (int i = 0; i < 4; ++i) {
        const serial::eusart::ModeTexts& m = t.modes[static_cast<std::size_t>(i)];
        rows.push_back({names[i], m.spbrgh, m.spbrg, m.calcBaud, m.error});
    }
    rows.push_back({"Final best match", t.final.spbrgh, t.final.spbrg, t.final.calcBaud, t.final.error});
    // The bits of the final match form a sixth cell, added only when there is a match to describe.
    if (possible)
        rows.back().push_back("BRG16 = " + t.final.brg16 + ", BRGH = " + t.final.brgh);
    return resultOf(std::move(document), tableText(rows));
}

// Finds the SERIN2/SEROUT2 mode number from the rate, drive, levels and parity. No oscillator or
// device is read, because the calculation takes neither. The two flags name the exceptions, so
// they are negated: with neither given, the output is driven and the levels are true.
Response serin2(Request& in)
{
    const bool kbaud = in.flag("kbaud");
    const std::string baud = baudText(in, serial::BaudRepair::NineThousandSixHundred);
    const std::string parity = in.choice("parity");
    // Any word other than "odd" and "even" means no parity.
    const serial::serin2::Parity p = parity == "odd" ? serial::serin2::Parity::Odd
        : parity == "even"                           ? serial::serin2::Parity::Even
                                                     : serial::serin2::Parity::None;
    const serial::serin2::Result r
        = serial::serin2::calculate({.baud = serial::wantedBaud(shell::readNumber(baud), kbaud),
            .driven = !in.flag("open"),
            .trueLevels = !in.flag("inverted"),
            .parity = p});
    if (in.wantsCode()) {
        // The code form consists of the odd parity DEFINE alone, so even parity and no parity have
        // nothing to return.
        if (!r.oddParity)
            in.noCode("no-parity-define", {}, "only odd parity has a DEFINE to copy");
        return codeResponse(snippets::basic::serin2OddParity()); // no line break, as the window copies it
    }
    const serial::serin2::Texts t = serial::serin2::texts(r);
    // The mode may be absent, and the JSON then holds null in its place.
    return resultOf({{"mode", r.mode ? json(*r.mode) : json(nullptr)}, {"odd_parity", r.oddParity},
                        {"texts", {{"mode", t.mode}}}},
        tableText({{"Mode", t.mode}}));
}

} // namespace brevant::api::handlers
