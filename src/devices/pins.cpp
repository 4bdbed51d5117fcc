// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The pin table, written from the data sheets named in each entry's comment. Rules the entries
// follow:
// - TRIS: the data sheet's own words. Classic USARTs and the older PIC18 EUSARTs ask for both TRIS
//   bits set (the module turns TX around itself); the 18F4550 and 18F46K80 families ask for TX's
//   cleared. Newer EUSARTs make TX an output when SPEN is set and ask for RX's TRIS bit set. A PPS
//   output is a port output like any other: its TRIS bit is cleared.
// - Analog select: every analog-capable pin the function uses, TX and CCP1's output included (an
//   output works with it set, but the pin then reads 0).
// - PPS parts: the table picks TX on RB7 and RX on RB5 (20-pin parts) or TX on RC4 and RX on RC5
//   (14-pin parts), the pins other parts of the same size have for them, and CCP1 on RC5 or, on
//   14-pin parts, on RC3 so that it does not meet RX. An input's code is the port (A 0, B 1, C 2)
//   times 8 plus the bit. The output codes differ between the 16F161x and the 16F170x: each entry
//   names its data sheet's table.
#include "devices/pins.hpp"

#include <algorithm>

namespace brevant::devices {

namespace {

constexpr PartPins Table[] = {
    // 16F627A/628A/648A (DS40044) USART: TRISB<2:1> set; CCP1 on RB3
    {.devices = {{"PIC16F627A", "PIC16F628A", "PIC16F648A"}},
        .tx = {.port = "RB2", .tris = {"TRISB", 0x086}, .trisBit = {"TRISB2", 2}, .rule = TrisRule::Input},
        .rx = {.port = "RB1", .tris = {"TRISB", 0x086}, .trisBit = {"TRISB1", 1}, .rule = TrisRule::Input},
        .ccp1
        = {.port = "RB3", .tris = {"TRISB", 0x086}, .trisBit = {"TRISB3", 3}, .rule = TrisRule::Output}},
    // 16F87/88 (DS30487) AUSART: TRISB<5,2> set; CCP1 on RB0 with the CCPMX configuration bit erased (RB3
    // when it is programmed)
    {.devices = {{"PIC16F87", "PIC16F88"}},
        .tx = {.port = "RB5", .tris = {"TRISB", 0x086}, .trisBit = {"TRISB5", 5}, .rule = TrisRule::Input},
        .rx = {.port = "RB2", .tris = {"TRISB", 0x086}, .trisBit = {"TRISB2", 2}, .rule = TrisRule::Input},
        .ccp1 = {.port = "RB0",
            .tris = {"TRISB", 0x086},
            .trisBit = {"TRISB0", 0},
            .rule = TrisRule::Output,
            .note = "CCPMX configuration bit erased (1)"}},
    // 16F873A/874A/876A/877A (DS39582) USART: TRISC<7:6> set; CCP1 on RC2
    {.devices = {{"PIC16F873A", "PIC16F874A", "PIC16F876A", "PIC16F877A"}},
        .tx = {.port = "RC6", .tris = {"TRISC", 0x087}, .trisBit = {"TRISC6", 6}, .rule = TrisRule::Input},
        .rx = {.port = "RC7", .tris = {"TRISC", 0x087}, .trisBit = {"TRISC7", 7}, .rule = TrisRule::Input},
        .ccp1
        = {.port = "RC2", .tris = {"TRISC", 0x087}, .trisBit = {"TRISC2", 2}, .rule = TrisRule::Output}},
    // 16F882/883/884/886/887 (DS41291) EUSART: SPEN makes TX an output, RX wants its TRIS bit set; CCP1 on
    // RC2
    {.devices = {{"PIC16F882", "PIC16F883", "PIC16F884", "PIC16F886", "PIC16F887"}},
        .tx = {.port = "RC6", .tris = {"TRISC", 0x087}, .trisBit = {"TRISC6", 6}, .rule = TrisRule::Module},
        .rx = {.port = "RC7", .tris = {"TRISC", 0x087}, .trisBit = {"TRISC7", 7}, .rule = TrisRule::Input},
        .ccp1
        = {.port = "RC2", .tris = {"TRISC", 0x087}, .trisBit = {"TRISC2", 2}, .rule = TrisRule::Output}},
    // 16F687/689/690 (DS41262) EUSART: TX on RB7 driven by SPEN, RX on RB5 (AN11); CCP1 on RC5
    {.devices = {{"PIC16F687", "PIC16F689", "PIC16F690"}},
        .tx = {.port = "RB7", .tris = {"TRISB", 0x086}, .trisBit = {"TRISB7", 7}, .rule = TrisRule::Module},
        .rx = {.port = "RB5",
            .tris = {"TRISB", 0x086},
            .trisBit = {"TRISB5", 5},
            .rule = TrisRule::Input,
            .analog = {"ANSELH", 0x11F},
            .analogBit = {"ANS11", 3}},
        .ccp1
        = {.port = "RC5", .tris = {"TRISC", 0x087}, .trisBit = {"TRISC5", 5}, .rule = TrisRule::Output}},
    // 16F1826/1827/1847 (DS41391): TX on RB2 (AN10), RX on RB1 (AN11), CCP1 on RB3 (AN9), each at its APFCON
    // reset value
    {.devices = {{"PIC16F1826", "PIC16F1827", "PIC16F1847"}},
        .tx = {.port = "RB2",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB2", 2},
            .rule = TrisRule::Module,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB2", 2},
            .select = {"APFCON1", 0x11E},
            .selectBit = {"TXCKSEL", 0}},
        .rx = {.port = "RB1",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB1", 1},
            .rule = TrisRule::Input,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB1", 1},
            .select = {"APFCON0", 0x11D},
            .selectBit = {"RXDTSEL", 7}},
        .ccp1 = {.port = "RB3",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB3", 3},
            .rule = TrisRule::Output,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB3", 3},
            .select = {"APFCON0", 0x11D},
            .selectBit = {"CCP1SEL", 0}}},
    // 16F1823 (DS41413, with the 12F1822): TX on RC4, RX on RC5, each at its APFCON reset value; CCP1 on
    // RC5 (RC4 and RC5 are digital)
    {.devices = {{"PIC16F1823"}},
        .tx = {.port = "RC4",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC4", 4},
            .rule = TrisRule::Module,
            .select = {"APFCON", 0x11D},
            .selectBit = {"TXCKSEL", 2}},
        .rx = {.port = "RC5",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC5", 5},
            .rule = TrisRule::Input,
            .select = {"APFCON", 0x11D},
            .selectBit = {"RXDTSEL", 7}},
        .ccp1
        = {.port = "RC5", .tris = {"TRISC", 0x08E}, .trisBit = {"TRISC5", 5}, .rule = TrisRule::Output}},
    // 16F1824 (DS41419), 16F1825 (DS41440): as on the 16F1823, the bits in APFCON0
    {.devices = {{"PIC16F1824", "PIC16F1825"}},
        .tx = {.port = "RC4",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC4", 4},
            .rule = TrisRule::Module,
            .select = {"APFCON0", 0x11D},
            .selectBit = {"TXCKSEL", 2}},
        .rx = {.port = "RC5",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC5", 5},
            .rule = TrisRule::Input,
            .select = {"APFCON0", 0x11D},
            .selectBit = {"RXDTSEL", 7}},
        .ccp1
        = {.port = "RC5", .tris = {"TRISC", 0x08E}, .trisBit = {"TRISC5", 5}, .rule = TrisRule::Output}},
    // 16F1828 (DS41419), 16F1829 (DS41440): TX on RB7, RX on RB5 (AN11), each at its APFCON0 reset value;
    // CCP1 on RC5
    {.devices = {{"PIC16F1828", "PIC16F1829"}},
        .tx = {.port = "RB7",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB7", 7},
            .rule = TrisRule::Module,
            .select = {"APFCON0", 0x11D},
            .selectBit = {"TXCKSEL", 2}},
        .rx = {.port = "RB5",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB5", 5},
            .rule = TrisRule::Input,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB5", 5},
            .select = {"APFCON0", 0x11D},
            .selectBit = {"RXDTSEL", 7}},
        .ccp1
        = {.port = "RC5", .tris = {"TRISC", 0x08E}, .trisBit = {"TRISC5", 5}, .rule = TrisRule::Output}},
    // 16F1933/1934/1936/1937/1938/1939 (DS41364, DS41575): TX on RC6, RX on RC7, CCP1 on RC2 (port C has no
    // analog inputs)
    {.devices = {{"PIC16F1933", "PIC16F1934", "PIC16F1936", "PIC16F1937", "PIC16F1938", "PIC16F1939"}},
        .tx = {.port = "RC6", .tris = {"TRISC", 0x08E}, .trisBit = {"TRISC6", 6}, .rule = TrisRule::Module},
        .rx = {.port = "RC7", .tris = {"TRISC", 0x08E}, .trisBit = {"TRISC7", 7}, .rule = TrisRule::Input},
        .ccp1
        = {.port = "RC2", .tris = {"TRISC", 0x08E}, .trisBit = {"TRISC2", 2}, .rule = TrisRule::Output}},
    // 12F1822/1840 (DS41413, DS41441): TX on RA0 (AN0), RX on RA1 (AN1), CCP1 on RA2 (AN2), each at its
    // APFCON reset value
    {.devices = {{"PIC12F1822", "PIC12F1840"}},
        .tx = {.port = "RA0",
            .tris = {"TRISA", 0x08C},
            .trisBit = {"TRISA0", 0},
            .rule = TrisRule::Module,
            .analog = {"ANSELA", 0x18C},
            .analogBit = {"ANSA0", 0},
            .select = {"APFCON", 0x11D},
            .selectBit = {"TXCKSEL", 2}},
        .rx = {.port = "RA1",
            .tris = {"TRISA", 0x08C},
            .trisBit = {"TRISA1", 1},
            .rule = TrisRule::Input,
            .analog = {"ANSELA", 0x18C},
            .analogBit = {"ANSA1", 1},
            .select = {"APFCON", 0x11D},
            .selectBit = {"RXDTSEL", 7}},
        .ccp1 = {.port = "RA2",
            .tris = {"TRISA", 0x08C},
            .trisBit = {"TRISA2", 2},
            .rule = TrisRule::Output,
            .analog = {"ANSELA", 0x18C},
            .analogBit = {"ANSA2", 2},
            .select = {"APFCON", 0x11D},
            .selectBit = {"CCP1SEL", 0}}},
    // 12F683 (DS41211): CCP1 on GP2 (AN2)
    {.devices = {{"PIC12F683"}},
        .tx = {},
        .rx = {},
        .ccp1 = {.port = "GP2",
            .tris = {"TRISIO", 0x085},
            .trisBit = {"TRISIO2", 2},
            .rule = TrisRule::Output,
            .analog = {"ANSEL", 0x09F},
            .analogBit = {"ANS2", 2}}},
    // 16F1614/1615 (the PIC16(L)F1614/8 and 1615/9 data sheets), the output codes of their table "PPS
    // Output Signal Routing Options": TX/CK 0x12, CCP1 0x0C
    {.devices = {{"PIC16F1614", "PIC16F1615"}},
        .tx = {.port = "RC4",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC4", 4},
            .rule = TrisRule::Output,
            .pps = {"RC4PPS", 0xEA4},
            .ppsCode = 0x12},
        .rx = {.port = "RC5",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC5", 5},
            .rule = TrisRule::Input,
            .pps = {"RXPPS", 0xE24},
            .ppsCode = 0x15},
        .ccp1 = {.port = "RC3",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC3", 3},
            .rule = TrisRule::Output,
            .analog = {"ANSELC", 0x18E},
            .analogBit = {"ANSC3", 3},
            .pps = {"RC3PPS", 0xEA3},
            .ppsCode = 0x0C}},
    // 16F1618/1619 (the same data sheets), the same PPS codes: TX/CK 0x12, CCP1 0x0C
    {.devices = {{"PIC16F1618", "PIC16F1619"}},
        .tx = {.port = "RB7",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB7", 7},
            .rule = TrisRule::Output,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB7", 7},
            .pps = {"RB7PPS", 0xE9F},
            .ppsCode = 0x12},
        .rx = {.port = "RB5",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB5", 5},
            .rule = TrisRule::Input,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB5", 5},
            .pps = {"RXPPS", 0xE24},
            .ppsCode = 0x0D},
        .ccp1 = {.port = "RC5",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC5", 5},
            .rule = TrisRule::Output,
            .pps = {"RC5PPS", 0xEA5},
            .ppsCode = 0x0C}},
    // 16F1704/1705 (the PIC16(L)F1704/8 and 1705/9 data sheets), the output codes of their table "PPS
    // Output Signal Routing Options": TX/CK 0x14, CCP1 0x0C; RC4 and RC5 have analog selects
    {.devices = {{"PIC16F1704", "PIC16F1705"}},
        .tx = {.port = "RC4",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC4", 4},
            .rule = TrisRule::Output,
            .analog = {"ANSELC", 0x18E},
            .analogBit = {"ANSC4", 4},
            .pps = {"RC4PPS", 0xEA4},
            .ppsCode = 0x14},
        .rx = {.port = "RC5",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC5", 5},
            .rule = TrisRule::Input,
            .analog = {"ANSELC", 0x18E},
            .analogBit = {"ANSC5", 5},
            .pps = {"RXPPS", 0xE24},
            .ppsCode = 0x15},
        .ccp1 = {.port = "RC3",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC3", 3},
            .rule = TrisRule::Output,
            .analog = {"ANSELC", 0x18E},
            .analogBit = {"ANSC3", 3},
            .pps = {"RC3PPS", 0xEA3},
            .ppsCode = 0x0C}},
    // 16F1708 (the PIC16(L)F1704/8 data sheet), the 16F1704's PPS codes; its header names ANSB7 too
    {.devices = {{"PIC16F1708"}},
        .tx = {.port = "RB7",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB7", 7},
            .rule = TrisRule::Output,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB7", 7},
            .pps = {"RB7PPS", 0xE9F},
            .ppsCode = 0x14},
        .rx = {.port = "RB5",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB5", 5},
            .rule = TrisRule::Input,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB5", 5},
            .pps = {"RXPPS", 0xE24},
            .ppsCode = 0x0D},
        .ccp1 = {.port = "RC5",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC5", 5},
            .rule = TrisRule::Output,
            .pps = {"RC5PPS", 0xEA5},
            .ppsCode = 0x0C}},
    // 16F1709 (the PIC16(L)F1705/9 data sheet), the 16F1704's PPS codes; RB7 is digital
    {.devices = {{"PIC16F1709"}},
        .tx = {.port = "RB7",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB7", 7},
            .rule = TrisRule::Output,
            .pps = {"RB7PPS", 0xE9F},
            .ppsCode = 0x14},
        .rx = {.port = "RB5",
            .tris = {"TRISB", 0x08D},
            .trisBit = {"TRISB5", 5},
            .rule = TrisRule::Input,
            .analog = {"ANSELB", 0x18D},
            .analogBit = {"ANSB5", 5},
            .pps = {"RXPPS", 0xE24},
            .ppsCode = 0x0D},
        .ccp1 = {.port = "RC5",
            .tris = {"TRISC", 0x08E},
            .trisBit = {"TRISC5", 5},
            .rule = TrisRule::Output,
            .pps = {"RC5PPS", 0xEA5},
            .ppsCode = 0x0C}},
    // 18F242/252/442/452 (DS39564) USART: TRISC<7:6> set; CCP1 on RC2
    {.devices = {{"PIC18F242", "PIC18F252", "PIC18F442", "PIC18F452"}},
        .tx = {.port = "RC6", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC6", 6}, .rule = TrisRule::Input},
        .rx = {.port = "RC7", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC7", 7}, .rule = TrisRule::Input},
        .ccp1
        = {.port = "RC2", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC2", 2}, .rule = TrisRule::Output}},
    // 18F2420/2520/4420/4520 (DS39631) EUSART: TRISC<7:6> set; CCP1 on RC2
    {.devices = {{"PIC18F2420", "PIC18F2520", "PIC18F4420", "PIC18F4520"}},
        .tx = {.port = "RC6", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC6", 6}, .rule = TrisRule::Input},
        .rx = {.port = "RC7", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC7", 7}, .rule = TrisRule::Input},
        .ccp1
        = {.port = "RC2", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC2", 2}, .rule = TrisRule::Output}},
    // 18F2455/2550/4455/4550 (DS39632) EUSART: TRISC<7> set, TRISC<6> cleared; CCP1 on RC2
    {.devices = {{"PIC18F2455", "PIC18F2550", "PIC18F4455", "PIC18F4550"}},
        .tx = {.port = "RC6", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC6", 6}, .rule = TrisRule::Output},
        .rx = {.port = "RC7", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC7", 7}, .rule = TrisRule::Input},
        .ccp1
        = {.port = "RC2", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC2", 2}, .rule = TrisRule::Output}},
    // 18F1220/1320 (DS39605) EUSART: TRISB<4,1> set, TX on RB1 (AN5) and RX on RB4 (AN6) digital with PCFG5
    // and PCFG6 set; CCP1 on RB3
    {.devices = {{"PIC18F1220", "PIC18F1320"}},
        .tx = {.port = "RB1",
            .tris = {"TRISB", 0xF93},
            .trisBit = {"TRISB1", 1},
            .rule = TrisRule::Input,
            .analog = {"ADCON1", 0xFC1},
            .analogBit = {"PCFG5", 5},
            .digitalWhenSet = true},
        .rx = {.port = "RB4",
            .tris = {"TRISB", 0xF93},
            .trisBit = {"TRISB4", 4},
            .rule = TrisRule::Input,
            .analog = {"ADCON1", 0xFC1},
            .analogBit = {"PCFG6", 6},
            .digitalWhenSet = true},
        .ccp1
        = {.port = "RB3", .tris = {"TRISB", 0xF93}, .trisBit = {"TRISB3", 3}, .rule = TrisRule::Output}},
    // 18F23K22..46K22 (DS41412) EUSART1: SPEN makes TX1 an output, RX1 wants its TRIS bit set; RC6 (AN18),
    // RC7 (AN19) and CCP1's RC2 (AN14) are analog after reset
    {.devices = {{"PIC18F23K22", "PIC18F24K22", "PIC18F25K22", "PIC18F26K22", "PIC18F43K22", "PIC18F44K22",
         "PIC18F45K22", "PIC18F46K22"}},
        .tx = {.port = "RC6",
            .tris = {"TRISC", 0xF94},
            .trisBit = {"TRISC6", 6},
            .rule = TrisRule::Module,
            .analog = {"ANSELC", 0xF3A},
            .analogBit = {"ANSC6", 6}},
        .rx = {.port = "RC7",
            .tris = {"TRISC", 0xF94},
            .trisBit = {"TRISC7", 7},
            .rule = TrisRule::Input,
            .analog = {"ANSELC", 0xF3A},
            .analogBit = {"ANSC7", 7}},
        .ccp1 = {.port = "RC2",
            .tris = {"TRISC", 0xF94},
            .trisBit = {"TRISC2", 2},
            .rule = TrisRule::Output,
            .analog = {"ANSELC", 0xF3A},
            .analogBit = {"ANSC2", 2}}},
    // 18F24K50/25K50/45K50 (DS30000684) EUSART as on the K22: RC6 (AN18), RC7 (AN19) and CCP1's RC2 (AN14)
    // analog after reset
    {.devices = {{"PIC18F24K50", "PIC18F25K50", "PIC18F45K50"}},
        .tx = {.port = "RC6",
            .tris = {"TRISC", 0xF94},
            .trisBit = {"TRISC6", 6},
            .rule = TrisRule::Module,
            .analog = {"ANSELC", 0xF5D},
            .analogBit = {"ANSC6", 6}},
        .rx = {.port = "RC7",
            .tris = {"TRISC", 0xF94},
            .trisBit = {"TRISC7", 7},
            .rule = TrisRule::Input,
            .analog = {"ANSELC", 0xF5D},
            .analogBit = {"ANSC7", 7}},
        .ccp1 = {.port = "RC2",
            .tris = {"TRISC", 0xF94},
            .trisBit = {"TRISC2", 2},
            .rule = TrisRule::Output,
            .analog = {"ANSELC", 0xF5D},
            .analogBit = {"ANSC2", 2}}},
    // 18F25K80/26K80/45K80/46K80 (DS39977) EUSART1: TRISC<7> set, TRISC<6> cleared
    {.devices = {{"PIC18F25K80", "PIC18F26K80", "PIC18F45K80", "PIC18F46K80"}},
        .tx = {.port = "RC6", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC6", 6}, .rule = TrisRule::Output},
        .rx = {.port = "RC7", .tris = {"TRISC", 0xF94}, .trisBit = {"TRISC7", 7}, .rule = TrisRule::Input},
        .ccp1 = {}},
};

} // namespace

std::span<const PartPins> pinTable() { return Table; }

const PartPins* findPins(const Device& device)
{
    if (device.generic)
        return nullptr;
    for (const PartPins& entry : Table) {
        if (std::find(entry.devices.begin(), entry.devices.end(), device.name) != entry.devices.end())
            return &entry;
    }
    return nullptr;
}

} // namespace brevant::devices
