// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The facts of a comparator voltage reference set-up that a code snippet
// writes: the CVR<3:0> step, the range bit CVRR, and the supply and the
// reference voltage they give, for comments.

namespace brevant::snippets {

struct VrefSetup {
    int cvr = 0; // CVR<3:0>, 0..15
    bool cvrr = true; // CVRR: 1 low range (CVR/24 * Vdd), 0 high range
    double vdd = 0; // volts
    double vref = 0; // volts, the reference this step gives
};

} // namespace brevant::snippets
