// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/app_info.hpp"

#include "shell/numtext.hpp"

namespace brevant::shell {

std::string versionText()
{
    return plainText(VersionMajor) + "." + plainText(VersionMinor) + "." + plainText(VersionRevision);
}

std::string aboutTitleLine() { return std::string(AppTitle) + ", WIP Version " + versionText(); }

std::string aboutDescription()
{
    return "We want to hear your suggestions and comments to\n"
           "improve this software.\n"
           "\n"
           "Together, let's make it better!";
}

std::string aboutCopyright() { return "Copyright \u00a9 2026 Talvik. Free software under the MIT licence."; }

std::string aboutDisclaimer()
{
    return "Warning: This software have been tested on most\n"
           "popular PIC model.  If you discover any problem,\n"
           "please contact us.";
}

} // namespace brevant::shell
