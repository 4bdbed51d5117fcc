// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The period timer page's field rule: periodRepairWanted(text) is the text
// the wanted period or frequency field shows after validation, or "" when it
// stays as typed (period/period_calc.hpp).

#include "period/period_calc.hpp"
#include "shell/numtext.hpp"

#include <emscripten/bind.h>

#include <string>

namespace {

std::string repairWanted(const std::string& text)
{
    return brevant::period::validateWanted(brevant::shell::readNumber(text)).value_or(std::string {});
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_period) { emscripten::function("periodRepairWanted", &repairWanted); }
