// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Reading a window's controls by object name for the result checks of the
// random-input test, and comparing what they show with the core's texts.

#include "shell/numtext.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace brevant::robustness {

inline QWidget* control(const QWidget& window, const QString& name)
{
    return window.findChild<QWidget*>(name);
}

// The text a field, list or label shows; a list's rows joined by "\n".
inline QString shownText(const QWidget* w)
{
    if (const auto* f = qobject_cast<const QLineEdit*>(w))
        return f->text();
    if (const auto* l = qobject_cast<const QPlainTextEdit*>(w))
        return l->toPlainText();
    if (const auto* c = qobject_cast<const QLabel*>(w))
        return c->text();
    if (const auto* b = qobject_cast<const QComboBox*>(w))
        return b->currentText();
    return {};
}

inline std::string text(const QWidget& window, const QString& name)
{
    return shownText(control(window, name)).toStdString();
}

// A field's text as the window reads it.
inline double number(const QWidget& window, const QString& name)
{
    return shell::readNumber(text(window, name));
}

inline bool checked(const QWidget& window, const QString& name)
{
    const auto* b = qobject_cast<const QAbstractButton*>(control(window, name));
    return b != nullptr && b->isChecked();
}

// The index of the checked option of array name[first..last], or -1.
inline int checkedOption(const QWidget& window, const QString& name, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (checked(window, QStringLiteral("%1[%2]").arg(name).arg(i)))
            return i;
    return -1;
}

// A core text with CR LF line ends as a result list shows it.
inline std::string asList(std::string crlf)
{
    std::string out;
    for (std::size_t at = 0; at < crlf.size(); ++at)
        if (!(crlf[at] == '\r' && at + 1 < crlf.size() && crlf[at + 1] == '\n'))
            out += crlf[at];
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

using Expected = std::vector<std::pair<QString, std::string>>;

// What a copy button puts on the clipboard; empty when it is disabled or hidden.
std::string copied(const QWidget& window, const QString& button);

// "tFosc shows "x", the core gives "y"" for every control that differs.
inline QString compareShown(const QWidget& window, const Expected& expected)
{
    QStringList diffs;
    for (const auto& [name, want] : expected) {
        const QWidget* w = control(window, name);
        if (w == nullptr) {
            diffs.append(QStringLiteral("no control %1").arg(name));
            continue;
        }
        const QString shown = shownText(w);
        if (shown != QString::fromStdString(want))
            diffs.append(QStringLiteral("%1 shows \"%2\", the core gives \"%3\"")
                             .arg(name, shown, QString::fromStdString(want)));
    }
    return diffs.join(QStringLiteral("; "));
}

} // namespace brevant::robustness
