// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "comparator/comparator_window.hpp"

#include "support/window_fixture.hpp"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>

using brevant::test::retype;

namespace {

// Drives the comparator window with simulated keys, clicks and pastes, then checks the voltage
// table, the two span fields, the range options and the message box. The 5 V tables serve twice:
// as the expected opening state and as proof that a refused Vdd left the results alone. A test
// that may meet a message box arms answerNextMessageBox before the key or click that could raise
// it, and reads the returned record afterwards. The small accessors at the end of the class find
// the widgets by object name.
const QStringList LowFive {"0.000", "0.208", "0.417", "0.625", "0.833", "1.042", "1.250", "1.458", "1.667",
    "1.875", "2.083", "2.292", "2.500", "2.708", "2.917", "3.125"};
// At 5 V the low table holds n * 5 / 24 for n = 0 to 15, so it ends at 15 * 5 / 24 = 3.125. The
// high table starts at 5 / 4 = 1.250 and climbs by 5 / 32: n = 1 gives 1.40625, shown as 1.406,
// and n = 15 gives 3.59375, shown as 3.594.
const QStringList HighFive {"1.250", "1.406", "1.563", "1.719", "1.875", "2.031", "2.188", "2.344", "2.500",
    "2.656", "2.813", "2.969", "3.125", "3.281", "3.438", "3.594"};
// First and last entry of the low table, then of the high one, in the order in which spans()
// returns them.
const QStringList SpansFive {"0.000 - 3.125 Volt", "1.250 - 3.594 Volt"};

} // namespace

