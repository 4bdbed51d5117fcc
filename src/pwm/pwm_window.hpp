// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "pwm/pwm_calc.hpp"
#include "shell/entry_field.hpp"
#include "snippets/generate.hpp"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::pwm {

// fPWM: the PWM calculator. The oscillator, the frequency and its unit end in
// CalcPWM, which tries every prescaler and rewrites all columns; the duty
// field and its scroll bar end in CalcDuty, which rewrites only the duty
// register and calculated duty columns from the slots CalcPWM left.
class PwmWindow : public QWidget {
    Q_OBJECT
public:
    explicit PwmWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    // The ids of the unit options in unitGroup.
    enum Unit { Hertz = 0, KiloHertz = 1 };

    QBoxLayout* buildInputs();
    void buildResults(QBoxLayout* layout);
    void connectInputs();
    void loadStartValues();

    void CalcPWM();
    void CalcDuty();
    void fitLists(int lines);
    std::vector<snippets::PwmSetup> codeSetups() const;
    snippets::Generated pwmCode(int line, const devices::Device& device, snippets::Dialect dialect) const;

    shell::EntryField* oscillatorField = nullptr;
    shell::EntryField* frequencyField = nullptr;
    shell::EntryField* dutyField = nullptr;
    QButtonGroup* unitGroup = nullptr;
    QScrollBar* dutyScroll = nullptr;
    QLineEdit* minFrequencyField = nullptr;
    QLineEdit* maxFrequencyField = nullptr;
    QPlainTextEdit* calcFrequencyList = nullptr;
    QPlainTextEdit* prescalerList = nullptr;
    QPlainTextEdit* resolutionList = nullptr;
    QPlainTextEdit* maxDutyList = nullptr;
    QPlainTextEdit* dutyStepList = nullptr;
    QPlainTextEdit* resultPrescalerList = nullptr;
    QPlainTextEdit* pr2List = nullptr;
    QPlainTextEdit* dutyRegisterList = nullptr;
    QPlainTextEdit* calcDutyList = nullptr;

    // The slot table and match count of the last CalcPWM, which CalcDuty reads.
    Result period;
    int shownLines = 3; // the lines each result column has room for
};

} // namespace brevant::pwm
