// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// A core's quantity as a page gets it, {number, unit}: the unit as its English
// word, which the page looks up in its texts (context "Units") as the window
// does through its translations. A list is an array of them, one a line.

#include "shell/quantity.hpp"

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace brevant::web {

inline emscripten::val quantityVal(const shell::Quantity& q)
{
    emscripten::val out = emscripten::val::object();
    out.set("number", q.number);
    out.set("unit", std::string(shell::unitWord(q.unit)));
    return out;
}

inline emscripten::val quantityVal(const std::vector<shell::Quantity>& list)
{
    emscripten::val out = emscripten::val::array();
    for (const shell::Quantity& q : list)
        out.call<void>("push", quantityVal(q));
    return out;
}

} // namespace brevant::web
