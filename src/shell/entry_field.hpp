// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The one numeric entry field of every calculator window.
//
// Typing: a whole-number field lets through digits and Backspace; a decimal
// field also a "." as long as the text it gives holds no other "." (typing
// over a selected point is fine), and takes a typed "," as that point, since
// keyboards with a decimal comma type one on the keypad. Other characters
// are dropped silently; editing keys, shortcuts and pasting work as usual,
// and a pasted text is not filtered: validation reads the number it begins
// with.
//
// Validation: Enter emits validate() at once (the Enter never reaches the
// text), and so does moving the focus to another control of the same
// window. A message box shown from a validate() handler takes the focus; the
// field does not validate a second time for that. lostFocus() comes whenever
// the focus leaves (not to a context menu): right after the validation of a
// move within the window, and once the event is over when the focus left the
// window. Each window connects validate(), gainedFocus() and lostFocus()
// as its own rules say.

#include <QLineEdit>
#include <QPointer>

#include <optional>

namespace brevant::shell {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Whole, Decimal };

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
    // What typing c over the selection (or at the caret) puts in the field:
    // c itself, "." for a decimal comma, or nothing when c is refused.
    std::optional<QChar> typed(QChar c) const;
    // True when the text outside the selection holds no ".".
    bool pointFreeAfterTyping() const;

    Kind kind_;
    QPointer<QWidget> enterNext_;
    bool validating_ = false;
    bool leavingByEnter_ = false;
};

} // namespace brevant::shell
