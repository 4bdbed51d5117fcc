// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/pixel_grid.hpp"

#include "lcdchar/pixel_matrix.hpp"
#include "shell/form_widgets.hpp"
#include "shell/window_kit.hpp"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace brevant::lcdchar {
namespace {

constexpr int CellSize = 20;

} // namespace

PixelGrid::PixelGrid(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("gridCells"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Character grid: arrow keys move, Space toggles"));
    auto* cells = new QGridLayout(this);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(0);
    // Cells are numbered row by row with column 0 at the right. In rows of five, cell 6 is row 1,
    // column 1, and goes to layout column 3.
    for (int i = 0; i < CellCount; ++i) {
        // Not clickable makes the cell transparent to the mouse, so presses and drags reach the
        // grid, which has to see a whole stroke across cells.
        auto* cell = new PixelMatrix(
            {.columns = 1, .rows = 1, .pixelSize = CellSize, .pixelBorder = true, .clickable = false});
        cell->setObjectName(shell::indexedName(QStringLiteral("chk"), i));
        cell->setCursor(Qt::PointingHandCursor);
        cell->setAccessibleName(tr("Pixel row %1, column %2").arg(i / RowWidth).arg(i % RowWidth));
        cell->setAccessibleDescription(tr("off"));
        cells->addWidget(cell, i / RowWidth, RowWidth - 1 - i % RowWidth); // column 0 at the right
        cells_[static_cast<std::size_t>(i)] = cell;
    }
    // An empty column between the cells and the row labels.
    cells->setColumnMinimumWidth(RowWidth, 10);
    for (int r = 0; r < RowCount; ++r) {
        rowLabels_[static_cast<std::size_t>(r)]
            = shell::caption(QStringLiteral("$00"), shell::indexedName(QStringLiteral("lLine"), r));
        cells->addWidget(rowLabels_[static_cast<std::size_t>(r)], r, RowWidth + 1);
    }
}

void PixelGrid::setPattern(const Pattern& pattern, const std::array<QString, RowCount>& rowLabels)
{
    // Compared with what each cell shows, not with pattern_: paint changes pattern_ before any
    // cell is redrawn.
    for (int i = 0; i < CellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (cells_[at]->pixel(0) == pattern[at])
            continue;
        cells_[at]->setPixel(0, pattern[at]);
        cells_[at]->setAccessibleDescription(pattern[at] ? tr("on") : tr("off"));
    }
    pattern_ = pattern;
    for (std::size_t r = 0; r < rowLabels_.size(); ++r)
        rowLabels_[r]->setText(rowLabels[r]);
}

// Takes the top left cell as both origin and unit, which works because all cells have one fixed
// size. A point 45 right and 25 down gives column 2, row 1, and in rows of five 1 * 5 + 4 - 2 =
// cell 7.
int PixelGrid::cellAt(QPointF at) const
{
    // The top left cell is the last of row 0; the cells touch.
    const QRect first = cells_[RowWidth - 1]->geometry();
    // Checked before dividing, because the division rounds toward zero and a point just left of or
    // above the cells would land in the first column or row.
    if (at.x() < first.x() || at.y() < first.y())
        return -1;
    const int column = static_cast<int>(at.x() - first.x()) / first.width();
    const int row = static_cast<int>(at.y() - first.y()) / first.height();
    if (column >= RowWidth || row >= RowCount)
        return -1;
    return row * RowWidth + RowWidth - 1 - column;
}

// Changes only pattern_ and reports it; the cell itself is redrawn when setPattern is called with
// the result. A cell that already has the value emits nothing, so passing it again in a stroke is
// no new change.
void PixelGrid::paint(int cell, bool on)
{
    auto& pixel = pattern_[static_cast<std::size_t>(cell)];
    if (pixel == on)
        return;
    pixel = on;
    emit patternChanged(pattern_);
}

// The mark shows only while the grid has the focus, but the position is kept either way.
void PixelGrid::moveCursor(int cell)
{
    cells_[static_cast<std::size_t>(cursor_)]->setMarked(false);
    cursor_ = cell;
    cells_[static_cast<std::size_t>(cursor_)]->setMarked(hasFocus());
}

void PixelGrid::press(QMouseEvent* event, bool newStroke)
{
    const int cell = cellAt(event->position());
    if (event->button() != Qt::LeftButton || cell < 0) {
        event->ignore();
        return;
    }
    // The focus comes before moveCursor, which marks the new cell only if the grid has it.
    setFocus(Qt::MouseFocusReason);
    if (!stroking_) {
        stroking_ = true;
        // Qt sends a double-click in place of the second press. It keeps the first click's number
        // and value, so double-clicking an empty cell turns it on once and does not turn it off
        // again.
        if (newStroke) {
            ++stroke_;
            strokeValue_ = !pattern_[static_cast<std::size_t>(cell)];
        }
    }
    moveCursor(cell);
    paint(cell, strokeValue_);
}

void PixelGrid::mousePressEvent(QMouseEvent* event) { press(event, true); }

void PixelGrid::mouseDoubleClickEvent(QMouseEvent* event) { press(event, false); }

void PixelGrid::mouseMoveEvent(QMouseEvent* event)
{
    // A drag that leaves the cells paints nothing there but goes on when it comes back, since only
    // the release ends the stroke.
    const int cell = stroking_ ? cellAt(event->position()) : -1;
    if (cell < 0)
        return;
    moveCursor(cell);
    paint(cell, strokeValue_);
}

void PixelGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stroking_ = false;
}

// Left and Right move across the columns as they are drawn (column 0 at the right).
void PixelGrid::keyPressEvent(QKeyEvent* event)
{
    // Columns count from the right, so Left adds one and Right takes one away. Moves stop at the
    // edges.
    const int row = cursor_ / RowWidth;
    const int column = cursor_ % RowWidth;
    switch (event->key()) {
    case Qt::Key_Up:
        moveCursor(std::max(row - 1, 0) * RowWidth + column);
        break;
    case Qt::Key_Down:
        moveCursor(std::min(row + 1, RowCount - 1) * RowWidth + column);
        break;
    case Qt::Key_Left:
        moveCursor(row * RowWidth + std::min(column + 1, RowWidth - 1));
        break;
    case Qt::Key_Right:
        moveCursor(row * RowWidth + std::max(column - 1, 0));
        break;
    case Qt::Key_Space:
        // Each press of Space is a stroke of its own.
        ++stroke_;
        paint(cursor_, !pattern_[static_cast<std::size_t>(cursor_)]);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Tab into the grid starts where reading starts: the top left cell.
void PixelGrid::focusInEvent(QFocusEvent* event)
{
    // Other ways in, such as a click or the window becoming active, keep the last position. The
    // old cell needs no unmarking here: focusOutEvent has done it.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        cursor_ = RowWidth - 1;
    moveCursor(cursor_);
    QWidget::focusInEvent(event);
}

void PixelGrid::focusOutEvent(QFocusEvent* event)
{
    cells_[static_cast<std::size_t>(cursor_)]->setMarked(false);
    QWidget::focusOutEvent(event);
}

} // namespace brevant::lcdchar
