// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_window.hpp"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kyrlo"));
    kyrlo::KyrloWindow window;
    window.show();
    return QApplication::exec();
}
