// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The recalculation of every window as its funnel runs it: the field texts
// read as numbers, then the core call, from the texts each window opens with.
// Budget: under 10 µs each.

#include "adc/ad_calc.hpp"
#include "bench_table.hpp"
#include "comparator/vref_calc.hpp"
#include "cyrillic/lcd_codes.hpp"
#include "lcdchar/char_designer.hpp"
#include "pwm/pwm_calc.hpp"
#include "serial/baud_rate.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/serin_serout2_calc.hpp"
#include "serial/usart_calc.hpp"
#include "shell/numtext.hpp"
#include "timer/timer_calc.hpp"
#include "timer/timer_helper.hpp"

#include <functional>

namespace {

using brevant::shell::readNumber;
using namespace brevant;

// One table entry: benchName joins window and routine into the benchmark's name, and run is the
// whole body that main times.
struct Recalculation {
    const char* window;
    const char* routine;
    // Returns nothing, so each lambda has to hand its own results to DoNotOptimize; otherwise the
    // compiler could drop the calculation being timed.
    std::function<void()> run;
};

// One row per window; the texts are those the window starts with.
std::vector<Recalculation> recalculations()
{
    return {
        {"Timer calc", "DoCalc",
            [] {
                benchmark::DoNotOptimize(timer::calculator::texts(timer::calculator::calculate(
                    {readNumber("4"), true, 1, readNumber("0"), readNumber("7")})));
            }},
        {"Timer helper", "DoCalc",
            [] {
                benchmark::DoNotOptimize(timer::helper::texts(timer::helper::calculate(
                    {readNumber("4"), readNumber("7"), readNumber("10"), timer::helper::DelayUnit::uSec})));
            }},
        {"USART calc", "CalcUSART",
            [] {
                benchmark::DoNotOptimize(serial::usart::texts(serial::usart::calculate(
                    {readNumber("20"), serial::wantedBaud(readNumber("9600"), false), false})));
            }},
        {"EUSART calc", "CalcEUSART",
            [] {
                benchmark::DoNotOptimize(serial::eusart::texts(serial::eusart::calculate(
                    {readNumber("20"), serial::wantedBaud(readNumber("9600"), false), false})));
            }},
        {"SERIN/OUT2", "CalcMode",
            [] {
                benchmark::DoNotOptimize(serial::serin2::texts(
                    serial::serin2::calculate({.baud = serial::wantedBaud(readNumber("9600"), false)})));
            }},
        {"PWM calc", "CalcPWM + CalcDuty",
            [] {
                // The duty calculation takes the slot table from this first result, so the two
                // calls keep this order and are timed together as one figure.
                const pwm::Result r = pwm::calculate(pwm::Inputs {readNumber("4"), readNumber("1"), true});
                benchmark::DoNotOptimize(pwm::texts(r));
                benchmark::DoNotOptimize(pwm::texts(
                    pwm::calculate(pwm::DutyInputs {r.slotTable, readNumber("50"), readNumber("4")})));
            }},
        {"A/D calc", "CalcAD",
            [] {
                benchmark::DoNotOptimize(adc::calculate({readNumber("20"), readNumber("10"), true}));
            }},
        {"Comparator Vref", "CalcVref",
            [] {
                // The check is part of the timed work; a rejected text would leave only its cost
                // in the figure.
                if (comparator::validVdd("5"))
                    benchmark::DoNotOptimize(
                        comparator::calculate({readNumber("5"), comparator::Range::Low}));
            }},
        {"LCD custom character", "one cell click",
            [] {
                // Static, so the designer is built on the first call only and carries its state
                // from one iteration to the next; the figure is then the click and the texts read
                // after it.
                static lcdchar::CharDesigner designer;
                designer.toggleCell(12);
                for (int r = 0; r < lcdchar::RowCount; ++r)
                    benchmark::DoNotOptimize(designer.rowLabel(r));
                for (int k = 0; k < lcdchar::SlotCount; ++k)
                    benchmark::DoNotOptimize(designer.charText(k));
            }},
        {"Kyrlo", "convert (12 characters)",
            [] { benchmark::DoNotOptimize(kyrlo::texts(kyrlo::calculate({"Привет, мир!"}))); }},
    };
}

// Both the registration and the lookup in main go through here, since Collector finds a time only
// by the exact name. The window part keeps names apart where routines repeat: "Timer calc: DoCalc"
// and "Timer helper: DoCalc".
std::string benchName(const Recalculation& r) { return std::string(r.window) + ": " + r.routine; }

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags, such as a filter, out of argv, so it has to come before the
    // run.
    benchmark::Initialize(&argc, argv);
    const auto table = recalculations();
    // Each benchmark captures its own copy of run.
    for (const Recalculation& r : table)
        benchmark::RegisterBenchmark(benchName(r).c_str(), [run = r.run](benchmark::State& state) {
            for (auto _ : state)
                run();
        })->Unit(benchmark::kMicrosecond);
    brevant::bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    constexpr double BudgetUs = 10;
    std::vector<brevant::bench::Row> rows;
    for (const Recalculation& r : table) {
        // Collector gives seconds whatever unit the console shows: 0.0000025 becomes 2.50 µs. A
        // benchmark that was filtered out or failed gives 0, which the us > 0 test below turns
        // into "MISS" rather than a pass; exactly 10 misses too.
        const double us = collector.seconds(benchName(r)) * 1e6;
        rows.push_back({benchName(r), brevant::bench::format("%.2f µs", us), "", "< 10 µs",
            brevant::bench::verdict(us > 0 && us < BudgetUs)});
    }
    brevant::bench::printTable(rows);
    benchmark::Shutdown();
    // The exit status is 0 whatever the verdicts, so a missed budget shows only in the table.
    return 0;
}
