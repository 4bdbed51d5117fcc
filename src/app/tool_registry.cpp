// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "app/tool_registry.hpp"

#include "adc/ad_window.hpp"
#include "baudtable/baud_table_window.hpp"
#include "comparator/comparator_window.hpp"
#include "lcdchar/custom_character_window.hpp"
#include "pwm/pwm_window.hpp"
#include "serial/eusart_window.hpp"
#include "serial/serin_serout2_window.hpp"
#include "serial/usart_window.hpp"
#include "shell/tool_windows.hpp"
#include "timer/timer_helper_window.hpp"
#include "timer/timer_window.hpp"

#include <algorithm>

namespace brevant::app {

namespace {

const Tool& toolOf(const QString& form)
{
    const std::vector<Tool>& list = tools();
    return *std::find_if(list.begin(), list.end(), [&form](const Tool& t) { return t.form == form; });
}

// A row chosen in the baud table opens the EUSART or USART window (or brings
// it to the front) with the row's oscillator and rate typed in.
void linkBaudTable(QWidget* window, shell::ToolWindows& windows)
{
    QObject::connect(static_cast<baudtable::BaudTableWindow*>(window),
        &baudtable::BaudTableWindow::rateChosen, window,
        [&windows](bool eusart, const QString& osc, const QString& baud) {
            QWidget* target
                = openTool(windows, toolOf(eusart ? QStringLiteral("fEUSART") : QStringLiteral("fUSART")));
            if (eusart)
                static_cast<serial::EusartWindow*>(target)->enterRate(osc, baud);
            else
                static_cast<serial::UsartWindow*>(target)->enterRate(osc, baud);
        });
}

} // namespace

const std::vector<Tool>& tools()
{
    static const std::vector<Tool> list {
        {QStringLiteral("cTimer"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Timer calc"),
            QStringLiteral("fTimer"), QStringLiteral("timer"), [] { return new timer::TimerWindow; }},
        {QStringLiteral("cTimerHelper"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Timer helper"),
            QStringLiteral("fTimerHelper"), QStringLiteral("timer-helper"),
            [] { return new timer::TimerHelperWindow; }},
        {QStringLiteral("cUSART"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "USART calc"),
            QStringLiteral("fUSART"), QStringLiteral("usart"), [] { return new serial::UsartWindow; }},
        {QStringLiteral("cEUSART"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "EUSART calc"),
            QStringLiteral("fEUSART"), QStringLiteral("eusart"), [] { return new serial::EusartWindow; }},
        {QStringLiteral("cSerinSerout2"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "SERIN/OUT2"),
            QStringLiteral("fSerinSerout2"), QStringLiteral("serin-serout2"),
            [] { return new serial::SerinSerout2Window; }},
        {QStringLiteral("cPWM"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "PWM calc"),
            QStringLiteral("fPWM"), QStringLiteral("pwm"), [] { return new pwm::PwmWindow; }},
        {QStringLiteral("cAD"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "A/D Calc"),
            QStringLiteral("fMinADTime"), QStringLiteral("ad"), [] { return new adc::AdWindow; }},
        {QStringLiteral("Command1"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Comparator Vref"),
            QStringLiteral("fComparator"), QStringLiteral("comparator"),
            [] { return new comparator::ComparatorWindow; }},
        {QStringLiteral("cCustomChar"),
            QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "LCD custom character"),
            QStringLiteral("fCustomCharacter"), QStringLiteral("lcd-character"),
            [] { return new lcdchar::CustomCharacterWindow; }},
        {QStringLiteral("cBaudTable"), QT_TRANSLATE_NOOP("brevant::app::LauncherWindow", "Baud table"),
            QStringLiteral("fBaudTable"), QStringLiteral("baud-table"),
            [] { return new baudtable::BaudTableWindow; }, linkBaudTable},
    };
    return list;
}

QWidget* openTool(shell::ToolWindows& windows, const Tool& tool)
{
    return windows.open(
        tool.form,
        [&tool, &windows] {
            QWidget* window = tool.make();
            if (tool.link)
                tool.link(window, windows);
            return window;
        },
        tool.slug);
}

QStringList closeOrder()
{
    QStringList order {AboutForm};
    for (const Tool& tool : tools())
        order.append(tool.form);
    std::sort(order.begin(), order.end());
    return order;
}

} // namespace brevant::app
