// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/request.hpp"

#include "api/number_reader.hpp"
#include "api/table_text.hpp"
#include "devices/max_clock.hpp"
#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <algorithm>
#include <cmath>

namespace brevant::api {

namespace {

using nlohmann::json;

// Counted in characters, not bytes; the "..." of a shortened text comes on top.
constexpr std::size_t EchoLimit = 60;

// A list in a message: "8, 16".
std::string listed(const auto& words) { return joined(words, ", "); }

// A JSON value as a message shows it: a text as it is, a number as a field
// would hold it, anything else as JSON (a text in it that is not UTF-8 with
// replacement characters).
std::string shownValue(const json& v)
{
    if (v.is_string())
        return echoed(v.get<std::string>());
    // Integers are asked for first because is_number is true for them too. Written as JSON they
    // keep all their digits, which a double would lose above 2^53.
    if (v.is_number_integer())
        return v.dump();
    if (v.is_number())
        return shell::plainText(v.get<double>());
    // Without the replace handler, dump would throw on a text that is not UTF-8, and the message
    // would never be made.
    return echoed(v.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace

// Shortens a text quoted in a message: 60 characters come back unchanged, 61 come back as the
// first 60 and "...".
std::string echoed(std::string_view text)
{
    std::size_t characters = 0, end = 0;
    for (; end < text.size(); ++end) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The cut
        // therefore falls only in front of a character's first byte and splits none.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            continue;
        if (characters == EchoLimit)
            return std::string(text.substr(0, end)) + "...";
        ++characters;
    }
    return std::string(text);
}

// Checks the keys before it uses any value: once the loop is through, "code" and "device" are
// known to be texts and can be fetched without a type error. The values of the tool's own options
// are checked only when a handler asks for them.
Request::Request(const Tool& tool, const json& body)
    : tool_(tool)
    , body_(body)
{
    if (!body.is_object())
        refuse("", "not-an-object", {}, "a request is one JSON object");
    for (const auto& [key, v] : body.items()) {
        if (key == "tool")
            continue;
        // These two keys are common to the tools, so they are checked here and not looked up among
        // the tool's options.
        if (key == "device" || key == "code") {
            if (!v.is_string())
                refuse(key, "not-a-text", {optionName(key)}, optionName(key) + ": takes a text");
            continue;
        }
        if (tool.option(key) == nullptr)
            refuse(key, "unknown-option", {echoed(key), std::string(tool.command)},
                "unknown option '" + echoed(key) + "' of " + std::string(tool.command));
    }
    // A code form is looked at only when the request names one, and it must be among those the
    // tool lists.
    if (const json* c = value("code")) {
        code_ = c->get<std::string>();
        if (std::find(tool.codeForms.begin(), tool.codeForms.end(), code_) == tool.codeForms.end())
            refuse("code", "no-code-form", {echoed(code_), listed(tool.codeForms)},
                "--code: this tool has no '" + echoed(code_) + "' code"
                    + (tool.codeForms.empty() ? std::string(" (it copies none)")
                                              : " (it has: " + listed(tool.codeForms) + ")"));
    }
    // A request without a device is looked up as "Generic PIC" by the same path. As refuse throws,
    // device_ is set below only from a lookup that succeeded.
    const json* named = value("device");
    const std::string name = named != nullptr ? named->get<std::string>() : "Generic PIC";
    const devices::Lookup found = devices::findDevice(name);
    if (found.device == nullptr)
        refuse("device", "unknown-device", {echoed(name), listed(found.hints)},
            "--device: no device '" + echoed(name) + "'"
                + (found.hints.empty() ? "" : "; nearest: " + listed(found.hints))
                + " (brevant-calc devices lists them)");
    device_ = found.device;
}

// The pointer leads into the request body and is good only as long as that body lives unchanged. A
// key given as JSON null is present, so it yields a pointer and not nullptr.
const json* Request::value(std::string_view key) const
{
    const auto it = body_.find(key);
    return it == body_.end() ? nullptr : &*it;
}

const Option& Request::declared(std::string_view key) const
{
    // A handler asks only for the keys its row declares.
    return *tool_.option(key);
}

bool Request::has(std::string_view key) const { return value(key) != nullptr; }

// For display, not for calculating: a long text comes back shortened by echoed, and a missing key
// shows its declared default.
std::string Request::shown(std::string_view key) const
{
    const json* v = value(key);
    return v != nullptr ? shownValue(*v) : std::string(declared(key).defaultText);
}

// Takes a JSON number or a text. A text must fit the option's form to the letter, so for a whole
// option the number 16.0 is accepted but the text "16.0" is refused.
double Request::quantity(std::string_view key)
{
    const Option& option = declared(key);
    const json* v = value(key);
    const bool whole = option.kind == OptionKind::Whole;
    if (v == nullptr) {
        if (option.required)
            refuse(key, "missing", {optionName(key)}, optionName(key) + ": a value is needed");
        // The default is read in the quantity form for whole options too; one that holds no number
        // counts as 0.
        return readNumberText(option.defaultText, NumberForm::Quantity).value_or(0);
    }
    if (v->is_number()) {
        const double d = v->get<double>();
        // Written as a negation so that NaN is refused along with the negatives; d < 0 would let
        // it pass.
        if (!(d >= 0))
            refuse(key, "not-a-number", {optionName(key), shownValue(*v)},
                optionName(key) + ": '" + shownValue(*v)
                    + "' is not a number (digits and one decimal point)");
        if (whole && d != std::floor(d))
            refuse(key, "not-whole", {optionName(key), shownValue(*v)},
                optionName(key) + ": '" + shownValue(*v) + "' is not a whole number");
        return d;
    }
    if (v->is_string()) {
        const std::string& text = v->get_ref<const std::string&>();
        if (const auto number = readNumberText(text, whole ? NumberForm::Whole : NumberForm::Quantity))
            return *number;
    }
    // Reached by a text that could not be read and by other JSON types, such as true, null or a
    // list. Both refusals throw, so no value is returned from here.
    if (whole)
        refuse(key, "not-whole", {optionName(key), shownValue(*v)},
            optionName(key) + ": '" + shownValue(*v) + "' is not a whole number");
    refuse(key, "not-a-number", {optionName(key), shownValue(*v)},
        optionName(key) + ": '" + shownValue(*v) + "' is not a number (digits and one decimal point)");
}

// The check for a whole number hangs on the option's declared kind, not on this name.
double Request::whole(std::string_view key) { return quantity(key); }

std::string Request::quantityText(std::string_view key)
{
    (void)quantity(key);
    // The call above is made for its refusals alone. The text then stays as given except for the
    // point: "9,60" becomes "9.60", keeping the zero that a number would lose.
    std::string text = shown(key);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Only a JSON boolean is taken; 1 or the text "true" is refused. A missing key means false.
bool Request::flag(std::string_view key)
{
    const json* v = value(key);
    if (v == nullptr)
        return false;
    if (!v->is_boolean())
        refuse(key, "not-a-flag", {optionName(key)}, optionName(key) + ": takes true or false");
    return v->get<bool>();
}

// Returns one of the option's declared words, or its default, which is not checked against them.
std::string Request::choice(std::string_view key)
{
    const Option& option = declared(key);
    const json* v = value(key);
    if (v == nullptr)
        return std::string(option.defaultText);
    // A choice of numbers may come as a JSON number, 16 or 16.0.
    std::string given;
    // Brings numbers to the spelling of the choices: 16 is written as it is, 16.0 passes the floor
    // test and becomes "16". The bound of 1e15 keeps the conversion to long long in range. A
    // fraction such as 16.5 is not converted.
    if (v->is_string())
        given = v->get<std::string>();
    else if (v->is_number_integer())
        given = v->dump();
    else if (v->is_number() && v->get<double>() == std::floor(v->get<double>())
        && std::abs(v->get<double>()) < 1e15)
        given = std::to_string(static_cast<long long>(v->get<double>()));
    if (std::find(option.choices.begin(), option.choices.end(), given) == option.choices.end())
        refuse(key, "not-a-choice", {optionName(key), shownValue(*v), listed(option.choices)},
            optionName(key) + ": '" + shownValue(*v) + "' is not one of " + listed(option.choices));
    return given;
}

// A text that is given comes back uncut and unchecked, an empty one included; only a missing key
// leads to the default or, when required, to a refusal.
std::string Request::text(std::string_view key)
{
    const Option& option = declared(key);
    const json* v = value(key);
    if (v == nullptr) {
        if (option.required)
            refuse(key, "missing", {optionName(key)}, optionName(key) + ": a value is needed");
        return std::string(option.defaultText);
    }
    if (!v->is_string())
        refuse(key, "not-a-text", {optionName(key)}, optionName(key) + ": takes a text");
    return v->get<std::string>();
}

// Returns the clock to calculate with, which may differ from the one given; each change is
// recorded as a repair, so the answer can tell of it.
double Request::oscillator(std::string_view key)
{
    const double typed = quantity(key);
    const shell::OscillatorSetting osc = shell::applyOscillatorRule(typed);
    // The limit is asked for first, because a limited clock also differs from the typed one and
    // would otherwise be reported as replaced.
    if (osc.exceeded)
        repair("oscillator-limited", {shell::plainText(osc.mhz)},
            "oscillator limited to " + shell::plainText(osc.mhz) + " MHz");
    else if (osc.mhz != typed)
        repair("oscillator-replaced", {shell::plainText(typed), shell::plainText(osc.mhz)},
            "oscillator of " + shell::plainText(typed) + " MHz taken as " + shell::plainText(osc.mhz)
                + " MHz");
    // Not a repair but told as one: the code is right for that clock, the part will not run there.
    if (std::optional<devices::ClockNote> note = devices::clockAboveMaximum(device(), osc.mhz))
        repair(std::string(devices::ClockNoteId), std::move(note->args), std::move(note->text));
    return osc.mhz;
}

snippets::Dialect Request::dialect() const
{
    // Only "asm" selects assembly; every other form, and a request without one, gives C.
    return code_ == "asm" ? snippets::Dialect::Assembly : snippets::Dialect::C;
}

// Records the note and lets the request go on, in contrast to refuse and noCode, which end it by
// throwing.
void Request::repair(std::string id, std::vector<std::string> args, std::string text)
{
    repairs_.push_back({std::move(id), std::move(args), std::move(text)});
}

// Never returns, and callers rely on that: they use a pointer or value right after the check that
// would have refused it.
void Request::refuse(
    std::string_view key, std::string id, std::vector<std::string> args, std::string text) const
{
    throw Refusal {{FailureKind::Usage, std::string(key), {std::move(id), std::move(args), std::move(text)}}};
}

// Differs from refuse in the kind of failure: the request itself was understood, but there is no
// code to give. The key is always "code".
void Request::noCode(std::string id, std::vector<std::string> args, std::string text) const
{
    throw Refusal {{FailureKind::NoCode, "code", {std::move(id), std::move(args), std::move(text)}}};
}

std::string codeOf(const Request& request, const snippets::Generated& generated)
{
    if (!generated.code) {
        // A reason without an id is passed on under the general id "unavailable", with the
        // explanation as its only argument; otherwise the reason's own id and arguments are kept.
        if (generated.reason.id.empty())
            request.noCode("unavailable", {generated.unavailable}, generated.unavailable);
        request.noCode(generated.reason.id, generated.reason.args, generated.unavailable);
    }
    return *generated.code;
}

} // namespace brevant::api
