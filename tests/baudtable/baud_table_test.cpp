// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "baudtable/baud_table.hpp"

#include "devices/device.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/usart_calc.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace brevant::baudtable {
namespace {

const std::vector<Mode> FourModes = modesOf(devices::genericDevice());
const std::vector<Mode> BrghModes {{false, false}, {false, true}};

Result tableAt(double oscMHz, const std::vector<Mode>& modes)
{
    return calculate(Inputs {.oscMHz = oscMHz, .modes = modes});
}

std::size_t eusartIndex(Mode m) { return (m.brg16 ? 2U : 0U) + (m.brgh ? 1U : 0U); }

// Every cell is the EUSART core's mode for that clock and rate, but for a
// generator value of 0, which the core leaves out and the table shows; the
// row's best is the core's final best match whenever that one is in reach.
TEST(BaudTable, EveryCellIsTheEusartCores)
{
    for (const double osc : {1.0, 4.0, 11.0592, 20.0, 64.0}) {
        const Result table = tableAt(osc, FourModes);
        ASSERT_EQ(table.rows.size(), StandardRates.size());
        for (const Row& row : table.rows) {
            SCOPED_TRACE(testing::Message() << osc << " MHz, " << row.baud << " baud");
            const serial::eusart::Result want = serial::eusart::calculate({.oscMHz = osc, .baud = row.baud});
            ASSERT_EQ(row.cells.size(), 4U);
            for (const Cell& cell : row.cells) {
                const serial::eusart::Mode& m = want.modes[eusartIndex(cell.mode)];
                if (!(m.possible && !m.clamped)) {
                    EXPECT_TRUE(!cell.reachable || cell.generator == 0);
                    continue;
                }
                EXPECT_TRUE(cell.reachable);
                EXPECT_EQ(cell.generator, m.generator);
                EXPECT_EQ(cell.calcBaud, m.calcBaud);
                EXPECT_EQ(cell.error, m.error);
            }
            if (want.outcome != serial::eusart::Outcome::Calculated) {
                EXPECT_EQ(row.best.has_value(),
                    std::any_of(
                        row.cells.begin(), row.cells.end(), [](const Cell& c) { return c.reachable; }));
                continue;
            }
            const serial::eusart::Pair& pair = want.finalIs16 ? want.best16 : want.best8;
            const Mode coreBest {.brg16 = want.finalIs16, .brgh = *pair.taken == 1};
            const Cell& coreCell = row.cells[eusartIndex(coreBest)];
            ASSERT_TRUE(row.best || !coreCell.reachable);
            if (coreCell.reachable) {
                EXPECT_EQ(row.bestCell()->mode, coreBest);
            }
        }
    }
}

TEST(BaudTable, AUsartOnlyTableIsTheUsartCores)
{
    for (const double osc : {3.6864, 20.0, 64.0}) {
        const Result table = tableAt(osc, BrghModes);
        for (const Row& row : table.rows) {
            SCOPED_TRACE(testing::Message() << osc << " MHz, " << row.baud << " baud");
            const serial::usart::Result want = serial::usart::calculate({.oscMHz = osc, .baud = row.baud});
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(row.cells[i].reachable, !want.brgh[i].clamped);
                EXPECT_EQ(row.cells[i].generator, want.brgh[i].spbrg);
                EXPECT_EQ(row.cells[i].error, want.brgh[i].error);
            }
            if (!want.brgh[want.bestIsBrgh1 ? 1 : 0].clamped) {
                EXPECT_EQ(*row.best, want.bestIsBrgh1 ? 1U : 0U);
            }
        }
    }
}

TEST(BaudTable, ModesComeFromTheDevice)
{
    EXPECT_EQ(FourModes.size(), 4U);
    const auto modesOfPart = [](const char* name) { return modesOf(*devices::findDevice(name).device); };
    EXPECT_EQ(modesOfPart("16F628A"), BrghModes); // a USART without BRG16
    EXPECT_EQ(modesOfPart("16F886").size(), 4U); // an EUSART
    EXPECT_TRUE(modesOfPart("16F84A").empty()); // no USART
}

