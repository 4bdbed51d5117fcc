// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The number texts: any field text reads as a number without fault, a plain
// number text reads back as itself, and a masked text has the shape of its
// mask and stands for the value within the mask's last decimal.
//
// Input lines: a field text, a mask, and (eight bytes or more) the raw bits of
// a double, which reaches the values no text gives (NaN, denormals).

#include "fuzz_support.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using brevant::fuzz::fail;
using brevant::shell::maskText;
using brevant::shell::plainText;
using brevant::shell::readNumber;

bool allDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void checkPlainText(double x)
{
    const std::string text = plainText(x);
    if (!std::isfinite(x)) {
        if (!text.empty())
            fail("a value that is not finite has a plain text", text);
        return;
    }
    brevant::fuzz::expectShown(text);
    if (plainText(readNumber(text)) != text)
        fail("plain text does not read back as itself", text);
}

// The placeholder run of a mask: "#" and "0" with at most one "."; before it
// and after it stand literal texts.
struct MaskShape {
    std::size_t begin = 0, end = 0;
    bool point = false;
    std::size_t intZeros = 0, fracMin = 0, fracMax = 0;
};

MaskShape shapeOf(std::string_view mask)
{
    MaskShape m;
    m.begin = std::min(mask.find_first_of("#0."), mask.size());
    for (m.end = m.begin; m.end < mask.size(); ++m.end) {
        const char c = mask[m.end];
        if (c == '.' && !m.point) {
            m.point = true;
        } else if (c != '0' && c != '#') {
            break;
        } else if (!m.point) {
            m.intZeros += c == '0';
        } else {
            ++m.fracMax;
            if (c == '0')
                m.fracMin = m.fracMax;
        }
    }
    return m;
}

void checkMask(double x, std::string_view mask)
{
    const std::string out = maskText(x, mask);
    const MaskShape m = shapeOf(mask);
    if (m.begin == mask.size()) {
        if (out != mask)
            fail("a mask without placeholders is not shown as it stands", out);
        return;
    }
    const double value = mask.find('%') != std::string_view::npos ? x * 100 : x;
    if (!std::isfinite(value)) {
        if (!out.empty())
            fail("a value that is not finite has a masked text", out);
        return;
    }
    const std::string_view prefix = mask.substr(0, m.begin);
    const std::string_view suffix = mask.substr(m.end);
    const std::string_view o(out);
    if (o.size() < prefix.size() + suffix.size() || !o.starts_with(prefix) || !o.ends_with(suffix))
        fail("masked text lost the mask's literal text", out);

    std::string_view number = o.substr(prefix.size(), o.size() - prefix.size() - suffix.size());
    const std::string_view shown = number;
    const bool negative = number.starts_with('-');
    if (negative)
        number.remove_prefix(1);
    const auto dot = number.find('.');
    const std::string_view whole = number.substr(0, dot);
    const std::string_view fraction
        = dot == std::string_view::npos ? std::string_view() : number.substr(dot + 1);
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() < m.intZeros)
        fail("masked number has the wrong digits", out);
    const bool decimalsFit = dot == std::string_view::npos
        ? m.fracMin == 0
        : m.point && fraction.size() >= m.fracMin && fraction.size() <= m.fracMax;
    if (!decimalsFit)
        fail("masked number has the wrong decimals", out);
    // The sign is shown for every negative value that shows a digit, even one
    // rounding to zero, and never for zero or a positive value.
    if (negative != (value < 0 && !(whole.empty() && fraction.empty())))
        fail("masked number has the wrong sign", out);

    // Rounded at the mask's last decimal, on 15 significant digits; the
    // largest doubles round to 15 digits above the double range, which reads
    // back as infinity.
    if (std::fabs(value) >= 1.797693134862315e308)
        return;
    const double error = std::fabs(readNumber(shown) - value);
    const double bound = 0.5 * std::pow(10.0, -static_cast<double>(m.fracMax)) * (1 + 1e-9)
        + std::fabs(value) * 1e-14 + 4 * std::numeric_limits<double>::denorm_min();
    if (!(error <= bound))
        fail("masked number is not the value", out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    brevant::fuzz::Fields fields(data, size);
    const std::string_view text = fields.text();
    const std::string_view mask = fields.text();
    const double read = readNumber(text);
    if (std::isnan(read))
        fail("a field text reads as NaN", text);
    checkPlainText(read);
    checkMask(read, mask);

    const std::string_view bits = fields.rest();
    if (bits.size() >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, bits.data(), sizeof raw);
        checkPlainText(raw);
        checkMask(raw, mask);
    }
    return 0;
}
