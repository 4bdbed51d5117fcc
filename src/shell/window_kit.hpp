// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The wiring every calculator window repeats, built once. A window
// constructor reads as a few named steps, each made of these pieces:
//   oscillatorInput    the captioned oscillator frame and its decimal field
//   connectOscillator  its validation (the shared rule and limit message),
//                      then the window's recalculation
//   bindScrollBar      an entry field and the scroll bar that moves with it
//   captionedResult    a right-aligned caption and the result field after it
//   tabChain           the Tab order of a list of controls
//   tabStops           read-only results that Tab reaches
//   optionArray        option buttons "name[id]" in one QButtonGroup

#include "shell/entry_field.hpp"
#include "shell/repair.hpp"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace brevant::shell {

struct OscillatorInput {
    QGroupBox* frame = nullptr;
    EntryField* field = nullptr;
};

// A frame captioned `caption` holding a decimal field wide enough for eight
// digits (maxLength 0: no limit on what is typed).
OscillatorInput oscillatorInput(
    const QString& frameName, const QString& caption, const QString& fieldName, int maxLength = 0);

// The field validates (Enter, or the focus moved within the window) through
// the oscillator rule, then recalculate() runs. With enterNext, Enter then
// hands the focus on to it.
void connectOscillator(
    EntryField* field, const std::function<void()>& recalculate, QWidget* enterNext = nullptr);

// An entry field and its scroll bar, kept in step:
//   validating the field shows repair(number)'s text (if any), moves the bar
//   to its position, then runs changed();
//   moving the bar shows textAt(position) in the field, then runs changed().
// Moving the bar to where it already stands changes nothing, as in Qt.
// When validated is given, a validation runs it in place of changed(): for a
// field whose validation recalculates only on some paths (the bar's move,
// when the repair moves it, still runs changed()).
struct ScrollBinding {
    std::function<Repair(double value)> repair;
    std::function<std::string(int position)> textAt;
    std::function<void()> changed;
    std::function<void()> validated {};
};
void bindScrollBar(EntryField* field, QScrollBar* bar, ScrollBinding binding);

// A right-aligned caption at (row, column) and a read-only result field after
// it, at least as wide as sample. The caption is named captionName, if given.
QLineEdit* captionedResult(QGridLayout* grid, int row, int column, const QString& caption,
    const QString& objectName, const QString& sample, const QString& captionName = {});

// The Tab order: each control after the one before it.
void tabChain(std::initializer_list<QWidget*> controls);
void tabChain(const std::vector<QWidget*>& controls);

// Read-only results (line fields or lists) that Tab reaches, so that a
// result can be selected and copied from the keyboard; a list hands Tab on
// to the next control instead of taking it. Their place in the order is the
// window's tabChain.
void tabStops(std::initializer_list<QWidget*> results);

// Option buttons named "name[id]" with ids firstId, firstId + 1, ... and the
// given captions, in one exclusive group owned by owner. The window lays out
// group->button(id) and listens to QButtonGroup::idClicked.
QButtonGroup* optionArray(QWidget* owner, const QString& name, const QStringList& captions, int firstId = 0);

// The option of a group with that id.
QRadioButton* option(const QButtonGroup* group, int id);

} // namespace brevant::shell
