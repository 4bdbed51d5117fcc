// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "baudtable/baud_table_window.hpp"

#include "baudtable/baud_table.hpp"
#include "codebar/device_dialog.hpp"
#include "serial/serial_form.hpp"
#include "shell/numtext.hpp"
#include "support/code_bar_support.hpp"
#include "support/window_fixture.hpp"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using brevant::baudtable::BaudTableWindow;
using namespace brevant;

namespace {

// Drives the baud table window through its widgets with Qt Test and compares what it shows, copies
// and saves with the lines the core computes. The init slot opens the window before each test; the
// tests find widgets by object name, act on them by mouse, keyboard or the shared code settings,
// and read the result back from table models, labels, a signal spy, the clipboard or a saved file.
// Those settings outlive a window, so cleanup resets them between tests. Where a message box or
// file dialog is due, its answer is armed before the key or click that opens it.
QString table(const std::string& core) { return QString::fromStdString(core); }

// The core's lines of the table at 20 MHz in every mode.
std::vector<std::vector<std::string>> linesAtTwenty()
{
    // The lines hold the rows only, without a heading, which is why the copy test puts its own
    // heading in front of them.
    return baudtable::texts(baudtable::calculate(baudtable::Inputs {
                                .oscMHz = 20, .modes = baudtable::modesOf(devices::genericDevice())}))
        .lines;
}

} // namespace

// QObject has to stay the first base, since moc requires it. Qt Test runs the private slots as
// tests, apart from initTestCase, init and cleanup, so helpers belong in the plain private part
// above them.
class BaudTableWindowTest : public QObject, test::WindowFixture<BaudTableWindow> {
    Q_OBJECT

    QTableView* rates() const { return find<QTableView>(QStringLiteral("gRates")); }
    // Column 0 holds the clock in MHz, and the ticked rates start at column 2, so (0, 2) is the
    // best clock's entry for the first ticked rate.
    QTableView* crystals() const { return find<QTableView>(QStringLiteral("gCrystals")); }
    static int rowCount(const QTableView* table) { return table->model()->rowCount(); }
    static int columnCount(const QTableView* table) { return table->model()->columnCount(); }
    static QVariant shown(const QTableView* table, int row, int column, int role = Qt::DisplayRole)
    {
        return table->model()->index(row, column).data(role);
    }
    static QBrush foreground(const QTableView* table, int row, int column)
    {
        // A cell without a colour of its own gives an empty variant, which turns into a default
        // QBrush with style Qt::NoBrush. The tests rely on that to tell plain cells from coloured
        // ones.
        return shown(table, row, column, Qt::ForegroundRole).value<QBrush>();
    }
    static bool bold(const QTableView* table, int row, int column)
    {
        return shown(table, row, column, Qt::FontRole).value<QFont>().bold();
    }
    // Picks a row as the keyboard does.
    static void pickRow(QTableView* table, int row)
    {
        table->setFocus();
        // Return acts on the current row, so this must come before the key press in a test.
        table->setCurrentIndex(table->model()->index(row, 0));
    }
    // The row of a rate in the table.
    int rowOf(double baud) const
    {
        const auto& r = baudtable::StandardRates;
        // The table keeps the order of StandardRates, so the position in the list is the row: 9600
        // gives 5. Comparing doubles with == works because the rates are whole numbers. A rate
        // that is not in the list gives the row after the last one.
        return static_cast<int>(std::find(r.begin(), r.end(), baud) - r.begin());
    }
    QString cellText(int row, int column) const { return shown(rates(), row, column).toString(); }

private slots:
    void initTestCase() { test::useTestCodeSettings(); }
    void init() { open(); }
    // Runs after each test, failed ones too. Several tests leave 16F628A as the program's device,
    // while others count on the window opening with Generic PIC. The window is closed first,
    // because an open one follows the settings.
    void cleanup()
    {
        close();
        test::useTestCodeSettings();
    }

