// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The one call behind every front end: a tool request in, its response out.
//
//   respond({"tool": "usart", "osc": 20, "baud": 9600})
//     -> result {"modes": [...], "best": {...}, "texts": {...}} and the table
//   respond({"tool": "usart", "osc": 20, "baud": 9600, "code": "c", "device": "16f877a"})
//     -> code "/* PIC16F877A, 20 MHz: 9615 baud, +0.16 % ..."
//
// toJson() writes a response as the wire form:
//   {"result": {...}, "repairs": [...]}, {"code": "...", "repairs": [...]}, or
//   {"error": {"kind": "usage" | "no-code", "option": ..., "id": ..., "args": [...], "message": ...}}

#include "api/request.hpp"

#include <string>
#include <string_view>

namespace brevant::api {

Response respond(const nlohmann::json& request);

nlohmann::json toJson(const Response& response);

// The result document as brevant-calc --json prints it: indented by two
// blanks, one line end after it; empty when the response has no result.
std::string resultText(const Response& response);

// The wire form both ways: a request's JSON text in, the response's JSON text
// out (a text that is not JSON is a usage error, "bad-json").
std::string respondText(std::string_view requestJson);

} // namespace brevant::api
