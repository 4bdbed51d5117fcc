// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "pwm/pwm_window.hpp"

#include "codebar/code_settings.hpp"
#include "support/window_fixture.hpp"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

using brevant::test::retype;

namespace {

// The lists that depend on the period alone; tDecimal and tCalcDuty also depend on the duty and
// are appended where needed. The order has to match StartColumns and the expected rows, which are
// compared by position.
const QStringList PeriodColumns {
    "tCalc", "tPrescaler", "tResolution", "trMaxPR2", "trDutyStep", "tPrescaler2", "tPR2"};

// The nine columns with the lines of the start values, 4 MHz and 1 kHz at 50 %.
const QStringList StartColumns {"1.0 KHz|0.992 KHz", "1:4|1:16", "10 Bit|8 Bit", "1000|250", "0.1 %|0.4 %",
    "1:4|1:16", "249|62", "500|126", "50.0 %|50.0 %"};

} // namespace

// Every slot and every data row gets its own init() and cleanup(), so tests start from 4 MHz, 1
// kHz and 50 % whatever the one before typed. Only the window is renewed that way: a device set
// through the shared code settings has to be put back by the test that changed it.
class PwmWindowTest : public QObject, brevant::test::WindowFixture<brevant::pwm::PwmWindow> {
    Q_OBJECT
private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void opensWithTheStartValuesCalculated()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fPWM"));
        QCOMPARE(window->windowTitle(), QStringLiteral("PWM Calc"));
        QCOMPARE(find("tOSC")->text(), QStringLiteral("4"));
        QCOMPARE(find("tFreq")->text(), QStringLiteral("1"));
        QCOMPARE(find("tDuty")->text(), QStringLiteral("50"));
        // Index 1 is kHz and index 0 is Hz, so the 1 in tFreq means 1000 Hz.
        QVERIFY(find<QRadioButton>("oHzKhz[1]")->isChecked());
        QVERIFY(!find<QRadioButton>("oHzKhz[0]")->isChecked());
        QCOMPARE(find<QScrollBar>("scrollduty")->value(), 50);
        QCOMPARE(find<QScrollBar>("scrollduty")->minimum(), 0);
        QCOMPARE(find<QScrollBar>("scrollduty")->maximum(), 100);
        // Three characters are enough for 100, and the pasted texts below, "-20" and "1.4", fit as
        // well.
        QCOMPARE(find("tDuty")->maxLength(), 3);
        QVERIFY(find("tDuty")->isEnabled());
        QVERIFY(find<QScrollBar>("scrollduty")->isEnabled());
        // The slowest frequency takes the largest prescaler and PR2 = 255: 4000000 / 4 / 16 / 256
        // = 244.141 Hz. The upper figure is an eighth of the oscillator.
        QCOMPARE(find("tMinFreq")->text(), QStringLiteral("244.141 Hz"));
        QCOMPARE(find("tMaxFreq")->text(), QStringLiteral("500.0 KHz"));
        // With 1:4, 1000000 / 4 / 1000 = 250 counts, so PR2 is 249 and the duty has 4 × 250 = 1000
        // steps. With 1:16 PR2 rounds to 62, and half of 4 × 63 = 252 gives the register value
        // 126.
        QCOMPARE(columns(), StartColumns);
        // The leading blanks of the frequency and PR2 lines are part of them.
        QCOMPARE(find<QPlainTextEdit>("tCalc")->toPlainText(), QStringLiteral(" 1.0 KHz\n 0.992 KHz"));
        QCOMPARE(find<QPlainTextEdit>("tPR2")->toPlainText(), QStringLiteral("  249\n  62"));
    }

    // The chosen device's Timer2 prescalers: every reaching one is listed and
    // each column has room for all of them; Generic PIC lists the three again.
    void theDevicesPrescalersAreListed()
    {
        // Test mode points QStandardPaths at separate directories, so whatever is written through
        // them while the device changes stays out of the user's own files. It has to be on before
        // the first setDevice().
        QStandardPaths::setTestModeEnabled(true);
        auto& settings = brevant::test::codeSettings();
        QVERIFY(settings.setDevice(QStringLiteral("16F1615")));
        auto* prescalers = find<QPlainTextEdit>("tPrescaler");
        // 1 kHz takes 1000 cycles at 4 MHz. 1:1 and 1:2 would need 1000 and 500 counts, more than
        // the 256 of PR2, so six of the eight prescalers remain.
        QCOMPARE(prescalers->toPlainText(), QStringLiteral("1:4\n1:8\n1:16\n1:32\n1:64\n1:128"));
        QCOMPARE(find<QPlainTextEdit>("tPR2")->toPlainText(),
            QStringLiteral("  249\n  124\n  62\n  30\n  15\n  7"));
        // The height is made for all eight prescalers of the device, not just for the six listed
        // now.
        QVERIFY(prescalers->height() >= 8 * prescalers->fontMetrics().lineSpacing());
        // The largest prescaler sets the limit: 1000000 / 128 / 256 = 30.518 Hz.
        QCOMPARE(find("tMinFreq")->text(), QStringLiteral("30.518 Hz"));

        QVERIFY(settings.setDevice(QStringLiteral("16F1829")));
        // 0.1 kHz is 10000 cycles: 1:64 needs 156.25 counts and fits, while 1:16 would need 625.
        retype(find("tFreq"), QStringLiteral("0.1"));
        QTest::keyClick(find("tFreq"), Qt::Key_Return);
        QCOMPARE(prescalers->toPlainText(), QStringLiteral("1:64"));

        QVERIFY(settings.setDevice(QStringLiteral("Generic PIC")));
        // The device change recalculates with 0.1 kHz still in the field. That is below the
        // 244.141 Hz the generic prescalers can reach, so the list stays empty until 1 is typed
        // again.
        QCOMPARE(prescalers->toPlainText(), QString());
        retype(find("tFreq"), QStringLiteral("1"));
        QTest::keyClick(find("tFreq"), Qt::Key_Return);
        QCOMPARE(columns(), StartColumns);
        // The column shrinks back as well once only three prescalers are possible.
        QVERIFY(prescalers->height() < 4 * prescalers->fontMetrics().lineSpacing());
        QStandardPaths::setTestModeEnabled(false);
    }

    // The code bar's controls come last.
    void tabOrderRunsThroughTheInputsThenTheResults()
    {
        QStringList chain;
        // The focus chain is a ring, so the walk ends on coming back to tOSC, which is therefore
        // missing from the expected names. Widgets that Tab does not reach are passed over.
        for (QWidget* w = find("tOSC")->nextInFocusChain(); w != find("tOSC"); w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
        QCOMPARE(chain,
            QStringList({"tFreq", "oHzKhz[0]", "oHzKhz[1]", "tDuty", "scrollduty", "tMinFreq", "tMaxFreq",
                "tCalc", "tPrescaler", "tResolution", "trMaxPR2", "trDutyStep", "tPrescaler2", "tPR2",
                "tDecimal", "tCalcDuty", "cmdDevice", "cboDialect", "cboCodeChoice", "cmdCopyCode"}));

        // By the keyboard the two unit options are one stop, as any option group.
        find("tFreq")->setFocus(Qt::MouseFocusReason);
        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            // The focus widget is read afresh for each key, as the Tab before has moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Cutting at the bracket turns "oHzKhz[1]" into "oHzKhz", so it does not matter which
            // option of the group takes the focus.
            visited << QApplication::focusWidget()->objectName().section(u'[', 0, 0);
        }
        QCOMPARE(visited, QStringList({"oHzKhz", "tDuty", "scrollduty", "tMinFreq", "tMaxFreq"}));
        // A result list hands Tab on instead of taking it.
        find<QPlainTextEdit>("tCalcDuty")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(find<QPlainTextEdit>("tCalcDuty"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdDevice"));
    }

    // The oscillator's validation always ends in the frequency field, and so
    // does a frequency out of reach, even when the user was going elsewhere.
    void focusReturnsToTheFrequency_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("typed");
        // Whether the typed value still gives a match. 8 MHz does at 1 kHz; 1000000 kHz is far
        // above anything 4 MHz can make.
        QTest::addColumn<bool>("matched");
        QTest::newRow("oscillator") << "tOSC"
                                    << "8" << true;
        QTest::newRow("frequency out of reach") << "tFreq"
                                                << "1000000" << false;
    }
    void focusReturnsToTheFrequency()
    {
        QFETCH(QString, left);
        QFETCH(QString, typed);
        QFETCH(bool, matched);
        retype(find(left), typed);
        // The click asks for the focus in tDuty and so makes the edited field lose it, which
        // starts the validation under test.
        QTest::mouseClick(find("tDuty"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), find("tFreq"));
        // Without a match there are no steps to take a duty from, so the field is disabled.
        QCOMPARE(find("tDuty")->isEnabled(), matched);
        QCOMPARE(find<QPlainTextEdit>("tCalc")->toPlainText().isEmpty(), !matched);
    }

    // Each row sets the unit first (by a click), then types the frequency
    // and presses Enter, unless the row types nothing.
    void frequencyRecalculatesEverything_data()
    {
        QTest::addColumn<bool>("hertz");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("expected");
        // One empty text per column, which is what columns() makes of nine empty lists.
        const QStringList none(9, QString());
        QTest::newRow("nothing reaches 100 Hz") << true << "100"
                                                << "100" << none;
        // Nothing is typed: the click alone has to recalculate, turning 1 kHz into 1 Hz.
        QTest::newRow("1 means 1 Hz after the switch") << true << QString() << "1" << none;
        // One instruction cycle per period leaves PR2 at 0 and four duty steps, hence 25 % a step,
        // 2 bits, and 2 as the register value for half.
        QTest::newRow("1000 kHz only with 1:1 and PR2 0")
            << false << "1000"
            << "1000" << QStringList {"1000.0 KHz", "1:1", "2 Bit", "4", "25.0 %", "1:1", "0", "2", "50.0 %"};
        QTest::newRow("1000 Hz shows hertz lines")
            << true << "1000"
            << "1000"
            << QStringList {"1000.0 Hz|992.063 Hz", "1:4|1:16", "10 Bit|8 Bit", "1000|250", "0.1 %|0.4 %",
                   "1:4|1:16", "249|62", "500|126", "50.0 %|50.0 %"};
        QTest::newRow("empty becomes 1") << false << ""
                                         << "1" << StartColumns;
        QTest::newRow("zero becomes 1") << false << "0"
                                        << "1" << StartColumns;
    }
    void frequencyRecalculatesEverything()
    {
        QFETCH(bool, hertz);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, expected);
        if (hertz)
            brevant::test::click(find<QRadioButton>("oHzKhz[0]"));
        // A null text means "type nothing"; the empty but not null text of the "empty becomes 1"
        // row still clears the field and presses Enter.
        if (!typed.isNull()) {
            retype(find("tFreq"), typed);
            QTest::keyClick(find("tFreq"), Qt::Key_Return);
        }
        QCOMPARE(find("tFreq")->text(), shown);
        QCOMPARE(columns(), expected);
        // The first column is tCalc, which has a line for every match, so it is empty only when
        // nothing matched.
        const bool matched = !expected.first().isEmpty();
        QCOMPARE(find("tDuty")->isEnabled(), matched);
        QCOMPARE(find<QScrollBar>("scrollduty")->isEnabled(), matched);
        if (!matched)
            QCOMPARE(QApplication::focusWidget(), find("tFreq"));
        // The range comes from the oscillator and the prescalers, so neither the frequency nor its
        // unit may change it.
        QCOMPARE(find("tMinFreq")->text(), QStringLiteral("244.141 Hz"));
    }

    void oscillatorIsStoredThenFocusGoesToTheFrequency_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Whether a message box is expected: raising 0 to 1 happens silently, cutting 80 down to
        // the limit of 64 does not.
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("minFreq");
        QTest::addColumn<QString>("maxFreq");
        // 1000000 / 4 / 16 / 256 = 61.035 Hz, and an eighth of 1 MHz is 125 kHz.
        QTest::newRow("zero becomes 1") << "0"
                                        << "1" << false << "61.035 Hz"
                                        << "125.0 KHz";
        QTest::newRow("20 MHz range in kHz and MHz") << "20"
                                                     << "20" << false << "1.221 KHz"
                                                     << "2.5 MHz";
        // The range has to follow the corrected 64 and not the typed 80: 64000000 / 4 / 16 / 256 =
        // 3906.25 Hz.
        QTest::newRow("above the limit") << "80"
                                         << "64" << true << "3.906 KHz"
                                         << "8.0 MHz";
    }
    void oscillatorIsStoredThenFocusGoesToTheFrequency()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, message);
        QFETCH(QString, minFreq);
        QFETCH(QString, maxFreq);
        retype(find("tOSC"), typed);
        // Has to be set up before Enter is pressed, because a modal box would hold keyClick()
        // until something answers it.
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        QCOMPARE(seen->shown, message);
        QCOMPARE(find("tOSC")->text(), shown);
        QCOMPARE(find("tMinFreq")->text(), minFreq);
        QCOMPARE(find("tMaxFreq")->text(), maxFreq);
        // The message box has taken the activation; the focus waits in tFreq.
        QCOMPARE(window->focusWidget(), find("tFreq"));
    }

    void dutyIsRepairedAndMovesTheBar_data()
    {
        QTest::addColumn<QString>("typed");
        // Tab and Enter both end the edit, but by different paths: Tab takes the focus away, Enter
        // leaves the field by itself where it is.
        QTest::addColumn<int>("leaveKey");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("duties");
        // 100 % of the 252 steps at 1:16 is held at 250, so the duty really reached is 250 / 252 =
        // 99.21 %.
        QTest::newRow("150 left by Tab") << "150" << int(Qt::Key_Tab) << "100" << 100 << "1000\n250"
                                         << "100.0 %\n99.21 %";
        QTest::newRow("0 by Enter") << "0" << int(Qt::Key_Return) << "0" << 0 << "0\n0"
                                    << ".0 %\n.0 %";
        // A quarter of 1000 steps is 250 and a quarter of 252 is 63, so both prescalers meet 25 %
        // exactly.
        QTest::newRow("25 by Enter") << "25" << int(Qt::Key_Return) << "25" << 25 << "250\n63"
                                     << "25.0 %\n25.0 %";
        QTest::newRow("empty reads as 0") << "" << int(Qt::Key_Tab) << "0" << 0 << "0\n0"
                                          << ".0 %\n.0 %";
    }
    void dutyIsRepairedAndMovesTheBar()
    {
        QFETCH(QString, typed);
        QFETCH(int, leaveKey);
        QFETCH(QString, shown);
        QFETCH(int, position);
        QFETCH(QString, registers);
        QFETCH(QString, duties);
        find("tFreq")->setFocus(Qt::MouseFocusReason);
        retype(find("tDuty"), typed);
        QTest::keyClick(find("tDuty"), Qt::Key(leaveKey));
        QCOMPARE(find("tDuty")->text(), shown);
        QCOMPARE(find<QScrollBar>("scrollduty")->value(), position);
        QCOMPARE(find<QPlainTextEdit>("tDecimal")->toPlainText(), registers);
        QCOMPARE(find<QPlainTextEdit>("tCalcDuty")->toPlainText(), duties);
        // The period columns are not recalculated by the duty.
        QCOMPARE(columns().mid(0, 7), StartColumns.mid(0, 7));
    }

    // A paste brings in the "-" that the key filters refuse; every quantity
    // field reads it as 0 would be read, and nothing negative is shown.
    void pastedNegativeValueIsRepaired_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("leaveKey");
        QTest::addColumn<QString>("shown");
        // The field to read afterwards; "expected" is its text once the repaired value has been
        // used.
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("oscillator") << "tOSC"
                                    << "-4" << int(Qt::Key_Return) << "1"
                                    << "tMinFreq"
                                    << "61.035 Hz";
        // -3 becomes 1, which is the start frequency again, so PR2 shows its opening lines.
        QTest::newRow("frequency") << "tFreq"
                                   << "-3" << int(Qt::Key_Tab) << "1"
                                   << "tPR2"
                                   << "  249\n  62";
        QTest::newRow("duty") << "tDuty"
                              << "-20" << int(Qt::Key_Tab) << "0"
                              << "tCalcDuty"
                              << ".0 %\n.0 %";
    }
    void pastedNegativeValueIsRepaired()
    {
        QFETCH(QString, name);
        QFETCH(QString, pasted);
        QFETCH(int, leaveKey);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        // Leaving tOSC would send the focus to tFreq instead of the duty.
        find("tFreq")->setFocus(Qt::MouseFocusReason);
        const auto seen = brevant::test::answerNextMessageBox();
        paste(find(name), pasted);
        // Makes sure the minus sign really arrived in the field; without it the rest would pass
        // without testing the repair.
        QCOMPARE(find(name)->text(), pasted);
        QTest::keyClick(find(name), Qt::Key(leaveKey));
        // Unlike an oscillator above the limit, a negative value is corrected without a message.
        QVERIFY(!seen->shown);
        QCOMPARE(find(name)->text(), shown);
        QCOMPARE(text(result), expected);
        for (const QString& column :
            PeriodColumns + QStringList {"tMinFreq", "tMaxFreq", "tDecimal", "tCalcDuty"})
            QVERIFY2(!text(column).contains(u'-'), qPrintable(column));
    }

    // Each row's inputs give the longest line a result field ever shows for
    // an oscillator within the limit; it is shown whole.
    void longestResultFitsItsField_data()
    {
        QTest::addColumn<QString>("osc");
        QTest::addColumn<bool>("hertz");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("longest");
        // A quarter of the oscillator is 15999999.999 Hz. The frequency asked for lies just below
        // it, so PR2 comes out a hair above 0 and rounds to 0. The leading blank counts towards
        // the width.
        QTest::newRow("calculated frequency in Hz") << "63.999999996" << true << "15999999"
                                                    << "tCalc"
                                                    << " 15999999.999 Hz";
        // 16383983.616 / 16384 = 999.999 Hz, just short of the point where the unit changes to KHz
        // and the number gets shorter.
        QTest::newRow("lowest frequency") << "16.383983616" << false << "1"
                                          << "tMinFreq"
                                          << "999.999 Hz";
        // An eighth of 7.999992 MHz is 999.999 KHz, again just below the change of unit.
        QTest::newRow("highest frequency") << "7.999992" << false << "1"
                                           << "tMaxFreq"
                                           << "999.999 KHz";
        // 4000000 / 571428.57 is 7 steps, and 100 / 7 rounds to 14.286 %.
        QTest::newRow("duty step of 7 steps") << "4" << true << "571428.57"
                                              << "trDutyStep"
                                              << "14.286 %";
    }
    void longestResultFitsItsField()
    {
        QFETCH(QString, osc);
        QFETCH(bool, hertz);
        QFETCH(QString, freq);
        QFETCH(QString, name);
        QFETCH(QString, longest);
        if (hertz)
            brevant::test::click(find<QRadioButton>("oHzKhz[0]"));
        retype(find("tOSC"), osc);
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        retype(find("tFreq"), freq);
        QTest::keyClick(find("tFreq"), Qt::Key_Return);
        // Confirms that the inputs do produce this text before its width is measured; in a list
        // only the first line counts.
        QCOMPARE(text(name).split(u'\n').first(), longest);
        auto* shownIn = find<QWidget>(name);
        // Measured with the field's own font, so the check holds for whatever font and style the
        // test runs with.
        QVERIFY2(textRoom(shownIn) >= shownIn->fontMetrics().horizontalAdvance(longest),
            qPrintable(QStringLiteral("%1 px for %2 px")
                           .arg(textRoom(shownIn))
                           .arg(shownIn->fontMetrics().horizontalAdvance(longest))));
    }

    // Leaving the duty field only repairs it: a pasted 1.4 leaves the bar at
    // 1 and the columns as they were; Enter recalculates them for 1.4.
    void leavingTheDutyRecalculatesOnlyWhenTheBarMoves()
    {
        find("tFreq")->setFocus(Qt::MouseFocusReason);
        retype(find("tDuty"), QStringLiteral("1"));
        QTest::keyClick(find("tDuty"), Qt::Key_Return);
        // 1 % of 1000 steps is 10, and 1 % of 252 is 2.52, rounded to 3.
        QCOMPARE(text("tDecimal"), QStringLiteral("10\n3"));
        paste(find("tDuty"), QStringLiteral("1.4"));
        QTest::keyClick(find("tDuty"), Qt::Key_Tab);
        QCOMPARE(find("tDuty")->text(), QStringLiteral("1.4"));
        // The bar holds whole numbers: 1.4 rounds to the 1 it already shows, so its value does not
        // change and nothing is recalculated.
        QCOMPARE(find<QScrollBar>("scrollduty")->value(), 1);
        QCOMPARE(text("tDecimal"), QStringLiteral("10\n3"));
        // Tab has moved the focus away, so it is brought back before Enter.
        find("tDuty")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(find("tDuty"), Qt::Key_Return);
        // 1.4 % of 1000 is 14; of 252 it is 3.528, rounded to 4, and 4 / 252 gives the 1.59 %
        // below.
        QCOMPARE(text("tDecimal"), QStringLiteral("14\n4"));
        QCOMPARE(text("tCalcDuty"), QStringLiteral("1.4 %\n1.59 %"));
    }

    void barWritesTheDutyField()
    {
        find<QScrollBar>("scrollduty")->setFocus(Qt::TabFocusReason);
        // One arrow key moves the bar a single step, from 50 to 51. At 1:16 that is 128.52 steps,
        // rounded to 129, and 129 / 252 = 51.19 %.
        QTest::keyClick(find<QScrollBar>("scrollduty"), Qt::Key_Right);
        QCOMPARE(find("tDuty")->text(), QStringLiteral("51"));
        QCOMPARE(find<QPlainTextEdit>("tDecimal")->toPlainText(), QStringLiteral("510\n129"));
        QCOMPARE(find<QPlainTextEdit>("tCalcDuty")->toPlainText(), QStringLiteral("51.0 %\n51.19 %"));
    }

    // A second point is refused, whatever was recalculated in between; a
    // deleted point can be typed again at once.
    void onePointAtATime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("second point refused") << "tFreq"
                                              << "2.53";
        QTest::newRow("deleted point given back") << "tOSC"
                                                  << "4.5";
    }
    void onePointAtATime()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QLineEdit* f = find(name);
        retype(f, QString());
        if (name == QLatin1String("tFreq")) {
            // The second point is dropped and the 3 after it is still accepted, which leaves 2.53.
            QTest::keyClicks(f, QStringLiteral("2.5.3"));
        } else {
            QTest::keyClicks(f, QStringLiteral("4."));
            // Removes the point just typed; the next one is accepted only if the filter goes by
            // the text as it now stands.
            QTest::keyClick(f, Qt::Key_Backspace);
            QTest::keyClicks(f, QStringLiteral(".5"));
        }
        QCOMPARE(f->text(), shown);
        QTest::keyClick(f, Qt::Key_Return);
        // Enter in tOSC has sent the focus to tFreq, so the field needs it back before the last
        // point is tried.
        f->setFocus(Qt::MouseFocusReason);
        // Moves the cursor behind the text and drops any selection; a point typed over selected
        // text would replace it and not be a second one.
        QTest::keyClick(f, Qt::Key_End);
        QTest::keyClick(f, Qt::Key_Period);
        QCOMPARE(f->text(), shown);
    }