// The texts: the names of the modes, a known row, dashes where a mode is out
// of reach.
TEST(BaudTable, TextsShowTheRows)
{
    const Texts text = texts(tableAt(20, FourModes));
    EXPECT_EQ(text.modes,
        (std::vector<std::string> {"BRG16=0 BRGH=0", "BRG16=0 BRGH=1", "BRG16=1 BRGH=0", "BRG16=1 BRGH=1"}));
    EXPECT_EQ(text.generators, (std::vector<std::string> {"SPBRG", "SPBRG", "SPBRGH:SPBRG", "SPBRGH:SPBRG"}));
    ASSERT_EQ(text.lines.size(), StandardRates.size());
    EXPECT_EQ(text.lines[0],
        (std::vector<std::string> {
            "300", "-", "-", "-", "-", "4166", "0.0%", "16666", "0.0%", "BRG16=1 BRGH=0"}));
    // 9600: the 16-bit modes give 9600 almost exactly (tie to BRGH = 0).
    EXPECT_EQ(text.lines[5],
        (std::vector<std::string> {
            "9600", "32", "-1.35%", "129", "0.16%", "129", "0.16%", "520", "-0.03%", "BRG16=1 BRGH=1"}));
    // 1 MBaud at 20 MHz: only BRGH = 1 of the 16-bit generator with 4 comes near.
    EXPECT_EQ(text.lines.back().front(), "1000000");
    EXPECT_EQ(text.lines.back().back(), "BRG16=1 BRGH=1");

    const Texts usartOnly = texts(tableAt(20, BrghModes));
    EXPECT_EQ(usartOnly.modes, (std::vector<std::string> {"BRGH=0", "BRGH=1"}));
    EXPECT_EQ(usartOnly.generators, (std::vector<std::string> {"SPBRG", "SPBRG"}));
    EXPECT_EQ(usartOnly.lines[0], (std::vector<std::string> {"300", "-", "-", "-", "-", "-"}));
}

// The 8-bit cells are the same for Generic PIC and a USART-only part: a
// generator value that fits (0 included, however the rate rounds to it) is a
// setting; one below 0 or above 255 is a dash.
TEST(BaudTable, EightBitCellsAreTheSameOnEveryDevice)
{
    struct Case {
        double oscMHz;
        double baud;
        std::vector<std::string> cells; // BRGH = 0 value and error, BRGH = 1 value and error
    };
    const std::vector<Case> cases {
        {20, 230400, {"0", "35.63%", "4", "8.51%"}},
        {18.432, 460800, {"0", "-37.5%", "2", "-16.67%"}},
        {18.432, 921600, {"-", "-", "0", "25.0%"}},
        {4, 250000, {"-", "-", "0", "0.0%"}},
        {20, 300, {"-", "-", "-", "-"}},
        {20, 9600, {"32", "-1.35%", "129", "0.16%"}},
    };
    const std::vector<Mode> usartOnly = modesOf(*devices::findDevice("16F628A").device);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oscMHz << " MHz, " << c.baud << " baud");
        for (const std::vector<Mode>& modes : {FourModes, usartOnly}) {
            const Texts text = texts(
                Result {.oscMHz = c.oscMHz, .modes = modes, .rows = {rowFor(c.oscMHz, c.baud, modes)}});
            ASSERT_EQ(text.lines.size(), 1U);
            EXPECT_EQ(
                std::vector<std::string>(text.lines[0].begin() + 1, text.lines[0].begin() + 5), c.cells);
        }
    }
    // The 16-bit generator at 0: 4 MHz over 4 is 1 MBaud exactly.
    const Row fast = rowFor(4, 1000000, FourModes);
    ASSERT_TRUE(fast.cells[3].reachable);
    EXPECT_EQ(fast.cells[3].generator, 0);
    EXPECT_EQ(fast.cells[3].error, 0);
    EXPECT_EQ(fast.namedBest(), &fast.cells[3]);
}

