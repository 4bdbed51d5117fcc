// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/cli.hpp"

#include "api/respond.hpp"
#include "api/table_text.hpp"
#include "api/tools.hpp"
#include "lcdchar/character_set.hpp"
#include "shell/app_info.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>

namespace brevant::cli {

namespace {

using nlohmann::json;

std::string upper(std::string_view key)
{
    std::string name(key);
    std::transform(name.begin(), name.end(), name.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// An option's name on the command line: --max-error, or FILE for a positional one.
std::string commandLineName(const api::Option& option)
{
    return option.positional ? upper(option.unit) : api::optionName(option.key);
}

// A command line the program cannot take: one line naming what was wrong.
struct Usage {
    std::string message;
};

std::string mainHelp()
{
    std::string help
        = "Brevant's PIC calculators on the command line: the same results and code as the windows.\n"
          "Usage: brevant-calc SUBCOMMAND [OPTIONS]\n"
          "       brevant-calc --help | --version\n"
          "       brevant-calc SUBCOMMAND --help\n\n"
          "Subcommands:\n";
    std::size_t width = 0;
    for (const api::Tool& tool : api::tools())
        width = std::max(width, tool.command.size());
    for (const api::Tool& tool : api::tools())
        help += "  " + std::string(tool.command) + std::string(width - tool.command.size() + 2, ' ')
            + std::string(tool.description) + '\n';
    return help;
}

// A set file's whole text. Only a regular file is read, so a FIFO or a
// device is refused at once instead of waiting for input.
std::string readFile(const std::string& path)
{
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(path, failed);
    if (failed || !std::filesystem::exists(status))
        throw Usage {api::echoed(path) + ": cannot open the file"};
    if (!std::filesystem::is_regular_file(status))
        throw Usage {api::echoed(path) + ": not a regular file"};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Usage {api::echoed(path) + ": cannot open the file"};
    // One byte more than a set may hold, so that the set's reader sees it is too large.
    std::string text(lcdchar::MaxSetFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// The subcommand's options, as CLI11 options that keep each value's text.
struct Parsed {
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, bool, std::less<>> flags;
    bool json = false;
    std::string device;
    std::string code;
};

void declare(CLI::App& app, const api::Tool& tool, Parsed& parsed)
{
    for (const api::Option& option : tool.options) {
        const std::string key(option.key);
        std::string help(option.help);
        if (!option.defaultText.empty())
            help += " (default: " + std::string(option.defaultText) + ")";
        if (option.kind == api::OptionKind::Flag) {
            app.add_flag(api::optionName(key), parsed.flags[key], help);
            continue;
        }
        CLI::Option* added = app.add_option(commandLineName(option), parsed.values[key], help);
        if (!option.positional)
            added->type_name(std::string(option.unit));
        if (option.required)
            added->required();
    }
    app.add_flag("--json", parsed.json, "Print the result as one JSON document");
    app.add_option("--device", parsed.device,
           tool.deviceMatters ? "The PIC the result and code are for (default: Generic PIC)"
                              : "Accepted and checked; changes nothing for this tool (default: Generic PIC)")
        ->type_name("NAME");
    if (!tool.codeForms.empty())
        app.add_option("--code", parsed.code, "Print the code the window copies instead of the result")
            ->type_name(api::joined(tool.codeForms, "|"));
    else
        app.add_option("--code", parsed.code, "This tool copies no code")->type_name("FORM");
}

json request(const api::Tool& tool, const Parsed& parsed, const CLI::App& app)
{
    json body {{"tool", tool.command}};
    for (const api::Option& option : tool.options) {
        const std::string key(option.key);
        if (option.kind == api::OptionKind::Flag) {
            if (parsed.flags.at(key))
                body[key] = true;
            continue;
        }
        const CLI::Option* given = app.get_option_no_throw(commandLineName(option));
        if (given == nullptr || given->count() == 0)
            continue;
        // The character set is named by its file; the request holds its text.
        body[key] = option.unit == "FILE" ? readFile(parsed.values.at(key)) : parsed.values.at(key);
    }
    if (!parsed.device.empty())
        body["device"] = parsed.device;
    if (!parsed.code.empty())
        body["code"] = parsed.code;
    return body;
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto usage = [&err](const std::string& message) {
        err << "brevant-calc: " << message << " (see brevant-calc --help)\n";
        return ExitUsage;
    };
    if (args.empty())
        return usage("A subcommand is required");
    if (args[0] == "--help" || args[0] == "-h") {
        out << mainHelp();
        return 0;
    }
    if (args[0] == "--version") {
        out << "brevant-calc " << shell::versionText() << '\n';
        return 0;
    }
    const api::Tool* tool = api::findTool(args[0]);
    if (tool == nullptr)
        return usage(args[0].starts_with('-')
                ? "The following argument was not expected: " + api::echoed(args[0])
                : "no subcommand '" + api::echoed(args[0]) + "'");

    CLI::App app {std::string(tool->description), "brevant-calc " + std::string(tool->command)};
    // Options are "--name" on every system: a Windows build would otherwise
    // also read "/name", and take a path such as /tmp/set.lcdset for one.
    app.allow_windows_style_options(false);
    Parsed parsed;
    declare(app, *tool, parsed);
    json body;
    try {
        // CLI11 wants the arguments after the subcommand, last first.
        std::vector<std::string> reversed(args.rbegin(), args.rend() - 1);
        app.parse(reversed);
        if (parsed.json && parsed.flags.contains("csv") && parsed.flags.at("csv"))
            throw Usage {"--csv: give either --csv or --json"};
        body = request(*tool, parsed, app);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& e) {
        return usage(api::echoed(e.what()));
    } catch (const Usage& e) {
        return usage(e.message);
    }

    const api::Response response = api::respond(body);
    if (response.error) {
        const api::Failure& failure = *response.error;
        if (failure.kind == api::FailureKind::NoCode) {
            err << "brevant-calc: no code: " << failure.message.text << '\n';
            return ExitNoCode;
        }
        // A fault in a file's content is told by the file's name.
        const api::Option* option = tool->option(failure.option);
        if (option != nullptr && option->unit == "FILE")
            return usage(api::echoed(parsed.values.at(failure.option)) + ": " + failure.message.text);
        return usage(failure.message.text);
    }
    for (const api::Message& repair : response.repairs)
        err << "brevant-calc: " << repair.text << '\n';
    if (response.code)
        out << *response.code;
    else if (parsed.json)
        out << api::resultText(response);
    else
        out << response.table;
    return 0;
}

} // namespace brevant::cli
