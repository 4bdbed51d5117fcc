// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The whole Tab cycle of every window of Brevant, by object name: starting at
// the first control, each Tab press must land on the next one, and the last
// one hands the focus back to the first. An option group is one Tab stop
// (the arrow keys move inside it), written by its array name: "oType" stands
// for whichever oType[i] takes the focus. The code bar's controls follow the
// window's own; its "Copy code" (cmdCopyCode) is a stop only while the
// window's builder gives code, so where it is disabled the cycle skips it.

#include "app/launcher_window.hpp"
#include "shell/about_window.hpp"
#include "support/tool_rows.hpp"
#include "support/ui_support.hpp"

#include <memory>

using namespace brevant;
using Launcher = app::LauncherWindow;

namespace {

// The Tab cycle of each window, by form name: one for every tool of the
// registry, and for the launcher and About.
struct TabCycle {
    const char* form;
    QStringList cycle;
};

const std::vector<TabCycle>& cycles()
{
    static const std::vector<TabCycle> rows {
        {"fMain",
            {"cTimer", "cTimerHelper", "cUSART", "cEUSART", "cSerinSerout2", "cPWM", "cAD", "Command1",
                "cCustomChar", "cBaudTable", "cPeriodTimer"}},
        {"fTimer",
            {"tOSC", "oType", "oPrescaller", "tPreLoad", "scrollpreload", "tReload", "scrollreload",
                "cmdDevice", "cboDialect", "cmdCopyCode"}},
        {"fTimerHelper",
            {"tOSC", "tReload", "HScroll1", "tDelay", "omSecuSec", "cmdDevice", "cboDialect", "cboCodeChoice",
                "cmdCopyCode"}},
        {"fPWM",
            {"tOSC", "tFreq", "oHzKhz", "tDuty", "scrollduty", "tMinFreq", "tMaxFreq", "tCalc", "tPrescaler",
                "tResolution", "trMaxPR2", "trDutyStep", "tPrescaler2", "tPR2", "tDecimal", "tCalcDuty",
                "cmdDevice", "cboDialect", "cboCodeChoice", "cmdCopyCode"}},
        {"fUSART",
            {"fOSC", "BaudRate", "cKBaud", "BaudDropList", "cCopyRegister", "CopyClip", "cmdDevice",
                "cboDialect", "cmdCopyCode"}},
        {"fEUSART",
            {"fOSC", "BaudRate", "cKBaud", "BaudDropList", "dropBRG16", "cCopyRegister", "CopyClip",
                "cmdDevice", "cboDialect", "cmdCopyCode"}},
        // cCopyClip stays hidden until odd parity is chosen; SERIN2/SEROUT2
        // has no register set-up, so the code bar never offers Copy code.
        {"fSerinSerout2",
            {"tBaud", "cKBaud", "BaudDropList", "oOutput", "oConversion", "oParity", "cmdDevice",
                "cboDialect"}},
        {"fMinADTime",
            {"tOSC", "tImpedance", "cKohm", "tADClock", "tMinTad", "tMinTaq", "cCopyClip", "oADCBits",
                "cmdDevice", "cboDialect", "cmdCopyCode"}},
        {"fComparator",
            {"tVdd", "oVrefRange", "tLabelLowRange", "tLabelHighRange", "tCVR", "tVref", "cmdDevice",
                "cboDialect", "cboCodeChoice", "cmdCopyCode"}},
        // At the start no slot holds a character, so every tName and
        // tConstant is disabled, and BitRW is disabled while PortRW is empty.
        {"fCustomCharacter",
            {"PortData", "BitData", "PortRS", "BitRS", "PortE", "BitE", "PortRW", "Bits", "Lines",
                "tCommandUS", "tDataUS", "uTleft", "uTright", "cInvertAll", "cClear", "gridCells", "oChar",
                "cDeleteChar", "cDeletedAll", "cCopyClip", "cInclude", "cmdDevice", "cboDialect",
                "cboCodeChoice", "cmdCopyCode"}},
        // The tab bar of the two panels first; the crystal finder's controls
        // wait behind their tab.
        {"fBaudTable", {"qt_tabwidget_tabbar", "tOSC", "cmdDevice", "gRates", "cCopyTable", "cSaveCsv"}},
        {"fPeriodTimer",
            {"tOSC", "tWanted", "oUnit", "oTimer", "tWantedCycles", "tMatches", "tfPrescaler", "tfPR2",
                "tfPostscaler", "tfCalc", "tfERR", "cmdDevice", "cboDialect", "cboCodeChoice",
                "cmdCopyCode"}},
        {"fAbout", {"cmdOK"}},
    };
    return rows;
}

const std::vector<test::WindowRow<TabCycle>>& windows()
{
    static const auto rows = test::windowRows(cycles(), "Tab cycle",
        {{"fMain", [] { return new Launcher; }}, {"fAbout", [] { return new shell::AboutWindow; }}});
    return rows;
}

// The name a Tab stop is listed by: an option "oType[1]" is its group "oType"
// where the list names the group.
QString stopName(const QWidget* focus, const QString& listed)
{
    if (focus == nullptr)
        return QStringLiteral("(no focus)");
    const QString name = focus->objectName();
    const qsizetype bracket = name.indexOf(u'[');
    if (!listed.contains(u'[') && bracket > 0)
        return name.left(bracket);
    return name;
}

} // namespace

class TabOrderTest : public QObject {
    Q_OBJECT
private slots:
    void tabVisitsEveryStopInOrder_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(windows().size()); ++i)
            QTest::newRow(qPrintable(windows()[i].form)) << i;
    }
    void tabVisitsEveryStopInOrder()
    {
        QFETCH(int, row);
        const test::WindowRow<TabCycle>& r = windows()[row];
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        TabCycle w = *r.data;
        const std::unique_ptr<QWidget> window(r.make());
        QCOMPARE(window->objectName(), r.form);
        QVERIFY(test::showActive(*window));
        if (auto* copy = window->findChild<QWidget*>(QStringLiteral("cmdCopyCode"));
            copy && !copy->isEnabled())
            w.cycle.removeAll(QStringLiteral("cmdCopyCode"));

        auto* first = window->findChild<QWidget*>(w.cycle.first());
        QVERIFY2(first != nullptr, qPrintable(w.cycle.first()));
        first->setFocus(Qt::TabFocusReason);
        QStringList visited {stopName(QApplication::focusWidget(), w.cycle.first())};
        for (qsizetype i = 1; i <= w.cycle.size(); ++i) {
            const QString& listed = w.cycle[i % w.cycle.size()];
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << stopName(QApplication::focusWidget(), listed);
        }
        QCOMPARE(visited, w.cycle + QStringList {w.cycle.first()});
    }
};

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
