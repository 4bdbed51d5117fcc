// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// EUSART: the four baud-rate generator modes of BRG16 and BRGH
//   mode 1  BRG16 = 0, BRGH = 0, divisor 64, SPBRG up to 255
//   mode 2  BRG16 = 0, BRGH = 1, divisor 16, SPBRG up to 255
//   mode 3  BRG16 = 1, BRGH = 0, divisor 16, SPBRGH:SPBRG up to 65535
//   mode 4  BRG16 = 1, BRGH = 1, divisor 4,  SPBRGH:SPBRG up to 65535
// the best match of each pair (a tie goes to BRGH = 0), the final best match
// (a tie goes to BRG16 = 1), and the register and DEFINE texts, which are
// built from the texts the window shows.

#include <array>
#include <optional>
#include <string>

namespace brevant::serial {

// The group error of a pair without a possible mode: it loses every comparison.
inline constexpr double NoModeError = 666666;

struct EusartMode {
    bool possible = false; // a generator value above 0 exists
    long long n = 0;
    double calcBaud = 0;
    double error = 0; // rounded to 15 significant digits
    std::string spbrgText; // SPBRG, the low byte in the 16-bit modes
    std::string spbrghText; // the high byte, 16-bit modes only
    std::string calcBaudText;
    std::string errorText;
};

// The fields of a "Best match" group.
struct EusartBest {
    std::string err;
    std::string calcBaud;
    std::string spbrg;
    std::string spbrgh; // 16-bit pair only
    std::string brgh; // "0" or "1"
    double groupError = NoModeError;
};

// The "Final best match" fields.
struct EusartFinal {
    std::string err;
    std::string calcBaud;
    std::string spbrg;
    std::string spbrgh;
    std::string brgh;
    std::string brg16;
};

enum class EusartOutcome {
    Calculated,
    NoModePossible,
    // A non-finite value on the way (a baud text of hundreds of digits).
    ArithmeticFailure,
};

// In the last two outcomes every text is empty.
struct EusartResult {
    EusartOutcome outcome = EusartOutcome::Calculated;
    std::array<EusartMode, 4> modes; // modes 1 to 4
    EusartBest best8; // BRG16 = 0
    EusartBest best16; // BRG16 = 1
    EusartFinal final;
};

// oscMHz as the oscillator field reads; baud in baud (already times 1000 for KBaud).
EusartResult calculateEusart(double oscMHz, double baud, bool kbaud);

// What a calculation does to the controls of the final best match: dropBRG16
// is usable while a mode is possible; the copy buttons follow, but only while
// dropBRG16 holds a text (otherwise they keep their state: nothing).
struct EusartEnabling {
    bool dropBRG16 = false;
    std::optional<bool> copyButtons;
};

EusartEnabling enablingAfter(EusartOutcome outcome, bool dropTextEmpty);

// What a copy click reads: the texts as the window shows them.
struct EusartShown {
    std::string tfBRGH;
    std::string tfBRG16;
    std::string tfSPBRG;
    std::string TSPBRGH;
    std::string tfERR;
    std::string dropBRG16;
    std::string baudText; // BaudRate
    std::string oscText; // fOSC
    bool kbaud = false;
};

// RCSTA, TXSTA and SPBRG; with BRG16 also SPBRGH and the BRG16 bit. Every
// line ends in CR LF.
std::string eusartRegisterText(const EusartShown& shown);

// HSER_RCSTA, HSER_TXSTA, HSER_CLROERR and HSER_SPBRG; with BRG16 also
// SPBRGH and the BRG16 bit. Every line ends in CR LF.
std::string eusartDefineText(const EusartShown& shown);

} // namespace brevant::serial
