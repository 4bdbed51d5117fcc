// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// A tool request as the tools read it: one JSON object whose keys are a tool's
// options (tools.hpp), read with the one number rule every front end shares,
// the device looked up once, and every repair and refusal recorded as a message
// with an id and its arguments beside its English text, so that a front end can
// show it in its own language.
//
//   {"tool": "usart", "osc": 20, "baud": 9600, "kbaud": true, "device": "16f877a", "code": "c"}
//
// A number may be a JSON number or a text as a field holds it ("9,6" is 9.6).
// A request is read by the tool's handler (tool_*.cpp): it asks for each key
// by name and gets the value, the key's default when it is absent, or a
// refusal thrown as a Refusal, which respond() turns into the error response.

#include "api/tools.hpp"
#include "devices/device.hpp"
#include "snippets/generate.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::api {

// A repair or a refusal: "oscillator-limited" with {"64"}, and its English text
// "oscillator limited to 64 MHz". The note that the oscillator is above the device's
// maximum ("clock-above-maximum") is told among the repairs.
struct Message {
    std::string id;
    std::vector<std::string> args;
    std::string text;
};

enum class FailureKind {
    Usage, // a request the tool cannot take: a bad value, an unknown key or device
    NoCode, // a valid request whose code cannot be built (no match, no module)
};

struct Failure {
    FailureKind kind = FailureKind::Usage;
    std::string option; // the key it is about ("osc"); empty when none
    Message message;
};

// Thrown by the readers and handlers; respond() catches it.
struct Refusal {
    Failure failure;
};

// What a tool answers: a result (the JSON document and the table brevant-calc
// prints), or the copied code, with the repairs made on the way; or a failure.
struct Response {
    std::optional<nlohmann::json> result;
    // The result's texts that have a unit, as number and unit apart, by the
    // keys of result.texts: a front end writes the unit in its language.
    std::optional<nlohmann::json> quantities;
    std::string table; // the result as brevant-calc prints it without --json
    std::optional<std::string> code;
    std::vector<Message> repairs;
    std::optional<Failure> error;
};

// Cuts a text echoed in a message to about 60 characters (whole UTF-8
// characters), so that a pasted page does not come back as one line.
std::string echoed(std::string_view text);

class Request {
public:
    // Checks what every tool shares: the body is an object, every key is one of
    // the tool's options (or "tool", "device", "code"), "code" is a form the tool
    // has, and "device" names a device. Throws a Refusal otherwise.
    Request(const Tool& tool, const nlohmann::json& body);

    const Tool& tool() const { return tool_; }
    bool has(std::string_view key) const;

    // The readers: the key's value, or its default when the request lacks it;
    // a missing required key and a value of the wrong kind are refused.
    double quantity(std::string_view key);
    double whole(std::string_view key);
    bool flag(std::string_view key);
    std::string choice(std::string_view key);
    std::string text(std::string_view key);
    // The value as a field would hold it, for messages and for rules that
    // read the text ("taken as"): a text as given, a number in plain form.
    std::string shown(std::string_view key) const;
    // A quantity read as quantity() reads it, given back as the text its
    // field would hold: "9,6" typed there is "9.6", as the key filter makes it.
    std::string quantityText(std::string_view key);

    // The oscillator key read through the windows' oscillator rule; a repair
    // is recorded, and the note when the value is above the device's maximum.
    double oscillator(std::string_view key = "osc");

    const devices::Device& device() const { return *device_; }
    // The code form asked for; empty for the result.
    const std::string& code() const { return code_; }
    bool wantsCode() const { return !code_.empty(); }
    snippets::Dialect dialect() const;

    void repair(std::string id, std::vector<std::string> args, std::string text);
    [[noreturn]] void refuse(
        std::string_view key, std::string id, std::vector<std::string> args, std::string text) const;
    // A valid request whose code cannot be built: the reason, as the code bar says it.
    [[noreturn]] void noCode(std::string id, std::vector<std::string> args, std::string text) const;

    std::vector<Message> takeRepairs() { return std::move(repairs_); }

private:
    const nlohmann::json* value(std::string_view key) const; // nullptr when absent
    const Option& declared(std::string_view key) const;

    const Tool& tool_;
    const nlohmann::json& body_;
    const devices::Device* device_ = nullptr;
    std::string code_;
    std::vector<Message> repairs_;
};

// The code text of a builder's result, or the no-code refusal with its reason.
std::string codeOf(const Request& request, const snippets::Generated& generated);

} // namespace brevant::api
