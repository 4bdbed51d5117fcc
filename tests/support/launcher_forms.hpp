// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Every window the launcher opens, by its form name, as a user opens it.

#include "app/launcher_window.hpp"
#include "app/tool_registry.hpp"
#include "support/ui_support.hpp"

#include <QAction>
#include <QPushButton>
#include <QString>

namespace brevant::test {

// The launcher's own name, and the two windows of its menu beside the tools.
inline const QString LauncherForm = QStringLiteral("fMain");
inline const QString HelpForm = QStringLiteral("fHelp");

// The window of form opened from launcher: the launcher itself, About and
// Help through their menu commands, a tool through its button. Null when
// none of that name is shown.
inline QWidget* openFromLauncher(app::LauncherWindow& launcher, const QString& form)
{
    if (form == LauncherForm)
        return &launcher;
    if (form == app::AboutForm)
        launcher.findChild<QAction*>(QStringLiteral("About"))->trigger();
    else if (form == HelpForm)
        launcher.findChild<QAction*>(QStringLiteral("Help"))->trigger();
    for (const app::Tool& tool : app::tools())
        if (tool.form == form)
            launcher.findChild<QPushButton*>(tool.button)->click();
    return topLevel(form);
}

} // namespace brevant::test
