// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Start-up, in one process and one run, offscreen:
//   1. from main() to a bare QWidget shown: what any Qt program pays;
//   2. then the launcher shown;
//   3. then every tool window opened through its launcher button, each with
//      its first calculation.
// The times are cumulative from main(), so the launcher's ratio also carries
// the bare window before it. Budgets: the launcher within 1.5 times the bare
// window, all tool windows open within 2 times, and the peak memory with all
// of them open within 1.6 times the bare window's process.
//
// Google Benchmark then repeats each show on its own, warm, for the figures
// that are not start-up: how long the launcher and each window take to open
// once the program runs.
//
// With --processes N the figures are whole processes instead, from the start
// of a process to its end, as a user waits for them: N rounds of three runs
// of this program (a bare window; the launcher; the launcher with every tool
// window opened), each round's ratios against its own bare run, and the
// median of the rounds. Budgets: the launcher within 1.5 times the bare
// window, the launcher with every tool window within 4 times, and the peak
// memory of that within 1.6 times the bare window's.
//
// The command line is measured the same way against its own yardstick: rounds
// of a C++ hello-world built as brevant-calc is (hello_world) and a run of
// "brevant-calc usart", each started directly (no shell) with its output to
// /dev/null, timed from the start to the end of the process. Budget:
// brevant-calc within 1.5 times the hello-world.

#include "app/launcher_window.hpp"
#include "app/tool_registry.hpp"
#include "bench_table.hpp"
#include "window_support.hpp"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

using brevant::bench::Clock;
using brevant::bench::closeAndDelete;
using brevant::bench::format;
using brevant::bench::median;
using brevant::bench::Row;
using brevant::bench::secondsSince;
using brevant::bench::showAndPaint;
using brevant::bench::verdict;

// The peak resident set of the process so far (VmHWM), in KiB. It is read
// from /proc, so on Linux only: elsewhere it is 0.
long peakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

QWidget* bareWidget()
{
    auto* w = new QWidget;
    w->resize(313, 262); // the launcher's size
    return w;
}

// The launcher's tool buttons, in the registry's order.
QList<QPushButton*> toolButtons(const QWidget& launcher)
{
    QList<QPushButton*> buttons;
    for (const brevant::app::Tool& tool : brevant::app::tools())
        if (auto* b = launcher.findChild<QPushButton*>(tool.button))
            buttons.append(b);
    return buttons;
}

// The top-level window a button click has just opened.
QWidget* openedBy(QPushButton* button)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    button->click();
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w))
            return w;
    return nullptr;
}

// One whole process of this program in child mode: its time from start to
// end and the peak memory it reports.
struct ProcessRun {
    double seconds = 0;
    long peakKiB = 0;
};

ProcessRun runChild(const std::string& self, const char* what)
{
    std::string command = "'";
    command.append(self).append("' --child ").append(what).append(" 2>/dev/null");
    const Clock::time_point t = Clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    ProcessRun run;
    if (pipe == nullptr)
        return run;
    if (std::fscanf(pipe, "%ld", &run.peakKiB) != 1)
        run.peakKiB = 0;
    pclose(pipe);
    run.seconds = secondsSince(t);
    return run;
}

// One whole process of a program, started without a shell, its output to
// /dev/null: the seconds from its start to its end.
double runQuiet(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const Clock::time_point t = Clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    const double seconds = secondsSince(t);
    posix_spawn_file_actions_destroy(&actions);
    return seconds;
}

// The child: shows what it is asked to, prints its peak memory and ends.
int childMain(int argc, char** argv, const std::string& what)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (what == "bare") {
        QWidget* bare = bareWidget();
        showAndPaint(bare);
        std::printf("%ld\n", peakKiB());
        delete bare;
        return 0;
    }
    auto launcher = std::make_unique<brevant::app::LauncherWindow>();
    showAndPaint(launcher.get());
    if (what == "all")
        for (QPushButton* button : toolButtons(*launcher))
            (void)openedBy(button);
    std::printf("%ld\n", peakKiB());
    launcher->close();
    return 0;
}

