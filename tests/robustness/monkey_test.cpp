// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Runs the random-input test on every window of windowCases(): for each, a
// few seeded sequences of user actions. After every action no shown field may
// hold "nan" or "inf"; after each sequence the results must equal the core's
// for the field texts, and the sequence must have finished in time. Every
// failure names the seed that repeats it.
//
//   BREVANT_MONKEY_SEED=<n>    first seed (1)
//   BREVANT_MONKEY_RUNS=<k>    sequences per window (2), seeds n .. n+k-1
//   BREVANT_MONKEY_EVENTS=<e>  actions per sequence (2500)
//   BREVANT_MONKEY_TRACE=1     print every action

#include "monkey.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

using namespace brevant::robustness;

namespace {

int setting(const char* name, int fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : fallback;
}

// A sequence that hangs cannot report from the test thread: after the
// deadline this thread names the seed and ends the process.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::string what)
        : thread_([this, limit, what = std::move(what)] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                std::fprintf(stderr, "HANG: %s did not finish within %llds\n", what.c_str(),
                    static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::_Exit(3);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

QtMessageHandler passOn = nullptr;

// The offscreen platform says so for every popup and raise; thousands of
// actions would bury the test's own messages.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        passOn(type, context, message);
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { passOn = qInstallMessageHandler(dropPlatformNotes); }
    void everyWindow_data();
    void everyWindow();
};

void MonkeyTest::everyWindow_data()
{
    QTest::addColumn<int>("row");
    const auto cases = windowCases();
    for (int i = 0; i < static_cast<int>(cases.size()); ++i)
        QTest::newRow(qPrintable(cases[i].form)) << i;
}

void MonkeyTest::everyWindow()
{
    QFETCH(int, row);
    const WindowCase c = windowCases()[row];
    QVERIFY2(c.problem.isEmpty(), qPrintable(c.problem));
    const int firstSeed = setting("BREVANT_MONKEY_SEED", 1);
    const int runs = setting("BREVANT_MONKEY_RUNS", 2);
    const int events = setting("BREVANT_MONKEY_EVENTS", 2500);
    // Generous, for the sanitizer build on a slow machine; a sequence takes
    // seconds.
    constexpr std::chrono::seconds TimeBound(90);

    for (int seed = firstSeed; seed < firstSeed + runs; ++seed) {
        const QString repeat = QStringLiteral(
            "%1 seed %2 (repeat: BREVANT_MONKEY_SEED=%2 BREVANT_MONKEY_RUNS=1 %3 everyWindow:%1)")
                                   .arg(c.form)
                                   .arg(seed)
                                   .arg(QCoreApplication::applicationName());
        qInfo("%s", qPrintable(repeat));
        // A window may delete itself on close; the guard deletes what is left.
        QPointer<QWidget> window(c.make());
        const auto cleanup = qScopeGuard([&window] { delete window.data(); });
        QVERIFY2(window->objectName() == c.form, qPrintable(repeat));
        Monkey monkey(*window, static_cast<quint32>(seed));
        QElapsedTimer clock;
        clock.start();
        {
            Watchdog watchdog(TimeBound * 2, repeat.toStdString());
            for (int i = 0; i < events; ++i) {
                monkey.step();
                QVERIFY2(monkey.window() != nullptr,
                    qPrintable(QStringLiteral("the window was destroyed, %1 after\n  %2")
                                   .arg(repeat, monkey.recentActions())));
                const QStringList bad = monkey.nonFiniteTexts();
                QVERIFY2(bad.isEmpty(),
                    qPrintable(QStringLiteral("%1, action %2 shows\n  %3\nafter\n  %4")
                                   .arg(repeat)
                                   .arg(i)
                                   .arg(bad.join(QLatin1String("\n  ")), monkey.recentActions())));
            }
            monkey.finishEditing();
            const QString mismatch = c.check(*window, monkey);
            QVERIFY2(mismatch.isEmpty(),
                qPrintable(
                    QStringLiteral("%1: %2\nafter\n  %3").arg(repeat, mismatch, monkey.recentActions())));
        }
        const auto took = std::chrono::milliseconds(clock.elapsed());
        QVERIFY2(took < TimeBound, qPrintable(QStringLiteral("%1 took %2 ms").arg(repeat).arg(took.count())));
    }
}

int main(int argc, char** argv)
{
    // Every window is a row of one test function, which QtTest would stop
    // after five minutes in all; the watchdog bounds each sequence instead.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    QApplication app(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "monkey_test.moc"
