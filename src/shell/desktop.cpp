// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/desktop.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace brevant::shell {

// Asks the desktop to open the address and falls back to a modal message only when openUrl reports
// failure.
void openAddress(QWidget* parent, const std::string& address)
{
    const QString text = QString::fromStdString(address);
    if (QDesktopServices::openUrl(QUrl(text)))
        return;
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
        QCoreApplication::translate("brevant::shell", "No program on this computer could open this address:"),
        QMessageBox::Ok, parent);
    box.setInformativeText(text);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Blocks until the user closes the message, so the box can live on the stack and the caller
    // resumes only afterwards.
    box.exec();
}

} // namespace brevant::shell
