// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The whole Tab cycle of every window of Brevant, by object name: starting at
// the first control, each Tab press must land on the next one, and the last
// one hands the focus back to the first. An option group is one Tab stop
// (the arrow keys move inside it), written by its array name: "oType" stands
// for whichever oType[i] takes the focus. The code bar's controls follow the
// window's own; its "Copy code" (cmdCopyCode) is a stop only while the
// window's builder gives code, so where it is disabled the cycle skips it.

#include "adc/ad_window.hpp"
#include "app/launcher_window.hpp"
#include "baudtable/baud_table_window.hpp"
#include "comparator/comparator_window.hpp"
#include "lcdchar/custom_character_window.hpp"
#include "period/period_window.hpp"
#include "pwm/pwm_window.hpp"
#include "serial/eusart_window.hpp"
#include "serial/serin_serout2_window.hpp"
#include "serial/usart_window.hpp"
#include "shell/about_window.hpp"
#include "support/ui_support.hpp"
#include "timer/timer_helper_window.hpp"
#include "timer/timer_window.hpp"

#include <functional>
#include <memory>

using namespace brevant;
using Launcher = app::LauncherWindow;

namespace {

struct WindowRow {
    const char* form;
    std::function<QWidget*()> make;
    QStringList cycle;
};

const std::vector<WindowRow>& windows()
{
    static const std::vector<WindowRow> rows {
        {"fMain", [] { return new Launcher; },
            {"cTimer", "cTimerHelper", "cUSART", "cEUSART", "cSerinSerout2", "cPWM", "cAD", "Command1",
                "cCustomChar", "cBaudTable", "cPeriodTimer"}},
        {"fTimer", [] { return new timer::TimerWindow; },
            {"tOSC", "oType", "oPrescaller", "tPreLoad", "scrollpreload", "tReload", "scrollreload",
                "cmdDevice", "cboDialect", "cmdCopyCode"}},
        {"fTimerHelper", [] { return new timer::TimerHelperWindow; },
            {"tOSC", "tReload", "HScroll1", "tDelay", "omSecuSec", "cmdDevice", "cboDialect", "cboCodeChoice",
                "cmdCopyCode"}},
        {"fPWM", [] { return new pwm::PwmWindow; },
            {"tOSC", "tFreq", "oHzKhz", "tDuty", "scrollduty", "tMinFreq", "tMaxFreq", "tCalc", "tPrescaler",
                "tResolution", "trMaxPR2", "trDutyStep", "tPrescaler2", "tPR2", "tDecimal", "tCalcDuty",
                "cmdDevice", "cboDialect", "cboCodeChoice", "cmdCopyCode"}},
        {"fUSART", [] { return new serial::UsartWindow; },
            {"fOSC", "BaudRate", "cKBaud", "BaudDropList", "cCopyRegister", "CopyClip", "cmdDevice",
                "cboDialect", "cmdCopyCode"}},
        {"fEUSART", [] { return new serial::EusartWindow; },
            {"fOSC", "BaudRate", "cKBaud", "BaudDropList", "dropBRG16", "cCopyRegister", "CopyClip",
                "cmdDevice", "cboDialect", "cmdCopyCode"}},
        // cCopyClip stays hidden until odd parity is chosen; SERIN2/SEROUT2
        // has no register set-up, so the code bar never offers Copy code.
        {"fSerinSerout2", [] { return new serial::SerinSerout2Window; },
            {"tBaud", "cKBaud", "BaudDropList", "oOutput", "oConversion", "oParity", "cmdDevice",
                "cboDialect"}},
        {"fMinADTime", [] { return new adc::AdWindow; },
            {"tOSC", "tImpedance", "cKohm", "tADClock", "tMinTad", "tMinTaq", "cCopyClip", "oADCBits",
                "cmdDevice", "cboDialect", "cmdCopyCode"}},
        {"fComparator", [] { return new comparator::ComparatorWindow; },
            {"tVdd", "oVrefRange", "tLabelLowRange", "tLabelHighRange", "tCVR", "tVref", "cmdDevice",
                "cboDialect", "cboCodeChoice", "cmdCopyCode"}},
        // At the start no slot holds a character, so every tName and
        // tConstant is disabled, and BitRW is disabled while PortRW is empty.
        {"fCustomCharacter", [] { return new lcdchar::CustomCharacterWindow; },
            {"PortData", "BitData", "PortRS", "BitRS", "PortE", "BitE", "PortRW", "Bits", "Lines",
                "tCommandUS", "tDataUS", "uTleft", "uTright", "cInvertAll", "cClear", "gridCells", "oChar",
                "cDeleteChar", "cDeletedAll", "cCopyClip", "cInclude", "cmdDevice", "cboDialect",
                "cboCodeChoice", "cmdCopyCode"}},
        // The tab bar of the two panels first; the crystal finder's controls
        // wait behind their tab.
        {"fBaudTable", [] { return new baudtable::BaudTableWindow; },
            {"qt_tabwidget_tabbar", "tOSC", "gRates", "cCopyTable", "cSaveCsv"}},
        {"fPeriodTimer", [] { return new period::PeriodTimerWindow; },
            {"tOSC", "tWanted", "oUnit", "oTimer", "tWantedCycles", "tMatches", "tfPrescaler", "tfPR2",
                "tfPostscaler", "tfCalc", "tfERR", "cmdDevice", "cboDialect", "cboCodeChoice",
                "cmdCopyCode"}},
        {"fAbout", [] { return new shell::AboutWindow; }, {"cmdOK"}},
    };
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
            QTest::newRow(windows()[i].form) << i;
    }
    void tabVisitsEveryStopInOrder()
    {
        QFETCH(int, row);
        WindowRow w = windows()[row];
        const std::unique_ptr<QWidget> window(w.make());
        QCOMPARE(window->objectName(), QString::fromLatin1(w.form));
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
