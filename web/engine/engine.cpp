// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The browser build's engine: the tool requests of src/api as one
// WebAssembly module, an ES module whose factory gives an object with
//
//   respond(requestJson)     the response's JSON text, as api::respondText writes it
//   resultText(requestJson)  the result as brevant-calc --json prints it (2-blank
//                            indent, a line end after); "" when the response has none
//
// Texts cross as JavaScript strings (UTF-8 inside), so a caller frees nothing.
// In a browser the factory fetches engine.wasm beside engine.js; Node passes
// its bytes: createEngine({wasmBinary: fs.readFileSync(".../engine.wasm")}).

#include "api/respond.hpp"

#include <emscripten/bind.h>

#include <string>

namespace {

std::string respond(const std::string& requestJson) { return brevant::api::respondText(requestJson); }

std::string resultText(const std::string& requestJson)
{
    const nlohmann::json request = nlohmann::json::parse(requestJson, nullptr, false);
    if (request.is_discarded())
        return {};
    return brevant::api::resultText(brevant::api::respond(request));
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_engine)
{
    emscripten::function("respond", &respond);
    emscripten::function("resultText", &resultText);
}
