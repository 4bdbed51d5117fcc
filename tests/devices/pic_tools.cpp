// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "pic_tools.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#ifdef _WIN32
// run() is written against the POSIX pipe names; the Microsoft runtime has the same calls with a
// leading underscore.
#define popen _popen
#define pclose _pclose
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace brevant::pictools {

namespace fs = std::filesystem;

namespace {

struct Run {
    // Stays -1 when the pipe cannot be opened or, on POSIX, when the shell is ended by a signal,
    // so a test for 0 fails in both cases.
    int status = -1;
    std::string output;
};

// Hands the command to the shell, drains its output until the pipe ends and then collects the exit
// status. The shell interprets the string, so callers put paths through quoted().
Run run(const std::string& command)
{
    Run result;
    // The appended redirection sends stderr wherever stdout points by then: into the pipe for a
    // plain command, to nowhere after haveProgram()'s own >/dev/null.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer {};
    std::size_t n = 0;
    // fread returns 0 at end of output. Appending by count matters because the buffer has no
    // terminator.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    // Waits for the command to finish. Reading to the end first keeps a command with much output
    // from blocking on a full pipe.
    const int status = pclose(pipe);
#ifdef _WIN32
    result.status = status;
#else
    // POSIX returns a packed wait status rather than the exit code, so the code has to be
    // extracted, and it exists only after a normal exit.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return result;
}

// Single quotes keep the shell from splitting at spaces or expanding $; the path itself must not
// contain a single quote.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A fresh directory for one tool run, removed by the destructor.
struct WorkDir {
    fs::path path;
    WorkDir()
    {
        // The process id separates test processes running side by side, the counter separates
        // directories within one process, such as keptDirectory()'s and the one simulate() makes.
        static int counter = 0;
        path = fs::temp_directory_path()
            / ("brevant-pictools-" + std::to_string(static_cast<long long>(::getpid())) + "-"
                + std::to_string(++counter));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~WorkDir()
    {
        // The error_code overload reports a failed removal instead of throwing a filesystem error
        // out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // A copy would delete the same directory a second time, possibly while the other object still
    // uses it.
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
};

// Binary mode keeps line endings as given. The stream closes on return, so the text is on disk
// before the next command reads it.
void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string lower(std::string_view text)
{
    std::string out;
    // tolower is undefined for negative values other than EOF, hence the detour through unsigned
    // char.
    for (char c : text)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Assembled programs stay on disk for simulate() until the test run ends.
fs::path keptDirectory()
{
    // Created on the first call and destroyed at normal program exit, which is what removes the
    // assembled files.
    static WorkDir dir;
    return dir.path;
}

} // namespace

bool haveProgram(const std::string& name) { return run("command -v " + name + " >/dev/null").status == 0; }

fs::path headerDirectory()
{
    if (const char* dir = std::getenv("GPUTILS_HEADER_PATH"))
        return dir;
    return "/usr/share/gputils/header";
}

std::string processorName(const devices::Device& device)
{
    // Lowercasing comes first because the prefix test looks for "pic": "PIC16F877A" becomes
    // "pic16f877a", then "16f877a". A name without the prefix is only lowercased.
    std::string name = lower(device.name);
    return name.rfind("pic", 0) == 0 ? name.substr(3) : name;
}

// Reads the file once, line by line: headings set the state and each EQU line is filed according
// to it. Registers have to come before the bits sections, since a section's heading is resolved to
// an address through the registers read so far. Returns nullopt when the file cannot be opened.
std::optional<IncHeader> readIncHeader(const devices::Device& device)
{
    std::ifstream in(headerDirectory() / ("p" + processorName(device) + ".inc"));
    if (!in)
        return std::nullopt;
    // "TXSTA EQU H'0098'" gives the name TXSTA and the digits 0098.
    static const std::regex equ(R"(^([A-Za-z_][A-Za-z0-9_]*)\s+EQU\s+H'([0-9A-Fa-f]+)')");
    static const std::regex bitsSection(R"(^;-+\s*(\S+)\s+Bits\s*-*)");
    static const std::regex configSection(R"(^;-+\s*(CONFIG\w*)\s+Options)");
    static const std::regex pic18Setting(R"(^;\s+(WDT|WDTEN)\s*=\s*OFF\b)");
    IncHeader header;
    std::string line, configWord;
    bool inRegisters = false;
    // The bits section being filled, or null outside one. It points into header.bits, where later
    // insertions leave existing map elements in place.
    std::map<std::string, int>* section = nullptr;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(";----- Register Files", 0) == 0) {
            inRegisters = true;
            continue;
        }
        if (std::regex_search(line, m, bitsSection)) {
            inRegisters = false;
            const auto reg = header.registers.find(m[1]);
            // Bits are keyed by address, so two names for one address share a map. A heading with
            // an unknown register leaves the section null.
            section = reg != header.registers.end() ? &header.bits[reg->second] : nullptr;
            continue;
        }
        if (std::regex_search(line, m, configSection)) {
            section = nullptr;
            configWord = m[1];
            continue;
        }
        // Ends the register list and any bits section but keeps configWord, so option names
        // further down still count.
        if (line.rfind(";=====", 0) == 0) {
            inRegisters = false;
            section = nullptr;
            continue;
        }
        // These settings are listed in comment lines, so they are picked up before the EQU test
        // would drop them. The first match wins.
        if (device.isPic18() && header.configLines.empty() && std::regex_search(line, m, pic18Setting)) {
            header.configLines.push_back("        CONFIG  " + m[1].str() + " = OFF");
            continue;
        }
        if (!std::regex_search(line, m, equ))
            continue;
        const std::string name = m[1];
        const int value = std::stoi(m[2], nullptr, 16);
        // emplace keeps the first value of a repeated name. Outside both kinds of section, a
        // watchdog-off option becomes the configuration line: under CONFIG1, _WDTE_OFF gives
        // "__config _CONFIG1, _WDTE_OFF"; under plain CONFIG, _WDT_OFF gives "__config _WDT_OFF".
        if (inRegisters)
            header.registers.emplace(name, value);
        else if (section)
            section->emplace(name, value);
        else if (!configWord.empty() && header.configLines.empty()
            && (name == "_WDTE_OFF" || name == "_WDT_OFF"))
            header.configLines.push_back(configWord == "CONFIG"
                    ? "        __config " + name
                    : "        __config _" + configWord + ", " + name);
    }
    return header;
}

// Goes through the operations that touch registers; other kinds, such as comments, match no branch
// and are passed over.
std::vector<std::string> namesNotInHeader(const snippets::Code& code, const IncHeader& header)
{
    std::vector<std::string> missing;
    // Reports a name once, in order of first use, however many operations repeat it.
    auto note = [&](std::string text) {
        if (std::find(missing.begin(), missing.end(), text) == missing.end())
            missing.push_back(std::move(text));
    };
    auto hex = [](int value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0x%03X", static_cast<unsigned>(value));
        return std::string(buffer);
    };
    // An absent name and a name at another address are reported alike, with the address from the
    // device record.
    auto reg = [&](const devices::Reg& r) {
        const auto found = header.registers.find(std::string(r.name));
        if (found == header.registers.end() || found->second != r.address)
            note(std::string(r.name) + "@" + hex(r.address));
    };
    // The section is looked up by the record's address, not by name. A register without a section
    // gets each of its listed bits reported.
    auto bits = [&](const devices::Reg& r, const std::vector<devices::Bit>& list) {
        reg(r);
        const auto section = header.bits.find(r.address);
        for (const auto& b : list) {
            const bool found = section != header.bits.end() && section->second.count(std::string(b.name)) != 0
                && section->second.at(std::string(b.name)) == b.position;
            if (!found)
                note(std::string(r.name) + "." + std::string(b.name) + "@" + std::to_string(b.position));
        }
    };
    for (const auto& op : code.ops) {
        if (const auto* w = std::get_if<snippets::WriteReg>(&op))
            reg(w->reg);
        else if (const auto* s = std::get_if<snippets::SetBits>(&op))
            bits(s->reg, s->bits);
        else if (const auto* f = std::get_if<snippets::WriteField>(&op))
            bits(f->reg, f->bits);
        else if (const auto* m = std::get_if<snippets::WriteMasked>(&op))
            reg(m->reg);
        else if (const auto* p = std::get_if<snippets::WritePair>(&op)) {
            reg(p->high);
            reg(p->low);
        }
    }
    return missing;
}

std::vector<std::pair<std::string, std::string>> namesIn(const std::string& text, snippets::Dialect dialect)
{
    // Both patterns are anchored at the line start, so a register read on the right of an
    // assignment and a table's declaration are not picked up.
    static const std::regex cReg(R"(^(\w+) = )"), cBit(R"(^(\w+)bits\.(\w+) = )");
    // The leading blank is required, which skips comments and labels in column 0. The operand must
    // start with a letter or underscore, so "banksel 0" yields nothing.
    static const std::regex asmOp(R"(^\s+(\w+)\s+([A-Za-z_]\w*)(?:, (\w+))?)");
    std::vector<std::pair<std::string, std::string>> names;
    std::istringstream lines(text);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (dialect == snippets::Dialect::C) {
            if (std::regex_search(line, m, cBit))
                names.emplace_back(m[1], m[2]);
            else if (std::regex_search(line, m, cReg))
                names.emplace_back(m[1], "");
            continue;
        }
        if (!std::regex_search(line, m, asmOp))
            continue;
        const std::string mnemonic = m[1], operand = m[2];
        // Literal instructions must be dropped by mnemonic: "movlw d'129'" would otherwise yield a
        // register called d.
        if (operand.rfind("lcd_", 0) == 0 || mnemonic == "call" || mnemonic == "goto" || mnemonic == "movlw"
            || mnemonic == "addlw" || mnemonic == "andlw" || mnemonic == "iorlw" || mnemonic == "retlw")
            continue;
        const bool bitOp
            = mnemonic == "bsf" || mnemonic == "bcf" || mnemonic == "btfss" || mnemonic == "btfsc";
        // The second operand is a bit only for the bit instructions; in "movf ADCON1, W" it is the
        // destination.
        names.emplace_back(operand, bitOp ? m[3].str() : "");
    }
    return names;
}

std::vector<std::string> namesNotInHeader(
    const std::string& text, snippets::Dialect dialect, const IncHeader& header)
{
    std::vector<std::string> missing;
    for (const auto& [reg, bit] : namesIn(text, dialect)) {
        const auto r = header.registers.find(reg);
        if (r == header.registers.end()) {
            // Its bits cannot be looked up without an address, so the register alone is reported.
            // Unlike the overload above, repeats are kept.
            missing.push_back(reg);
            continue;
        }
        if (bit.empty())
            continue;
        const auto section = header.bits.find(r->second);
        const bool found = section != header.bits.end()
            && (section->second.count(bit) != 0 || section->second.count(bit + "_" + reg) != 0);
        if (!found)
            missing.push_back(reg + "." + bit);
    }
    return missing;
}

Assembled assemble(const devices::Device& device, const std::string& fragment, const std::string& after)
{
    Assembled result;
    const auto header = readIncHeader(device);
    if (!header) {
        result.messages = "no header for " + std::string(device.name);
        return result;
    }
    const std::string proc = processorName(device);
    // The include comes first because the configuration lines use names it defines.
    std::string program = "#include <p" + proc + ".inc>\n";
    for (const auto& line : header->configLines)
        program += line + "\n";
    program += "        org     0\n" + fragment + "\n" + after + "\n        end\n";
    // A new number per call keeps the files of earlier Assembled results from being overwritten.
    static int counter = 0;
    const fs::path source = keptDirectory() / (proc + "-" + std::to_string(++counter) + ".asm");
    writeFile(source, program);
    fs::path hex = source;
    hex.replace_extension(".hex");
    const Run gpasm = run("gpasm -p " + proc + " -o " + quoted(hex) + " " + quoted(source));
    result.messages = gpasm.output;
    result.cod = fs::path(hex).replace_extension(".cod");
    // Warnings alone do not fail the result; a nonzero status, a missing .cod file or the word
    // "Error" in the output does.
    result.ok
        = gpasm.status == 0 && fs::exists(result.cod) && gpasm.output.find("Error") == std::string::npos;
    if (!result.ok)
        result.messages += "\n--- program ---\n" + program;
    return result;
}

// Writes a gpsim command script, runs it and parses the printed answers. If gpsim prints nothing
// recognisable, breaks and values stay empty.
SimResult simulate(const Assembled& program, const std::vector<devices::Reg>& breakOnWrites, int runs,
    const std::vector<devices::Reg>& readRegisters, long long maxCycles)
{
    SimResult result;
    WorkDir dir;
    auto address = [](const devices::Reg& reg) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(reg.address));
        return std::string(buffer);
    };
    std::string commands = "load " + program.cod.string() + "\n";
    commands += "break c " + std::to_string(maxCycles) + "\n";
    for (const auto& reg : breakOnWrites)
        commands += "break w " + address(reg) + "\n";
    // Each run returns at the next breakpoint and is followed by one counter query, so the parser
    // can close one SimBreak per count.
    for (int i = 0; i < runs; ++i)
        commands += "run\ncycles\n";
    for (const auto& reg : readRegisters)
        commands += "reg(" + address(reg) + ")\n";
    commands += "quit\n";
    writeFile(dir.path / "run.cmd", commands);
    // The timeout limits real time, while maxCycles limits simulated time.
    result.output = run("timeout 20 gpsim -i -c " + quoted(dir.path / "run.cmd")).output;

    static const std::regex wrote(R"(Wrote: 0x[0-9A-Fa-f]+ to \w+\(0x([0-9A-Fa-f]+)\))");
    static const std::regex cycleCount(R"((?:^|> )(\d+) = 0x[0-9A-Fa-f]+\s*$)");
    // Leaves gpsim's register name uncaptured; "rcsta1[0x18] = $90" gives the digits 90.
    static const std::regex value(R"(^(?:\*\*gpsim> )?\w+\[.*\] = \$([0-9A-Fa-f]+))");
    std::istringstream lines(result.output);
    std::string line;
    int lastWrite = -1;
    // Not reset once set, so the count at the limit and any after it are recorded as -1.
    bool stoppedByLimit = false;
    std::size_t nextRead = 0;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (line.find("cycle break") != std::string::npos)
            stoppedByLimit = true;
        // The instruction's own write comes first; a peripheral's answer to it (TXIF) may follow.
        if (lastWrite < 0 && std::regex_search(line, m, wrote))
            lastWrite = std::stoi(m[1], nullptr, 16);
        // The count ends a stop: it is paired with the write seen since the previous count, then
        // lastWrite is cleared for the next one.
        if (std::regex_search(line, m, cycleCount)) {
            result.breaks.push_back({lastWrite, stoppedByLimit ? -1 : std::stoll(m[1])});
            lastWrite = -1;
        } else if (std::regex_search(line, m, value) && nextRead < readRegisters.size()) {
            // Answers are matched by position, in the order the reg() commands were sent, and
            // stored under the requested names.
            result.values[std::string(readRegisters[nextRead++].name)] = std::stoi(m[1], nullptr, 16);
        }
    }
    return result;
}

