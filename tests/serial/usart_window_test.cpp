// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serial_form.hpp"
#include "serial/usart_window.hpp"
#include "shell/oscillator.hpp"
#include "window_test_support.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace brevant::serial::testing;

class UsartWindowTest : public QObject {
    Q_OBJECT

private slots:

    void opensWithTheWorkedExample()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        QCOMPARE(w.objectName(), QStringLiteral("fUSART"));
        QCOMPARE(w.windowTitle(), QStringLiteral("USART Calc"));
        QCOMPARE(text(w, "fOSC"), QStringLiteral("20"));
        QCOMPARE(text(w, "BaudRate"), QStringLiteral("9600"));
        QCOMPARE(child<QComboBox>(w, "BaudDropList")->currentIndex(), 5);
        const QStringList rows {"tSPBRG0", "tCalcBaud0", "tERR0", "tSPBRG1", "tCalcBaud1", "tERR1"};
        const QStringList want {"32", "9470", "-1.35%", "129", "9615", "0.16%"};
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(text(w, rows[i]), want[i]);
        QCOMPARE(text(w, "trERR"), QStringLiteral("0.16%"));
        QCOMPARE(text(w, "trCalcBaud"), QStringLiteral("9615"));
        QCOMPARE(text(w, "trSPBRG"), QStringLiteral("129"));
        QCOMPARE(text(w, "trSPBRGH"), QStringLiteral("1"));
        QVERIFY(child<QPushButton>(w, "cCopyRegister")->isEnabled());
        QVERIFY(child<QPushButton>(w, "CopyClip")->isEnabled());
    }

    void copyButtonsPutTheSnippets()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        click(child<QPushButton>(w, "cCopyRegister"));
        QCOMPARE(clipboardText(),
            QStringLiteral("RCSTA = $90 ' Enable serial port & continuous receive\r\n"
                           "TXSTA = $24 ' Enable transmit, BRGH = 1\r\n"
                           "SPBRG = 129 ' 9600 Baud @ 20MHz, 0.16%\r\n"));
        click(child<QPushButton>(w, "CopyClip"));
        QCOMPARE(clipboardText(),
            QStringLiteral("DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
                           "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
                           "DEFINE HSER_SPBRG 129 ' 9600 Baud @ 20MHz, 0.16%\r\n"
                           "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"));
    }

    // Typed text is taken over when the focus leaves the field: clicking the
    // button validates first, then copies.
    void typedKBaudRateIsCopiedAfterLeaving()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        retype(field(w, "fOSC"), QStringLiteral("4"));
        QTest::keyClick(field(w, "fOSC"), Qt::Key_Return);
        click(child<QCheckBox>(w, "cKBaud"));
        retype(field(w, "BaudRate"), QStringLiteral("9.6"));
        click(child<QPushButton>(w, "cCopyRegister"));
        QVERIFY(clipboardText().endsWith(QStringLiteral("SPBRG = 25  ' 9.6 KBaud @ 4MHz, 0.16%\r\n")));
        QCOMPARE(text(w, "tCalcBaud1"), QStringLiteral("9.615 K"));
    }

    void enterInOscillatorStoresAndMovesOn()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        retype(field(w, "fOSC"), QStringLiteral("0"));
        QTest::keyClick(field(w, "fOSC"), Qt::Key_Return);
        QCOMPARE(text(w, "fOSC"), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BaudRate"));
        QCOMPARE(text(w, "tSPBRG1"), QStringLiteral("6")); // 1 MHz / (16 * 9600) - 1 = 5.51
    }

    void oscillatorAboveTheLimitIsClampedAfterTheMessage()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        retype(field(w, "fOSC"), QStringLiteral("100"));
        const auto seen = answerNextMessageBox();
        QTest::keyClick(field(w, "fOSC"), Qt::Key_Tab);
        QCOMPARE(seen->title, QStringLiteral("Oscillator speed to high"));
        QCOMPARE(text(w, "fOSC"), QStringLiteral("64"));
    }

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
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        auto* baud = field(w, "BaudRate");
        retype(baud, typed);
        QTest::keyClick(baud, Qt::Key_Return);
        QCOMPARE(baud->text(), shown);
        QVERIFY(baud->hasFocus()); // Enter keeps the focus in the baud field
    }

    // A deleted point can be typed again at once; a second one never.
    void aDeletedPointCanBeTypedAgain()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        auto* baud = field(w, "BaudRate");
        retype(baud, QStringLiteral("1."));
        QTest::keyClick(baud, Qt::Key_Backspace);
        QTest::keyClicks(baud, QStringLiteral(".5"));
        QCOMPARE(baud->text(), QStringLiteral("1.5"));
        QTest::keyClick(baud, Qt::Key_Return);
        QTest::keyClicks(baud, QStringLiteral(".5"));
        QCOMPARE(baud->text(), QStringLiteral("1.55"));
    }

    // A pasted "-" makes no negative rate: each field repairs it as it does 0.
    void pastedNegativeQuantitiesAreRepaired_data()
    {
        pastedNegativeColumns();
        QTest::newRow("oscillator, Enter") << "fOSC" << int(Qt::Key_Return) << "1"
                                           << "tSPBRG1"
                                           << "6";
        QTest::newRow("oscillator, Tab") << "fOSC" << int(Qt::Key_Tab) << "1"
                                         << "tSPBRG1"
                                         << "6";
        QTest::newRow("baud rate, Enter") << "BaudRate" << int(Qt::Key_Return) << "1"
                                          << "trCalcBaud"
                                          << "1221";
        QTest::newRow("baud rate, Tab") << "BaudRate" << int(Qt::Key_Tab) << "1"
                                        << "trCalcBaud"
                                        << "1221";
    }

    void pastedNegativeQuantitiesAreRepaired() { checkPastedNegative<brevant::serial::UsartWindow>(); }

    // The longest texts within the oscillator limit fit their fields: the
    // rows' huge errors at 64 MHz and a rate of .0000001 baud, and the
    // longest rate in KBaud.
    void resultFieldsShowTheirLongestTexts()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        retype(field(w, "fOSC"), QStringLiteral("64"));
        QTest::keyClick(field(w, "fOSC"), Qt::Key_Return);
        retype(field(w, "BaudRate"), QStringLiteral(".0000001"));
        QTest::keyClick(field(w, "BaudRate"), Qt::Key_Return);
        QCOMPARE(text(w, "tERR1"), QStringLiteral("15624999999900.0%"));
        QCOMPARE(text(w, "trERR"), QStringLiteral("3905999999900.0%"));
        QCOMPARE(clippedResults(w), QStringList());
        click(child<QCheckBox>(w, "cKBaud"));
        retype(field(w, "BaudRate"), QStringLiteral("1333"));
        QTest::keyClick(field(w, "BaudRate"), Qt::Key_Return);
        QCOMPARE(text(w, "tCalcBaud1"), QStringLiteral("1333.333 K"));
        QCOMPARE(clippedResults(w), QStringList());
    }

    void listSelectionUnchecksKBaud()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        click(child<QCheckBox>(w, "cKBaud"));
        QCOMPARE(text(w, "trCalcBaud"), QStringLiteral("1250 K")); // 9600 KBaud is out of reach
        auto* list = child<QComboBox>(w, "BaudDropList");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(text(w, "BaudRate"), QStringLiteral("19200"));
        QVERIFY(!child<QCheckBox>(w, "cKBaud")->isChecked());
        QCOMPARE(text(w, "trCalcBaud"), QStringLiteral("19231"));
    }
    // Colour only: -1.35 % is amber with its reason as tooltip, 0.16 % looks
    // as any result; a new rate (4800: 0.17 %) that brings the error down takes the colour off.
    void errorsAboveOnePercentTakeAWarningColour()
    {
        brevant::serial::UsartWindow w;
        QVERIFY(showActive(w));
        QLineEdit* err0 = field(w, "tERR0");
        QCOMPARE(err0->text(), QStringLiteral("-1.35%"));
        QCOMPARE(err0->palette().color(QPalette::Text),
            brevant::serial::errorColour(brevant::serial::ErrorLevel::Amber, err0->palette()));
        QVERIFY(err0->toolTip().contains(QStringLiteral("2 %")));
        // A plain error has the colours of any result, such as SPBRG's.
        const QPalette result = field(w, "tSPBRG1")->palette();
        for (const char* plain : {"tERR1", "trERR"}) {
            QVERIFY2(field(w, plain)->palette() == result, plain);
            QVERIFY(!field(w, plain)->toolTip().contains(QStringLiteral("2 %")));
        }
        retype(field(w, "BaudRate"), QStringLiteral("4800"));
        QTest::keyClick(field(w, "BaudRate"), Qt::Key_Return);
        QCOMPARE(err0->text(), QStringLiteral("0.17%"));
        QVERIFY(err0->palette() == result);
        // Back to what the field is, without the reason.
        QCOMPARE(err0->toolTip(), QStringLiteral("The error with BRGH = 0: (calc baud − baud) / baud"));
    }

    // Amber and red stand out from a light and from a dark field by at least
    // 4.5 to 1, and differ from the plain text.
    void warningColoursKeepTheirContrast()
    {
        const auto luminance = [](const QColor& c) {
            const auto ch
                = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
        };
        for (const QColor base : {QColor(Qt::white), QColor(0xf0, 0xf0, 0xf0), QColor(0x1e, 0x1e, 0x1e),
                 QColor(0x35, 0x35, 0x35)}) {
            QPalette palette;
            palette.setColor(QPalette::Base, base);
            palette.setColor(QPalette::Text, base.lightness() > 128 ? Qt::black : Qt::white);
            for (const auto level : {brevant::serial::ErrorLevel::Amber, brevant::serial::ErrorLevel::Red}) {
                const QColor c = brevant::serial::errorColour(level, palette);
                const double a = luminance(c);
                const double b = luminance(base);
                QVERIFY2((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 4.5,
                    qPrintable(base.name() + c.name()));
                QVERIFY(c != palette.color(QPalette::Text));
            }
        }
    }
};

QTEST_MAIN(UsartWindowTest)
#include "usart_window_test.moc"
