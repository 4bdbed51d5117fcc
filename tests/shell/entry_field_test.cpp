// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/entry_field.hpp"

#include "support/ui_support.hpp"

#include <QClipboard>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

using brevant::shell::EntryField;

// Two fields and a button in one window, and a second window.
class EntryFieldTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so no text, connection or focus carries
    // over. The order of the layout matters: whole lies between decimal and the button, so Tab and
    // Backtab from it both leave for another widget of the same window.
    void init()
    {
        window = std::make_unique<QWidget>();
        decimal = new EntryField(EntryField::Kind::Decimal);
        whole = new EntryField(EntryField::Kind::Whole);
        button = new QPushButton(QStringLiteral("Go"));
        auto* layout = new QHBoxLayout(window.get());
        layout->addWidget(decimal);
        layout->addWidget(whole);
        layout->addWidget(button);
        QVERIFY(brevant::test::showActive(*window));
        // Many tests type into decimal straight away and rely on it holding the focus.
        decimal->setFocus(Qt::TabFocusReason);
    }
    // Does nothing when a test has already destroyed the window. The raw pointers below dangle
    // from here until the next init().
    void cleanup() { window.reset(); }

    // Destroying the window with the focus in a field runs none of its handlers.
    void destroyingTheWindowTellsNobody()
    {
        int lost = 0;
        connect(decimal, &EntryField::lostFocus, this, [&lost] { ++lost; });
        window.reset();
        // Runs the event loop for a moment, so that a notice delivered late would be counted as
        // well.
        QTest::qWait(10);
        QCOMPARE(lost, 0);
    }

    // Each row types one string into an empty field of the given kind and names the text that must
    // remain. For "4.5,1" the comma would be a second point and is dropped, while the 1 after it
    // still goes in, giving "4.51".
    void keyFilter_data()
    {
        QTest::addColumn<bool>("isDecimal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("second point dropped") << true << "1.2."
                                              << "1.2";
        QTest::newRow("letters minus blank dropped") << true << "a-1 5x"
                                                     << "15";
        QTest::newRow("decimal comma is the point") << true << "18,432"
                                                    << "18.432";
        QTest::newRow("comma after a point dropped") << true << "4.5,1"
                                                     << "4.51";
        QTest::newRow("whole field drops a comma") << false << "4,5"
                                                   << "45";
        QTest::newRow("whole field takes no point") << false << "1.5"
                                                    << "15";
        QTest::newRow("whole field drops letters") << false << "7e3+"
                                                   << "73";
    }
    void keyFilter()
    {
        QFETCH(bool, isDecimal);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        EntryField* field = isDecimal ? decimal : whole;
        field->setFocus(Qt::TabFocusReason);
        // Sends one key press per character, so each is judged against the text the earlier ones
        // left.
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), shown);
    }

    // The point is refused only while the text keeps another one: deleting
    // the point, or typing over a selection that holds it, lets a new one in.
    void aPointIsTakenWheneverTheTextHasNoOther()
    {
        QTest::keyClicks(decimal, QStringLiteral("4.5"));
        QTest::keyClick(decimal, Qt::Key_Return);
        QTest::keyClick(decimal, Qt::Key_End);
        // Return left the text as it was and End put the cursor behind it, so three deletions
        // empty "4.5", point included.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(decimal, Qt::Key_Backspace);
        QTest::keyClicks(decimal, QStringLiteral("2.5"));
        QCOMPARE(decimal->text(), QStringLiteral("2.5"));
        // With everything selected, the 7 replaces "2.5" as a whole; by the time the point is
        // typed there is no other.
        QTest::keyClick(decimal, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(decimal, QStringLiteral("7.5"));
        QCOMPARE(decimal->text(), QStringLiteral("7.5"));
        decimal->setSelection(1, 1); // just the point
        QTest::keyClicks(decimal, QStringLiteral(","));
        QCOMPARE(decimal->text(), QStringLiteral("7.5"));
        decimal->setSelection(0, 1); // the 7, the point stays
        // The point is refused because the one outside the selection stays. The refused key must
        // also leave the selection alone: the 3 then replaces the 7 and gives "3.5".
        QTest::keyClicks(decimal, QStringLiteral(".3"));
        QCOMPARE(decimal->text(), QStringLiteral("3.5"));
    }

    void enterValidatesAndInsertsNothing()
    {
        // Return and the keypad's Enter are different keys to Qt, hence two signals. With no
        // target set for the focus, it stays in the field.
        QSignalSpy spy(decimal, &EntryField::validate);
        QTest::keyClicks(decimal, QStringLiteral("12"));
        QTest::keyClick(decimal, Qt::Key_Return);
        QTest::keyClick(decimal, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(decimal->text(), QStringLiteral("12"));
        QVERIFY(decimal->hasFocus());
    }

    void enterCanHandTheFocusOnAfterValidating()
    {
        // Handing the focus on must not count as leaving: Return has already validated, so the
        // move adds neither a second validate nor a lostFocus.
        decimal->setEnterMovesFocusTo(whole);
        QSignalSpy validated(decimal, &EntryField::validate);
        QSignalSpy lost(decimal, &EntryField::lostFocus);
        QTest::keyClick(decimal, Qt::Key_Return);
        QVERIFY(whole->hasFocus());
        QCOMPARE(validated.count(), 1);
        QCOMPARE(lost.count(), 0);
    }

    // The same characters typed as keys would leave "1.5". Pasted text goes in whole, so whoever
    // reads the field must expect signs, commas, blanks and letters.
    void pasteIsNotFiltered()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("-1,5 kHz"));
        QTest::keyClick(decimal, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(decimal->text(), QStringLiteral("-1,5 kHz"));
    }

    void focusMovesValidateOnceEach_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Tab") << 0;
        QTest::newRow("Backtab") << 1;
        QTest::newRow("mouse click on a button") << 2;
    }
    void focusMovesValidateOnceEach()
    {
        QFETCH(int, how);
        // The focus is set before the spies are attached, so they record only what happens on the
        // way out.
        whole->setFocus(Qt::TabFocusReason);
        QSignalSpy validated(whole, &EntryField::validate);
        QSignalSpy lost(whole, &EntryField::lostFocus);
        if (how == 0)
            QTest::keyClick(whole, Qt::Key_Tab);
        else if (how == 1)
            QTest::keyClick(whole, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::mouseClick(button, Qt::LeftButton);
        // Checked first, since the counts below mean nothing unless the focus really left.
        QVERIFY(!whole->hasFocus());
        QCOMPARE(validated.count(), 1);
        QCOMPARE(lost.count(), 1);
    }

    void focusToAnotherWindowIsLeavingButDoesNotValidate()
    {
        QSignalSpy validated(decimal, &EntryField::validate);
        QSignalSpy lost(decimal, &EntryField::lostFocus);
        QWidget other;
        QVERIFY(brevant::test::showActive(other));
        // Waits for the count, because the change of active window may reach the field only after
        // showActive() has returned. The check for validate then comes after the focus loss is
        // known to have been handled.
        QTRY_COMPARE(lost.count(), 1);
        QCOMPARE(validated.count(), 0);
    }

    void inputMethodTextIsFilteredLikeKeys()
    {
        QTest::keyClicks(decimal, QStringLiteral("4"));
        QInputMethodEvent composed;
        // The characters are judged one by one against the "4" already there: x is dropped, the
        // comma becomes the point, é goes, the next point is refused, 5 goes in, and the last
        // point and the minus are refused, leaving "4.5".
        composed.setCommitString(QStringLiteral("x,\u00e9.5.-"));
        QApplication::sendEvent(decimal, &composed);
        QCOMPARE(decimal->text(), QStringLiteral("4.5"));
    }

    // The box opens inside the validate handler and takes the focus from the window while the
    // first validation is still running. That nested focus change must not raise validate again,
    // or one bad entry would bring up a second message.
    void messageBoxDuringValidationDoesNotValidateAgain()
    {
        int count = 0;
        connect(decimal, &EntryField::validate, this, [&] {
            ++count;
            QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("m"), QMessageBox::Ok,
                window.get());
            box.exec();
        });
        // Has to be arranged before the key press, because exec() blocks inside it until something
        // answers the box.
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(decimal, Qt::Key_Tab);
        QVERIFY(seen->shown);
        QCOMPARE(count, 1);

        // Puts the focus back for the second half and clears the count only afterwards, so just
        // the Return is counted.
        decimal->setFocus(Qt::TabFocusReason);
        count = 0;
        const auto again = brevant::test::answerNextMessageBox();
        QTest::keyClick(decimal, Qt::Key_Return);
        QVERIFY(again->shown);
        QCOMPARE(count, 1);
    }

    // A plain QLineEdit selects its whole text when Tab or Backtab brings the focus, and the next
    // key would then replace it. The field must not, so the way back is made with a real Backtab.
    void focusDoesNotSelectTheText()
    {
        decimal->setText(QStringLiteral("4"));
        whole->setFocus(Qt::TabFocusReason);
        QTest::keyClick(whole, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(decimal->hasFocus());
        QVERIFY(!decimal->hasSelectedText());
    }

private:
    std::unique_ptr<QWidget> window;
    // The window owns the three widgets through its layout; these pointers are valid only between
    // init() and the reset of the window.
    EntryField* decimal = nullptr;
    EntryField* whole = nullptr;
    QPushButton* button = nullptr;
};

QTEST_MAIN(EntryFieldTest)
#include "entry_field_test.moc"
