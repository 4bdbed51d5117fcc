// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A periodic Timer2, Timer4 or Timer6 interrupt in C and assembly.

#include "snippets/generate.hpp"

namespace brevant::snippets {

Generated periodCode(const PeriodSetup&, const devices::Device&, Dialect)
{
    return {std::nullopt, "the period timer's code is not built yet"};
}

} // namespace brevant::snippets
