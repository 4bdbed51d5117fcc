// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "serial/usart_calc.hpp"
#include "shell/entry_field.hpp"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace brevant::serial {

class BaudRateGroup;

// fUSART: SPBRG for both BRGH settings. Every input ends in CalcUSART, which
// reads the field texts, calls calculateUsart and shows its texts; the copy
// buttons build their text from the last result and the texts as they stand.
class UsartWindow : public QWidget {
    Q_OBJECT
public:
    explicit UsartWindow(QWidget* parent = nullptr);

private:
    void CalcUSART();
    UsartSnippetInput snippet() const;
    // Per BRGH: SPBRG, calculated baud, error.
    std::array<std::array<QLineEdit*, 3>, 2> rowFields() const;

    shell::EntryField* fOSC = nullptr;
    BaudRateGroup* baudGroup = nullptr;
    QLineEdit* tSPBRG0 = nullptr;
    QLineEdit* tCalcBaud0 = nullptr;
    QLineEdit* tERR0 = nullptr;
    QLineEdit* tSPBRG1 = nullptr;
    QLineEdit* tCalcBaud1 = nullptr;
    QLineEdit* tERR1 = nullptr;
    QLineEdit* trERR = nullptr;
    QLineEdit* trCalcBaud = nullptr;
    QLineEdit* trSPBRG = nullptr;
    QLineEdit* trSPBRGH = nullptr;
    QPushButton* cCopyRegister = nullptr;
    QPushButton* CopyClip = nullptr;

    UsartResult last_; // the numbers the copy buttons use
};

} // namespace brevant::serial
