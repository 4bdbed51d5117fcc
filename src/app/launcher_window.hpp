// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// fMain, Brevant's launcher: the splash, one button per tool of the registry
// (app/tool_registry.hpp) and the menu. A button press opens (or brings to
// the front) its tool window; each window runs its own start-up and from then
// on talks to nobody but its core. The launcher owns the code bars' settings
// it hands to every window it opens. Closing the launcher closes every open
// window in the registry's close order.

#include "codebar/code_settings.hpp"
#include "shell/tool_windows.hpp"

#include <QMainWindow>

#include <vector>

class QLabel;
class QPushButton;
class QAction;

namespace brevant::app {

class LauncherWindow : public QMainWindow {
    Q_OBJECT
public:
    LauncherWindow();
    ~LauncherWindow() override;

    // Opens each character set in the LCD custom character window, as the
    // desktop hands them over ("Open with").
    void openFiles(const QStringList& paths);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolButtons();
    void buildMenu();
    void fitSplash();
    void showAbout();

    QLabel* splash_ = nullptr;
    std::vector<QPushButton*> toolButtons_;
    QAction* exitCommand_ = nullptr;
    QAction* websiteCommand_ = nullptr;
    QAction* contactCommand_ = nullptr;
    QAction* aboutCommand_ = nullptr;
    QAction* helpCommand_ = nullptr;
    // Closed tool windows are deleted later, by the event loop, and until
    // then a language change or a pending signal can still make them ask
    // their code bar again: the settings are deleted after them, the same way.
    codebar::CodeSettings* codeSettings_ = new codebar::CodeSettings;
    shell::ToolWindows windows_;
};

} // namespace brevant::app
