// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/oscillator_field.hpp"

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <QCoreApplication>
#include <QMessageBox>

namespace brevant::shell {

void validateOscillator(EntryField& field)
{
    SetOscillator(readNumber(field.text().toStdString()), [&field](const std::string& prompt) {
        QMessageBox box(QMessageBox::Warning,
            QCoreApplication::translate("brevant", "Oscillator speed to high"),
            QString::fromStdString(prompt), QMessageBox::Ok, field.window());
        box.exec();
    });
    field.setText(QString::fromStdString(plainText(SharedOsc())));
}

} // namespace brevant::shell
