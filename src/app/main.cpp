// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "app/launcher_window.hpp"
#include "shell/app_info.hpp"
#include "shell/language.hpp"
#include "shell/settings_place.hpp"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(brevant::shell::OrganizationName));
    QApplication::setApplicationName(QString::fromLatin1(brevant::shell::AppTitle));
    QApplication::setApplicationVersion(QString::fromStdString(brevant::shell::versionText()));
    brevant::shell::adoptOldSettings();
    // --lang, or the system's language; --help and --version end here.
    const std::optional<QStringList> files = brevant::shell::chooseLanguage(app);
    if (!files)
        return 2;
    // The icon the menu shows (org.talvik.Brevant.svg, drawn to this PNG), and
    // the menu entry a Wayland desktop matches the running windows to.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brevant/brevant.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvik.Brevant"));
    brevant::app::LauncherWindow launcher;
    launcher.show();
    launcher.openFiles(*files);
    return QApplication::exec();
}
