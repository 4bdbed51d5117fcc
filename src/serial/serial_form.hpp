// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Pieces the USART and EUSART windows build alike: the oscillator frame,
// the rows of generator results under their headings, and a captioned
// result field.

#include "shell/entry_field.hpp"

#include <QString>

#include <functional>
#include <string>

class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace brevant::serial {

// The "OSC (MHz)" frame holding the oscillator field fOSC (at most 8 characters).
QGroupBox* oscillatorFrame(shell::EntryField*& fOSC);

// fOSC validates through the shared oscillator setting, then recalculates;
// Enter then moves the focus on to next. Getting the focus clears its PointTyped.
void connectOscillator(shell::EntryField* fOSC, QWidget* next, const std::function<void()>& recalculate);

// A result field wide enough for sample, centred, read-only.
QLineEdit* resultCell(const QString& objectName, const QString& sample);

// A right-aligned caption at (row, column) and a result field after it.
QLineEdit* captionedResult(
    QGridLayout* grid, int row, int column, const QString& caption, const QString& objectName);

// Column headings in row 0 from column 1 on.
void headings(QGridLayout* grid, const QStringList& texts);

// The row caption ("BRGH = 0") in column 0 of row.
void rowCaption(QGridLayout* grid, int row, const QString& text);

QString qtext(const std::string& s);

} // namespace brevant::serial