// The table names a best mode up to the red limit: 2.0 % is amber and named,
// 2.01 % is red and names none; a row no mode reaches keeps its dash.
TEST(BaudTable, NamesNoBestBeyondTheRedLimit)
{
    struct Case {
        double oscMHz; // 9600 baud: only BRGH = 1 at SPBRG 0 reaches it
        std::string error;
        std::string best;
    };
    const std::vector<Case> cases {
        {0.156672, "2.0%", "BRGH=1"},
        {0.15668736, "2.01%", "none within 2 %"},
        {0.01, "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oscMHz);
        const Result table {
            .oscMHz = c.oscMHz, .modes = BrghModes, .rows = {rowFor(c.oscMHz, 9600, BrghModes)}};
        const Row& row = table.rows[0];
        const std::vector<std::string> line = texts(table).lines[0];
        EXPECT_EQ(line[4], c.error);
        EXPECT_EQ(line.back(), c.best);
        EXPECT_EQ(row.namedBest() != nullptr, c.best == "BRGH=1");
        // The best reachable mode stays known (the row still opens in the USART window).
        EXPECT_EQ(row.bestCell() != nullptr, c.best != "-");
    }
}

TEST(BaudTable, DelimitedTextQuotesOnlyWhatNeedsIt)
{
    const std::vector<std::vector<std::string>> rows {{"Baud", "a,b"}, {"9600", "say \"hi\""}};
    EXPECT_EQ(delimited(rows, '\t', "\r\n"), "Baud\ta,b\r\n9600\t\"say \"\"hi\"\"\"\r\n");
    EXPECT_EQ(delimited(rows, ',', "\n"), "Baud,\"a,b\"\n9600,\"say \"\"hi\"\"\"\n");
}

std::vector<double> ratesUpTo(double top)
{
    std::vector<double> rates;
    std::copy_if(StandardRates.begin(), StandardRates.end(), std::back_inserter(rates),
        [top](double r) { return r <= top; });
    return rates;
}

const Crystal* crystalOf(const std::vector<Crystal>& list, double mhz)
{
    const auto it = std::find_if(list.begin(), list.end(), [mhz](const Crystal& c) { return c.mhz == mhz; });
    return it == list.end() ? nullptr : &*it;
}

// The baud-rate crystals give every standard rate up to 115200 exactly in
// some mode; 20 MHz does not.
TEST(CrystalFinder, KnowsTheBaudRateCrystals)
{
    const FinderInputs exactOnly {.rates = ratesUpTo(115200), .maxErrorPercent = 0, .modes = FourModes};
    const std::vector<Crystal> exact = calculate(exactOnly).crystals;
    for (const double mhz : {7.3728, 11.0592, 14.7456, 18.432}) {
        const Crystal* c = crystalOf(exact, mhz);
        ASSERT_NE(c, nullptr) << mhz;
        EXPECT_TRUE(c->exact);
        EXPECT_EQ(c->worstError, 0);
    }
    EXPECT_EQ(crystalOf(exact, 20), nullptr);
    EXPECT_TRUE(std::all_of(exact.begin(), exact.end(), [](const Crystal& c) { return c.exact; }));

    const std::vector<Crystal> at115200
        = calculate(FinderInputs {.rates = {115200}, .maxErrorPercent = 100, .modes = FourModes}).crystals;
    const Crystal* twenty = crystalOf(at115200, 20);
    ASSERT_NE(twenty, nullptr);
    EXPECT_FALSE(twenty->exact);
    EXPECT_GT(twenty->worstError, 0);
    const FitTexts fit = fitTexts(twenty->fits[0], true);
    EXPECT_EQ(fit.error, "0.94%");
    EXPECT_EQ(fit.mode, "BRG16=1 BRGH=1");
    EXPECT_FALSE(fit.exact);
}

TEST(CrystalFinder, OrdersByWorstErrorWithinTheLimit)
{
    const FinderInputs in {.rates = {DefaultFinderRates.begin(), DefaultFinderRates.end()},
        .maxErrorPercent = DefaultMaxErrorPercent,
        .modes = FourModes};
    const FinderResult result = calculate(in);
    const std::vector<Crystal>& list = result.crystals;
    ASSERT_FALSE(list.empty());
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_LE(list[i - 1].worstError, list[i].worstError);
        if (list[i - 1].worstError == list[i].worstError) {
            EXPECT_LT(list[i - 1].mhz, list[i].mhz);
        }
    }
    for (const Crystal& c : list) {
        EXPECT_LE(c.worstError * 100, 0.5) << c.mhz;
        ASSERT_EQ(c.fits.size(), in.rates.size());
        double worst = 0;
        for (const Row& fit : c.fits)
            worst = std::max(worst, std::fabs(fit.bestCell()->error));
        EXPECT_EQ(worst, c.worstError) << c.mhz;
    }
    EXPECT_EQ(list.front().mhz, 1.8432); // the smallest exact crystal
    EXPECT_EQ(crystalOf(list, 20), nullptr); // 0.94 % at 115200
    const FinderTexts text = texts(result);
    EXPECT_EQ(text.rates, (std::vector<std::string> {"9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(text.maxError, "0.5");
    ASSERT_EQ(text.crystals.size(), list.size());
    EXPECT_EQ(text.crystals[0].mhz, "1.8432");
    EXPECT_EQ(text.crystals[0].worstError, "0.0%");
    ASSERT_EQ(text.crystals[0].fits.size(), in.rates.size());
    EXPECT_EQ(text.crystals[0].fits[0].error, "0.0%");
    EXPECT_EQ(text.crystals[0].fits[0].mode, "BRG16=1 BRGH=0");
    EXPECT_TRUE(text.crystals[0].fits[0].exact);
}

TEST(CrystalFinder, LeavesOutClocksAboveTheMaximumAndRatesOutOfReach)
{
    const FinderInputs in {.rates = {9600}, .maxErrorPercent = 100, .modes = FourModes, .maxClockMHz = 20};
    const FinderResult upTo20 = calculate(in);
    EXPECT_EQ(upTo20.clocksTried, 24U); // 1 to 20 MHz
    for (const Crystal& c : upTo20.crystals)
        EXPECT_LE(c.mhz, 20);
    // 1 MBaud is out of every mode's reach below 2 MHz: never listed, whatever
    // the limit; 4 MHz gives it exactly with a generator value of 0.
    const std::vector<Crystal> fast
        = calculate(FinderInputs {.rates = {1000000}, .maxErrorPercent = 1e9, .modes = FourModes}).crystals;
    EXPECT_EQ(crystalOf(fast, 1.8432), nullptr);
    ASSERT_NE(crystalOf(fast, 4), nullptr);
    EXPECT_TRUE(crystalOf(fast, 4)->exact);
    EXPECT_EQ(crystalOf(fast, 4)->fits[0].bestCell()->generator, 0);
}

// The finder for a device tries the clocks up to the device's maximum and in
// its modes; its texts name that maximum only where it leaves clocks out.
TEST(CrystalFinder, FollowsTheDevicesMaximumClock)
{
    const devices::Device& pic16f628a = *devices::findDevice("16F628A").device;
    const FinderResult upTo20 = calculate(finderInputs(pic16f628a, {9600, 115200}, 100));
    EXPECT_EQ(upTo20.clocksTried, 24U);
    EXPECT_FALSE(upTo20.withBrg16);
    EXPECT_NE(crystalOf(upTo20.crystals, 20), nullptr);
    for (const double above : {22.1184, 24.0, 48.0})
        EXPECT_EQ(crystalOf(upTo20.crystals, above), nullptr) << above;
    EXPECT_EQ(texts(upTo20).maxClock, "20");

    for (const char* unlimited : {"Generic PIC", "18F26K22"}) {
        const devices::Device& device = *devices::findDevice(unlimited).device;
        const FinderResult all = calculate(finderInputs(device, {9600, 115200}, 100));
        EXPECT_EQ(all.clocksTried, CommonClocksMHz.size()) << unlimited;
        EXPECT_NE(crystalOf(all.crystals, 48), nullptr) << unlimited;
        EXPECT_EQ(texts(all).maxClock, "") << unlimited;
    }
}

// Without a rate nothing is asked, and no clock is listed; the clocks tried
// are still counted.
TEST(CrystalFinder, ListsNothingWithoutARate)
{
    const FinderResult none
        = calculate(FinderInputs {.rates = {}, .maxErrorPercent = 100, .modes = FourModes});
    EXPECT_TRUE(none.crystals.empty());
    EXPECT_EQ(none.clocksTried, CommonClocksMHz.size());
    EXPECT_TRUE(none.withBrg16);
    EXPECT_FALSE(
        calculate(FinderInputs {.rates = {9600}, .maxErrorPercent = 1, .modes = BrghModes}).withBrg16);
}

} // namespace
} // namespace brevant::baudtable
