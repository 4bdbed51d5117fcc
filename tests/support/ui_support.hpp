// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Small helpers for the window tests: show a window with real focus, find a
// control by object name, and answer the next modal message box.

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace brevant::test {

// Shows the window and waits until it is active, so focus and Tab work.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

template <class T> T* child(const QWidget& window, const QString& name) { return window.findChild<T*>(name); }

// The shown window called name (a form name such as "fTimer"), or nullptr.
inline QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// What the answered message box showed.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Arms a timer that presses the default button of the next modal message
// box and records what it showed. Call before the action that opens it; the
// record is shared, so a box that never comes harms nothing.
inline void watchForMessageBox(const std::shared_ptr<SeenBox>& seen, int attempts)
{
    QTimer::singleShot(attempts == 200 ? 0 : 10, [seen, attempts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (attempts > 0)
                watchForMessageBox(seen, attempts - 1);
            return;
        }
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        box->accept();
    });
}

// Types path into the next file dialog's name field and accepts it, as a user
// typing it and pressing Save or Open. The path is typed, not selected:
// selectFile() leaves the field as it is once the field has the focus, which
// on a loaded machine it has before this runs. Call before the action that
// opens the dialog; the dialog is certain to come, so the wait is long.
inline void answerFileDialog(const QString& path, int attempts = 6000)
{
    QTimer::singleShot(10, [path, attempts] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible()) {
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                static_cast<QDialog*>(dialog)->accept();
                return;
            }
        if (attempts > 0)
            answerFileDialog(path, attempts - 1);
    });
}

inline std::shared_ptr<SeenBox> answerNextMessageBox()
{
    auto seen = std::make_shared<SeenBox>();
    watchForMessageBox(seen, 200);
    return seen;
}

// Clicks a button, option or check box on its caption, where a user would.
inline void click(QWidget* button)
{
    QTest::mouseClick(
        button, Qt::LeftButton, {}, QPoint(std::min(10, button->width() / 2), button->height() / 2));
}

// Types text into a field after selecting what it holds, as a user replacing it.
inline void retype(QWidget* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Pastes text over what a field holds, as a user with Ctrl+A and Ctrl+V: the
// key filter never sees the pasted characters.
inline void paste(QWidget* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace brevant::test
