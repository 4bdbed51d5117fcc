// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The A/D page's field rule: adcRepairImpedance(text) is the text the
// impedance field shows after validation, or "" when it stays as typed.

#include "adc/ad_calc.hpp"
#include "shell/numtext.hpp"

#include <emscripten/bind.h>

#include <string>

namespace {

std::string repairImpedance(const std::string& text)
{
    return brevant::adc::repairImpedance(brevant::shell::readNumber(text)).value_or(std::string {});
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_adc) { emscripten::function("adcRepairImpedance", &repairImpedance); }
