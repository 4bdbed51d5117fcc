// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace brevant::shell {

// fAbout: title, version, invitation, maker's notice and the testing warning.
// Modeless; OK closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

private:
    QLabel* iconLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* descriptionLabel = nullptr;
    QLabel* copyrightLabel = nullptr;
    QLabel* disclaimerLabel = nullptr;
    QPushButton* okButton = nullptr;
};

} // namespace brevant::shell
