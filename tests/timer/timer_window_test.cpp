// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_window.hpp"

#include "shell/oscillator.hpp"
#include "support/ui_support.hpp"
#include "timer/shown_whole.hpp"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

using brevant::test::child;
using brevant::test::retype;

class TimerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        window = std::make_unique<brevant::timer::TimerWindow>();
        QVERIFY(brevant::test::showActive(*window));
    }
    void cleanup() { window.reset(); }

    void opensWithItsStartValues()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fTimer"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Timer calc"));
        QCOMPARE(field("tOSC")->text(), QStringLiteral("4"));
        QCOMPARE(field("tPreLoad")->text(), QStringLiteral("0"));
        QCOMPARE(field("tReload")->text(), QStringLiteral("7"));
        QCOMPARE(bar("scrollreload")->value(), 7);
        QVERIFY(option("oType[1]")->isChecked());
        QVERIFY(option("oPrescaller[0]")->isChecked());
        QCOMPARE(results(), QStringList({"1.0 MHz", "1.0 uSec", "263.0 uSec", "3.802 KHz"}));
    }

    void aSecondPointIsRefusedAfterRefocusing()
    {
        retype(field("tOSC"), QStringLiteral("1.2."));
        QCOMPARE(field("tOSC")->text(), QStringLiteral("1.2"));
        QTest::keyClick(field("tOSC"), Qt::Key_Tab);
        field("tOSC")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field("tOSC"), Qt::Key_End);
        QTest::keyClicks(field("tOSC"), QStringLiteral(".5"));
        QCOMPARE(field("tOSC")->text(), QStringLiteral("1.25"));
    }

    // Deleting a confirmed point, or typing over it after the limit message,
    // lets a new one in: the results are never ten times off.
    void aPointCanBeTypedAgainWithoutLeavingTheField()
    {
        retype(field("tOSC"), QStringLiteral("4.5"));
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        QTest::keyClick(field("tOSC"), Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(field("tOSC"), Qt::Key_Backspace);
        QTest::keyClicks(field("tOSC"), QStringLiteral("2.5"));
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        QCOMPARE(field("tOSC")->text(), QStringLiteral("2.5"));
        QCOMPARE(field("tFosc")->text(), QStringLiteral("0.625 MHz"));

        retype(field("tOSC"), QStringLiteral("64.5"));
        const auto limit = brevant::test::answerNextMessageBox();
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        QVERIFY(limit->shown);
        QTest::keyClick(field("tOSC"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field("tOSC"), QStringLiteral("7,5"));
        const auto second = brevant::test::answerNextMessageBox();
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        QCOMPARE(field("tOSC")->text(), QStringLiteral("7.5"));
        QTest::qWait(50);
        QVERIFY(!second->shown);
    }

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
        retype(field("tOSC"), typed);
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        QCOMPARE(seen->shown, message);
        if (message) {
            QCOMPARE(seen->title, QStringLiteral("Oscillator speed to high"));
            QCOMPARE(seen->text, QStringLiteral("As now maximum allowed is 64 MHz"));
            QCOMPARE(seen->icon, QMessageBox::Warning);
        }
        QCOMPARE(field("tOSC")->text(), shown);
        QCOMPARE(field("tFosc")->text(), fosc);
    }

    void tabOutOfTheOscillatorValidatesOnce()
    {
        retype(field("tOSC"), QStringLiteral("100"));
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(field("tOSC"), Qt::Key_Tab);
        QVERIFY(seen->shown);
        QCOMPARE(field("tOSC")->text(), QStringLiteral("64"));
        const auto second = brevant::test::answerNextMessageBox();
        QTest::qWait(50);
        QVERIFY(!second->shown);
    }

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
            brevant::test::click(option("oType[2]"));
        retype(field("tPreLoad"), typed);
        QTest::keyClick(field("tPreLoad"), Qt::Key_Tab);
        QCOMPARE(field("tPreLoad")->text(), shown);
        QCOMPARE(bar("scrollpreload")->value(), position);
    }

    void leavingForAnotherWindowStillTakesThePreload()
    {
        retype(field("tPreLoad"), QStringLiteral("300"));
        QWidget other;
        QVERIFY(brevant::test::showActive(other));
        QTRY_COMPARE(field("tPreLoad")->text(), QStringLiteral("255"));
        QCOMPARE(field("tResults")->text(), QStringLiteral("8.0 uSec"));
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
        QTest::newRow("oscillator, Enter") << "tOSC"
                                           << "-4" << int(Qt::Key_Return) << "1"
                                           << "1.052 mSec";
        QTest::newRow("oscillator, Tab") << "tOSC"
                                         << "-0.5" << int(Qt::Key_Tab) << "1"
                                         << "1.052 mSec";
        QTest::newRow("preload") << "tPreLoad"
                                 << "-40" << int(Qt::Key_Return) << "0"
                                 << "263.0 uSec";
        QTest::newRow("reload") << "tReload"
                                << "-9" << int(Qt::Key_Return) << "1"
                                << "257.0 uSec";
    }
    void pastedNegativesAreRepaired()
    {
        QFETCH(QString, name);
        QFETCH(QString, pasted);
        QFETCH(int, key);
        brevant::test::paste(field(qPrintable(name)), pasted);
        QCOMPARE(field(qPrintable(name))->text(), pasted);
        QTest::keyClick(field(qPrintable(name)), Qt::Key(key));
        QTEST(field(qPrintable(name))->text(), "shown");
        QTEST(field("tResults")->text(), "interruptEach");
        for (const QString& text : results())
            QVERIFY2(!text.startsWith(u'-'), qPrintable(text));
    }

    // Leaving for another window recalculates from the oscillator text as it
    // stands, unvalidated: a pasted negative clock is taken as 1 MHz there too.
    void pastedNegativeOscillatorLeftForAnotherWindow()
    {
        brevant::test::paste(field("tOSC"), QStringLiteral("-4"));
        QWidget other;
        QVERIFY(brevant::test::showActive(other));
        QTRY_COMPARE(field("tFosc")->text(), QStringLiteral("0.25 MHz"));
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
        QTest::newRow("slowest clock, longest period")
            << "0.031" << true << 8 << "1"
            << "1" << QStringList({"0.0078 MHz", "129.0323 uSec", "2164769.1613 mSec", ".0 Hz"});
        QTest::newRow("most clock digits")
            << "63.75" << false << 0 << "0"
            << "1" << QStringList({"15.9375 MHz", "0.0627 uSec", "16.1255 uSec", "62.014 KHz"});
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
        retype(field("tOSC"), osc);
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        if (sixteen)
            brevant::test::click(option("oType[2]"));
        brevant::test::click(option(qPrintable(QStringLiteral("oPrescaller[%1]").arg(prescaler))));
        retype(field("tPreLoad"), preload);
        QTest::keyClick(field("tPreLoad"), Qt::Key_Return);
        retype(field("tReload"), reload);
        QTest::keyClick(field("tReload"), Qt::Key_Return);
        QTEST(results(), "shown");
        for (const char* name : {"tFosc", "tTicks", "tResults", "tFreq"})
            QVERIFY2(brevant::test::showsWhole(field(name)), name);
    }

    void sixteenBitsResetsThePrescalerEightBitsKeepsIt()
    {
        brevant::test::click(option("oPrescaller[6]"));
        QCOMPARE(field("tResults")->text(), QStringLiteral("16.391 mSec"));
        brevant::test::click(option("oType[2]"));
        QVERIFY(option("oPrescaller[0]")->isChecked());
        QCOMPARE(bar("scrollpreload")->minimum(), -32768);
        QCOMPARE(field("tPreLoad")->text(), QStringLiteral("0"));
        QCOMPARE(field("tResults")->text(), QStringLiteral("65.543 mSec"));

        brevant::test::click(option("oPrescaller[3]"));
        retype(field("tPreLoad"), QStringLiteral("32768"));
        QTest::keyClick(field("tPreLoad"), Qt::Key_Return);
        brevant::test::click(option("oType[1]"));
        QVERIFY(option("oPrescaller[3]")->isChecked());
        QCOMPARE(field("tPreLoad")->text(), QStringLiteral("0"));
        QCOMPARE(bar("scrollpreload")->maximum(), 255);
        QCOMPARE(field("tResults")->text(), QStringLiteral("2.055 mSec"));
    }

    void scrollBarsRewriteTheirFields()
    {
        bar("scrollpreload")->setValue(6);
        QCOMPARE(field("tPreLoad")->text(), QStringLiteral("6"));
        QCOMPARE(field("tResults")->text(), QStringLiteral("257.0 uSec"));
        QTest::keyClick(bar("scrollreload"), Qt::Key_Right);
        QCOMPARE(field("tReload")->text(), QStringLiteral("8"));
        QCOMPARE(field("tResults")->text(), QStringLiteral("258.0 uSec"));
    }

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
        retype(field("tReload"), typed);
        QTest::keyClick(field("tReload"), Qt::Key_Return);
        QCOMPARE(field("tReload")->text(), shown);
        QCOMPARE(bar("scrollreload")->value(), shown.toInt());
    }

    void hugePasteNeverShowsInfinity()
    {
        field("tPreLoad")->setFocus(Qt::MouseFocusReason);
        field("tPreLoad")->setText(QString(400, u'9'));
        QTest::keyClick(field("tPreLoad"), Qt::Key_Return);
        QCOMPARE(field("tPreLoad")->text(), QStringLiteral("255"));
        for (const QString& text : results())
            QVERIFY2(!text.contains(QStringLiteral("inf")) && !text.contains(QStringLiteral("nan")),
                qPrintable(text));
    }

private:
    QLineEdit* field(const char* name) const { return child<QLineEdit>(*window, QString::fromLatin1(name)); }
    QRadioButton* option(const char* name) const
    {
        return child<QRadioButton>(*window, QString::fromLatin1(name));
    }
    QScrollBar* bar(const char* name) const { return child<QScrollBar>(*window, QString::fromLatin1(name)); }
    QStringList results() const
    {
        return {field("tFosc")->text(), field("tTicks")->text(), field("tResults")->text(),
            field("tFreq")->text()};
    }

    std::unique_ptr<brevant::timer::TimerWindow> window;
};

QTEST_MAIN(TimerWindowTest)
#include "timer_window_test.moc"
