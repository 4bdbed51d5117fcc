// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Serial tools: the USART, EUSART and SERIN2/SEROUT2 calculators.
//
//   baud_rate.hpp            what the three windows share: the common rate list,
//                            the repair of the wanted-baud text, and the texts
//                            of calculated rates and errors
//   usart_calc.hpp           usart::  SPBRG for BRGH 0 and 1, the best match
//   eusart_calc.hpp          eusart:: the four BRG16/BRGH modes, the best matches
//   serin_serout2_calc.hpp   serin2:: the mode number of the software serial commands
//   baud_rate_group.hpp      the baud field, "KBaud" and the rate list as one
//                            widget, with what differs in it between the windows
//   *_window.hpp             the three windows
//
// An event travels the same way in every window: the baud-rate group (or an
// oscillator field, an option) repairs its text and asks the window to
// recalculate; the window reads the field texts with shell::readNumber into
// the tool's Inputs, calls its calculate() and texts(), and writes those texts
// into its fields. A copy button asks the tool's setup() for the facts (from
// the last result, or in the EUSART from the shown texts), hands them to the
// PIC BASIC dialect (snippets/basic_serial.hpp) and puts the CR LF text on
// the clipboard.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brevant::serial {

// The "Common baudrate" list, in its order; item 5 (9600) is selected at load.
inline constexpr std::array<std::string_view, 10> CommonBaudRates {
    "300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
inline constexpr int DefaultBaudItem = 5;

// How a validated baud text is repaired.
enum class BaudRepair {
    // Empty takes the selected list item's text; then 0 or less becomes "1".
    ListItemThenOne,
    // Empty, or a number of 0 or less (only a paste brings a "-"), becomes "9600".
    NineThousandSixHundred,
};

// The replacement of a baud field's text on validation, or nothing when the
// text stays.
std::optional<std::string> repairBaudText(
    std::string_view text, std::string_view selectedItem, BaudRepair rule);

// The wanted rate in baud: the field reads in thousands while "KBaud" is checked.
double wantedBaud(double fieldValue, bool kbaud);

// A calculated rate: plain number text, or in thousands followed by " K"
// while "KBaud" is checked (9615 -> "9.615 K"). Empty when not finite.
std::string calcBaudText(double baud, bool kbaud);

// The same text with its unit, as a code comment gives the rate: "9615 baud", "9.615 Kbaud".
std::string calcBaudWithUnit(double baud, bool kbaud);

// A signed error fraction with the mask "0.0#%": 0.0015625 -> "0.16%".
std::string errorText(double error);

// How far a rate error is from safe: up to 1 % plain, above 1 % and up to 2 %
// amber, above 2 % red. Receivers tolerate about 2 % in total, and the other
// end of the line takes its share. The error is judged as it is shown, so a
// field showing "1.0%" is never flagged.
enum class ErrorLevel { Plain, Amber, Red };

// The level of an error text as errorText writes it ("-1.35%"); an empty text is plain.
ErrorLevel errorLevel(std::string_view shownError);
ErrorLevel errorLevel(double error);

// Why an error is flagged, for its tooltip; empty for a plain one.
std::string errorLevelReason(ErrorLevel level);

} // namespace brevant::serial
