// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The baud table page's calls: the texts the window's core gives for its two
// panels, which the baud-table and crystals requests do not carry as the
// window shows them (the dashes, the generator names, the number of clocks
// tried, the finder's start values), and the rules of the window's cells.
//
//   baudTableTexts(oscText, device)      {device, modes, generators, lines, best, bestBrg16,
//                                        named, noneWithinLimit}: the device's name as the
//                                        table has it, the rate table of baudtable::texts,
//                                        the best mode of each line (-1: none) and whether
//                                        it is a 16-bit one (the EUSART's), the mode the
//                                        table names and marks bold (-1: none within the
//                                        red limit), the Best text of a line naming none
//   baudFinderStart()                    {rates, ticked, maxError}: the finder's rate
//                                        texts, those ticked at the start, the limit
//   baudFinderTexts(ticked, maxErrorText, device)
//                                        {rates, maxError, clocksTried, device, maxClock,
//                                        crystals}: the finder for the ticked rates (one
//                                        boolean a rate) up to the device's maximum clock,
//                                        maxClock its text where it leaves clocks out ("")
//   baudDelimited(cells, separator)      the rows of texts with separator between the
//                                        fields and CR LF after each, quoted as CSV quotes
//
// The device is looked up as a request's is; a name not in the table is
// Generic PIC.

#include "baudtable/baud_table.hpp"
#include "devices/device.hpp"
#include "shell/numtext.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace {

using emscripten::val;
namespace bt = brevant::baudtable;

val texts(const std::vector<std::string>& list)
{
    val array = val::array();
    for (const std::string& text : list)
        array.call<void>("push", text);
    return array;
}

const brevant::devices::Device& deviceNamed(const std::string& name)
{
    const brevant::devices::Lookup found = brevant::devices::findDevice(name);
    return found.device != nullptr ? *found.device : brevant::devices::genericDevice();
}

val tableTexts(const std::string& oscText, const std::string& device)
{
    const brevant::devices::Device& chosen = deviceNamed(device);
    const bt::Result table = bt::calculate(
        bt::Inputs {.oscMHz = brevant::shell::readNumber(oscText), .modes = bt::modesOf(chosen)});
    const bt::Texts shown = bt::texts(table);
    val lines = val::array();
    val best = val::array();
    val bestBrg16 = val::array();
    val named = val::array();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        lines.call<void>("push", texts(shown.lines[r]));
        const bt::Row& row = table.rows[r];
        best.call<void>("push", row.best ? static_cast<int>(*row.best) : -1);
        bestBrg16.call<void>("push", row.bestCell() != nullptr && row.bestCell()->mode.brg16);
        named.call<void>(
            "push", row.namedBest() != nullptr ? static_cast<int>(row.namedBest() - row.cells.data()) : -1);
    }
    val result = val::object();
    result.set("device", std::string(chosen.name));
    result.set("modes", texts(shown.modes));
    result.set("generators", texts(shown.generators));
    result.set("lines", lines);
    result.set("best", best);
    result.set("bestBrg16", bestBrg16);
    result.set("named", named);
    result.set("noneWithinLimit", std::string(bt::NoneWithinLimit));
    return result;
}

val finderStart()
{
    val rates = val::array();
    val ticked = val::array();
    for (const double rate : bt::StandardRates) {
        rates.call<void>("push", brevant::shell::plainText(rate));
        bool isDefault = false;
        for (const double chosen : bt::DefaultFinderRates)
            isDefault = isDefault || chosen == rate;
        ticked.call<void>("push", isDefault);
    }
    val start = val::object();
    start.set("rates", rates);
    start.set("ticked", ticked);
    start.set("maxError", brevant::shell::plainText(bt::DefaultMaxErrorPercent));
    return start;
}

val finderTexts(const val& ticked, const std::string& maxErrorText, const std::string& device)
{
    const brevant::devices::Device& chosen = deviceNamed(device);
    std::vector<double> rates;
    const unsigned count = ticked["length"].as<unsigned>();
    for (std::size_t i = 0; i < bt::StandardRates.size() && i < count; ++i)
        if (ticked[i].as<bool>())
            rates.push_back(bt::StandardRates[i]);
    const bt::FinderResult found
        = bt::calculate(bt::finderInputs(chosen, std::move(rates), brevant::shell::readNumber(maxErrorText)));
    const bt::FinderTexts shown = bt::texts(found);
    val crystals = val::array();
    for (std::size_t c = 0; c < shown.crystals.size(); ++c) {
        const bt::CrystalTexts& crystal = shown.crystals[c];
        val fits = val::array();
        for (const bt::FitTexts& fit : crystal.fits) {
            val one = val::object();
            one.set("error", fit.error);
            one.set("mode", fit.mode);
            one.set("exact", fit.exact);
            fits.call<void>("push", one);
        }
        val line = val::object();
        line.set("mhz", crystal.mhz);
        line.set("worstError", crystal.worstError);
        line.set("exact", found.crystals[c].exact);
        line.set("fits", fits);
        crystals.call<void>("push", line);
    }
    val result = val::object();
    result.set("rates", texts(shown.rates));
    result.set("maxError", shown.maxError);
    result.set("clocksTried", static_cast<unsigned>(found.clocksTried));
    result.set("device", std::string(chosen.name));
    result.set("maxClock", shown.maxClock);
    result.set("crystals", crystals);
    return result;
}

std::string delimitedText(const val& cells, const std::string& separator)
{
    std::vector<std::vector<std::string>> rows;
    const unsigned count = cells["length"].as<unsigned>();
    for (unsigned r = 0; r < count; ++r) {
        const val line = cells[r];
        std::vector<std::string> fields;
        const unsigned width = line["length"].as<unsigned>();
        for (unsigned c = 0; c < width; ++c)
            fields.push_back(line[c].as<std::string>());
        rows.push_back(std::move(fields));
    }
    return bt::delimited(rows, separator.empty() ? ',' : separator[0], brevant::shell::CrLf);
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_baud_table)
{
    emscripten::function("baudTableTexts", &tableTexts);
    emscripten::function("baudFinderStart", &finderStart);
    emscripten::function("baudFinderTexts", &finderTexts);
    emscripten::function("baudDelimited", &delimitedText);
}
