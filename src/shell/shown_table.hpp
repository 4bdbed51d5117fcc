// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QStyledItemDelegate>

#include <vector>

namespace brevant::shell {

// The cells a result view shows, centred: a text, its colour and tooltip
// where the window flags it, and bold where it is the best. Replaced whole
// on every calculation.
class ShownTable : public QAbstractTableModel {
public:
    struct Cell {
        QString text;
        QColor colour; // invalid: the view's own
        QString toolTip;
        bool bold = false;
    };

    explicit ShownTable(QObject* parent);

    void show(QStringList headers, std::vector<std::vector<Cell>> rows);
    // New rows under the same headers, replaced in place: rows dropped off
    // the end are removed and new ones added, so that the view keeps its
    // current row and selection where the row is still there, and moves them
    // to the last row where it is not.
    void update(std::vector<std::vector<Cell>> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headers_;
    std::vector<std::vector<Cell>> rows_;
    QFont bold_;
};

// Paints a cell's background and its centred lines of text (the style
// option has a cell's line breaks as line separators), and measures them,
// from lines shaped once per process for their font: the standard painting
// lays every text out again for each measure and each paint, which is most
// of what showing a table of some hundred cells costs. Every result view
// paints with it.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace brevant::shell
