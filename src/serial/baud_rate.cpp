// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/baud_rate.hpp"

#include "shell/numtext.hpp"

#include <cmath>

namespace brevant::serial {

std::optional<std::string> repairBaudText(
    std::string_view text, std::string_view selectedItem, BaudRepair rule)
{
    if (rule == BaudRepair::NineThousandSixHundred) {
        // A rate cannot be negative: a pasted "-" is repaired as 0 is.
        if (text.empty() || !(shell::readNumber(text) > 0))
            return "9600";
        return std::nullopt;
    }
    // An empty field takes the selected list item.
    const std::string_view used = text.empty() ? selectedItem : text;
    // A NaN cannot come from readNumber, but would divide as badly as 0.
    if (!(shell::readNumber(used) > 0))
        return std::string("1");
    if (text.empty())
        return std::string(selectedItem);
    return std::nullopt;
}

double wantedBaud(double fieldValue, bool kbaud) { return kbaud ? fieldValue * 1000 : fieldValue; }

std::string calcBaudText(double baud, bool kbaud)
{
    if (!std::isfinite(baud))
        return {};
    return kbaud ? shell::plainText(baud / 1000) + " K" : shell::plainText(baud);
}

std::string calcBaudWithUnit(double baud, bool kbaud)
{
    return calcBaudText(baud, kbaud) + (kbaud ? "baud" : " baud");
}

std::string errorText(double error) { return shell::maskText(error, "0.0#%"); }

ErrorLevel errorLevel(std::string_view shownError)
{
    const double percent = std::fabs(shell::readNumber(shownError));
    if (percent > 2)
        return ErrorLevel::Red;
    return percent > 1 ? ErrorLevel::Amber : ErrorLevel::Plain;
}

ErrorLevel errorLevel(double error) { return errorLevel(errorText(error)); }

std::string errorLevelReason(ErrorLevel level)
{
    switch (level) {
    case ErrorLevel::Amber:
        return "Above 1 %: receivers tolerate about 2 % in total, and the other end takes its share";
    case ErrorLevel::Red:
        return "Above 2 %: more than a receiver tolerates in total, this rate is likely to fail";
    case ErrorLevel::Plain:
        break;
    }
    return {};
}

} // namespace brevant::serial
