// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The program's title, version and the About window's texts.

#include <string>

namespace brevant::shell {

inline constexpr const char* AppTitle = "Talvik Brevant";
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 3;
inline constexpr int VersionRevision = 1;

// "Talvik Brevant, WIP Version 1.3.1"
std::string aboutTitleLine();
std::string aboutDescription();
std::string aboutCopyright();
std::string aboutDisclaimer();

} // namespace brevant::shell
