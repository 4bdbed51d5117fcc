// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serial_form.hpp"
#include "serial/usart_window.hpp"
#include "serial_window_fixture.hpp"
#include "shell/oscillator.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>

using brevant::test::answerNextMessageBox;
using brevant::test::click;
using brevant::test::retype;

// Runs the USART calculator window through its fields, check box, rate list and copy buttons, and
// compares the result fields, the clipboard, the focus and the colours. Each test function and
// data row gets its own init and cleanup, so the cases start from 20 MHz and 9600 baud. Oscillator
// and rate edits count once Enter, Tab or a click elsewhere takes them over; the KBaud box and the
// list act at once. Result names ending in 0 or 1 belong to that BRGH setting, and those beginning
// with tr show the better of the two. The pasted-value table and the search for clipped texts come
// from the shared serial fixture.
class UsartWindowTest : public QObject,
                        brevant::serial::testing::SerialWindowFixture<brevant::serial::UsartWindow> {
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void opensWithTheWorkedExample()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fUSART"));
        QCOMPARE(window->windowTitle(), QStringLiteral("USART Calc"));
        QCOMPARE(text("fOSC"), QStringLiteral("20"));
        QCOMPARE(text("BaudRate"), QStringLiteral("9600"));
        // Item 5 is 9600, the same rate as in the field. An emptied rate field falls back on this
        // item.
        QCOMPARE(find<QComboBox>("BaudDropList")->currentIndex(), 5);
        const QStringList rows {"tSPBRG0", "tCalcBaud0", "tERR0", "tSPBRG1", "tCalcBaud1", "tERR1"};
        const QStringList want {"32", "9470", "-1.35%", "129", "9615", "0.16%"};
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(text(rows[i]), want[i]);
        // The best match repeats the BRGH = 1 row, since 0.16% is nearer to zero than -1.35%.
        QCOMPARE(text("trERR"), QStringLiteral("0.16%"));
        QCOMPARE(text("trCalcBaud"), QStringLiteral("9615"));
        QCOMPARE(text("trSPBRG"), QStringLiteral("129"));
        QCOMPARE(text("trSPBRGH"), QStringLiteral("1"));
        QVERIFY(find<QPushButton>("cCopyRegister")->isEnabled());
        QVERIFY(find<QPushButton>("CopyClip")->isEnabled());
    }

    // Both buttons copy the best match, here SPBRG 129 with BRGH = 1. The remark names the rate
    // asked for, 9600, and not the 9615 that results. Lines end in CR LF, the last one included.
    void copyButtonsPutTheSnippets()
    {
        click(find<QPushButton>("cCopyRegister"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("RCSTA = $90 ' Enable serial port & continuous receive\r\n"
                           "TXSTA = $24 ' Enable transmit, BRGH = 1\r\n"
                           "SPBRG = 129 ' 9600 Baud @ 20MHz, 0.16%\r\n"));
        click(find<QPushButton>("CopyClip"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
                           "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
                           "DEFINE HSER_SPBRG 129 ' 9600 Baud @ 20MHz, 0.16%\r\n"
                           "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"));
    }

    // Typed text is taken over when the focus leaves the field: clicking the
    // button validates first, then copies.
    void typedKBaudRateIsCopiedAfterLeaving()
    {
        retype(find("fOSC"), QStringLiteral("4"));
        // Enter takes the oscillator over here, so the rate is the one edit still pending when the
        // button is clicked.
        QTest::keyClick(find("fOSC"), Qt::Key_Return);
        click(find<QCheckBox>("cKBaud"));
        retype(find("BaudRate"), QStringLiteral("9.6"));
        click(find<QPushButton>("cCopyRegister"));
        // 4000000 / (16 * 9600) - 1 = 25.04 gives 25. The two blanks after 25, against one after
        // 129, keep the remarks in line.
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(
            QStringLiteral("SPBRG = 25  ' 9.6 KBaud @ 4MHz, 0.16%\r\n")));
        QCOMPARE(text("tCalcBaud1"), QStringLiteral("9.615 K"));
    }

    // A zero oscillator is repaired to 1 and the result follows the repaired value. Enter moves on
    // to the rate from here, whereas in the rate field it keeps the focus.
    void enterInOscillatorStoresAndMovesOn()
    {
        retype(find("fOSC"), QStringLiteral("0"));
        QTest::keyClick(find("fOSC"), Qt::Key_Return);
        QCOMPARE(text("fOSC"), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BaudRate"));
        QCOMPARE(text("tSPBRG1"), QStringLiteral("6")); // 1 MHz / (16 * 9600) - 1 = 5.51
    }

    void oscillatorAboveTheLimitIsClampedAfterTheMessage()
    {
        retype(find("fOSC"), QStringLiteral("100"));
        // Has to be set up before the key: the message box opens while Tab is being handled, and
        // the answer is needed for the key click to return.
        const auto seen = answerNextMessageBox();
        QTest::keyClick(find("fOSC"), Qt::Key_Tab);
        QCOMPARE(seen->title, QStringLiteral("Oscillator speed to high"));
        // The limit replaces the typed value, not the former 20.
        QCOMPARE(text("fOSC"), QStringLiteral("64"));
    }

    // Repairs differ from the Serin2 window: zero becomes 1 and not 9600, and the text stops at
    // eight characters. The surplus point and digits are refused while typing, so the 5 of "1.2.5"
    // still lands behind "1.2".
    void baudValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty takes the list item") << QString() << QStringLiteral("9600");
        QTest::newRow("zero becomes one") << QStringLiteral("0") << QStringLiteral("1");
        QTest::newRow("points after the first are dropped")
            << QStringLiteral("1.2.5") << QStringLiteral("1.25");
        QTest::newRow("at most eight characters")
            << QStringLiteral("1234567890") << QStringLiteral("12345678");
    }

    void baudValidation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto* baud = find("BaudRate");
        retype(baud, typed);
        QTest::keyClick(baud, Qt::Key_Return);
        QCOMPARE(baud->text(), shown);
        QVERIFY(baud->hasFocus()); // Enter keeps the focus in the baud field
    }

    // A deleted point can be typed again at once; a second one never.
    void aDeletedPointCanBeTypedAgain()
    {
        auto* baud = find("BaudRate");
        // Typing "1." and deleting the point leaves "1", so the next point is the first one again
        // and is accepted.
        retype(baud, QStringLiteral("1."));
        QTest::keyClick(baud, Qt::Key_Backspace);
        QTest::keyClicks(baud, QStringLiteral(".5"));
        QCOMPARE(baud->text(), QStringLiteral("1.5"));
        QTest::keyClick(baud, Qt::Key_Return);
        // Enter leaves the cursor at the end and the text unselected. The point is refused because
        // "1.5" has one, and the 5 is appended.
        QTest::keyClicks(baud, QStringLiteral(".5"));
        QCOMPARE(baud->text(), QStringLiteral("1.55"));
    }

    // A pasted "-" makes no negative rate: each field repairs it as it does 0.
    void pastedNegativeQuantitiesAreRepaired_data()
    {
        pastedNegativeColumns();
        // The oscillator becomes 1 MHz and the rate stays 9600: 1000000 / (16 * 9600) - 1 = 5.51
        // shows as 6.
        QTest::newRow("oscillator, Enter") << "fOSC" << int(Qt::Key_Return) << "1"
                                           << "tSPBRG1"
                                           << "6";
        QTest::newRow("oscillator, Tab") << "fOSC" << int(Qt::Key_Tab) << "1"
                                         << "tSPBRG1"
                                         << "6";
        // At 20 MHz a rate of 1 baud is too slow for both settings, so SPBRG is held to 255. BRGH
        // = 0 comes nearer with 20000000 / (64 * 256) = 1221 baud, against 4883.
        QTest::newRow("baud rate, Enter") << "BaudRate" << int(Qt::Key_Return) << "1"
                                          << "trCalcBaud"
                                          << "1221";
        QTest::newRow("baud rate, Tab") << "BaudRate" << int(Qt::Key_Tab) << "1"
                                        << "trCalcBaud"
                                        << "1221";
    }

    // QCOMPARE returns from the function it stands in, so a failed check ends the helper and not
    // this slot. Steps added after the call would still run.
    void pastedNegativeQuantitiesAreRepaired() { checkPastedNegative(); }

    // The longest texts within the oscillator limit fit their fields: the
    // rows' huge errors at 64 MHz and a rate of .0000001 baud, and the
    // longest rate in KBaud.
    void resultFieldsShowTheirLongestTexts()
    {
        retype(find("fOSC"), QStringLiteral("64"));
        QTest::keyClick(find("fOSC"), Qt::Key_Return);
        // Eight characters, the most the field takes. SPBRG is held to 255, so BRGH = 1 gives
        // 15625 baud and an error of 15625 / .0000001 - 1, written as a percentage.
        retype(find("BaudRate"), QStringLiteral(".0000001"));
        QTest::keyClick(find("BaudRate"), Qt::Key_Return);
        QCOMPARE(text("tERR1"), QStringLiteral("15624999999900.0%"));
        // BRGH = 0 is the better match with 3906 baud, so its shorter error is the one repeated
        // here.
        QCOMPARE(text("trERR"), QStringLiteral("3905999999900.0%"));
        // Comparing with an empty list makes a failure print the first clipped field with its
        // text.
        QCOMPARE(clippedResults(), QStringList());
        click(find<QCheckBox>("cKBaud"));
        // 64000000 / (16 * 1333000) - 1 rounds to 2, and 64000000 / (16 * 3) = 1333333 baud fills
        // all three decimals.
        retype(find("BaudRate"), QStringLiteral("1333"));
        QTest::keyClick(find("BaudRate"), Qt::Key_Return);
        QCOMPARE(text("tCalcBaud1"), QStringLiteral("1333.333 K"));
        QCOMPARE(clippedResults(), QStringList());
    }

    // The list holds rates in baud. Were KBaud left checked, 19200 would be read as thousands and
    // the result would stay at 1250 K; unchecked, it is 20000000 / (16 * 65) = 19231.
    void listSelectionUnchecksKBaud()
    {
        click(find<QCheckBox>("cKBaud"));
        QCOMPARE(text("trCalcBaud"), QStringLiteral("1250 K")); // 9600 KBaud is out of reach
        auto* list = find<QComboBox>("BaudDropList");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(text("BaudRate"), QStringLiteral("19200"));
        QVERIFY(!find<QCheckBox>("cKBaud")->isChecked());
        QCOMPARE(text("trCalcBaud"), QStringLiteral("19231"));
    }
    // Colour only: -1.35 % is amber with its reason as tooltip, 0.16 % looks
    // as any result; a new rate (4800: 0.17 %) that brings the error down takes the colour off.
    void errorsAboveOnePercentTakeAWarningColour()
    {
        // At the start values the BRGH = 0 row is the amber one, while the other row and the best
        // match are plain. One window thus shows both cases.
        QLineEdit* err0 = find("tERR0");
        QCOMPARE(err0->text(), QStringLiteral("-1.35%"));
        QCOMPARE(err0->palette().color(QPalette::Text),
            brevant::serial::errorColour(brevant::serial::ErrorLevel::Amber, err0->palette()));
        // The text "2 %" belongs to the reason and is missing from the plain tooltips, so it tells
        // whether the reason is there.
        QVERIFY(err0->toolTip().contains(QStringLiteral("2 %")));
        // A plain error has the colours of any result, such as SPBRG's.
        const QPalette result = find("tSPBRG1")->palette();
        for (const char* plain : {"tERR1", "trERR"}) {
            QVERIFY2(find(plain)->palette() == result, plain);
            QVERIFY(!find(plain)->toolTip().contains(QStringLiteral("2 %")));
        }
        // 4800 baud gives SPBRG 64 and 4808 baud with BRGH = 0, so the error is 8 / 4800 = 0.17%.
        retype(find("BaudRate"), QStringLiteral("4800"));
        QTest::keyClick(find("BaudRate"), Qt::Key_Return);
        QCOMPARE(err0->text(), QStringLiteral("0.17%"));
        QVERIFY(err0->palette() == result);
        // Back to what the field is, without the reason.
        QCOMPARE(err0->toolTip(), QStringLiteral("The error with BRGH = 0: (calc baud − baud) / baud"));
    }

    // Amber and red stand out from a light and from a dark field by at least
    // 4.5 to 1, and differ from the plain text.
    void warningColoursKeepTheirContrast()
    {
        // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted,
        // with green counting most. Black gives 0 and white 1.
        const auto luminance = [](const QColor& c) {
            const auto ch
                = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
        };
        for (const QColor base : {QColor(Qt::white), QColor(0xf0, 0xf0, 0xf0), QColor(0x1e, 0x1e, 0x1e),
                 QColor(0x35, 0x35, 0x35)}) {
            QPalette palette;
            palette.setColor(QPalette::Base, base);
            // The text colour follows the base as in a real light or dark palette, so the last
            // check compares with the plain text a user would see there.
            palette.setColor(QPalette::Text, base.lightness() > 128 ? Qt::black : Qt::white);
            for (const auto level : {brevant::serial::ErrorLevel::Amber, brevant::serial::ErrorLevel::Red}) {
                const QColor c = brevant::serial::errorColour(level, palette);
                const double a = luminance(c);
                const double b = luminance(base);
                // The lighter colour goes on top of the fraction whichever it is, so the same test
                // holds for light and dark fields. Black on white would give 1.05 / 0.05 = 21.
                QVERIFY2((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 4.5,
                    qPrintable(base.name() + c.name()));
                QVERIFY(c != palette.color(QPalette::Text));
            }
        }
    }
};

// Creates the application object the widgets need, then runs the private slots as tests.
QTEST_MAIN(UsartWindowTest)
#include "usart_window_test.moc"
