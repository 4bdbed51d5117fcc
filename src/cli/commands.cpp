// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

namespace brevant::cli {

std::vector<Command> commands() { return {cyrillicCommand(), baudTableCommand(), crystalsCommand()}; }

} // namespace brevant::cli
