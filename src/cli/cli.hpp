// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// brevant-calc: every calculator, code generator and device look-up of
// Brevant on the command line, over the same Qt-free cores as the windows.
//
// run() is the whole program: main() hands it the arguments and the two
// streams, and the tests call it directly.
//
// Exit status: 0 for a result (an empty list included) and for --help and
// --version; 2 for a command line the program cannot take (one line on the
// error stream naming the option and what was wrong, with a hint, and
// nothing on the output stream).

#include <iosfwd>
#include <string>
#include <vector>

namespace brevant::cli {

inline constexpr int ExitUsage = 2;

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace brevant::cli
