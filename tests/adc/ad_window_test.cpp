// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "adc/ad_window.hpp"

#include "codebar/code_settings.hpp"
#include "shell/oscillator.hpp"
#include "support/window_fixture.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>

using brevant::test::retype;

namespace {

// Drives the A/D calculator window with simulated keys, clicks and pastes, then compares its three
// result fields and the clipboard with expected texts. Widgets are found by object name through
// the small accessors at the end of the class. A typed value counts once its field is left or
// Enter is pressed, so the tests send such a key before reading results. Expectations that set
// nothing else start from 20 MHz, 10 kilo-ohms and 10 bits, and StartClipboard holds the copied
// text for exactly those values.
const QString StartClipboard = QStringLiteral("DEFINE ADC_BITS 10     ' ADCIN resolution  (Bits)\r\n"
                                              "DEFINE ADC_CLOCK 2     ' ADC clock source  (Fosc/32)\r\n"
                                              "DEFINE ADC_SAMPLEUS 11 ' ADC sampling time (uSec)");

} // namespace

// QObject has to be the first base, because moc requires it. Qt Test runs the private slots as
// tests, fills the table of a test from the slot of the same name ending in _data, and calls init
// and cleanup around each row.
class AdWindowTest : public QObject, brevant::test::WindowFixture<brevant::adc::AdWindow> {
    Q_OBJECT
private slots:
    void init()
    {
        open();
        // The clipboard belongs to the whole application, so text copied by an earlier test could
        // otherwise satisfy a later comparison.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { close(); }

    void opensWithItsStartValuesAndCopiesTheWorkedExample()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fMinADTime"));
        QCOMPARE(window->windowTitle(), QStringLiteral("A/D Calc"));
        QCOMPARE(field("tOSC")->text(), QStringLiteral("20"));
        QCOMPARE(field("tImpedance")->text(), QStringLiteral("10"));
        QVERIFY(kohm()->isChecked());
        QCOMPARE(kohm()->text(), QStringLiteral("K Ohm"));
        QVERIFY(bits(1)->isChecked());
        QCOMPARE(bits(0)->text(), QStringLiteral("8 Bits"));
        QCOMPARE(bits(1)->text(), QStringLiteral("10 Bits"));
        QCOMPARE(find<QLabel>("tLabels[0]")->text(), QStringLiteral("A/D conversion clock (ADCS)  :"));
        QCOMPARE(find<QLabel>("tLabels[1]")->text(), QStringLiteral("A/D acquistion time (ACQT) :"));
        QCOMPARE(find<QLabel>("tLabels[2]")->text(), QStringLiteral("Min acquisition time :"));
        QCOMPARE(results(), QStringList({"Fosc/32 (ADCS=010)", "8 Tad", "11 uSec"}));
        QCOMPARE(copy()->text(), QStringLiteral("Copy PBP DEFINEs to clipboard"));
        QTest::mouseClick(copy(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), StartClipboard);
    }

    // A part with two ADCS bits shows the next slower clock it has, at once.
    void twoAdcsBitsTakeTheNextSlowerClock()
    {
        // Test mode points the writable QStandardPaths locations at test directories, so anything
        // stored through them while the device changes stays apart from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        retype(field("tOSC"), QStringLiteral("10"));
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        QCOMPARE(field("tADClock")->text(), QStringLiteral("Fosc/16 (ADCS=101)"));
        auto& settings = brevant::test::codeSettings();
        // No key or click follows the device change: the window has to recalculate from the
        // settings alone.
        QVERIFY(settings.setDevice(QStringLiteral("16F887")));
        QCOMPARE(field("tADClock")->text(), QStringLiteral("Fosc/32 (ADCS=10)"));
        // Fosc/32 at 10 MHz makes a Tad 3.2 µs, and 11 / 3.2 = 3.4 goes up to 4. Fosc/16 has a Tad
        // of 1.6 µs and would need 8.
        QCOMPARE(field("tMinTad")->text(), QStringLiteral("4 Tad"));
        QVERIFY(settings.setDevice(QStringLiteral("18F4520")));
        QCOMPARE(field("tADClock")->text(), QStringLiteral("Fosc/16 (ADCS=101)"));
        QVERIFY(settings.setDevice(QStringLiteral("Generic PIC")));
        QCOMPARE(field("tADClock")->text(), QStringLiteral("Fosc/16 (ADCS=101)"));
        QStandardPaths::setTestModeEnabled(false);
    }

