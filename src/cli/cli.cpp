// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/cli.hpp"

#include "cli/command.hpp"
#include "shell/app_info.hpp"
#include "shell/numtext.hpp"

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
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size())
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

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CLI::App app {"Brevant's PIC calculators on the command line: the same results and code as the windows.",
        "brevant-calc"};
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
    try {
        app.parse(reversed);
        if (chosen != nullptr)
            chosen->action(common, Output {result, notes});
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
    return 0;
}

} // namespace brevant::cli
