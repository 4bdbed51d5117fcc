// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The launcher's tool windows: each exists at most once, a second open brings
// it to the front with its current values, and a closed window is deleted and
// built anew (with its start-up values) the next time.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

namespace brevant::shell {

class ToolWindows {
public:
    using Factory = std::function<QWidget*()>;

    // Shows the window called formName, building it with make() if it is not
    // open; a window built here with a helpSlug opens that help page on F1,
    // and Esc or Ctrl+W closes it.
    QWidget* open(const QString& formName, const Factory& make, const QString& helpSlug = {});

    // The open window called formName, or nullptr.
    QWidget* find(const QString& formName) const;

    // Closes the open windows among formNames in that order; the others are
    // left alone (nothing is built just to be closed).
    void closeInOrder(const QStringList& formNames);

private:
    std::map<QString, QPointer<QWidget>> windows_;
};

// Fixed size from the window's layout, then centred on its screen
// (fitToScreen); the window's inputs get their accessible names
// (nameInputsByFrame), and the program its keyboard rules
// (installButtonKeys). Call once the window's widgets are in place.
void fixSizeAndCentre(QWidget* window);

// Sizes and places window for the available area of its screen, less the
// window's frame (a title bar's height while the frame is not yet known).
// A window whose layout fits there is fixed at its layout's size. One that
// does not fit shows its content (a main window's central widget) in a
// frameless scroll area, and opens at the available area's size in the
// directions it overflows, resizable up to its whole content; the control
// that takes the focus is scrolled into view. Either way it is centred in
// that area and its top-left corner never lies above or left of it. Call
// again after the content changed its size: a window that grew past the
// screen is wrapped then, and a wrapped one is sized anew.
void fitToScreen(QWidget* window);

// A window the user sizes (a help page) made no larger than that area, and
// centred in it.
void keepOnScreen(QWidget* window);

// Gives every input of the window (an editable text field, list, spin box,
// scroll bar or slider) that has no accessible name the caption of the frame
// around it, so a screen reader says "OSC(MHz)" rather than "edit". Buttons,
// options and check boxes carry their own captions and are left alone, as are
// read-only results and inputs outside any frame.
void nameInputsByFrame(QWidget* window);

// Enter and keypad Enter press a focused push or tool button in every window
// of the program, as Space does. A dialog's own buttons are left to the
// dialog (its default button takes Enter), and Enter in an entry field still
// validates. Installed once, on the application.
void installButtonKeys();

// Esc and Ctrl+W close window (shortcuts named "closeKey").
void installCloseKeys(QWidget* window);

} // namespace brevant::shell
