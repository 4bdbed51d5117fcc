// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_help.hpp"
#include "cyrillic/kyrlo_language.hpp"
#include "cyrillic/kyrlo_window.hpp"

#include <QApplication>
#include <QIcon>

// Sets up the Qt application and its language, then shows one window and runs the event loop; when
// chooseLanguage returns false, the program ends with exit code 2 before any window exists.
int main(int argc, char* argv[])
{
    // Comes first because Qt widgets cannot be created without it.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Talvik"));
    QApplication::setApplicationName(QStringLiteral("Kyrlo"));
    // --lang, or the system's locale; --help ends here.
    if (!kyrlo::chooseLanguage(app))
        return 2;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kyrlo/kyrlo.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvik.Kyrlo"));
    kyrlo::KyrloWindow window;
    kyrlo::installHelpKey(&window);
    window.show();
    return QApplication::exec();
}
