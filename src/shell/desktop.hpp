// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The desktop's "open" action for the launcher's Website and Contact us
// commands.

#include <string>

class QWidget;

namespace brevant::shell {

// "mailto:" address "?subject=" subject "&body=" body, joined unchanged.
inline std::string mailLink(const std::string& address, const std::string& subject, const std::string& body)
{
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

// Hands the address to the desktop's browser or mail program. When there is
// none, a message over parent says so and shows the address as selectable
// text, so it can be copied by hand; otherwise nothing is shown.
void openAddress(QWidget* parent, const std::string& address);

} // namespace brevant::shell
