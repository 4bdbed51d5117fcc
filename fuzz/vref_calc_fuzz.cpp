// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Comparator reference core: any Vdd text, accepted or not, gives both spans
// and a table of sixteen voltages.
//
// Input lines: tVdd, the high-range option.

#include "comparator/vref_calc.hpp"
#include "fuzz_support.hpp"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace brevant;
    fuzz::Fields fields(data, size);
    const std::string_view vdd = fields.text();
    const bool highRange = fields.flag();
    (void)comparator::validVdd(vdd);
    const comparator::Texts out = comparator::texts(comparator::calculate(
        {shell::readNumber(vdd), highRange ? comparator::Range::High : comparator::Range::Low}));
    fuzz::expectShown(out.lowRange, out.highRange, out.table);
    if (std::count(out.table.begin(), out.table.end(), '\n') != 16)
        fuzz::fail("the table does not hold sixteen lines", out.table);
    return 0;
}
