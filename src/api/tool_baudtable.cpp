// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/number_reader.hpp"
#include "api/table_text.hpp"

#include "baudtable/baud_table.hpp"
#include "serial/baud_rate.hpp"

namespace brevant::api::handlers {

namespace {

using nlohmann::json;
using namespace baudtable;

// The baud-rate generator modes of the request's device; a device without a
// USART has none, and no table.
std::vector<Mode> usartModes(const Request& in)
{
    std::vector<Mode> modes = modesOf(in.device());
    // refuse() does not return, so callers get at least one mode.
    if (modes.empty())
        in.refuse("device", "no-usart", {std::string(in.device().name)},
            "--device: " + std::string(in.device().name) + " has no USART");
    return modes;
}

json modesJson(const std::vector<Mode>& modes, bool with16)
{
    json list = json::array();
    for (const Mode m : modes)
        list.push_back(modeName(m, with16));
    return list;
}

// The generator, rate and error keys are written only for a reachable cell, so a reader must test
// "reachable" first. The error is held as a fraction: 0.0016 is written as 0.16 percent.
json cellJson(const Cell& c, bool with16)
{
    json j {{"mode", modeName(c.mode, with16)}, {"brg16", c.mode.brg16 ? 1 : 0},
        {"brgh", c.mode.brgh ? 1 : 0}, {"reachable", c.reachable}};
    if (c.reachable)
        j.update({{"generator", c.generator}, {"calc_baud", wholeJson(c.calcBaud)},
            {"error_percent", c.error * 100}, {"error_text", serial::errorText(c.error)}});
    return j;
}

// A null pointer means there is no best mode to name, and becomes a JSON null.
json bestJson(const Cell* best, bool with16) { return best ? cellJson(*best, with16) : json(nullptr); }

// "9600,115200": whole rates above 0.
std::vector<double> ratesOf(Request& in)
{
    const std::string list = in.text("baud");
    std::vector<double> rates;
    std::size_t from = 0;
    // For "9600,115200" the first turn finds the comma at 4, reads "9600" and goes on from 5; the
    // second finds no comma, reads "115200" and returns. The piece after the last comma is read
    // too, even when it is empty, as in "9600,".
    while (true) {
        const std::size_t comma = list.find(',', from);
        const std::string one
            = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const std::optional<double> rate = readNumberText(one, NumberForm::Whole);
        if (!rate)
            in.refuse("baud", "not-whole", {"--baud", echoed(one)},
                "--baud: '" + echoed(one) + "' is not a whole number");
        // Written as a negation so that a value that is not a number, for which every comparison
        // is false, is refused as well.
        if (!(*rate > 0))
            in.refuse("baud", "rate-zero", {}, "--baud: a rate must be above 0");
        rates.push_back(*rate);
        // The return stands after the push, so the list holds at least one rate, in the order
        // given and with duplicates kept.
        if (comma == std::string::npos)
            return rates;
        from = comma + 1;
    }
}

// The English words of brevant-calc's tables, around the core's texts.

// The rate table: a heading line, then a line per rate.
Rows tableRows(const Texts& shown)
{
    // Each mode takes two columns, so four modes give 1 + 8 + 1 = 10 headings. The lines come
    // ready made from the texts, and their cells have to follow this same order.
    std::vector<std::string> headings {"Baud"};
    for (std::size_t m = 0; m < shown.modes.size(); ++m) {
        headings.push_back(shown.modes[m] + " " + shown.generators[m]);
        headings.push_back(shown.modes[m] + " error");
    }
    headings.emplace_back("Best");
    Rows rows {std::move(headings)};
    rows.insert(rows.end(), shown.lines.begin(), shown.lines.end());
    return rows;
}

// "0.16%, BRG16=0 BRGH=1", "0.0% exact, BRG16=1 BRGH=0". A listed crystal
// reaches every rate.
std::string fitText(const FitTexts& fit) { return fit.error + (fit.exact ? " exact" : "") + ", " + fit.mode; }

// The finder's list: "MHz", "Worst error", a column per rate holding its fit.
Rows finderRows(const FinderTexts& shown)
{
    std::vector<std::string> headings {"MHz", "Worst error"};
    headings.insert(headings.end(), shown.rates.begin(), shown.rates.end());
    Rows rows {std::move(headings)};
    for (const CrystalTexts& c : shown.crystals) {
        // The fits are added in their own order, so they must stand in the order of the rates that
        // head the columns.
        std::vector<std::string> line {c.mhz, c.worstError};
        for (const FitTexts& fit : c.fits)
            line.push_back(fitText(fit));
        rows.push_back(std::move(line));
    }
    return rows;
}

// "5 of 31 clocks give every ticked rate within 0.5 %": a request always
// asks for a rate.
std::string foundText(const FinderResult& result, const FinderTexts& shown)
{
    return std::to_string(result.crystals.size()) + " of " + std::to_string(result.clocksTried)
        + " clocks give every ticked rate within " + shown.maxError + " %";
}

// "Clocks up to 20 MHz only, the PIC16F628A's maximum. ...": the line under
// the finder's list where the device's maximum leaves clocks out, else empty.
std::string maxClockText(const devices::Device& device, const FinderTexts& shown)
{
    if (shown.maxClock.empty())
        return {};
    return "Clocks up to " + shown.maxClock + " MHz only, the " + std::string(device.name)
        + "'s maximum. With a PLL, the clock here is the one after the PLL, not the crystal.";
}

} // namespace

Response baudTable(Request& in)
{
    // Comes before the oscillator is read, so a device without a USART is refused for that and not
    // for its clock.
    const std::vector<Mode> modes = usartModes(in);
    const double oscMHz = in.oscillator();
    const Result table = calculate(Inputs {.oscMHz = oscMHz, .modes = modes});
    // Asked once for the whole table and handed to each cell, so that a mode has the same name in
    // the mode list, the cells and the best entry.
    const bool with16 = table.withBrg16();
    json rows = json::array();
    for (const Row& row : table.rows) {
        json cellsJson = json::array();
        for (const Cell& c : row.cells)
            cellsJson.push_back(cellJson(c, with16));
        rows.push_back({{"baud", wholeJson(row.baud)}, {"modes", cellsJson},
            {"best", bestJson(row.namedBest(), with16)}});
    }
    // The "csv" flag changes only the printed table; the JSON result is the same either way.
    return resultOf({{"osc_mhz", oscMHz}, {"device", std::string(in.device().name)},
                        {"modes", modesJson(table.modes, with16)}, {"rows", rows}},
        in.flag("csv") ? delimited(tableRows(texts(table)), ',', "\n") : tableText(tableRows(texts(table))));
}

Response crystals(Request& in)
{
    // The rates and the error limit are read before the device is checked, so a bad rate is the
    // refusal told when both are wrong.
    const std::vector<double> rates = ratesOf(in);
    const double maxError = in.quantity("max_error");
    // Called only for its refusal; the modes it returns are dropped.
    usartModes(in); // a device without a USART is refused
    const FinderInputs finder = finderInputs(in.device(), rates, maxError);
    const FinderResult found = calculate(finder);
    const FinderTexts shown = texts(found);
    json list = json::array();
    for (const Crystal& c : found.crystals) {
        json fits = json::array();
        // A fit is exact only when its error is exactly 0, with no tolerance.
        for (const Row& fit : c.fits)
            fits.push_back({{"baud", wholeJson(fit.baud)},
                {"best", bestJson(fit.bestCell(), found.withBrg16)}, {"exact", fit.bestCell()->error == 0}});
        list.push_back({{"mhz", c.mhz}, {"worst_error_percent", c.worstError * 100}, {"exact", c.exact},
            {"fits", fits}});
    }
    json rateList = json::array();
    for (const double rate : rates)
        rateList.push_back(wholeJson(rate));
    // Kept in a variable because the same line goes into the JSON texts and under the printed
    // table.
    const std::string foundLine = foundText(found, shown);
    json textsJson {{"found", foundLine}};
    std::string table = tableText(finderRows(shown)) + foundLine + '\n';
    // Where the device's maximum leaves no clock out, the "max_clock" key is absent, not empty,
    // and the table gets no extra line.
    if (const std::string limit = maxClockText(in.device(), shown); !limit.empty()) {
        textsJson["max_clock"] = limit;
        table += limit + '\n';
    }
    // The error limit is reported from the finder's inputs, so it is the figure the search worked
    // with.
    return resultOf({{"rates", rateList}, {"max_error_percent", finder.maxErrorPercent}, {"crystals", list},
                        {"texts", textsJson}},
        table);
}

} // namespace brevant::api::handlers
