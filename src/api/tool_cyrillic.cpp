// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include "cyrillic/lcd_codes.hpp"

namespace brevant::api::handlers {

namespace {

// Converts a text to character codes for the chosen display ROM and returns them as code to paste
// or as a result with its table. Both ways share one calculation and one formatter, and differ in
// the key that picks the format. A format name other than "c" or "basic" falls to the plain list.
kyrlo::Format formatOf(const std::string& name)
{
    return name == "c" ? kyrlo::Format::C : name == "basic" ? kyrlo::Format::Basic : kyrlo::Format::List;
}

} // namespace

Response cyrillic(Request& in)
{
    const std::string rom = in.choice("rom");
    const kyrlo::Result result = kyrlo::calculate({
        .text = in.text("text"),
        .rom = rom == "a02" ? kyrlo::Rom::EuropeanA02 : kyrlo::Rom::Cyrillic,
    });
    // The code Kyrlo copies in the chosen format.
    if (in.wantsCode())
        return codeResponse(kyrlo::pasteText(result, formatOf(in.code())));
    // Here the "format" key decides, not "code", which is empty at this point.
    const std::string codes = kyrlo::pasteText(result, formatOf(in.choice("format")));
    const kyrlo::Texts texts = kyrlo::texts(result);
    return resultOf({{"rom", rom}, {"codes", result.codes}, {"length", result.codes.size()},
                        {"missing", result.missing}, {"approximated", result.approximated},
                        {"texts", {{"codes", codes}, {"length_hex", texts.lengthHex}}}},
        tableText({{"codes", codes},
            {"length", std::to_string(result.codes.size()) + " (" + texts.lengthHex + "h)"},
            {"missing", joined(result.missing, " ")}, {"approximated", joined(result.approximated, " ")}}));
}

} // namespace brevant::api::handlers
