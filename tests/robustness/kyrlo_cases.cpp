// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Kyrlo's window under the random-input test. Its results follow the text of
// the last input box, not a field, so the check converts once more with a
// text of its own and compares both shown texts with the core's.

#include "case_support.hpp"
#include "cyrillic/kyrlo_window.hpp"
#include "cyrillic/lcd_codes.hpp"
#include "monkey.hpp"

#include <QPushButton>

namespace brevant::robustness {

namespace {

QString checkKyrlo(QWidget& w, Monkey& monkey)
{
    const QString typed = monkey.randomText();
    monkey.answerInputBoxWith(typed);
    w.findChild<QPushButton*>(QStringLiteral("cInput"))->click();
    const kyrlo::Conversion want = kyrlo::convert(typed.toStdString());
    return compareShown(w, {{QStringLiteral("tCodes"), want.codes}, {QStringLiteral("lLength"), want.label}});
}

} // namespace

std::vector<WindowCase> windowCases()
{
    return {{"Form1", [] { return new kyrlo::KyrloWindow; }, checkKyrlo}};
}

} // namespace brevant::robustness
