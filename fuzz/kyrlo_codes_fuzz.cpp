// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Kyrlo's conversion: any bytes, well-formed UTF-8 or not, give a list of
// codes ("0x5, 0xA8, ": capital hex without leading zeros) and a length line.

#include "cyrillic/lcd_codes.hpp"
#include "fuzz_support.hpp"

namespace {

bool isCodeList(std::string_view codes)
{
    while (!codes.empty()) {
        if (!codes.starts_with("0x"))
            return false;
        const auto digits = codes.find_first_not_of("0123456789ABCDEF", 2) - 2;
        if (digits < 1 || digits > 2 || (digits == 2 && codes[2] == '0'))
            return false;
        codes.remove_prefix(2 + digits);
        if (!codes.starts_with(", "))
            return false;
        codes.remove_prefix(2);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const kyrlo::Conversion out = kyrlo::convert(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!isCodeList(out.codes))
        brevant::fuzz::fail("not a list of codes", out.codes);
    brevant::fuzz::expectShown(out.label);
    return 0;
}