private:
    // Puts text on the clipboard and pastes it over what the field holds.
    static void paste(QLineEdit* f, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        f->setFocus(Qt::MouseFocusReason);
        // Selects the old text so that the paste replaces it and is not inserted at the cursor.
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    }

    // The width a line of text has in a result field or list.
    static int textRoom(QWidget* shownIn)
    {
        // The document margin lies inside the viewport on both sides, hence twice.
        if (auto* l = qobject_cast<QPlainTextEdit*>(shownIn))
            return l->viewport()->width() - 2 * static_cast<int>(l->document()->documentMargin());
        // Anything that is not a list has to be a QLineEdit, as the pointer is used from here on
        // without a check.
        auto* f = qobject_cast<QLineEdit*>(shownIn);
        // The style option is filled by hand because QLineEdit::initStyleOption() is protected.
        // The frame width has to be set before the style is asked for the contents rectangle,
        // which depends on it.
        QStyleOptionFrame option;
        option.initFrom(f);
        option.lineWidth
            = f->hasFrame() ? f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, f) : 0;
        const QRect contents = f->style()->subElementRect(QStyle::SE_LineEditContents, &option, f);
        const QMargins margins = f->textMargins();
        // QLineEdit keeps two pixels free on either side of its text.
        return contents.width() - margins.left() - margins.right() - 4;
    }

    // Every column's lines without their leading blanks, joined by "|".
    QStringList columns() const
    {
        QStringList out;
        for (const QString& name : PeriodColumns + QStringList {"tDecimal", "tCalcDuty"}) {
            // An empty list splits into one empty line and so ends up as an empty text, which
            // still keeps its place among the columns.
            QStringList lines = find<QPlainTextEdit>(name)->toPlainText().split(u'\n');
            for (QString& line : lines)
                line = line.trimmed();
            out << lines.join(u'|');
        }
        return out;
    }
};

// The class is defined in this source file, so the moc output has to be included here, after the
// definition.
QTEST_MAIN(PwmWindowTest)
#include "pwm_window_test.moc"
