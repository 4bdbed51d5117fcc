// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_helper_window.hpp"

#include "codebar/code_settings.hpp"
#include "shell/oscillator.hpp"
#include "support/shown_whole.hpp"
#include "support/ui_support.hpp"
#include "support/window_fixture.hpp"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>

using brevant::test::retype;

// Drives an open timer helper window through its widgets and compares the texts it shows with
// timer values worked out by hand. The expected numbers follow one relation: the delay is (256 or
// 65536 - preload) * prescaler plus the reload cycles, each cycle lasting 4 / oscillator MHz
// microseconds. Tests type, click or paste into the input fields, end the entry with Enter, Tab or
// a unit button, and then read the result lists and best matches. Each test function and data row
// works on its own window, but the device setting is shared by them all, so a test that changes it
// has to put it back.
class TimerHelperWindowTest : public QObject,
                              brevant::test::WindowFixture<brevant::timer::TimerHelperWindow> {
    Q_OBJECT
private slots:
    // The device choice is remembered; a test run keeps it away from the user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each test function and before each data row, so edits made in one
    // row do not reach the next.
    void init() { open(); }
    void cleanup() { close(); }

    // At 4 MHz a cycle is 1 µs, so 10 µs less 7 reload cycles leaves 3 counts: 256 - 3 = 253 at
    // 1:1. At 1:2 the 3 cycles round up to 2 counts, giving 2 * 2 + 7 = 11 µs. The error is taken
    // relative to the calculated time, not the wanted one: 1 / 11 = 9.091 %.
    void opensWithItsStartValues()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fTimerHelper"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Timer helper"));
        QCOMPARE(find("tOSC")->text(), QStringLiteral("4"));
        QCOMPARE(find("tReload")->text(), QStringLiteral("7"));
        QCOMPARE(find("tDelay")->text(), QStringLiteral("10"));
        QCOMPARE(find<QScrollBar>("HScroll1")->value(), 7);
        QCOMPARE(find<QScrollBar>("HScroll1")->minimum(), 1);
        QCOMPARE(find<QScrollBar>("HScroll1")->maximum(), 15);
        QVERIFY(unitOption(0)->isChecked());
        QCOMPARE(results("8"),
            QStringList({"253\n254\n255", "1:1\n1:2\n1:4", "10.0 uSec\n11.0 uSec\n11.0 uSec",
                "0.0 %\n9.091 %\n9.091 %", "253", "1", "0.0"}));
        // The same counts are taken from 65536 here, so the preloads differ while times and errors
        // match the 8-bit ones.
        QCOMPARE(results("16"),
            QStringList({"65533\n65534\n65535", "1:1\n1:2\n1:4", "10.0 uSec\n11.0 uSec\n11.0 uSec",
                "0.0 %\n9.091 %\n9.091 %", "65533", "1", "0.0"}));
    }

    // The 16-bit list of a PIC16 is Timer1's, up to 1:8; a PIC18's Timer0 and Generic PIC go to 1:256.
    // A change of device searches again in the open window.
    void sixteenBitListFollowsTheDevice()
    {
        // Taken by reference: the calls to setDevice below have to reach the settings that the
        // open window follows.
        auto& settings = brevant::test::codeSettings();
        // A failing QCOMPARE returns from the function at once, so the device is put back by a
        // scope guard and not by a last statement. Otherwise a failure here would change the
        // 16-bit lists in later tests.
        const auto generic = qScopeGuard([&] { settings.setDevice(QStringLiteral("Generic PIC")); });
        // 1 mSec is long enough to give a row for each prescaler from 1:1 to 1:256, so a list that
        // stops at 1:8 is cut by the device and not by the interval.
        retype(find("tDelay"), QStringLiteral("1"));
        QTest::mouseClick(unitOption(1), Qt::LeftButton, {}, QPoint(8, unitOption(1)->height() / 2));
        // Kept to show below that the change of device leaves the 8-bit side alone.
        const QStringList all8 = results("8");
        const QString all16 = QStringLiteral("1:1\n1:2\n1:4\n1:8\n1:16\n1:32\n1:64\n1:128\n1:256");
        QCOMPARE(text("tPrescaler16"), all16);
        QVERIFY(settings.setDevice(QStringLiteral("16F877A")));
        QCOMPARE(text("tPrescaler16"), QStringLiteral("1:1\n1:2\n1:4\n1:8"));
        // 1000 µs less 7 leaves 993 cycles, and the count is rounded up at each prescaler: 993,
        // 497, 249 and 125, each taken from 65536. For 1:8, 993 / 8 = 124.125 becomes 125, hence
        // 65411.
        QCOMPARE(text("tPreload16"), QStringLiteral("64543\n65039\n65287\n65411"));
        QCOMPARE(text("tfPrescaler16"), QStringLiteral("1"));
        QCOMPARE(results("8"), all8);
        QVERIFY(settings.setDevice(QStringLiteral("16F1829")));
        QCOMPARE(text("tPrescaler16"), QStringLiteral("1:1\n1:2\n1:4\n1:8"));
        // Going from a short list back to the long one shows that the rows cut for a PIC16 return
        // without reopening the window.
        QVERIFY(settings.setDevice(QStringLiteral("18F4520")));
        QCOMPARE(text("tPrescaler16"), all16);
    }

    // The index in brackets is part of the object name. Renaming a control in the window makes its
    // row fail in find rather than in the caption comparison.
    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("oscillator frame") << "frameOsc"
                                          << "OSC(MHz)";
        QTest::newRow("reload frame") << "Frame2"
                                      << "Reload (instr. cycle)";
        QTest::newRow("delay frame") << "FrameDelay"
                                     << "Interrupt/Frequency";
        QTest::newRow("8-bit frame") << "Frame3[0]"
                                     << "8 Bit timer results";
        QTest::newRow("16-bit frame") << "Frame1"
                                      << "16 Bit timer results";
        QTest::newRow("8-bit best") << "Frame4[0]"
                                    << "Best match";
        QTest::newRow("16-bit best") << "Frame4[1]"
                                     << "Best match";
        QTest::newRow("preload heading") << "Text4[0]"
                                         << "Preload";
        QTest::newRow("prescaler heading") << "lprescaler[1]"
                                           << "Prescaler";
        QTest::newRow("calc heading") << "lcalc16[0]"
                                      << "Calc";
        QTest::newRow("error heading") << "Text5[1]"
                                       << "Error %";
        QTest::newRow("8-bit best preload") << "Text1[0]"
                                            << "Preload :";
        QTest::newRow("16-bit best prescaler") << "Text1[4]"
                                               << "Prescaler :";
        QTest::newRow("16-bit best error") << "Text1[5]"
                                           << "Error % :";
        QTest::newRow("uSec") << "omSecuSec[0]"
                              << "uSec";
        QTest::newRow("mSec") << "omSecuSec[1]"
                              << "mSec";
        QTest::newRow("Hz") << "omSecuSec[2]"
                            << "Hz";
        QTest::newRow("KHz") << "omSecuSec[3]"
                             << "KHz";
    }

    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto* control = find<QWidget>(name);
        // A group box keeps its caption in the "title" property, while labels and radio buttons
        // use "text". Reading through the property system lets one test cover all these widget
        // types.
        const char* property = control->inherits("QGroupBox") ? "title" : "text";
        QCOMPARE(control->property(property).toString(), caption);
    }

    // Checks the tab order in two ways: by walking the input controls with real Tab presses, and
    // by asking each result field for its focus policy.
    void tabSkipsEveryResult()
    {
        const QStringList order {"tOSC", "tReload", "HScroll1", "tDelay", "omSecuSec[0]"};
        find<QWidget>(order.front())->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The key goes to whatever has the focus now, so one wrong stop shows up at that step
            // instead of shifting the rest of the walk.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        for (const char* bits : {"8", "16"})
            for (const char* prefix :
                {"tPreload", "tPrescaler", "tCalc", "tERR", "tfPreload", "tfPrescaler", "tfERR"}) {
                auto* result = find<QWidget>(QString::fromLatin1(prefix) + QString::fromLatin1(bits));
                QCOMPARE(result->focusPolicy(), Qt::NoFocus);
                // Read as a property because the results are of two classes, QPlainTextEdit for
                // the lists and QLineEdit for the best matches, which share no base class with
                // isReadOnly().
                QVERIFY(result->property("readOnly").toBool());
            }
    }

    // Reload is held between 1 and 15. With the start delay of 10 µs the best preload is 256 - (10
    // - reload): 1 gives 247, 3 gives 249 and 7 gives 253. At 15 the reload cycles alone exceed
    // the delay, so the best match is empty.
    void reloadValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("bestPreload8");
        QTest::newRow("zero becomes one") << "0"
                                          << "1" << 1 << "247";
        QTest::newRow("twenty becomes fifteen") << "20"
                                                << "15" << 15 << "";
        QTest::newRow("in range") << "3"
                                  << "3" << 3 << "249";
        QTest::newRow("leading zero dropped") << "07"
                                              << "7" << 7 << "253";
    }

    void reloadValidation()
    {
        QFETCH(QString, typed);
        retype(find("tReload"), typed);
        QTest::keyClick(find("tReload"), Qt::Key_Return);
        QTEST(find("tReload")->text(), "shown");
        // The scroll bar has to follow the corrected value, not the typed one: 20 moves it to 15.
        QTEST(find<QScrollBar>("HScroll1")->value(), "position");
        QTEST(find("tfPreload8")->text(), "bestPreload8");
    }

    // A delay of 5 µs is shorter than the 7 reload cycles, so no preload fits, and Enter in the
    // reload field moves on to the delay. With 10 µs there is a match and the focus stays.
    void reloadEnterWithoutSixteenBitMatchGoesToDelay_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no match") << "5"
                                  << "tDelay";
        QTest::newRow("matches") << "10"
                                 << "tReload";
    }

    void reloadEnterWithoutSixteenBitMatchGoesToDelay()
    {
        QFETCH(QString, delay);
        retype(find("tDelay"), delay);
        // Enter here makes the search run with the new delay before the reload field is confirmed.
        QTest::keyClick(find("tDelay"), Qt::Key_Return);
        find("tReload")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(find("tReload"), Qt::Key_Return);
        QTEST(QApplication::focusWidget()->objectName(), "focus");
        // The reload value itself is valid in both rows, so it stays as it was even when the focus
        // moves.
        QCOMPARE(find("tReload")->text(), QStringLiteral("7"));
    }

    // A repaired delay of 1 µs is shorter than the 7 reload cycles, which is why those rows expect
    // an empty best preload. The row kept at 20 µs leaves 13 counts, and 256 - 13 = 243.
    void delayValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("bestPreload8");
        QTest::newRow("zero becomes one") << "0" << int(Qt::Key_Return) << "1"
                                          << "";
        QTest::newRow("empty becomes one") << "" << int(Qt::Key_Return) << "1"
                                           << "";
        // Leaving the field by Tab must repair the value just as Enter does.
        QTest::newRow("zero left by Tab") << "0" << int(Qt::Key_Tab) << "1"
                                          << "";
        QTest::newRow("kept") << "20" << int(Qt::Key_Return) << "20"
                              << "243";
    }

    void delayValidation()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        retype(find("tDelay"), typed);
        QTest::keyClick(find("tDelay"), Qt::Key(key));
        QTEST(find("tDelay")->text(), "shown");
        QTEST(find("tfPreload8")->text(), "bestPreload8");
    }

    // Clicking a unit may rewrite both the number and the unit. Frequencies move between Hz and
    // KHz by size, while the interval row keeps its text and unit.
    void unitOptions_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("on");
        QTest::addColumn<QString>("calc8");
        QTest::addColumn<QString>("bestPreload8");
        // 2500 Hz is a period of 400 µs, or 393 cycles after the reload. That is too many for 1:1,
        // so the list begins at 1:2 with 197 counts: 2 * 197 + 7 = 401 µs, or 2.494 KHz, and
        // preload 256 - 197 = 59.
        QTest::newRow("2500 Hz is 2.5 KHz")
            << "2500" << 2 << "2.5" << 3
            << "2.494 KHz\n2.481 KHz\n2.457 KHz\n2.457 KHz\n2.364 KHz\n2.198 KHz\n"
               "1.927 KHz\n1.927 KHz"
            << "59";
        // 500 Hz is 2000 µs. Both 1:8 with 250 counts and 1:16 with 125 counts give 2007 µs, or
        // 498.256 Hz. Of these equal rows the best match takes the first, hence 256 - 250 = 6.
        QTest::newRow("0.5 KHz is 500 Hz") << "0.5" << 3 << "500" << 2 << "498.256 Hz\n498.256 Hz"
                                           << "6";
        // 993 cycles need at least 1:4: 249 counts give 4 * 249 + 7 = 1003 µs and preload 7. From
        // 1:32 to 1:256 the rounded counts all make 1024 cycles, so 1.031 repeats.
        QTest::newRow("mSec")
            << "1" << 1 << "1" << 1
            << "1.003 mSec\n1.007 mSec\n1.015 mSec\n1.031 mSec\n1.031 mSec\n1.031 mSec\n1.031 mSec"
            << "7";
    }

    void unitOptions()
    {
        QFETCH(QString, delay);
        QFETCH(int, clicked);
        QFETCH(int, on);
        retype(find("tDelay"), delay);
        // The click lands 8 pixels from the left edge, at mid height, so that it meets the
        // button's indicator however wide the widget is.
        QTest::mouseClick(
            unitOption(clicked), Qt::LeftButton, {}, QPoint(8, unitOption(clicked)->height() / 2));
        QTEST(find("tDelay")->text(), "shown");
        // The checked button can differ from the clicked one: a click on Hz with 2500 ends with
        // KHz on.
        QVERIFY(unitOption(on)->isChecked());
        QTEST(find<QPlainTextEdit>("tCalc8")->toPlainText(), "calc8");
        QTEST(find("tfPreload8")->text(), "bestPreload8");
    }

    // No Enter follows the arrow keys, so each step has to rewrite the field and search by itself.
    // Reload 8 leaves 2 of the 10 counts, hence 254; reload 6 leaves 4, hence 252 and 65532.
    void scrollBarStepsSearchAtEachStep()
    {
        find<QScrollBar>("HScroll1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(find<QScrollBar>("HScroll1"), Qt::Key_Right);
        QCOMPARE(find("tReload")->text(), QStringLiteral("8"));
        QCOMPARE(find("tfPreload8")->text(), QStringLiteral("254"));
        QTest::keyClick(find<QScrollBar>("HScroll1"), Qt::Key_Left);
        QTest::keyClick(find<QScrollBar>("HScroll1"), Qt::Key_Left);
        QCOMPARE(find("tReload")->text(), QStringLiteral("6"));
        QCOMPARE(find("tfPreload8")->text(), QStringLiteral("252"));
        QCOMPARE(find("tfPreload16")->text(), QStringLiteral("65532"));
    }

    void oscillatorValidationSearchesAgain()
    {
        // 1 MHz: the 7 reload cycles alone take 28 µs, more than the 10 wanted.
        retype(find("tOSC"), QStringLiteral("0"));
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        QCOMPARE(find("tOSC")->text(), QStringLiteral("1"));
        // All seven texts must be cleared, so that no result of the former oscillator value stays
        // on show.
        QCOMPARE(results("8"), QStringList({"", "", "", "", "", "", ""}));
        QCOMPARE(results("16"), QStringList({"", "", "", "", "", "", ""}));
    }

    // A "-" comes in only by a paste; each quantity is then taken as its
    // field takes 0.
    void pastedNegativesAreRepaired_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("bestPreload16");
        // 1 MHz: the 7 reload cycles alone take 28 µs, more than the 10 wanted.
        QTest::newRow("oscillator, Enter") << "tOSC"
                                           << "-4" << int(Qt::Key_Return) << "1"
                                           << "";
        QTest::newRow("oscillator, Tab") << "tOSC"
                                         << "-0.5" << int(Qt::Key_Tab) << "1"
                                         << "";
        // Reload becomes 1, which leaves 9 counts of the 10 µs: 65536 - 9 = 65527.
        QTest::newRow("reload") << "tReload"
                                << "-3" << int(Qt::Key_Return) << "1"
                                << "65527";
        QTest::newRow("interval") << "tDelay"
                                  << "-10" << int(Qt::Key_Return) << "1"
                                  << "";
        QTest::newRow("interval, Tab") << "tDelay"
                                       << "-10" << int(Qt::Key_Tab) << "1"
                                       << "";
    }
    void pastedNegativesAreRepaired()
    {
        QFETCH(QString, name);
        QFETCH(QString, pasted);
        QFETCH(int, key);
        brevant::test::paste(find(name), pasted);
        // Shows that the paste really put the minus sign in the field. Without this, a paste that
        // was refused could let the test pass with nothing to repair.
        QCOMPARE(find(name)->text(), pasted);
        QTest::keyClick(find(name), Qt::Key(key));
        QTEST(find(name)->text(), "shown");
        QTEST(find("tfPreload16")->text(), "bestPreload16");
    }

    // A frequency left unvalidated is still taken as its field takes 0 or
    // less: no negative frequency is written back into the field.
    void pastedNegativeFrequencyIsNeverMoved()
    {
        brevant::test::paste(find("tDelay"), QStringLiteral("-0.5"));
        unitOption(3)->click(); // KHz, from code: the field is not left
        // A positive 0.5 KHz would be turned into 500 Hz, as in the unitOptions rows; the negative
        // value keeps both its text and the KHz unit.
        QCOMPARE(find("tDelay")->text(), QStringLiteral("-0.5"));
        QVERIFY(unitOption(3)->isChecked());
    }

    // The longest texts of the lists and best matches for an oscillator from
    // 31 kHz (the slowest a PIC runs from) to the 64 MHz limit show whole.
    void longestResultsShowWhole_data()
    {
        QTest::addColumn<QString>("osc");
        QTest::addColumn<QString>("reload");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("longest");
        // A cycle is 4 / 0.031 = 129.032 µs. The longest interval here comes from preload 1 at
        // 1:256: 65535 * 256 + 2 = 16776962 cycles, or 2164769290.323 µs.
        QTest::newRow("slowest clock, longest interval") << "0.031"
                                                         << "2"
                                                         << "2164769290.32" << 0 << "2164769290.323 uSec";
        // At 64 MHz a cycle is 0.0625 µs, just below the wanted 0.0626. One more count is then
        // needed, and at 1:128 that makes 129 cycles or 8.0625 µs, an error of 99.224 %.
        QTest::newRow("largest error") << "64"
                                       << "1"
                                       << "0.0000626" << 1 << "99.224 %";
    }
    void longestResultsShowWhole()
    {
        QFETCH(QString, osc);
        QFETCH(QString, reload);
        QFETCH(QString, delay);
        QFETCH(int, unit);
        QFETCH(QString, longest);
        retype(find("tOSC"), osc);
        QTest::keyClick(find("tOSC"), Qt::Key_Return);
        retype(find("tReload"), reload);
        QTest::keyClick(find("tReload"), Qt::Key_Return);
        retype(find("tDelay"), delay);
        // The delay gets no Enter of its own; the click on the unit has to bring the results up to
        // date.
        brevant::test::click(unitOption(unit));
        QStringList all;
        for (const char* bits : {"8", "16"}) {
            for (const char* name : {"tPreload", "tPrescaler", "tCalc", "tERR"}) {
                const QString n = QString::fromLatin1(name) + QString::fromLatin1(bits);
                all << find<QPlainTextEdit>(n)->toPlainText();
                QVERIFY2(brevant::test::showsWhole(find<QPlainTextEdit>(n)), qPrintable(n));
            }
            for (const char* name : {"tfPreload", "tfPrescaler", "tfERR"}) {
                const QString n = QString::fromLatin1(name) + QString::fromLatin1(bits);
                QVERIFY2(brevant::test::showsWhole(find(n)), qPrintable(n));
            }
        }
        // Makes sure the widest text was really on show in one of the lists. Otherwise the checks
        // above could pass on shorter texts. Splitting into lines compares whole entries, not
        // parts of them.
        QVERIFY2(all.join(u'\n').split(u'\n').contains(longest), qPrintable(all.join(u'|')));
    }

    void decimalFieldsTakeOnePointAtATime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("oscillator") << "tOSC";
        QTest::newRow("delay") << "tDelay";
    }

    void decimalFieldsTakeOnePointAtATime()
    {
        QFETCH(QString, name);
        // The text ends in a second point, which the field has to drop while it is being typed.
        retype(find(name), QStringLiteral("1.2."));
        QCOMPARE(find(name)->text(), QStringLiteral("1.2"));
        unitOption(0)->setFocus(Qt::TabFocusReason);
        find(name)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(find(name), Qt::Key_End);
        // After the focus has gone and come back, the point already in the text must still count:
        // the new one is refused and just the 5 is added, giving 1.25.
        QTest::keyClicks(find(name), QStringLiteral(".5"));
        QCOMPARE(find(name)->text(), QStringLiteral("1.25"));
        // A point deleted after Enter can be typed again at once.
        QTest::keyClick(find(name), Qt::Key_Return);
        find(name)->setFocus(Qt::TabFocusReason);
        // Position 2 in 1.25 is right behind the point, so Backspace removes the point and leaves
        // 125 with the cursor after the 1.
        find(name)->setCursorPosition(2);
        QTest::keyClick(find(name), Qt::Key_Backspace);
        QTest::keyClicks(find(name), QStringLiteral("."));
        QCOMPARE(find(name)->text().count(QLatin1Char('.')), 1);
    }

private:
    // The ids run in the order of the captions: 0 uSec, 1 mSec, 2 Hz, 3 KHz.
    QRadioButton* unitOption(int id) const
    {
        return find<QRadioButton>(QStringLiteral("omSecuSec[%1]").arg(id));
    }
    // Gives the seven result texts for "8" or "16" in a fixed order: preload, prescaler, time and
    // error lists, then best preload, prescaler and error. The expected lists in the tests rely on
    // this order.
    QStringList results(const QString& bits) const
    {
        QStringList texts;
        for (const char* name :
            {"tPreload", "tPrescaler", "tCalc", "tERR", "tfPreload", "tfPrescaler", "tfERR"})
            texts << text(QString::fromLatin1(name) + bits);
        return texts;
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include has to follow because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TimerHelperWindowTest)
#include "timer_helper_window_test.moc"
