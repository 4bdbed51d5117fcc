// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_helper.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace brevant::timer::helper {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// Expected texts of one pass. The four lists have a line for each accepted prescaler, ended in CR
// LF, and the last three fields repeat the best match alone. A pass without a match has "" in all
// seven. The pointers own nothing, so the strings behind them must outlive the comparison.
struct WantedTexts {
    const char* preload;
    const char* prescaler;
    const char* calc;
    const char* err;
    const char* bestPreload;
    const char* bestPrescaler;
    const char* bestErr;
};

// Uses EXPECT rather than ASSERT, so one run reports every text of the pass that differs. The
// calculated list goes through englishLines first, because its lines carry units.
void expectPass(const helper::PassTexts& got, const WantedTexts& want)
{
    EXPECT_EQ(got.preloadList, want.preload);
    EXPECT_EQ(got.prescalerList, want.prescaler);
    EXPECT_EQ(shell::englishLines(got.calcList), want.calc);
    EXPECT_EQ(got.errList, want.err);
    EXPECT_EQ(got.bestPreload, want.bestPreload);
    EXPECT_EQ(got.bestPrescaler, want.bestPrescaler);
    EXPECT_EQ(got.bestErr, want.bestErr);
}

// What a search gives in numbers and as shown.
struct Shown {
    Result result;
    Texts texts;
};

// Formats the very result it returns, so a test can check the numbers and the texts of one search
// against each other.
Shown search(const Inputs& in)
{
    const Result result = calculate(in);
    return {result, texts(result)};
}

struct SearchCase {
    const char* name;
    // In order: oscillator in MHz, reload time in instruction cycles, wanted interval or
    // frequency, and its unit. The prescaler limit of the 16-bit pass is left at its default here.
    Inputs in;
    WantedTexts bits8;
    WantedTexts bits16;
};

class SearchTimer : public testing::TestWithParam<SearchCase> { };

TEST_P(SearchTimer, ListsEveryPrescalerInTheWindowAndTheBest)
{
    const Shown out = search(GetParam().in);
    {
        // Both passes are checked by the same helper, so the trace is what tells in a failure
        // message which counter width was wrong.
        SCOPED_TRACE("8 bits");
        expectPass(out.texts.bits8, GetParam().bits8);
    }
    {
        SCOPED_TRACE("16 bits");
        expectPass(out.texts.bits16, GetParam().bits16);
    }
    // No case here crosses the limit between Hz and KHz (500 Hz stays in Hz), so the search must
    // not ask for a new text in the delay field.
    EXPECT_FALSE(out.texts.delayText.has_value());
}

