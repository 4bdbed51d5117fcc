// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The serial window tests read many result fields and the clipboard.

#include "support/ui_support.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStyle>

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

// Replaces a field's text by pasting text through the clipboard with Ctrl+V.
inline void pasteInto(QLineEdit* target, const QString& pasted)
{
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// Every read-only result field of a window whose text is wider than the
// field, by name; empty when each shows its whole text.
inline QStringList clippedResults(const QWidget& w)
{
    QStringList clipped;
    for (const QLineEdit* result : w.findChildren<QLineEdit*>()) {
        // The frame and the line edit's own margin of two pixels a side.
        const int room
            = result->width() - 2 * (result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2);
        if (result->isReadOnly() && result->fontMetrics().horizontalAdvance(result->text()) > room)
            clipped << result->objectName() + ": " + result->text();
    }
    return clipped;
}

} // namespace brevant::serial::testing
