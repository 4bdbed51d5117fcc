// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The program's title and version.

#include "shell/build_settings.hpp"

#include <string>

namespace brevant::shell {

inline constexpr const char* AppTitle = "Talvik Brevant";
inline constexpr int VersionMajor = settings::VersionMajor;
inline constexpr int VersionMinor = settings::VersionMinor;
inline constexpr int VersionRevision = settings::VersionRevision;

// "1.3.1": major, minor and revision.
std::string versionText();

} // namespace brevant::shell
