// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Each tool's handler: reads its request, calls its core and answers with the
// result document and table, or the code. respond() finds them by command name.

#include "api/request.hpp"

#include "shell/quantity.hpp"

#include <array>

namespace brevant::api::handlers {

Response timer(Request& request); // tool_timer.cpp
Response timerHelper(Request& request); // tool_timer.cpp
Response usart(Request& request); // tool_serial.cpp
Response eusart(Request& request); // tool_serial.cpp
Response serin2(Request& request); // tool_serial.cpp
Response pwm(Request& request); // tool_pwm.cpp
Response adc(Request& request); // tool_adc.cpp
Response cvref(Request& request); // tool_cvref.cpp
Response lcdchar(Request& request); // tool_lcdchar.cpp
Response baudTable(Request& request); // tool_baudtable.cpp
Response crystals(Request& request); // tool_baudtable.cpp
Response period(Request& request); // tool_period.cpp
Response cyrillic(Request& request); // tool_cyrillic.cpp
Response devices(Request& request); // tool_devices.cpp

// The response of a result: its JSON document and its table.
inline Response resultOf(nlohmann::json document, std::string table)
{
    Response r;
    r.result = std::move(document);
    r.table = std::move(table);
    return r;
}

// The response of a result whose texts have units: those texts also as
// number and unit apart (Response::quantities).
inline Response resultOf(nlohmann::json document, nlohmann::json quantities, std::string table)
{
    Response r = resultOf(std::move(document), std::move(table));
    r.quantities = std::move(quantities);
    return r;
}

// {"number": "263.0", "unit": "uSec"}: the unit as its English word.
inline nlohmann::json quantityJson(const shell::Quantity& q)
{
    return {{"number", q.number}, {"unit", shell::unitWord(q.unit)}};
}

// A list's quantities, one a line.
inline nlohmann::json quantityJson(const std::vector<shell::Quantity>& list)
{
    nlohmann::json out = nlohmann::json::array();
    for (const shell::Quantity& q : list)
        out.push_back(quantityJson(q));
    return out;
}

// A value that is whole by definition (a generator value, a rate in whole
// baud) as a JSON integer; null when it is not finite.
inline nlohmann::json wholeJson(double value)
{
    constexpr double Largest = 9007199254740992.0; // 2^53: every whole double up to it is exact
    if (!(value >= -Largest && value <= Largest))
        return nullptr;
    return static_cast<long long>(value);
}

// The one unit key of a request that may give its wanted value in one of
// several (--us, --ms, --hz, --khz): the key and its unit, or the fallback
// when the request gives none; two of them are refused as "one-unit".
template <typename Unit> struct UnitKey {
    std::string_view key;
    Unit unit;
};
template <typename Unit, std::size_t N>
UnitKey<Unit> unitKey(const Request& in, const std::array<UnitKey<Unit>, N>& units, UnitKey<Unit> fallback)
{
    int given = 0;
    for (const UnitKey<Unit>& u : units)
        if (in.has(u.key)) {
            fallback = u;
            ++given;
        }
    if (given > 1)
        in.refuse(fallback.key, "one-unit", {}, "give one of --us, --ms, --hz and --khz");
    return fallback;
}

inline Response codeResponse(std::string code)
{
    Response r;
    r.code = std::move(code);
    return r;
}

} // namespace brevant::api::handlers
