// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What the window benchmarks share: the clock and the median of rounds, a
// window waited for until it is exposed and its events are processed, and a
// window closed and gone.

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <vector>

namespace brevant::bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

inline void waitShown(QWidget* w)
{
    (void)QTest::qWaitForWindowExposed(w);
    QCoreApplication::processEvents();
}

inline void showAndPaint(QWidget* w)
{
    w->show();
    waitShown(w);
}

// A tool window deletes itself on close; one that does not is deleted here.
inline void closeAndDelete(QWidget* w)
{
    const QPointer<QWidget> left(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete left.data();
}

} // namespace brevant::bench
