// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The timer helper page's search and field rules, as the window calls its
// core (timer/timer_helper.hpp). The request gives the matches in numbers;
// the window shows the core's own list texts, and so does the page:
//
//   timerHelperShown(osc, reload, delay, unit, device)
//       the fields' texts, the unit option (0 uSec, 1 mSec, 2 Hz, 3 KHz) and
//       the code bar's device: {delayText, unit, matches16, bits8, bits16}.
//       delayText is the moved frequency ("" when it stayed), unit the unit
//       then on, matches16 the number of 16-bit matches; bits8 and bits16
//       each {preloadList, prescalerList, calcList, errList, bestPreload,
//       bestPrescaler, bestErr}, the lists one CR LF ended line per match
//       (calcList an array of {number, unit}, quantity_val.hpp)
//   timerHelperRepairReload(text)   {text, position}: the reload field's text
//                                   after validation and its scroll bar's place
//   timerHelperRepairDelay(text)    the delay field's replacement, or "" when
//                                   it stays as typed

#include "timer/timer_helper.hpp"
#include "devices/device.hpp"
#include "quantity_val.hpp"
#include "shell/numtext.hpp"
#include "shell/repair.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;
namespace helper = brevant::timer::helper;
using brevant::shell::readNumber;

val passShown(const helper::PassTexts& p)
{
    val shown = val::object();
    shown.set("preloadList", p.preloadList);
    shown.set("prescalerList", p.prescalerList);
    shown.set("calcList", brevant::web::quantityVal(p.calcList));
    shown.set("errList", p.errList);
    shown.set("bestPreload", p.bestPreload);
    shown.set("bestPrescaler", p.bestPrescaler);
    shown.set("bestErr", p.bestErr);
    return shown;
}

val shownSearch(const std::string& osc, const std::string& reload, const std::string& delay, int unit,
    const std::string& device)
{
    const brevant::devices::Lookup found = brevant::devices::findDevice(device);
    const brevant::devices::Device& chosen = found.device ? *found.device : brevant::devices::genericDevice();
    const helper::Result r = helper::calculate({
        .oscMHz = readNumber(osc),
        .reload = readNumber(reload),
        .delay = readNumber(delay),
        .unit = unit >= 0 && unit <= 3 ? static_cast<helper::DelayUnit>(unit) : helper::DelayUnit::uSec,
        .maxPrescaler16 = brevant::devices::calculationRules(chosen).timer16MaxPrescaler,
    });
    const helper::Texts t = helper::texts(r);
    val shown = val::object();
    shown.set("delayText", t.delayText.value_or(std::string {}));
    shown.set("unit", static_cast<int>(r.unit));
    shown.set("matches16", static_cast<int>(r.bits16.matches.size()));
    shown.set("bits8", passShown(t.bits8));
    shown.set("bits16", passShown(t.bits16));
    return shown;
}

val repairReload(const std::string& text)
{
    const brevant::shell::Repair r = helper::validateReload(readNumber(text));
    val shown = val::object();
    shown.set("text", r.text.value_or(std::string {}));
    shown.set("position", r.scrollPosition);
    return shown;
}

std::string repairDelay(const std::string& text)
{
    return helper::validateDelay(readNumber(text)).value_or(std::string {});
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_timer_helper)
{
    emscripten::function("timerHelperShown", &shownSearch);
    emscripten::function("timerHelperRepairReload", &repairReload);
    emscripten::function("timerHelperRepairDelay", &repairDelay);
}
