// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Kyrlo's page calls: what its window shows that the cyrillic request does
// not carry as the window shows it.
//
//   kyrloLetters()            the 66 letters the codes field starts with
//   kyrloReplaced(text, rom)  {missing, approximated}: the characters the display
//                             lacks and those it shows by a look-alike, each list
//                             with a blank between its characters (rom "cyrillic"
//                             or "a02")

#include "cyrillic/lcd_codes.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;

std::string letters() { return kyrlo::tableLetters(); }

val replaced(const std::string& text, const std::string& rom)
{
    const kyrlo::Texts shown = kyrlo::texts(kyrlo::calculate(
        {.text = text, .rom = rom == "a02" ? kyrlo::Rom::EuropeanA02 : kyrlo::Rom::Cyrillic}));
    val lists = val::object();
    lists.set("missing", shown.missing);
    lists.set("approximated", shown.approximated);
    return lists;
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_kyrlo)
{
    emscripten::function("kyrloLetters", &letters);
    emscripten::function("kyrloReplaced", &replaced);
}
