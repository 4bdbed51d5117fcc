// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The few kinds of control every calculator window is built from, so that
// all windows look and behave alike:
//   frame        a captioned group (QGroupBox)
//   entry        a numeric entry field, centred
//   resultField  a read-only one-line result, centred, skipped by Tab; a
//                text longer than the field shows its start
//   resultList   a read-only multi-line result column, one line per entry
//   scrollBar    a horizontal scroll bar stepping by one
//   editableList a list the user may also type into
//   caption      a label drawn as the windows' captions and headings
//   resultView   a read-only table of result rows, chosen a row at a time

#include "shell/entry_field.hpp"

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <string>

class QTableView;

namespace brevant::shell {

QGroupBox* frame(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

EntryField* entry(
    EntryField::Kind kind, const QString& objectName, int maxLength = 0, QWidget* parent = nullptr);

QLineEdit* resultField(const QString& objectName, QWidget* parent = nullptr);

// visibleLines sets the height; the text is centred line by line.
QPlainTextEdit* resultList(const QString& objectName, int visibleLines, QWidget* parent = nullptr);

// An editable list whose typed text is used exactly as typed: no inline
// completion (which would complete "BAUDC" to an item or change its case),
// and a typed text is never added to the items.
QComboBox* editableList(const QString& objectName, const QStringList& items, QWidget* parent = nullptr);

// A horizontal scroll bar that steps by one; Right and Up increase it.
QScrollBar* scrollBar(const QString& objectName, QWidget* parent = nullptr);

QLabel* caption(const QString& text, const QString& objectName = {}, QWidget* parent = nullptr);

// A read-only view of result rows over a model of the window's own (a
// ShownTable), its cells painted from text shaped once. Rows are selected
// whole, one at a time; Tab leaves the table and the arrow keys move within
// it; nothing scrolls sideways.
QTableView* resultView(const QString& objectName, QWidget* parent = nullptr);

// Takes the frame off a result field or list and lets the frame's own
// background show through, for results drawn exactly like their captions.
void drawLikeCaption(QWidget* result);

// The contrast ratio of two colours as accessibility guidelines reckon it,
// from 1 (the same) to 21 (black on white); 4.5 is the least for text.
double contrastRatio(const QColor& a, const QColor& b);

// Of a shade for light backgrounds and one for dark ones, the one that
// stands out more against background: a text colour that stays readable
// in a light and in a dark theme.
QColor readableOn(const QColor& background, const QColor& onLight, const QColor& onDark);

// The objectName of a control in an array of controls: "name[index]".
QString indexedName(const QString& name, int index);

// A core text as the field shows it.
inline QString qtext(const std::string& text) { return QString::fromStdString(text); }

// The number a field's text begins with (readNumber of its text).
double numberIn(const QLineEdit* field);

// Shows a core text whose lines end in CR LF, one line per row.
void setListText(QPlainTextEdit* list, const std::string& crlfText);

} // namespace brevant::shell
