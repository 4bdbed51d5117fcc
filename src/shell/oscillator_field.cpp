// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/oscillator_field.hpp"

#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <QCoreApplication>
#include <QMessageBox>

namespace brevant::shell {

// Takes an oscillator field's text through the rule and back: read as a number, limited, reported
// if too high, then rewritten.
QString oscillatorLimitPrompt()
{
    return QCoreApplication::translate("brevant::shell", "As now maximum allowed is %1 MHz").arg(MaxOsc);
}

void validateOscillator(EntryField& field)
{
    const OscillatorSetting osc = applyOscillatorRule(numberIn(&field));
    if (osc.exceeded) {
        QMessageBox box(QMessageBox::Warning,
            QCoreApplication::translate("brevant::shell", "Oscillator speed to high"),
            oscillatorLimitPrompt(), QMessageBox::Ok, field.window());
        // exec returns once the box is closed, so 80 stays in the field behind the message and
        // becomes 64 afterwards.
        box.exec();
    }
    // Runs for accepted values too.
    field.setText(qtext(plainText(osc.mhz)));
}

} // namespace brevant::shell
