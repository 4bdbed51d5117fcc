// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The designer's editing around its clicks: strokes, keyboard drawing, the
// one undo history, transforms, character-set files, code import and the
// recovery file.

#include "lcdchar/custom_character_window.hpp"

#include "lcdchar/pixel_grid.hpp"
#include "lcdchar/pixel_matrix.hpp"
#include "lcdchar/worked_example.hpp"
#include "support/window_fixture.hpp"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using brevant::lcdchar::CustomCharacterWindow;
using brevant::lcdchar::PixelGrid;
using brevant::lcdchar::PixelMatrix;
using brevant::test::answerNextMessageBox;

namespace example = brevant::lcdchar::example;

// Checks the designer's editing as a user drives it, by strokes, keys, menu actions, dropped files
// and the clipboard. Each test starts with no recovery file and a newly opened window. snapshot
// turns the visible state into one string, so undo, save, restore and refused input are judged by
// comparing two of them, taken with the same slot selected. press, moveTo and release go together:
// press records the cell that the other two send their events to. Where a dialog or message box is
// expected, its answer is set up before the action that brings it up.
class DesignerEditingTest : public QObject, brevant::test::WindowFixture<CustomCharacterWindow> {
    Q_OBJECT
private slots:
    // Runs once, before the first init. In test mode QStandardPaths gives locations apart from the
    // user's own, so it has to be on before a path is asked for.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // A recovery file left by the test before would make the new window offer its set, so it
        // goes before open. remove just returns false when there is none.
        QFile::remove(CustomCharacterWindow::recoveryPath());
        open();
    }
    void cleanup() { close(); }

    void aDragPaintsEveryCellItPassesWithTheFirstCellsValue()
    {
        // Row 1 from its leftmost cell (6... column 4) to its rightmost, then back over them.
        press(9);
        // Cell 9 is row 1, column 4. It was off, so the stroke turns cells on: 9, 8, 7, 6 and 5
        // make $1F, and the second pass over 6 does not turn it off again.
        for (const int cell : {8, 7, 6, 5, 6})
            moveTo(cell);
        release(6);
        QCOMPARE(rowLabel(1), QStringLiteral("$1F"));
        // A stroke that starts on an on cell erases, and is one undo step too.
        press(7);
        moveTo(12); // row 2 is off already and stays off
        moveTo(8);
        release(8);
        // Cells 7 and 8 are bits 2 and 3 of row 1: $1F without $0C leaves $13.
        QCOMPARE(rowLabel(1), QStringLiteral("$13"));
        QCOMPARE(rowLabel(2), QStringLiteral("$00"));
        // The first undo takes back the whole erasing stroke, the second the whole painting one.
        trigger("aUndo");
        QCOMPARE(rowLabel(1), QStringLiteral("$1F"));
        trigger("aUndo");
        QCOMPARE(rowLabel(1), QStringLiteral("$00"));
    }

    // The grid as the mouse reaches it: one patternChanged for each cell the
    // stroke turns over, none for a cell it passes again or a move with the
    // button up, and the stroke one undo step.
    void aDragThroughTheGridSignalsEachChangedCell()
    {
        auto* grid = find<PixelGrid>(QStringLiteral("gridCells"));
        QSignalSpy changes(grid, &PixelGrid::patternChanged);
        // A cell's centre in its parent's coordinates, as needed for events sent to the grid
        // itself; press and moveTo work in the coordinates of the pressed cell instead.
        const auto at = [this](int i) { return cell(i)->geometry().center(); };
        QTest::mousePress(grid, Qt::LeftButton, {}, at(14)); // row 2, its leftmost cell
        // The press and the first four moves turn over cells 14 to 10, which makes five signals.
        // The return to 12 finds it on already, and the move to 20 comes after the release.
        for (const int i : {13, 12, 11, 10, 12})
            QTest::mouseMove(grid, at(i));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, at(12));
        QTest::mouseMove(grid, at(20));
        QCOMPARE(changes.count(), 5);
        QCOMPARE(rowLabel(2), QStringLiteral("$1F"));
        QCOMPARE(rowLabel(4), QStringLiteral("$00"));
        QCOMPARE(grid->pattern()[12], true);
        QTest::mouseClick(grid, Qt::RightButton, {}, at(0)); // only the left button draws
        QVERIFY(!cellOn(0));
        // One undo clears all five cells of the drag, so the right click after it left no step of
        // its own.
        trigger("aUndo");
        QCOMPARE(rowLabel(2), QStringLiteral("$00"));
    }

    void aDoubleClickIsOneStroke()
    {
        // What a double-click sends: press, release, double-click, release.
        QTest::mouseClick(cell(17), Qt::LeftButton);
        // The first click turned the cell on. A double-click event taken as the start of another
        // stroke would turn it off again or add a second undo step.
        QTest::mouseDClick(cell(17), Qt::LeftButton);
        QTest::mouseRelease(cell(17), Qt::LeftButton);
        QVERIFY(cellOn(17));
        QCOMPARE(field("tChar", 0)->text(), QStringLiteral(" $00, $00, $00, $04, $00, $00, $00, $00"));
        trigger("aUndo");
        QVERIFY(!cellOn(17));
    }

    void theKeyboardDraws()
    {
        QWidget* grid = find<QWidget>(QStringLiteral("gridCells"));
        grid->setFocus(Qt::TabFocusReason);
        // The cursor starts on cell 4, the top left pixel.
        QTest::keyClick(grid, Qt::Key_Space);
        // If Left wrapped round, the Right after it would not end in column 3. Down then leads
        // from cell 3 to cell 8, bit 3 of row 1, which is $08.
        QTest::keyClick(grid, Qt::Key_Left); // stops at the left column
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Space);
        // Six presses lead from row 1 to row 7; the three beyond that must leave the cursor in
        // cell 38.
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(grid, Qt::Key_Down); // stops at the bottom row
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(field("tChar", 0)->text(), QStringLiteral(" $10, $08, $00, $00, $00, $00, $00, $08"));
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(rowLabel(7), QStringLiteral("$00"));
        trigger("aUndo"); // each Space is its own step
        QCOMPARE(rowLabel(7), QStringLiteral("$08"));
        QCOMPARE(rowLabel(1), QStringLiteral("$08"));
    }

    // Wherever the mouse left the cursor, Tab into the grid puts it on the top left cell.
    void tabIntoTheGridStartsAtTheTopLeftCell()
    {
        clickCell(17);
        // cClear comes just before the grid in the tab order. It gets the focus without being
        // clicked, so the drawn pixel stays.
        find<QPushButton>(QStringLiteral("cClear"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("gridCells"));
        QCOMPARE(find<PixelGrid>(QStringLiteral("gridCells"))->cursorCell(), 4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(rowLabel(0), QStringLiteral("$10"));
    }

    // Every kind of change, undone to the start and redone to the end, the
    // whole set compared at both ends; the keys work in a description field.
    void undoAndRedoEveryKindOfChange()
    {
        const QString start = snapshot();
        draw(example::bell);
        type(field("tName", 0), QStringLiteral("bell"));
        type(field("tConstant", 0), QStringLiteral("Bell"));
        click("cInvertAll");
        trigger("aShiftLeft");
        trigger("aMirrorV");
        trigger("aCopyChar");
        brevant::test::click(option(2));
        trigger("aPasteChar");
        // The copy takes the texts along with the pattern, so slot 2 shows the description right
        // after the paste.
        QCOMPARE(field("tName", 2)->text(), QStringLiteral("bell"));
        click("cDeleteChar");
        trigger("aPasteChar");
        brevant::test::click(option(5));
        QGuiApplication::clipboard()->setText(
            QStringLiteral("{0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00}"));
        trigger("aImportClipboard");
        click("cClear");
        click("cDeletedAll");
        // draw needs an empty slot, which cDeletedAll has just left.
        draw(example::face);
        const QString end = snapshot();
        // Without a difference between the two ends, the comparisons below would pass even if undo
        // did nothing.
        QVERIFY(start != end);

        QLineEdit* description = field("tName", 0);
        description->setFocus(Qt::MouseFocusReason);
        QAction* undo = action("aUndo");
        // The focus widget is looked up for every key, as undoing the drawing empties the slot and
        // disables the field that had the focus. The bell alone takes 16 steps, one for each
        // pixel; the limit of 200 keeps an undo that never runs out from looping for good.
        for (int steps = 0; undo->isEnabled() && steps < 200; ++steps)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(snapshot(), start);
        QAction* redo = action("aRedo");
        for (int steps = 0; redo->isEnabled() && steps < 200; ++steps)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(snapshot(), end);
    }

    void typingIsOneStepPerFieldAndTheFieldsOwnUndoIsReplaced()
    {
        draw(example::bell);
        type(field("tName", 0), QStringLiteral("bell"));
        type(field("tConstant", 0), QStringLiteral("Bell"));
        // The first undo removes the whole word Bell and not just its last letter. The second,
        // sent to the same field, empties the other one, which a line edit's own undo could not
        // do.
        QTest::keyClick(field("tConstant", 0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field("tConstant", 0)->text(), QString());
        QCOMPARE(field("tName", 0)->text(), QStringLiteral("bell"));
        QTest::keyClick(field("tConstant", 0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field("tName", 0)->text(), QString());
        QVERIFY(field("tName", 0)->isEnabled()); // the bell is still drawn
    }

    void transformsOfTheSelectedCharacter_data()
    {
        QTest::addColumn<QString>("action");
        // Shifts rotate, so what leaves one edge comes in at the other. Up moves the first $04 to
        // the end; left turns $0E into $1C and keeps $1F, as its bit 4 comes back as bit 0.
        QTest::addColumn<QString>("data");
        // The bell: $04, $0E, $0E, $0E, $1F, $00, $04, $00.
        QTest::newRow("up") << "aShiftUp"
                            << " $0E, $0E, $0E, $1F, $00, $04, $00, $04";
        QTest::newRow("down") << "aShiftDown"
                              << " $00, $04, $0E, $0E, $0E, $1F, $00, $04";
        QTest::newRow("left") << "aShiftLeft"
                              << " $08, $1C, $1C, $1C, $1F, $00, $08, $00";
        QTest::newRow("right wraps") << "aShiftRight"
                                     << " $02, $07, $07, $07, $1F, $00, $02, $00";
        // The mirror reverses the order of the rows and leaves each byte as it is.
        QTest::newRow("mirror vertically") << "aMirrorV"
                                           << " $00, $04, $00, $1F, $0E, $0E, $0E, $04";
    }
    void transformsOfTheSelectedCharacter()
    {
        QFETCH(QString, action);
        QFETCH(QString, data);
        draw(example::bell);
        // Two inversions cancel out, $04 to $1B and back to $04, so the expected rows are still
        // worked out from the bell.
        click("cInvertAll"); // the full rows show the wrap
        click("cInvertAll");
        trigger(action);
        QCOMPARE(field("tChar", 0)->text(), data);
    }

    void mirrorHorizontallyFlipsLeftAndRight()
    {
        clickCell(0); // top right
        clickCell(11); // row 2, column 1
        // Column c goes to column 4 - c within its row: cell 0 becomes cell 4, which is $10, and
        // cell 11 becomes cell 13, which is $08.
        trigger("aMirrorH");
        QCOMPARE(field("tChar", 0)->text(), QStringLiteral(" $10, $00, $08, $00, $00, $00, $00, $00"));
    }

    void saveThenOpenGivesTheIdenticalSet()
    {
        QTemporaryDir dir;
        draw(example::bell);
        type(field("tName", 0), QStringLiteral("bell"));
        type(field("tConstant", 0), QStringLiteral("BellChar"));
        brevant::test::click(option(7));
        draw(example::face);
        type(field("tName", 7), QStringLiteral("face"));
        brevant::test::retype(find<QComboBox>(QStringLiteral("PortRW")), QStringLiteral("PORTC"));
        brevant::test::retype(find<QLineEdit>(QStringLiteral("tDataUS")), QStringLiteral("45"));
        const QString saved = snapshot();
        // The name is given without an extension; saving adds .lcdset to it.
        const QString path = dir.filePath(QStringLiteral("set"));
        brevant::test::answerFileDialog(path);
        trigger("aSaveAs");
        QVERIFY(QFile::exists(path + QStringLiteral(".lcdset")));

        // The set and the port are emptied before the file is opened, so that what matches
        // afterwards came out of the file.
        click("cDeletedAll");
        brevant::test::retype(find<QComboBox>(QStringLiteral("PortRW")), QString());
        drop(path + QStringLiteral(".lcdset"));
        // Opening selects slot 0, as a freshly opened window.
        brevant::test::click(option(7));
        // The saved snapshot was taken with slot 7 selected and includes the 40 grid cells, so it
        // can match only with slot 7 selected again.
        QCOMPARE(snapshot(), saved);
        QVERIFY(find<QComboBox>(QStringLiteral("BitRW"))->isEnabled());
        // The whole opening is one undo step, back to the set that cDeletedAll had emptied.
        trigger("aUndo");
        QCOMPARE(field("tChar", 7)->text(), QString());

        // The recent menu lists it.
        QMenu* recent = find<QMenu>(QStringLiteral("mRecent"));
        // The list is read after aboutToShow, which is sent by hand here so that no popup opens.
        emit recent->aboutToShow();
        QCOMPARE(
            recent->actions().value(0)->text(), QDir::toNativeSeparators(path + QStringLiteral(".lcdset")));
    }

    void aBadFileIsReportedAndLeavesTheSetAsItWas_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not json") << QByteArray("hello")
                                  << "not a JSON file (line 1, column 1: invalid literal)";
        QTest::newRow("wrong version")
            << QByteArray("{\"format\": \"brevant-lcd-character-set\", \"version\": 3}")
            << "version 3 is not known (this program reads version 1)";
        // 2 << 20 is 2097152 bytes, twice the limit that the message names.
        QTest::newRow("megabytes") << QByteArray(2 << 20, ' ') << "the file is larger than 1 MiB";
    }
    void aBadFileIsReportedAndLeavesTheSetAsItWas()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.lcdset"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closed before the drop, so that no content is still in the file's buffer when the window
        // reads it.
        file.close();
        // With a set drawn, the last comparison would notice a window that empties itself before
        // it has read the file.
        draw(example::bell);
        const QString before = snapshot();
        auto seen = answerNextMessageBox();
        drop(path);
        // Keeps the event loop running until the box has been seen, and fails the test if that
        // takes too long.
        QTRY_VERIFY(seen->shown);
        QCOMPARE(seen->text, QStringLiteral("Cannot open \"bad.lcdset\": %1.").arg(message));
        QCOMPARE(snapshot(), before);
    }

    void aFolderIsNoSetFile()
    {
        QTemporaryDir dir;
        // The folder carries the extension of a set file, so the drag is accepted and the refusal
        // comes on opening.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.lcdset")));
        auto seen = answerNextMessageBox();
        drop(dir.filePath(QStringLiteral("folder.lcdset")));
        QTRY_VERIFY(seen->shown);
        QCOMPARE(seen->text, QStringLiteral("Cannot open \"folder.lcdset\": it is not a regular file."));
    }

    // The caption alone until a file is open; then its name, marked while the
    // set differs from the file, undo back to the saved state included.
    void theTitleNamesTheOpenFileAndMarksChanges()
    {
        const QString caption = QStringLiteral("LCD Custom character generator");
        QCOMPARE(window->windowTitle(), caption);
        draw(example::bell);
        QCOMPARE(window->windowTitle(), caption); // no file, no mark
        QTemporaryDir dir;
        brevant::test::answerFileDialog(dir.filePath(QStringLiteral("bell")));
        trigger("aSaveAs");
        // [*] is Qt's placeholder: windowTitle returns it as written, and a mark is shown in its
        // place while the window is modified.
        QCOMPARE(window->windowTitle(), QStringLiteral("bell.lcdset[*] - ") + caption);
        QVERIFY(!window->isWindowModified());
        clickCell(0);
        QVERIFY(window->isWindowModified());
        trigger("aUndo");
        QVERIFY(!window->isWindowModified());
        // The redo brings the change back, and saving it makes that the state the mark is measured
        // against.
        trigger("aRedo");
        trigger("aSave");
        QVERIFY(!window->isWindowModified());

        QVERIFY(QFile::copy(
            dir.filePath(QStringLiteral("bell.lcdset")), dir.filePath(QStringLiteral("copy.lcdset"))));
        // This change is still unsaved when the copy is dropped; the opened set replaces it and
        // starts without a mark.
        clickCell(1);
        drop(dir.filePath(QStringLiteral("copy.lcdset")));
        QCOMPARE(window->windowTitle(), QStringLiteral("copy.lcdset[*] - ") + caption);
        QVERIFY(!window->isWindowModified());
    }

    void anUnwritablePathIsReported()
    {
        draw(example::bell);
        // No file can be created under /proc, so the save fails whatever rights the test runs
        // with.
        brevant::test::answerFileDialog(QStringLiteral("/proc/no-such-dir/set.lcdset"));
        auto seen = answerNextMessageBox();
        trigger("aSaveAs");
        QTRY_VERIFY(seen->shown);
        // Just the start is compared; the reason that follows the colon is left open.
        QVERIFY2(
            seen->text.startsWith(QStringLiteral("Cannot save \"set.lcdset\": ")), qPrintable(seen->text));
    }

    void importFillsTheEmptySlotsAsOneStep()
    {
        // Slot 1 is taken beforehand, so the imports have a filled slot to leave alone.
        brevant::test::click(option(1));
        draw(example::face);
        QGuiApplication::clipboard()->setText(QString::fromStdString(example::text()));
        trigger("aImportClipboard");
        // The LCDOUT lines load slots 0 and 3 with their texts.
        QCOMPARE(field("tChar", 0)->text(), QStringLiteral(" $04, $0E, $0E, $0E, $1F, $00, $04, $00"));
        QCOMPARE(field("tName", 0)->text(), QStringLiteral("bell"));
        QCOMPARE(field("tConstant", 0)->text(), QStringLiteral("BellChar"));
        QCOMPARE(field("tChar", 3)->text(), QStringLiteral(" $00, $0A, $00, $11, $0E, $00, $00, $00"));
        QCOMPARE(find<QLabel>(QStringLiteral("copyNote"))->text(),
            QStringLiteral("Imported 2 characters into slots 0, 3"));
        // This array names no slot. With 0, 1 and 3 filled it goes into slot 2, the first empty
        // one.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("{0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00}"));
        trigger("aImportClipboard");
        QCOMPARE(find<QLabel>(QStringLiteral("copyNote"))->text(),
            QStringLiteral("Imported 1 character into slot 2"));
        // Each import is one step, however many slots it filled, so two undos leave just the face
        // in slot 1.
        trigger("aUndo");
        trigger("aUndo");
        QCOMPARE(field("tChar", 0)->text(), QString());
        QCOMPARE(field("tChar", 3)->text(), QString());
        QCOMPARE(field("tChar", 1)->text(), QStringLiteral(" $00, $0A, $00, $11, $0E, $00, $00, $00"));
    }

    void aBrokenImportChangesNothing()
    {
        draw(example::bell);
        const QString before = snapshot();
        // The first line has 3 values, the second a complete 8. The good group is not taken
        // either: one broken group refuses the whole text.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("$04, $0E, $0E\n$1F, $00, $04, $00, $00, $00, $00, $00"));
        auto seen = answerNextMessageBox();
        trigger("aImportClipboard");
        QTRY_VERIFY(seen->shown);
        QCOMPARE(seen->text,
            QStringLiteral("Nothing was imported: group 1 (line 1): 3 values; a character has 8."));
        QCOMPARE(snapshot(), before);
        QVERIFY(!action("aUndo")->isEnabled() || snapshot() == before);
    }

    void closingKeepsTheSetForRestore()
    {
        draw(example::bell);
        type(field("tName", 0), QStringLiteral("bell"));
        const QString drawn = snapshot();
        window->close(); // no question
        QVERIFY(QFile::exists(CustomCharacterWindow::recoveryPath()));
        // The old window goes and a new one opens, so what aRestore brings back comes from the
        // file and not from the old window's memory.
        close();
        open();
        QCOMPARE(field("tChar", 0)->text(), QString()); // it opens empty
        trigger("aRestore");
        QCOMPARE(snapshot(), drawn);
        // Restoring is one undo step, back to the empty set.
        trigger("aUndo");
        QCOMPARE(field("tChar", 0)->text(), QString());
    }

    // After a close that left a set behind, the next window offers it in a
    // bar that goes with Restore, with its close button or with drawing, and
    // the window closes up round the place it took.
    void theRestoreBarOffersTheLastSet_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("restore") << "restore";
        QTest::newRow("dismiss") << "dismiss";
        QTest::newRow("draw") << "draw";
    }
    void theRestoreBarOffersTheLastSet()
    {
        QFETCH(QString, how);
        QVERIFY(!find<QWidget>(QStringLiteral("barRestore"))->isVisible()); // nothing was left
        draw(example::bell);
        const QString drawn = snapshot();
        window->close();
        close();
        open();
        auto* bar = find<QWidget>(QStringLiteral("barRestore"));
        QVERIFY(bar->isVisible());
        // mapTo gives the grid's top edge in window coordinates, so the bar has to end above the
        // grid and not cover it.
        QVERIFY(bar->geometry().bottom()
            < find<QWidget>(QStringLiteral("gridCells"))->mapTo(window.get(), QPoint()).y());
        const int withBar = window->height();
        if (how == QLatin1String("restore")) {
            click("cRestore");
            QCOMPARE(snapshot(), drawn);
        } else if (how == QLatin1String("dismiss")) {
            brevant::test::click(find<QWidget>(QStringLiteral("cDismissRestore")));
            QCOMPARE(field("tChar", 0)->text(), QString());
        } else {
            clickCell(0);
            QCOMPARE(rowLabel(0), QStringLiteral("$01"));
        }
        QVERIFY(!bar->isVisible());
        // The window closes up once its layout has been worked out anew, which may come after the
        // bar is hidden, so the height is waited for.
        QTRY_VERIFY(window->height() < withBar);
        // Neither dismissing the bar nor drawing throws the set away: in the draw row, aRestore
        // replaces the new $01 pixel with the bell.
        trigger("aRestore"); // the menu still finds the set
        QCOMPARE(snapshot(), drawn);
    }

    // With BREVANT_SCREENSHOTS set to a folder: the designer with a drawn set,
    // after an import, and with its Character menu open, as PNG files there.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("BREVANT_SCREENSHOTS");
        // Without the variable the test is skipped and not failed, so an ordinary run writes no
        // images.
        if (folder.isEmpty())
            QSKIP("BREVANT_SCREENSHOTS names no folder");
        draw(example::bell);
        type(field("tName", 0), QStringLiteral("bell"));
        type(field("tConstant", 0), QStringLiteral("BellChar"));
        brevant::test::click(option(1));
        draw(example::face);
        type(field("tName", 1), QStringLiteral("smile"));
        brevant::test::click(option(2));
        draw({0x0E, 0x1B, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F});
        type(field("tName", 2), QStringLiteral("battery"));
        brevant::test::click(option(0));
        QVERIFY(window->grab().save(folder + QStringLiteral("/lcd-character-drawn.png")));

        // Three notations in one text: hexadecimal and binary C values and an LCDOUT line. $40 + 8
        // * 6 is $70, where character 6 begins in the character memory of an HD44780.
        QGuiApplication::clipboard()->setText(QStringLiteral(
            "const uint8_t arrows[2][8] = {\n  {0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04, 0x00},\n"
            "  {0b00100, 0b00100, 0b00100, 0b00100, 0b10101, 0b01110, 0b00100, 0b00000}};\n"
            "LCDOUT $FE, $40 + 8 * 6, $00, $0A, $1F, $1F, $0E, $04, $00, $00 ' heart"));
        trigger("aImportClipboard");
        QVERIFY(window->grab().save(folder + QStringLiteral("/lcd-character-import.png")));

        auto* menu = find<QMenu>(QStringLiteral("mCharacter"));
        // popup returns at once, where exec would block until the menu closes. The short wait
        // gives the menu time to be drawn.
        menu->popup(window->mapToGlobal(QPoint(60, 20)));
        QTest::qWait(50);
        // The menu is a window of its own and so is not in the grab; its picture is painted over
        // the window's.
        QImage shot = window->grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(menu->mapTo(window.get(), QPoint(0, 0)).isNull()
                ? QPoint(60, 20)
                : window->mapFromGlobal(menu->pos()),
            menu->grab());
        painter.end();
        menu->close();
        QVERIFY(shot.save(folder + QStringLiteral("/lcd-character-menus.png")));

        // Closing leaves the drawn set behind, so the new window is pictured with its restore bar.
        window->close();
        close();
        open();
        QVERIFY(window->grab().save(folder + QStringLiteral("/lcd-character-restore.png")));
    }

