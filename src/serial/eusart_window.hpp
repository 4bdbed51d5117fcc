// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "serial/serial_form.hpp"
#include "shell/entry_field.hpp"
#include "snippets/serial_setup.hpp"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::serial {

class BaudRateGroup;

// fEUSART: the four BRG16/BRGH modes of the enhanced USART. Every input ends
// in CalcEUSART, which reads the field texts, calls eusart::calculate and shows
// eusart::texts; the copy buttons build their text from what the final best
// match shows at the moment of the click. The program-wide device decides
// whether modes 3 and 4 exist (BRG16); a change of device calculates again.
class EusartWindow : public QWidget {
    Q_OBJECT
public:
    explicit EusartWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

    // The oscillator (MHz) and the rate (baud) as if typed into their fields,
    // each confirmed with Enter: another tool's way of handing over a rate.
    void enterRate(const QString& oscMHz, const QString& baud);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    void buildInputs();
    void buildResults();
    void connectInputs();
    void loadStartValues();
    void CalcEUSART();
    void brg16LocationPicked();
    snippets::EusartSetup setup() const;
    void setCopyButtonsEnabled(bool enabled);

    QGroupBox* results8Frame();
    QGroupBox* results16Frame();
    QGroupBox* finalFrame();

    shell::EntryField* oscillatorField = nullptr;
    BaudRateGroup* baudGroup = nullptr;
    BrghPair brg16Off; // modes 1 and 2 and their "Best match"
    QGroupBox* results16 = nullptr; // modes 3 and 4: disabled on a device without BRG16
    // Modes 3 and 4: index 0 the low byte SPBRG, index 1 the high byte SPBRGH.
    std::array<QLineEdit*, 2> spbrg16Fields0 {};
    QLineEdit* calcBaud16Field0 = nullptr;
    QLineEdit* error16Field0 = nullptr;
    std::array<QLineEdit*, 2> spbrg16Fields1 {};
    QLineEdit* calcBaud16Field1 = nullptr;
    QLineEdit* error16Field1 = nullptr;
    QLineEdit* bestError16Field = nullptr;
    QLineEdit* bestCalcBaud16Field = nullptr;
    std::array<QLineEdit*, 2> bestSpbrg16Fields {};
    QLineEdit* bestBrgh16Field = nullptr;
    // The final best match.
    QLineEdit* finalErrorField = nullptr;
    QLineEdit* finalCalcBaudField = nullptr;
    QLineEdit* finalSpbrgField = nullptr;
    QLineEdit* finalSpbrghField = nullptr;
    QLineEdit* finalBrghField = nullptr;
    QLineEdit* finalBrg16Field = nullptr;
    QComboBox* brg16LocationList = nullptr;
    QPushButton* copyRegistersButton = nullptr;
    QPushButton* copyCodeButton = nullptr;
    QVBoxLayout* layout_ = nullptr;
};

} // namespace brevant::serial
