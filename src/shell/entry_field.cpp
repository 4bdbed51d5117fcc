// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/entry_field.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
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
    // A handler may run a message box's event loop, in which the window can
    // be closed and this field deleted.
    const QPointer<EntryField> self(this);
    validating_ = true;
    emit validate();
    if (self)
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
    // Editing keys (arrows and Delete bring no text; Backspace, Tab and Escape
    // a control character) and shortcuts (Ctrl+V, Cmd+V; AltGr, which reads as
    // Ctrl+Alt, types characters) keep their usual meaning. Any other text,
    // an emoji or a soft hyphen included, goes through the filter.
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shortcut = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    const bool editingKey
        = text.isEmpty() || (text.size() == 1 && text.at(0).category() == QChar::Other_Control);
    if (shortcut || editingKey) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // One UTF-16 unit: a character outside the Basic Multilingual Plane is
    // no digit either.
    const std::optional<char> kept
        = text.size() == 1 ? typedCharacter(kind_, outsideSelection(), text.at(0).unicode()) : std::nullopt;
    event->accept();
    if (!kept)
        return;
    if (QLatin1Char(*kept) == text.at(0))
        QLineEdit::keyPressEvent(event);
    else
        insert(QString(QLatin1Char(*kept)));
}

// Characters composed by an input method (dead keys, compose, IBus) pass the
// same filter as typed keys.
void EntryField::inputMethodEvent(QInputMethodEvent* event)
{
    // Each character kept counts as text outside the selection for the next,
    // so a commit string brings in one point at most.
    std::string outside = outsideSelection();
    QString kept;
    for (const QChar c : event->commitString()) {
        const std::optional<char> k = typedCharacter(kind_, outside, c.unicode());
        if (!k)
            continue;
        outside += *k;
        kept += QLatin1Char(*k);
    }
    QInputMethodEvent filtered;
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

std::string EntryField::outsideSelection() const
{
    QString rest = text();
    if (hasSelectedText())
        rest.remove(selectionStart(), selectedText().size());
    return rest.toStdString();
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
    // A context menu (for Paste) is not leaving the field.
    if (leavingByEnter_ || event->reason() == Qt::PopupFocusReason)
        return;
    if (movesWithinWindow(event)) {
        runValidation();
        emit lostFocus();
        return;
    }
    // The focus left the window: for another window, or because this one is
    // closing or being destroyed. The window hears of it once this event is
    // over; a window being destroyed takes the field and the call along, so
    // its handlers never run half gone.
    QMetaObject::invokeMethod(this, &EntryField::lostFocus, Qt::QueuedConnection);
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
