// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The random-input test: a seeded stream of what a user can do to a window —
// typing (letters and points too), pasting texts up to hundreds of digits,
// Enter, Tab, clicks on every enabled button, option, check box, cell and
// project-drawn control, scroll-bar moves, list picks, typing into editable
// lists — with every modal box answered as it comes.
//
// Each window under test is one WindowCase row: how to build it, and a check
// that its result fields show what the core computes from its field texts.

#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace brevant::robustness {

class Monkey;

struct WindowCase {
    QString form; // the window's objectName, also the test row's name
    std::function<QWidget*()> make;
    // An empty text when every result field shows what the core gives for
    // the field texts as they stand, else what differs. It may act first, as
    // a user would, to bring a result up to date.
    std::function<QString(QWidget& window, Monkey& monkey)> check;
    QString problem; // empty when the row can run, else why it fails
};

// The rows of the program under test.
std::vector<WindowCase> windowCases();

class Monkey {
public:
    Monkey(QWidget& window, quint32 seed);
    ~Monkey();

    // One random user action, then the posted events it caused.
    void step();

    // Lets the edit in progress end as a user ends it: Enter in the focused
    // field of the window, which validates it and recalculates.
    void finishEditing();

    // The shown texts that hold "nan" or "inf", as "name: text" lines.
    QStringList nonFiniteTexts() const;

    // The last actions, oldest first, for a failure message.
    QString recentActions() const;

    // A text a user might type or paste: digits (up to hundreds), points,
    // signs, exponents, letters, blanks.
    QString randomText();

    // What the last modal input box was answered with ("" when cancelled).
    QString lastInputBoxText() const { return inputBoxText_; }
    void answerInputBoxWith(const QString& text) { nextInputBoxText_ = text; }

    QWidget* window() const { return window_; }

private:
    int below(qsizetype n); // 0 .. n-1
    template <class T> QList<T*> usable() const;
    template <class T> T* anyOf(const QList<T*>& candidates); // nullptr when empty
    void note(const QString& action);
    void ensureActive();

    void typeKeys();
    void paste();
    void pressKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void clickButton();
    void moveScrollBar();
    void pickFromList();
    void clickCell();
    void clickDrawnControl();
    void answerModal();

    QWidget* focusEditable();

    QPointer<QWidget> window_;
    QRandomGenerator rng_;
    QTimer modalAnswerer_;
    QStringList actions_;
    QString inputBoxText_;
    QString nextInputBoxText_;
};

} // namespace brevant::robustness
