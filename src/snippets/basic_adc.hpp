// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// PIC BASIC dialect of the A/D set-up: the three DEFINE lines of the
// compiler's ADCIN command.

#include "snippets/adc_setup.hpp"

#include <string>

namespace brevant::snippets::basic {

// The resolution line, the clock line and the sampling line joined by CR LF,
// with no line break after the last; the comments stand in one column:
//   DEFINE ADC_BITS 10     ' ADCIN resolution  (Bits)
//   DEFINE ADC_CLOCK 2     ' ADC clock source  (Fosc/32)
//   DEFINE ADC_SAMPLEUS 11 ' ADC sampling time (uSec)
std::string adcDefines(const AdcSetup& setup);

} // namespace brevant::snippets::basic
