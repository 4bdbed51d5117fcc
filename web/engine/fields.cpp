// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the windows do to a field's text when it is validated, for the pages:
// the number a field's text gives, and the oscillator rule.
//
//   fieldNumber(text)  the number the text begins with, in plain form, as a
//                      window reads a field ("12.5.3" -> "12.5", "" -> "0")
//   oscillator(text)   {text, exceeded}: what the oscillator field shows after
//                      validation, and whether the limit message comes first

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;

std::string fieldNumber(const std::string& text)
{
    return brevant::shell::plainText(brevant::shell::readNumber(text));
}

val oscillator(const std::string& text)
{
    const brevant::shell::OscillatorSetting osc
        = brevant::shell::applyOscillatorRule(brevant::shell::readNumber(text));
    val shown = val::object();
    shown.set("text", brevant::shell::plainText(osc.mhz));
    shown.set("exceeded", osc.exceeded);
    shown.set("limit", brevant::shell::MaxOsc);
    return shown;
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_fields)
{
    emscripten::function("fieldNumber", &fieldNumber);
    emscripten::function("oscillator", &oscillator);
}
