// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// One run of brevant-calc in the test process: its exit status and what it
// wrote to each stream.

#include "cli/cli.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace brevant::cli::test {

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

inline Outcome call(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = run(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace brevant::cli::test
