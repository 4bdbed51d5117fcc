// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/numtext.hpp"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace brevant::shell {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// A double as its 15 significant decimal digits and the decimal exponent of
// the first one: value = 0.d1d2...d15 * 10^(exponent + 1).
struct Decimal {
    std::string digits; // 15 digits, the first one non-zero unless the value is 0
    int exponent = 0;
    bool negative = false;
};

// A finite value in scientific form with 15 significant digits, written into
// buf: the value's exact binary digits rounded to nearest, ties to even, by
// {fmt}, so every build (glibc, mingw-w64, Emscripten) writes the same digits.
// The format is parsed when compiling: a program carries the writer of a
// double alone, not {fmt}'s parser of format strings and its other writers.
std::string_view scientific15(double value, std::array<char, 64>& buf)
{
    // 64 characters always hold "-d.dddddddddddddde-308".
    const auto written = fmt::format_to_n(buf.data(), buf.size(), FMT_COMPILE("{:.14e}"), value);
    return {buf.data(), static_cast<std::size_t>(written.out - buf.data())};
}

// The double nearest to a decimal text of digits, at most one point and an
// exponent, read by fast_float: correctly rounded, whatever the C locale, and
// a text beyond the double range reads as an infinity (above) or 0 (below).
double nearestDouble(std::string_view text)
{
    double value = 0.0;
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Decimal toDecimal(double value)
{
    std::array<char, 64> buf {};
    std::string_view s = scientific15(value, buf);
    Decimal d;
    if (!s.empty() && s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    const auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (isDigit(c))
            d.digits.push_back(c);
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), d.exponent);
    return d;
}

} // namespace

double readNumber(std::string_view text)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text)
        if (!isSkipped(c))
            cleaned.push_back(c);

    std::size_t i = 0;
    bool negative = false;
    if (i < cleaned.size() && (cleaned[i] == '-' || cleaned[i] == '+'))
        negative = cleaned[i++] == '-';

    std::string number; // digits and point only
    bool point = false;
    bool anyDigit = false;
    for (; i < cleaned.size(); ++i) {
        const char c = cleaned[i];
        if (isDigit(c)) {
            anyDigit = true;
            number.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;

    // Exponent, taken only when digits follow the "E" and its sign.
    long long exponent = 0;
    if (i < cleaned.size() && (cleaned[i] == 'E' || cleaned[i] == 'e')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < cleaned.size() && (cleaned[j] == '-' || cleaned[j] == '+'))
            expNegative = cleaned[j++] == '-';
        if (j < cleaned.size() && isDigit(cleaned[j])) {
            for (; j < cleaned.size() && isDigit(cleaned[j]); ++j)
                exponent = std::min<long long>(exponent * 10 + (cleaned[j] - '0'), 1'000'000);
            if (expNegative)
                exponent = -exponent;
        }
    }
    const auto first = number.find_first_of("123456789");
    if (first == std::string::npos)
        return 0.0;

    const double value = nearestDouble(number + "e" + std::to_string(exponent));
    return negative ? -value : value;
}

std::string plainText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return "0";
    Decimal d = toDecimal(value);
    // The largest doubles round up at 15 digits to a text above the double
    // range, which would read back as infinity: they are cut instead.
    if (d.exponent == 308 && d.digits > "179769313486231")
        d.digits = "179769313486231";
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();

    std::string out = d.negative ? "-" : "";
    if (d.exponent >= 15 || d.exponent < -4) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += "." + d.digits.substr(1);
        out += d.exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(d.exponent);
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (d.exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    } else {
        const auto intCount = static_cast<std::size_t>(d.exponent + 1);
        if (d.digits.size() <= intCount)
            out += d.digits + std::string(intCount - d.digits.size(), '0');
        else
            out += d.digits.substr(0, intCount) + "." + d.digits.substr(intCount);
    }
    return out;
}

std::string maskText(double value, std::string_view mask)
{
    // The placeholder run of the mask: "#", "0" and at most one "."; what
    // stands before and after it is shown unchanged.
    const auto begin = mask.find_first_of("#0.");
    if (begin == std::string_view::npos)
        return std::string(mask);
    auto end = begin;
    bool maskPoint = false;
    int intZeros = 0, fracMin = 0, fracMax = 0;
    for (; end < mask.size(); ++end) {
        const char c = mask[end];
        if (c == '.' && !maskPoint) {
            maskPoint = true;
        } else if (c == '0' || c == '#') {
            if (!maskPoint) {
                intZeros += c == '0';
            } else {
                ++fracMax;
                if (c == '0')
                    fracMin = fracMax;
            }
        } else {
            break;
        }
    }
    const std::string_view prefix = mask.substr(0, begin);
    const std::string_view suffix = mask.substr(end);
    if (mask.find('%') != std::string_view::npos)
        value *= 100.0;
    if (!std::isfinite(value))
        return {};

    // Whole and fraction digits of the value at 15 significant digits.
    const Decimal d = toDecimal(value);
    std::string whole, fraction;
    if (value != 0.0) {
        if (d.exponent >= 0) {
            const auto intCount = static_cast<std::size_t>(d.exponent + 1);
            whole = d.digits.substr(0, std::min(intCount, d.digits.size()));
            whole.append(intCount > d.digits.size() ? intCount - d.digits.size() : 0, '0');
            fraction = intCount < d.digits.size() ? d.digits.substr(intCount) : std::string();
        } else {
            fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
        }
    }

    // Round half away from zero at fracMax decimals, on the decimal digits.
    const auto keep = static_cast<std::size_t>(fracMax);
    const bool roundUp = fraction.size() > keep && fraction[keep] >= '5';
    fraction.resize(keep, '0');
    if (roundUp) {
        std::string all = whole + fraction;
        auto pos = all.size();
        while (pos > 0 && all[pos - 1] == '9')
            all[--pos] = '0';
        if (pos == 0)
            all.insert(all.begin(), '1');
        else
            ++all[pos - 1];
        whole = all.substr(0, all.size() - keep);
        fraction = all.substr(all.size() - keep);
    }

    while (fraction.size() > static_cast<std::size_t>(fracMin) && fraction.back() == '0')
        fraction.pop_back();
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() < static_cast<std::size_t>(intZeros))
        whole.insert(0, static_cast<std::size_t>(intZeros) - whole.size(), '0');

    // A negative value keeps its sign even where it rounds to zero (a rate a
    // little low shows "-0.0%"); negative zero and a text without any digit
    // get none.
    std::string out(prefix);
    if (value < 0 && !(whole.empty() && fraction.empty()))
        out += '-';
    out += whole;
    if (maskPoint && (!fraction.empty() || fracMin > 0))
        out += "." + fraction;
    out += suffix;
    return out;
}

double roundTo15Digits(double value)
{
    if (!std::isfinite(value))
        return value;
    std::array<char, 64> buf {};
    return nearestDouble(scientific15(value, buf));
}

double roundEven(double value)
{
    // nearbyint rounds in the current mode, which this program never changes
    // from round-to-nearest-even.
    return std::nearbyint(value);
}

long long clampWhole(double value, long long lo, long long hi)
{
    if (std::isnan(value))
        return lo;
    const double r = roundEven(value);
    if (r <= static_cast<double>(lo))
        return lo;
    if (r >= static_cast<double>(hi))
        return hi;
    return static_cast<long long>(r);
}

int digitCount(double value, int most)
{
    int digits = 1;
    for (double limit = 10; digits < most && value >= limit; limit *= 10)
        ++digits;
    return digits;
}

} // namespace brevant::shell
