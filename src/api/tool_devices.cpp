// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include <algorithm>
#include <cctype>

namespace brevant::api::handlers {

namespace {

using nlohmann::json;

// The characters pass through unsigned char because std::tolower is undefined for negative values,
// which a plain char can hold.
std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Part of a name, or a pattern of the whole name with "*" and "?"; any case.
bool matches(std::string_view name, std::string_view pattern)
{
    const std::string n = lower(name), p = lower(pattern);
    if (p.find_first_of("*?") == std::string::npos)
        return n.find(p) != std::string::npos;
    // star is the place of the last "*" in the pattern, and mark the place in the name up to which
    // it has matched so far.
    std::size_t ni = 0, pi = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++ni, ++pi;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++, mark = ni;
        } else if (star != std::string::npos) {
            // On a mismatch the last "*" takes one more character and matching restarts behind it.
            // For "16f877a" and "*7a", the first 7 is followed by another 7, so the star grows to
            // cover "16f87" and "7a" then fits.
            pi = star + 1, ni = ++mark;
        } else {
            return false;
        }
    }
    // Stars left at the end may stand for nothing, so "16f877a*" matches "16f877a"; other
    // characters left over make the match fail.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

std::string familyName(devices::Family family)
{
    switch (family) {
    case devices::Family::ClassicMidRange:
        return "classic mid-range";
    case devices::Family::EnhancedMidRange:
        return "enhanced mid-range";
    case devices::Family::Pic18:
        return "PIC18";
    }
    return {};
}

std::vector<std::string> modules(const devices::Device& d)
{
    std::vector<std::string> out;
    // One serial entry at most: a device with BRG16 is listed as EUSART in place of USART.
    if (d.hasUsart())
        out.push_back(d.hasBrg16() ? "EUSART" : "USART");
    if (d.hasTimer0())
        out.push_back(d.hasTimer0Bits16() ? "Timer0 (16-bit)" : "Timer0");
    if (d.hasTimer1())
        out.push_back("Timer1");
    if (d.hasCcp1Pwm())
        out.push_back("PWM");
    if (d.adcsBitCount() > 0)
        out.push_back("A/D");
    if (d.cvref.kind != devices::CvrefKind::None)
        out.push_back("CVref");
    return out;
}

} // namespace

Response devices(Request& in)
{
    const std::string pattern = in.text("pattern");
    json list = json::array();
    Rows rows {{"Device", "Family", "Modules"}};
    for (const devices::Device& d : devices::allDevices()) {
        // An empty pattern lists every device.
        if (!pattern.empty() && !matches(d.name, pattern))
            continue;
        const std::vector<std::string> m = modules(d);
        // The JSON entry and the table row are added in the same turn, so both lists keep the same
        // devices in the same order.
        list.push_back({{"name", d.name}, {"family", familyName(d.family)}, {"generic", d.generic},
            {"modules", m}, {"timer2_prescalers", d.timer2Prescalers()}, {"adcs_bits", d.adcsBitCount()}});
        rows.push_back({std::string(d.name), familyName(d.family), joined(m, ", ")});
    }
    // The result is a bare array; when nothing matches it is empty and the table has its heading
    // line alone.
    return resultOf(std::move(list), tableText(rows));
}

} // namespace brevant::api::handlers
