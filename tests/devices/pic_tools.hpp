// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Checks of generated code with the PIC field's own tools: a fragment assembled with gpasm inside a
// minimal program for its device, the program run in gpsim with breakpoints on register writes and
// the cycle counter read back, C compiled with the host's gcc against a header made from the
// device's .inc, and every register and bit name looked up in that .inc.

#include "devices/device.hpp"
#include "snippets/code.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brevant::pictools {

// True when the program is on the PATH.
bool haveProgram(const std::string& name);
std::filesystem::path headerDirectory(); // gputils' p*.inc files
// "16f877a": the name gpasm -p and the header file take.
std::string processorName(const devices::Device& device);

// One device header: its registers and, per register address, the bits of its sections.
struct IncHeader {
    std::map<std::string, int> registers;
    std::map<int, std::map<std::string, int>> bits;
    std::vector<std::string> configLines; // a __config / CONFIG line that turns the watchdog off
};
std::optional<IncHeader> readIncHeader(const devices::Device& device);

// Every register and bit of the Code missing from the header, or not where the device record puts
// it: "TXSTA@0x098", "TXSTA.BRGH@2".
std::vector<std::string> namesNotInHeader(const snippets::Code& code, const IncHeader& header);

// The registers and bits a rendered snippet names, as (register, bit or ""): C assignments
// (REG = ..., REGbits.BIT = ...) and the operands of the assembly's instructions, leaving out
// labels (call, goto), literals (movlw, addlw, retlw) and the user's own names (lcd_...).
std::vector<std::pair<std::string, std::string>> namesIn(const std::string& text, snippets::Dialect dialect);
// Those of them the header lacks, "BAUDCON" or "TXSTA.SPEN": a bit in its register's section, by its
// name or the <bit>_<register> form a header gives a name two registers have (PS0_OPTION_REG).
std::vector<std::string> namesNotInHeader(
    const std::string& text, snippets::Dialect dialect, const IncHeader& header);

struct Assembled {
    bool ok = false;
    std::string messages; // gpasm's output (errors, warnings)
    std::filesystem::path cod; // the symbol file gpsim loads
};

// The fragment between the device's #include (and a watchdog-off configuration) and `end`, then
// the test's own lines.
Assembled assemble(const devices::Device& device, const std::string& fragment, const std::string& after = {});

struct SimBreak {
    int address = -1; // the register written
    long long cycles = -1; // the cycle counter once the write has been made; -1 when not reached
};

// Runs the program to a write of one of the registers (break w <address>) `runs` times and reads
// the cycle counter at each stop; then reads the registers asked for (by address: gpsim's own names
// differ from the header's on some parts, rcsta1 for RCSTA). Stops after maxCycles whatever happens.
struct SimResult {
    std::vector<SimBreak> breaks;
    std::map<std::string, int> values; // by the header name asked for
    std::string output;
};
SimResult simulate(const Assembled& program, const std::vector<devices::Reg>& breakOnWrites, int runs,
    const std::vector<devices::Reg>& readRegisters = {}, long long maxCycles = 5'000'000);

// The program after a timer set-up: wait for the overflow flag, then write the marker register (the
// preload register, which the simulator stops at a second time) and stay.
std::string pollFlagThenWrite(const devices::Device& d, const devices::Reg& flagReg, const devices::Bit& flag,
    const devices::Reg& marker);

struct Compiled {
    bool ok = false;
    std::string messages;
};
// The C snippet as the body of a function, compiled with gcc -fsyntax-only against the device's
// host header.
Compiled compileC(const devices::Device& device, const std::string& snippet);
// The C snippet as a whole file (its own functions and arrays), compiled the same way.
Compiled compileCFile(const devices::Device& device, const std::string& snippet);

} // namespace brevant::pictools
