// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "app/tool_registry.hpp"

#include "api/tools.hpp"

#include "adc/ad_window.hpp"
#include "baudtable/baud_table_window.hpp"
#include "comparator/comparator_window.hpp"
#include "lcdchar/custom_character_window.hpp"
#include "period/period_window.hpp"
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

// The form must be the name of a row in tools(), because the match is used directly. The reference
// points into the static list, so handlers that run later can still use it.
const Tool& toolOf(const QString& form)
{
    const std::vector<Tool>& list = tools();
    return *std::find_if(list.begin(), list.end(), [&form](const Tool& t) { return t.form == form; });
}

// A row chosen in the baud table opens the EUSART or USART window (or brings
// it to the front) with the row's oscillator and rate typed in.
void linkBaudTable(QWidget* window, shell::ToolWindows& windows, codebar::CodeSettings& settings)
{
    // The cast holds because only the fBaudTable row of factories() carries this link. With window
    // as context object the connection ends when that window is destroyed; windows and settings
    // are captured by reference and must outlive it.
    QObject::connect(static_cast<baudtable::BaudTableWindow*>(window),
        &baudtable::BaudTableWindow::rateChosen, window,
        [&windows, &settings](bool eusart, const QString& osc, const QString& baud) {
            QWidget* target = openTool(
                windows, settings, toolOf(eusart ? QStringLiteral("fEUSART") : QStringLiteral("fUSART")));
            // The form name picked above decides the real type of target, so both choices must
            // test the same flag.
            if (eusart)
                static_cast<serial::EusartWindow*>(target)->enterRate(osc, baud);
            else
                static_cast<serial::UsartWindow*>(target)->enterRate(osc, baud);
        });
}

// A window of type W on the program's code bar settings.
template <class W> QWidget* build(codebar::CodeSettings& settings) { return new W(settings); }

// The window of each tool of the tool table that has one, by form name.
struct WindowFactory {
    std::string_view form;
    std::function<QWidget*(codebar::CodeSettings& settings)> make;
    std::function<void(QWidget* window, shell::ToolWindows& windows, codebar::CodeSettings& settings)>
        link {};
};

const std::vector<WindowFactory>& factories()
{
    // tools() joins this list to the tool table by form name, so the names must match letter for
    // letter. Rows without a third entry leave link empty, which openTool tests before calling.
    static const std::vector<WindowFactory> list {
        {"fTimer", build<timer::TimerWindow>},
        {"fTimerHelper", build<timer::TimerHelperWindow>},
        {"fUSART", build<serial::UsartWindow>},
        {"fEUSART", build<serial::EusartWindow>},
        {"fSerinSerout2", build<serial::SerinSerout2Window>},
        {"fPWM", build<pwm::PwmWindow>},
        {"fMinADTime", build<adc::AdWindow>},
        {"fComparator", build<comparator::ComparatorWindow>},
        {"fCustomCharacter", build<lcdchar::CustomCharacterWindow>},
        {"fBaudTable", build<baudtable::BaudTableWindow>, linkBaudTable},
        {"fPeriodTimer", build<period::PeriodTimerWindow>},
    };
    return list;
}

} // namespace

const std::vector<Tool>& tools()
{
    // Built once, on the first call. The launcher's button handlers keep references to these rows,
    // so the list must not be rebuilt or grow later.
    static const std::vector<Tool> list = [] {
        std::vector<Tool> rows;
        for (const api::Tool& row : api::tools()) {
            if (!row.hasWindow())
                continue;
            // Each table row with a window needs a factory of the same form name here, since make
            // and link are read straight from the match.
            const auto factory = std::find_if(factories().begin(), factories().end(),
                [&row](const WindowFactory& f) { return f.form == row.form; });
            rows.push_back(
                {.button = QString::fromUtf8(row.button.data(), static_cast<qsizetype>(row.button.size())),
                    .caption = row.caption,
                    .form = QString::fromUtf8(row.form.data(), static_cast<qsizetype>(row.form.size())),
                    .slug = QString::fromUtf8(row.slug.data(), static_cast<qsizetype>(row.slug.size())),
                    .make = factory->make,
                    .link = factory->link,
                    .command = row.command});
        }
        return rows;
    }();
    return list;
}

QWidget* openTool(shell::ToolWindows& windows, codebar::CodeSettings& settings, const Tool& tool)
{
    return windows.open(
        tool.form,
        [&tool, &windows, &settings] {
            QWidget* window = tool.make(settings);
            // Linking belongs inside this builder. Done on each openTool call instead, it would
            // connect the same baud table again, and one chosen rate would be entered several
            // times.
            if (tool.link)
                tool.link(window, windows, settings);
            return window;
        },
        tool.slug);
}

QStringList closeOrder()
{
    QStringList order {AboutForm};
    for (const Tool& tool : tools())
        order.append(tool.form);
    // QString compares by code unit, with case counting, whatever the language: fPWM comes before
    // fPeriodTimer because 'W' sorts before 'e'.
    std::sort(order.begin(), order.end());
    return order;
}

} // namespace brevant::app
