// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

#include "lcdchar/char_designer.hpp"
#include "lcdchar/character_set.hpp"
#include "snippets/basic_lcd.hpp"

#include <fstream>
#include <iterator>
#include <memory>

namespace brevant::cli {
namespace {

// The file's text, read no further than the largest set a file may hold.
std::string readSetFile(const std::string& path)
{
    // Binary mode keeps the bytes as stored, so line ends are not converted and the count below is
    // the true size.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw UsageError(path + ": cannot open the file");
    // The extra byte tells a file that is too large from one exactly at the limit: the first fills
    // the buffer to MaxSetFileBytes + 1, the second stops one short.
    std::string text(lcdchar::MaxSetFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer makes read() set the fail state, yet gcount() still gives the
    // bytes obtained. Cutting to it removes the padding zeros, and an empty file gives an empty
    // string.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// Characters are written in the order of the set without skipping empty ones, so the index in the
// array is the character's number.
nlohmann::json setJson(const lcdchar::CharacterSet& set)
{
    nlohmann::json characters = nlohmann::json::array();
    for (const snippets::LcdCharacter& c : set.characters)
        characters.push_back({{"rows", c.rows}, {"description", c.description}, {"alias", c.alias}});
    const snippets::LcdWiring& w = set.wiring;
    return {{"characters", characters},
        {"lcd",
            {{"dataPort", w.portData}, {"dataBit", w.bitData}, {"rsPort", w.portRS}, {"rsBit", w.bitRS},
                {"enablePort", w.portE}, {"enableBit", w.bitE}, {"rwPort", w.portRW}, {"rwBit", w.bitRW},
                {"busBits", w.bits}, {"lines", w.lines}, {"commandUs", w.commandUS}, {"dataUs", w.dataUS}}}};
}

} // namespace

Command lcdcharCommand()
{
    // The only option is the file name, so a shared string does the job of an options struct; both
    // lambdas keep it alive.
    auto path = std::make_shared<std::string>();
    return {
        .name = "lcdchar",
        .description
        = "LCD custom characters: a saved character set, as a table, JSON or the designer's code",
        .options
        = [path](CLI::App& app) { app.add_option("FILE", *path, "A character set (.lcdset)")->required(); },
        .action =
            [path](const Common& common, const Output& output) {
                checkCodeForm(common, {"basic"});
                const lcdchar::SetReading read = lcdchar::readCharacterSet(readSetFile(*path));
                // read.set must be tested before it is dereferenced below. The path is put in
                // front because read.error comes from a reader that was given only the text.
                if (!read.set)
                    throw UsageError(*path + ": " + read.error);
                // Tested before --json, so the code is printed when both are given.
                if (common.code == "basic") {
                    // As "Copy results to clipboard" with "Include LCD Defines" ticked.
                    output.out << snippets::basic::lcdCode(*read.set);
                    return 0;
                }
                if (common.json) {
                    printJson(output.out, setJson(*read.set));
                    return 0;
                }
                std::vector<std::vector<std::string>> rows {{"character", "data", "description", "alias"}};
                // Runs over the fixed number of slots, so the table has a row for each slot, used
                // or not, and k is the number shown.
                for (int k = 0; k < snippets::LcdCharacterCount; ++k) {
                    const snippets::LcdCharacter& c = read.set->characters[static_cast<std::size_t>(k)];
                    // Empty data is shown as "-"; otherwise the first two characters are cut off.
                    // A text that is not empty must have at least two characters, because
                    // substr(2) throws on a shorter one.
                    const std::string data = lcdchar::slotData(lcdchar::patternOf(c.rows));
                    rows.push_back(
                        {std::to_string(k), data.empty() ? "-" : data.substr(2), c.description, c.alias});
                }
                printTable(output.out, rows);
                return 0;
            },
    };
}

} // namespace brevant::cli
