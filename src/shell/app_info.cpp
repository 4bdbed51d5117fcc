// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/app_info.hpp"

#include "shell/numtext.hpp"

namespace brevant::shell {

std::string versionText()
{
    return plainText(VersionMajor) + "." + plainText(VersionMinor) + "." + plainText(VersionRevision);
}

} // namespace brevant::shell
