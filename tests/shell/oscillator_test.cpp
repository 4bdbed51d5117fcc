// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/oscillator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace brevant::shell {
namespace {

struct OscCase {
    const char* name;
    double given;
    double stored;
    bool message;
};

class SetOscillatorRule : public testing::TestWithParam<OscCase> { };

TEST_P(SetOscillatorRule, StoresTheCorrectedValue)
{
    setMaxOsc(64);
    std::vector<std::string> prompts;
    SetOscillator(GetParam().given, [&](const std::string& p) { prompts.push_back(p); });
    EXPECT_EQ(SharedOsc(), GetParam().stored);
    if (GetParam().message) {
        ASSERT_EQ(prompts.size(), 1U);
        EXPECT_EQ(prompts[0], "As now maximum allowed is 64 MHz");
    } else {
        EXPECT_TRUE(prompts.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SetOscillatorRule,
    testing::Values(OscCase {"ZeroBecomesOne", 0.0, 1.0, false},
        OscCase {"NotANumberBecomesOne", std::nan(""), 1.0, false},
        OscCase {"LimitAccepted", 64.0, 64.0, false}, OscCase {"AboveLimitClamped", 64.5, 64.0, true},
        OscCase {"InfinityClamped", HUGE_VAL, 64.0, true}, OscCase {"NegativeKept", -4.0, -4.0, false},
        OscCase {"Ordinary", 7.5, 7.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetOscillatorRule, PromptFollowsTheLimit)
{
    setMaxOsc(40);
    EXPECT_EQ(oscillatorLimitPrompt(), "As now maximum allowed is 40 MHz");
    setMaxOsc(64);
}

} // namespace
} // namespace brevant::shell