    // Each row must stream its values in the order and with the exact types of the columns. The
    // list in "shown" follows the order of results(): clock, Tad, time.
    void typedValuesRecalculate_data()
    {
        QTest::addColumn<QString>("osc");
        QTest::addColumn<QString>("impedance");
        QTest::addColumn<bool>("untickKohm");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("4 MHz, 1 kOhm")
            << "4"
            << "1" << false << QStringList {"Fosc/8 (ADCS=001)", "0 Tad", "3 uSec"};
        // 3000 ohms * 840 / 1e6 + 1 = 3.52 -> 4 µs, and 4 / 1.6 = 2.5 Tad -> 4.
        QTest::newRow("20 MHz, 2 kOhm")
            << "20"
            << "2" << false << QStringList {"Fosc/32 (ADCS=010)", "4 Tad", "4 uSec"};
        QTest::newRow("40 MHz") << "40"
                                << "10" << false << QStringList {"Fosc/64 (ADCS=110)", "8 Tad", "11 uSec"};
        // 41 * 1.6 = 65.6 rounds to 66, past the largest divisor 64, so the RC clock is shown, for
        // which the Tad count is 0.
        QTest::newRow("41 MHz") << "41"
                                << "10" << false << QStringList {"Frc (ADCS=111)", "0 Tad", "11 uSec"};
        // 842 / 1.6 is about 526 Tad, far above the last step, so the display stays at 64.
        QTest::newRow("1000 kOhm") << "20"
                                   << "1000" << false
                                   << QStringList {"Fosc/32 (ADCS=010)", "64 Tad", "842 uSec"};
        QTest::newRow("ohms") << "20"
                              << "10" << true << QStringList {"Fosc/32 (ADCS=010)", "0 Tad", "2 uSec"};
    }
    void typedValuesRecalculate()
    {
        QFETCH(QString, osc);
        QFETCH(QString, impedance);
        QFETCH(bool, untickKohm);
        QFETCH(QStringList, shown);
        retype(field("tOSC"), osc);
        // Enter makes the window take the typed value; retyping alone leaves the old results
        // standing.
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        retype(field("tImpedance"), impedance);
        QTest::keyClick(field("tImpedance"), Qt::Key_Return);
        // The unit box recalculates on the click itself, with no key needed. It comes last, so the
        // impedance is already taken and is now read as ohms.
        if (untickKohm)
            QTest::mouseClick(kohm(), Qt::LeftButton);
        // Confirms the state of the box first, so that a click that missed is not mistaken for a
        // wrong calculation.
        QCOMPARE(kohm()->isChecked(), !untickKohm);
        QCOMPARE(results(), shown);
    }

    void enterValidatesAndMovesOn()
    {
        retype(field("tOSC"), QStringLiteral("100"));
        // The answer has to be arranged before the key is sent, because the message box is modal
        // and holds up the key click until it is closed.
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        QVERIFY(seen->shown);
        QCOMPARE(seen->title, QStringLiteral("Oscillator speed to high"));
        QCOMPARE(field("tOSC")->text(), QStringLiteral("64"));
        // The result is that of the corrected 64 MHz: 64 * 1.6 = 102.4 is above the divisor 64.
        QCOMPARE(results().first(), QStringLiteral("Frc (ADCS=111)"));
        // The offscreen platform does not hand the activation back after a
        // modal box as a window manager does.
        QVERIFY(brevant::test::showActive(*window));
        QVERIFY(field("tImpedance")->hasFocus());

        // Typed without clearing the field: the "0" lands behind the "10" and gives "100", which
        // shows that moving on by Enter neither selects nor replaces the text.
        QTest::keyClicks(field("tImpedance"), QStringLiteral("0"));
        QTest::keyClick(field("tImpedance"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(field("tImpedance")->text(), QStringLiteral("100"));
        QVERIFY(kohm()->hasFocus());
    }

    // "0.0" is there beside "0" because the repair must go by the value and not by one spelling of
    // zero.
    void zeroOrEmptyImpedanceBecomesOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("zero point zero") << "0.0";
    }
    void zeroOrEmptyImpedanceBecomesOne()
    {
        QFETCH(QString, typed);
        retype(field("tImpedance"), typed);
        // Leaves by Tab, so the repair is shown to work without Enter too.
        QTest::keyClick(field("tImpedance"), Qt::Key_Tab);
        QCOMPARE(field("tImpedance")->text(), QStringLiteral("1"));
        // 2000 ohms: 1.68 + 1 -> 3 µs.
        QCOMPARE(results().last(), QStringLiteral("3 uSec"));
    }

    // Choosing 8 bits leaves the three results alone, yet the copied text has it: the choice is
    // looked up at the moment of copying, unlike the typed values.
    void resolutionIsReadOnlyWhenCopying()
    {
        QTest::mouseClick(bits(0), Qt::LeftButton);
        QCOMPARE(results(), QStringList({"Fosc/32 (ADCS=010)", "8 Tad", "11 uSec"}));
        QTest::mouseClick(copy(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("DEFINE ADC_BITS  8     ' ADCIN resolution  (Bits)\r\n"
                           "DEFINE ADC_CLOCK 2     ' ADC clock source  (Fosc/32)\r\n"
                           "DEFINE ADC_SAMPLEUS 11 ' ADC sampling time (uSec)"));
    }

    void copyUsesTheLinesOfTheLastCalculation()
    {
        // Typed but not validated: the copy (clicked from code, so the field
        // keeps the focus) still has the start lines.
        retype(field("tImpedance"), QStringLiteral("1000"));
        // Had the 1000 been taken already, the sampling line would read 842 instead of 11.
        copy()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), StartClipboard);
    }

