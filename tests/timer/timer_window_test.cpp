// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_window.hpp"

#include "shell/oscillator.hpp"
#include "support/shown_whole.hpp"
#include "support/ui_support.hpp"
#include "support/window_fixture.hpp"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

using brevant::test::retype;

// Drives an open timer calculator window and checks the clock, tick, interrupt period and
// frequency it shows for a given oscillator, counter width, prescaler, preload and reload. The
// expected period is ((256 or 65536 - preload) * prescaler + reload) cycles of 4 / oscillator MHz
// microseconds, and the frequency is its inverse. Tests enter values by keyboard, paste, scroll
// bar or button, and check both the repaired field and the results that follow from it. Where a
// message box may come up, its answer is set up before the key that triggers it.
class TimerWindowTest : public QObject, brevant::test::WindowFixture<brevant::timer::TimerWindow> {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so the start values 4 MHz, preload 0,
    // reload 7, 8 bits and 1:1 hold at the beginning of every one.
    void init() { open(); }
    void cleanup() { close(); }

    void opensWithItsStartValues()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fTimer"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Timer calc"));
        QCOMPARE(find("tOSC")->text(), QStringLiteral("4"));
        QCOMPARE(find("tPreLoad")->text(), QStringLiteral("0"));
        QCOMPARE(find("tReload")->text(), QStringLiteral("7"));
        QCOMPARE(find<QScrollBar>("scrollreload")->value(), 7);
        QVERIFY(find<QRadioButton>("oType[1]")->isChecked());
        QVERIFY(find<QRadioButton>("oPrescaller[0]")->isChecked());
        // 4 MHz / 4 gives a 1 MHz clock and a tick of 1 µs. A full 8-bit count plus reload is 256
        // + 7 = 263 µs, and its inverse is 3.802 KHz.
        QCOMPARE(results(), QStringList({"1.0 MHz", "1.0 uSec", "263.0 uSec", "3.802 KHz"}));
    }

    void aSecondPointIsRefusedAfterRefocusing()
    {
        retype(find("tOSC"), QStringLiteral("1.2."));
        QCOMPARE(find("tOSC")->text(), QStringLiteral("1.2"));
        // Tab validates the field and takes the focus away, so what follows tests the point check
        // on text that was there before the field was entered again.
        QTest::keyClick(find("tOSC"), Qt::Key_Tab);
        find("tOSC")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(find("tOSC"), Qt::Key_End);
        // The point is refused because 1.2 already has one; just the 5 goes in, giving 1.25.
        QTest::keyClicks(find("tOSC"), QStringLiteral(".5"));
        QCOMPARE(find("tOSC")->text(), QStringLiteral("1.25"));
    }

    // Deleting a confirmed point, or typing over it after the limit message,
    // lets a new one in: the results are never ten times off.
    void aPointCanBeTypedAgainWithoutLeavingTheField()
    {
        retype(find("tOSC"), QStringLiteral("4.5"));
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        QTest::keyClick(find("tOSC"), Qt::Key_End);
        // Three Backspaces remove all of 4.5, the point included, without the focus leaving the
        // field.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(find("tOSC"), Qt::Key_Backspace);
        QTest::keyClicks(find("tOSC"), QStringLiteral("2.5"));
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        QCOMPARE(find("tOSC")->text(), QStringLiteral("2.5"));
        // 2.5 / 4 = 0.625. Had the new point been refused, the field would hold 25 and the clock
        // would be ten times too high.
        QCOMPARE(find("tFosc")->text(), QStringLiteral("0.625 MHz"));

        retype(find("tOSC"), QStringLiteral("64.5"));
        // Set up before the key press, since the message appears while that key is still being
        // handled; the next lines already expect it to be over.
        const auto limit = brevant::test::answerNextMessageBox();
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        QVERIFY(limit->shown);
        // Selecting everything makes the next key replace the old text, point included, so the
        // check has to allow for the text about to go.
        QTest::keyClick(find("tOSC"), Qt::Key_A, Qt::ControlModifier);
        // A typed comma is taken as a decimal point, as the 7.5 below shows.
        QTest::keyClicks(find("tOSC"), QStringLiteral("7,5"));
        const auto second = brevant::test::answerNextMessageBox();
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        QCOMPARE(find("tOSC")->text(), QStringLiteral("7.5"));
        // A message box could also come up late, from the event loop, so the loop runs for a
        // moment before the test concludes that there was none.
        QTest::qWait(50);
        QVERIFY(!second->shown);
    }

    // The limit is inclusive: 64 passes without a message, 64.5 is set to 64 with one. Zero and
    // empty become 1 silently. The clock column is the repaired value divided by 4, so 007.50
    // gives 7.5 / 4 = 1.875 MHz.
    void oscillatorValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("fosc");
        QTest::newRow("zero becomes one") << "0"
                                          << "1" << false << "0.25 MHz";
        QTest::newRow("empty becomes one") << ""
                                           << "1" << false << "0.25 MHz";
        QTest::newRow("limit kept") << "64"
                                    << "64" << false << "16.0 MHz";
        QTest::newRow("above the limit") << "64.5"
                                         << "64" << true << "16.0 MHz";
        QTest::newRow("leading zeros dropped") << "007.50"
                                               << "7.5" << false << "1.875 MHz";
    }
    void oscillatorValidation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, message);
        QFETCH(QString, fosc);
        retype(find("tOSC"), typed);
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        // Compared in both directions: rows that expect no message fail if one appears.
        QCOMPARE(seen->shown, message);
        if (message) {
            QCOMPARE(seen->title, QStringLiteral("Oscillator speed to high"));
            QCOMPARE(seen->text, QStringLiteral("As now maximum allowed is 64 MHz"));
            QCOMPARE(seen->icon, QMessageBox::Warning);
        }
        QCOMPARE(find("tOSC")->text(), shown);
        QCOMPARE(find("tFosc")->text(), fosc);
    }

    // Tab is both a key press and a loss of focus, and either could validate. The user must still
    // see just one message, and the field must already hold 64.
    void tabOutOfTheOscillatorValidatesOnce()
    {
        retype(find("tOSC"), QStringLiteral("100"));
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(find("tOSC"), Qt::Key_Tab);
        QVERIFY(seen->shown);
        QCOMPARE(find("tOSC")->text(), QStringLiteral("64"));
        // Waits for a second box, which would come if the loss of focus validated the old text
        // again.
        const auto second = brevant::test::answerNextMessageBox();
        QTest::qWait(50);
        QVERIFY(!second->shown);
    }

    // The 16-bit scroll bar runs from -32768 to 32767, so its position is the preload less 32768:
    // 65535 stands at 32767 and 32768 at 0. With 8 bits the position equals the preload.
    void preloadIsClampedToTheCounter_data()
    {
        QTest::addColumn<bool>("sixteen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::newRow("8 bits 300") << false << "300"
                                    << "255" << 255;
        QTest::newRow("16 bits 70000") << true << "70000"
                                       << "65535" << 32767;
        QTest::newRow("16 bits 32768") << true << "32768"
                                       << "32768" << 0;
    }
    void preloadIsClampedToTheCounter()
    {
        QFETCH(bool, sixteen);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, position);
        if (sixteen)
            brevant::test::click(find<QRadioButton>("oType[2]"));
        retype(find("tPreLoad"), typed);
        // Tab ends the entry here, so the clamping is checked on the way out of the field.
        QTest::keyClick(find("tPreLoad"), Qt::Key_Tab);
        QCOMPARE(find("tPreLoad")->text(), shown);
        QCOMPARE(find<QScrollBar>("scrollpreload")->value(), position);
    }

    void leavingForAnotherWindowStillTakesThePreload()
    {
        // Left without Enter or Tab: activating another window is the one thing that can make the
        // calculator take the value.
        retype(find("tPreLoad"), QStringLiteral("300"));
        QWidget other;
        QVERIFY(brevant::test::showActive(other));
        // The change of active window reaches the field through the event loop, so this polls
        // instead of comparing once.
        QTRY_COMPARE(find("tPreLoad")->text(), QStringLiteral("255"));
        // 255 leaves a single count, and 1 + 7 reload cycles make 8 µs.
        QCOMPARE(find("tResults")->text(), QStringLiteral("8.0 uSec"));
    }

    // A "-" comes in only by a paste; each quantity is then taken as its
    // field takes 0, and no result is negative.
    void pastedNegativesAreRepaired_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("interruptEach");
        // At 1 MHz a tick is 4 µs, so the 263 cycles of the start values last 1052 µs.
        QTest::newRow("oscillator, Enter") << "tOSC"
                                           << "-4" << int(Qt::Key_Return) << "1"
                                           << "1.052 mSec";
        QTest::newRow("oscillator, Tab") << "tOSC"
                                         << "-0.5" << int(Qt::Key_Tab) << "1"
                                         << "1.052 mSec";
        QTest::newRow("preload") << "tPreLoad"
                                 << "-40" << int(Qt::Key_Return) << "0"
                                 << "263.0 uSec";
        // Reload becomes 1, so the period is 256 + 1 = 257 µs.
        QTest::newRow("reload") << "tReload"
                                << "-9" << int(Qt::Key_Return) << "1"
                                << "257.0 uSec";
    }
    void pastedNegativesAreRepaired()
    {
        QFETCH(QString, name);
        QFETCH(QString, pasted);
        QFETCH(int, key);
        brevant::test::paste(find(name), pasted);
        // Confirms that the minus sign got into the field, so the repair below has something to
        // act on.
        QCOMPARE(find(name)->text(), pasted);
        QTest::keyClick(find(name), Qt::Key(key));
        QTEST(find(name)->text(), "shown");
        QTEST(find("tResults")->text(), "interruptEach");
        for (const QString& text : results())
            QVERIFY2(!text.startsWith(u'-'), qPrintable(text));
    }

    // Leaving for another window recalculates from the oscillator text as it
    // stands, unvalidated: a pasted negative clock is taken as 1 MHz there too.
    void pastedNegativeOscillatorLeftForAnotherWindow()
    {
        brevant::test::paste(find("tOSC"), QStringLiteral("-4"));
        QWidget other;
        QVERIFY(brevant::test::showActive(other));
        QTRY_COMPARE(find("tFosc")->text(), QStringLiteral("0.25 MHz"));
        // Here just the results are compared, not the field. With 1 MHz the tick is 4 µs, 263 of
        // them make 1.052 mSec, and the inverse is 950.57 Hz.
        QCOMPARE(results(), QStringList({"0.25 MHz", "4.0 uSec", "1.052 mSec", "950.57 Hz"}));
    }

    // The longest text of each result for an oscillator from 31 kHz (the
    // slowest a PIC runs from) to the 64 MHz limit shows whole.
    void longestResultsShowWhole_data()
    {
        QTest::addColumn<QString>("osc");
        QTest::addColumn<bool>("sixteen");
        QTest::addColumn<int>("prescaler");
        QTest::addColumn<QString>("preload");
        QTest::addColumn<QString>("reload");
        QTest::addColumn<QStringList>("shown");
        // Prescaler button 8 is 1:256. Preload 1 and reload 1 give 65535 * 256 + 1 = 16776961
        // cycles of 129.0323 µs, or 2164769.1613 mSec. The frequency is below 0.001 Hz and shows
        // as .0, without a leading zero.
        QTest::newRow("slowest clock, longest period")
            << "0.031" << true << 8 << "1"
            << "1" << QStringList({"0.0078 MHz", "129.0323 uSec", "2164769.1613 mSec", ".0 Hz"});
        // 63.75 / 4 = 15.9375 uses all four decimals of the clock. The period is 257 cycles of
        // 0.0627 µs, or 16.1255 µs.
        QTest::newRow("most clock digits")
            << "63.75" << false << 0 << "0"
            << "1" << QStringList({"15.9375 MHz", "0.0627 uSec", "16.1255 uSec", "62.014 KHz"});
        // Preload 254 leaves 2 counts, plus 1 reload cycle makes 3: 3.025 MHz / 3 = 1008.333 KHz.
        // The unit stays KHz above 1000, which gives the longest frequency text.
        QTest::newRow("most frequency digits")
            << "12.1" << false << 0 << "254"
            << "1" << QStringList({"3.025 MHz", "0.3306 uSec", "0.9917 uSec", "1008.333 KHz"});
    }
    void longestResultsShowWhole()
    {
        QFETCH(QString, osc);
        QFETCH(bool, sixteen);
        QFETCH(int, prescaler);
        QFETCH(QString, preload);
        QFETCH(QString, reload);
        retype(find("tOSC"), osc);
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        if (sixteen)
            brevant::test::click(find<QRadioButton>("oType[2]"));
        // Clicked after the counter width, because choosing 16 bits sets the prescaler back to
        // 1:1.
        brevant::test::click(find<QRadioButton>(QStringLiteral("oPrescaller[%1]").arg(prescaler)));
        retype(find("tPreLoad"), preload);
        QTest::keyClick(find("tPreLoad"), Qt::Key_Return);
        retype(find("tReload"), reload);
        QTest::keyClick(find("tReload"), Qt::Key_Return);
        QTEST(results(), "shown");
        // The list must hold the same four fields as results(), so that each text compared above
        // is also checked for fitting its field.
        for (const char* name : {"tFosc", "tTicks", "tResults", "tFreq"})
            QVERIFY2(brevant::test::showsWhole(find(name)), name);
    }

    void sixteenBitsResetsThePrescalerEightBitsKeepsIt()
    {
        brevant::test::click(find<QRadioButton>("oPrescaller[6]"));
        // Button 6 is 1:64: 256 * 64 + 7 = 16391 µs.
        QCOMPARE(find("tResults")->text(), QStringLiteral("16.391 mSec"));
        brevant::test::click(find<QRadioButton>("oType[2]"));
        QVERIFY(find<QRadioButton>("oPrescaller[0]")->isChecked());
        QCOMPARE(find<QScrollBar>("scrollpreload")->minimum(), -32768);
        QCOMPARE(find("tPreLoad")->text(), QStringLiteral("0"));
        // With the prescaler back at 1:1 the period is 65536 + 7 = 65543 µs. Had 1:64 been kept,
        // it would be far longer.
        QCOMPARE(find("tResults")->text(), QStringLiteral("65.543 mSec"));

        brevant::test::click(find<QRadioButton>("oPrescaller[3]"));
        // 32768 does not fit in 8 bits, so the change of width that follows cannot keep it; the
        // field is expected to return to 0.
        retype(find("tPreLoad"), QStringLiteral("32768"));
        QTest::keyClick(find("tPreLoad"), Qt::Key_Return);
        brevant::test::click(find<QRadioButton>("oType[1]"));
        QVERIFY(find<QRadioButton>("oPrescaller[3]")->isChecked());
        QCOMPARE(find("tPreLoad")->text(), QStringLiteral("0"));
        QCOMPARE(find<QScrollBar>("scrollpreload")->maximum(), 255);
        // Button 3 is 1:8, which the change to 8 bits keeps: 256 * 8 + 7 = 2055 µs.
        QCOMPARE(find("tResults")->text(), QStringLiteral("2.055 mSec"));
    }

    void scrollBarsRewriteTheirFields()
    {
        // Set from code, not by a key, so the field and results have to follow the change of value
        // itself. Preload 6 leaves 250 counts, and 250 + 7 = 257 µs.
        find<QScrollBar>("scrollpreload")->setValue(6);
        QCOMPARE(find("tPreLoad")->text(), QStringLiteral("6"));
        QCOMPARE(find("tResults")->text(), QStringLiteral("257.0 uSec"));
        QTest::keyClick(find<QScrollBar>("scrollreload"), Qt::Key_Right);
        QCOMPARE(find("tReload")->text(), QStringLiteral("8"));
        // The step to reload 8 adds one cycle to the 257, while the preload set above stays in
        // force.
        QCOMPARE(find("tResults")->text(), QStringLiteral("258.0 uSec"));
    }

    // 16 is the first value above the range and 0 the first below it; 99 checks a value far
    // outside, and 3 one that must stay.
    void reloadIsKeptInRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << "0"
                           << "1";
        QTest::newRow("99") << "99"
                            << "15";
        QTest::newRow("16") << "16"
                            << "15";
        QTest::newRow("3") << "3"
                           << "3";
    }
    void reloadIsKeptInRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        retype(find("tReload"), typed);
        QTest::keyClick(find("tReload"), Qt::Key_Return);
        QCOMPARE(find("tReload")->text(), shown);
        // The shown text doubles as the expected scroll bar position, so field and bar cannot
        // drift apart.
        QCOMPARE(find<QScrollBar>("scrollreload")->value(), shown.toInt());
    }

    void hugePasteNeverShowsInfinity()
    {
        find("tPreLoad")->setFocus(Qt::MouseFocusReason);
        // 400 nines exceed the largest double, about 1.8e308, so a conversion cannot give a usable
        // number. The field must still end at the 8-bit maximum, and the results must stay finite.
        find("tPreLoad")->setText(QString(400, u'9'));
        QTest::keyClick(find("tPreLoad"), Qt::Key_Return);
        QCOMPARE(find("tPreLoad")->text(), QStringLiteral("255"));
        for (const QString& text : results())
            QVERIFY2(!text.contains(QStringLiteral("inf")) && !text.contains(QStringLiteral("nan")),
                qPrintable(text));
    }

private:
    // The order is clock, tick, interrupt period, frequency; the expected lists in the tests
    // depend on it.
    QStringList results() const { return {text("tFosc"), text("tTicks"), text("tResults"), text("tFreq")}; }
};

// Generates main() with a QApplication and runs the private slots as tests. The moc include
// belongs after the class, since Q_OBJECT is used in this .cpp file.
QTEST_MAIN(TimerWindowTest)
#include "timer_window_test.moc"
