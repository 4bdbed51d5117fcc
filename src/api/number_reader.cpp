// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/number_reader.hpp"

#include "shell/numtext.hpp"

#include <string>

namespace brevant::api {

std::optional<double> readNumberText(std::string_view text, NumberForm form)
{
    std::string point;
    point.reserve(text.size());
    int points = 0;
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
            point += c;
        } else if (form == NumberForm::Quantity && (c == '.' || c == ',')) {
            // Points are only counted here and judged after the loop, so "1,5.2" is read to its
            // end and then refused for having two.
            ++points;
            point += '.';
        } else {
            return std::nullopt;
        }
    }
    // One digit anywhere is enough: "5." and ".5" pass, while "." alone and an empty text give
    // nothing.
    if (!digit || points > 1)
        return std::nullopt;
    return shell::readNumber(point);
}

} // namespace brevant::api