private:
    QLineEdit* field(const char* name, int k) const
    {
        return find<QLineEdit>(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(k));
    }
    QRadioButton* option(int k) const { return find<QRadioButton>(QStringLiteral("oChar[%1]").arg(k)); }
    PixelMatrix* cell(int i) const { return find<PixelMatrix>(QStringLiteral("chk[%1]").arg(i)); }
    bool cellOn(int i) const { return cell(i)->pixel(0); }
    QString rowLabel(int r) const { return find<QLabel>(QStringLiteral("lLine[%1]").arg(r))->text(); }
    QAction* action(const char* name) const { return find<QAction>(QLatin1String(name)); }
    void trigger(const QString& name) const { find<QAction>(name)->trigger(); }
    void click(const char* name) const { brevant::test::click(find<QPushButton>(QLatin1String(name))); }
    void clickCell(int i) const { QTest::mouseClick(cell(i), Qt::LeftButton); }

    // Mouse events as a drag sends them: all to the cell pressed, which holds the grab.
    void press(int i)
    {
        QTest::mousePress(cell(i), Qt::LeftButton);
        // Kept for moveTo and release, which send their events to this cell whichever cell the
        // mouse is over.
        pressed_ = i;
    }
    void moveTo(int i)
    {
        // The target's centre in the pressed cell's coordinates. It may lie outside that cell, as
        // it does under a real grab.
        const QPoint at = cell(pressed_)->mapFromGlobal(cell(i)->mapToGlobal(cell(i)->rect().center()));
        // A move has no button of its own, hence NoButton, while LeftButton says that the button
        // is still held; without it this would be a move with the button up.
        QMouseEvent move(
            QEvent::MouseMove, at, cell(pressed_)->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(cell(pressed_), &move);
    }
    void release(int i)
    {
        const QPoint at = cell(pressed_)->mapFromGlobal(cell(i)->mapToGlobal(cell(i)->rect().center()));
        QTest::mouseRelease(cell(pressed_), Qt::LeftButton, {}, at);
    }

    // The selected slot must be empty, as a click on a cell that is on turns it off. Each click is
    // an undo step of its own: 0x0A makes two, for bits 1 and 3.
    void draw(const std::array<int, 8>& rows) const
    {
        for (int r = 0; r < 8; ++r)
            for (int column = 0; column < 5; ++column)
                if (rows[r] >> column & 1)
                    clickCell(r * 5 + column);
    }
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, text);
    }

    // Sends the window what a dropped file sends: the drag has to be accepted before the drop
    // follows. sendEvent returns after the event has been handled, so data can live on the stack.
    void drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &dropped);
    }

    // Everything the window shows of the set and its settings.
    QString snapshot() const
    {
        // The + or - records whether a field is enabled, which its text alone would not show. The
        // selected slot is not recorded, though the cells depend on it, so two snapshots compare
        // well only with the same slot selected.
        QStringList parts;
        for (int k = 0; k < 8; ++k)
            for (const char* name : {"tChar", "tName", "tConstant"})
                parts << field(name, k)->text() + (field(name, k)->isEnabled() ? "+" : "-");
        for (int i = 0; i < 40; ++i)
            parts << (cellOn(i) ? "1" : "0");
        for (const char* name :
            {"PortData", "BitData", "PortRS", "BitRS", "PortE", "BitE", "PortRW", "BitRW", "Bits", "Lines"})
            parts << find<QComboBox>(QLatin1String(name))->currentText();
        parts << find<QLineEdit>(QStringLiteral("tCommandUS"))->text()
              << find<QLineEdit>(QStringLiteral("tDataUS"))->text();
        return parts.join(QLatin1Char('|'));
    }

    // The cell of the last press. release does not reset it, so each stroke has to begin with
    // press.
    int pressed_ = 0;
};

// init and cleanup run round each data row as well as round each plain test, so every row starts
// with its own window.
QTEST_MAIN(DesignerEditingTest)
#include "designer_editing_test.moc"
