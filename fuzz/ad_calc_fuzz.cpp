// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A/D calculator core and its DEFINE lines, fed the field texts as typed or
// pasted and as the window's validation repairs them.
//
// Input lines: tOSC, tImpedance, the "K Ohm" box, the 8-bit option.

#include "adc/ad_calc.hpp"
#include "fuzz_support.hpp"
#include "snippets/basic_adc.hpp"

namespace {

using namespace brevant;
using fuzz::expectShown;

void calc(const adc::Inputs& in, bool eightBits)
{
    const adc::Result out = adc::calculate(in);
    const adc::Texts shown = adc::texts(out);
    expectShown(shown.clock, shown.acquisitionTad, shown.acquisitionTime,
        snippets::basic::adcDefines(adc::setup(out, eightBits ? 8 : 10)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields fields(data, size);
    adc::Inputs in;
    in.oscMHz = fields.number();
    in.impedance = fields.number();
    in.kiloOhm = fields.flag();
    const bool eightBits = fields.flag();
    calc(in, eightBits);

    in.oscMHz = shell::readNumber(fuzz::validatedOscillator(in.oscMHz));
    if (const auto impedance = adc::repairImpedance(in.impedance))
        in.impedance = shell::readNumber(*impedance);
    calc(in, eightBits);
    return 0;
}
