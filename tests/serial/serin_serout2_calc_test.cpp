// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serin_serout2_calc.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace brevant::serial {
namespace {

using serin2::Parity;

// The options; the baud rate comes from the row.
constexpr serin2::Inputs Plain {};
constexpr serin2::Inputs Inverted {.trueLevels = false};
constexpr serin2::Inputs OpenInvertedEven {.driven = false, .trueLevels = false, .parity = Parity::Even};
constexpr serin2::Inputs Odd {.parity = Parity::Odd};
constexpr serin2::Inputs Even {.parity = Parity::Even};
constexpr serin2::Inputs Open {.driven = false};

// A row keeps the baud rate apart from the options, so one options constant serves several rates.
// An empty mode text stands for a value out of range.
struct ModeCase {
    const char* name;
    double baud;
    serin2::Inputs options;
    std::string mode;
    // No value goes with an empty mode, whichever parity is chosen: the result then leaves open
    // whether the button shows.
    std::optional<bool> oddButton;
};

class CalculateMode : public testing::TestWithParam<ModeCase> { };

TEST_P(CalculateMode, AddsTheFlagBitsToTheBitTime)
{
    serin2::Inputs in = GetParam().options;
    in.baud = GetParam().baud;
    const serin2::Texts t = serin2::texts(serin2::calculate(in));
    EXPECT_EQ(t.mode, GetParam().mode);
    EXPECT_EQ(t.oddParityOffered, GetParam().oddButton);
}

// The modes fit floor(1000000 / baud - 20) plus 8192 for parity, 16384 for inverted and 32768 for
// open. At 9600 baud, 104.17 - 20 gives 84, and with the three flags 84 + 57344 = 57428. The range
// check comes after the flags are added: at 57600 baud -3 alone is empty, but 32768 - 3 = 32765 is
// shown. Odd and even set the same bit, so the button is what tells them apart. At 100 baud the
// bit time of 9980 is shown although it reaches into the parity bit.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalculateMode,
    testing::Values(ModeCase {"Plain9600", 9600, Plain, "84", false},
        ModeCase {"Inverted9600", 9600, Inverted, "16468", false},
        ModeCase {"OpenInvertedEven9600", 9600, OpenInvertedEven, "57428", false},
        ModeCase {"Odd2400ShowsButton", 2400, Odd, "8588", true},
        ModeCase {"Odd9600", 9600, Odd, "8276", true},
        ModeCase {"Even9600HidesButton", 9600, Even, "8276", false},
        ModeCase {"Plain300", 300, Plain, "3313", false}, ModeCase {"Plain19200", 19200, Plain, "32", false},
        ModeCase {"Plain38400", 38400, Plain, "6", false},
        // -2.64 floors to -3, not to -2.
        ModeCase {"NegativeBitTimeIsEmpty", 57600, Plain, "", std::nullopt},
        ModeCase {"OpenLiftsNegativeBitTime", 57600, Open, "32765", false},
        ModeCase {"Plain115200IsEmpty", 115200, Plain, "", std::nullopt},
        ModeCase {"BitTimeRunsIntoFlags", 100, Plain, "9980", false},
        ModeCase {"HalfBaudIsTooLong", 0.5, Plain, "", std::nullopt},
        ModeCase {"OddButEmptyKeepsButton", 0.5, Odd, "", std::nullopt},
        // The parity bit lifts -12 back into range.
        ModeCase {"Odd115200", 115200, Odd, "8180", true},
        ModeCase {"InfiniteBaud", std::numeric_limits<double>::infinity(), Open, "32748", false},
        ModeCase {"TinyBaudOverflows", 1e-310, Plain, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::serial
