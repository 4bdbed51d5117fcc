// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "period/period_calc.hpp"
#include "shell/entry_field.hpp"
#include "snippets/generate.hpp"

#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QTableView;

namespace brevant::shell {
class ShownTable;
}

namespace brevant::codebar {
class CodeBar;
class CodeSettings;
} // namespace brevant::codebar

namespace brevant::period {

// fPeriodTimer: the period timer. The oscillator, the wanted period or
// frequency with its unit and the device of the code bar all end in
// CalcPeriod, which reads the fields, calls the core and rewrites the list of
// prescaler × PR2 × postscaler lines and the best match. The code bar sets up
// the line chosen in its list, for the timer chosen beside the inputs.
class PeriodTimerWindow : public QWidget {
    Q_OBJECT
public:
    explicit PeriodTimerWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    QBoxLayout* buildInputs();
    void buildResults(QBoxLayout* layout);
    void connectInputs();
    void loadStartValues();

    void CalcPeriod();
    snippets::Generated periodCode(int line, const devices::Device& device, snippets::Dialect dialect) const;

    shell::EntryField* oscillatorField = nullptr;
    shell::EntryField* wantedField = nullptr;
    QButtonGroup* unitGroup = nullptr; // ids are Unit's
    QButtonGroup* timerGroup = nullptr; // 0, 1, 2: Timer2, Timer4, Timer6
    QLineEdit* wantedCyclesField = nullptr;
    QTableView* matchTable = nullptr;
    shell::ShownTable* matchCells_ = nullptr;
    QLineEdit* bestPrescalerField = nullptr;
    QLineEdit* bestPr2Field = nullptr;
    QLineEdit* bestPostscalerField = nullptr;
    QLineEdit* bestCalcField = nullptr;
    QLineEdit* bestErrorField = nullptr;

    codebar::CodeBar* codeBar = nullptr;

    Result shown; // the lines the list shows, which the code bar sets up
};

} // namespace brevant::period
