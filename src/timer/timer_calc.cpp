// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_calc.hpp"

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

namespace brevant::timer {

using shell::clampWhole;
using shell::maskText;

TimerTexts calculateTimer(const TimerInputs& in)
{
    // Only a paste brings a "-" into a field, and the window may recalculate
    // before the field is validated (its focus went to another window). A
    // negative clock, preload or reload is taken as the field takes 0, so no
    // time or frequency is ever negative.
    const double oscMHz = in.oscMHz < 0 ? shell::applyOscillatorRule(0).mhz : in.oscMHz;
    const double preload = in.preload < 0 ? 0 : in.preload;
    const double reload = in.reload < 0 ? 1 : in.reload;

    const double fcy = oscMHz / 4; // instruction clock, MHz
    const double tcy = 1 / fcy; // one instruction cycle, µs
    const double counterLength = in.is8Bit ? 256 : 65536;
    const double reloadUs = tcy * reload;
    const double periodUs = tcy * in.prescaleDiv * (counterLength - preload) + reloadUs;
    const double freqKHz = 1 / periodUs * 1000;

    TimerTexts out;
    out.fosc = maskText(fcy, "###0.0### MHz");
    out.ticks = maskText(tcy, "###0.0### uSec");
    // 1 kHz itself is shown in hertz, 1000 µs itself in milliseconds.
    out.frequency
        = freqKHz <= 1 ? maskText(freqKHz * 1000, "####.0## Hz") : maskText(freqKHz, "####.0## KHz");
    out.interruptEach = periodUs < 1000 ? maskText(periodUs, "###0.0### uSec")
                                        : maskText(periodUs / 1000, "###0.0### mSec");
    return out;
}

int preloadScrollMin(bool is8Bit) { return is8Bit ? 0 : -32768; }
int preloadScrollMax(bool is8Bit) { return is8Bit ? 255 : 32767; }

long long preloadFromScroll(int position, bool is8Bit) { return is8Bit ? position : position + 32768LL; }

Repair validatePreload(double value, bool is8Bit)
{
    const double top = is8Bit ? 255 : 65535;
    Repair r;
    if (value > top) {
        r.text = shell::plainText(static_cast<long long>(top));
        value = top;
    } else if (value < 0) {
        r.text = "0";
        value = 0;
    }
    const double position = is8Bit ? value : value - 32768;
    r.scrollPosition
        = static_cast<int>(clampWhole(position, preloadScrollMin(is8Bit), preloadScrollMax(is8Bit)));
    return r;
}

Repair validateReload(double value)
{
    Repair r;
    if (value > 15) {
        value = 15;
        r.text = "15";
    }
    if (value <= 0) {
        value = 1;
        r.text = "1";
    }
    r.scrollPosition = static_cast<int>(clampWhole(value, 1, 15));
    return r;
}

} // namespace brevant::timer
