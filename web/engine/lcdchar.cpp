// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The LCD character page's calls: the designer's operations, its shown texts,
// the copied BASIC text, and the character-set file and code import, all by
// the cores the designer window calls (lcdchar::CharDesigner, texts(),
// snippets::basic::lcdCode, writeCharacterSet, readCharacterSet,
// importCode).
//
// The page keeps the eight characters and the selected one as a designer
// document, {"slot": k, "characters": [{"rows": [8 bytes], "description",
// "alias"} x 8]}, and the wiring as the file's "lcd" object (dataPort ...
// dataUs, docs/character-set.md). Every call that changes the characters
// answers with the designer as shown:
//
//   {"slot", "characters",                  the document for the next call
//    "grid": [40 bools],                     the selected pattern, cell 0..39
//    "patterns": [[40 bools] x 8],           each slot's pattern
//    "rowLabels": [8], "characterData": [8], "descriptions": [8],
//    "aliases": [8], "editable": [8]}       as lcdchar::texts() gives them
//
//   lcdcharEdit(designer, operation, n, text)  one operation of the designer:
//       toggle (cell n), select (slot n), invertAll, clear, deleteSelected,
//       deleteAll, name / alias (slot n, text), shiftUp, shiftDown,
//       shiftLeft, shiftRight, mirrorH, mirrorV, paste (text: a character
//       {"rows", "description", "alias"} into the selected slot), show
//   lcdcharBasic(designer, wiring, include)    "Copy results to clipboard"
//   lcdcharWrite(designer, wiring)             the .lcdset file Save writes
//   lcdcharRead(bytes)       {"error"} or {"designer", "wiring"} of an opened file
//   lcdcharImport(designer, bytes)  {"error"} or {"designer"} after the import
//   lcdcharFacts()           {"suffix", "maxBytes"}: the file's suffix and size limit

#include "lcdchar/char_designer.hpp"
#include "lcdchar/character_set.hpp"
#include "lcdchar/code_import.hpp"
#include "snippets/basic_lcd.hpp"

#include <emscripten/bind.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <utility>

