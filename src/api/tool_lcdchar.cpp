// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include "lcdchar/char_designer.hpp"
#include "lcdchar/character_set.hpp"
#include "snippets/basic_lcd.hpp"

namespace brevant::api::handlers {

namespace {

// Answers a request about a saved LCD character set in one of three ways: PIC BASIC text, C or
// assembler code, or JSON with a table. The set is read first, since each answer is made from it,
// and a code request returns before the JSON and the table are built. The JSON array and the table
// walk the same characters in the same order, so an element's index in "characters" is the number
// in the table's first column.
nlohmann::json setJson(const lcdchar::CharacterSet& set)
{
    nlohmann::json characters = nlohmann::json::array();
    for (const snippets::LcdCharacter& c : set.characters)
        characters.push_back({{"rows", c.rows}, {"description", c.description}, {"alias", c.alias}});
    const snippets::LcdWiring& w = set.wiring;
    return {{"characters", characters},
        {"wiring",
            {{"data_port", w.portData}, {"data_bit", w.bitData}, {"rs_port", w.portRS}, {"rs_bit", w.bitRS},
                {"enable_port", w.portE}, {"enable_bit", w.bitE}, {"rw_port", w.portRW}, {"rw_bit", w.bitRW},
                {"bus_bits", w.bits}, {"lines", w.lines}, {"command_us", w.commandUS},
                {"data_us", w.dataUS}}}};
}

} // namespace

Response lcdchar(Request& in)
{
    const lcdchar::SetReading read = lcdchar::readCharacterSet(in.text("set"));
    // A reading holds either a set or an error. The lines below dereference read.set, so they rely
    // on refuse leaving the handler.
    if (!read.set)
        in.refuse("set", "bad-set", {read.error}, read.error);
    const std::string part = in.choice("part");
    // As "Copy results to clipboard" with "Include LCD Defines" ticked.
    if (in.code() == "basic")
        return codeResponse(snippets::basic::lcdCode(*read.set));
    // As the designer's code bar: the eight characters, or with their load routine.
    if (in.wantsCode())
        return codeResponse(codeOf(in,
            snippets::lcdCode(*read.set, in.device(), in.dialect(),
                part == "routine" ? snippets::LcdCodePart::LoadRoutine : snippets::LcdCodePart::Characters)));
    Rows rows {{"character", "data", "description", "alias"}};
    for (int k = 0; k < snippets::LcdCharacterCount; ++k) {
        const snippets::LcdCharacter& c = read.set->characters[static_cast<std::size_t>(k)];
        const std::string data = lcdchar::slotData(lcdchar::patternOf(c.rows));
        // substr throws std::out_of_range when its start lies past the end, so empty data is
        // caught first and shown as "-". Otherwise the first two characters are dropped: "abcd"
        // would show as "cd".
        rows.push_back({std::to_string(k), data.empty() ? "-" : data.substr(2), c.description, c.alias});
    }
    return resultOf(setJson(*read.set), tableText(rows));
}

} // namespace brevant::api::handlers
