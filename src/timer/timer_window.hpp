// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "shell/entry_field.hpp"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace brevant::timer {

// fTimer: the timer calculator. Every input event ends in DoCalc, which reads
// the field texts, calls calculateTimer and shows its four texts.
class TimerWindow : public QWidget {
    Q_OBJECT
public:
    explicit TimerWindow(QWidget* parent = nullptr);

private:
    void DoCalc();
    void onPreLoadValidate();
    void onReloadValidate();
    void prescalerClicked(int index);
    void typeClicked();
    void preloadScrolled(int position);
    void reloadScrolled(int position);

    shell::EntryField* tOSC = nullptr;
    shell::EntryField* tPreLoad = nullptr;
    shell::EntryField* tReload = nullptr;
    std::array<QRadioButton*, 3> oType {}; // indexes 1 "8 Bits" and 2 "16 Bits"
    std::array<QRadioButton*, 9> oPrescaller {};
    QScrollBar* scrollpreload = nullptr;
    QScrollBar* scrollreload = nullptr;
    std::array<QLabel*, 4> resultCaptions {};
    QLineEdit* tFosc = nullptr;
    QLineEdit* tTicks = nullptr;
    QLineEdit* tResults = nullptr;
    QLineEdit* tFreq = nullptr;

    bool Is8Bit = true;
    int PrescaleDiv = 1;
};

} // namespace brevant::timer