// QObject has to stay the first base, as moc requires.
class ComparatorWindowTest : public QObject,
                             brevant::test::WindowFixture<brevant::comparator::ComparatorWindow> {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so each row can
    // count on the opening state of 5 V in the low range.
    void init() { open(); }
    void cleanup() { close(); }

    void opensWithFiveVoltsInTheLowRange()
    {
        QCOMPARE(window->objectName(), QStringLiteral("fComparator"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Comparator Vref"));
        QCOMPARE(vdd()->text(), QStringLiteral("5"));
        QCOMPARE(range(1)->text(), QStringLiteral("Low  (CVRR=1)"));
        QCOMPARE(range(2)->text(), QStringLiteral("High (CVRR=0)"));
        QVERIFY(range(1)->isChecked());
        QVERIFY(!range(2)->isChecked());
        QCOMPARE(spans(), SpansFive);
        QCOMPARE(rows("tVref"), LowFive);
        QCOMPARE(rows("tCVR"),
            QStringList({"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111", "1000", "1001",
                "1010", "1011", "1100", "1101", "1110", "1111"}));
        for (const char* name : {"tLabelLowRange", "tLabelHighRange"}) {
            const QLineEdit* span = find(name);
            QVERIFY(span->font().bold());
            QCOMPARE(span->palette().color(QPalette::Text), QColor(Qt::blue));
            QVERIFY(span->isReadOnly());
        }
        // Each code stands level with its voltage.
        const auto* codes = find<QPlainTextEdit>("tCVR");
        const auto* vrefs = find<QPlainTextEdit>("tVref");
        // Mapped to window coordinates, the two tops compare correctly even if the fields sit in
        // different parent widgets.
        QCOMPARE(codes->mapTo(window.get(), QPoint()).y(), vrefs->mapTo(window.get(), QPoint()).y());
    }

    // The spans depend on Vdd alone and cover both ranges, so switching the option must leave them
    // as they are.
    void rangeOptionsChangeOnlyTheTable()
    {
        QTest::mouseClick(range(2), Qt::LeftButton);
        QCOMPARE(rows("tVref"), HighFive);
        QCOMPARE(spans(), SpansFive);
        QTest::mouseClick(range(1), Qt::LeftButton);
        QCOMPARE(rows("tVref"), LowFive);
        QCOMPARE(spans(), SpansFive);
    }

    void validVddRecalculates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // 15 * 3.3 / 24 = 2.0625 is shown as 2.063; the high range runs from 3.3 / 4 = 0.825 to
        // 0.825 + 15 * 3.3 / 32 = 2.371875, shown as 2.372.
        const QStringList spans33 {"0.000 - 2.063 Volt", "0.825 - 2.372 Volt"};
        QTest::newRow("3.3 V low") << "3.3" << false << spans33 << "0.000"
                                   << "2.063";
        QTest::newRow("3.3 V high") << "3.3" << true << spans33 << "0.825"
                                    << "2.372";
        // The upper limit is inclusive: 5.25 passes here, while 5.26 is among the invalid rows
        // below.
        QTest::newRow("5.25 V accepted")
            << "5.25" << false << QStringList {"0.000 - 3.281 Volt", "1.313 - 3.773 Volt"} << "0.000"
            << "3.281";
    }
    void validVddRecalculates()
    {
        QFETCH(QString, typed);
        QFETCH(bool, high);
        QFETCH(QStringList, spans);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The range is chosen before the new Vdd is typed, because a click recalculates too;
        // clicking later would hide whether Return does so.
        if (high)
            QTest::mouseClick(range(2), Qt::LeftButton);
        retype(vdd(), typed);
        // Armed before Return, since a modal box would hold up keyClick until it is answered. Here
        // the record must stay unused.
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(vdd(), Qt::Key_Return);
        QVERIFY(!seen->shown);
        // The fetched local named spans hides the method, hence this->.
        QCOMPARE(this->spans(), spans);
        QCOMPARE(rows("tVref").first(), first);
        QCOMPARE(rows("tVref").last(), last);
        QCOMPARE(rows("tVref").size(), 16);
    }

    void invalidVddIsReportedAndKept_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leave"); // 0 Enter, 1 Tab, 2 click on the high option
        QTest::newRow("5.26 Enter") << "5.26" << 0;
        QTest::newRow("5.26 Tab") << "5.26" << 1;
        QTest::newRow("empty Enter") << "" << 0;
        QTest::newRow("empty Tab") << "" << 1;
        QTest::newRow("zero Enter") << "0" << 0;
        QTest::newRow("6 click on High") << "6" << 2;
    }
    void invalidVddIsReportedAndKept()
    {
        QFETCH(QString, typed);
        QFETCH(int, leave);
        retype(vdd(), typed);
        const auto seen = brevant::test::answerNextMessageBox();
        if (leave == 0)
            QTest::keyClick(vdd(), Qt::Key_Return);
        else if (leave == 1)
            QTest::keyClick(vdd(), Qt::Key_Tab);
        else
            QTest::mouseClick(range(2), Qt::LeftButton);
        QVERIFY(seen->shown);
        QCOMPARE(seen->text, QStringLiteral("Invalid Vdd"));
        QCOMPARE(seen->title, QStringLiteral("Talvik Brevant"));
        QCOMPARE(seen->icon, QMessageBox::Critical);
        // The refused text stays in the field for correction, while spans and table keep the
        // results of the last valid Vdd, here the opening 5 V.
        QCOMPARE(vdd()->text(), typed);
        QCOMPARE(spans(), SpansFive);
        QCOMPARE(rows("tVref"), LowFive);
        // The offscreen platform does not hand the activation back after a
        // modal box as a window manager does.
        QCOMPARE(window->focusWidget(), vdd());
        QVERIFY(brevant::test::showActive(*window));
        // hasFocus is true only in an active window, whereas focusWidget also answers for an
        // inactive one.
        QVERIFY(vdd()->hasFocus());
    }

    // A "-" comes in only by a paste: a Vdd of 0 or less is invalid, so no
    // negative voltage is ever shown.
    void pastedNegativeVddIsInvalid_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("-1 Enter") << "-1" << int(Qt::Key_Return);
        QTest::newRow("-0.001 Tab") << "-0.001" << int(Qt::Key_Tab);
        QTest::newRow("-5 Enter") << "-5" << int(Qt::Key_Return);
    }
    void pastedNegativeVddIsInvalid()
    {
        QFETCH(QString, pasted);
        QFETCH(int, leaveKey);
        brevant::test::paste(vdd(), pasted);
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(vdd(), Qt::Key(leaveKey));
        QVERIFY(seen->shown);
        QCOMPARE(seen->text, QStringLiteral("Invalid Vdd"));
        QCOMPARE(vdd()->text(), pasted);
        QCOMPARE(spans(), SpansFive);
        QCOMPARE(rows("tVref"), LowFive);
    }

    // The option that is on is always the range of the table shown: a click
    // whose recalculation the invalid Vdd refuses turns the previous one on again.
    void refusedRangeClickKeepsTheShownRange_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QStringList>("table");
        QTest::newRow("low shown, High clicked") << 1 << 2 << LowFive;
        QTest::newRow("high shown, Low clicked") << 2 << 1 << HighFive;
    }
    void refusedRangeClickKeepsTheShownRange()
    {
        QFETCH(int, shown);
        QFETCH(int, clicked);
        QFETCH(QStringList, table);
        // Done while Vdd is still 5, so the click is accepted and its table becomes the one to be
        // kept.
        QTest::mouseClick(range(shown), Qt::LeftButton);
        retype(vdd(), QStringLiteral("7"));
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::mouseClick(range(clicked), Qt::LeftButton);
        QVERIFY(seen->shown);
        // The mouse click itself turns on the clicked button, so finding the earlier one checked
        // shows that the window switched it back.
        QVERIFY(range(shown)->isChecked());
        QVERIFY(!range(clicked)->isChecked());
        QCOMPARE(rows("tVref"), table);

        // With a valid Vdd the same click goes through.
        QVERIFY(brevant::test::showActive(*window));
        // No Return follows: the click alone has to bring the typed 5 into the calculation.
        retype(vdd(), QStringLiteral("5"));
        QTest::mouseClick(range(clicked), Qt::LeftButton);
        QVERIFY(range(clicked)->isChecked());
        QCOMPARE(rows("tVref"), clicked == 2 ? HighFive : LowFive);
    }

    // Both spans fit whole at the highest Vdd, whose texts are the longest.
    void widestSpansShowWhole()
    {
        retype(vdd(), QStringLiteral("5.25"));
        QTest::keyClick(vdd(), Qt::Key_Return);
        for (const char* name : {"tLabelLowRange", "tLabelHighRange"}) {
            const QLineEdit* span = find(name);
            // The contents rectangle of a QLineEdit still includes the frame drawn by the style,
            // so the frame is taken off by hand on both sides.
            const int frame = span->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, span);
            const int room = span->contentsRect().width() - 2 * frame - 4; // 2 px margin each side
            QVERIFY2(span->fontMetrics().horizontalAdvance(span->text()) <= room, qPrintable(span->text()));
        }
    }

    // A second point is refused; a deleted point, or one in a refused text
    // selected and typed over, can be typed again without leaving the field.
    void onePointAtATime()
    {
        retype(vdd(), QStringLiteral("1.2."));
        QCOMPARE(vdd()->text(), QStringLiteral("1.2"));
        QTest::keyClick(vdd(), Qt::Key_Tab);
        vdd()->setFocus(Qt::BacktabFocusReason);
        // Focus gained by Backtab selects the whole text. End drops that selection, so the 5 is
        // appended to 1.2 instead of replacing it, and the point after it is refused as the second
        // one.
        QTest::keyClick(vdd(), Qt::Key_End);
        QTest::keyClicks(vdd(), QStringLiteral("5."));
        QCOMPARE(vdd()->text(), QStringLiteral("1.25"));

        retype(vdd(), QStringLiteral("4.5"));
        QTest::keyClick(vdd(), Qt::Key_Return);
        QTest::keyClick(vdd(), Qt::Key_End);
        // Three Backspaces empty 4.5, point included, so the point in 3.3 is again the only one.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(vdd(), Qt::Key_Backspace);
        QTest::keyClicks(vdd(), QStringLiteral("3.3"));
        const auto none = brevant::test::answerNextMessageBox();
        QTest::keyClick(vdd(), Qt::Key_Return);
        QCOMPARE(vdd()->text(), QStringLiteral("3.3"));
        // Runs the event loop briefly, so that a box opened with a delay would still be recorded
        // before the check.
        QTest::qWait(50);
        QVERIFY(!none->shown);

        retype(vdd(), QStringLiteral("9.1"));
        const auto seen = brevant::test::answerNextMessageBox();
        QTest::keyClick(vdd(), Qt::Key_Return);
        QVERIFY(seen->shown);
        QTest::keyClick(vdd(), Qt::Key_A, Qt::ControlModifier);
        // The comma arrives as a point. It is accepted because typing the 2 has already replaced
        // the selected 9.1 and its point.
        QTest::keyClicks(vdd(), QStringLiteral("2,5"));
        QCOMPARE(vdd()->text(), QStringLiteral("2.5"));
    }

private:
    QLineEdit* vdd() const { return find("tVdd"); }
    // The index is part of the object name: 1 is the low range, 2 the high one.
    QRadioButton* range(int i) const { return find<QRadioButton>(QStringLiteral("oVrefRange[%1]").arg(i)); }
    QStringList spans() const { return {text("tLabelLowRange"), text("tLabelHighRange")}; }
    // A line break after the last voltage would give an extra empty row, so the comparisons with
    // 16 entries also prove there is none.
    QStringList rows(const char* name) const { return text(name).split(u'\n'); }
};

// The test class is declared in a .cpp file, so the moc output has to be included at the end of
// that same file.
QTEST_MAIN(ComparatorWindowTest)
#include "comparator_window_test.moc"
