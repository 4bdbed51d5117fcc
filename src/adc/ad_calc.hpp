// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// A/D calculator: the conversion clock (ADCS bits) for an oscillator, the
// minimum acquisition time for the impedance of the analog source, that time
// in conversion clock periods (Tad, for the ACQT bits), and the three DEFINE
// lines of the BASIC compiler's ADCIN command.
//
// The window (ad_window.hpp) reads its field texts with shell::readNumber,
// calls CalcAD, shows the three result texts and keeps the prepared lines;
// the copy button later joins them with clipboardText, reading the
// resolution option only then.

#include <optional>
#include <string>

namespace brevant::adc {

struct AdInputs {
    double oscMHz = 20;
    double impedance = 10; // in kilo-ohms when kiloOhm, else in ohms
    bool kiloOhm = true;
};

struct AdResult {
    double tacqUs = 0; // a whole number of microseconds
    std::string adClock; // "Fosc/32 (ADCS=010)"
    std::string minTad; // "8 Tad"
    std::string minTaq; // "11 uSec"
    // The prepared DEFINE lines, without line ends.
    std::string samplingLine;
    std::string clockLine;
    std::string bits8Line;
    std::string bits10Line;
};

AdResult CalcAD(const AdInputs& in);

// The resolution line, the clock line and the sampling line joined by CR LF,
// with no line break after the last.
std::string clipboardText(const AdResult& lines, bool eightBits);

// An impedance of 0 or less (an empty field included; a "-" comes only by a
// paste) becomes "1".
std::optional<std::string> repairImpedance(double value);

} // namespace brevant::adc
