// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Each tool's handler: reads its request, calls its core and answers with the
// result document and table, or the code. respond() finds them by command name.

#include "api/request.hpp"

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

// A value that is whole by definition (a generator value, a rate in whole
// baud) as a JSON integer; null when it is not finite.
inline nlohmann::json wholeJson(double value)
{
    constexpr double Largest = 9007199254740992.0; // 2^53: every whole double up to it is exact
    if (!(value >= -Largest && value <= Largest))
        return nullptr;
    return static_cast<long long>(value);
}

inline Response codeResponse(std::string code)
{
    Response r;
    r.code = std::move(code);
    return r;
}

} // namespace brevant::api::handlers
