// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The request layer: any text, and any request a front end could build for
// any tool (values of the wrong type, missing and unknown keys, huge numbers,
// deep nesting), gets one response document (a result, a code or an error)
// and never a crash or an exception.
//
// Input lines: the first picks the form of the request ("0": the rest of the
// input is the request's JSON text; anything else: the request is built).
// A built request: a line picking the tool (a digit or byte: its row of the
// tool table; past the last row, no "tool" key or a "tool" of the next line's
// text), then pairs of lines, each a key and its value:
//   key line:   picks one of the tool's options, "device", "code", "tool", or
//               a key of the next line's text;
//   value line: its first character picks the value's kind, the rest is its
//               payload: 0 null, 1 a flag (true when there is a payload),
//               2 the payload as a text, 3 the payload read as a JSON number
//               (huge ones too), 4 one of the option's choices, 5 a device name,
//               6 one of the tool's code forms, 7 arrays nested as deep as the
//               payload's number, 8 an object holding the payload as a text,
//               9 a whole number of the payload's bytes.

#include "fuzz_support.hpp"

#include "api/respond.hpp"
#include "api/tools.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

using namespace brevant;
using nlohmann::json;

constexpr std::array<std::string_view, 5> Devices {
    "16f877a", "PIC18F4520", "16F628A", "12f675", "Generic PIC"};
constexpr std::size_t LongestNesting = 200000;

// The wire form of a response: exactly one of result, code and error, with
// the keys each of them has; a result may carry its shown texts' numbers and
// units apart, as an object of quantities.
void expectWireForm(const json& wire, std::string_view what)
{
    if (!wire.is_object())
        fuzz::fail("the response is not an object", what);
    const int kinds = int(wire.contains("result")) + int(wire.contains("code")) + int(wire.contains("error"));
    if (kinds != 1)
        fuzz::fail("the response is not one of result, code and error", what);
    if (wire.contains("error")) {
        const json& e = wire["error"];
        if (wire.size() != 1 || !e.is_object() || e.size() != 5 || !e["id"].is_string()
            || !e["args"].is_array() || !e["message"].is_string()
            || !(e["kind"] == "usage" || e["kind"] == "no-code")
            || !(e["option"].is_null() || e["option"].is_string()))
            fuzz::fail("a malformed error", what);
        return;
    }
    const bool quantities = wire.contains("result") && wire.contains("quantities");
    if (quantities && !wire["quantities"].is_object())
        fuzz::fail("quantities that are not an object", what);
    if (wire.size() != (quantities ? 3U : 2U) || !wire["repairs"].is_array())
        fuzz::fail("a result or code without its repairs", what);
    if (wire.contains("code") && !wire["code"].is_string())
        fuzz::fail("a code that is not a text", what);
}

std::string wireText(const json& wire) { return wire.dump(-1, ' ', false, json::error_handler_t::replace); }

// A request's text as respondText takes it, and its answer held to the form.
std::string answerOfText(std::string_view text)
{
    const std::string answer = api::respondText(text);
    const json wire = json::parse(answer, nullptr, false);
    if (wire.is_discarded())
        fuzz::fail("respondText answered with a text that is not JSON", answer);
    expectWireForm(wire, answer);
    return answer;
}

unsigned pick(std::string_view payload, std::size_t n)
{
    return n == 0 || payload.empty() ? 0 : static_cast<unsigned char>(payload.front()) % n;
}

struct Built {
    json request = json::object();
    bool roundTrips = true; // its dump reads back as the same request
    std::string deepText; // the text of a deep value put in, for respondText
};

json valueOf(const api::Tool* tool, const api::Option* option, std::string_view line, Built& built)
{
    const char kind = line.empty() ? '0' : line.front();
    const std::string_view payload = line.empty() ? line : line.substr(1);
    switch (kind) {
    case '0':
        return nullptr;
    case '1':
        return !payload.empty();
    case '2':
        return std::string(payload);
    case '3': {
        const json number = json::parse(payload, nullptr, false);
        if (number.is_number_float() && !std::isfinite(number.get<double>()))
            built.roundTrips = false; // written as null
        return number.is_discarded() ? json(std::string(payload)) : number;
    }
    case '4':
        if (option != nullptr && !option->choices.empty())
            return std::string(option->choices[pick(payload, option->choices.size())]);
        return std::string(payload);
    case '5':
        return std::string(Devices[pick(payload, Devices.size())]);
    case '6':
        if (tool != nullptr && !tool->codeForms.empty())
            return std::string(tool->codeForms[pick(payload, tool->codeForms.size())]);
        return "c";
    case '7': {
        const std::size_t depth
            = std::min<std::size_t>(std::strtoul(std::string(payload).c_str(), nullptr, 10), LongestNesting);
        built.deepText = std::string(depth, '[') + "1" + std::string(depth, ']');
        built.roundTrips = false; // writing it out would recurse as deep
        return json::parse(built.deepText);
    }
    case '8':
        return {{"value", std::string(payload)}, {"more", {1, 2.5, nullptr}}};
    default: {
        std::uint64_t bits = 0;
        for (const char c : payload)
            bits = bits * 131 + static_cast<unsigned char>(c);
        if (kind % 2 == 0)
            return static_cast<std::int64_t>(bits);
        return bits;
    }
    }
}

Built build(fuzz::Fields& input)
{
    Built built;
    const auto table = api::tools();
    const unsigned row = input.choice(static_cast<unsigned>(table.size() + 2));
    const api::Tool* tool = row < table.size() ? &table[row] : nullptr;
    if (tool != nullptr)
        built.request["tool"] = std::string(tool->command);
    else if (row == table.size() + 1)
        built.request["tool"] = std::string(input.text());

    for (int pairs = 0; pairs < 32 && !input.rest().empty(); ++pairs) {
        const std::size_t options = tool != nullptr ? tool->options.size() : 0;
        const unsigned k = input.choice(static_cast<unsigned>(options + 4));
        const api::Option* option = k < options ? &tool->options[k] : nullptr;
        const std::string key = option != nullptr ? std::string(option->key)
            : k == options                        ? std::string("device")
            : k == options + 1                    ? std::string("code")
            : k == options + 2                    ? std::string("tool")
                                                  : std::string(input.text());
        built.request[key] = valueOf(tool, option, input.text(), built);
    }
    return built;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields input(data, size);
    if (input.choice(2) == 0) {
        answerOfText(input.rest());
        return 0;
    }

    const Built built = build(input);
    const json wire = api::toJson(api::respond(built.request));
    const std::string answer = wireText(wire);
    expectWireForm(wire, answer);
    if (json::parse(answer, nullptr, false).is_discarded())
        fuzz::fail("a response does not read back as JSON", answer);

    // The same request as a text gets the same answer, where its text is the
    // same request: every text is UTF-8 and every number finite.
    if (built.roundTrips) {
        std::string text;
        try {
            text = built.request.dump();
        } catch (const json::type_error&) {
            return 0; // a text that is not UTF-8 has no JSON text
        }
        if (answerOfText(text) != answer)
            fuzz::fail("a request answers otherwise as a text", text);
    }
    if (!built.deepText.empty())
        answerOfText(R"({"tool": "usart", "osc": )" + built.deepText + "}");
    return 0;
}
