// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kyrlo {

// Form1: the length line, the "ВВОД" button and the field with the codes. Each
// click asks for a text and shows what kyrlo::convert makes of it; nothing is
// kept from one click to the next.
class KyrloWindow : public QWidget {
    Q_OBJECT
public:
    explicit KyrloWindow(QWidget* parent = nullptr);

private:
    void convertClicked();

    QLabel* lLength = nullptr;
    QPushButton* cInput = nullptr;
    QLineEdit* tCodes = nullptr;
};

} // namespace kyrlo
