// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The comparator voltage reference in C and assembly: one value for its control register, the
// reference on (CVREN or VREN), not on the pin (CVROE/VROE 0), the range bit and the step.
// Low range (CVRR = 1): CVR / 24 * Vdd; high range: Vdd / 4 + CVR / 32 * Vdd. PIC18's CVRSS stays 0:
// the ladder runs from Vdd. The 16F690's VRCON has no enable of its own: C1VREN and C2VREN route
// the reference to comparator C1 and C2, and VP6EN (the 0.6 V reference) stays off; the code
// routes it to C1.
//
// A 32-step CVRCON or a 5-bit DAC gives Vsrc * N / 32 (N = CVR4..0 or DACR4..0, from Vdd to Vss with
// the sources at 00): the ladder's high range, (step + 8) / 32 * Vdd, is N = step + 8 exactly; its
// low range (step / 24 * Vdd) is no such step, so it gets no code. The DAC's control register is
// written whole: DACEN on, the output pins off, positive source Vdd (DACPSS = 00), negative source
// Vss (DACNSS = 0); DACLPS stays 0, as it only chooses the level of a DAC that is off. An 8-bit
// DAC gives Vsrc * DACR / 256: DACR = (step + 8) * 8 is the same high-range step, written to its
// step register whole.

#include "shell/numtext.hpp"
#include "snippets/code_title.hpp"
#include "snippets/generate.hpp"

#include <algorithm>

namespace brevant::snippets {

using devices::CvrefKind;
using devices::Device;

namespace {

// "CVR" of CVR0, "DACR" of DACR0.
std::string fieldName(const devices::Cvref& v)
{
    return std::string(v.value[0].name).substr(0, v.value[0].name.size() - 1);
}

std::string title(const VrefSetup& setup, const Device& device, int written)
{
    return std::string(device.name) + ", Vdd " + shell::plainText(setup.vdd) + " V: comparator reference "
        + shell::maskText(setup.vref, "0.000") + " V (" + fieldName(device.cvref) + " = "
        + std::to_string(written) + ", " + (setup.cvrr ? "low" : "high") + " range)";
}

// The 32-step CVRCON or a 5-bit or 8-bit DAC, high range only.
Generated thirtyTwoSteps(const VrefSetup& setup, const Device& device, int step, Dialect dialect)
{
    const auto& v = device.cvref;
    const bool eightBits = v.kind == CvrefKind::Dac8;
    const bool dac = v.kind == CvrefKind::Dac5 || eightBits;
    const std::string module = eightBits ? "8-bit DAC" : dac ? "DAC" : "32-step CVRCON";
    if (setup.cvrr)
        return noCode("no-low-range", {std::string(device.name), module},
            std::string(device.name) + ": its " + module + " has no low range of 16 steps");
    const int n = step + 8;
    // 256 steps: eight of them for each of the 32.
    const int written = eightBits ? n * 8 : n;
    const std::string field = fieldName(v);
    Code code {title(setup, device, written)};
    const std::string value
        = eightBits ? "(" + std::to_string(step) + " + 8) * 8" : std::to_string(step) + " + 8";
    code.comment(std::string(v.kind == CvrefKind::Dac5 ? "5-bit DAC" : module) + ": " + field + " = " + value
        + " gives the high-range step exactly");
    std::string bits = std::string(v.en.name) + " = 1";
    if (dac) {
        for (const Bit& oe : {v.oe, v.oe2})
            if (oe.present())
                bits += ", " + std::string(oe.name) + " = 0";
        bits += v.pss[1].present()
            ? ", " + std::string(v.pss[1].name) + ":" + std::string(v.pss[0].name) + " = 00 (Vdd)"
            : ", " + std::string(v.pss[0].name) + " = 0 (Vdd)";
        if (v.nss.present())
            bits += ", " + std::string(v.nss.name) + " = 0 (Vss)";
    } else {
        bits += ", " + std::string(v.oe.name) + " = 0, " + std::string(v.ss.name) + " = 0 (Vdd)";
    }
    const std::string steps = eightBits
        ? field + "7:" + field + "0 = " + adcsText(written, 8)
        : std::string(v.value[4].name) + ":" + std::string(v.value[0].name) + " = " + adcsText(n, 5);
    // A DAC's step has a register of its own, an 8-bit one written whole; CVRCON's shares the
    // control register.
    std::vector<Bit> controlOnes {v.en};
    const std::vector<Bit> stepOnes = eightBits ? std::vector<Bit> {} : onesOf(v.value, n);
    if (!dac)
        controlOnes.insert(controlOnes.end(), stepOnes.begin(), stepOnes.end());
    const RegValue control = regValue(controlOnes);
    const RegValue level = eightBits ? RegValue {.value = written, .missing = {}} : regValue(stepOnes);
    for (const std::string_view missing : {control.missing, level.missing})
        if (!missing.empty())
            return lacks(device, missing);
    if (dac) {
        code.comment(bits);
        code.write(v.control, control.value);
        code.comment(steps);
        code.write(v.level, level.value);
    } else {
        code.comment(bits + ", " + steps);
        code.write(v.control, control.value);
    }
    return generated(code, device, dialect);
}

} // namespace

Generated vrefCode(const VrefSetup& setup, const Device& device, Dialect dialect)
{
    const auto& v = device.cvref;
    if (v.kind == CvrefKind::None)
        return moduleMissing(device, "comparator voltage reference");
    const int cvr = std::clamp(setup.cvr, 0, 15);
    if (v.kind == CvrefKind::Cvrcon32 || v.kind == CvrefKind::Dac5 || v.kind == CvrefKind::Dac8)
        return thirtyTwoSteps(setup, device, cvr, dialect);
    const Bit enable = v.kind == CvrefKind::VrconDual ? v.c1en : v.en;
    std::vector<Bit> ones {enable};
    if (setup.cvrr)
        ones.push_back(v.rr);
    for (const Bit& b : onesOf(v.value, cvr))
        ones.push_back(b);
    const RegValue value = regValue(ones);
    if (!value.missing.empty())
        return lacks(device, value.missing);

    Code code {title(setup, device, cvr)};
    addGenericNote(code, device);
    code.comment(std::string(enable.name) + " = 1, " + std::string(v.rr.name) + " = "
        + (setup.cvrr ? "1" : "0") + ", " + std::string(v.value[3].name) + ":" + std::string(v.value[0].name)
        + " = " + adcsText(cvr, 4));
    if (v.kind == CvrefKind::VrconDual)
        code.comment("To comparator C1; set " + std::string(v.c2en.name) + " as well for C2");
    code.write(v.control, value.value);
    return generated(code, device, dialect);
}

} // namespace brevant::snippets
