// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_calc.hpp"

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

namespace brevant::timer::calculator {

using shell::clampWhole;
using shell::quantity;
using shell::Repair;
using shell::Unit;

Result calculate(const Inputs& in)
{
    Result r;
    // Only a paste brings a "-" into a field, and the window may recalculate
    // before the field is validated (its focus went to another window). A
    // negative clock, preload or reload is taken as the field takes 0, so no
    // time or frequency is ever negative.
    r.taken = in;
    if (in.oscMHz < 0)
        r.taken.oscMHz = shell::applyOscillatorRule(0).mhz;
    if (in.preload < 0)
        r.taken.preload = 0;
    if (in.reload < 0)
        r.taken.reload = 1;

    const Inputs& t = r.taken;
    r.fcyMHz = t.oscMHz / 4;
    r.tcyUs = 1 / r.fcyMHz;
    const double counterLength = t.is8Bit ? 256 : 65536;
    r.periodUs = r.tcyUs * t.prescaleDiv * (counterLength - t.preload) + r.tcyUs * t.reload;
    r.frequencyKHz = 1 / r.periodUs * 1000;
    return r;
}

Texts texts(const Result& r)
{
    Texts out;
    out.fosc = quantity(r.fcyMHz, "###0.0###", Unit::MHz);
    out.ticks = quantity(r.tcyUs, "###0.0###", Unit::uSec);
    // 1 kHz itself is shown in hertz, 1000 µs itself in milliseconds.
    out.frequency = r.frequencyKHz <= 1 ? quantity(r.frequencyKHz * 1000, "####.0##", Unit::Hz)
                                        : quantity(r.frequencyKHz, "####.0##", Unit::KHz);
    out.interruptEach = r.periodUs < 1000 ? quantity(r.periodUs, "###0.0###", Unit::uSec)
                                          : quantity(r.periodUs / 1000, "###0.0###", Unit::mSec);
    return out;
}

snippets::TimerSetup setup(const Result& r)
{
    const Inputs& t = r.taken;
    snippets::TimerSetup s;
    s.counterBits = t.is8Bit ? 8 : 16;
    s.prescaler = static_cast<int>(clampWhole(t.prescaleDiv, 1, 256));
    s.preload = static_cast<long>(clampWhole(t.preload, 0, t.is8Bit ? 255 : 65535));
    s.reloadCycles = static_cast<int>(clampWhole(t.reload, 0, 15));
    s.oscMHz = t.oscMHz;
    s.intervalUs = r.periodUs;
    s.intervalText = shell::englishText(texts(r).interruptEach);
    return s;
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

} // namespace brevant::timer::calculator
