// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "shell/entry_field.hpp"

#include <QWidget>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace brevant::comparator {

// fComparator: the comparator voltage reference table. A valid Vdd and
// either range option end in CalcVref, which reads the Vdd text, calls the
// core and shows both spans and the sixteen voltages beside the fixed
// CVR<3:0> codes. An invalid Vdd is reported and leaves everything shown.
class ComparatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit ComparatorWindow(QWidget* parent = nullptr);

private:
    void CalcVref();
    void onVddValidate();
    void rangeClicked();

    shell::EntryField* tVdd = nullptr;
    std::array<QRadioButton*, 3> oVrefRange {}; // indexes 1 low (CVRR = 1) and 2 high (CVRR = 0)
    QLineEdit* tLabelLowRange = nullptr;
    QLineEdit* tLabelHighRange = nullptr;
    QPlainTextEdit* tCVR = nullptr;
    QPlainTextEdit* tVref = nullptr;

    int shownRange_ = 1; // the oVrefRange index of the table shown
};

} // namespace brevant::comparator
