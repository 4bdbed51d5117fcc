// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Kyrlo's window under the random-input test. Its results follow the text of
// the last input box, not a field, so the check converts once more with a
// text of its own and compares both shown texts with the core's for the ROM
// the window shows.

#include "case_support.hpp"
#include "cyrillic/kyrlo_window.hpp"
#include "cyrillic/lcd_codes.hpp"
#include "monkey.hpp"

#include <QComboBox>
#include <QPushButton>
#include <QStandardPaths>

namespace brevant::robustness {

namespace {

QString checkKyrlo(QWidget& w, Monkey& monkey)
{
    const QString typed = monkey.randomText();
    monkey.answerInputBoxWith(typed);
    w.findChild<QPushButton*>(QStringLiteral("cInput"))->click();
    const bool european = w.findChild<QComboBox*>(QStringLiteral("cRom"))->currentIndex() == 1;
    const std::string text = typed.toStdString();
    const kyrlo::Result want
        = kyrlo::calculate({text, european ? kyrlo::Rom::EuropeanA02 : kyrlo::Rom::Cyrillic});
    const kyrlo::Texts shown = kyrlo::texts(want);
    const std::string length
        = "Длина строки - " + std::to_string(want.codes.size()) + " (" + shown.lengthHex + "h) символов";
    return compareShown(w, {{QStringLiteral("tCodes"), shown.codes}, {QStringLiteral("lLength"), length}});
}

} // namespace

std::vector<WindowCase> windowCases()
{
    return {{"Form1",
        [] {
            // The monkey picks a ROM and a format, which the window saves.
            QStandardPaths::setTestModeEnabled(true);
            return new kyrlo::KyrloWindow;
        },
        checkKyrlo, {}}};
}

} // namespace brevant::robustness
