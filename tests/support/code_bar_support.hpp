// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The code bar as a user works it: the device picked in the list "Device…"
// opens (typed into its filter, then Enter), the dialect picked from its
// list by the keyboard, and what Copy code offers.

#include "codebar/code_settings.hpp"
#include "snippets/generate.hpp"
#include "support/test_code_settings.hpp"
#include "support/ui_support.hpp"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <optional>

namespace brevant::test {

// The code settings of a test run live in a test location of their own and
// start at Generic PIC and C: the test program's, and those that settings
// made afresh (a launcher's) read. Call before the first window is built.
inline void useTestCodeSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    codebar::CodeSettings stored;
    for (codebar::CodeSettings* settings : {&stored, &codeSettings()}) {
        settings->setDevice(QStringLiteral("Generic PIC"));
        settings->setDialect(snippets::Dialect::C);
    }
}

// Runs answer on the device list once it is open. Arm it before the click
// that opens the list.
template <class Answer> void whenDeviceListOpens(Answer answer, int attempts = 6000)
{
    QTimer::singleShot(10, [answer, attempts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (attempts > 0)
                whenDeviceListOpens(answer, attempts - 1);
            return;
        }
        // Keys go where the focus is only once the list is the active window.
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("the device list did not become active");
        answer(*dialog);
    });
}

// Opens the device list of the window's bar, types filter and presses Enter.
inline void chooseDevice(QWidget& window, const QString& filter)
{
    whenDeviceListOpens([filter](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("tDeviceFilter"));
        QTest::keyClicks(field, filter);
        QTest::keyClick(field, Qt::Key_Return);
    });
    click(window.findChild<QPushButton*>(QStringLiteral("cmdDevice")));
}

// Picks the dialect in the window's bar with the arrow keys.
inline void chooseDialect(QWidget& window, snippets::Dialect dialect)
{
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cboDialect"));
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, dialect == snippets::Dialect::C ? Qt::Key_Up : Qt::Key_Down);
}

// What Copy code puts on the clipboard; nullopt when it is disabled.
inline std::optional<QString> copiedCode(QWidget& window)
{
    auto* copy = window.findChild<QPushButton*>(QStringLiteral("cmdCopyCode"));
    if (!copy->isEnabled())
        return std::nullopt;
    QGuiApplication::clipboard()->setText(QStringLiteral("(not copied)"));
    click(copy);
    return QGuiApplication::clipboard()->text();
}

inline QString codeStatus(const QWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("lblCodeStatus"))->text();
}

} // namespace brevant::test
