// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Number texts shared by every calculator: how a field's text becomes a
// number, and how a number becomes the text of a field.
//
//   readNumber  the leading number of a field's text ("12.5.3" -> 12.5, "" -> 0)
//   plainText   a number put back into a field: 15 significant digits, "1E-05"
//   maskText    a result shown through a display mask such as "###0.0###"
//   roundTo15Digits  a number kept at 15 significant digits, as plainText shows it
//   roundEven   the conversion to a whole number, halves to the even neighbour
//   clampWhole  roundEven, then clamped in double to a range, so that a text of
//               400 digits (infinity) still gives a defined whole number
//   digitCount  how wide a whole number is written, for lining up a comment column
//
// None of them depends on the locale: "." is always the decimal point. A value
// that is not finite gives an empty text, never "nan" or "inf".

#include <concepts>
#include <string>
#include <string_view>

namespace brevant::shell {

// CR LF, the line end of every clipboard text and list. An array rather than
// a string_view, so that it can end a std::string sum: text + CrLf.
inline constexpr char CrLf[] = "\r\n";

// Blanks, tabs and line feeds are skipped wherever they stand; then an
// optional sign, digits with at most one ".", and an optional exponent
// ("1E-05", the form plainText writes). Reading stops at the first character
// that does not fit. No leading digits reads as 0; too many digits read as
// an infinity.
double readNumber(std::string_view text);

// Shortest form with at most 15 significant digits; exponent form from 1E+15
// and below 1E-04.
std::string plainText(double value);

template <std::integral T> std::string plainText(T value) { return std::to_string(value); }

// "0" is an always-shown digit, "#" a digit shown only when significant, "."
// the decimal point, "%" scales by 100 and is shown; any other character is
// shown as it stands. Rounding is half away from zero on the value's decimal
// digits at 15 significant digits, so 1.0005 with "0.000" gives 1.001.
std::string maskText(double value, std::string_view mask);

// The number nearest to value's 15 significant digits (0.1 + 0.2 -> 0.3), so
// that results equal at the shown precision compare as equal. Not finite stays
// as it is; a value whose rounding leaves the double range becomes infinite.
double roundTo15Digits(double value);

// Nearest whole number, exact halves to even: 2.5 -> 2, 3.5 -> 4.
double roundEven(double value);

// roundEven(value) clamped to lo..hi; a NaN gives lo.
long long clampWhole(double value, long long lo, long long hi);

// The digits of a whole number as written: 1 below 10 (and for any negative
// value), 2 below 100, and so on, at most `most`. Comments behind numbers of
// different widths are lined up by blanks counted from it.
int digitCount(double value, int most);

} // namespace brevant::shell
