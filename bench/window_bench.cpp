// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// How fast each window opens once the program runs, and whether opening and
// closing them leaves anything behind; one process, offscreen.
//
// Open: Qt's own colour dialog (not the native one) is the yardstick, built,
// shown and exposed as a window is. Each tool window is timed from its
// launcher button's click to the window exposed and its events processed;
// Kyrlo's window, which has no launcher, from its construction. Warm: a first
// round of every window is left out, then nine rounds, each round every
// window in turn after the colour dialog: each window's median time over the
// nine, and the median of its nine ratios to the colour dialog of the same
// round. Budget: that ratio at most 1.
//
// Memory: every tool window opened through its button and closed, 200
// rounds; the resident set after round 200 against after round 50, once Qt's
// caches have settled. Budget: within 3 %.
//
// "window_bench <form> [N]" only opens and closes that window N times (100),
// for a profiler to look at.

#include "app/launcher_window.hpp"
#include "app/tool_registry.hpp"
#include "bench_table.hpp"
#include "cyrillic/kyrlo_window.hpp"
#include "window_support.hpp"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

using brevant::bench::Clock;
using brevant::bench::closeAndDelete;
using brevant::bench::format;
using brevant::bench::median;
using brevant::bench::Row;
using brevant::bench::secondsSince;
using brevant::bench::verdict;
using brevant::bench::waitShown;

constexpr int Rounds = 9;
constexpr int MemoryRounds = 200;
constexpr int SettledRound = 50;

// The resident set of the process now, in KiB (/proc/self/statm, Linux only).
double residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The bytes malloc has handed out and not had back, in KiB.
double heapInUseKiB() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

// The top-level window a button click has just shown.
QWidget* openedBy(QPushButton* button)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    button->click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w))
            return w;
    return nullptr;
}

// One window the benchmark opens: its name and how it is opened, shown and
// exposed; the caller closes what it returns.
struct Opener {
    std::string name;
    std::function<QWidget*()> open;
};

QWidget* colourDialog()
{
    auto* dialog = new QColorDialog;
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->show();
    waitShown(dialog);
    return dialog;
}

QWidget* kyrloWindow()
{
    auto* window = new kyrlo::KyrloWindow;
    window->show();
    waitShown(window);
    return window;
}

// Seconds to open, show and expose; the window is closed after the clock stops.
double timeOpen(const Opener& opener)
{
    const Clock::time_point t = Clock::now();
    QWidget* w = opener.open();
    const double s = secondsSince(t);
    if (w != nullptr)
        closeAndDelete(w);
    return w != nullptr ? s : -1;
}

// The offscreen platform's notes on every window shown (it cannot raise or
// resize one) would bury the table.
void quietWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quietWarnings);
    brevant::app::LauncherWindow launcher;
    launcher.show();
    waitShown(&launcher);

    std::vector<Opener> tools;
    for (const brevant::app::Tool& tool : brevant::app::tools())
        if (auto* button = launcher.findChild<QPushButton*>(tool.button))
            tools.push_back({tool.form.toStdString(), [button] {
                                 QWidget* w = openedBy(button);
                                 if (w != nullptr)
                                     waitShown(w);
                                 return w;
                             }});
    std::vector<Opener> windows {{"QColorDialog", colourDialog}};
    windows.insert(windows.end(), tools.begin(), tools.end());
    windows.push_back({"Kyrlo", kyrloWindow});

    if (argc >= 2) {
        const auto it = std::find_if(
            windows.begin(), windows.end(), [&](const Opener& w) { return w.name == argv[1]; });
        if (it == windows.end())
            return 2;
        for (int i = argc >= 3 ? std::atoi(argv[2]) : 100; i > 0; --i)
            (void)timeOpen(*it);
        return 0;
    }

    // The first round warms every cache and is left out.
    for (const Opener& w : windows)
        (void)timeOpen(w);
    std::vector<std::vector<double>> seconds(windows.size());
    bool allOpened = true;
    for (int round = 0; round < Rounds; ++round)
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const double s = timeOpen(windows[i]);
            allOpened = allOpened && s >= 0;
            seconds[i].push_back(s);
        }
    // Each round's ratio to the colour dialog of the same round, so that a
    // busy machine slows both alike.
    const double yardstick = median(seconds[0]);
    std::vector<Row> rows {
        {"QColorDialog opened (median of " + std::to_string(Rounds) + ")", format("%.2f ms", yardstick * 1e3),
            "1.00", "", ""},
    };
    for (std::size_t i = 1; i < windows.size(); ++i) {
        std::vector<double> ratios;
        for (int round = 0; round < Rounds; ++round)
            ratios.push_back(seconds[i][round] / seconds[0][round]);
        const double ratio = median(ratios);
        rows.push_back({windows[i].name + " opened", format("%.2f ms", median(seconds[i]) * 1e3),
            format("%.2f", ratio), "≤ 1.0", verdict(ratio <= 1.0)});
    }

    // Every tool window opened and closed, round after round.
    double settledKiB = 0, settledHeapKiB = 0;
    for (int round = 1; round <= MemoryRounds; ++round) {
        for (const Opener& w : tools)
            (void)timeOpen(w);
        if (round == SettledRound) {
            settledKiB = residentKiB();
            settledHeapKiB = heapInUseKiB();
        }
    }
    const double lastKiB = residentKiB(), lastHeapKiB = heapInUseKiB();
    const double growth = lastKiB / settledKiB;
    rows.push_back({"resident set after " + std::to_string(SettledRound) + " rounds of every tool window",
        format("%.1f MiB", settledKiB / 1024.0), "1.00", "", ""});
    rows.push_back({"resident set after " + std::to_string(MemoryRounds) + " rounds",
        format("%.1f MiB", lastKiB / 1024.0), format("%.3f", growth), "≤ 1.03", verdict(growth <= 1.03)});
    rows.push_back({"heap in use after " + std::to_string(SettledRound) + " rounds",
        format("%.1f MiB", settledHeapKiB / 1024.0), "1.00", "", ""});
    rows.push_back({"heap in use after " + std::to_string(MemoryRounds) + " rounds",
        format("%.1f MiB", lastHeapKiB / 1024.0), format("%.3f", lastHeapKiB / settledHeapKiB), "", ""});
    brevant::bench::printTable(rows);
    return allOpened ? 0 : 1;
}
