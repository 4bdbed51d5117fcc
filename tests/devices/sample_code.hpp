// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Hand-made set-ups in the operation lists the tools' builders produce, used to prove the renderers
// and the tool checks on real devices: values come from the device record's bit positions.

#include "devices/device.hpp"
#include "snippets/code.hpp"

#include <initializer_list>

namespace brevant::samples {

using devices::Bit;
using devices::Device;
using snippets::Code;
using snippets::Radix;

inline int mask(std::initializer_list<Bit> bits)
{
    int value = 0;
    for (const Bit& b : bits)
        if (b.present())
            value |= 1 << b.position;
    return value;
}

template <std::size_t N> int fieldValue(const std::array<Bit, N>& bits, int value)
{
    int out = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (((value >> i) & 1) != 0 && bits[i].present())
            out |= 1 << bits[i].position;
    return out;
}

// Asynchronous 8-N-1, transmitter and receiver on; BRG16 only where the mode asks for it.
inline Code usart(const Device& d, bool brgh, bool brg16, int n)
{
    const auto& u = d.usart;
    Code c {std::string(d.name) + ", 20 MHz: asynchronous set-up"};
    if (brg16) {
        c.set(u.baudcon, {u.brg16});
        c.pair(u.spbrgh, u.spbrgl, n);
    } else {
        c.write(u.spbrgl, n, Radix::Decimal);
    }
    c.write(u.txsta, brgh ? mask({u.txen, u.brgh}) : mask({u.txen}));
    c.write(u.rcsta, mask({u.spen, u.cren}));
    return c;
}

// Timer0 on the instruction clock, prescaler code ps (1:2 << ps), the preload written last. On
// PIC18 the 16-bit mode writes TMR0H first and then TMR0L.
inline Code timer0(const Device& d, int ps, int preload, bool bits16 = false)
{
    const auto& t = d.timer0;
    Code c {std::string(d.name) + ": Timer0 preload"};
    if (d.isPic18()) {
        c.write(t.control, fieldValue(t.ps, ps) | (bits16 ? 0 : mask({t.t08bit})));
        c.clear(t.flagReg, {t.flag});
        if (bits16)
            c.pair(t.tmrh, t.tmrl, preload);
        else
            c.write(t.tmrl, preload, Radix::Decimal);
        c.set(t.control, {t.on});
    } else {
        c.clear(t.control, {t.cs, t.psa});
        c.field(t.control, {t.ps.begin(), t.ps.end()}, ps);
        c.clear(t.flagReg, {t.flag});
        c.write(t.tmrl, preload, Radix::Decimal);
    }
    c.comment(
        std::string("overflow flag ") + std::string(t.flag.name) + ", enable " + std::string(t.enable.name));
    return c;
}

// Timer1 on Fosc/4 (PIC16), prescaler code ckps (1:1 << ckps), stopped while the pair is written.
inline Code timer1(const Device& d, int ckps, int preload)
{
    const auto& t = d.timer1;
    Code c {std::string(d.name) + ": Timer1 preload"};
    c.write(t.control, fieldValue(t.ckps, ckps));
    c.clear(t.flagReg, {t.flag});
    c.pair(t.tmrh, t.tmrl, preload);
    c.set(t.control, {t.on});
    return c;
}

// Timer2 with prescaler code ckps and period register pr, postscaler 1:1, started.
inline Code timer2(const Device& d, int ckps, int pr)
{
    const auto& t = d.timer2;
    Code c {std::string(d.name) + ": Timer2 period"};
    c.write(t.period, pr, Radix::Decimal);
    c.write(t.control, fieldValue(t.ckps, ckps) | mask({t.on}));
    return c;
}

} // namespace brevant::samples
