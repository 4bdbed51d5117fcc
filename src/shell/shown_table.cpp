// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/shown_table.hpp"

#include <QApplication>
#include <QBrush>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace brevant::shell {

// Holds a table of finished cells and paints them from a shared store of shaped lines. A
// calculation hands its rows to the model, which signals a reset or the exact rows changed; the
// view then asks the delegate to measure and paint, and the delegate draws each cell's text, font
// and colour from the model's roles. Headers are set only by a full replacement, so that has to
// come before rows are updated in place.
ShownTable::ShownTable(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Only the weight is set, so family and size are still taken from the view's font when the
    // style option is filled.
    bold_.setBold(true);
}

// The reset makes the view drop its current row and selection, and it is the way to change the
// columns.
void ShownTable::show(QStringList headers, std::vector<std::vector<Cell>> rows)
{
    beginResetModel();
    headers_ = std::move(headers);
    rows_ = std::move(rows);
    endResetModel();
}

// Works in three steps, each signalled on its own: cut the surplus tail, overwrite the shared
// rows, append the rest. Going from 5 rows to 3 removes rows 3 to 4; from 3 to 5 inserts rows 3 to
// 4.
void ShownTable::update(std::vector<std::vector<Cell>> rows)
{
    const std::size_t before = rows_.size();
    const std::size_t after = rows.size();
    if (after < before) {
        // The last row is inclusive, hence the - 1. rows_ may change only between the begin and
        // end calls.
        beginRemoveRows({}, static_cast<int>(after), static_cast<int>(before) - 1);
        rows_.resize(after);
        endRemoveRows();
    }
    const std::size_t kept = std::min(before, after);
    std::move(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(kept), rows_.begin());
    // Without rows or headers there is no bottom-right cell to name, and the index would be
    // invalid.
    if (kept > 0 && !headers_.isEmpty())
        emit dataChanged(index(0, 0), index(static_cast<int>(kept) - 1, columnCount() - 1));
    if (after > before) {
        beginInsertRows({}, static_cast<int>(before), static_cast<int>(after) - 1);
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(before)),
            std::make_move_iterator(rows.end()));
        endInsertRows();
    }
}

int ShownTable::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ShownTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ShownTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size())
        return {};
    const std::vector<Cell>& row = rows_[static_cast<std::size_t>(index.row())];
    // A row may be shorter than the headers; its missing cells show as empty.
    if (static_cast<std::size_t>(index.column()) >= row.size())
        return {};
    const Cell& cell = row[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ForegroundRole:
        return cell.colour.isValid() ? QVariant(QBrush(cell.colour)) : QVariant();
    case Qt::ToolTipRole:
        return cell.toolTip.isEmpty() ? QVariant() : QVariant(cell.toolTip);
    case Qt::FontRole:
        return cell.bold ? QVariant(bold_) : QVariant();
    default:
        return {};
    }
}

QVariant ShownTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_[section];
    // Row headings get the base class's numbers, counted from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

namespace {

// The lines of the cells, each shaped once per process for its font: a table
// shows the same few texts ("-", "0.16%", "1:4") many times, and every window
// opened shows them again. A long run that shows many others is cut back
// rather than kept.
const QStaticText& shapedLine(const QString& line, const QFont& font)
{
    static QHash<QString, QStaticText> shaped;
    // Checked before the lookup, so the reference returned below is never cleared by its own call.
    if (shaped.size() > 4096)
        shaped.clear();
    // The null character keeps font and text apart. The bold and the plain form of one text are
    // separate entries.
    const QString key = font.key() + QChar(0) + line;
    auto known = shaped.find(key);
    if (known == shaped.end()) {
        QStaticText text(line);
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        text.prepare(QTransform(), font);
        known = shaped.insert(key, text);
    }
    // Valid only until the next call, which may clear or rehash the table; callers use it before
    // asking for another line.
    return *known;
}

} // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    // Fills in the text, font and palette from the model's roles; a flagged cell's colour arrives
    // as the palette's Text colour.
    initStyleOption(&cell, index);
    const QWidget* view = cell.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (cell.state & QStyle::State_Active)                                ? QPalette::Active
                                                                             : QPalette::Inactive;
    // A selected cell is drawn in the highlight's text colour, so its own colour does not show.
    const QPalette::ColorRole role
        = (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // An empty text still splits into one empty line, so the height is never that of zero lines.
    const QStringList lines = cell.text.split(QChar::LineSeparator);
    const qreal lineHeight = QFontMetricsF(cell.font).height();
    // The first line starts on the whole pixel above the centre, where the
    // standard item painting puts it.
    qreal y = qFloor(cell.rect.top() + (cell.rect.height() - lineHeight * lines.size()) / 2);
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    for (const QString& line : lines) {
        const QStaticText& text = shapedLine(line, cell.font);
        const qreal x = cell.rect.left() + (cell.rect.width() - text.size().width()) / 2;
        painter->drawStaticText(QPointF(x, y), text);
        y += lineHeight;
    }
    painter->restore();
}

QSize CellPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* view = cell.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QStringList lines = cell.text.split(QChar::LineSeparator);
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, shapedLine(line, cell.font).size().width());
    return {qCeil(width) + 2 * margin, qCeil(QFontMetricsF(cell.font).height() * lines.size())};
}

} // namespace brevant::shell
