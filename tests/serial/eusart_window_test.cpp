// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "codebar/code_settings.hpp"
#include "serial/eusart_window.hpp"
#include "serial/serial_form.hpp"
#include "serial_window_fixture.hpp"
#include "shell/oscillator.hpp"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QWheelEvent>

using brevant::test::answerNextMessageBox;
using brevant::test::click;
using brevant::test::retype;

namespace {

// Modes 1 to 4 in order: three fields for each 8-bit mode, four for each 16-bit one, whose [1]
// field, the high byte, comes before [0]. Tests slice by position: mid(0, 6) is modes 1 and 2,
// mid(0, 10) modes 1 to 3.
const QStringList ModeRows {"tSPBRG0", "tCalcBaud0", "tERR0", "tSPBRG1", "tCalcBaud1", "tERR1",
    "tSPBRG16_0[1]", "tSPBRG16_0[0]", "tCalcBaud16_0", "tERR16_0", "tSPBRG16_1[1]", "tSPBRG16_1[0]",
    "tCalcBaud16_1", "tERR16_1"};
// Four fields of the 8-bit best match, then five of the 16-bit one. Here the low byte [0] comes
// before the high byte [1], the reverse of ModeRows. trSPBRGH and trSPBRGH16 show the BRGH bit,
// not a generator byte.
const QStringList BestFields {"trERR", "trCalcBaud", "trSPBRG", "trSPBRGH", "trERR16", "trCalcBaud16",
    "trSPBRG16[0]", "trSPBRG16[1]", "trSPBRGH16"};
// Same order as eusart::FinalTexts. The fourth field, the high byte, is empty when an 8-bit mode
// wins.
const QStringList FinalFields {"tfERR", "tfCalcBaud", "tfSPBRG", "TSPBRGH", "tfBRGH", "tfBRG16"};

// On a closed combo box an arrow key moves the choice by one item and counts as a pick by the
// user, so the result depends on the item that was current before.
void pickFromList(QComboBox* list, Qt::Key key)
{
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, key);
}

} // namespace

