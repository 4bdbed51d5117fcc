// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The one numeric entry field of every calculator window.
//
// Typing: each typed character goes through the entry rule of
// shell/entry_rule.hpp (digits; in a decimal field one point, "," typed as
// "."), which the browser build shares. Refused characters are dropped
// silently; editing keys, shortcuts and pasting work as usual, and a pasted
// text is not filtered: validation reads the number it begins with.
//
// Validation: Enter emits validate() at once (the Enter never reaches the
// text), and so does moving the focus to another control of the same
// window. A message box shown from a validate() handler takes the focus; the
// field does not validate a second time for that. lostFocus() comes whenever
// the focus leaves (not to a context menu): right after the validation of a
// move within the window, and once the event is over when the focus left the
// window. Each window connects validate(), gainedFocus() and lostFocus()
// as its own rules say.

#include "shell/entry_rule.hpp"

#include <QLineEdit>
#include <QPointer>

#include <string>

namespace brevant::shell {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    using Kind = EntryKind;

    explicit EntryField(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }

    // Runs the validate() handlers unless they are already running.
    void runValidation();

    // After Enter has validated, the focus goes on to next (a form filled
    // from top to bottom). Leaving this field that way validates nothing more:
    // the Enter already did.
    void setEnterMovesFocusTo(QWidget* next) { enterNext_ = next; }

signals:
    void validate();
    void gainedFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool movesWithinWindow(const QFocusEvent* event) const;
    // The text that typing over the selection keeps, in UTF-8.
    std::string outsideSelection() const;

    Kind kind_;
    QPointer<QWidget> enterNext_;
    bool validating_ = false;
    bool leavingByEnter_ = false;
};

} // namespace brevant::shell
