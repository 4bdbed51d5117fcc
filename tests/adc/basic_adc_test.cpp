// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/basic_adc.hpp"

#include "adc/ad_calc.hpp"

#include <gtest/gtest.h>

#include <string>

namespace brevant::adc {
namespace {

// Checks the PBP DEFINE lines for the clipboard, from the inputs through calculate and setup to
// adcDefines. Each case compares the whole text, including blanks and CRLF line ends, with no line
// end after the last line. The number of blanks in a case's name is the padding behind the
// ADC_BITS value.
struct ClipboardCase {
    const char* name;
    Inputs in;
    bool eightBits;
    const char* text;
};

class ClipboardText : public testing::TestWithParam<ClipboardCase> { };

TEST_P(ClipboardText, JoinsResolutionClockAndSamplingLines)
{
    // setup takes the resolution as a bit count, so the flag becomes 8 or 10 here.
    EXPECT_EQ(snippets::basic::adcDefines(setup(calculate(GetParam().in), GetParam().eightBits ? 8 : 10)),
        GetParam().text);
}

// The comments line up one blank behind the longest line, ADC_SAMPLEUS, so its digits set the
// padding. With 11 the BITS line gets five blanks, with 3 four, with 100 six and with 1000 seven.
// An 8 is written with a blank before it to be as wide as 10. The impedances are chosen for the
// digit count: 117000 * 840 / 1e6 + 1 = 99.28 -> 100.
INSTANTIATE_TEST_SUITE_P(Lines, ClipboardText,
    testing::Values(ClipboardCase {"StartValuesFiveBlanks", {20, 10, true}, false,
                        "DEFINE ADC_BITS 10     ' ADCIN resolution  (Bits)\r\n"
                        "DEFINE ADC_CLOCK 2     ' ADC clock source  (Fosc/32)\r\n"
                        "DEFINE ADC_SAMPLEUS 11 ' ADC sampling time (uSec)"},
        ClipboardCase {"EightBitsFourBlanks", {4, 1, true}, true,
            "DEFINE ADC_BITS  8    ' ADCIN resolution  (Bits)\r\n"
            "DEFINE ADC_CLOCK 1    ' ADC clock source  (Fosc/8)\r\n"
            "DEFINE ADC_SAMPLEUS 3 ' ADC sampling time (uSec)"},
        ClipboardCase {"TenMicrosecondsFiveBlanks", {20, 9, true}, false,
            "DEFINE ADC_BITS 10     ' ADCIN resolution  (Bits)\r\n"
            "DEFINE ADC_CLOCK 2     ' ADC clock source  (Fosc/32)\r\n"
            "DEFINE ADC_SAMPLEUS 10 ' ADC sampling time (uSec)"},
        ClipboardCase {"HundredMicrosecondsSixBlanks", {20, 116, true}, true,
            "DEFINE ADC_BITS  8      ' ADCIN resolution  (Bits)\r\n"
            "DEFINE ADC_CLOCK 2      ' ADC clock source  (Fosc/32)\r\n"
            "DEFINE ADC_SAMPLEUS 100 ' ADC sampling time (uSec)"},
        ClipboardCase {"ThousandMicrosecondsSevenBlanks", {20, 1188, true}, false,
            "DEFINE ADC_BITS 10       ' ADCIN resolution  (Bits)\r\n"
            "DEFINE ADC_CLOCK 2       ' ADC clock source  (Fosc/32)\r\n"
            "DEFINE ADC_SAMPLEUS 1000 ' ADC sampling time (uSec)"},
        ClipboardCase {"RcClock", {41, 10, true}, false,
            "DEFINE ADC_BITS 10     ' ADCIN resolution  (Bits)\r\n"
            "DEFINE ADC_CLOCK 7     ' ADC clock source  (Frc)\r\n"
            "DEFINE ADC_SAMPLEUS 11 ' ADC sampling time (uSec)"},
        ClipboardCase {"FoscBy64", {40, 10, true}, false,
            "DEFINE ADC_BITS 10     ' ADCIN resolution  (Bits)\r\n"
            "DEFINE ADC_CLOCK 6     ' ADC clock source  (Fosc/64)\r\n"
            "DEFINE ADC_SAMPLEUS 11 ' ADC sampling time (uSec)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::adc
