// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The device list's call beside the `devices` request:
//
//   nearestDevices(text)  the table's names nearest to the text, the closest
//                         first (devices::nearestDevices): what the list offers
//                         when its filter matches no name, and what brevant-calc
//                         names for a device it does not know

#include "devices/device.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace {

using emscripten::val;

val nearestDevices(const std::string& text)
{
    val names = val::array();
    for (const std::string_view name : brevant::devices::nearestDevices(text))
        names.call<void>("push", std::string(name));
    return names;
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_devices) { emscripten::function("nearestDevices", &nearestDevices); }
