// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lcdchar/char_designer.hpp"

#include <QColor>
#include <QWidget>

#include <vector>

namespace brevant::lcdchar {

// A block of square pixels painted in one widget, column 0 at the right as in
// the HD44780 row byte. The designer uses it at three sizes: a 1 x 1 block is
// one clickable grid cell with a border, a 5 x 8 block on a green backing is
// the LCD preview, and a 5 x 8 block on a bordered white backing is a slot
// thumbnail.
class PixelMatrix : public QWidget {
    Q_OBJECT
public:
    struct Look {
        int columns = RowWidth;
        int rows = RowCount;
        int pixelSize = 3;
        QColor on = Qt::black;
        QColor off = Qt::white;
        bool pixelBorder = false; // a thin line round each pixel
        int backingMargin = 0; // backing visible round the block
        QColor backing = Qt::white;
        bool backingBorder = false;
        bool clickable = true; // false: the mouse goes to the parent (a grid cell)
    };

    explicit PixelMatrix(const Look& look, QWidget* parent = nullptr);

    void setPixel(int index, bool on);
    void setPattern(const Pattern& pattern);
    bool pixel(int index) const { return pixels_.at(index); }
    // The keyboard's cell cursor: a frame inside the block.
    void setMarked(bool marked);

    QSize sizeHint() const override;

signals:
    // A left click released over the widget.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Look look_;
    std::vector<bool> pixels_;
    bool pressed_ = false;
    bool marked_ = false;
};

} // namespace brevant::lcdchar
