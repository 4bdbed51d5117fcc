// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serin_serout2_window.hpp"
#include "window_test_support.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace brevant::serial::testing;

class SerinSerout2WindowTest : public QObject {
    Q_OBJECT

    static QRadioButton* option(const QWidget& w, const char* name) { return child<QRadioButton>(w, name); }

private slots:
    void opensWithMode84AndTheButtonHidden()
    {
        brevant::serial::SerinSerout2Window w;
        QVERIFY(showActive(w));
        QCOMPARE(w.objectName(), QStringLiteral("fSerinSerout2"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Serin2, Serout2 Calc"));
        QCOMPARE(text(w, "tBaud"), QStringLiteral("9600"));
        QCOMPARE(text(w, "tMode"), QStringLiteral("84"));
        QVERIFY(option(w, "oOutput[1]")->isChecked());
        QVERIFY(option(w, "oConversion[1]")->isChecked());
        QVERIFY(option(w, "oParity[1]")->isChecked());
        QVERIFY(!child<QPushButton>(w, "cCopyClip")->isVisible());
    }

    void optionsSetTheFlagBits_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("buttonShown");
        QTest::newRow("inverted") << QStringList {"oConversion[2]"} << "16468" << false;
        QTest::newRow("open inverted even")
            << QStringList {"oOutput[2]", "oConversion[2]", "oParity[2]"} << "57428" << false;
        QTest::newRow("odd shows the button") << QStringList {"oParity[0]"} << "8276" << true;
        QTest::newRow("even hides it again") << QStringList {"oParity[0]", "oParity[2]"} << "8276" << false;
        QTest::newRow("none") << QStringList {"oParity[0]", "oParity[1]"} << "84" << false;
    }

    void optionsSetTheFlagBits()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, mode);
        QFETCH(bool, buttonShown);
        brevant::serial::SerinSerout2Window w;
        QVERIFY(showActive(w));
        for (const QString& name : clicks)
            click(child<QRadioButton>(w, name));
        QCOMPARE(text(w, "tMode"), mode);
        QCOMPARE(child<QPushButton>(w, "cCopyClip")->isVisible(), buttonShown);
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
        brevant::serial::SerinSerout2Window w;
        QVERIFY(showActive(w));
        click(option(w, "oOutput[2]"));
        pasteInto(field(w, "tBaud"), QStringLiteral("-9600"));
        QTest::keyClick(field(w, "tBaud"), Qt::Key(key));
        QCOMPARE(text(w, "tBaud"), QStringLiteral("9600"));
        QCOMPARE(text(w, "tMode"), QStringLiteral("32852"));
    }

    void modeMovesLeftForTheButton()
    {
        brevant::serial::SerinSerout2Window w;
        QVERIFY(showActive(w));
        QLineEdit* mode = field(w, "tMode");
        const int centred = mode->x();
        const QSize size = w.size();
        click(option(w, "oParity[0]"));
        QApplication::processEvents();
        auto* button = child<QPushButton>(w, "cCopyClip");
        QVERIFY(mode->x() < centred);
        QVERIFY(mode->geometry().right() < button->x());
        QCOMPARE(w.size(), size);
        click(option(w, "oParity[1]"));
        QApplication::processEvents();
        QCOMPARE(mode->x(), centred);
    }

    void anEmptyModeLeavesTheButtonAndItStillCopies()
    {
        brevant::serial::SerinSerout2Window w;
        QVERIFY(showActive(w));
        click(option(w, "oParity[0]"));
        retype(field(w, "tBaud"), QStringLiteral("0.5"));
        QTest::keyClick(field(w, "tBaud"), Qt::Key_Return);
        QCOMPARE(text(w, "tMode"), QString());
        auto* button = child<QPushButton>(w, "cCopyClip");
        QVERIFY(button->isVisible());
        click(button);
        QCOMPARE(clipboardText(), QStringLiteral("DEFINE SER2_ODD 1 ' Set odd parity mode"));
    }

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
        brevant::serial::SerinSerout2Window w;
        QVERIFY(showActive(w));
        retype(field(w, "tBaud"), typed);
        QTest::keyClick(field(w, "tBaud"), Qt::Key_Return);
        QCOMPARE(text(w, "tBaud"), shown);
        QCOMPARE(text(w, "tMode"), mode);
        QCOMPARE(QApplication::focusWidget(), child<QCheckBox>(w, "cKBaud"));
    }

    void kbaudAndTheListSelection()
    {
        brevant::serial::SerinSerout2Window w;
        QVERIFY(showActive(w));
        retype(field(w, "tBaud"), QStringLiteral("9.6"));
        QTest::keyClick(field(w, "tBaud"), Qt::Key_Return);
        QCOMPARE(text(w, "tMode"), QString()); // 9.6 baud: far too slow
        click(child<QCheckBox>(w, "cKBaud"));
        QCOMPARE(text(w, "tMode"), QStringLiteral("84"));
        auto* list = child<QComboBox>(w, "BaudDropList");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(!child<QCheckBox>(w, "cKBaud")->isChecked());
        QCOMPARE(text(w, "tBaud"), QStringLiteral("9600"));
        QCOMPARE(text(w, "tMode"), QStringLiteral("84"));
    }

    // A second point is refused however the focus comes and goes; a deleted
    // point can be typed again at once.
    void onlyOnePointAtATime()
    {
        brevant::serial::SerinSerout2Window w;
        QVERIFY(showActive(w));
        auto* baud = field(w, "tBaud");
        retype(baud, QStringLiteral("1.2."));
        QCOMPARE(baud->text(), QStringLiteral("1.2"));
        child<QCheckBox>(w, "cKBaud")->setFocus(Qt::TabFocusReason);
        baud->setFocus(Qt::TabFocusReason);
        baud->end(false);
        QTest::keyClicks(baud, QStringLiteral("."));
        QCOMPARE(baud->text(), QStringLiteral("1.2"));
        baud->setCursorPosition(2);
        QTest::keyClick(baud, Qt::Key_Backspace);
        QTest::keyClicks(baud, QStringLiteral(","));
        QCOMPARE(baud->text(), QStringLiteral("1.2"));
    }
};

QTEST_MAIN(SerinSerout2WindowTest)
#include "serin_serout2_window_test.moc"
