// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "period/period_window.hpp"

#include "period/period_calc.hpp"
#include "shell/help_window.hpp"
#include "support/code_bar_support.hpp"
#include "support/window_fixture.hpp"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTableView>

using brevant::test::click;
using brevant::test::retype;

namespace {

// The cells of the list's first rows, " | " between columns.
QStringList rows(const QTableView* table, int count)
{
    // A short list returns fewer strings than count asks for, so a missing row shows up as a size
    // mismatch in the caller's QCOMPARE and no index past the model is read.
    const QAbstractItemModel* model = table->model();
    QStringList out;
    for (int r = 0; r < std::min(count, model->rowCount()); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        out << cells.join(QStringLiteral(" | "));
    }
    return out;
}

} // namespace

// Qt Test runs init() before and cleanup() after every slot and every data row, so a test may
// leave its typed values and choices behind. QObject has to stay the first base, as moc requires.
class PeriodWindowTest : public QObject, brevant::test::WindowFixture<brevant::period::PeriodTimerWindow> {
    Q_OBJECT
private slots:
    // Runs once, ahead of the first init(), so the settings are in place before any window opens.
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void init() { open(); }
    void cleanup()
    {
        close();
        // The device lives in settings that outlast the window. Resetting it here, and not at the
        // end of followsTheDevice(), also covers a test that a failed check has left early;
        // otherwise the next tests would calculate with the 16F1615's prescalers.
        brevant::test::codeSettings().setDevice(QStringLiteral("Generic PIC"));
    }

