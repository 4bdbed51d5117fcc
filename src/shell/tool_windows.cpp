// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/tool_windows.hpp"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

namespace brevant::shell {

QWidget* ToolWindows::open(const QString& formName, const Factory& make)
{
    QPointer<QWidget>& slot = windows_[formName];
    if (slot.isNull()) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

QWidget* ToolWindows::find(const QString& formName) const
{
    const auto it = windows_.find(formName);
    return it == windows_.end() ? nullptr : it->second.data();
}

void ToolWindows::closeInOrder(const QStringList& formNames)
{
    for (const QString& name : formNames)
        if (QWidget* window = find(name))
            window->close();
}

void fixSizeAndCentre(QWidget* window)
{
    if (QLayout* layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace brevant::shell
