// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The timer calculator page's field rules, as the window's scroll-bound
// fields apply them (timer/timer_calc.hpp):
//
//   timerRepairPreload(text, is8Bit)   {text, position}: the preload field's
//                                      replacement text ("" when it stays as
//                                      typed) and where its scroll bar goes
//   timerRepairReload(text)            the same for the reload field
//   timerPreloadText(position, is8Bit) the preload the scroll bar at that
//                                      position shows, as plain number text
//   timerPreloadRange(is8Bit)          {min, max}: the preload scroll bar's range

#include "shell/numtext.hpp"
#include "shell/repair.hpp"
#include "timer/timer_calc.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;
namespace calculator = brevant::timer::calculator;

val repaired(const brevant::shell::Repair& r)
{
    val shown = val::object();
    shown.set("text", r.text.value_or(std::string {}));
    shown.set("position", r.scrollPosition);
    return shown;
}

val repairPreload(const std::string& text, bool is8Bit)
{
    return repaired(calculator::validatePreload(brevant::shell::readNumber(text), is8Bit));
}

val repairReload(const std::string& text)
{
    return repaired(calculator::validateReload(brevant::shell::readNumber(text)));
}

std::string preloadText(int position, bool is8Bit)
{
    return brevant::shell::plainText(calculator::preloadFromScroll(position, is8Bit));
}

val preloadRange(bool is8Bit)
{
    val range = val::object();
    range.set("min", calculator::preloadScrollMin(is8Bit));
    range.set("max", calculator::preloadScrollMax(is8Bit));
    return range;
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_timer)
{
    emscripten::function("timerRepairPreload", &repairPreload);
    emscripten::function("timerRepairReload", &repairReload);
    emscripten::function("timerPreloadText", &preloadText);
    emscripten::function("timerPreloadRange", &preloadRange);
}
