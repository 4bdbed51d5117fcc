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

    QGroupBox* oscillatorFrame = nullptr;
    shell::EntryField* oscillatorField = nullptr;
    QGroupBox* impedanceFrame = nullptr;
    shell::EntryField* impedanceField = nullptr;
    QCheckBox* kohmBox = nullptr;
    QGroupBox* resultsFrame = nullptr;
    std::array<QLabel*, 3> resultCaptions {};
    QLineEdit* conversionClockField = nullptr;
    QLineEdit* acquisitionTadField = nullptr;
    QLineEdit* minAcquisitionField = nullptr;
    QGroupBox* resolutionFrame = nullptr;
    QButtonGroup* resolutionGroup = nullptr; // id 0 "8 Bits", 1 "10 Bits"
    QPushButton* copyDefinesButton = nullptr;

    Result last_; // of the last CalcAD, which the copy button writes out
};

} // namespace brevant::adc
