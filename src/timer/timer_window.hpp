// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "shell/entry_field.hpp"
#include "snippets/timer_setup.hpp"
#include "timer/timer_calc.hpp"

#include <QWidget>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QScrollBar;
class QVBoxLayout;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::timer {

// fTimer: the timer calculator. Every input event ends in DoCalc, which reads
// the field texts, calls the calculator core and shows its four texts.
class TimerWindow : public QWidget {
    Q_OBJECT
public:
    explicit TimerWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    void buildInputs(QVBoxLayout* layout);
    void buildResults(QVBoxLayout* layout);
    void connectInputs();
    void loadStartValues();

    void DoCalc();
    void prescalerClicked(int index);
    void typeClicked(int id);
    snippets::TimerSetup codeSetup() const; // of the last calculation

    shell::EntryField* oscillatorField = nullptr;
    shell::EntryField* preloadField = nullptr;
    shell::EntryField* reloadField = nullptr;
    QButtonGroup* typeGroup = nullptr; // ids 1 "8 Bits" and 2 "16 Bits"
    QButtonGroup* prescalerGroup = nullptr; // ids 0..8, "1:1" to "1:256"
    QScrollBar* preloadScroll = nullptr;
    QScrollBar* reloadScroll = nullptr;
    QLineEdit* clockField = nullptr;
    QLineEdit* tickField = nullptr;
    QLineEdit* interruptField = nullptr;
    QLineEdit* frequencyField = nullptr;

    bool Is8Bit = true;
    int PrescaleDiv = 1;
    calculator::Result last_; // the numbers the code bar uses
};

} // namespace brevant::timer
