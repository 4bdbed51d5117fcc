// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The browser build's engine: the tool requests of src/api as one
// WebAssembly module, an ES module whose factory gives an object with
//
//   respond(requestJson)     the response's JSON text, as api::respondText writes it
//   resultText(requestJson)  the result as brevant-calc --json prints it (2-blank
//                            indent, a line end after); "" when the response has none
//   tools()                  the tool table (api::tools()) as JSON text: an array in
//                            the launcher's order, one object a tool (see toolsJson)
//   typed(kind, outside, ch) what typing ch into an entry field puts in, as
//                            shell::typedCharacter decides: the character ("." for
//                            ","), or "" when refused; kind "whole" or "decimal"
//                            (any other kind refuses everything), outside the
//                            field's text outside the selection
//
// Texts cross as JavaScript strings (UTF-8 inside), so a caller frees nothing.
// In a browser the factory fetches engine.wasm beside engine.js; Node passes
// its bytes: createEngine({wasmBinary: fs.readFileSync(".../engine.wasm")}).

#include "api/respond.hpp"
#include "api/tools.hpp"
#include "shell/entry_rule.hpp"

#include <emscripten/bind.h>

#include <optional>
#include <string>

namespace {

namespace api = brevant::api;
namespace shell = brevant::shell;

std::string respond(const std::string& requestJson) { return api::respondText(requestJson); }

std::string resultText(const std::string& requestJson)
{
    const nlohmann::json request = nlohmann::json::parse(requestJson, nullptr, false);
    if (request.is_discarded())
        return {};
    return api::resultText(api::respond(request));
}

const char* kindName(api::OptionKind kind)
{
    switch (kind) {
    case api::OptionKind::Quantity:
        return "quantity";
    case api::OptionKind::Whole:
        return "whole";
    case api::OptionKind::Flag:
        return "flag";
    case api::OptionKind::Choice:
        return "choice";
    case api::OptionKind::Text:
        return "text";
    }
    return "text";
}

nlohmann::json words(std::span<const std::string_view> list)
{
    nlohmann::json array = nlohmann::json::array();
    for (const std::string_view word : list)
        array.push_back(word);
    return array;
}

// One object a tool, the table's fields by their snake_case names:
//   {"command", "description", "form", "button", "caption", "slug", "window",
//    "device_matters", "code_forms": [...], "options": [{"key", "kind", "unit",
//    "default", "help", "choices": [...], "positional", "required"}, ...]}
// A text the table leaves empty (a tool without a window, an option without a
// default) is "". "window" says whether Brevant has a window for the tool.
std::string toolsJson()
{
    nlohmann::json table = nlohmann::json::array();
    for (const api::Tool& tool : api::tools()) {
        nlohmann::json options = nlohmann::json::array();
        for (const api::Option& option : tool.options) {
            options.push_back({
                {"key", option.key},
                {"kind", kindName(option.kind)},
                {"unit", option.unit},
                {"default", option.defaultText},
                {"help", option.help},
                {"choices", words(option.choices)},
                {"positional", option.positional},
                {"required", option.required},
            });
        }
        table.push_back({
            {"command", tool.command},
            {"description", tool.description},
            {"form", tool.form},
            {"button", tool.button},
            {"caption", tool.caption != nullptr ? tool.caption : ""},
            {"slug", tool.slug},
            {"window", tool.hasWindow()},
            {"device_matters", tool.deviceMatters},
            {"code_forms", words(tool.codeForms)},
            {"options", std::move(options)},
        });
    }
    return table.dump();
}

// A key brings one character; a text of more than one byte is more than one
// character or no ASCII one, and the rule takes ASCII characters only.
std::string typed(const std::string& kind, const std::string& outside, const std::string& ch)
{
    std::optional<shell::EntryKind> entry;
    if (kind == "whole")
        entry = shell::EntryKind::Whole;
    else if (kind == "decimal")
        entry = shell::EntryKind::Decimal;
    if (!entry || ch.size() != 1)
        return {};
    const std::optional<char> put
        = shell::typedCharacter(*entry, outside, static_cast<unsigned char>(ch.front()));
    return put ? std::string(1, *put) : std::string();
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_engine)
{
    emscripten::function("respond", &respond);
    emscripten::function("resultText", &resultText);
    emscripten::function("tools", &toolsJson);
    emscripten::function("typed", &typed);
}
