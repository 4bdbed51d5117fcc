// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What the tests of generated code share: a device of the table by name, and an expected text
// written as its lines, each ended in CR LF as the code is copied.

#include "devices/device.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace brevant::test {

inline const devices::Device& device(std::string_view name) { return *devices::findDevice(name).device; }

inline std::string lines(std::initializer_list<const char*> list)
{
    std::string out;
    for (const char* line : list)
        out += std::string(line) + "\r\n";
    return out;
}

} // namespace brevant::test
