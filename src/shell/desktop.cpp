// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/desktop.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace brevant::shell {

void OpenUrl(const std::string& address) { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); }

void SendMail(const std::string& address, const std::string& subject, const std::string& body)
{
    OpenUrl(mailLink(address, subject, body));
}

} // namespace brevant::shell
