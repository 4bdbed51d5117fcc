// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/oscillator.hpp"

#include "shell/numtext.hpp"

#include <cmath>

namespace brevant::shell {
namespace {
double sharedOsc = 0.0;
int maxOsc = 64;
} // namespace

double SharedOsc() { return sharedOsc; }
int MaxOsc() { return maxOsc; }
void setMaxOsc(int mhz) { maxOsc = mhz; }

std::string oscillatorLimitPrompt() { return "As now maximum allowed is " + plainText(maxOsc) + " MHz"; }

void SetOscillator(double mhz, const LimitMessage& showLimitMessage)
{
    if (mhz == 0.0 || std::isnan(mhz)) {
        sharedOsc = 1.0;
    } else if (mhz > maxOsc) {
        if (showLimitMessage)
            showLimitMessage(oscillatorLimitPrompt());
        sharedOsc = maxOsc;
    } else {
        sharedOsc = mhz;
    }
}

} // namespace brevant::shell