std::string pollFlagThenWrite(const devices::Device& d, const devices::Reg& flagReg, const devices::Bit& flag,
    const devices::Reg& marker)
{
    std::string text;
    // PIC16 parts need the bank selected before each register. No banksel is written for PIC18, so
    // both registers must be reachable there without one.
    if (!d.isPic18())
        text += "        banksel " + std::string(flagReg.name) + "\n";
    // btfss skips the next instruction when the bit is set, so the branch back is taken while the
    // flag is clear.
    text += "wait    btfss   " + std::string(flagReg.name) + ", " + std::string(flag.name) + "\n";
    text += d.isPic18() ? "        bra     wait\n" : "        goto    wait\n";
    if (!d.isPic18())
        text += "        banksel " + std::string(marker.name) + "\n";
    // Stores whatever W holds; the write itself is what a breakpoint on the marker catches.
    text += "        movwf   " + std::string(marker.name) + "\n";
    // Looping here keeps execution from running past the end of the program.
    text += "done    goto    done\n";
    return text;
}

namespace {

// Converts the device's .inc to a C header, then has gcc check the source against it. The snippet
// is passed separately so that messages show the caller's text without the wrapping.
Compiled compileText(const devices::Device& device, const std::string& snippet, const std::string& source)
{
    Compiled result;
    WorkDir dir;
    const fs::path inc = headerDirectory() / ("p" + processorName(device) + ".inc");
    const fs::path script = fs::path(BREVANT_SOURCE_DIR) / "tools" / "devices" / "inc_to_c.py";
    const Run header
        = run("python3 " + quoted(script) + " " + quoted(inc) + " > " + quoted(dir.path / "pic.h"));
    if (header.status != 0) {
        result.messages = header.output;
        return result;
    }
    writeFile(dir.path / "snippet.c", "#include \"pic.h\"\n" + source);
    // -Werror turns warnings into failures, and -fsyntax-only checks without producing an object
    // file. pic.h is found because it lies beside snippet.c.
    const Run gcc
        = run("gcc -std=c11 -Wall -Wextra -pedantic -Werror -fsyntax-only " + quoted(dir.path / "snippet.c"));
    result.ok = gcc.status == 0;
    result.messages = gcc.output + "\n--- snippet ---\n" + snippet;
    return result;
}

} // namespace

Compiled compileC(const devices::Device& device, const std::string& snippet)
{
    // The snippet must consist of statements and declarations that are valid inside a function.
    return compileText(device, snippet, "void setup(void)\n{\n" + snippet + "}\n");
}

Compiled compileCFile(const devices::Device& device, const std::string& snippet)
{
    return compileText(device, snippet, snippet);
}

} // namespace brevant::pictools
