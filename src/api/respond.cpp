// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/respond.hpp"

#include "api/handlers.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace brevant::api {

namespace {

using nlohmann::json;

using Handler = Response (*)(Request&);

// The handler of each command of the tool table.
constexpr std::array<std::pair<std::string_view, Handler>, 14> Handlers {{
    {"timer", handlers::timer},
    {"timer-helper", handlers::timerHelper},
    {"usart", handlers::usart},
    {"eusart", handlers::eusart},
    {"serin2", handlers::serin2},
    {"pwm", handlers::pwm},
    {"adc", handlers::adc},
    {"cvref", handlers::cvref},
    {"lcdchar", handlers::lcdchar},
    {"baud-table", handlers::baudTable},
    {"period", handlers::period},
    {"crystals", handlers::crystals},
    {"cyrillic", handlers::cyrillic},
    {"devices", handlers::devices},
}};

// The result holds only the error; toJson() tests that field first, so a failed response never
// shows a result or repairs.
Response failed(Failure failure)
{
    Response r;
    r.error = std::move(failure);
    return r;
}

Response usage(std::string option, std::string id, std::vector<std::string> args, std::string text)
{
    return failed({FailureKind::Usage, std::move(option), {std::move(id), std::move(args), std::move(text)}});
}

// A request is one flat object; a value nested deeper than this is refused
// before anything reads it, since writing it out (a message echoes a value)
// recurses once for each level.
constexpr std::size_t MaxNesting = 32;

// Whether a value nests deeper than MaxNesting, counted without recursion.
bool nestsTooDeep(const json& value)
{
    // The list of values still to visit takes the place of a call stack. The request itself is
    // level 1, so in {"a": [1]} the object is level 1 and the array level 2.
    std::vector<std::pair<const json*, std::size_t>> pending {{&value, 1}};
    while (!pending.empty()) {
        // The entry is copied out, not bound by reference, because pop_back() destroys it.
        const auto [v, depth] = pending.back();
        pending.pop_back();
        // Numbers, texts and other plain values add no level; only arrays and objects count, so
        // the 33rd one nested inside another is refused.
        if (!v->is_structured())
            continue;
        if (depth > MaxNesting)
            return true;
        for (const json& child : *v)
            pending.emplace_back(&child, depth + 1);
    }
    return false;
}

json messageJson(const Message& m) { return {{"id", m.id}, {"args", m.args}, {"message", m.text}}; }

} // namespace

Response respond(const json& request)
{
    if (nestsTooDeep(request))
        return usage("", "too-deep", {std::to_string(MaxNesting)},
            "a request nests at most " + std::to_string(MaxNesting) + " levels deep");
    // Tested before the key is looked up, so that an array or a bare number gets this message and
    // not "no-tool".
    if (!request.is_object())
        return usage("", "not-an-object", {}, "a request is one JSON object");
    const auto tool = request.find("tool");
    if (tool == request.end() || !tool->is_string())
        return usage("tool", "no-tool", {}, "a request names its tool (\"tool\": \"usart\")");
    // A reference into the request, not a copy. The is_string() test above must come first, since
    // get_ref() throws on another kind of value.
    const std::string& name = tool->get_ref<const std::string&>();
    const Tool* row = findTool(name);
    const auto handler = std::find_if(
        Handlers.begin(), Handlers.end(), [&name](const auto& entry) { return entry.first == name; });
    // A name must stand in both the tool table and Handlers; a tool added to only one of them is
    // still answered as unknown.
    if (row == nullptr || handler == Handlers.end())
        return usage("tool", "unknown-tool", {echoed(name)}, "no tool '" + echoed(name) + "'");
    // The constructor is inside the try because it refuses bad keys and devices by throwing too.
    // Only a Refusal becomes an error response; another exception passes on to the caller.
    try {
        Request in(*row, request);
        Response response = handler->second(in);
        // Taken after the handler has run, since its readers record repairs as they go. This
        // replaces whatever the handler left in the field.
        response.repairs = in.takeRepairs();
        return response;
    } catch (const Refusal& refusal) {
        return failed(refusal.failure);
    }
}

json toJson(const Response& response)
{
    if (response.error) {
        const Failure& f = *response.error;
        json error = messageJson(f.message);
        error["kind"] = f.kind == FailureKind::Usage ? "usage" : "no-code";
        // A failure about no single key, such as "too-deep", is written with a null option, so the
        // key is present in each error.
        error["option"] = f.option.empty() ? json(nullptr) : json(f.option);
        return {{"error", error}};
    }
    json repairs = json::array();
    for (const Message& m : response.repairs)
        repairs.push_back(messageJson(m));
    // Code wins over a result: when both are set, only the code and the repairs are written.
    if (response.code)
        return {{"code", *response.code}, {"repairs", repairs}};
    json out {{"result", response.result.value_or(json(nullptr))}, {"repairs", repairs}};
    if (response.quantities)
        out["quantities"] = *response.quantities;
    return out;
}

std::string resultText(const Response& response)
{
    return response.result ? response.result->dump(2) + "\n" : std::string();
}

std::string respondText(std::string_view requestJson)
{
    // With exceptions turned off, a text that does not parse gives a discarded value, which the
    // next test catches.
    json request = json::parse(requestJson, nullptr, false);
    if (request.is_discarded())
        return toJson(usage("", "bad-json", {}, "the request is not JSON")).dump();
    // Texts that are not UTF-8 are written with replacement characters.
    return toJson(respond(request)).dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace brevant::api
