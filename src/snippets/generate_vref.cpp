// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The comparator voltage reference in C and assembly: one value for its control register, the
// reference on (CVREN or VREN), not on the pin (CVROE/VROE 0), the range bit and the step.
// Low range (CVRR = 1): CVR / 24 * Vdd; high range: Vdd / 4 + CVR / 32 * Vdd. PIC18's CVRSS stays 0:
// the ladder runs from Vdd. The 16F690's VRCON has no enable of its own: C1VREN and C2VREN route
// the reference to comparator C1 and C2, and VP6EN (the 0.6 V reference) stays off; the code
// routes it to C1.

#include "shell/numtext.hpp"
#include "snippets/code_title.hpp"
#include "snippets/generate.hpp"

#include <algorithm>

namespace brevant::snippets {

using devices::CvrefKind;
using devices::Device;

Generated vrefCode(const VrefSetup& setup, const Device& device, Dialect dialect)
{
    const auto& v = device.cvref;
    if (v.kind == CvrefKind::None)
        return moduleMissing(device, "comparator voltage reference");
    const int cvr = std::clamp(setup.cvr, 0, 15);
    const Bit enable = v.kind == CvrefKind::VrconDual ? v.c1en : v.en;
    std::vector<Bit> ones {enable};
    if (setup.cvrr)
        ones.push_back(v.rr);
    for (const Bit& b : onesOf(v.value, cvr))
        ones.push_back(b);
    const RegValue value = regValue(ones);
    if (!value.missing.empty())
        return {std::nullopt, std::string(device.name) + " lacks " + std::string(value.missing)};

    std::string steps;
    for (int bit = 3; bit >= 0; --bit)
        steps += ((cvr >> bit) & 1) != 0 ? '1' : '0';
    Code code {std::string(device.name) + ", Vdd " + shell::plainText(setup.vdd) + " V: comparator reference "
        + shell::maskText(setup.vref, "0.000") + " V ("
        + std::string(v.value[0].name).substr(0, v.value[0].name.size() - 1) + " = " + std::to_string(cvr)
        + ", " + (setup.cvrr ? "low" : "high") + " range)"};
    addGenericNote(code, device);
    code.comment(std::string(enable.name) + " = 1, " + std::string(v.rr.name) + " = "
        + (setup.cvrr ? "1" : "0") + ", " + std::string(v.value[3].name) + ":" + std::string(v.value[0].name)
        + " = " + steps);
    if (v.kind == CvrefKind::VrconDual)
        code.comment("To comparator C1; set " + std::string(v.c2en.name) + " as well for C2");
    code.write(v.control, value.value);
    return generated(code, device, dialect);
}

} // namespace brevant::snippets
