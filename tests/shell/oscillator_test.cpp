// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/oscillator.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace brevant::shell {
namespace {

struct OscCase {
    const char* name;
    double given;
    double stored;
    bool message;
};

class OscillatorRule : public testing::TestWithParam<OscCase> { };

TEST_P(OscillatorRule, GivesTheCorrectedValue)
{
    const OscillatorSetting osc = applyOscillatorRule(GetParam().given);
    EXPECT_EQ(osc.mhz, GetParam().stored);
    EXPECT_EQ(osc.exceeded, GetParam().message);
}

// A negative clock only comes from a paste; it is taken as 0 is, without a message.
INSTANTIATE_TEST_SUITE_P(Examples, OscillatorRule,
    testing::Values(OscCase {"ZeroBecomesOne", 0.0, 1.0, false},
        OscCase {"NotANumberBecomesOne", std::nan(""), 1.0, false},
        OscCase {"LimitAccepted", 64.0, 64.0, false}, OscCase {"AboveLimitClamped", 64.5, 64.0, true},
        OscCase {"InfinityClamped", HUGE_VAL, 64.0, true}, OscCase {"NegativeBecomesOne", -4.0, 1.0, false},
        OscCase {"NegativeInfinityBecomesOne", -HUGE_VAL, 1.0, false}, OscCase {"Ordinary", 7.5, 7.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::shell
