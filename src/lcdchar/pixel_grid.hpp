// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lcdchar/char_designer.hpp"

#include <QWidget>

#include <array>

class QLabel;

namespace brevant::lcdchar {

class PixelMatrix;

// The drawing grid: the forty cells of the selected character (chk[0] ..
// chk[39], column 0 at the right as in the row byte) with each row's byte
// beside it (lLine[0] .. lLine[7]). It takes the mouse and the keys itself:
// a stroke (press, drag, release) paints every cell it passes with the value
// its first cell took, a double-click goes on with the stroke of its first
// click; the arrow keys move a cell cursor and Space turns its cell over.
// Every change is one patternChanged; the cells of one stroke share a stroke
// number, so that they can be one undo step.
class PixelGrid : public QWidget {
    Q_OBJECT
public:
    explicit PixelGrid(QWidget* parent = nullptr);

    // Shows a pattern and its row labels; no patternChanged.
    void setPattern(const Pattern& pattern, const std::array<QString, RowCount>& rowLabels);
    const Pattern& pattern() const { return pattern_; }
    int stroke() const { return stroke_; }
    int cursorCell() const { return cursor_; }

signals:
    void patternChanged(const Pattern& pattern);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The cell under a point of the grid, or -1.
    int cellAt(QPointF at) const;
    void press(QMouseEvent* event, bool newStroke);
    void paint(int cell, bool on);
    void moveCursor(int cell);

    std::array<PixelMatrix*, CellCount> cells_ {};
    std::array<QLabel*, RowCount> rowLabels_ {};
    Pattern pattern_ {};
    int cursor_ = RowWidth - 1; // the top left cell
    int stroke_ = 0;
    bool stroking_ = false;
    bool strokeValue_ = true;
};

} // namespace brevant::lcdchar
