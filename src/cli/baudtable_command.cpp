// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "baudtable/baud_table.hpp"
#include "cli/command.hpp"
#include "devices/device.hpp"
#include "serial/baud_rate.hpp"
#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <algorithm>

namespace brevant::cli {
namespace {

using namespace baudtable;

// The device by --device, with a USART: its modes are the table's.
const devices::Device& deviceWithUsart(const std::string& name)
{
    // The reference returned below is to the device this lookup points at, not to the local Lookup
    // itself.
    const devices::Lookup found = devices::findDevice(name);
    if (found.device == nullptr) {
        // Hints A and B give " (nearest: A, B)"; with no hints the whole bracket is left out of
        // the message.
        std::string hints;
        for (const std::string_view hint : found.hints)
            hints += (hints.empty() ? "" : ", ") + std::string(hint);
        throw UsageError(
            "--device: no device '" + name + "'" + (hints.empty() ? "" : " (nearest: " + hints + ")"));
    }
    // Refusing an empty list here means callers can rely on modesOf giving at least one mode for
    // the returned device.
    if (modesOf(*found.device).empty())
        throw UsageError("--device: " + std::string(found.device->name) + " has no USART");
    return *found.device;
}

// with16 goes on to modeName. The caller must pass the same value here as to cellJson, or one mode
// could be named differently in the list and in the cells.
nlohmann::json modesJson(const std::vector<Mode>& modes, bool with16)
{
    nlohmann::json list = nlohmann::json::array();
    for (const Mode m : modes)
        list.push_back(modeName(m, with16));
    return list;
}

// The keys depend on the cell: an unreachable one carries only its mode, the two flags and
// reachable = false, so a consumer must test reachable before reading the numbers.
nlohmann::json cellJson(const Cell& c, bool with16)
{
    nlohmann::json j {{"mode", modeName(c.mode, with16)}, {"brg16", c.mode.brg16}, {"brgh", c.mode.brgh},
        {"reachable", c.reachable}};
    // c.error is a fraction: 0.0016 is written as error_percent 0.16. errorText takes the fraction
    // unscaled.
    if (c.reachable)
        j.update({{"generator", c.generator}, {"calc_baud", c.calcBaud}, {"error_percent", c.error * 100},
            {"error_text", serial::errorText(c.error)}});
    return j;
}

// A row without a best cell gives JSON null, so the "best" key is present either way.
nlohmann::json bestJson(const Row& row, bool with16)
{
    return row.bestCell() ? cellJson(*row.bestCell(), with16) : nlohmann::json(nullptr);
}

struct BaudTableOptions {
    std::string osc;
    bool csv = false;
};

struct CrystalsOptions {
    std::string baud;
    // Kept as text so that the default passes through quantity() just like a typed value.
    std::string maxError = shell::plainText(DefaultMaxErrorPercent);
};

// "9600,19200" as whole rates above 0.
std::vector<double> ratesOf(const std::string& list)
{
    // Rates keep the order they were typed in, and duplicates stay.
    std::vector<double> rates;
    std::size_t from = 0;
    while (true) {
        // For "9600,19200" the first comma is at 4, so substr(0, 4) gives 9600 and from becomes 5.
        // The next search gives npos; the count npos - 5 is cut at the end of the string, which
        // gives 19200 and ends the loop.
        const std::size_t comma = list.find(',', from);
        const double rate = wholeQuantity("--baud", list.substr(from, comma - from));
        // Written as a negation so that a NaN would be refused too.
        if (!(rate > 0))
            throw UsageError("--baud: a rate must be above 0");
        rates.push_back(rate);
        if (comma == std::string::npos)
            return rates;
        from = comma + 1;
    }
}

} // namespace

Command baudTableCommand()
{
    // Shared by both lambdas: parsing fills it through the first, and the action reads it later,
    // after this function has returned.
    auto options = std::make_shared<BaudTableOptions>();
    return {
        .name = "baud-table",
        .description = "Baud table: every standard rate at one clock, in each generator mode of the device",
        .options =
            [options](CLI::App& app) {
                app.add_option("--osc", options->osc, "The oscillator in MHz")->required();
                app.add_flag("--csv", options->csv, "Print the table as CSV");
            },
        .action =
            [options](const Common& common, const Output& output) {
                checkCodeForm(common, {});
                // Tested before the device and the oscillator are read, so this conflict is
                // reported ahead of errors in their values and without an oscillator note.
                if (common.json && options->csv)
                    throw UsageError("--csv: give either --csv or --json");
                const devices::Device& device = deviceWithUsart(common.device);
                const double oscMHz = oscillator(options->osc, output);
                const Table table = calculate(oscMHz, modesOf(device));
                // Taken once for the whole table and handed to each JSON helper, which keeps the
                // mode names consistent.
                const bool with16 = table.withBrg16();
                if (common.json) {
                    nlohmann::json rows = nlohmann::json::array();
                    for (const Row& row : table.rows) {
                        // One entry per cell, in the order of the row; unreachable modes are kept
                        // rather than skipped.
                        nlohmann::json modes = nlohmann::json::array();
                        for (const Cell& c : row.cells)
                            modes.push_back(cellJson(c, with16));
                        rows.push_back(
                            {{"baud", row.baud}, {"modes", modes}, {"best", bestJson(row, with16)}});
                    }
                    // The device name comes from the record found, not from the text typed after
                    // --device.
                    printJson(output.out,
                        {{"osc_mhz", oscMHz}, {"device", std::string(device.name)},
                            {"modes", modesJson(table.modes, with16)}, {"rows", rows}});
                    return 0;
                }
                // CSV and the aligned table print the same cells, so a change to cells() shows in
                // both.
                if (options->csv)
                    output.out << delimited(cells(table), ',', "\n");
                else
                    printTable(output.out, cells(table));
                return 0;
            },
    };
}

Command crystalsCommand()
{
    auto options = std::make_shared<CrystalsOptions>();
    return {
        .name = "crystals",
        .description = "Crystal finder: the common clocks that give every wanted rate within an error",
        .options =
            [options](CLI::App& app) {
                app.add_option("--baud", options->baud, "The rates needed, RATE[,RATE...]")->required();
                // The 0.5 in this help is fixed text, apart from DefaultMaxErrorPercent, so the
                // two have to be changed together.
                app.add_option(
                    "--max-error", options->maxError, "The largest error in percent (default 0.5)");
            },
        .action =
            [options](const Common& common, const Output& output) {
                checkCodeForm(common, {});
                // Braced initialisers run from left to right: a bad --baud is reported first, then
                // --max-error, then --device.
                const FinderInputs in {.rates = ratesOf(options->baud),
                    .maxErrorPercent = quantity("--max-error", options->maxError),
                    .modes = modesOf(deviceWithUsart(common.device))};
                const std::vector<Crystal> found = findCrystals(in);
                // There is no Table here to ask, so the flag comes from the modes searched: one
                // mode with brg16 is enough to set it.
                const bool with16
                    = std::any_of(in.modes.begin(), in.modes.end(), [](Mode m) { return m.brg16; });
                if (common.json) {
                    nlohmann::json list = nlohmann::json::array();
                    for (const Crystal& c : found) {
                        nlohmann::json fits = nlohmann::json::array();
                        // A rate counts as exact only when its error is zero itself, not merely
                        // small enough to be printed as zero.
                        for (const Row& fit : c.fits)
                            fits.push_back({{"baud", fit.baud}, {"best", bestJson(fit, with16)},
                                {"exact", fit.bestCell()->error == 0}});
                        // worstError is a fraction like the cell errors, so it is scaled to
                        // percent, the unit of max_error_percent.
                        list.push_back({{"mhz", c.mhz}, {"worst_error_percent", c.worstError * 100},
                            {"exact", c.exact}, {"fits", fits}});
                    }
                    printJson(output.out,
                        {{"rates", in.rates}, {"max_error_percent", in.maxErrorPercent}, {"crystals", list},
                            {"texts", {{"found", foundText(found.size(), in)}}}});
                    return 0;
                }
                printTable(output.out, cells(found, in));
                // Printed for an empty result as well: finding no crystal is an answer with status
                // 0, not an error.
                output.out << foundText(found.size(), in) << '\n';
                return 0;
            },
    };
}

} // namespace brevant::cli
