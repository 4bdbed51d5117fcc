// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/entry_field.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace brevant::shell {

EntryField::EntryField(Kind kind, QWidget* parent)
    : QLineEdit(parent)
    , kind_(kind)
{
}

void EntryField::runValidation()
{
    if (validating_)
        return;
    validating_ = true;
    emit validate();
    validating_ = false;
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        runValidation();
        if (enterNext_ && window()->focusWidget() == this) {
            leavingByEnter_ = true;
            enterNext_->setFocus(Qt::OtherFocusReason);
            leavingByEnter_ = false;
        }
        return;
    }
    const QString text = event->text();
    // Keys without a printable character (arrows, Delete, Backspace) and
    // shortcuts (Ctrl+V, Cmd+V; AltGr, which reads as Ctrl+Alt, types
    // characters) keep their usual editing meaning.
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shortcut = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    if (shortcut || text.isEmpty() || !text.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = text.at(0);
    const bool digit = text.size() == 1 && c >= u'0' && c <= u'9';
    const bool point = text.size() == 1 && c == u'.' && kind_ == Kind::Decimal && !pointTyped_;
    if (!digit && !point) {
        event->accept();
        return;
    }
    if (point)
        pointTyped_ = true;
    QLineEdit::keyPressEvent(event);
}

void EntryField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The caret goes where the toolkit puts it; the text is not selected.
    deselect();
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit gainedFocus();
}

void EntryField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (leavingByEnter_ || !movesWithinWindow(event))
        return;
    runValidation();
    emit lostFocus();
}

bool EntryField::movesWithinWindow(const QFocusEvent* event) const
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return false;
    default:
        break;
    }
    // During the focus-out the application already names the new focus widget.
    const QWidget* next = QApplication::focusWidget();
    return next != nullptr && next != this && next->window() == window();
}

} // namespace brevant::shell
