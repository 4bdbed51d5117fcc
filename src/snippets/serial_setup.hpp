// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What a code snippet needs to set up the baud-rate generator of a USART or
// an EUSART: the register values, and the comment that records the rate and
// oscillator they were made for and the error they give. The serial cores
// fill these; each dialect turns them into source text.

#include <string>

namespace brevant::snippets {

// The texts of the comment after an SPBRG line, as the user left them:
// "9600 Baud @ 20MHz, 0.16%", or "9.6 KBaud @ ..." while KBaud is checked.
struct BaudComment {
    std::string baudText; // the wanted rate, as typed
    bool kbaud = false; // the rate is in thousands of baud
    std::string oscText; // the oscillator in MHz, as typed
    std::string errorText; // the error of the chosen setting, "0.16%"
};

// The 8-bit generator of a USART: TXSTA's BRGH bit and SPBRG (SPBRGL on the parts whose header
// names it so).
struct UsartSetup {
    bool brgh = false;
    int spbrg = 0; // 0..255
    double oscMHz = 0;
    double calcBaud = 0; // the rate the setting really gives
    std::string
        calcBaudText {}; // that rate as the window shows it, with its unit: "9615 baud", "9.615 Kbaud"
    double error = 0; // signed fraction, positive when calcBaud is above the wanted rate
    BaudComment comment;
};

// The generator of an EUSART: BRGH, BAUDCON's BRG16 bit and the generator
// value SPBRGH:SPBRG (only SPBRG, 0..255, without BRG16; SPBRGL where the header names it so).
struct EusartSetup {
    bool brgh = false;
    bool brg16 = false;
    int generator = 0; // 0..65535
    std::string brg16Location; // the register bit that holds BRG16, "BAUDCON.3"
    BaudComment comment;
    double oscMHz = 0;
    double calcBaud = 0; // the rate the setting really gives
    std::string
        calcBaudText {}; // that rate as the window shows it, with its unit: "9615 baud", "9.615 Kbaud"
    double error = 0; // signed fraction, positive when calcBaud is above the wanted rate

    int spbrg() const { return generator % 256; }
    int spbrgh() const { return generator / 256; }
};

} // namespace brevant::snippets
