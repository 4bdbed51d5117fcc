// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Brevant's tool windows: the rows of the tool table (api/tools.hpp) that have
// a window, each with its window factory. The launcher makes one button per
// row, in this order (which is also their Tab order), and closes the open
// windows in the order closeOrder() derives from it; the screenshot tool, the
// window tests and the benchmarks read it too. A new calculator is its
// subsystem folder, its row in the tool table and its factory here.
//
// The code bars' settings are the caller's (the launcher owns the program's
// one): each factory hands them to the window it builds.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::shell {
class ToolWindows;
}

namespace brevant::app {

struct Tool {
    QString button; // objectName of its launcher button, "cUSART"
    const char* caption; // the button's text, untranslated (context brevant::app::LauncherWindow)
    QString form; // objectName of its window, "fUSART"
    QString slug; // a file-name stem for its pictures and pages, "usart"
    // Builds the window with its start-up values, its code bar on settings.
    std::function<QWidget*(codebar::CodeSettings& settings)> make;
    // Connects a window just built to the tool windows it opens; most open none.
    std::function<void(QWidget* window, shell::ToolWindows& windows, codebar::CodeSettings& settings)>
        link {};
    std::string_view command {}; // its tool request's "tool", "usart"
};

const std::vector<Tool>& tools();

// Shows the tool's window, building it on settings and linking it unless it is open.
QWidget* openTool(shell::ToolWindows& windows, codebar::CodeSettings& settings, const Tool& tool);

// The About window is opened from the menu, not from a button.
inline const QString AboutForm = QStringLiteral("fAbout");

// The help pages of the launcher and of About (the tools' pages are their slugs).
inline const QString LauncherHelp = QStringLiteral("launcher");
inline const QString AboutHelp = QStringLiteral("about");

// Every window the launcher can open, About included, in the order it
// closes them: by form name.
QStringList closeOrder();

} // namespace brevant::app
