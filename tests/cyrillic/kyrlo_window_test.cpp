// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_language.hpp"
#include "cyrillic/kyrlo_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs answer on the input box as soon as it is open.
void whenInputBoxOpens(const std::function<void(QInputDialog*)>& answer)
{
    // The answer is captured by value because the timer fires after this call has returned.
    // Without an open box the function queues itself again, so it can be called before the click
    // that opens one, and it must be followed by such a click. The answer has to close the box, or
    // the click would not return.
    QTimer::singleShot(0, [answer] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
            answer(box);
        else
            whenInputBoxOpens(answer);
    });
}

// Picks an item as a user would from the keyboard: the list runs its
// activation as for a mouse choice.
void choose(QComboBox* list, int index)
{
    // Key presses go to the list itself, and focus makes it the widget a keyboard user would be
    // on.
    list->setFocus(Qt::TabFocusReason);
    // Home makes the first item the starting point whatever was chosen before, so index counts
    // from the top. For index 2 the list passes through items 0 and 1, and a change at each step
    // runs the list's activation.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

} // namespace

// Drives a real Kyrlo window with mouse and keyboard and checks what it shows, copies and
// remembers. Each test function and data row starts from cleared settings and a new window, made
// in init() and deleted in cleanup(). Within a test, reopenWindow() replaces the window but keeps
// the settings, which is how a remembered choice is told from a default. The widget pointers
// belong to the current window and are looked up again whenever one is opened. A conversion blocks
// in a modal input box, so whenInputBoxOpens() must be called before the click.
class KyrloWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Settings go to a test location, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        // A default-constructed QSettings finds its store by these two names. They must be set
        // before init() clears that store, and the application name keeps it apart from that of
        // other programs.
        QCoreApplication::setOrganizationName(QStringLiteral("Talvik"));
        QCoreApplication::setApplicationName(QStringLiteral("KyrloWindowTest"));
        // Russian as the program starts, with the plural forms of its counts.
        kyrlo::installTranslations(QLocale::c());
    }

    void init()
    {
        // Clearing must come before the window is made, because a new window takes over the stored
        // ROM and format. The BASIC row of copyFormat, for one, leaves index 2 behind, which
        // startState would then meet instead of 0.
        QSettings().clear();
        openWindow();
    }
    // Qt Test calls this after a failed row too, so the next init() does not open a second window
    // beside the old one.
    void cleanup() { delete window; }

    void startState()
    {
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Duzoraze"));
        QCOMPARE(length->text(), QStringLiteral("Длина строки"));
        QCOMPARE(button->text(), QStringLiteral("ВВОД"));
        // Before a conversion the field holds the letters of the ROM table instead of codes: 33
        // capitals and 33 small letters, with Ё in its alphabetical place.
        QCOMPARE(codes->text(),
            QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
        QVERIFY(window->font().bold());
        QCOMPARE(window->font().pointSizeF(), 12.0);
        // The codes field has a smaller font of its own and does not take the window's 12 points.
        QCOMPARE(codes->font().pointSizeF(), 9.75);
        QCOMPARE(replaced->text(), QString());
        QCOMPARE(items(rom),
            (QStringList {QStringLiteral("Кириллическое ПЗУ"), QStringLiteral("Европейское ПЗУ (A02)")}));
        QCOMPARE(rom->currentIndex(), 0);
        QCOMPARE(items(format),
            (QStringList {QStringLiteral("Список"), QStringLiteral("C"), QStringLiteral("BASIC")}));
        QCOMPARE(format->currentIndex(), 0);
        QCOMPARE(copy->text(), QStringLiteral("Копировать"));
    }

    void click_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("codesText");
        QTest::addColumn<QString>("lengthText");
        QTest::addColumn<QString>("replacedText");
        QTest::newRow("Privet") << QStringLiteral("Привет") << true
                                << QStringLiteral("0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF, ")
                                << QStringLiteral("Длина строки - 6 (6h) символов") << QString();
        // Characters, not UTF-16 units: the emoji is one character.
        QTest::newRow("EmojiIsOneCharacter")
            << QStringLiteral("Ь😀") << true << QStringLiteral("0x62, 0x3F, ")
            << QStringLiteral("Длина строки - 2 (2h) символа") << QStringLiteral("Нет на дисплее: 😀");
        // 26 is 1 * 16 + 10, hence 1Ah. The blanks count as characters and get the code 0x20 like
        // the rest of the text.
        QTest::newRow("TwentySixCharacters")
            << QStringLiteral("Съешь же ещё этих мягких б") << true
            << QStringLiteral(
                   "0x43, 0xC2, 0x65, 0xC1, 0xC4, 0x20, 0xB6, 0x65, 0x20, 0x65, 0xE6, 0xB5, 0x20, "
                   "0xC5, 0xBF, 0xB8, 0x78, 0x20, 0xBC, 0xC7, 0xB4, 0xBA, 0xB8, 0x78, 0x20, 0xB2, ")
            << QStringLiteral("Длина строки - 26 (1Ah) символов") << QString();
        QTest::newRow("LengthInCapitalHex")
            << QString(255, u'x') << true << QStringLiteral("0x78, ").repeated(255)
            << QStringLiteral("Длина строки - 255 (FFh) символов") << QString();
        // The three characters without a glyph each give 0x3F, the question mark, and count
        // towards the length of 5. The list below names ї once, at its first place.
        QTest::newRow("NoGlyphEachOnce")
            << QStringLiteral("ї € ї") << true << QStringLiteral("0x3F, 0x20, 0x3F, 0x20, 0x3F, ")
            << QStringLiteral("Длина строки - 5 (5h) символов") << QStringLiteral("Нет на дисплее: ї €");
        QTest::newRow("EmptyEntry") << QString() << true << QString()
                                    << QStringLiteral("Длина строки - 0 (0h) символов") << QString();
        // Escape discards the typed text and ends like the empty entry above: no codes, and a
        // length of 0. The letters shown at the start do not come back.
        QTest::newRow("CancelIgnoresTypedText")
            << QStringLiteral("Привет") << false << QString()
            << QStringLiteral("Длина строки - 0 (0h) символов") << QString();
    }
    void click()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // Filled by the lambda while the box is open and compared after the click has returned.
        // The box's texts cannot be read later, as it is closed by then.
        QString prompt, title, entry;
        whenInputBoxOpens([&](QInputDialog* box) {
            prompt = box->labelText();
            title = box->windowTitle();
            // Read before the key event below, so it shows what the field held on opening, which
            // has to be nothing.
            entry = box->textValue();
            auto* field = box->findChild<QLineEdit*>();
            // Cyrillic has no key code of its own: the text comes as the key's text.
            if (!typed.isEmpty())
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, typed, Qt::NoModifier);
            // The key goes to the field, as when a user confirms or leaves the box from the
            // keyboard: Return accepts the box and Escape rejects it.
            QTest::keyClick(field, accepted ? Qt::Key_Return : Qt::Key_Escape);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(prompt, QStringLiteral("Введите строку"));
        QCOMPARE(title, QStringLiteral("Kyrlo"));
        QCOMPARE(entry, QString());
        QTEST(codes->text(), "codesText");
        QTEST(length->text(), "lengthText");
        QTEST(replaced->text(), "replacedText");
    }

    // Each click starts afresh: the second text replaces the first one's codes.
    void secondClickReplaces()
    {
        // The first text has three characters and the second two, so codes that were appended
        // instead of replaced would show as five.
        for (const QString& typed : {QStringLiteral("Ъыь"), QStringLiteral("Ok")}) {
            whenInputBoxOpens([typed](QInputDialog* box) {
                box->setTextValue(typed);
                box->accept();
            });
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(codes->text(), QStringLiteral("0x4F, 0x6B, "));
        QCOMPARE(length->text(), QStringLiteral("Длина строки - 2 (2h) символа"));
    }

    // A long line keeps every code: six characters each, past a line edit's default limit.
    void longTextKeepsEveryCode()
    {
        // 6000 codes of six characters, the comma and blank included, make 36000. The default
        // limit of a QLineEdit is 32767 characters, which would cut the text after 5461 whole
        // codes.
        const QString typed(6000, u'a');
        whenInputBoxOpens([typed](QInputDialog* box) {
            box->setTextValue(typed);
            box->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(codes->text().size(), 6000 * 6);
        QVERIFY(codes->text().endsWith(QStringLiteral("0x61, 0x61, ")));
        // 1770h is 4096 + 7 * 256 + 7 * 16 = 6000.
        QCOMPARE(length->text(), QStringLiteral("Длина строки - 6000 (1770h) символов"));
    }

    // Choosing the other ROM converts the same text again; the choice
    // outlives the window.
    void romSwitch()
    {
        // The text mixes letters that both ROMs can show, б, г and д, with ї and €, which neither
        // has. The two missing ones must stay 0x3F on both sides of the switch.
        convert(QStringLiteral("бгїд€"));
        QCOMPARE(codes->text(), QStringLiteral("0xB2, 0xB4, 0x3F, 0xE3, 0x3F, "));
        QCOMPARE(replaced->text(), QStringLiteral("Нет на дисплее: ї €"));

        choose(rom, 1);
        QCOMPARE(rom->currentText(), QStringLiteral("Европейское ПЗУ (A02)"));
        // No new text is entered between the choice and this check, so the window must have kept
        // the last one to convert it again.
        QCOMPARE(codes->text(), QStringLiteral("0x80, 0x92, 0x3F, 0x81, 0x3F, "));
        QCOMPARE(length->text(), QStringLiteral("Длина строки - 5 (5h) символов"));
        QCOMPARE(replaced->text(), QStringLiteral("Нет на дисплее: ї €; заменены похожими: б г д"));

        reopenWindow();
        QCOMPARE(rom->currentText(), QStringLiteral("Европейское ПЗУ (A02)"));
        // On the A02 ROM the Ж has its own glyph and у shares its code 0x79 with the Latin y, so
        // both are exact. Only к is shown by a lookalike, 0x4B, the Latin K.
        convert(QStringLiteral("Жук"));
        QCOMPARE(codes->text(), QStringLiteral("0x82, 0x79, 0x4B, "));
        QCOMPARE(replaced->text(), QStringLiteral("Заменены похожими: к"));

        // Going back must be remembered as well: without the last reopening, a choice stored just
        // for the second ROM would go unnoticed.
        choose(rom, 0);
        QCOMPARE(codes->text(), QStringLiteral("0xA3, 0x79, 0xBA, "));
        QCOMPARE(replaced->text(), QString());
        reopenWindow();
        QCOMPARE(rom->currentIndex(), 0);
    }

    // Before any conversion the ROM list changes nothing shown.
    void romSwitchBeforeConversion()
    {
        // Kept for comparison, as the field must go on showing the letters and not turn into
        // converted codes.
        const QString letters = codes->text();
        choose(rom, 1);
        QCOMPARE(codes->text(), letters);
        QCOMPARE(length->text(), QStringLiteral("Длина строки"));
    }

    void copyFormat_data()
    {
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("copied");
        QTest::newRow("List") << 0 << QStringLiteral("Ёд1") << QStringLiteral("0xA2, 0xE3, 0x31, ");
        // The digit 1 could be read as part of the escape \xE3 before it, so it has to come in a
        // literal of its own.
        QTest::newRow("C") << 1 << QStringLiteral("Ёд1") << QStringLiteral(R"("\xA2\xE3" "1")");
        QTest::newRow("BASIC") << 2 << QStringLiteral("Ёд1") << QStringLiteral("LCDOUT $A2, $E3, $31");
        // The list is what the field shows, the letters before any conversion.
        QTest::newRow("ListBeforeConversion")
            << 0 << QString()
            << QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    }
    void copyFormat()
    {
        QFETCH(int, formatIndex);
        QFETCH(QString, typed);
        // The clipboard outlives the window, so a known text is put there first. A copy that did
        // nothing would otherwise pass on the leavings of an earlier test.
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        choose(format, formatIndex);
        // An empty typed text stands for no conversion at all. Converting an empty text is a
        // different case, since it would clear the letters from the field.
        if (!typed.isEmpty())
            convert(typed);
        QTest::mouseClick(copy, Qt::LeftButton);
        QTEST(QGuiApplication::clipboard()->text(), "copied");

        // The settings are not cleared here, so the new window has to come up with the format
        // chosen in the old one.
        reopenWindow();
        QCOMPARE(format->currentIndex(), formatIndex);
    }

    // With no codes the C and BASIC texts are an empty literal and nothing.
    void copyAfterCancel()
    {
        choose(format, 1);
        // The box is accepted with an empty text here, not rejected. The rows EmptyEntry and
        // CancelIgnoresTypedText of click_data show that both leave the same state.
        convert(QString());
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(R"("")"));
        // The format changes without a new conversion, so the second copy has to be built from the
        // result that is already there.
        choose(format, 2);
        QTest::mouseClick(copy, Qt::LeftButton);
        // The clipboard still held the two quotes of the C copy, so an empty text shows that this
        // copy replaced them.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    // Each copy leaves a note above the button that says how many lines
    // went, none for an empty text; it takes no focus.
    void copyLeavesANote_data()
    {
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("noteText");
        QTest::newRow("List") << 0 << false << QStringLiteral("Скопировано строк: 1");
        QTest::newRow("C") << 1 << false << QStringLiteral("Скопировано строк: 1");
        // BASIC without codes is an empty text, which counts as 0 lines, whereas a text without a
        // line break counts as 1.
        QTest::newRow("BASICWithNoCodes") << 2 << true << QStringLiteral("Скопировано строк: 0");
    }
    void copyLeavesANote()
    {
        QFETCH(int, formatIndex);
        QFETCH(bool, cancelled);
        choose(format, formatIndex);
        convert(cancelled ? QString() : QStringLiteral("Щука"));
        QTest::mouseClick(copy, Qt::LeftButton);
        // The note is looked up after the copy, when it has to be there, and not along with the
        // other widgets in openWindow().
        auto* note = window->findChild<QLabel*>(QStringLiteral("copyNote"));
        QVERIFY(note && note->isVisible());
        QTEST(note->text(), "noteText");
        QCOMPARE(note->text(), kyrlo::KyrloWindow::copiedNote(cancelled ? 0 : 1));
        // geometry() is relative to the parent widget. These comparisons therefore hold as long as
        // the note and the button are both direct children of the window.
        QVERIFY(window->rect().contains(note->geometry()));
        QVERIFY(note->geometry().bottom() < copy->geometry().top());
        QVERIFY(!note->geometry().intersects(copy->geometry()));
        QVERIFY(!note->hasFocus() && QApplication::activeModalWidget() == nullptr);
    }

    // A second copy shows the same note again, not a second one, and starts
    // its time afresh.
    void copyNoteGoesByItself()
    {
        // With N for NoteMilliseconds, the copies come at 0 and N / 2 and the note is checked at
        // about 1.25 N. The first copy's time would have run out at N, while the restarted one
        // lasts until 1.5 N, so a visible note proves the restart.
        QTest::mouseClick(copy, Qt::LeftButton);
        auto* note = window->findChild<QLabel*>(QStringLiteral("copyNote"));
        QTest::qWait(kyrlo::KyrloWindow::NoteMilliseconds / 2);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(window->findChildren<QLabel*>(QStringLiteral("copyNote")).size(), 1);
        QTest::qWait(kyrlo::KyrloWindow::NoteMilliseconds * 3 / 4);
        QVERIFY(note->isVisible());
        // About N / 4 is left by now. The check polls until the note is hidden and fails after a
        // further N.
        QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), kyrlo::KyrloWindow::NoteMilliseconds);
    }

    // The input box's field shows a 60-character line whole, so a long line
    // can be read before it is confirmed; its font decides the width, not a
    // count of pixels.
    void inputBoxShowsALongLine()
    {
        const QString line = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей же чаю!");
        QCOMPARE(line.size(), 60);
        // No real position is -1, so the comparison below fails if the box was not answered.
        int lastShown = -1;
        int averageWidths = 0;
        whenInputBoxOpens([&](QInputDialog* box) {
            auto* field = box->findChild<QLineEdit*>();
            field->setText(line);
            // Setting the text leaves the cursor at its end, and a field too narrow would scroll
            // there and show the end anyway. From the start of the line, the right edge shows the
            // end just when the whole line fits.
            field->home(false);
            QApplication::processEvents();
            // The place nearest the field's right edge: the line's end when it shows whole.
            lastShown = field->cursorPositionAt(QPoint(field->width() - 4, field->height() / 2));
            averageWidths = field->width() / field->fontMetrics().averageCharWidth();
            box->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(lastShown, line.size());
        // The width is measured in average characters of the field's own font. The lower bound
        // leaves room for the 60-character line, and the upper one keeps the box from growing far
        // beyond it.
        QVERIFY2(averageWidths >= 60 && averageWidths < 90, qPrintable(QString::number(averageWidths)));
    }

    // The line keeps the width of the field: a list too long for it is cut
    // short, and the tooltip shows it whole.
    void replacementLineFits()
    {
        // The European ROM is needed here, because the Cyrillic one replaces no letter of the
        // table by a lookalike.
        choose(rom, 1);
        convert(QStringLiteral("Дизайн: їжак"));
        QCOMPARE(replaced->text(), QStringLiteral("Нет на дисплее: ї; заменены похожими: и з й н ж к"));
        QVERIFY(replaced->toolTip().isEmpty());

        // Taken while the short list is shown, so that any growth caused by the long one can be
        // seen.
        const int width = window->width();
        QString many;
        // 60 different characters in a row, none with a glyph, so that listing each of them once
        // gives 60 entries.
        for (char16_t c = u'ἀ'; c < u'ἀ' + 60; ++c)
            many += QChar(c);
        convert(many);
        QApplication::processEvents();
        QCOMPARE(window->width(), width);
        QVERIFY(replaced->text().endsWith(u'…'));
        QVERIFY(replaced->toolTip().startsWith(QStringLiteral("Нет на дисплее: ἀ ἁ ἂ")));
        // After the heading come 60 characters with 59 blanks between them, 60 * 2 - 1 = 119. The
        // tooltip therefore has nothing left out and no blank at the end.
        QCOMPARE(replaced->toolTip().size(), QStringLiteral("Нет на дисплее: ").size() + 60 * 2 - 1);
    }

private:
    static QStringList items(const QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    void openWindow()
    {
        window = new kyrlo::KyrloWindow;
        window->show();
        QApplication::setActiveWindow(window);
        // Key events and the search for the active modal box depend on the window being active, so
        // the tests wait for that and do not rely on show() alone.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The widgets are found by object name, so renaming one in the window means changing it
        // here too. A name that is not found gives a null pointer, which the check at the end
        // reports.
        codes = window->findChild<QLineEdit*>(QStringLiteral("tCodes"));
        length = window->findChild<QLabel*>(QStringLiteral("lLength"));
        button = window->findChild<QPushButton*>(QStringLiteral("cInput"));
        replaced = window->findChild<QLabel*>(QStringLiteral("lReplaced"));
        rom = window->findChild<QComboBox*>(QStringLiteral("cRom"));
        format = window->findChild<QComboBox*>(QStringLiteral("cFormat"));
        copy = window->findChild<QPushButton*>(QStringLiteral("cCopy"));
        QVERIFY(codes && length && button && replaced && rom && format && copy);
    }

    // Unlike init(), this leaves the settings alone. The old window goes first, and widget
    // pointers that a test took from it before this call are no longer valid.
    void reopenWindow()
    {
        delete window;
        openWindow();
    }

    // One click of "ВВОД", the input box answered with text.
    void convert(const QString& text)
    {
        whenInputBoxOpens([text](QInputDialog* box) {
            box->setTextValue(text);
            box->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Owned by the test and deleted in cleanup() or reopenWindow(). The widgets below are owned by
    // the window and must not be deleted on their own.
    kyrlo::KyrloWindow* window = nullptr;
    QLineEdit* codes = nullptr;
    QLabel* length = nullptr;
    QPushButton* button = nullptr;
    QLabel* replaced = nullptr;
    QComboBox* rom = nullptr;
    QComboBox* format = nullptr;
    QPushButton* copy = nullptr;
};

// Supplies main() with the QApplication that the widgets and the clipboard need, and runs the
// private slots as tests.
QTEST_MAIN(KyrloWindowTest)
#include "kyrlo_window_test.moc"
