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

// The columns of a table of pasted negative values: the field pasted into,
// the key that takes it over, the field's repaired text, and one result.
inline void pastedNegativeColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("repaired");
    QTest::addColumn<QString>("resultName");
    QTest::addColumn<QString>("result");
}

// Pastes "-9600" into the row's field of a new window W, takes it over with
// the row's key, and compares the repaired text and the result.
template <class W> void checkPastedNegative()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, repaired);
    QFETCH(QString, resultName);
    QFETCH(QString, result);
    W w;
    QVERIFY(showActive(w));
    pasteInto(field(w, name), QStringLiteral("-9600"));
    QTest::keyClick(field(w, name), Qt::Key(key));
    QCOMPARE(text(w, name), repaired);
    QCOMPARE(text(w, resultName), result);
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
