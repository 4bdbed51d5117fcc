// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/command.hpp"

namespace brevant::cli {

// Calls one builder function per subcommand and returns the Command values in a fixed order; a
// builder left out is absent from the list.
std::vector<Command> commands()
{
    return {timerCommand(), timerHelperCommand(), usartCommand(), eusartCommand(), serin2Command(),
        pwmCommand(), adcCommand(), cvrefCommand(), cyrillicCommand(), devicesCommand(), lcdcharCommand(),
        baudTableCommand(), crystalsCommand()};
}

} // namespace brevant::cli