    // The program-wide device of the code bars gives the table its modes.
    void theTableFollowsTheChosenDevice()
    {
        // One column for the rate, two for each mode (generator and error) and one for the best
        // mode: 1 + 4 × 2 + 1 = 10. The two modes of the 16F628A give 1 + 2 × 2 + 1 = 6.
        QCOMPARE(columnCount(rates()), 10);
        QVERIFY(test::codeSettings().setDevice(QStringLiteral("16F628A")));
        QCOMPARE(columnCount(rates()), 6);
        QVERIFY(test::codeSettings().setDevice(QStringLiteral("18F4520")));
        QCOMPARE(columnCount(rates()), 10);
    }

    // Device… beside the device's name is the code bars' choice: the device
    // picked in its list is the program's, and both panels take its modes.
    void theDeviceButtonChoosesTheDevice()
    {
        auto* button = find<QPushButton>(QStringLiteral("cmdDevice"));
        QCOMPARE(button->text(), QStringLiteral("Device…"));
        QCOMPARE(button->toolTip(), QStringLiteral("Choose the PIC the code is written for"));
        auto* device = find<QLabel>(QStringLiteral("lDevice"));
        const struct {
            const char* filter;
            const char* name;
            const char* shown;
        } picks[] {
            {"12f675", "PIC12F675", "PIC12F675: no USART"},
            {"16f628a", "PIC16F628A", "PIC16F628A: BRGH = 0 and 1, no BRG16"},
            {"18f4520", "PIC18F4520", "PIC18F4520: BRG16 = 0 and 1, BRGH = 0 and 1"},
        };
        for (const auto& pick : picks) {
            // The filter is typed in lower case and also serves findDevice below, so the lookup
            // has to ignore case.
            test::chooseDevice(*window, QString::fromLatin1(pick.filter));
            QCOMPARE(codebar::deviceName(test::codeSettings().device()), QString::fromLatin1(pick.name));
            QCOMPARE(device->text(), QString::fromLatin1(pick.shown));
            const devices::Device& chosen = *devices::findDevice(pick.filter).device;
            const auto want = baudtable::texts(
                baudtable::calculate(baudtable::Inputs {.oscMHz = 20, .modes = baudtable::modesOf(chosen)}))
                                  .lines;
            // The width comes from the core's first line instead of a fixed number, because it
            // changes with the device's modes and the first pick has no USART at all.
            QCOMPARE(columnCount(rates()), static_cast<int>(want.front().size()));
            for (int r = 0; r < rowCount(rates()); ++r)
                for (int c = 0; c < columnCount(rates()); ++c)
                    QCOMPARE(cellText(r, c),
                        table(want[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        }
    }

    void opensWithTwentyMegahertzAndEveryMode()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fBaudTable"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Baud table"));
        QCOMPARE(text(QStringLiteral("tOSC")), QStringLiteral("20"));
        QCOMPARE(find<QLabel>(QStringLiteral("lDevice"))->text(),
            QStringLiteral("Generic PIC: BRG16 = 0 and 1, BRGH = 0 and 1"));
        QCOMPARE(rowCount(rates()), 19);
        QCOMPARE(columnCount(rates()), 10);
        // Every cell is the core's text.
        const auto want = linesAtTwenty();
        for (int r = 0; r < 19; ++r)
            for (int c = 0; c < 10; ++c)
                QCOMPARE(
                    cellText(r, c), table(want[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        // Nothing scrolls: every row and column is in view.
        QVERIFY(rates()->viewport()->height() >= rates()->rowViewportPosition(18) + rates()->rowHeight(18));
        // The left edge of the last column plus its width is the table's right edge in viewport
        // coordinates. If that fits, no column is cut off; the check before it does the same for
        // the last row.
        QVERIFY(rates()->viewport()->width() >= rates()->columnViewportPosition(9) + rates()->columnWidth(9));
    }

    // 9600 at 20 MHz: -1.35 % amber, 0.16 % plain, the best mode bold; 500000
    // with BRGH = 1 of the 8-bit generator is 16.67 % off: red.
    void errorsTakeTheirColoursAndTheBestIsBold()
    {
        const int row = rowOf(9600);
        // 20 MHz / (64 × 9600) is 32.55, so the nearest SPBRG is 32, and 20 MHz / (64 × 33) gives
        // about 9470 baud.
        QCOMPARE(cellText(row, 2), QStringLiteral("-1.35%"));
        const QPalette palette = rates()->palette();
        QCOMPARE(
            foreground(rates(), row, 2).color(), serial::errorColour(serial::ErrorLevel::Amber, palette));
        QVERIFY(!shown(rates(), row, 2, Qt::ToolTipRole).toString().isEmpty());
        QCOMPARE(cellText(row, 4), QStringLiteral("0.16%"));
        // An error this small gets neither a colour nor a tooltip, whereas the amber cell above
        // has both.
        QCOMPARE(foreground(rates(), row, 4).style(), Qt::NoBrush);
        QVERIFY(shown(rates(), row, 4, Qt::ToolTipRole).toString().isEmpty());
        const int fast = rowOf(500000);
        // 20 MHz / (16 × 500000) is 2.5, halfway between two settings. SPBRG = 2 gives 416667
        // baud, 16.67 % low; SPBRG = 1 would give 625000, 25 % high.
        QCOMPARE(cellText(fast, 4), QStringLiteral("-16.67%"));
        QCOMPARE(foreground(rates(), fast, 4).color(), serial::errorColour(serial::ErrorLevel::Red, palette));
        // Best: BRG16 = 1, BRGH = 1 (columns 7 and 8).
        QCOMPARE(cellText(row, 9), QStringLiteral("BRG16=1 BRGH=1"));
        // Both cells of the best mode are bold, the generator and its error. With modes counted
        // from 0, mode m has columns 2m + 1 and 2m + 2, so mode 3 has 7 and 8.
        QVERIFY(bold(rates(), row, 7) && bold(rates(), row, 8));
        QVERIFY(!bold(rates(), row, 3));
    }

    // 921600 at 20 MHz: the closest mode (BRG16 = 1, BRGH = 1 at 4) is 8.51 %
    // off, red: no mode is named or bold, but the rate still opens in the
    // window of that mode.
    void aRedBestIsNotNamed()
    {
        const int row = rowOf(921600);
        // 20 MHz / (4 × 921600) is 5.43, so the generator is 4 and the rate becomes 20 MHz / 20 =
        // 1000000 baud.
        QCOMPARE(cellText(row, 8), QStringLiteral("8.51%"));
        QCOMPARE(cellText(row, 9), QStringLiteral("none within 2 %"));
        for (int c = 1; c <= 8; ++c)
            QVERIFY(!bold(rates(), row, c));
        // A spy records only what is emitted after it is made, so it has to exist before the key
        // press.
        QSignalSpy chosen(window.get(), &BaudTableWindow::rateChosen);
        pickRow(rates(), row);
        QTest::keyClick(rates(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        // The arguments are whether the EUSART window is wanted, the oscillator as text and the
        // rate as text. The first is true here and false for a device without BRG16.
        QCOMPARE(chosen[0], QVariantList({true, QStringLiteral("20"), QStringLiteral("921600")}));
    }

    // SPBRG = 0 is a setting for Generic PIC as for a USART-only part.
    void aGeneratorOfZeroShowsOnEveryDevice()
    {
        for (const devices::Device* device :
            {&devices::genericDevice(), devices::findDevice("16F628A").device}) {
            // Sets the device on the window directly and leaves the program-wide settings alone.
            window->setDevice(*device);
            // 20 MHz / (64 × 230400) is 1.36, so the nearest generator is 0. That gives 312500
            // baud, 35.63 % too fast: a poor setting but a reachable one, so the cell shows 0 and
            // not a dash.
            QCOMPARE(cellText(rowOf(230400), 1), QStringLiteral("0"));
            QCOMPARE(cellText(rowOf(230400), 2), QStringLiteral("35.63%"));
        }
    }

    void theOscillatorFollowsTheSharedRule()
    {
        test::retype(find(QStringLiteral("tOSC")), QStringLiteral("11.0592"));
        // Return commits the typed value; the table is read only after it.
        QTest::keyClick(find(QStringLiteral("tOSC")), Qt::Key_Return);
        // 11.0592 MHz / (4 × 115200) is exactly 24, so a generator of 23 hits the rate with no
        // error.
        QCOMPARE(cellText(rowOf(115200), 8), QStringLiteral("0.0%"));
        // Must be armed before Return is pressed: the box comes up during that key press and waits
        // for an answer.
        const auto seen = test::answerNextMessageBox();
        test::retype(find(QStringLiteral("tOSC")), QStringLiteral("100"));
        QTest::keyClick(find(QStringLiteral("tOSC")), Qt::Key_Return);
        QVERIFY(seen->shown);
        QCOMPARE(seen->title, QStringLiteral("Oscillator speed to high"));
        QCOMPARE(text(QStringLiteral("tOSC")), QStringLiteral("64"));
        // The field was cut back to 64 MHz, and the table follows that value. SPBRG holds 8 bits,
        // so 255 is its highest setting and the cell shows a dash.
        QCOMPARE(cellText(rowOf(300), 1), QStringLiteral("-")); // SPBRG would be 3332
    }

    // A USART without BRG16: two modes, and rows ask for the USART window.
    void aDeviceBringsItsModes()
    {
        window->setDevice(*devices::findDevice("16F628A").device);
        QCOMPARE(columnCount(rates()), 6);
        // The heading leaves out BRG16, since this device has no such bit to choose.
        QCOMPARE(rates()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("BRGH=0\nSPBRG"));
        QSignalSpy chosen(window.get(), &BaudTableWindow::rateChosen);
        pickRow(rates(), rowOf(19200));
        QTest::keyClick(rates(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0], QVariantList({false, QStringLiteral("20"), QStringLiteral("19200")}));
    }

    void aRowAsksForItsWindowByDoubleClickEnterOrMenu()
    {
        QSignalSpy chosen(window.get(), &BaudTableWindow::rateChosen);
        const int row = rowOf(115200);
        QWidget* viewport = rates()->viewport();
        // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to
        // the table widget.
        const QPoint at = rates()->visualRect(rates()->model()->index(row, 3)).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QCOMPARE(chosen.size(), 0); // a click only selects
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0], QVariantList({true, QStringLiteral("20"), QStringLiteral("115200")}));

        // The clicks left the row of 115200 current, so Return asks for the same rate again.
        QTest::keyClick(rates(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 2);

        QString offered;
        // Queued before the event is sent, because the menu holds up sendEvent until it is closed;
        // the timer fires while it is open. Without a menu, offered stays empty and the comparison
        // below fails.
        QTimer::singleShot(0, [&offered] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                offered = menu->actions().front()->text();
                menu->setActiveAction(menu->actions().front());
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        // The menu is opened on the row of 300 while 115200 is still the current row, which shows
        // that it acts on the row under the pointer.
        const QPoint menuAt = rates()->visualRect(rates()->model()->index(rowOf(300), 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, menuAt, viewport->mapToGlobal(menuAt));
        QApplication::sendEvent(viewport, &event);
        QCOMPARE(offered, QStringLiteral("Open in the EUSART window"));
        QCOMPARE(chosen.size(), 3);
        QCOMPARE(chosen[2], QVariantList({true, QStringLiteral("20"), QStringLiteral("300")}));
    }

    void copyPutsTheTabSeparatedTable()
    {
        // Cleared so that text left over from before cannot pass for a copy.
        QApplication::clipboard()->clear();
        test::click(find<QPushButton>(QStringLiteral("cCopyTable")));
        const QString copied = QApplication::clipboard()->text();
        // A heading line in words, then the core's lines.
        QCOMPARE(copied,
            QStringLiteral("Baud\tBRG16=0 BRGH=0 SPBRG\tBRG16=0 BRGH=0 error\tBRG16=0 BRGH=1 SPBRG\t"
                           "BRG16=0 BRGH=1 error\tBRG16=1 BRGH=0 SPBRGH:SPBRG\tBRG16=1 BRGH=0 error\t"
                           "BRG16=1 BRGH=1 SPBRGH:SPBRG\tBRG16=1 BRGH=1 error\tBest\r\n")
                + table(baudtable::delimited(linesAtTwenty(), '\t', "\r\n")));
        // The comparison above takes its expected rows from the core, so a wrong calculation would
        // match itself. This row is written out to pin the numbers.
        QVERIFY(copied.contains(
            QStringLiteral("\r\n9600\t32\t-1.35%\t129\t0.16%\t129\t0.16%\t520\t-0.03%\tBRG16=1 BRGH=1\r\n")));
    }

    void saveWritesTheCsvFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        test::answerFileDialog(path);
        test::click(find<QPushButton>(QStringLiteral("cSaveCsv")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        // The match is on raw bytes from the very start, so nothing may stand before the heading,
        // not even a byte order mark.
        QVERIFY(saved.startsWith("Baud,BRG16=0 BRGH=0 SPBRG,BRG16=0 BRGH=0 error,"));
        QVERIFY(saved.contains("\r\n9600,32,-1.35%,129,0.16%,129,0.16%,520,-0.03%,BRG16=1 BRGH=1\r\n"));
    }

    // A folder that is not there: the failure is reported and nothing is left.
    void aFailedSaveIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/table.csv"));
        test::answerFileDialog(path);
        const auto seen = test::answerNextMessageBox();
        test::click(find<QPushButton>(QStringLiteral("cSaveCsv")));
        // Retries for a while instead of checking once, so the box may also appear after the click
        // has returned.
        QTRY_VERIFY(seen->shown);
        QCOMPARE(seen->icon, QMessageBox::Warning);
        QCOMPARE(seen->title, QStringLiteral("Save as CSV"));
        QVERIFY(seen->text.contains(QDir::toNativeSeparators(path)));
        // The folder must stay empty: neither the missing subfolder nor a partial file may have
        // been made.
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void theFinderListsTheClocksForTheTickedRates()
    {
        find<QTabWidget>(QStringLiteral("tabPanels"))->setCurrentIndex(1);
        QStringList ticked;
        for (int i = 0; i < 19; ++i)
            if (find<QCheckBox>(QStringLiteral("cRate[%1]").arg(i))->isChecked())
                ticked << find<QCheckBox>(QStringLiteral("cRate[%1]").arg(i))->text();
        QCOMPARE(ticked, QStringList({"9600", "19200", "38400", "57600", "115200"}));
        QCOMPARE(text(QStringLiteral("tMaxError")), QStringLiteral("0.5"));
        QCOMPARE(shown(crystals(), 0, 0).toString(), QStringLiteral("1.8432"));
        // 1.8432 MHz / (16 × 9600) is exactly 12. Dividing by 64 gives exactly 3, so BRG16 = 0
        // would be exact as well, yet the 16-bit mode is the one named.
        QCOMPARE(shown(crystals(), 0, 2).toString(), QStringLiteral("0.0% exact\nBRG16=1 BRGH=0"));
        QVERIFY(bold(crystals(), 0, 2));
        const int listed = rowCount(crystals());
        QVERIFY(find<QLabel>(QStringLiteral("lFound"))
                    ->text()
                    .startsWith(QString::number(listed) + " of 31 clocks"));

        // A larger error lets more clocks in; unticking every rate lists none.
        test::retype(find(QStringLiteral("tMaxError")), QStringLiteral("2"));
        QTest::keyClick(find(QStringLiteral("tMaxError")), Qt::Key_Return);
        // Kept strict, so a finder that ignores the new limit fails.
        QVERIFY(rowCount(crystals()) > listed);
        for (int i = 0; i < 19; ++i)
            if (auto* box = find<QCheckBox>(QStringLiteral("cRate[%1]").arg(i)); box->isChecked())
                test::click(box);
        QCOMPARE(rowCount(crystals()), 0);
        QCOMPARE(find<QLabel>(QStringLiteral("lFound"))->text(), QStringLiteral("Tick the rates you need"));
    }

    // A device chosen before the finder is first shown is the one it tries
    // clocks for.
    void theFinderTakesADeviceChosenBeforeItIsShown()
    {
        QVERIFY(test::codeSettings().setDevice(QStringLiteral("16F628A")));
        find<QTabWidget>(QStringLiteral("tabPanels"))->setCurrentIndex(1);
        // isHidden tells whether the label itself was hidden, whatever the state of its parents,
        // so the check does not depend on the window being on screen.
        QVERIFY(!find<QLabel>(QStringLiteral("lMaxClock"))->isHidden());
        QVERIFY(find<QLabel>(QStringLiteral("lFound"))->text().contains(QStringLiteral(" of 24 clocks")));
        QCOMPARE(shown(crystals(), 0, 0).toString(), QStringLiteral("1.8432"));
    }

    // The finder of a 20 MHz part lists no clock above 20 MHz and says why;
    // back on Generic PIC every clock is tried and the line is gone.
    void theFinderStopsAtTheDevicesMaximumClock()
    {
        find<QTabWidget>(QStringLiteral("tabPanels"))->setCurrentIndex(1);
        auto* limit = find<QLabel>(QStringLiteral("lMaxClock"));
        QVERIFY(limit->isHidden());
        // The default of 0.5 % would drop 20 MHz on the 16F628A: its closest setting for 115200 is
        // SPBRG = 10, which gives 113636 baud, 1.36 % low. At 5 % the clock stays listed, so a
        // missing one points to the device's limit.
        test::retype(find(QStringLiteral("tMaxError")), QStringLiteral("5"));
        QTest::keyClick(find(QStringLiteral("tMaxError")), Qt::Key_Return);
        // Reads the table anew on each call, so the same lambda serves before and after a change
        // of device.
        const auto listedClocks = [this] {
            QStringList clocks;
            for (int r = 0; r < rowCount(crystals()); ++r)
                clocks << shown(crystals(), r, 0).toString();
            return clocks;
        };
        QVERIFY(listedClocks().contains(QStringLiteral("48")));

        // The finder is already open here, so it has to drop the clocks above the limit at once,
        // without the tab being left and shown again.
        QVERIFY(test::codeSettings().setDevice(QStringLiteral("16F628A")));
        const QStringList clocks = listedClocks();
        QVERIFY(clocks.contains(QStringLiteral("20")));
        for (const char* above : {"22.1184", "24", "48"})
            QVERIFY2(!clocks.contains(QLatin1String(above)), above);
        QVERIFY(find<QLabel>(QStringLiteral("lFound"))->text().contains(QStringLiteral(" of 24 clocks")));
        QVERIFY(!limit->isHidden());
        QCOMPARE(limit->text(),
            QStringLiteral("Clocks up to 20 MHz only, the PIC16F628A's maximum. With a PLL, the clock here "
                           "is the one after the PLL, not the crystal."));

        QVERIFY(test::codeSettings().setDevice(QStringLiteral("Generic PIC")));
        QVERIFY(listedClocks().contains(QStringLiteral("48")));
        QVERIFY(limit->isHidden());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BaudTableWindowTest)
#include "baud_table_window_test.moc"
