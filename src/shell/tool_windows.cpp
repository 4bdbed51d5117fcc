// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/tool_windows.hpp"

#include "shell/help_window.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>

namespace brevant::shell {

QWidget* ToolWindows::open(const QString& formName, const Factory& make, const QString& helpSlug)
{
    QPointer<QWidget>& slot = windows_[formName];
    // A window closed in this turn of the event loop still exists until its
    // deleteLater runs (Qt clears WA_DeleteOnClose as it schedules that): it
    // is gone for the user, so a new one is built.
    if (slot && slot->isHidden() && !slot->testAttribute(Qt::WA_DeleteOnClose))
        slot = nullptr;
    if (slot.isNull()) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
        if (!helpSlug.isEmpty())
            installHelpKey(slot, helpSlug);
        installCloseKeys(slot);
    }
    // A minimised window comes back as it was.
    slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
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

namespace {

bool isInput(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractSlider*>(w);
}

// The line edit of an editable list or spin box, and the scroll bars of a
// text area, are parts of that control, which carries the name.
bool isPartOfAnotherControl(const QWidget* w, const QWidget* window)
{
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p && p != window; child = p, p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p);
        if (area && child != area->viewport())
            return true;
    }
    return false;
}

// The group box title as spoken: "&&" is a literal ampersand, a single "&"
// only marks the mnemonic.
QString spokenTitle(const QGroupBox* box)
{
    QString spoken;
    const QString title = box->title();
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == u'&' && i + 1 < title.size())
            ++i;
        spoken += title[i];
    }
    return spoken;
}

const QGroupBox* enclosingFrame(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(p))
            return box;
    return nullptr;
}

} // namespace

void nameInputsByFrame(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->accessibleName().isEmpty() || !isInput(w) || isPartOfAnotherControl(w, window))
            continue;
        if (const QGroupBox* box = enclosingFrame(w, window))
            w->setAccessibleName(spokenTitle(box));
    }
}

namespace {

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr || !button->hasFocus() || !button->isEnabled())
            return false;
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            return false; // options and check boxes keep Space alone
        // A push button in a dialog takes Enter itself (auto-default).
        if (const auto* push = qobject_cast<QPushButton*>(button);
            push && (push->autoDefault() || push->isDefault()))
            return false;
        button->click();
        return true;
    }
};

} // namespace

void installButtonKeys()
{
    if (qApp == nullptr
        || qApp->findChild<ButtonKeys*>(QStringLiteral("buttonKeys"), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new ButtonKeys(qApp);
    filter->setObjectName(QStringLiteral("buttonKeys"));
    qApp->installEventFilter(filter);
}

void installCloseKeys(QWidget* window)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setObjectName(QStringLiteral("closeKey"));
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

void fixSizeAndCentre(QWidget* window)
{
    installButtonKeys();
    nameInputsByFrame(window);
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
