// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Baud table: which of the usual rates one clock gives, and how well, in
// every baud-rate generator mode of a device; and the crystal finder, which
// clocks give every rate a design needs within an error.
//
// Every cell is the USART or EUSART core's own result (serial/usart_calc.hpp,
// serial/eusart_calc.hpp) for that clock and rate: the table is those cores
// in a loop, with their rounding and their choice of the best mode. A cell
// shows a setting whenever the generator value fits the generator, 0
// included (0..255, or 0..65535 with BRG16), on every device alike. A mode
// whose value the core had to clamp, or that would need a value below 0 (the
// rate is out of that mode's reach), is no setting at all; it shows a dash.
// The table names a best mode only within the red limit of the serial
// windows (2 %); beyond it the Best column says NoneWithinLimit.
//
// The window and brevant-calc fill Inputs (or FinderInputs), call calculate()
// and texts(), and put the words around those texts together themselves: the
// headings, "exact", the count of the clocks found.

#include "devices/device.hpp"
#include "shell/oscillator.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::baudtable {

// The rows of the table, in baud.
inline constexpr std::array<double, 19> StandardRates {300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800,
    38400, 57600, 76800, 115200, 230400, 250000, 460800, 500000, 921600, 1000000};

// The crystals and oscillators the finder tries, in MHz.
inline constexpr std::array<double, 31> CommonClocksMHz {1, 1.8432, 2, 2.4576, 3.579545, 3.6864, 4, 4.096,
    4.194304, 4.9152, 6, 6.144, 7.3728, 8, 9.8304, 10, 11.0592, 12, 14.31818, 14.7456, 16, 18.432, 19.6608,
    20, 22.1184, 24, 25, 32, 40, 48, 64};

// What the finder starts with: the rates ticked and the largest error (percent).
inline constexpr std::array<double, 5> DefaultFinderRates {9600, 19200, 38400, 57600, 115200};
inline constexpr double DefaultMaxErrorPercent = 0.5;

// A generator mode. With brg16 the EUSART's 16-bit generator SPBRGH:SPBRG.
struct Mode {
    bool brg16 = false;
    bool brgh = false;
    bool operator==(const Mode&) const = default;
};

// The modes of a device, BRG16 = 0 first and BRGH = 0 first within each:
// all four with the 16-bit generator (Generic PIC too), the two BRGH modes
// of a USART without it, none without a USART.
std::vector<Mode> modesOf(const devices::Device& device);

// "BRG16=1 BRGH=0"; without any 16-bit mode in the table only "BRGH=0".
std::string modeName(Mode mode, bool withBrg16);
// "SPBRG", or "SPBRGH:SPBRG" for the 16-bit generator.
std::string generatorName(Mode mode);

// The Best column of a row whose best mode is beyond the red limit.
inline constexpr std::string_view NoneWithinLimit = "none within 2 %";

struct Cell {
    Mode mode;
    bool reachable = false; // false: the value does not fit the generator (a dash)
    int generator = 0; // SPBRG, or SPBRGH:SPBRG as one number
    double calcBaud = 0;
    double error = 0; // signed fraction, as the core gives it
};

struct Row {
    double baud = 0;
    std::vector<Cell> cells; // one per mode, in the table's order
    // The cell of the core's best match; when that one is out of reach, the
    // reachable cell with the smallest error. Nothing when no mode reaches.
    std::optional<std::size_t> best;

    const Cell* bestCell() const { return best ? &cells[*best] : nullptr; }
    // The best cell as the table names it and marks it bold: only when its
    // error is within the red limit (serial::errorLevel below Red).
    const Cell* namedBest() const;
};

// One rate at one clock in the given modes: the EUSART core when a 16-bit
// mode is among them, else the USART core.
Row rowFor(double oscMHz, double baud, const std::vector<Mode>& modes);

// The rate table: one clock in the modes of a device (modesOf).
struct Inputs {
    double oscMHz = 20;
    std::vector<Mode> modes;
};

struct Result {
    double oscMHz = 0;
    std::vector<Mode> modes;
    std::vector<Row> rows; // one per standard rate

    bool withBrg16() const;
};

Result calculate(const Inputs& in);

// The table's shown texts. The headings are words, which the window and the
// command line put together; here are only the names they take: per mode its
// name and its generator register. One line per rate: the rate, a generator
// value and an error per mode, then the best mode; a dash for a mode out of
// reach, and for the best of a row no mode reaches; NoneWithinLimit for a row
// whose best mode is beyond the red limit.
struct Texts {
    std::vector<std::string> modes; // modeName of each mode
    std::vector<std::string> generators; // generatorName of each mode
    std::vector<std::vector<std::string>> lines;
};

Texts texts(const Result& result);

// The cells with separator between fields and lineEnd after each line.
// Fields holding the separator, a quote or a line break are quoted as CSV
// quotes them (no table text does, but a translation might).
std::string delimited(
    const std::vector<std::vector<std::string>>& cells, char separator, const char* lineEnd);

// The crystal finder.
struct FinderInputs {
    std::vector<double> rates; // baud
    double maxErrorPercent = DefaultMaxErrorPercent;
    std::vector<Mode> modes;
    // The clocks above this are left out: the device's maximum
    // (devices::maxClockMHz), the oscillator limit for Generic PIC.
    double maxClockMHz = shell::MaxOsc;
};

// The finder's inputs for a device: its modes and its maximum clock.
FinderInputs finderInputs(const devices::Device& device, std::vector<double> rates, double maxErrorPercent);

struct Crystal {
    double mhz = 0;
    std::vector<Row> fits; // one per wanted rate, each with its best reachable mode
    double worstError = 0; // the largest |error| of the best modes; infinite when a rate is out of reach
    bool exact = false; // every rate without error
};

struct FinderResult {
    std::vector<double> rates; // as asked; none asked, none found
    double maxErrorPercent = 0;
    bool withBrg16 = false; // a 16-bit mode is among the modes
    double maxClockMHz = shell::MaxOsc; // as asked
    std::size_t clocksTried = 0; // the common clocks up to the maximum
    // Those of them whose worst error is within the limit, the smallest worst
    // error first (equal ones by frequency).
    std::vector<Crystal> crystals;
};

FinderResult calculate(const FinderInputs& in);

// A best fit as shown: its error ("0.16%"), whether it is exact, and its
// mode ("BRG16=0 BRGH=1"); both texts a dash when the rate is out of reach.
struct FitTexts {
    std::string error;
    std::string mode;
    bool exact = false;
};
FitTexts fitTexts(const Row& fit, bool withBrg16);

struct CrystalTexts {
    std::string mhz; // "1.8432"
    std::string worstError; // "0.0%"
    std::vector<FitTexts> fits; // one per wanted rate
};

// The finder's shown texts; the words around them (the headings, the count
// of the clocks found, "exact") are the window's and the command line's.
struct FinderTexts {
    std::vector<std::string> rates; // the column of each wanted rate: "9600"
    std::string maxError; // the limit in percent: "0.5"
    // The device's maximum clock, "20", for the line that says clocks above
    // it are left out; empty when the maximum is the oscillator limit.
    std::string maxClock;
    std::vector<CrystalTexts> crystals; // in the result's order
};

FinderTexts texts(const FinderResult& result);

} // namespace brevant::baudtable
