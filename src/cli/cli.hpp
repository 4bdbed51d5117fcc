// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// brevant-calc: every calculator, code generator and device look-up of
// Brevant on the command line, over the same Qt-free cores as the windows.
// The command line becomes one tool request (api/respond.hpp), whose response
// is printed as a table, as JSON (--json) or as the copied code (--code); the
// subcommands and their options are the rows of the tool table (api/tools.hpp).
//
// run() is the whole program: main() hands it the arguments and the two
// streams, and the tests call it directly.
//
// Exit status: 0 for a result (an empty list included) and for --help and
// --version; 1 when --code asks for code that cannot be built for a valid
// command line (the reason on the error stream); 2 for a command line the
// program cannot take (one line on the error stream naming the option and
// what was wrong, and nothing on the output stream).

#include <iosfwd>
#include <string>
#include <vector>

namespace brevant::cli {

inline constexpr int ExitNoCode = 1;
inline constexpr int ExitUsage = 2;

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace brevant::cli
