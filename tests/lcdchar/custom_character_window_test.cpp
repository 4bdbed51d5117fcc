// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/custom_character_window.hpp"

#include "lcdchar/pixel_matrix.hpp"
#include "lcdchar/worked_example.hpp"
#include "support/window_fixture.hpp"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using brevant::lcdchar::CustomCharacterWindow;
using brevant::lcdchar::PixelMatrix;
using brevant::test::retype;

namespace example = brevant::lcdchar::example;

// Drives a CustomCharacterWindow with synthetic mouse and key events and checks what its widgets
// then show. Each test gets a newly opened window from init, which cleanup closes again, so no
// test builds on another's drawing. Widgets are looked up by object name, with the slot, row or
// cell number in brackets. Cells count from the right: cell i lies in row i / 5 and stands for bit
// i % 5 of that row's byte. Tests draw before they type, as a slot's text fields are enabled only
// while it holds a pixel.
class CustomCharacterWindowTest : public QObject, brevant::test::WindowFixture<CustomCharacterWindow> {
    Q_OBJECT
private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void opensWithEverySlotEmpty()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fCustomCharacter"));
        QCOMPARE(window->windowTitle(), QStringLiteral("LCD Custom character generator"));
        for (int r = 0; r < 8; ++r)
            QCOMPARE(rowLabel(r), QStringLiteral("$00"));
        for (int i = 0; i < 40; ++i)
            QVERIFY(!cellOn(i));
        QVERIFY(option(0)->isChecked());
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(field("tChar", k)->text(), QString());
            // The data field is output: with NoFocus neither Tab nor a click puts the caret in it.
            QCOMPARE(field("tChar", k)->focusPolicy(), Qt::NoFocus);
            for (const char* name : {"tName", "tConstant"}) {
                QCOMPARE(field(name, k)->text(), QString());
                QVERIFY(!field(name, k)->isEnabled());
                QCOMPARE(field(name, k)->maxLength(), 20);
            }
        }
        QCOMPARE(line("tLeft")->text(), QStringLiteral("AB"));
        QCOMPARE(line("tRight")->text(), QStringLiteral("CD"));
        QVERIFY(!find<QCheckBox>(QStringLiteral("cInclude"))->isChecked());

        const QStringList lists {
            "PortData", "BitData", "PortRS", "BitRS", "PortE", "BitE", "PortRW", "BitRW", "Bits", "Lines"};
        // Runs in step with lists: index 3 pairs BitRS with 4, and index 6 pairs PortRW with an
        // empty text.
        const QStringList texts {"PORTB", "0", "PORTB", "4", "PORTB", "5", "", "0", "4", "2"};
        for (int i = 0; i < lists.size(); ++i)
            QCOMPARE(combo(lists[i])->currentText(), texts[i]);
        QCOMPARE(combo("PortData")->count(), 10);
        QVERIFY(combo("BitData")->isEnabled());
        // PortRW opens empty, and an empty port keeps its bit list disabled even though that list
        // shows 0.
        QVERIFY(!combo("BitRW")->isEnabled());
        QCOMPARE(line("tCommandUS")->text(), QStringLiteral("2000"));
        QCOMPARE(line("tDataUS")->text(), QStringLiteral("50"));
    }

    void onePixelEnablesTheFieldsAndTheLastOneEmptiesThem()
    {
        // Cell 17 is 3 * 5 + 2, so it sets bit 2 of row 3, which reads $04 in the label and as the
        // fourth value of the data text.
        clickCell(17); // middle of row 3
        QCOMPARE(rowLabel(3), QStringLiteral("$04"));
        QCOMPARE(field("tChar", 0)->text(), QStringLiteral(" $00, $00, $00, $04, $00, $00, $00, $00"));
        QVERIFY(cellOn(17));
        QVERIFY(matrix("Preview")->pixel(17));
        QVERIFY(matrix("Char0")->pixel(17));
        QVERIFY(field("tName", 0)->isEnabled());
        QVERIFY(field("tConstant", 0)->isEnabled());
        // Both texts are filled before the pixel goes, so finding them empty afterwards shows that
        // the window cleared them.
        type(field("tName", 0), QStringLiteral("dot"));
        type(field("tConstant", 0), QStringLiteral("Dot"));

        clickCell(17);
        QCOMPARE(rowLabel(3), QStringLiteral("$00"));
        QVERIFY(!matrix("Preview")->pixel(17));
        for (const char* name : {"tChar", "tName", "tConstant"})
            QCOMPARE(field(name, 0)->text(), QString());
        QVERIFY(!field("tName", 0)->isEnabled());
        QVERIFY(!field("tConstant", 0)->isEnabled());
    }

    void slotsKeepTheirPatternsAndTexts()
    {
        draw(example::bell);
        type(field("tName", 0), QStringLiteral("bell"));
        type(field("tConstant", 0), QStringLiteral("BellChar"));
        brevant::test::click(option(4));
        QVERIFY(option(4)->isChecked());
        // Selecting slot 4 loads its empty pattern into the grid; none of the bell's pixels may
        // stay behind there.
        for (int i = 0; i < 40; ++i)
            QVERIFY(!cellOn(i));
        QCOMPARE(rowLabel(4), QStringLiteral("$00"));
        QVERIFY(!field("tName", 4)->isEnabled());
        QVERIFY(matrix("Char0")->pixel(22)); // the bell stays in its thumbnail

        // The grid has shown slot 4 in the meantime, so pattern and texts match here only if slot
        // 0 kept its own.
        brevant::test::click(option(0));
        QCOMPARE(rowLabel(4), QStringLiteral("$1F"));
        QVERIFY(cellOn(22));
        QCOMPARE(field("tChar", 0)->text(), QStringLiteral(" $04, $0E, $0E, $0E, $1F, $00, $04, $00"));
        QCOMPARE(field("tName", 0)->text(), QStringLiteral("bell"));
        QCOMPARE(field("tConstant", 0)->text(), QStringLiteral("BellChar"));
    }

    void invertAll_data()
    {
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty slot") << QList<int> {} << " $1F, $1F, $1F, $1F, $1F, $1F, $1F, $1F"
                                    << "";
        // The grid never passes through an empty pattern on the way.
        QTest::newRow("top right pixel only") << QList<int> {0} << " $1E, $1F, $1F, $1F, $1F, $1F, $1F, $1F"
                                              << "corner";
    }
    void invertAll()
    {
        QFETCH(QList<int>, cells);
        QFETCH(QString, data);
        QFETCH(QString, name);
        for (const int cell : cells)
            clickCell(cell);
        // An empty slot's description is disabled, so text is typed only for the data row that has
        // drawn a cell.
        if (!cells.isEmpty())
            type(field("tName", 0), QStringLiteral("corner"));
        // With cell 0 on, row 0 goes from $01 to $1E and the rows below from $00 to $1F. That slot
        // holds pixels before and after, so the typed name stays.
        brevant::test::click(button("cInvertAll"));
        QCOMPARE(field("tChar", 0)->text(), data);
        QCOMPARE(field("tName", 0)->text(), name);
        QVERIFY(field("tName", 0)->isEnabled());
        QCOMPARE(rowLabel(7), QStringLiteral("$1F"));
    }

    void clearEmptiesOnlyTheSelectedSlotAndDeleteAllEveryOne()
    {
        // Slot 0 is filled and then left unselected, to show that cClear touches the selected slot
        // 3 alone.
        draw(example::bell);
        type(field("tConstant", 0), QStringLiteral("BellChar"));
        brevant::test::click(option(3));
        draw(example::face);
        type(field("tName", 3), QStringLiteral("face"));

        brevant::test::click(button("cClear"));
        QCOMPARE(field("tChar", 3)->text(), QString());
        QCOMPARE(field("tName", 3)->text(), QString());
        // The face has $0A in row 1, so $00 here shows that the grid was emptied along with the
        // texts.
        QCOMPARE(rowLabel(1), QStringLiteral("$00"));
        QVERIFY(!matrix("Char3")->pixel(11));
        QCOMPARE(field("tConstant", 0)->text(), QStringLiteral("BellChar"));

        // Drawn anew, so that slots 0 and 3 both hold a pattern when cDeletedAll runs.
        draw(example::face);
        brevant::test::click(button("cDeletedAll"));
        QVERIFY(option(0)->isChecked());
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(field("tChar", k)->text(), QString());
            QCOMPARE(field("tConstant", k)->text(), QString());
            QVERIFY(!field("tConstant", k)->isEnabled());
        }
        for (int r = 0; r < 8; ++r)
            QCOMPARE(rowLabel(r), QStringLiteral("$00"));
    }

    void copiesTheDrawnCharactersWithTheSetup()
    {
        draw(example::bell);
        type(field("tName", 0), QStringLiteral("bell"));
        type(field("tConstant", 0), QStringLiteral("BellChar"));
        brevant::test::click(option(3));
        draw(example::face);
        brevant::test::click(find<QCheckBox>(QStringLiteral("cInclude")));
        // The worked example has the bell in slot 0 and the face in slot 3, with the setup at the
        // window's opening values, so the steps above must use the same slots and texts and change
        // no port, bit or delay.
        const QString expected = QString::fromStdString(example::text());
        // A second copy must give the same text, neither added to the first nor changed by it.
        for (int twice = 0; twice < 2; ++twice) {
            brevant::test::click(button("cCopyClip"));
            QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        }
    }

    void copiesAnEmptyTextWhenThereIsNothingToCopy()
    {
        // A known text goes in first, so that an empty clipboard afterwards is the button's doing.
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        brevant::test::click(button("cCopyClip"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void portTextSwitchesItsBitList()
    {
        // The list starts out disabled because its port opens empty, so a port text has to enable
        // it and an empty one disable it again.
        retype(combo("PortRW"), QStringLiteral("PORTC"));
        QVERIFY(combo("BitRW")->isEnabled());
        retype(combo("PortRW"), QString());
        QVERIFY(!combo("BitRW")->isEnabled());

        // An emptied data port is copied empty, and its disabled bit list still counts.
        retype(combo("PortData"), QString());
        QVERIFY(!combo("BitData")->isEnabled());
        brevant::test::click(find<QCheckBox>(QStringLiteral("cInclude")));
        brevant::test::click(button("cCopyClip"));
        // Lines end in a carriage return and a line feed. value() gives an empty string for an
        // index past the end, so a text that is too short fails the comparison instead of stopping
        // the program.
        const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(3), QStringLiteral("DEFINE LCD_DREG      ' LCD data port"));
        QCOMPARE(lines.value(4), QStringLiteral("DEFINE LCD_DBIT 0         ' LCD data starting bit"));
    }

    void leavingAnEmptiedBitList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("after");
        QTest::newRow("data bit") << "BitData"
                                  << "0";
        // An emptied bit position falls back to 0 on leaving, not to the value it opened with,
        // which is 4 for BitRS and 5 for BitE.
        QTest::newRow("register select bit") << "BitRS"
                                             << "0";
        QTest::newRow("enable bit") << "BitE"
                                    << "0";
        QTest::newRow("bus size stays empty") << "Bits"
                                              << "";
        QTest::newRow("lines stay empty") << "Lines"
                                          << "";
    }
    void leavingAnEmptiedBitList()
    {
        QFETCH(QString, list);
        QFETCH(QString, after);
        retype(combo(list), QString());
        // The fallback comes when the focus leaves, so the test tabs out and makes sure that the
        // focus did go before it reads the text.
        QTest::keyClick(combo(list), Qt::Key_Tab);
        QVERIFY(!combo(list)->hasFocus());
        QCOMPARE(combo(list)->currentText(), after);
    }

    void delayFieldsTakeDigitsAndEnterMovesBetweenThem()
    {
        // Letters, the point and the minus are dropped, and the field is full after four digits:
        // 1a2.3-45 leaves 1234, and the 5 finds no room.
        retype(line("tCommandUS"), QStringLiteral("1a2.3-45"));
        QCOMPARE(line("tCommandUS")->text(), QStringLiteral("1234"));
        retype(line("tDataUS"), QStringLiteral("9876"));
        QCOMPARE(line("tDataUS")->text(), QStringLiteral("987"));
        // Return goes round the pair, from tDataUS to tCommandUS and from there back to tDataUS,
        // and leaves both texts as they are.
        QTest::keyClick(line("tDataUS"), Qt::Key_Return);
        QVERIFY(line("tCommandUS")->hasFocus());
        QTest::keyClick(line("tCommandUS"), Qt::Key_Return);
        QVERIFY(line("tDataUS")->hasFocus());
        QCOMPARE(line("tCommandUS")->text(), QStringLiteral("1234"));
        QCOMPARE(line("tDataUS")->text(), QStringLiteral("987"));
        retype(line("tDataUS"), QString());
        QTest::keyClick(line("tDataUS"), Qt::Key_Tab);
        QCOMPARE(line("tDataUS")->text(), QString());
    }

    void leadAndFollowFillTheStrip()
    {
        // uTleft takes two characters and drops the z, and tLeft shows the result in place of its
        // opening AB.
        retype(line("uTleft"), QStringLiteral("xyz"));
        QCOMPARE(line("uTleft")->text(), QStringLiteral("xy"));
        QCOMPARE(line("tLeft")->text(), QStringLiteral("xy"));
        retype(line("uTright"), QString());
        QCOMPARE(line("tRight")->text(), QString());
    }

    // Every list and text field shows the widest text it is meant for whole,
    // without scrolling it.
    void narrowFieldsShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        for (const char* port : {"PortData", "PortRS", "PortE", "PortRW"})
            QTest::newRow(port) << port << "PORTJWW";
        for (const char* bit : {"BitData", "BitRS", "BitE", "BitRW", "Bits", "Lines"})
            QTest::newRow(bit) << bit << "WW";
        QTest::newRow("enable bit 9z") << "BitE"
                                       << "9z";
        QTest::newRow("description") << "tName[0]"
                                     << "WWWWWWWWWWWWWWWWWWWW";
        QTest::newRow("alias") << "tConstant[0]"
                               << "MMMMMMMMMMMMMMMMMMMM";
    }
    void narrowFieldsShowTheirWholeText()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        clickCell(0); // enables slot 0's description and alias
        retype(combo("PortRW"), QStringLiteral("PORTA")); // enables BitRW
        QWidget* target = window->findChild<QWidget*>(control);
        QVERIFY(target);
        retype(target, typed);
        QLineEdit* edit = editOf(target);
        QCOMPARE(edit->text(), typed);
        // Typing leaves the caret after the last character, so the end is measured first and the
        // start after Home. Had the field scrolled, the caret would have been held inside the
        // visible part, and the distance between the two would fall short of the text's width.
        const int end = caretX(edit);
        QTest::keyClick(edit, Qt::Key_Home);
        const int start = caretX(edit);
        QVERIFY2(end - start >= edit->fontMetrics().horizontalAdvance(typed),
            qPrintable(QStringLiteral("%1 scrolls %2").arg(control, typed)));
    }

    // A pasted text longer than its list is kept whole and shows its start
    // once the focus has left.
    void aLongPastedPortShowsItsStart()
    {
        const QString longPort = QStringLiteral("PORTB_WITH_A_VERY_LONG_NAME_PASTED_IN_40");
        QCOMPARE(longPort.size(), 40);
        QGuiApplication::clipboard()->setText(longPort);
        QComboBox* port = combo("PortData");
        retype(port, QString());
        // Pasted with the key and not set from code, so that the text takes the way a user's paste
        // does.
        QTest::keyClick(port, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(port->currentText(), longPort);
        QTest::keyClick(port, Qt::Key_Tab);
        QVERIFY(!port->hasFocus());
        QCOMPARE(port->currentText(), longPort);
        QCOMPARE(port->lineEdit()->cursorPosition(), 0);
    }

    // Tab visits the controls in reading order, the code bar's last; the slot
    // options are one stop, the selected one, and only a drawn slot's texts
    // take the focus.
    void tabCycle()
    {
        // Slots 0 and 2 get one pixel each, so their texts join the tab order while those of the
        // other six slots stay out.
        clickCell(0);
        brevant::test::click(option(2));
        clickCell(5);
        // BitRW is absent because PortRW is empty and its bit list disabled. PortData stands at
        // both ends, so the last entry shows that the cycle closes.
        QStringList expected {"PortData", "BitData", "PortRS", "BitRS", "PortE", "BitE", "PortRW", "Bits",
            "Lines", "tCommandUS", "tDataUS", "uTleft", "uTright", "cInvertAll", "cClear", "gridCells",
            "oChar[2]", "tName[0]", "tConstant[0]", "tName[2]", "tConstant[2]", "cDeleteChar", "cDeletedAll",
            "cCopyClip", "cInclude", "cmdDevice", "cboDialect", "cboCodeChoice", "cmdCopyCode", "PortData"};
        // The code bar's Copy code is a stop only while its builder gives code.
        if (!find<QPushButton>(QStringLiteral("cmdCopyCode"))->isEnabled())
            expected.removeAll(QStringLiteral("cmdCopyCode"));
        combo("PortData")->setFocus(Qt::TabFocusReason);
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            // The name is taken before Tab is sent, so the first entry is the starting widget. An
            // editable combo box holds the focus for its inner line edit, so the combo box's own
            // name is seen.
            seen << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, expected);
    }

    // A pick from the drop-down counts as the port's text.
    void pickingAPortFromTheDropDown()
    {
        QComboBox* port = combo("PortRW");
        port->setFocus(Qt::MouseFocusReason);
        port->showPopup();
        QTRY_VERIFY(port->view()->isVisible());
        QTest::keyClick(port->view(), Qt::Key_Down);
        QTest::keyClick(port->view(), Qt::Key_Down);
        QTest::keyClick(port->view(), Qt::Key_Return);
        QTRY_VERIFY(!port->view()->isVisible());
        QCOMPARE(port->currentText(), QStringLiteral("PORTC"));
        QVERIFY(combo("BitRW")->isEnabled());
    }

