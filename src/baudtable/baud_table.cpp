// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "baudtable/baud_table.hpp"

#include "devices/max_clock.hpp"
#include "serial/baud_rate.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/usart_calc.hpp"
#include "shell/numtext.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brevant::baudtable {

namespace {

// An empty list gives false, which sends rowFor to the USART core; with no modes to copy, the row
// then has no cells.
bool anyBrg16(const std::vector<Mode>& modes)
{
    return std::any_of(modes.begin(), modes.end(), [](Mode m) { return m.brg16; });
}

// The EUSART numbers its modes 1 to 4 as BRG16, BRGH count up.
std::size_t eusartIndex(Mode m) { return (m.brg16 ? 2U : 0U) + (m.brgh ? 1U : 0U); }

// What the generator divides the clock by in each mode: baud = f / (divisor * (n + 1)).
double divisorOf(Mode m) { return m.brg16 ? (m.brgh ? 4 : 16) : (m.brgh ? 16 : 64); }

// A generator value of 0 is a setting like any other (the rate is the clock
// over the divisor), but the EUSART core counts only values above 0: the
// table fills that cell itself, with the core's rounding, so that a part
// with the 16-bit generator shows the same cell as a USART-only one.
std::optional<Cell> zeroCell(Mode m, double oscMHz, double baud)
{
    const double f = oscMHz * 1000000;
    const double divisor = divisorOf(m);
    // Solves baud = f / (divisor * (n + 1)) for n and goes on only when it rounds to 0. At 4 MHz,
    // 57600 baud and divisor 64, n is about 0.085, so the cell holds 0, the rate becomes 62500 and
    // the error about 0.085. The error is a fraction, not a percentage.
    if (shell::roundEven(f / (baud * divisor) - 1) != 0)
        return std::nullopt;
    const double calcBaud = shell::roundEven(f / divisor);
    const double error = shell::roundTo15Digits((calcBaud - baud) / baud);
    if (!std::isfinite(calcBaud) || !std::isfinite(error))
        return std::nullopt;
    return Cell {.mode = m, .reachable = true, .generator = 0, .calcBaud = calcBaud, .error = error};
}

// usartAnswer fills only the first two slots; rowFor needs the others only for BRG16 modes, and
// then it asks eusartAnswer. best is the core's own choice and may name a cell that is not
// reachable.
struct CoreAnswer {
    std::array<Cell, 4> byIndex; // by eusartIndex
    std::optional<Mode> best;
};

CoreAnswer eusartAnswer(double oscMHz, double baud)
{
    const serial::eusart::Result r = serial::eusart::calculate({.oscMHz = oscMHz, .baud = baud});
    CoreAnswer a;
    for (std::size_t i = 0; i < 4; ++i) {
        const serial::eusart::Mode& m = r.modes[i];
        // The reverse of eusartIndex: i of 2 or more means BRG16=1, odd means BRGH=1. The two must
        // change together, as rowFor picks cells through eusartIndex.
        a.byIndex[i] = {.mode = {.brg16 = i >= 2, .brgh = i % 2 == 1},
            .reachable = r.outcome == serial::eusart::Outcome::Calculated && m.possible && !m.clamped,
            .generator = m.generator,
            .calcBaud = m.calcBaud,
            .error = m.error};
        // Only a cell the core left unreachable is tried again, so a zero cell does not replace a
        // usable result of the core.
        if (!a.byIndex[i].reachable)
            if (const std::optional<Cell> zero = zeroCell(a.byIndex[i].mode, oscMHz, baud))
                a.byIndex[i] = *zero;
    }
    if (r.outcome == serial::eusart::Outcome::Calculated) {
        const serial::eusart::Pair& pair = r.finalIs16 ? r.best16 : r.best8;
        // The place taken within the pair is the BRGH bit. If the core took neither, best stays
        // empty and rowFor chooses by error.
        if (pair.taken)
            a.best = Mode {.brg16 = r.finalIs16, .brgh = *pair.taken == 1};
    }
    return a;
}

CoreAnswer usartAnswer(double oscMHz, double baud)
{
    const serial::usart::Result r = serial::usart::calculate({.oscMHz = oscMHz, .baud = baud});
    CoreAnswer a;
    for (std::size_t i = 0; i < 2; ++i) {
        const serial::usart::Setting& s = r.brgh[i];
        // With BRG16 off, eusartIndex is just the BRGH bit, so i serves as both.
        a.byIndex[i] = {.mode = {.brg16 = false, .brgh = i == 1},
            .reachable = !s.clamped && std::isfinite(s.error),
            .generator = s.spbrg,
            .calcBaud = s.calcBaud,
            .error = s.error};
    }
    a.best = Mode {.brg16 = false, .brgh = r.bestIsBrgh1};
    return a;
}

std::string dash() { return "-"; }

// The best mode of a row as the table names it: none beyond the red limit.
std::string bestText(const Row& row, bool withBrg16)
{
    if (row.namedBest())
        return modeName(row.namedBest()->mode, withBrg16);
    // Tells two cases apart: a reachable mode exists but its error is red, or no mode reaches the
    // rate at all, which gives the dash.
    return row.bestCell() ? std::string(NoneWithinLimit) : dash();
}

std::string quoted(const std::string& field, char separator)
{
    // Only the separator in use forces quotes, so a comma passes unchanged in text separated by
    // semicolons. Inner quotes are doubled: a"b becomes "a""b".
    if (field.find_first_of(std::string {separator, '"', '\r', '\n'}) == std::string::npos)
        return field;
    std::string q = "\"";
    for (const char c : field)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

} // namespace

std::vector<Mode> modesOf(const devices::Device& device)
{
    // A generic device passes without a USART of its own. For other devices without one the empty
    // list leads to rows without cells, and the finder then has no best cell for any rate.
    if (!device.generic && !device.hasUsart())
        return {};
    std::vector<Mode> modes {{false, false}, {false, true}};
    if (device.hasBrg16())
        modes.insert(modes.end(), {{true, false}, {true, true}});
    return modes;
}

std::string modeName(Mode mode, bool withBrg16)
{
    const std::string brgh = std::string("BRGH=") + (mode.brgh ? "1" : "0");
    return withBrg16 ? std::string("BRG16=") + (mode.brg16 ? "1 " : "0 ") + brgh : brgh;
}

std::string generatorName(Mode mode) { return mode.brg16 ? "SPBRGH:SPBRG" : "SPBRG"; }

Row rowFor(double oscMHz, double baud, const std::vector<Mode>& modes)
{
    const bool enhanced = anyBrg16(modes);
    // One 16-bit mode in the list is enough to take all cells of the row from the EUSART core.
    const CoreAnswer a = enhanced ? eusartAnswer(oscMHz, baud) : usartAnswer(oscMHz, baud);
    Row row {.baud = baud, .cells = {}, .best = std::nullopt};
    for (const Mode m : modes)
        row.cells.push_back(a.byIndex[eusartIndex(m)]);
    // The core's choice stands if it is among the requested modes and reachable, without comparing
    // errors. best is an index into row.cells, which follows the order of modes, not eusartIndex.
    for (std::size_t i = 0; i < row.cells.size(); ++i)
        if (a.best && row.cells[i].mode == *a.best && row.cells[i].reachable)
            row.best = i;
    // Otherwise the smallest error wins, regardless of sign. The strict comparison leaves a tie
    // with the mode listed first.
    if (!row.best)
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            if (row.cells[i].reachable
                && (!row.best || std::fabs(row.cells[i].error) < std::fabs(row.cells[*row.best].error)))
                row.best = i;
    return row;
}

const Cell* Row::namedBest() const
{
    // The pointer leads into this row's cells, so it is good only while the row lives unchanged.
    const Cell* cell = bestCell();
    return cell != nullptr && serial::errorLevel(cell->error) != serial::ErrorLevel::Red ? cell : nullptr;
}

bool Result::withBrg16() const { return anyBrg16(modes); }

Result calculate(const Inputs& in)
{
    Result r {.oscMHz = in.oscMHz, .modes = in.modes, .rows = {}};
    for (const double baud : StandardRates)
        r.rows.push_back(rowFor(in.oscMHz, baud, in.modes));
    return r;
}

Texts texts(const Result& result)
{
    const bool with16 = result.withBrg16();
    Texts t;
    for (const Mode m : result.modes) {
        t.modes.push_back(modeName(m, with16));
        t.generators.push_back(generatorName(m));
    }
    for (const Row& row : result.rows) {
        // Each line has the rate, two columns per mode and the best mode: 6 columns for two modes,
        // 10 for four. Unreachable cells still put in two dashes, which keeps the columns aligned.
        std::vector<std::string> line {shell::plainText(row.baud)};
        for (const Cell& c : row.cells) {
            line.push_back(c.reachable ? shell::plainText(c.generator) : dash());
            line.push_back(c.reachable ? serial::errorText(c.error) : dash());
        }
        line.push_back(bestText(row, with16));
        t.lines.push_back(std::move(line));
    }
    return t;
}

std::string delimited(const std::vector<std::vector<std::string>>& cells, char separator, const char* lineEnd)
{
    std::string text;
    for (const auto& line : cells) {
        for (std::size_t i = 0; i < line.size(); ++i)
            text += (i == 0 ? "" : std::string(1, separator)) + quoted(line[i], separator);
        // The last line gets its line end too.
        text += lineEnd;
    }
    return text;
}

FinderInputs finderInputs(const devices::Device& device, std::vector<double> rates, double maxErrorPercent)
{
    return {.rates = std::move(rates),
        .maxErrorPercent = maxErrorPercent,
        .modes = modesOf(device),
        .maxClockMHz = devices::maxClockMHz(device)};
}

FinderResult calculate(const FinderInputs& in)
{
    FinderResult result {.rates = in.rates,
        .maxErrorPercent = in.maxErrorPercent,
        .withBrg16 = anyBrg16(in.modes),
        .maxClockMHz = in.maxClockMHz,
        .clocksTried = 0,
        .crystals = {}};
    for (const double mhz : CommonClocksMHz) {
        if (mhz > in.maxClockMHz)
            continue;
        // Counted before the test for rates, so clocksTried is right even without any. That test
        // must stay: with no rates worstError would remain 0 and every clock would be listed as a
        // perfect fit.
        ++result.clocksTried;
        if (in.rates.empty())
            continue;
        Crystal c {.mhz = mhz, .fits = {}, .worstError = 0, .exact = true};
        for (const double baud : in.rates) {
            c.fits.push_back(rowFor(mhz, baud, in.modes));
            const Cell* best = c.fits.back().bestCell();
            // Infinity for a rate no mode reaches makes the clock fail any finite limit, however
            // well its other rates fit.
            const double error = best ? std::fabs(best->error) : std::numeric_limits<double>::infinity();
            c.worstError = std::max(c.worstError, error);
            c.exact = c.exact && error == 0;
        }
        // worstError is a fraction and the limit a percentage: 0.0016 counts as 0.16. The red
        // limit plays no part here.
        if (c.worstError * 100 <= in.maxErrorPercent)
            result.crystals.push_back(std::move(c));
    }
    // The stable sort keeps clocks with equal worst errors, such as several exact ones, in the
    // order of CommonClocksMHz.
    std::stable_sort(result.crystals.begin(), result.crystals.end(),
        [](const Crystal& a, const Crystal& b) { return a.worstError < b.worstError; });
    return result;
}

FitTexts fitTexts(const Row& fit, bool withBrg16)
{
    const Cell* best = fit.bestCell();
    if (best == nullptr)
        return {dash(), dash()};
    // Exactness is judged on the error itself, not on its formatted text.
    return {serial::errorText(best->error), modeName(best->mode, withBrg16), best->error == 0};
}

FinderTexts texts(const FinderResult& result)
{
    // maxClock stays empty when the device's limit is not below shell::MaxOsc, so a text there
    // means that the device narrowed the search.
    FinderTexts t {.rates = {},
        .maxError = shell::plainText(result.maxErrorPercent),
        .maxClock = result.maxClockMHz < shell::MaxOsc ? shell::plainText(result.maxClockMHz) : std::string(),
        .crystals = {}};
    for (const double baud : result.rates)
        t.rates.push_back(shell::plainText(baud));
    for (const Crystal& c : result.crystals) {
        CrystalTexts line {
            .mhz = shell::plainText(c.mhz), .worstError = serial::errorText(c.worstError), .fits = {}};
        for (const Row& fit : c.fits)
            line.fits.push_back(fitTexts(fit, result.withBrg16));
        t.crystals.push_back(std::move(line));
    }
    return t;
}

} // namespace brevant::baudtable
