// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

#include "cyrillic/lcd_codes.hpp"

#include <map>

namespace brevant::cli {
namespace {

// Converts a line of text to LCD character codes and prints them with the characters that were
// missing or approximated. These options are filled by CLI11 and read by the action through a
// shared pointer. The action maps the ROM and format names to enum values, calculates once, and
// builds both the JSON and the table from that result.
struct CyrillicOptions {
    std::string text;
    std::string rom = "cyrillic";
    std::string format = "list";
};

// Puts a blank before each entry once the text is no longer empty: "a" and "b" give "a b", and an
// empty list gives an empty cell.
std::string joined(const std::vector<std::string>& characters)
{
    std::string text;
    for (const std::string& c : characters)
        text += (text.empty() ? "" : " ") + c;
    return text;
}

} // namespace

Command cyrillicCommand()
{
    // Owned jointly by both lambdas, since CLI11 writes through references to its members after
    // this function has returned.
    auto options = std::make_shared<CyrillicOptions>();
    return {
        .name = "cyrillic",
        .description = "Kyrlo: the HD44780 character codes of a line of text",
        .options =
            [options](CLI::App& app) {
                app.add_option("TEXT", options->text, "The text, in UTF-8")->required();
                app.add_option("--rom", options->rom, "The display's character ROM")
                    ->check(CLI::IsMember({"cyrillic", "a02"}));
                app.add_option("--format", options->format, "How the codes are written")
                    ->check(CLI::IsMember({"list", "c", "basic"}));
            },
        .action =
            [options](const Common& common, const Output& output) {
                // The empty list offers no --code form; the written form of the codes is chosen
                // with --format instead.
                checkCodeForm(common, {});
                // Only "a02" selects the European ROM; the default and the other accepted name
                // give Cyrillic.
                const kyrlo::Result result = kyrlo::calculate({
                    .text = options->text,
                    .rom = options->rom == "a02" ? kyrlo::Rom::EuropeanA02 : kyrlo::Rom::Cyrillic,
                });
                // The keys must match the names IsMember accepts for --format: at() throws
                // std::out_of_range for a name without an entry, and that is not a UsageError.
                static const std::map<std::string, kyrlo::Format> formats {
                    {"list", kyrlo::Format::List}, {"c", kyrlo::Format::C}, {"basic", kyrlo::Format::Basic}};
                const std::string codes = kyrlo::pasteText(result, formats.at(options->format));
                const kyrlo::Texts texts = kyrlo::texts(result);
                if (common.json) {
                    // The codes appear twice: "codes" holds the values from the result, while
                    // texts.codes is the one string written in the chosen format.
                    printJson(output.out,
                        {{"rom", options->rom}, {"codes", result.codes}, {"length", result.codes.size()},
                            {"missing", result.missing}, {"approximated", result.approximated},
                            {"texts", {{"codes", codes}, {"length_hex", texts.lengthHex}}}});
                    return 0;
                }
                // The length is the number of codes, first in decimal and then in hex: 18 codes
                // with the hex text 12 read "18 (12h)".
                printTable(output.out,
                    {{"codes", codes},
                        {"length", std::to_string(result.codes.size()) + " (" + texts.lengthHex + "h)"},
                        {"missing", joined(result.missing)}, {"approximated", joined(result.approximated)}});
                return 0;
            },
    };
}

} // namespace brevant::cli
