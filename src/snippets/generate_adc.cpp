// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/generate.hpp"

namespace brevant::snippets {

// Not built yet.
Generated adcCode(const AdcSetup&, const devices::Device&, Dialect)
{
    return {std::nullopt, "not available yet"};
}

} // namespace brevant::snippets
