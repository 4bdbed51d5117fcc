// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What every subcommand of brevant-calc is made of: its options, read into
// the tool's Inputs with the windows' number rule, and an action that prints
// the tool's result as a table, as JSON or as the code a window copies.

#include "devices/device.hpp"
#include "snippets/generate.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brevant::cli {

// A command line the program cannot take; the message names the option.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options every subcommand shares.
struct Common {
    bool json = false;
    std::string code; // empty: no code, the result instead
    std::string device = "Generic PIC";
};

// Where a subcommand writes: its result, and the one-line notes of repaired
// inputs ("brevant-calc: oscillator limited to 64 MHz").
struct Output {
    std::ostream& out;
    std::ostream& err;
    void note(const std::string& text) const;
};

// A number option as a window's key filter takes it: digits with at most one
// "." (a "," is taken as the point). Anything else, a "-" included, is a
// usage error naming the option. The number is read with the windows' rule.
double quantity(const std::string& option, const std::string& text);

// A whole-number option (digits only).
double wholeQuantity(const std::string& option, const std::string& text);

// The oscillator option through the windows' oscillator rule; a repair is
// announced on the error stream ("oscillator limited to 64 MHz").
double oscillator(const std::string& text, const Output& output);

// The --device option looked up as the windows do; an unknown name is a
// usage error with the nearest names as a hint.
const devices::Device& chosenDevice(const Common& common);

// The C or assembly code for --code c|asm, printed; when the device cannot
// build it, the reason goes to the error stream and the status is NoCode.
inline constexpr int ExitNoCode = 1;
int printGenerated(const snippets::Generated& generated, const Output& output);

// The dialect of --code c|asm.
snippets::Dialect dialectOf(const Common& common);

// The lines of a shown list whose lines end in CR LF.
std::vector<std::string> listLines(const std::string& list);

// An aligned table: each column as wide as its widest cell, two blanks
// between columns, every line ended by "\n".
void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows);

// A JSON document, indented by two, ended by "\n".
void printJson(std::ostream& out, const nlohmann::json& doc);

// The code forms a tool offers, by --code name; asking for another one is a
// usage error listing these.
void checkCodeForm(const Common& common, const std::vector<std::string>& offered);

struct Command {
    std::string name;
    std::string description;
    // Declares the subcommand's own options on app.
    std::function<void(CLI::App& app)> options;
    // Prints the result and gives the exit status (0, or ExitNoCode); throws
    // UsageError for a value the options cannot check by themselves.
    std::function<int(const Common& common, const Output& output)> action;
};

// Every subcommand, in the order --help lists them (commands.cpp). Each
// tool's subcommand is built by its own function in <tool>_command.cpp.
std::vector<Command> commands();

Command timerCommand(); // timer_commands.cpp
Command timerHelperCommand(); // timer_commands.cpp
Command usartCommand(); // serial_commands.cpp
Command eusartCommand(); // serial_commands.cpp
Command serin2Command(); // serial_commands.cpp
Command pwmCommand(); // pwm_command.cpp
Command adcCommand(); // adc_command.cpp
Command cvrefCommand(); // cvref_command.cpp
Command cyrillicCommand(); // cyrillic_command.cpp
Command devicesCommand(); // devices_command.cpp
Command lcdcharCommand(); // lcdchar_command.cpp
Command baudTableCommand(); // baudtable_command.cpp
Command crystalsCommand(); // baudtable_command.cpp

} // namespace brevant::cli
