// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The PWM page's columns, as the window's CalcPWM and CalcDuty fill them:
//
//   pwmColumns(period, duty)  period: {osc, frequency, kHz, device}, the field
//                             texts of the last full calculation; duty: {osc,
//                             duty}, the texts as they stand now. Gives every
//                             shown text (each column's lines joined by "\n",
//                             as the window shows them), matched, the
//                             prescaler of each line and how many
//                             prescalers the device has.
//   pwmRepairFrequency(text)  the frequency field's text after validation,
//                             or "" when it stays as typed
//   pwmRepairDuty(text)       {text, position}: the duty field's replacement
//                             text ("" for none) and where its bar goes

#include "api/table_text.hpp"
#include "devices/device.hpp"
#include "pwm/pwm_calc.hpp"
#include "quantity_val.hpp"
#include "shell/numtext.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using emscripten::val;
namespace pwm = brevant::pwm;
using brevant::shell::readNumber;

// A column's CR LF lines as the window's list shows them.
std::string shown(const std::string& lines)
{
    return brevant::api::joined(brevant::api::listLines(lines), "\n");
}

const brevant::devices::Device& deviceNamed(const std::string& name)
{
    const brevant::devices::Lookup found = brevant::devices::findDevice(name);
    return found.device != nullptr ? *found.device : brevant::devices::genericDevice();
}

val columns(const val& period, const val& duty)
{
    const std::vector<int> prescalers
        = brevant::devices::calculationRules(deviceNamed(period["device"].as<std::string>()))
              .timer2Prescalers;
    const pwm::Result r = pwm::calculate(pwm::Inputs {
        .oscMHz = readNumber(period["osc"].as<std::string>()),
        .frequency = readNumber(period["frequency"].as<std::string>()),
        .kHz = period["kHz"].as<bool>(),
        .prescalers = prescalers,
    });
    const pwm::DutyResult d = pwm::calculate(pwm::DutyInputs {
        .slotTable = r.slotTable,
        .dutyPercent = readNumber(duty["duty"].as<std::string>()),
        .oscMHz = readNumber(duty["osc"].as<std::string>()),
    });
    const pwm::Texts t = pwm::texts(r);
    const pwm::DutyTexts dt = pwm::texts(d);
    val out = val::object();
    out.set("minFrequency", brevant::web::quantityVal(t.minFrequency));
    out.set("maxFrequency", brevant::web::quantityVal(t.maxFrequency));
    out.set("frequencies", brevant::web::quantityVal(t.frequencies));
    out.set("prescalers", shown(t.prescalers));
    out.set("resolutions", brevant::web::quantityVal(t.resolutions));
    out.set("maxDutyValues", shown(t.maxDutyValues));
    out.set("dutySteps", shown(t.dutySteps));
    out.set("pr2Values", shown(t.pr2Values));
    out.set("dutyRegisters", shown(dt.dutyRegisters));
    out.set("dutyCycles", shown(dt.dutyCycles));
    out.set("matched", r.matchCount > 0);
    out.set("prescalerCount", static_cast<int>(std::min(prescalers.size(), pwm::MaxPrescalers)));
    val lines = val::array();
    for (const pwm::DutyLine& line : d.lines)
        lines.call<void>("push", line.prescaler);
    out.set("lines", lines);
    return out;
}

std::string repairFrequency(const std::string& text)
{
    return pwm::repairFrequency(readNumber(text)).value_or(std::string {});
}

val repairDuty(const std::string& text)
{
    const brevant::shell::Repair r = pwm::repairDuty(readNumber(text));
    val out = val::object();
    out.set("text", r.text.value_or(std::string {}));
    out.set("position", r.scrollPosition);
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_pwm)
{
    emscripten::function("pwmColumns", &columns);
    emscripten::function("pwmRepairFrequency", &repairFrequency);
    emscripten::function("pwmRepairDuty", &repairDuty);
}
