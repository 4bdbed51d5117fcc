// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serin_serout2_window.hpp"
#include "support/ui_support.hpp"
#include "support/window_fixture.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using brevant::test::click;
using brevant::test::retype;

// Drives the Serin2/Serout2 calculator window through typing, pasting, clicks and keys, and reads
// the result back from the widgets by object name. Qt Test runs init and cleanup around every test
// function and every data row, so a case starts at 9600 baud with mode 84 and inherits no clicks
// from the one before. A new rate counts once Enter or Tab takes it over, while option clicks
// change the mode at once. A slot ending in _data fills the table that the slot of the same name
// fetches from, row by row.
class SerinSerout2WindowTest : public QObject,
                               brevant::test::WindowFixture<brevant::serial::SerinSerout2Window> {
    Q_OBJECT

    QRadioButton* option(const char* name) const { return find<QRadioButton>(name); }

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void opensWithMode84AndTheButtonHidden()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fSerinSerout2"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Serin2, Serout2 Calc"));
        QCOMPARE(text("tBaud"), QStringLiteral("9600"));
        QCOMPARE(text("tMode"), QStringLiteral("84"));
        // Index 1 is the start choice in the three groups: driven, true levels and no parity,
        // which add no flag bit to 84.
        QVERIFY(option("oOutput[1]")->isChecked());
        QVERIFY(option("oConversion[1]")->isChecked());
        QVERIFY(option("oParity[1]")->isChecked());
        QVERIFY(!find<QPushButton>("cCopyClip")->isVisible());
    }

    // The clicks of a row are made in order on the start state. The last two rows go through odd
    // parity first, to show that a later choice takes back both its bit and its button.
    void optionsSetTheFlagBits_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("buttonShown");
        QTest::newRow("inverted") << QStringList {"oConversion[2]"} << "16468" << false;
        QTest::newRow("open inverted even")
            << QStringList {"oOutput[2]", "oConversion[2]", "oParity[2]"} << "57428" << false;
        QTest::newRow("odd shows the button") << QStringList {"oParity[0]"} << "8276" << true;
        // Odd and even give the same 8276 = 84 + 8192, so the hidden button is the one visible
        // difference.
        QTest::newRow("even hides it again") << QStringList {"oParity[0]", "oParity[2]"} << "8276" << false;
        QTest::newRow("none") << QStringList {"oParity[0]", "oParity[1]"} << "84" << false;
    }

    void optionsSetTheFlagBits()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, mode);
        QFETCH(bool, buttonShown);
        for (const QString& name : clicks)
            click(find<QRadioButton>(name));
        QCOMPARE(text("tMode"), mode);
        QCOMPARE(find<QPushButton>("cCopyClip")->isVisible(), buttonShown);
    }

    // The mode stands centred while the button is hidden, on the left while it shows.
    // A pasted "-" makes no negative rate: it is repaired as 0 is.
    void pastedNegativeQuantitiesAreRepaired_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }

    void pastedNegativeQuantitiesAreRepaired()
    {
        QFETCH(int, key);
        // Open adds 32768, so the repaired rate shows 32768 + 84 = 32852. It also lifts negative
        // bit times into range: by the same sum an unrepaired -9600 would show 32643 and not an
        // empty field.
        click(option("oOutput[2]"));
        brevant::test::paste(find("tBaud"), QStringLiteral("-9600"));
        QTest::keyClick(find("tBaud"), Qt::Key(key));
        QCOMPARE(text("tBaud"), QStringLiteral("9600"));
        QCOMPARE(text("tMode"), QStringLiteral("32852"));
    }

    void modeMovesLeftForTheButton()
    {
        QLineEdit* mode = find("tMode");
        // The start position is kept for the comparison at the end, when the button is hidden
        // again.
        const int centred = mode->x();
        const QSize size = window->size();
        click(option("oParity[0]"));
        // Layout changes are carried out through posted events, so they have to be processed
        // before positions are read.
        QApplication::processEvents();
        auto* button = find<QPushButton>("cCopyClip");
        QVERIFY(mode->x() < centred);
        // QRect::right() is the last pixel column inside the field, so being less than the
        // button's x means the two don't overlap.
        QVERIFY(mode->geometry().right() < button->x());
        QCOMPARE(window->size(), size);
        click(option("oParity[1]"));
        QApplication::processEvents();
        QCOMPARE(mode->x(), centred);
    }

    // With an empty mode the calculation gives no answer about the button, and the window leaves
    // it as it was. Odd parity is therefore clicked first, while 9600 baud still gives a mode and
    // brings the button up.
    void anEmptyModeLeavesTheButtonAndItStillCopies()
    {
        click(option("oParity[0]"));
        retype(find("tBaud"), QStringLiteral("0.5"));
        QTest::keyClick(find("tBaud"), Qt::Key_Return);
        QCOMPARE(text("tMode"), QString());
        auto* button = find<QPushButton>("cCopyClip");
        QVERIFY(button->isVisible());
        click(button);
        QCOMPARE(
            QGuiApplication::clipboard()->text(), QStringLiteral("DEFINE SER2_ODD 1 ' Set odd parity mode"));
    }

    // Empty and zero both fall back to 9600. Text that reads as a positive rate stays as typed,
    // leading zeros included.
    void baudValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mode");
        QTest::newRow("empty") << QString() << "9600"
                               << "84";
        QTest::newRow("zero") << QStringLiteral("0") << "9600"
                              << "84";
        QTest::newRow("hundred baud") << QStringLiteral("100") << "100"
                                      << "9980";
        QTest::newRow("no length limit") << QStringLiteral("0000000009600") << "0000000009600"
                                         << "84";
    }

    // Enter validates and moves the focus on to KBaud.
    void baudValidation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, mode);
        retype(find("tBaud"), typed);
        QTest::keyClick(find("tBaud"), Qt::Key_Return);
        QCOMPARE(text("tBaud"), shown);
        QCOMPARE(text("tMode"), mode);
        QCOMPARE(QApplication::focusWidget(), find<QCheckBox>("cKBaud"));
    }

    void kbaudAndTheListSelection()
    {
        retype(find("tBaud"), QStringLiteral("9.6"));
        QTest::keyClick(find("tBaud"), Qt::Key_Return);
        QCOMPARE(text("tMode"), QString()); // 9.6 baud: far too slow
        // Checking KBaud recalculates without another Enter: 9.6 now means 9600 baud.
        click(find<QCheckBox>("cKBaud"));
        QCOMPARE(text("tMode"), QStringLiteral("84"));
        auto* list = find<QComboBox>("BaudDropList");
        list->setFocus(Qt::TabFocusReason);
        // Up leaves the list item and Down returns to it, so the selection really changes. The
        // list holds rates in baud, which is why choosing from it has to uncheck KBaud.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(!find<QCheckBox>("cKBaud")->isChecked());
        QCOMPARE(text("tBaud"), QStringLiteral("9600"));
        QCOMPARE(text("tMode"), QStringLiteral("84"));
    }

    // A second point is refused however the focus comes and goes; a deleted
    // point can be typed again at once.
    void onlyOnePointAtATime()
    {
        auto* baud = find("tBaud");
        retype(baud, QStringLiteral("1.2."));
        QCOMPARE(baud->text(), QStringLiteral("1.2"));
        find<QCheckBox>("cKBaud")->setFocus(Qt::TabFocusReason);
        baud->setFocus(Qt::TabFocusReason);
        // Focus by Tab selects the whole text, and a typed point would replace it. Moving to the
        // end without marking drops the selection.
        baud->end(false);
        QTest::keyClicks(baud, QStringLiteral("."));
        QCOMPARE(baud->text(), QStringLiteral("1.2"));
        // Position 2 is just behind the point, so Backspace turns "1.2" into "12" with the cursor
        // after the 1. The comma typed there is entered as a point.
        baud->setCursorPosition(2);
        QTest::keyClick(baud, Qt::Key_Backspace);
        QTest::keyClicks(baud, QStringLiteral(","));
        QCOMPARE(baud->text(), QStringLiteral("1.2"));
    }
};

QTEST_MAIN(SerinSerout2WindowTest)
#include "serin_serout2_window_test.moc"
