// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/basic_adc.hpp"

#include "shell/numtext.hpp"

namespace brevant::snippets::basic {

std::string adcDefines(const AdcSetup& setup)
{
    // Blanks that line the clock and resolution comments up under the comment
    // of the sampling line, whose number is as wide as Tacq.
    const std::string fill(static_cast<std::size_t>(3 + shell::digitCount(setup.tacqUs, 4)), ' ');
    const std::string bits = setup.bits == 8 ? "DEFINE ADC_BITS  8" : "DEFINE ADC_BITS 10";
    return bits + fill + "' ADCIN resolution  (Bits)" + shell::CrLf + "DEFINE ADC_CLOCK "
        + shell::plainText(setup.adcs) + fill + "' ADC clock source  (" + setup.clockSource + ")"
        + shell::CrLf + "DEFINE ADC_SAMPLEUS " + shell::plainText(setup.tacqUs)
        + " ' ADC sampling time (uSec)";
}

} // namespace brevant::snippets::basic
