// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "pwm/pwm_calc.hpp"
#include "shell/entry_field.hpp"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace brevant::pwm {

// fPWM: the PWM calculator. The oscillator, the frequency and its unit end in
// CalcPWM, which tries every prescaler and rewrites all columns; the duty
// field and its scroll bar end in CalcDuty, which rewrites only the duty
// register and calculated duty columns from the slots CalcPWM left.
class PwmWindow : public QWidget {
    Q_OBJECT
public:
    explicit PwmWindow(QWidget* parent = nullptr);

private:
    void CalcPWM();
    void CalcDuty();
    void onFreqValidate();
    void onDutyValidate();
    void dutyScrolled(int position);

    shell::EntryField* tOSC = nullptr;
    shell::EntryField* tFreq = nullptr;
    shell::EntryField* tDuty = nullptr;
    std::array<QRadioButton*, 2> oHzKhz {}; // 0 "Hz", 1 "KHz"
    QScrollBar* scrollduty = nullptr;
    std::array<QLabel*, 2> Text1 {}; // "Min :", "Max :"
    std::array<QLabel*, 9> Text5 {}; // the column headings
    QLineEdit* tMinFreq = nullptr;
    QLineEdit* tMaxFreq = nullptr;
    QPlainTextEdit* tCalc = nullptr;
    QPlainTextEdit* tPrescaler = nullptr;
    QPlainTextEdit* tResolution = nullptr;
    QPlainTextEdit* trMaxPR2 = nullptr;
    QPlainTextEdit* trDutyStep = nullptr;
    QPlainTextEdit* tPrescaler2 = nullptr;
    QPlainTextEdit* tPR2 = nullptr;
    QPlainTextEdit* tDecimal = nullptr;
    QPlainTextEdit* tCalcDuty = nullptr;

    int MatchCount = 0;
    SlotTable Slots {};
};

} // namespace brevant::pwm
