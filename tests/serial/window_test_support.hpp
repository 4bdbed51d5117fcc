// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The serial window tests read many result fields and the clipboard.

#include "support/ui_support.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace brevant::serial::testing {

using brevant::test::answerNextMessageBox;
using brevant::test::child;
using brevant::test::click;
using brevant::test::retype;
using brevant::test::showActive;

inline QLineEdit* field(const QWidget& w, const QString& name)
{
    auto* found = child<QLineEdit>(w, name);
    if (found == nullptr)
        qFatal("no field %s", qPrintable(name));
    return found;
}

inline QString text(const QWidget& w, const QString& name) { return field(w, name)->text(); }

inline QString clipboardText() { return QApplication::clipboard()->text(); }

} // namespace brevant::serial::testing
