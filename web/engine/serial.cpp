// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the serial windows do with their field texts beyond the requests, for
// the serial pages:
//
//   serialBaudList()                   {items, start}: the "Common baudrate" list
//                                      and the item selected when a window opens
//   serialRepairBaud(text, selected, rule)
//                                      the baud field's text after validation, or
//                                      "" when it stays; rule "list-item" (USART,
//                                      EUSART: empty takes the selected item, then
//                                      0 or less is "1") or "9600" (SERIN2/SEROUT2)
//   serialErrorLevel(shownError)       {level: "plain" | "amber" | "red", reason}:
//                                      how an error field is flagged
//   usartCopy(form, osc, baud, kbaud)  the text a copy button of the USART window
//                                      copies (form "basic" or "basic-registers"),
//                                      with the oscillator and baud texts as the
//                                      fields hold them
//   eusartShown(osc, baud, kbaud, device, locationEmpty)
//                                      what the EUSART window shows beside the
//                                      request's modes and final best match: the
//                                      best match of each pair, whether the device
//                                      has the BRG16 modes (and its name), and what the
//                                      calculation does to the BRG16 location and
//                                      the copy buttons (copy: true, false, or
//                                      null when they keep their state)
//   eusartCopy(form, final, location, baud, osc, kbaud)
//                                      the text a copy button of the EUSART window
//                                      copies, read from the final best match as
//                                      shown ({error, calc_baud, spbrg, spbrgh,
//                                      brgh, brg16}) and the texts as they stand
//
// The texts of the fields go in as they stand: each call reads them as the
// window reads its fields.

#include "devices/device.hpp"
#include "serial/baud_rate.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/usart_calc.hpp"
#include "shell/numtext.hpp"
#include "snippets/basic_serial.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;
namespace serial = brevant::serial;
using brevant::shell::readNumber;

val baudList()
{
    val items = val::array();
    for (std::string_view item : serial::CommonBaudRates)
        items.call<void>("push", std::string(item));
    val list = val::object();
    list.set("items", items);
    list.set("start", serial::DefaultBaudItem);
    return list;
}

std::string repairBaud(const std::string& text, const std::string& selected, const std::string& rule)
{
    const serial::BaudRepair repair
        = rule == "9600" ? serial::BaudRepair::NineThousandSixHundred : serial::BaudRepair::ListItemThenOne;
    return serial::repairBaudText(text, selected, repair).value_or(std::string {});
}

val errorLevel(const std::string& shownError)
{
    const serial::ErrorLevel level = serial::errorLevel(shownError);
    val flagged = val::object();
    flagged.set("level",
        std::string(level == serial::ErrorLevel::Red ? "red"
                : level == serial::ErrorLevel::Amber ? "amber"
                                                     : "plain"));
    flagged.set("reason", serial::errorLevelReason(level));
    return flagged;
}

std::string usartCopy(const std::string& form, const std::string& osc, const std::string& baud, bool kbaud)
{
    const serial::usart::Result r = serial::usart::calculate(
        {.oscMHz = readNumber(osc), .baud = serial::wantedBaud(readNumber(baud), kbaud), .kbaud = kbaud});
    const brevant::snippets::UsartSetup setup = serial::usart::setup(r, baud, osc);
    return form == "basic-registers" ? brevant::snippets::basic::usartRegisters(setup)
                                     : brevant::snippets::basic::usartDefines(setup);
}

const brevant::devices::Device& deviceNamed(const std::string& name)
{
    const brevant::devices::Lookup found = brevant::devices::findDevice(name);
    return found.device != nullptr ? *found.device : brevant::devices::allDevices().front();
}

val bestTexts(const serial::eusart::BestTexts& best, bool sixteenBit)
{
    val shown = val::object();
    shown.set("error", best.error);
    shown.set("calc_baud", best.calcBaud);
    shown.set("spbrg", best.spbrg);
    if (sixteenBit)
        shown.set("spbrgh", best.spbrgh);
    shown.set("brgh", best.brgh);
    return shown;
}

val eusartShown(const std::string& osc, const std::string& baud, bool kbaud, const std::string& device,
    bool locationEmpty)
{
    const brevant::devices::Device& chosen = deviceNamed(device);
    const bool brg16 = brevant::devices::calculationRules(chosen).brg16Modes;
    const serial::eusart::Result r = serial::eusart::calculate({.oscMHz = readNumber(osc),
        .baud = serial::wantedBaud(readNumber(baud), kbaud),
        .kbaud = kbaud,
        .hasBrg16 = brg16});
    const serial::eusart::Texts t = serial::eusart::texts(r);
    const serial::eusart::Enabling enabling = serial::eusart::enablingAfter(r.outcome, locationEmpty);
    val shown = val::object();
    shown.set("best8", bestTexts(t.best8, false));
    shown.set("best16", bestTexts(t.best16, true));
    shown.set("brg16", brg16);
    shown.set("device", std::string(chosen.name.view()));
    shown.set("location", enabling.location);
    shown.set("copy", enabling.copyButtons ? val(*enabling.copyButtons) : val::null());
    return shown;
}

std::string text(const val& object, const char* key)
{
    const val v = object[key];
    return v.isString() ? v.as<std::string>() : std::string {};
}

std::string eusartCopy(const std::string& form, const val& final, const std::string& location,
    const std::string& baud, const std::string& osc, bool kbaud)
{
    const serial::eusart::FinalTexts shown {.error = text(final, "error"),
        .calcBaud = text(final, "calc_baud"),
        .spbrg = text(final, "spbrg"),
        .spbrgh = text(final, "spbrgh"),
        .brgh = text(final, "brgh"),
        .brg16 = text(final, "brg16")};
    const brevant::snippets::EusartSetup setup = serial::eusart::setup(shown, location, baud, osc, kbaud);
    return form == "basic-registers" ? brevant::snippets::basic::eusartRegisters(setup)
                                     : brevant::snippets::basic::eusartDefines(setup);
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_serial)
{
    emscripten::function("serialBaudList", &baudList);
    emscripten::function("serialRepairBaud", &repairBaud);
    emscripten::function("serialErrorLevel", &errorLevel);
    emscripten::function("usartCopy", &usartCopy);
    emscripten::function("eusartShown", &eusartShown);
    emscripten::function("eusartCopy", &eusartCopy);
}
