// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The one table of tools, for every front end: each row is a tool's command
// name, its window's names (form, launcher button, caption, help page) and the
// inputs a request takes, with their units and defaults. The windows' registry
// adds a window factory to the rows that have a window; brevant-calc makes its
// subcommands and options from the rows; the request layer reads a request's
// keys by the same option list, so a key, a unit or a default is written once.
//
// Plain C++ without Qt and without JSON: the launcher links this table, not the
// request layer.

#include <span>
#include <string>
#include <string_view>

namespace brevant::api {

enum class OptionKind {
    Quantity, // digits with at most one point ("," taken as the point)
    Whole, // digits only, read in decimal
    Flag, // present or not
    Choice, // one of the listed words or numbers
    Text, // any text
};

struct Option {
    std::string_view key; // the request's key, snake_case: "max_error"; the long option is --max-error
    OptionKind kind = OptionKind::Quantity;
    std::string_view unit {}; // what the value is, for --help: "MHZ", "RATE", "PERCENT"
    std::string_view defaultText {}; // what a request without the key takes; empty: none
    std::string_view help {};
    std::span<const std::string_view> choices {}; // Choice only
    bool positional = false; // brevant-calc takes it without an option name (TEXT, FILE, PATTERN)
    bool required = false;
};

struct Tool {
    std::string_view command; // brevant-calc's subcommand and a request's "tool": "usart"
    std::string_view description; // one line for --help
    std::span<const Option> options;
    std::span<const std::string_view> codeForms; // what "code" may ask for: "basic", "c", "asm", ...
    // The device decides something of the result or the code. Where it does not, a
    // request's device is still looked up (an unknown name is refused) and changes nothing.
    bool deviceMatters = true;
    // The window, for the tools that have one in Brevant; empty otherwise.
    std::string_view form {}; // objectName of the window, "fUSART"
    std::string_view button {}; // objectName of its launcher button, "cUSART"
    const char* caption = nullptr; // the button's text, untranslated (context brevant::app::LauncherWindow)
    std::string_view slug {}; // file-name stem of its pictures and its help page, "usart"

    bool hasWindow() const { return !button.empty(); }
    const Option* option(std::string_view key) const;
};

// The long option of a request key: "max_error" is --max-error.
std::string optionName(std::string_view key);

// Every tool, in the order the launcher shows its buttons and --help lists them.
std::span<const Tool> tools();

// The row of a command name; nullptr for none.
const Tool* findTool(std::string_view command);

} // namespace brevant::api
