// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "serial/serial_form.hpp"
#include "serial/usart_calc.hpp"
#include "shell/entry_field.hpp"

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::serial {

class BaudRateGroup;

// fUSART: SPBRG for both BRGH settings. Every input ends in CalcUSART, which
// reads the field texts, calls usart::calculate and shows usart::texts; the copy
// buttons build their text from the last result and the texts as they stand.
class UsartWindow : public QWidget {
    Q_OBJECT
public:
    explicit UsartWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

    // The oscillator (MHz) and the rate (baud) as if typed into their fields,
    // each confirmed with Enter: another tool's way of handing over a rate.
    void enterRate(const QString& oscMHz, const QString& baud);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    void buildInputs();
    void buildResults();
    void connectInputs();
    void loadStartValues();
    void CalcUSART();
    snippets::UsartSetup setup() const;

    shell::EntryField* oscillatorField = nullptr;
    BaudRateGroup* baudGroup = nullptr;
    BrghPair brghPair; // the rows and the "Best match" fields
    QPushButton* copyRegistersButton = nullptr;
    QPushButton* copyCodeButton = nullptr;
    QVBoxLayout* layout_ = nullptr;

    usart::Result last_; // the numbers the copy buttons use
};

} // namespace brevant::serial
