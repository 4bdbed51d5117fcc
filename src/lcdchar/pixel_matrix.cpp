// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/pixel_matrix.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace brevant::lcdchar {

// The size is fixed from the look, with all pixels off. A matrix that is not clickable lets the
// mouse through to the widget beneath it.
PixelMatrix::PixelMatrix(const Look& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , pixels_(static_cast<std::size_t>(look.columns * look.rows), false)
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, !look.clickable);
}

QSize PixelMatrix::sizeHint() const
{
    // Five columns and eight rows of 3-pixel cells with a margin of 2 make 19 by 28.
    const int margin = 2 * look_.backingMargin;
    return {look_.columns * look_.pixelSize + margin, look_.rows * look_.pixelSize + margin};
}

void PixelMatrix::setPixel(int index, bool on)
{
    // An unchanged pixel asks for no repaint.
    if (pixels_.at(index) == on)
        return;
    pixels_[index] = on;
    update();
}

void PixelMatrix::setPattern(const Pattern& pattern)
{
    // Stops at the shorter of the two, so a matrix smaller than a pattern shows its first pixels
    // and a larger one keeps the rest.
    for (std::size_t i = 0; i < pixels_.size() && i < pattern.size(); ++i)
        setPixel(static_cast<int>(i), pattern[i]);
}

void PixelMatrix::setMarked(bool marked)
{
    if (marked_ == marked)
        return;
    marked_ = marked;
    update();
}

void PixelMatrix::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), look_.backing);
    if (look_.backingBorder) {
        painter.setPen(Qt::black);
        // drawRect with a thin pen reaches one pixel past the rectangle's width and height; the -1
        // keeps the border inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const int size = look_.pixelSize;
    for (int i = 0; i < static_cast<int>(pixels_.size()); ++i) {
        // With five columns, pixel 7 is row 1, column 2, and is drawn third from the left.
        const int column = look_.columns - 1 - i % look_.columns; // column 0 is drawn rightmost
        const QRect cell(
            look_.backingMargin + column * size, look_.backingMargin + i / look_.columns * size, size, size);
        painter.fillRect(cell, pixels_[i] ? look_.on : look_.off);
        if (look_.pixelBorder) {
            painter.setPen(Qt::gray);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    if (marked_) {
        // The 3-pixel pen spreads one pixel to each side of its line. In a 20-pixel cell the mark
        // covers pixels 1 to 18, so the outermost ring stays visible.
        painter.setPen(QPen(QColor(0x20, 0x60, 0xE0), 3));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void PixelMatrix::mousePressEvent(QMouseEvent* event)
{
    if (!look_.clickable) {
        event->ignore();
        return;
    }
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PixelMatrix::mouseReleaseEvent(QMouseEvent* event)
{
    if (!look_.clickable) {
        event->ignore();
        return;
    }
    // A click needs the left button pressed and released on this widget; dragging off before the
    // release cancels it.
    const bool click
        = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before clicked is emitted, so whatever the signal sets off finds the press finished.
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace brevant::lcdchar
