// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "adc/ad_calc.hpp"
#include "shell/entry_field.hpp"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::adc {

// fMinADTime: the A/D calculator. The oscillator and impedance fields, their
// Enter keys and the "K Ohm" box all end in CalcAD, which reads the field
// texts, calls the core, shows its three texts and keeps its result for the
// copy button. The resolution option is read only by the copy.
class AdWindow : public QWidget {
    Q_OBJECT
public:
    explicit AdWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    void buildInputs();
    void buildResults();
    void layOut();
    void connectInputs();
    void loadStartValues();

    void CalcAD();
    void onImpedanceValidate();
    void copyClicked();
    snippets::AdcSetup codeSetup() const; // of the last CalcAD and the resolution option

    QGroupBox* fOSC = nullptr;
    shell::EntryField* tOSC = nullptr;
    QGroupBox* fImpedance = nullptr;
    shell::EntryField* tImpedance = nullptr;
    QCheckBox* cKohm = nullptr;
    QGroupBox* fResults = nullptr;
    std::array<QLabel*, 3> tLabels {};
    QLineEdit* tADClock = nullptr;
    QLineEdit* tMinTad = nullptr;
    QLineEdit* tMinTaq = nullptr;
    QGroupBox* fADCBits = nullptr;
    QButtonGroup* oADCBits = nullptr; // id 0 "8 Bits", 1 "10 Bits"
    QPushButton* cCopyClip = nullptr;

    Result last_; // of the last CalcAD, which the copy button writes out
};

} // namespace brevant::adc