int processesMain(const std::string& self, int rounds)
{
    std::vector<double> launcherRatio, allRatio, memoryRatio, bareMs;
    for (int i = 0; i < rounds; ++i) {
        const ProcessRun bare = runChild(self, "bare");
        const ProcessRun launcher = runChild(self, "launcher");
        const ProcessRun all = runChild(self, "all");
        bareMs.push_back(bare.seconds * 1e3);
        launcherRatio.push_back(launcher.seconds / bare.seconds);
        allRatio.push_back(all.seconds / bare.seconds);
        memoryRatio.push_back(static_cast<double>(all.peakKiB) / std::max(1L, bare.peakKiB));
    }
    // The command line needs no window: a whole run of brevant-calc usart,
    // paired with a hello-world. Each is a few milliseconds, so more rounds.
    std::vector<double> helloMs, calcMs, calcRatio;
    const int calcRounds = 20 * rounds;
    for (int i = 0; i < calcRounds; ++i) {
        const double hello = runQuiet({HELLO_WORLD});
        const double calc = runQuiet({BREVANT_CALC, "usart"});
        helloMs.push_back(hello * 1e3);
        calcMs.push_back(calc * 1e3);
        calcRatio.push_back(calc / hello);
    }
    const double l = median(launcherRatio), a = median(allRatio), m = median(memoryRatio);
    const double c = median(calcRatio);
    brevant::bench::printTable({
        {"whole process, bare QWidget (median of " + std::to_string(rounds) + ")",
            format("%.1f ms", median(bareMs)), "1.00", "", ""},
        {"whole process, launcher", "", format("%.2f", l), "≤ 1.5", verdict(l <= 1.5)},
        {"whole process, launcher and every tool window", "", format("%.2f", a), "≤ 4", verdict(a <= 4)},
        {"peak memory, launcher and every tool window", "", format("%.2f", m), "≤ 1.6", verdict(m <= 1.6)},
        {"whole process, C++ hello-world (median of " + std::to_string(calcRounds) + ")",
            format("%.1f ms", median(helloMs)), "1.00", "", ""},
        {"whole process, brevant-calc usart", format("%.1f ms", median(calcMs)), format("%.2f", c), "≤ 1.5",
            verdict(c <= 1.5)},
    });
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return childMain(argc, argv, argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--processes") == 0)
        return processesMain(argv[0], std::max(1, std::atoi(argv[2])));

    const Clock::time_point start = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // 1. The bare window.
    QWidget* bare = bareWidget();
    showAndPaint(bare);
    const double bareS = secondsSince(start);
    const long bareKiB = peakKiB();
    closeAndDelete(bare);

    // 2. The launcher.
    auto launcher = std::make_unique<brevant::app::LauncherWindow>();
    showAndPaint(launcher.get());
    const double launcherS = secondsSince(start);
    const long launcherKiB = peakKiB();

    // 3. Every tool window, each through its button.
    std::vector<Row> rows {
        {"bare QWidget shown, from main()", format("%.1f ms", bareS * 1e3), "1.00", "", ""},
        {"+ launcher shown", format("%.1f ms", launcherS * 1e3), format("%.2f", launcherS / bareS), "≤ 1.5",
            verdict(launcherS <= 1.5 * bareS)}};
    std::vector<std::pair<std::string, QString>> opened; // form, button

    for (QPushButton* button : toolButtons(*launcher)) {
        const Clock::time_point t = Clock::now();
        QWidget* w = openedBy(button);
        const double s = secondsSince(t);
        if (w == nullptr)
            continue;
        opened.emplace_back(w->objectName().toStdString(), button->objectName());
        rows.push_back(
            {"  " + w->objectName().toStdString() + " opened", format("+%.1f ms", s * 1e3), "", "", ""});
    }
    const double allS = secondsSince(start);
    const long allKiB = peakKiB();
    rows.push_back({"+ " + std::to_string(opened.size()) + " of "
            + std::to_string(brevant::app::tools().size()) + " tool windows open",
        format("%.1f ms", allS * 1e3), format("%.2f", allS / bareS), "≤ 2",
        verdict(opened.size() == brevant::app::tools().size() && allS <= 2 * bareS)});
    rows.push_back({"peak memory, bare window", format("%.1f MiB", bareKiB / 1024.0), "1.00", "", ""});
    rows.push_back({"peak memory, launcher shown", format("%.1f MiB", launcherKiB / 1024.0),
        format("%.2f", static_cast<double>(launcherKiB) / bareKiB), "", ""});
    rows.push_back({"peak memory, all windows open", format("%.1f MiB", allKiB / 1024.0),
        format("%.2f", static_cast<double>(allKiB) / bareKiB), "≤ 1.6", verdict(allKiB <= 1.6 * bareKiB)});
    launcher->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Warm figures: each show repeated on its own.
    benchmark::Initialize(&argc, argv);
    const auto timed = [](benchmark::State& state, const std::function<QWidget*()>& open,
                           const std::function<void(QWidget*)>& close) {
        for (auto _ : state) {
            const Clock::time_point t = Clock::now();
            QWidget* w = open();
            state.SetIterationTime(secondsSince(t));
            close(w);
        }
    };
    const auto repeat = [&timed](const std::string& name, std::function<QWidget*()> open,
                            std::function<void(QWidget*)> close) {
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { timed(s, open, close); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    const auto shown = [](QWidget* w) {
        showAndPaint(w);
        return w;
    };
    repeat(
        "bare QWidget", [&] { return shown(bareWidget()); }, closeAndDelete);
    repeat(
        "launcher", [&] { return shown(new brevant::app::LauncherWindow); }, closeAndDelete);
    launcher = std::make_unique<brevant::app::LauncherWindow>();
    showAndPaint(launcher.get());
    for (const auto& [form, button] : opened)
        repeat(
            form, [b = launcher->findChild<QPushButton*>(button)] { return openedBy(b); }, closeAndDelete);
    brevant::bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    const auto warm = [&collector, &rows](const std::string& what, const std::string& benchmark) {
        rows.push_back({"warm: " + what,
            format("%.2f ms", collector.seconds(benchmark + "/manual_time") * 1e3), "", "", ""});
    };
    warm("bare QWidget shown", "bare QWidget");
    warm("launcher shown", "launcher");
    for (const auto& entry : opened)
        warm(entry.first + " opened", entry.first);
    brevant::bench::printTable(rows);
    launcher.reset();
    benchmark::Shutdown();
    return 0;
}
