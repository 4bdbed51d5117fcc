// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The desktop's "open" action for the launcher's Website and Contact us
// commands. The result is not looked at: without a browser or mail program
// nothing happens.

#include <string>

namespace brevant::shell {

// "mailto:" address "?subject=" subject "&body=" body, joined unchanged.
inline std::string mailLink(const std::string& address, const std::string& subject, const std::string& body)
{
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

void OpenUrl(const std::string& address);
void SendMail(const std::string& address, const std::string& subject, const std::string& body);

} // namespace brevant::shell
