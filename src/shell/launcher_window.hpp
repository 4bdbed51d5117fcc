// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The shell of Brevant.
//
//   launcher_window   fMain: the splash, the nine tool buttons and the menu
//   tool_windows      at most one of each tool window, closed in order at exit
//   about_window      fAbout
//   entry_field       the numeric entry field of every calculator
//   oscillator(_field) MaxOsc, the oscillator rule and its message box
//   numtext           text to number and number to text (Qt-free)
//   form_widgets      frames, result fields and lists every window is made of
//   clipboard, desktop  copy buttons, the web and mail commands
//
// A button press opens (or brings to the front) its tool window; each window
// runs its own start-up and from then on talks to nobody but its core.

#include "shell/tool_windows.hpp"

#include <QMainWindow>

#include <array>

class QLabel;
class QPushButton;
class QAction;

namespace brevant::shell {

class LauncherWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget* parent = nullptr);
    ~LauncherWindow() override;

    // The windows are closed in this order when the launcher closes.
    static const QStringList& closeOrder();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showAbout();

    QLabel* Picture1 = nullptr;
    std::array<QPushButton*, 9> buttons_ {};
    QAction* Exit = nullptr;
    QAction* Visite_our_Website = nullptr;
    QAction* Contact_us = nullptr;
    QAction* About = nullptr;
    ToolWindows windows_;
};

} // namespace brevant::shell
