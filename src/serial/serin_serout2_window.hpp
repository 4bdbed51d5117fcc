// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::serial {

class BaudRateGroup;

// fSerinSerout2: the mode number of Serin2/Serout2. Every option, the baud
// group and "KBaud" end in CalcMode; with odd parity the copy button for the
// extra DEFINE appears to the right of the mode.
class SerinSerout2Window : public QWidget {
    Q_OBJECT
public:
    explicit SerinSerout2Window(codebar::CodeSettings& settings, QWidget* parent = nullptr);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    void buildInputs();
    void buildResults();
    void connectInputs();
    void loadStartValues();
    void CalcMode();
    // The button hidden and the mode centred, or shown with the mode on the left.
    void showOddButton(bool shown);

    BaudRateGroup* baudGroup = nullptr;
    QButtonGroup* outputGroup = nullptr; // ids 1 "Driven", 2 "Open"
    QButtonGroup* conversionGroup = nullptr; // ids 1 "True", 2 "Inverted"
    QButtonGroup* parityGroup = nullptr; // ids 0 "Odd", 1 "None", 2 "Even" (serin2::Parity)
    QVBoxLayout* layout_ = nullptr;
    QLineEdit* modeField = nullptr;
    QPushButton* copyCodeButton = nullptr;
    QSpacerItem* leftOfMode_ = nullptr;
};

} // namespace brevant::serial
