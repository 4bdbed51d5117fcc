// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Shared steps of the serial window tests: show a window with real focus,
// find its controls by name, answer a message box, read the clipboard.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace brevant::serial::testing {

inline bool showActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

template <class T = QLineEdit> T* child(QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline QString text(QWidget& w, const char* name) { return child(w, name)->text(); }

// Clears the field and types keys into it, as a user with the focus there would.
inline void retype(QLineEdit* field, const QString& keys)
{
    field->setFocus(Qt::TabFocusReason);
    field->clear();
    QTest::keyClicks(field, keys);
}

// Closes the next message box with its default button; the title it had is
// stored into *title.
inline void answerNextMessageBox(QString* title)
{
    QTimer::singleShot(0, [title] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *title = box->windowTitle();
            box->accept();
        }
    });
}

inline QString clipboardText() { return QApplication::clipboard()->text(); }

} // namespace brevant::serial::testing
