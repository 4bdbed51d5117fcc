// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/handlers.hpp"
#include "api/table_text.hpp"

#include "adc/ad_calc.hpp"
#include "shell/numtext.hpp"
#include "snippets/basic_adc.hpp"

namespace brevant::api::handlers {

// Answers an A/D request with either code or a result. The oscillator and impedance are read
// first, with their repairs, and feed one calculation together with the device's clock bits. That
// calculation then goes through a setup to become code, or through its texts to become the JSON
// and the table.
Response adc(Request& in)
{
    const double osc = in.oscillator();
    double impedance = in.quantity("impedance");
    // A repair comes back as text, which serves the message and is then read again as the number
    // to calculate with.
    if (const std::optional<std::string> repaired = adc::repairImpedance(impedance)) {
        in.repair("impedance-replaced", {in.shown("impedance"), *repaired},
            "impedance of " + in.shown("impedance") + " taken as " + *repaired);
        impedance = shell::readNumber(*repaired);
    }
    const int bits = in.choice("bits") == "8" ? 8 : 10;
    const adc::Result r = adc::calculate({.oscMHz = osc,
        .impedance = impedance,
        .kiloOhm = !in.flag("ohm"),
        .adcsBits = devices::calculationRules(in.device()).adcsBits});
    const snippets::AdcSetup setup = adc::setup(r, bits);
    // Must come before the wantsCode() test, which is true for "basic" as well; this form needs
    // neither device nor dialect.
    if (in.code() == "basic")
        return codeResponse(snippets::basic::adcDefines(setup));
    if (in.wantsCode())
        return codeResponse(codeOf(in, snippets::adcCode(setup, in.device(), in.dialect())));
    const adc::Texts t = adc::texts(r);
    return resultOf({{"adcs", r.adcs}, {"divisor", r.divisor}, {"acquisition_us", wholeJson(r.tacqUs)},
                        {"acquisition_tad", r.acquisitionTad},
                        {"texts",
                            {{"clock", t.clock}, {"acquisition_tad", t.acquisitionTad},
                                {"acquisition_time", shell::englishText(t.acquisitionTime)}}}},
        {{"acquisition_time", quantityJson(t.acquisitionTime)}},
        tableText({{"AD clock", t.clock}, {"Min Tacq", t.acquisitionTad},
            {"Min Tacq time", shell::englishText(t.acquisitionTime)}}));
}

} // namespace brevant::api::handlers
