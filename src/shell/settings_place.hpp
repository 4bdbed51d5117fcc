// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Where Brevant keeps its settings and data: under its maker's name, Talvik
// (~/.config/Talvik/Talvik Brevant.conf and ~/.local/share/Talvik/Talvik
// Brevant on Linux), beside Kyrlo's.

namespace brevant::shell {

inline constexpr const char* OrganizationName = "Talvik";

// Releases before the maker's name was set kept the settings under Qt's
// stand-in ("Unknown Organization") and the data (the LCD designer's recovery
// copy) in a folder named for the program alone. Called once at start, after
// the application and organisation names are set and before anything reads
// settings, this takes both over into the current places, each only when its
// new place holds nothing yet; after that it finds nothing to do.
void adoptOldSettings();

} // namespace brevant::shell