private:
    QLineEdit* line(const QString& name) const { return find<QLineEdit>(name); }
    QLineEdit* field(const char* name, int k) const
    {
        return line(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(k));
    }
    QComboBox* combo(const QString& name) const { return find<QComboBox>(name); }
    // Where the caret is drawn, in the field's coordinates. A line edit
    // scrolls its text when it paints, so it paints first.
    static int caretX(QLineEdit* edit)
    {
        edit->repaint();
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    }
    // Finds the line edit that shows the control's text: the inner one of a combo box, or the
    // control itself. A widget of another kind gives null.
    static QLineEdit* editOf(QWidget* control)
    {
        if (auto* list = qobject_cast<QComboBox*>(control))
            return list->lineEdit();
        return qobject_cast<QLineEdit*>(control);
    }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QRadioButton* option(int k) const { return find<QRadioButton>(QStringLiteral("oChar[%1]").arg(k)); }
    PixelMatrix* matrix(const QString& name) const { return find<PixelMatrix>(name); }
    QString rowLabel(int r) const { return find<QLabel>(QStringLiteral("lLine[%1]").arg(r))->text(); }
    // Each grid cell is a PixelMatrix of its own, chk[0] to chk[39], and its state is its pixel 0.
    bool cellOn(int i) const { return matrix(QStringLiteral("chk[%1]").arg(i))->pixel(0); }

    void clickCell(int i) const
    {
        QTest::mouseClick(matrix(QStringLiteral("chk[%1]").arg(i)), Qt::LeftButton);
    }

    // Clicks the cells of the given row bytes into the empty selected slot.
    void draw(const std::array<int, 8>& rows) const
    {
        // Bit c of row r is cell r * 5 + c: 0x04 in row 0 clicks cell 2, and 0x1F in row 4 clicks
        // cells 20 to 24. A click turns a cell over, so in a slot that is not empty it would
        // switch off pixels that are on.
        for (int r = 0; r < 8; ++r)
            for (int column = 0; column < 5; ++column)
                if (rows[r] >> column & 1)
                    clickCell(r * 5 + column);
    }

    // Adds to the text that is there, where retype replaces it. The field must be enabled, so its
    // slot has to hold a pixel first.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, text);
    }
};

// Makes a main that creates the QApplication and runs the test slots. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CustomCharacterWindowTest)
#include "custom_character_window_test.moc"