    // A "-" comes in only by a paste; no quantity of the window may go
    // negative: the oscillator rule gives 1 MHz, an impedance below 0 is
    // repaired as 0 is, to "1".
    void pastedNegativeQuantitiesAreRepaired_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pasted");
        // The key travels through the table as an int and is turned back into a Qt::Key when it is
        // sent.
        QTest::addColumn<int>("leaveKey");
        QTest::addColumn<QString>("repaired");
        QTest::addColumn<QStringList>("shown");
        // 1 MHz: Dmin 1.6 -> 2, Fosc/2, Tad 2 µs, 11 / 2 = 5.5 -> 6 Tad.
        const QStringList oneMegahertz {"Fosc/2 (ADCS=000)", "6 Tad", "11 uSec"};
        // 1 kilo-ohm at 20 MHz: Tacq 2.68 -> 3 µs, 3 / 1.6 -> 0 Tad.
        const QStringList oneKilohm {"Fosc/32 (ADCS=010)", "0 Tad", "3 uSec"};
        QTest::newRow("tOSC -4 Enter") << "tOSC"
                                       << "-4" << int(Qt::Key_Return) << "1" << oneMegahertz;
        QTest::newRow("tOSC -0.5 Tab") << "tOSC"
                                       << "-0.5" << int(Qt::Key_Tab) << "1" << oneMegahertz;
        QTest::newRow("tImpedance -5 Enter") << "tImpedance"
                                             << "-5" << int(Qt::Key_Return) << "1" << oneKilohm;
        QTest::newRow("tImpedance -0.2 Tab") << "tImpedance"
                                             << "-0.2" << int(Qt::Key_Tab) << "1" << oneKilohm;
    }
    void pastedNegativeQuantitiesAreRepaired()
    {
        QFETCH(QString, name);
        QFETCH(QString, pasted);
        QFETCH(int, leaveKey);
        QFETCH(QString, repaired);
        QFETCH(QStringList, shown);
        brevant::test::paste(field(name), pasted);
        // The pasted text must stand unchanged until the field is left; the repair belongs to
        // leaving, not to the paste.
        QCOMPARE(field(name)->text(), pasted);
        QTest::keyClick(field(name), Qt::Key(leaveKey));
        QCOMPARE(field(name)->text(), repaired);
        QCOMPARE(results(), shown);
    }

    // The widest text of each result fits whole: a Fosc/16 clock, 64 Tad and
    // the acquisition time of a pasted astronomic impedance (15 digits and a
    // three-digit exponent).
    void widestResultsShowWhole()
    {
        retype(field("tOSC"), QStringLiteral("10"));
        QTest::keyClick(field("tOSC"), Qt::Key_Return);
        brevant::test::paste(field("tImpedance"), QStringLiteral("1.2345678901234E+270"));
        QTest::keyClick(field("tImpedance"), Qt::Key_Return);
        // The time is 1.2345678901234E+270 * 0.84. The added 1000 ohms and 1 µs vanish at this
        // size, and the kilo-ohm factor cancels against the microseconds.
        QCOMPARE(results(), QStringList({"Fosc/16 (ADCS=101)", "64 Tad", "1.03703702770366E+270 uSec"}));
        for (const char* name : {"tADClock", "tMinTad", "tMinTaq"}) {
            const QLineEdit* result = field(name);
            const int frame = result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, result);
            // The space for text is the contents width less the style's frame on both sides and
            // the margins. A result wider than this would be cut off on screen.
            const int room = result->contentsRect().width() - 2 * frame - 4; // 2 px margin each side
            QVERIFY2(
                result->fontMetrics().horizontalAdvance(result->text()) <= room, qPrintable(result->text()));
        }
    }

    // The ban on a second point must follow from the text in the field, not from something
    // remembered only while the field has the focus.
    void aSecondPointIsRefusedAfterRefocusing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tOSC") << "tOSC";
        QTest::newRow("tImpedance") << "tImpedance";
    }
    void aSecondPointIsRefusedAfterRefocusing()
    {
        QFETCH(QString, name);
        retype(field(name), QStringLiteral("1.2."));
        QCOMPARE(field(name)->text(), QStringLiteral("1.2"));
        QTest::keyClick(field(name), Qt::Key_Tab);
        field(name)->setFocus(Qt::BacktabFocusReason);
        // Puts the cursor behind "1.2" and drops any selection, since typing over selected text
        // would make the point legal again. Of ".5" only the 5 is then taken.
        QTest::keyClick(field(name), Qt::Key_End);
        QTest::keyClicks(field(name), QStringLiteral(".5"));
        QCOMPARE(field(name)->text(), QStringLiteral("1.25"));
    }

private:
    QLineEdit* field(const QString& name) const { return find(name); }
    QCheckBox* kohm() const { return find<QCheckBox>("cKohm"); }
    QRadioButton* bits(int i) const { return find<QRadioButton>(QStringLiteral("oADCBits[%1]").arg(i)); }
    QPushButton* copy() const { return find<QPushButton>("cCopyClip"); }
    // Expected lists depend on this order, and so do the tests that take first() as the clock and
    // last() as the time.
    QStringList results() const { return {text("tADClock"), text("tMinTad"), text("tMinTaq")}; }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(AdWindowTest)
#include "ad_window_test.moc"
