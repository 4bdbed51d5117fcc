// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "comparator/vref_calc.hpp"
#include "shell/entry_field.hpp"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::comparator {

// fComparator: the comparator voltage reference table. A valid Vdd and
// either range option end in CalcVref, which reads the Vdd text, calls the
// core and shows both spans and the sixteen voltages beside the fixed
// CVR<3:0> codes. An invalid Vdd is reported and leaves everything shown.
class ComparatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit ComparatorWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    // The ids of rangeGroup.
    static constexpr int LowRange = 1; // CVRR = 1
    static constexpr int HighRange = 2; // CVRR = 0

    void buildInputs();
    void buildResults();
    void layOut();
    void connectInputs();
    void loadStartValues();

    void CalcVref();
    void onVddValidate();
    void rangeClicked(int range);

    QGroupBox* vddFrame = nullptr;
    shell::EntryField* vddField = nullptr;
    QGroupBox* rangeFrame = nullptr;
    QButtonGroup* rangeGroup = nullptr; // ids LowRange and HighRange
    QLineEdit* lowSpanField = nullptr;
    QLineEdit* highSpanField = nullptr;
    QPlainTextEdit* cvrList = nullptr;
    QGroupBox* resultsFrame = nullptr;
    QPlainTextEdit* vrefList = nullptr;

    int shownRange_ = LowRange; // the rangeGroup id of the table shown
    Result last_; // the table shown, which the code bar sets up
};

} // namespace brevant::comparator