    void opensWithOneMillisecondAtFourMegahertz()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fPeriodTimer"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Period timer"));
        QCOMPARE(text("tOSC"), QStringLiteral("4"));
        QCOMPARE(text("tWanted"), QStringLiteral("1"));
        // Option 1 is milliseconds: 4 MHz gives 1000000 instruction cycles a second, so 1 ms is
        // the 1000 cycles checked below.
        QVERIFY(find<QRadioButton>("oUnit[1]")->isChecked());
        QVERIFY(find<QRadioButton>("oTimer[0]")->isChecked());
        QCOMPARE(text("tWantedCycles"), QStringLiteral("1000"));
        // 1000 cycles: 1:1 × 250 × 1:4 is exact and first.
        QCOMPARE(rows(find<QTableView>("tMatches"), 1),
            QStringList {"1:1 | 249 | 1:4 | 1.0 mSec | 0.0 % | exact"});
        // The single fields repeat the first row of the list, which holds the best match.
        QCOMPARE(text("tfPrescaler"), QStringLiteral("1:1"));
        QCOMPARE(text("tfPR2"), QStringLiteral("249"));
        QCOMPARE(text("tfPostscaler"), QStringLiteral("1:4"));
        QCOMPARE(text("tfCalc"), QStringLiteral("1.0 mSec"));
        QCOMPARE(text("tfERR"), QStringLiteral("0.0"));
    }

    // Typed with keys and Enter, in each unit: the list and the best match
    // follow, the unit being read from the option chosen.
    void typedInputsRecalculate_data()
    {
        QTest::addColumn<QString>("osc");
        QTest::addColumn<QString>("wanted");
        // The index into oUnit[]: 0 is microseconds, 1 milliseconds, 2 Hz and 3 kHz.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("cycles");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("bestCalc");
        // 32 MHz gives 8 cycles per microsecond, so 8000 in all: 4 × 250 × 8 and 4 × 200 × 10.
        // Both are exact, and the larger PR2 comes first.
        QTest::newRow("1 ms at 32 MHz") << "32"
                                        << "1" << 1 << "8000"
                                        << QStringList {"1:4 | 249 | 1:8 | 1.0 mSec | 0.0 % | exact",
                                               "1:4 | 199 | 1:10 | 1.0 mSec | 0.0 % | exact"}
                                        << "1.0 mSec";
        // 5000000 cycles a second over 20000 Hz is 250 cycles, reached as 250 × 1 or 125 × 2.
        QTest::newRow("20 kHz at 20 MHz") << "20"
                                          << "20" << 3 << "250"
                                          << QStringList {"1:1 | 249 | 1:1 | 20.0 KHz | 0.0 % | exact",
                                                 "1:1 | 124 | 1:2 | 20.0 KHz | 0.0 % | exact"}
                                          << "20.0 KHz";
        // The half cycle cannot be met: 167 × 2 = 334 and 111 × 3 = 333 both miss by 0.5, or 0.15
        // %. The last cell stays empty for a match that is not exact.
        QTest::newRow("333 us at 4 MHz, none exact")
            << "4"
            << "333.5" << 0 << "333.5"
            << QStringList {"1:1 | 166 | 1:2 | 334.0 uSec | 0.15 % | ",
                   "1:1 | 110 | 1:3 | 333.0 uSec | -0.15 % | "}
            << "334.0 uSec";
        // A frequency is turned into a period first: 1000000 / 50 = 20000 cycles, which is 16 ×
        // 250 × 5.
        QTest::newRow("50 Hz at 4 MHz")
            << "4"
            << "50" << 2 << "20000" << QStringList {"1:16 | 249 | 1:5 | 50.0 Hz | 0.0 % | exact"}
            << "50.0 Hz";
    }
    void typedInputsRecalculate()
    {
        QFETCH(QString, osc);
        QFETCH(QString, wanted);
        QFETCH(int, unit);
        QFETCH(QStringList, first);
        retype(find("tOSC"), osc);
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        click(find<QRadioButton>(QStringLiteral("oUnit[%1]").arg(unit)));
        retype(find("tWanted"), wanted);
        QTest::keyClick(find("tWanted"), Qt::Key_Return);
        QTEST(text("tWantedCycles"), "cycles");
        // Only as many rows are compared as the data row names; whatever the list holds after them
        // is left open.
        QCOMPARE(rows(find<QTableView>("tMatches"), static_cast<int>(first.size())), first);
        QTEST(text("tfCalc"), "bestCalc");
    }

    // The limit is the product of the largest factors: prescaler 16 × 256 counts of PR2 ×
    // postscaler 16 = 65536.
    void aPeriodOutOfReachEmptiesTheListAndTheCode()
    {
        retype(find("tWanted"), "1000"); // 1 s at 4 MHz: 1000000 cycles, 65536 at the most
        QTest::keyClick(find("tWanted"), Qt::Key_Return);
        QCOMPARE(find<QTableView>("tMatches")->model()->rowCount(), 0);
        QCOMPARE(text("tfPrescaler"), QString());
        QCOMPARE(text("tfERR"), QString());
        QVERIFY(!brevant::test::copiedCode(*window));
        QCOMPARE(brevant::test::codeStatus(*window), QStringLiteral("No line to set up"));
    }

    void aWantedValueOfZeroBecomesOne()
    {
        retype(find("tWanted"), "0");
        QTest::keyClick(find("tWanted"), Qt::Key_Return);
        // The repaired text is written back to the field. The unit is still milliseconds, so the
        // cycles are those of the opening state.
        QCOMPARE(text("tWanted"), QStringLiteral("1"));
        QCOMPARE(text("tWantedCycles"), QStringLiteral("1000"));
    }

    // The device of the code bar decides the prescalers: the 16F1615's 1:2
    // makes 1 ms at 32 MHz with the smaller prescaler.
    void followsTheDevice()
    {
        retype(find("tOSC"), "32");
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        // 8000 cycles become 2 × 250 × 16 here, where the generic device's best is 4 × 250 × 8.
        brevant::test::chooseDevice(*window, QStringLiteral("16f1615"));
        // Polls, so the window may take up the new device through the event loop. Once the
        // prescaler has changed, the postscaler is compared directly.
        QTRY_COMPARE(text("tfPrescaler"), QStringLiteral("1:2"));
        QCOMPARE(text("tfPostscaler"), QStringLiteral("1:16"));
    }

    // The code bar offers every line, the best first, and sets up the one
    // chosen for the timer chosen.
    void copiesTheChosenLineForTheChosenTimer()
    {
        auto* choice = find<QComboBox>("cboCodeChoice");
        // One entry per list row in the same order, so an index in the combo box is also an index
        // into the matches.
        QCOMPARE(choice->count(), find<QTableView>("tMatches")->model()->rowCount());
        QCOMPARE(choice->itemText(0), QStringLiteral("1:1 × PR2 249 × 1:4"));
        click(find<QRadioButton>("oTimer[2]"));
        choice->setFocus(Qt::TabFocusReason);
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(choice->currentIndex(), 1);
        // Default inputs stand for the window's opening values; the expected code fits only while
        // the two agree.
        const brevant::period::Result r = brevant::period::calculate({});
        // Entry 1 is where one Down key leads from the best match, and 6 is the timer behind
        // oTimer[2].
        const brevant::snippets::Generated want
            = brevant::snippets::periodCode(brevant::period::setup(r, r.matches.at(1), 6),
                brevant::devices::genericDevice(), brevant::test::codeSettings().dialect());
        // The generator returns either code or a reason for having none, and the code bar has to
        // show the same outcome.
        if (want.code)
            QCOMPARE(brevant::test::copiedCode(*window), QString::fromStdString(*want.code));
        else
            QCOMPARE(brevant::test::codeStatus(*window), QString::fromStdString(want.unavailable));
    }

    // A line chosen in the list, by a click or by the arrow keys, is the line
    // the code bar sets up.
    void aLineChosenInTheListIsTheCodeBarsLine()
    {
        auto* table = find<QTableView>("tMatches");
        auto* choice = find<QComboBox>("cboCodeChoice");
        // visualRect() is in viewport coordinates, which is why the click goes to the viewport and
        // not to the table.
        const QRect third = table->visualRect(table->model()->index(2, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(choice->currentIndex(), 2);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(choice->currentIndex(), 3);
        const brevant::period::Result r = brevant::period::calculate({});
        // The timer is 2 because oTimer[0], checked on opening, was left alone.
        const brevant::snippets::Generated want
            = brevant::snippets::periodCode(brevant::period::setup(r, r.matches.at(3), 2),
                brevant::devices::genericDevice(), brevant::test::codeSettings().dialect());
        // Guards the dereference below: QVERIFY returns from the test when there is no code.
        QVERIFY(want.code.has_value());
        QCOMPARE(brevant::test::copiedCode(*window), QString::fromStdString(*want.code));
    }

    void itsHelpPageIsThere()
    {
        QVERIFY(QFile::exists(brevant::shell::helpPage(QStringLiteral("period-timer"))));
    }
};

QTEST_MAIN(PeriodWindowTest)
#include "period_window_test.moc"
