// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// How every front end reads a number it is given as text (an option of
// brevant-calc, a text in a request): as a window's key filter would have let
// it be typed. A quantity is digits with at most one decimal point, "," taken
// as the point ("9,6" is 9.6); a whole number is digits only, read in decimal
// ("010" is ten; "0x10" is refused). No sign, no blanks, no exponent, at least
// one digit. The value is then the windows' own reading (shell::readNumber), so
// a text of 400 digits is an infinity, which every core takes.

#include <optional>
#include <string_view>

namespace brevant::api {

enum class NumberForm { Quantity, Whole };

// The value, or nothing when the text is not a number of that form.
std::optional<double> readNumberText(std::string_view text, NumberForm form);

} // namespace brevant::api