// Qt Test calls the private slots as tests, with init() and cleanup() around every test and every
// data row, so each starts from a newly opened window. The device setting and the clipboard
// outlive a window. QObject has to stay the first base for moc.
class EusartWindowTest : public QObject,
                         brevant::serial::testing::SerialWindowFixture<brevant::serial::EusartWindow> {
    Q_OBJECT

    QStringList texts(const QStringList& names) const
    {
        // Keeps the order and length of names, so an expected list, or a slice of one, matches
        // field by field.
        QStringList out;
        for (const QString& name : names)
            out << text(name);
        return out;
    }

    QPushButton* button(const char* name) const { return find<QPushButton>(name); }

    // True needs both buttons enabled; one disabled button is enough for false.
    bool copyButtonsEnabled() const
    {
        return button("cCopyRegister")->isEnabled() && button("CopyClip")->isEnabled();
    }

    // Types a baud rate and takes it over with Enter.
    void enterBaud(const QString& keys) const
    {
        retype(find("BaudRate"), keys);
        QTest::keyClick(find("BaudRate"), Qt::Key_Return);
    }

private slots:
    // The device choice is remembered; a test run keeps it away from the user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { open(); }
    // Runs after a failed test too, so a QCOMPARE that returns early still gets its window closed.
    void cleanup() { close(); }

    // Mode 4 at 20 MHz: 20000000 / (4 * 9600) = 520.8, less 1 and rounded is 520, shown as 2 and 8
    // because 2 * 256 + 8 = 520. The real rate is 20000000 / (4 * 521) = 9597.
    void opensWithTheWorkedExample()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fEUSART"));
        QCOMPARE(window->windowTitle(), QStringLiteral("EUSART Calc"));
        QCOMPARE(texts(ModeRows),
            QStringList({"32", "9470", "-1.35%", "129", "9615", "0.16%", "0", "129", "9615", "0.16%", "2",
                "8", "9597", "-0.03%"}));
        // Mode 2 (0.16%) beats mode 1 (-1.35%), and mode 4 (-0.03%) beats mode 3 (0.16%); the
        // final match is the better of these two winners.
        QCOMPARE(
            texts(BestFields), QStringList({"0.16%", "9615", "129", "1", "-0.03%", "9597", "8", "2", "1"}));
        QCOMPARE(texts(FinalFields), QStringList({"-0.03%", "9597", "8", "2", "1", "1"}));
        QCOMPARE(find<QComboBox>("dropBRG16")->currentText(), QStringLiteral("BAUDCON.3"));
        QVERIFY(copyButtonsEnabled());
    }

    // Both snippets come from the final best match. BRGH = 1 makes TXSTA $24, while BRGH = 0 gives
    // $20 as in the 4 MHz test. The exact comparison also fixes the column of the comments and the
    // CR LF line ends.
    void copyButtonsPutTheSnippets()
    {
        click(button("cCopyRegister"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("RCSTA = $90   ' Enable serial port & continuous receive\r\n"
                           "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
                           "SPBRG = 8     ' 9600 Baud @ 20MHz, -0.03%\r\n"
                           "SPBRGH = 2\r\n"
                           "BAUDCON.3 = 1 ' Enable 16 bit baudrate generator\r\n"));
        click(button("CopyClip"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive\r\n"
                           "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1\r\n"
                           "DEFINE HSER_CLROERR 1 ' Clear overflow automatically\r\n"
                           "DEFINE HSER_SPBRG 8   ' 9600 Baud @ 20MHz, -0.03%\r\n"
                           "SPBRGH = 2\r\n"
                           "BAUDCON.3 = 1         ' Enable 16 bit baudrate generator\r\n"));
    }

    // On a USART-only part modes 3 and 4 are empty and disabled, captioned as not on it, and the
    // best match is among modes 1 and 2; a part with BRG16, or without any USART, calculates all four.
    void usartOnlyDeviceHasNoBrg16Modes()
    {
        auto& settings = brevant::test::codeSettings();
        // The setting is shared by all tests, and a failing QVERIFY returns at once, so the guard
        // restores the device on every way out. It needs a name: an unnamed guard would run
        // immediately.
        const auto generic = qScopeGuard([&] { settings.setDevice(QStringLiteral("Generic PIC")); });
        auto* frame = find<QGroupBox>("Results16Frame");
        // Taken before the device changes, as the yardstick for the rows that must stay and for
        // those that must come back.
        const QStringList allModes = texts(ModeRows);
        QVERIFY(settings.setDevice(QStringLiteral("16F877A")));
        QVERIFY(!frame->isEnabled());
        QCOMPARE(frame->title(), QStringLiteral("Results BRG16=1: not on PIC16F877A"));
        // Modes 1 and 2 fill the first six fields and keep their values; the eight after them are
        // two modes of four fields.
        QCOMPARE(texts(ModeRows), allModes.mid(0, 6) + QStringList(8, QString()));
        QCOMPARE(texts(BestFields).mid(4), QStringList(5, QString()));
        QCOMPARE(texts(FinalFields), QStringList({"0.16%", "9615", "129", "", "1", "0"}));
        click(button("cCopyRegister"));
        // With BRG16 = 0 the snippet ends after SPBRG: no SPBRGH line and no BRG16 location line.
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("RCSTA = $90   ' Enable serial port & continuous receive\r\n"
                           "TXSTA = $24   ' Enable transmit, BRGH = 1\r\n"
                           "SPBRG = 129   ' 9600 Baud @ 20MHz, 0.16%\r\n"));
        // The first round starts from the 16F877A, so it also proves that the disabled frame and
        // its empty fields recover without reopening the window.
        for (const char* name : {"18F4520", "16F84A", "Generic PIC"}) {
            QVERIFY(settings.setDevice(QString::fromLatin1(name)));
            QVERIFY2(frame->isEnabled(), name);
            QCOMPARE(frame->title(), QStringLiteral("Results BRG16=1"));
            QCOMPARE(texts(ModeRows), allModes);
            QCOMPARE(texts(FinalFields), QStringList({"-0.03%", "9597", "8", "2", "1", "1"}));
        }
    }

    // Mode 3 gives 4000000 / (16 * 26) = 9615 and mode 4 gives 4000000 / (4 * 104) = 9615. On
    // equal error BRGH = 0 wins, so the generator is 25 and not 103.
    void fourMhzTiesGoToMode3()
    {
        retype(find("fOSC"), QStringLiteral("4"));
        QTest::keyClick(find("fOSC"), Qt::Key_Return);
        // Enter in the oscillator field takes the value over and moves on to the baud rate.
        QCOMPARE(QApplication::focusWidget(), find("BaudRate"));
        QCOMPARE(texts(FinalFields), QStringList({"0.16%", "9615", "25", "0", "0", "1"}));
        click(button("cCopyRegister"));
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            QStringLiteral("TXSTA = $20   ' Enable transmit, BRGH = 0\r\n"
                           "SPBRG = 25    ' 9600 Baud @ 4MHz, 0.16%\r\n"
                           "SPBRGH = 0\r\n")));
    }

    // Mode 4: 20000000 / (4 * 2000000) - 1 = 1.5, rounded to 2, which makes 20000000 / 12 =
    // 1666667 baud. An error of -16.67% is still a result; only a generator value that rounds to 0
    // rules a mode out.
    void onlyModeFourReachesTwoMegabaud()
    {
        enterBaud(QStringLiteral("2000000"));
        QCOMPARE(texts(ModeRows).mid(0, 10), QStringList(10, QString()));
        QCOMPARE(texts(BestFields).mid(0, 4), QStringList(4, QString()));
        QCOMPARE(texts(FinalFields), QStringList({"-16.67%", "1666667", "2", "0", "1", "1"}));
    }

    // Without a result nothing of an older rate stays on show.
    void withoutAResultEverythingEmpties_data()
    {
        QTest::addColumn<QString>("baud");
        QTest::addColumn<bool>("kbaud");
        QTest::addColumn<bool>("locationUsable");
        // 4000 KBaud gives mode 4 a value of 20 / (4 * 4) - 1 = 0.25, which rounds to 0, so no
        // mode is left and the location is disabled too.
        QTest::newRow("no mode reaches 4 Mbaud") << QStringLiteral("4000") << true << false;
        // 400 nines exceed the largest double, so the calculation fails as arithmetic; that
        // outcome keeps the location usable.
        QTest::newRow("pasted digits read as infinity") << QString(400, u'9') << false << true;
    }

    void withoutAResultEverythingEmpties()
    {
        QFETCH(QString, baud);
        QFETCH(bool, kbaud);
        QFETCH(bool, locationUsable);
        if (kbaud)
            click(find<QCheckBox>("cKBaud"));
        QApplication::clipboard()->setText(baud);
        // Emptied first, so that the paste is the whole text and does not join the old rate.
        retype(find("BaudRate"), QString());
        QTest::keyClick(find("BaudRate"), Qt::Key_V, Qt::ControlModifier);
        // Has to be set up before Enter: a modal message box would hold up the key click until
        // somebody answered it. Here none may appear.
        const auto seen = answerNextMessageBox();
        QTest::keyClick(find("BaudRate"), Qt::Key_Return);
        QCOMPARE(text("BaudRate"), baud);
        QCOMPARE(texts(ModeRows + BestFields + FinalFields),
            QStringList(ModeRows.size() + BestFields.size() + FinalFields.size(), QString()));
        QVERIFY(!copyButtonsEnabled());
        QCOMPARE(find<QComboBox>("dropBRG16")->isEnabled(), locationUsable);
        QVERIFY(!seen->shown);
        // A reachable rate brings everything back.
        pickFromList(find<QComboBox>("BaudDropList"), Qt::Key_Down);
        // The rate is 19200: 20000000 / (4 * 260) = 19231. The plain number holds for the KBaud
        // row too, where a rate still shown in thousands would read 19.231 K.
        QCOMPARE(text("tfCalcBaud"), QStringLiteral("19231"));
        QVERIFY(copyButtonsEnabled());
        QVERIFY(find<QComboBox>("dropBRG16")->isEnabled());
    }

    void brg16LocationIsCopiedAsItStands_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("typed") << QStringLiteral("BAUDCON,3")
                               << QStringLiteral("BAUDCON,3 = 1 ' Enable 16 bit baudrate generator\r\n");
        // An editable QComboBox completes inline and ignores case by default, which would turn
        // BAUDC into BAUDCON.3 and baudctl.3 into the item's capitals. These rows pin the text
        // down as typed.
        QTest::newRow("prefix of an item is not completed")
            << QStringLiteral("BAUDC") << QStringLiteral("BAUDC = 1 ' Enable 16 bit baudrate generator\r\n");
        QTest::newRow("case kept") << QStringLiteral("baudctl.3")
                                   << QStringLiteral("baudctl.3 = 1 ' Enable 16 bit baudrate generator\r\n");
        QTest::newRow("emptied") << QString()
                                 << QStringLiteral(" = 1 ' Enable 16 bit baudrate generator\r\n");
    }

    // Typing neither enables nor disables the copy buttons.
    void brg16LocationIsCopiedAsItStands()
    {
        QFETCH(QString, typed);
        QFETCH(QString, lastLine);
        auto* drop = find<QComboBox>("dropBRG16");
        retype(drop, typed);
        QCOMPARE(drop->currentText(), typed);
        QVERIFY(copyButtonsEnabled());
        click(button("cCopyRegister"));
        // Including the SPBRGH line proves that the location starts its own line, even when it is
        // empty and the line begins with a blank.
        QVERIFY(
            QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\r\nSPBRGH = 2\r\n") + lastLine));
    }

    void pickingTheOtherLocation()
    {
        pickFromList(find<QComboBox>("dropBRG16"), Qt::Key_Down);
        click(button("cCopyRegister"));
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(
            QStringLiteral("\r\nBAUDCTL.3 = 1 ' Enable 16 bit baudrate generator\r\n")));
    }

    // A calculation enables the copy buttons only while BRG16 location holds a text.
    void emptiedLocationKeepsTheButtonsDisabled()
    {
        // Emptying alone leaves the buttons enabled. The failed calculation disables them, and the
        // next good one does not enable them again while the location is empty.
        retype(find<QComboBox>("dropBRG16"), QString());
        click(find<QCheckBox>("cKBaud")); // 9600 KBaud: no mode
        QVERIFY(!copyButtonsEnabled());
        click(find<QCheckBox>("cKBaud"));
        // Shows that the second click really calculated, so the disabled buttons below are due to
        // the empty location.
        QCOMPARE(text("tfCalcBaud"), QStringLiteral("9597"));
        QVERIFY(find<QComboBox>("dropBRG16")->isEnabled());
        QVERIFY(!copyButtonsEnabled());
    }

    // Typing an item's exact text is still typing, however it ends; every way
    // of picking from the list is a pick and enables the buttons.
    void onlyAPickFromTheListEnablesTheButtons_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("typed, then Tab") << "type Tab"
                                         << "BAUDCTL.3" << false;
        QTest::newRow("typed, then Enter") << "type Enter"
                                           << "BAUDCTL.3" << false;
        // Picks the first item, which was current before its text was cleared, so a pick must
        // count even when the index does not change.
        QTest::newRow("popup click") << "popup"
                                     << "BAUDCON.3" << true;
        QTest::newRow("arrow key") << "arrow"
                                   << "BAUDCTL.3" << true;
        QTest::newRow("wheel, focus elsewhere") << "wheel"
                                                << "BAUDCTL.3" << true;
    }

    void onlyAPickFromTheListEnablesTheButtons()
    {
        QFETCH(QString, way);
        QFETCH(QString, location);
        QFETCH(bool, enabled);
        auto* drop = find<QComboBox>("dropBRG16");
        // An emptied location and a calculation without a mode leave them disabled.
        retype(drop, QString());
        // The first click asks for 9600 KBaud, which no mode reaches; the second returns to 9600
        // baud with a result, but with no location to enable the buttons.
        click(find<QCheckBox>("cKBaud"));
        click(find<QCheckBox>("cKBaud"));
        QVERIFY(!copyButtonsEnabled());

        if (way.startsWith(QLatin1String("type"))) {
            retype(drop, location);
            QTest::keyClick(
                drop->lineEdit(), way.endsWith(QLatin1String("Tab")) ? Qt::Key_Tab : Qt::Key_Return);
        } else if (way == QLatin1String("popup")) {
            drop->setFocus(Qt::MouseFocusReason);
            drop->showPopup();
            QAbstractItemView* view = drop->view();
            // The list must be on screen before its item rectangles can be clicked. visualRect()
            // is in viewport coordinates, so the click goes to the viewport.
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            QTest::mouseClick(
                view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
        } else if (way == QLatin1String("arrow")) {
            pickFromList(drop, Qt::Key_Down);
        } else {
            find("fOSC")->setFocus(Qt::MouseFocusReason);
            const QPointF at(drop->width() / 2.0, drop->height() / 2.0);
            // An angle of -120 is one wheel notch down, which moves to the next item. The event is
            // sent straight to the box, wherever the focus and the pointer are.
            QWheelEvent wheel(at, drop->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(drop, &wheel);
        }
        QCOMPARE(drop->currentText(), location);
        QCOMPARE(copyButtonsEnabled(), enabled);
    }

    // The longest texts within the oscillator limit fit their fields: the
    // huge errors of a rate of .0000001 baud (.0000003 for the 16-bit best
    // match) at 64 MHz, and the longest rate in KBaud.
    void resultFieldsShowTheirLongestTexts()
    {
        // Errors come from the rounded rate. Mode 1 clamped at 255 makes 64000000 / (64 * 256) =
        // 3906 baud, and 3906 / .0000001 * 100 - 100 gives 3905999999900.0%.
        retype(find("fOSC"), QStringLiteral("64"));
        QTest::keyClick(find("fOSC"), Qt::Key_Return);
        enterBaud(QStringLiteral(".0000001"));
        QCOMPARE(text("tERR1"), QStringLiteral("15624999999900.0%"));
        QCOMPARE(text("trERR"), QStringLiteral("3905999999900.0%"));
        QCOMPARE(text("tERR16_1"), QStringLiteral("243999999900.0%"));
        QCOMPARE(clippedResults(), QStringList());
        // Mode 3 clamped at 65535 makes 61 baud. Against .0000003 the error has two decimals,
        // 20333333233.33%, one character longer than the 60999999900.0% that .0000001 gives.
        enterBaud(QStringLiteral(".0000003"));
        QCOMPARE(text("tfERR"), QStringLiteral("20333333233.33%"));
        QCOMPARE(clippedResults(), QStringList());
        click(find<QCheckBox>("cKBaud"));
        // Mode 2 rounds to 2: 64000000 / (16 * 3) = 1333333 baud. For 1067 below, mode 4 rounds to
        // 14: 64000000 / (4 * 15) = 1066667.
        enterBaud(QStringLiteral("1333"));
        QCOMPARE(text("tCalcBaud1"), QStringLiteral("1333.333 K"));
        enterBaud(QStringLiteral("1067"));
        QCOMPARE(text("tfCalcBaud"), QStringLiteral("1066.667 K"));
        QCOMPARE(clippedResults(), QStringList());
    }

    // A pasted "-" makes no negative rate: each field repairs it as it does 0.
    void pastedNegativeQuantitiesAreRepaired_data()
    {
        // Both fields are repaired to 1. At 1 MHz the final rate is 1000000 / (4 * 26) = 9615; at
        // 1 baud mode 1 is clamped to 20000000 / (64 * 256) = 1221.
        pastedNegativeColumns();
        QTest::newRow("oscillator, Enter") << "fOSC" << int(Qt::Key_Return) << "1"
                                           << "tfCalcBaud"
                                           << "9615";
        QTest::newRow("oscillator, Tab") << "fOSC" << int(Qt::Key_Tab) << "1"
                                         << "tfCalcBaud"
                                         << "9615";
        QTest::newRow("baud rate, Enter") << "BaudRate" << int(Qt::Key_Return) << "1"
                                          << "tCalcBaud0"
                                          << "1221";
        QTest::newRow("baud rate, Tab") << "BaudRate" << int(Qt::Key_Tab) << "1"
                                        << "tCalcBaud0"
                                        << "1221";
    }

    // Qt Test finds tests among this class's own slots and pairs them with their _data slot by
    // name, so the inherited check needs this slot to run.
    void pastedNegativeQuantitiesAreRepaired() { checkPastedNegative(); }

    void baudField()
    {
        auto* baud = find("BaudRate");
        enterBaud(QStringLiteral("0000000009600"));
        QCOMPARE(baud->text(), QStringLiteral("0000000009600")); // no length limit
        // Unlike the oscillator field, the baud field keeps the focus on Enter.
        QVERIFY(baud->hasFocus());
        // An empty field falls back to 9600, while a zero becomes 1, the smallest repair.
        enterBaud(QString());
        QCOMPARE(baud->text(), QStringLiteral("9600"));
        enterBaud(QStringLiteral("0"));
        QCOMPARE(baud->text(), QStringLiteral("1"));
        // 1 baud: every mode clamps and is possible.
        QCOMPARE(text("tfBRG16"), QStringLiteral("1"));
    }
    // 921600 at 20 MHz: 8.51 % off at best, red in every error field that shows it.
    void errorsAboveTwoPercentAreRed()
    {
        retype(find("BaudRate"), QStringLiteral("921600"));
        QTest::keyClick(find("BaudRate"), Qt::Key_Return);
        // Only mode 4 reaches this rate: 20000000 / (4 * 5) = 1000000 baud. Its error therefore
        // appears as the mode's own, the 16-bit best and the final one.
        for (const char* name : {"tERR16_1", "trERR16", "tfERR"}) {
            QLineEdit* error = find(name);
            QCOMPARE(error->text(), QStringLiteral("8.51%"));
            QCOMPARE(error->palette().color(QPalette::Text),
                brevant::serial::errorColour(brevant::serial::ErrorLevel::Red, error->palette()));
            QVERIFY(!error->toolTip().isEmpty());
        }
        // An impossible mode shows nothing, and no colour.
        QCOMPARE(text("tERR0"), QString());
        // The generator field of the same mode serves as the yardstick for an uncoloured palette.
        QVERIFY(find("tERR0")->palette() == find("tSPBRG0")->palette());
    }
};

// Creates the application object that widgets need and runs the slots in their declared order.
// Q_OBJECT stands in a .cpp file here, so the moc include has to follow the class.
QTEST_MAIN(EusartWindowTest)
#include "eusart_window_test.moc"
