// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/cli.hpp"

#include "cli/command.hpp"
#include "shell/app_info.hpp"
#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>

namespace brevant::cli {

void Output::note(const std::string& text) const { err << "brevant-calc: " << text << '\n'; }

namespace {

bool isNumberText(const std::string& text, bool allowPoint)
{
    int points = 0;
    bool digit = false;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (allowPoint && (c == '.' || c == ','))
            ++points;
        else
            return false;
    }
    return digit && points <= 1;
}

} // namespace

double quantity(const std::string& option, const std::string& text)
{
    if (!isNumberText(text, true))
        throw UsageError(option + ": '" + text + "' is not a number (digits and one decimal point)");
    std::string point = text;
    std::replace(point.begin(), point.end(), ',', '.');
    return shell::readNumber(point);
}

double wholeQuantity(const std::string& option, const std::string& text)
{
    if (!isNumberText(text, false))
        throw UsageError(option + ": '" + text + "' is not a whole number");
    return shell::readNumber(text);
}

std::vector<std::string> listLines(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = list.find(shell::CrLf, start);
        out.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? list.size() : end + 2;
    }
    return out;
}

void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> widths;
    const auto length = [](const std::string& s) {
        // Columns line up by characters, not by UTF-8 bytes ("µs").
        return static_cast<std::size_t>(std::count_if(
            s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.push_back(0);
            widths[i] = std::max(widths[i], length(row[i]));
        }
    for (const auto& row : rows) {
        // Padding stands between cells only: nothing after the last cell
        // with a text, whose own blanks stay as they are.
        std::size_t last = row.size();
        while (last > 0 && row[last - 1].empty())
            --last;
        std::string line;
        for (std::size_t i = 0; i < last; ++i) {
            line += row[i];
            if (i + 1 < last)
                line += std::string(widths[i] - length(row[i]) + 2, ' ');
        }
        out << line << '\n';
    }
}

void printJson(std::ostream& out, const nlohmann::json& doc) { out << doc.dump(2) << '\n'; }

void checkCodeForm(const Common& common, const std::vector<std::string>& offered)
{
    if (common.code.empty() || std::find(offered.begin(), offered.end(), common.code) != offered.end())
        return;
    std::string list;
    for (const std::string& form : offered)
        list += (list.empty() ? "" : ", ") + form;
    throw UsageError("--code: this tool has no '" + common.code + "' code"
        + (offered.empty() ? std::string(" (it copies none)") : " (it has: " + list + ")"));
}

double oscillator(const std::string& text, const Output& output)
{
    const double typed = quantity("--osc", text);
    const shell::OscillatorSetting osc = shell::applyOscillatorRule(typed);
    if (osc.exceeded)
        output.note("oscillator limited to " + shell::plainText(osc.mhz) + " MHz");
    else if (osc.mhz != typed)
        output.note("oscillator of " + shell::plainText(typed) + " MHz taken as " + shell::plainText(osc.mhz)
            + " MHz");
    return osc.mhz;
}

const devices::Device& chosenDevice(const Common& common)
{
    const devices::Lookup found = devices::findDevice(common.device);
    if (found.device != nullptr)
        return *found.device;
    std::string hint;
    for (const std::string_view name : found.hints)
        hint += (hint.empty() ? "" : ", ") + std::string(name);
    throw UsageError("--device: no device '" + common.device + "'"
        + (hint.empty() ? "" : "; nearest: " + hint) + " (brevant-calc devices lists them)");
}

snippets::Dialect dialectOf(const Common& common)
{
    return common.code == "asm" ? snippets::Dialect::Assembly : snippets::Dialect::C;
}

int printGenerated(const snippets::Generated& generated, const Output& output)
{
    if (!generated.code) {
        output.note("no code: " + generated.unavailable);
        return ExitNoCode;
    }
    output.out << *generated.code;
    return 0;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CLI::App app {"Brevant's PIC calculators on the command line: the same results and code as the windows.",
        "brevant-calc"};
    // Options are "--name" on every system: a Windows build would otherwise
    // also read "/name", and take a path such as /tmp/set.lcdset for one.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", shell::versionText());
    app.require_subcommand(1);

    Common common;
    const auto addCommon = [&common](CLI::App* sub) {
        sub->add_flag("--json", common.json, "Print the result as one JSON object");
        sub->add_option("--device", common.device, "The PIC the code is for (default: Generic PIC)");
        sub->add_option(
            "--code", common.code, "Print the code the window copies: basic, basic-registers, c or asm");
    };

    std::vector<Command> list = commands();
    const Command* chosen = nullptr;
    for (const Command& command : list) {
        CLI::App* sub = app.add_subcommand(command.name, command.description);
        command.options(*sub);
        addCommon(sub);
        sub->callback([&chosen, &command] { chosen = &command; });
    }

    // CLI11 wants argv order without the program name, last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    std::ostringstream result;
    std::ostringstream notes;
    int status = 0;
    try {
        app.parse(reversed);
        if (chosen != nullptr)
            status = chosen->action(common, Output {result, notes});
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion&) {
        out << shell::versionText() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "brevant-calc: " << e.what() << " (see brevant-calc --help)\n";
        return ExitUsage;
    } catch (const UsageError& e) {
        err << "brevant-calc: " << e.what() << " (see brevant-calc --help)\n";
        return ExitUsage;
    }
    err << notes.str();
    out << result.str();
    return status;
}

} // namespace brevant::cli