// Counts are rounded up, so the achieved interval is not shorter than the wanted one. In
// StartState 1:2 needs 3 / 2 = 1.5 counts and takes 2: the preload is 256 - 2 = 254, the interval
// 2 * 2 + 7 = 11 µs and the error 1 / 11 = 9.091 %. For a frequency the error is taken of the
// periods: 7 / 2007 = 0.349 % at 498.256 Hz.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SearchTimer,
    testing::Values(
        // 1 MHz instruction clock, 7 reload cycles: the counter makes 3 µs.
        // 1:8 would give 15 µs, not strictly inside 10 ± 5.
        SearchCase {"StartState", {4, 7, 10, DelayUnit::uSec},
            {"253\r\n254\r\n255\r\n", "1:1\r\n1:2\r\n1:4\r\n", "10.0 uSec\r\n11.0 uSec\r\n11.0 uSec\r\n",
                "0.0 %\r\n9.091 %\r\n9.091 %\r\n", "253", "1", "0.0"},
            {"65533\r\n65534\r\n65535\r\n", "1:1\r\n1:2\r\n1:4\r\n",
                "10.0 uSec\r\n11.0 uSec\r\n11.0 uSec\r\n", "0.0 %\r\n9.091 %\r\n9.091 %\r\n", "65533", "1",
                "0.0"}},
        // Only 1:4 reaches 1 ms in 8 bits, so the best is not the first index.
        // The error is taken of the achieved 1003 µs: 3 / 1003.
        SearchCase {"BestIsNotTheFirstPrescaler", {4, 7, 1000, DelayUnit::uSec},
            {"7\r\n", "1:4\r\n", "1003.0 uSec\r\n", "0.299 %\r\n", "7", "4", "0.299"},
            {"64543\r\n65039\r\n65287\r\n", "1:1\r\n1:2\r\n1:4\r\n",
                "1000.0 uSec\r\n1001.0 uSec\r\n1003.0 uSec\r\n", "0.0 %\r\n0.1 %\r\n0.299 %\r\n", "64543",
                "1", "0.0"}},
        // 255.5 µs of counting: every prescaler gives 263 µs, the errors tie
        // and 1:1 wins; its preload 0 is an empty line but "0" as the best.
        SearchCase {"PreloadZeroAndTies", {4, 7, 262.5, DelayUnit::uSec},
            {"\r\n128\r\n192\r\n224\r\n240\r\n248\r\n252\r\n254\r\n255\r\n",
                "1:1\r\n1:2\r\n1:4\r\n1:8\r\n1:16\r\n1:32\r\n1:64\r\n1:128\r\n1:256\r\n",
                "263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n"
                "263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n",
                "0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n",
                "0", "1", "0.19"},
            {"65280\r\n65408\r\n65472\r\n65504\r\n65520\r\n65528\r\n65532\r\n65534\r\n65535\r\n",
                "1:1\r\n1:2\r\n1:4\r\n1:8\r\n1:16\r\n1:32\r\n1:64\r\n1:128\r\n1:256\r\n",
                "263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n"
                "263.0 uSec\r\n263.0 uSec\r\n263.0 uSec\r\n",
                "0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n0.19 %\r\n",
                "65280", "1", "0.19"}},
        // ±5 ms around 1 ms takes in everything up to 31 µs off.
        SearchCase {"MillisecondWindowIsWide", {4, 7, 1, DelayUnit::mSec},
            {"7\r\n131\r\n193\r\n224\r\n240\r\n248\r\n252\r\n",
                "1:4\r\n1:8\r\n1:16\r\n1:32\r\n1:64\r\n1:128\r\n1:256\r\n",
                "1.003 mSec\r\n1.007 mSec\r\n1.015 mSec\r\n1.031 mSec\r\n1.031 mSec\r\n1.031 mSec\r\n1.031 "
                "mSec\r\n",
                "0.299 %\r\n0.695 %\r\n1.478 %\r\n3.007 %\r\n3.007 %\r\n3.007 %\r\n3.007 %\r\n", "7", "4",
                "0.299"},
            {"64543\r\n65039\r\n65287\r\n65411\r\n65473\r\n65504\r\n65520\r\n65528\r\n65532\r\n",
                "1:1\r\n1:2\r\n1:4\r\n1:8\r\n1:16\r\n1:32\r\n1:64\r\n1:128\r\n1:256\r\n",
                "1.0 mSec\r\n1.001 mSec\r\n1.003 mSec\r\n1.007 mSec\r\n1.015 mSec\r\n1.031 mSec\r\n"
                "1.031 mSec\r\n1.031 mSec\r\n1.031 mSec\r\n",
                "0.0 %\r\n0.1 %\r\n0.299 %\r\n0.695 %\r\n1.478 %\r\n3.007 %\r\n3.007 %\r\n3.007 %\r\n"
                "3.007 %\r\n",
                "64543", "1", "0.0"}},
        // 2 ms period less 7 µs; ±2 Hz keeps 1:8 and 1:16 at 498.256 Hz.
        SearchCase {"HertzWindow", {4, 7, 500, DelayUnit::Hz},
            {"6\r\n131\r\n", "1:8\r\n1:16\r\n", "498.256 Hz\r\n498.256 Hz\r\n", "0.349 %\r\n0.349 %\r\n", "6",
                "8", "0.349"},
            {"63543\r\n64539\r\n65037\r\n65286\r\n65411\r\n", "1:1\r\n1:2\r\n1:4\r\n1:8\r\n1:16\r\n",
                "500.0 Hz\r\n499.75 Hz\r\n499.251 Hz\r\n498.256 Hz\r\n498.256 Hz\r\n",
                "0.0 %\r\n0.05 %\r\n0.15 %\r\n0.349 %\r\n0.349 %\r\n", "63543", "1", "0.0"}},
        // A wanted interval shorter than the reload time leaves nothing to count.
        SearchCase {"ShorterThanReload", {4, 7, 5, DelayUnit::uSec}, {"", "", "", "", "", "", ""},
            {"", "", "", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a PIC16 the 16-bit counter is Timer1: its list is Generic PIC's up to 1:8, the 8-bit list is
// the same, and an interval only a larger prescaler reaches finds no 16-bit match.
TEST(SearchTimer, Timer1ListStopsAtOneToEight)
{
    // The first input has matches in both passes. The other two need 99993 counted cycles: more
    // than 8 bits reach even at 1:256, so their 8-bit lists are empty, and more than 65536, so
    // their 16-bit lists begin at 1:2.
    for (const Inputs& generic : {Inputs {4, 7, 1, DelayUnit::mSec}, Inputs {4, 7, 100, DelayUnit::mSec},
             Inputs {20, 7, 50, DelayUnit::Hz}}) {
        Inputs timer1 = generic;
        // The limit is the one difference between the two searches, so whatever differs in their
        // results comes from it.
        timer1.maxPrescaler16 = 8;
        const Shown all = search(generic);
        const Shown upTo8 = search(timer1);
        // The wanted texts are built inside the call so that a temporary string behind one of
        // these pointers lives until expectPass returns. Stored in a variable first, the pointer
        // could dangle.
        expectPass(upTo8.texts.bits8,
            {all.texts.bits8.preloadList.c_str(), all.texts.bits8.prescalerList.c_str(),
                shell::englishLines(all.texts.bits8.calcList).c_str(), all.texts.bits8.errList.c_str(),
                all.texts.bits8.bestPreload.c_str(), all.texts.bits8.bestPrescaler.c_str(),
                all.texts.bits8.bestErr.c_str()});
        // The expected 16-bit list is the unlimited search's own matches with the prescalers above
        // 1:8 taken out, in the same order.
        std::vector<Match> kept;
        for (const Match& m : all.result.bits16.matches)
            if (m.prescaler <= 8)
                kept.push_back(m);
        // An empty list would let the loop below pass without comparing anything.
        ASSERT_FALSE(kept.empty());
        // Must hold before the loop, which indexes both lists by the same i.
        ASSERT_EQ(upTo8.result.bits16.matches.size(), kept.size());
        // Shows that the limit took something away; otherwise the input would prove nothing about
        // it.
        EXPECT_LT(kept.size(), all.result.bits16.matches.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(upTo8.result.bits16.matches[i].prescaler, kept[i].prescaler);
            EXPECT_EQ(upTo8.result.bits16.matches[i].preload, kept[i].preload);
        }
        // The best is an optional index into matches, not a prescaler, so it is checked before it
        // is dereferenced.
        ASSERT_TRUE(upTo8.result.bits16.best);
        EXPECT_LE(upTo8.result.bits16.matches[*upTo8.result.bits16.best].prescaler, 8);
    }
    // 1 s at a 1 MHz instruction clock needs 1:16 in 16 bits.
    Inputs second {4, 7, 1000, DelayUnit::mSec};
    // 999993 µs are left to count. 1:8 would need 125000 counts, more than the 65536 of the
    // counter, while 1:16 needs 62500 and fits.
    EXPECT_TRUE(setup(calculate(second), 16));
    second.maxPrescaler16 = 8;
    const Shown none = search(second);
    // With the limit at 1:8 the interval is out of reach, and the numbers, the shown text and the
    // setup must all say so.
    EXPECT_TRUE(none.result.bits16.matches.empty());
    EXPECT_EQ(none.texts.bits16.prescalerList, "");
    EXPECT_FALSE(setup(none.result, 16));
}

// The errors and the matches are indexed differently: err has a fixed place for each prescaler,
// from 1 for 1:1 to 9 for 1:256, while matches holds the accepted ones without gaps, from 0. So
// 1:4 is err[3] but matches[2].
TEST(SearchTimer, KeepsTheErrorOfEachPrescalerAndTheMatchesOfEachPass)
{
    const Result out = calculate({4, 7, 10, DelayUnit::uSec});
    EXPECT_EQ(out.bits16.matches.size(), 3U);
    EXPECT_EQ(out.bits8.matches.size(), 3U);
    EXPECT_EQ(out.bits8.best, 0U);
    EXPECT_DOUBLE_EQ(out.bits8.err[1], 0);
    // 1:2 achieves 11 µs for the wanted 10, and the error is 1 / 11 in percent, kept unrounded
    // where the text shows 9.091 %.
    EXPECT_DOUBLE_EQ(out.bits8.err[2], 100.0 / 11);
    EXPECT_DOUBLE_EQ(out.bits16.err[3], 100.0 / 11);
    EXPECT_DOUBLE_EQ(out.bits16.matches[2].preload, 65535);
    EXPECT_DOUBLE_EQ(out.bits16.matches[2].calcUs, 11);
    // Indexes 4 to 9 are 1:8 to 1:256, whose shortest interval, 8 + 7 = 15 µs, already lies on the
    // edge of the window and is refused.
    for (int i = 4; i <= 9; ++i) {
        EXPECT_EQ(out.bits8.err[i], NoMatchErr) << i;
        EXPECT_EQ(out.bits16.err[i], NoMatchErr) << i;
    }

    // The reload alone takes 7 µs, longer than the 5 µs wanted, so every place of err keeps the
    // no-match value and there is no best index.
    const Result none = calculate({4, 7, 5, DelayUnit::uSec});
    EXPECT_TRUE(none.bits16.matches.empty());
    EXPECT_FALSE(none.bits16.best.has_value());
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(none.bits16.err[i], NoMatchErr) << i;
}

// delayText is the new text for the delay field, or nullopt when the field stays as it is.
// shownUnit is the unit the result carries after the search.
struct UnitCase {
    const char* name;
    double delay;
    DelayUnit unit;
    std::optional<std::string> delayText;
    DelayUnit shownUnit;
};

class NormaliseUnit : public testing::TestWithParam<UnitCase> { };

TEST_P(NormaliseUnit, MovesTheFrequencyBeforeTheSearch)
{
    const UnitCase& c = GetParam();
    const Shown out = search({4, 7, c.delay, c.unit});
    EXPECT_EQ(out.texts.delayText, c.delayText);
    EXPECT_EQ(out.result.unit, c.shownUnit);

    // The search ran on the moved value, as if it had been typed so.
    if (c.delayText) {
        // Reads the written text back as a number, as a user's next search would, so a text that
        // lost digits the search depends on would show up as different lists.
        const Shown direct = search({4, 7, std::stod(*c.delayText), c.shownUnit});
        EXPECT_EQ(out.texts.bits8.calcList, direct.texts.bits8.calcList);
        EXPECT_EQ(out.texts.bits16.preloadList, direct.texts.bits16.preloadList);
        EXPECT_EQ(out.texts.bits16.bestErr, direct.texts.bits16.bestErr);
    }
}

// Hz moves to KHz from 1000 upwards and KHz moves to Hz below 1, so exactly 1 KHz has one resting
// place and does not swing between the units.
INSTANTIATE_TEST_SUITE_P(Boundaries, NormaliseUnit,
    testing::Values(UnitCase {"HzToKHz", 2500, DelayUnit::Hz, "2.5", DelayUnit::KHz},
        UnitCase {"ExactlyThousandHzIsOneKHz", 1000, DelayUnit::Hz, "1", DelayUnit::KHz},
        UnitCase {"BelowThousandHzStays", 999.5, DelayUnit::Hz, std::nullopt, DelayUnit::Hz},
        UnitCase {"ExactlyOneKHzStays", 1, DelayUnit::KHz, std::nullopt, DelayUnit::KHz},
        UnitCase {"HalfKHzToHz", 0.5, DelayUnit::KHz, "500", DelayUnit::Hz},
        // 999.9999999999999 Hz is written "1000", which moves back to 1 KHz.
        UnitCase {"JustBelowOneKHzComesBack", 0.9999999999999999, DelayUnit::KHz, "1", DelayUnit::KHz},
        UnitCase {"IntervalsNeverMove", 5000, DelayUnit::uSec, std::nullopt, DelayUnit::uSec},
        UnitCase {"InfiniteHzCannotBeWritten", Inf, DelayUnit::Hz, std::nullopt, DelayUnit::Hz}),
    [](const auto& info) { return std::string(info.param.name); });

// 0.5 KHz becomes 500 Hz before the search, so the ±2 Hz window applies and the lines read in Hz,
// with the same two 8-bit matches as a typed 500 Hz.
TEST(SearchTimer, HzResultsShowTheMovedUnit)
{
    const Texts out = search({4, 7, 0.5, DelayUnit::KHz}).texts;
    EXPECT_EQ(shell::englishLines(out.bits8.calcList), "498.256 Hz\r\n498.256 Hz\r\n");
    EXPECT_EQ(out.bits8.bestPrescaler, "8");
}

// Needs no expected values, since every case must end in the same empty result.
struct HostileCase {
    const char* name;
    Inputs in;
};

class HostileInputs : public testing::TestWithParam<HostileCase> { };

// Inputs that validation keeps out of the fields but a search can still be
// handed: nothing is accepted and no text shows "inf" or "nan".
TEST_P(HostileInputs, GiveEmptyResults)
{
    const Shown out = search(GetParam().in);
    for (const Pass* pass : {&out.result.bits8, &out.result.bits16})
        EXPECT_TRUE(pass->matches.empty());
    for (const PassTexts* pass : {&out.texts.bits8, &out.texts.bits16}) {
        // The seven texts are joined because the sum is empty only when each of them is, and a
        // failure prints whatever was left.
        EXPECT_EQ(pass->preloadList + pass->prescalerList + shell::englishLines(pass->calcList)
                + pass->errList + pass->bestPreload + pass->bestPrescaler + pass->bestErr,
            "");
    }
}

// The negative oscillator is taken as 1 MHz, where a cycle lasts 4 µs: the 7 reload cycles take 28
// µs, more than the 10 µs wanted, so it too finds nothing.
INSTANTIATE_TEST_SUITE_P(Robustness, HostileInputs,
    testing::Values(HostileCase {"ZeroOscillator", {0, 7, 10, DelayUnit::uSec}},
        HostileCase {"InfiniteOscillator", {Inf, 7, 10, DelayUnit::uSec}},
        HostileCase {"NegativeOscillator", {-4, 7, 10, DelayUnit::uSec}},
        HostileCase {"InfiniteDelay", {4, 7, Inf, DelayUnit::mSec}},
        HostileCase {"InfiniteFrequency", {4, 7, Inf, DelayUnit::Hz}},
        HostileCase {"ZeroFrequency", {4, 7, 0, DelayUnit::KHz}},
        HostileCase {"InfiniteReload", {4, Inf, 10, DelayUnit::uSec}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both inputs are searched and compared, so the cases need no texts of their own.
struct NegativeCase {
    const char* name;
    Inputs pasted;
    Inputs takenAs;
};

class NegativeInputs : public testing::TestWithParam<NegativeCase> { };

// A paste can bring a "-", and a unit click searches before the delay field
// is validated: each quantity is then taken as its field takes 0.
TEST_P(NegativeInputs, AreTakenAsTheirFieldsTakeZero)
{
    const Shown got = search(GetParam().pasted);
    const Shown want = search(GetParam().takenAs);
    // Also covers the field's text: -0.5 KHz is taken as 1 KHz, which stays where it is, so
    // nothing may be written back.
    EXPECT_EQ(got.texts.delayText, want.texts.delayText);
    EXPECT_EQ(got.result.unit, want.result.unit);
    for (const auto& [g, w] : {std::pair {&got.texts.bits8, &want.texts.bits8},
             std::pair {&got.texts.bits16, &want.texts.bits16}}) {
        EXPECT_EQ(g->calcList, w->calcList);
        EXPECT_EQ(g->preloadList, w->preloadList);
        EXPECT_EQ(g->bestErr, w->bestErr);
    }
}

// The values leave something to count after the repair, or two empty results would agree whatever
// was done. IntervalIsOne uses 20 MHz for that: the reload cycle takes 0.2 of the 1 µs, where at 4
// MHz it would take all of it.
INSTANTIATE_TEST_SUITE_P(RepairedInput, NegativeInputs,
    testing::Values(
        NegativeCase {"OscillatorIsOneMHz", {-4, 1, 50, DelayUnit::uSec}, {1, 1, 50, DelayUnit::uSec}},
        NegativeCase {"ReloadIsOne", {4, -3, 10, DelayUnit::uSec}, {4, 1, 10, DelayUnit::uSec}},
        // -0.5 KHz would move to -500 Hz and be written into the field.
        NegativeCase {"FrequencyIsOne", {4, 7, -0.5, DelayUnit::KHz}, {4, 7, 1, DelayUnit::KHz}},
        NegativeCase {"IntervalIsOne", {20, 1, -10, DelayUnit::uSec}, {20, 1, 1, DelayUnit::uSec}}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is not optional here: this validation writes the field back even when the value was in
// range, as 7 gives "7".
struct ReloadCase {
    const char* name;
    double value;
    const char* text;
    int position;
};

class ValidateReload : public testing::TestWithParam<ReloadCase> { };

TEST_P(ValidateReload, PullsIntoOneToFifteen)
{
    const shell::Repair r = validateReload(GetParam().value);
    EXPECT_EQ(r.text, GetParam().text);
    EXPECT_EQ(r.scrollPosition, GetParam().position);
}

// The value is rounded first, halves to the even neighbour, and then clamped: 0.4 rounds to 0 and
// is raised to 1, while 2.5 gives 2 and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(Boundaries, ValidateReload,
    testing::Values(ReloadCase {"Zero", 0, "1", 1}, ReloadCase {"Twenty", 20, "15", 15},
        ReloadCase {"InRange", 7, "7", 7}, ReloadCase {"HalfToEvenDown", 2.5, "2", 2},
        ReloadCase {"HalfToEvenUp", 3.5, "4", 4}, ReloadCase {"RoundsToZero", 0.4, "1", 1},
        ReloadCase {"PastedNegative", -3, "1", 1}, ReloadCase {"PastedHuge", Inf, "15", 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Setup, HoldsTheBestMatchOfEachPass)
{
    // 1 ms at 4 MHz: in 8 bits only 1:4 reaches it, in 16 bits 1:1 exactly.
    const Result out = calculate({4, 7, 1000, DelayUnit::uSec});
    // The second argument is the counter width and selects the pass whose best match is taken.
    const auto eight = setup(out, 8);
    ASSERT_TRUE(eight.has_value());
    EXPECT_EQ(eight->counterBits, 8);
    EXPECT_EQ(eight->prescaler, 4);
    EXPECT_EQ(eight->preload, 7);
    EXPECT_EQ(eight->reloadCycles, 7);
    EXPECT_DOUBLE_EQ(eight->oscMHz, 4);
    EXPECT_DOUBLE_EQ(eight->intervalUs, 1003);
    // 3 µs off, taken of the achieved 1003 µs and kept in full precision; the rounded form is in
    // errorText.
    EXPECT_DOUBLE_EQ(eight->errorPercent, 300.0 / 1003);
    // The code's title takes the best match's line as the lists show it.
    EXPECT_EQ(eight->intervalText, "1003.0 uSec");
    EXPECT_FALSE(eight->intervalIsRate);
    EXPECT_EQ(eight->errorText, "0.299 %");
    const auto sixteen = setup(out, 16);
    ASSERT_TRUE(sixteen.has_value());
    EXPECT_EQ(sixteen->prescaler, 1);
    // 65536 - 993 counts, which with the 7 reload cycles make exactly 1000 µs, hence the error of
    // 0 below.
    EXPECT_EQ(sixteen->preload, 64543);
    EXPECT_DOUBLE_EQ(sixteen->intervalUs, 1000);
    EXPECT_EQ(sixteen->errorPercent, 0);

    // A pass without a best match gives no setup at all, rather than one filled with zeros.
    EXPECT_FALSE(setup(calculate({4, 7, 5, DelayUnit::uSec}), 8).has_value());

    // Asked for a frequency, the title gives the rate in its unit.
    const auto khz = setup(calculate({4, 7, 1, DelayUnit::KHz}), 16);
    // 1 KHz is a period of 1000 µs, which 16 bits reach exactly at 1:1, so the rate has no
    // rounding in it.
    ASSERT_TRUE(khz.has_value());
    EXPECT_EQ(khz->intervalText, "1.0 KHz");
    EXPECT_TRUE(khz->intervalIsRate);
}

// There is no lower limit above zero: 0.001 is accepted, and nullopt leaves the field as typed.
TEST(ValidateDelay, ZeroOrLessBecomesOne)
{
    EXPECT_EQ(validateDelay(0), "1");
    EXPECT_EQ(validateDelay(-2), "1");
    EXPECT_EQ(validateDelay(0.001), std::nullopt);
}

} // namespace
} // namespace brevant::timer::helper