namespace {

using brevant::lcdchar::CharDesigner;
using brevant::lcdchar::Shift;
using brevant::snippets::LcdCharacter;
using brevant::snippets::LcdWiring;
using nlohmann::json;

constexpr int Slots = brevant::lcdchar::SlotCount;

json parsed(const std::string& text)
{
    json value = json::parse(text, nullptr, false);
    return value.is_discarded() ? json::object() : value;
}

std::string textOf(const json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

LcdCharacter characterOf(const json& c)
{
    LcdCharacter character;
    if (!c.is_object())
        return character;
    if (const auto rows = c.find("rows"); rows != c.end() && rows->is_array())
        for (std::size_t r = 0; r < character.rows.size() && r < rows->size(); ++r)
            if ((*rows)[r].is_number_integer())
                character.rows[r] = (*rows)[r].get<int>() & 0x1F;
    character.description = textOf(c, "description");
    character.alias = textOf(c, "alias");
    return character;
}

// The designer a document holds: each character set as opening a set does,
// then its slot selected.
CharDesigner designerOf(const std::string& text)
{
    const json document = parsed(text);
    CharDesigner designer;
    if (const auto characters = document.find("characters");
        characters != document.end() && characters->is_array())
        for (int k = 0; k < Slots && k < static_cast<int>(characters->size()); ++k)
            designer.setCharacter(k, characterOf((*characters)[static_cast<std::size_t>(k)]));
    if (const auto slot = document.find("slot"); slot != document.end() && slot->is_number_integer())
        designer.selectSlot(slot->get<int>());
    return designer;
}

json patternJson(const brevant::lcdchar::Pattern& pattern)
{
    json cells = json::array();
    for (const bool on : pattern)
        cells.push_back(on);
    return cells;
}

json shown(const CharDesigner& designer)
{
    const brevant::lcdchar::Texts texts = brevant::lcdchar::texts(designer);
    json characters = json::array();
    json patterns = json::array();
    for (int k = 0; k < Slots; ++k) {
        const LcdCharacter c = designer.character(k);
        characters.push_back({{"rows", c.rows}, {"description", c.description}, {"alias", c.alias}});
        patterns.push_back(patternJson(designer.pattern(k)));
    }
    return {{"slot", designer.curSlot()}, {"characters", characters}, {"grid", patternJson(designer.grid())},
        {"patterns", patterns}, {"rowLabels", texts.rowLabels}, {"characterData", texts.characterData},
        {"descriptions", texts.descriptions}, {"aliases", texts.aliases}, {"editable", texts.textsEditable}};
}

// The file's names of the wiring texts (docs/character-set.md).
constexpr std::array<std::pair<const char*, std::string LcdWiring::*>, 12> WiringKeys {{
    {"dataPort", &LcdWiring::portData},
    {"dataBit", &LcdWiring::bitData},
    {"rsPort", &LcdWiring::portRS},
    {"rsBit", &LcdWiring::bitRS},
    {"enablePort", &LcdWiring::portE},
    {"enableBit", &LcdWiring::bitE},
    {"rwPort", &LcdWiring::portRW},
    {"rwBit", &LcdWiring::bitRW},
    {"busBits", &LcdWiring::bits},
    {"lines", &LcdWiring::lines},
    {"commandUs", &LcdWiring::commandUS},
    {"dataUs", &LcdWiring::dataUS},
}};

LcdWiring wiringOf(const std::string& text)
{
    const json document = parsed(text);
    LcdWiring wiring;
    for (const auto& [key, member] : WiringKeys)
        wiring.*member = textOf(document, key);
    return wiring;
}

json wiringJson(const LcdWiring& wiring)
{
    json document = json::object();
    for (const auto& [key, member] : WiringKeys)
        document[key] = wiring.*member;
    return document;
}

std::string editDesigner(
    const std::string& document, const std::string& operation, int n, const std::string& text)
{
    CharDesigner d = designerOf(document);
    if (operation == "toggle")
        d.toggleCell(n);
    else if (operation == "select")
        d.selectSlot(n);
    else if (operation == "invertAll")
        d.invertAll();
    else if (operation == "clear")
        d.clear();
    else if (operation == "deleteSelected")
        d.deleteSelected();
    else if (operation == "deleteAll")
        d.deleteAll();
    else if (operation == "name")
        d.setName(n, text);
    else if (operation == "alias")
        d.setAlias(n, text);
    else if (operation == "shiftUp")
        d.shift(Shift::Up);
    else if (operation == "shiftDown")
        d.shift(Shift::Down);
    else if (operation == "shiftLeft")
        d.shift(Shift::Left);
    else if (operation == "shiftRight")
        d.shift(Shift::Right);
    else if (operation == "mirrorH")
        d.mirrorHorizontally();
    else if (operation == "mirrorV")
        d.mirrorVertically();
    else if (operation == "paste")
        d.setCharacter(d.curSlot(), characterOf(parsed(text)));
    return shown(d).dump();
}

std::string basicText(const std::string& document, const std::string& wiring, bool include)
{
    return brevant::snippets::basic::lcdCode(
        brevant::lcdchar::setup(designerOf(document), wiringOf(wiring), include));
}

std::string fileText(const std::string& document, const std::string& wiring)
{
    return brevant::lcdchar::writeCharacterSet(
        brevant::lcdchar::setup(designerOf(document), wiringOf(wiring), true));
}

// An opened set replaces every character and the wiring, with slot 0 selected.
std::string openedSet(const std::string& bytes)
{
    const brevant::lcdchar::SetReading reading = brevant::lcdchar::readCharacterSet(bytes);
    if (!reading.set)
        return json {{"error", reading.error}}.dump();
    CharDesigner loaded;
    for (int k = 0; k < Slots; ++k)
        loaded.setCharacter(k, reading.set->characters[static_cast<std::size_t>(k)]);
    return json {{"error", ""}, {"designer", shown(loaded)}, {"wiring", wiringJson(reading.set->wiring)}}
        .dump();
}

// As the window imports: every character into its slot, then the first of
// them selected; a drawn slot is only replaced by an LCDOUT line for it.
std::string importedCode(const std::string& document, const std::string& bytes)
{
    CharDesigner d = designerOf(document);
    std::array<bool, Slots> drawn {};
    for (int k = 0; k < Slots; ++k)
        drawn[static_cast<std::size_t>(k)] = d.fieldsEnabled(k);
    const brevant::lcdchar::CodeImport result = brevant::lcdchar::importCode(bytes, drawn);
    if (!result.error.empty())
        return json {{"error", result.error}}.dump();
    for (const brevant::lcdchar::ImportedCharacter& c : result.characters)
        d.setCharacter(c.slot, {c.rows, c.description, c.alias});
    d.selectSlot(result.characters.front().slot);
    return json {{"error", ""}, {"designer", shown(d)}}.dump();
}

std::string fileFacts()
{
    return json {{"suffix", brevant::lcdchar::SetFileSuffix}, {"maxBytes", brevant::lcdchar::MaxSetFileBytes}}
        .dump();
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_lcdchar)
{
    emscripten::function("lcdcharEdit", &editDesigner);
    emscripten::function("lcdcharBasic", &basicText);
    emscripten::function("lcdcharWrite", &fileText);
    emscripten::function("lcdcharRead", &openedSet);
    emscripten::function("lcdcharImport", &importedCode);
    emscripten::function("lcdcharFacts", &fileFacts);
}
