// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/form_widgets.hpp"

#include "shell/numtext.hpp"
#include "shell/shown_table.hpp"

#include <QCompleter>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace brevant::shell {
namespace {

// Read-only results are drawn like labels: window background, no frame.
void lookLikeLabel(QWidget* w)
{
    w->setFocusPolicy(Qt::NoFocus);
    w->setAutoFillBackground(false);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    w->setPalette(palette);
}

// A scroll bar that shows it has the focus with a frame of the highlight
// colour, whatever the style draws (several styles draw nothing), so that
// arrow keys and digits typed while it has the focus are no surprise.
class FocusFramedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QScrollBar::focusOutEvent(event);
        update();
    }
};

// A list whose sizes are worked out once per process for each set of items,
// font and style: measuring every item is most of what a list costs a window
// that opens, and every window opened asks for the same ones again. Qt works
// the sizes out again after the window is polished, so a list measured
// before it is shown pays twice.
class MeasuredOnceList : public QComboBox {
public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override
    {
        return measured(false, [this] { return QComboBox::sizeHint(); });
    }
    QSize minimumSizeHint() const override
    {
        return measured(true, [this] { return QComboBox::minimumSizeHint(); });
    }

private:
    template <typename Measure> QSize measured(bool minimum, Measure measure) const
    {
        QString key = QString::number(int(minimum)) + font().key() + QChar(0) + style()->name() + QChar(0)
            + QString::number(sizeAdjustPolicy()) + u',' + QString::number(minimumContentsLength()) + u','
            + QString::number(iconSize().width()) + u',' + QString::number(iconSize().height()) + u','
            + QString::number(int(isEditable())) + QString::number(int(hasFrame())) + QChar(0)
            + placeholderText();
        for (int i = 0; i < count(); ++i)
            key += QChar(0) + itemText(i) + (itemIcon(i).isNull() ? QString() : QStringLiteral("\x01icon"));
        // A few lists in a few languages and themes; a long run that tries
        // many is cut back rather than kept.
        static QHash<QString, QSize> known;
        if (const auto found = known.constFind(key); found != known.cend())
            return *found;
        if (known.size() > 256)
            known.clear();
        const QSize size = measure();
        known.insert(key, size);
        return size;
    }
};

double luminance(const QColor& c)
{
    const auto channel
        = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& onLight, const QColor& onDark)
{
    return contrastRatio(onLight, background) >= contrastRatio(onDark, background) ? onLight : onDark;
}

QGroupBox* frame(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(objectName);
    return box;
}

EntryField* entry(EntryField::Kind kind, const QString& objectName, int maxLength, QWidget* parent)
{
    auto* field = new EntryField(kind, parent);
    field->setObjectName(objectName);
    field->setAlignment(Qt::AlignCenter);
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    return field;
}

QLineEdit* resultField(const QString& objectName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    lookLikeLabel(field);
    // A text too long for the field shows its start, not its tail.
    QObject::connect(field, &QLineEdit::textChanged, field, [field] { field->setCursorPosition(0); });
    return field;
}

QPlainTextEdit* resultList(const QString& objectName, int visibleLines, QWidget* parent)
{
    auto* list = new QPlainTextEdit(parent);
    list->setObjectName(objectName);
    list->setReadOnly(true);
    list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption option = list->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    list->document()->setDefaultTextOption(option);
    lookLikeLabel(list);
    const QFontMetrics metrics(list->font());
    const int frame = 2 * (list->frameWidth() + static_cast<int>(list->document()->documentMargin()));
    list->setFixedHeight(metrics.lineSpacing() * visibleLines + frame);
    return list;
}

QComboBox* editableList(const QString& objectName, const QStringList& items, QWidget* parent)
{
    auto* box = new MeasuredOnceList(parent);
    box->setObjectName(objectName);
    // Set directly, the line edit makes the list editable just as
    // setEditable does, which would also build the drop-down at once: it is
    // built when the list first drops down. A line edit without a completer
    // would be given a default one with its own model, only to be dropped
    // again here, so it comes with a shared placeholder that is taken away.
    static QPointer<QCompleter> placeholder;
    if (placeholder.isNull())
        placeholder = new QCompleter(QCoreApplication::instance());
    auto* edit = new QLineEdit;
    edit->setCompleter(placeholder);
    box->setLineEdit(edit);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

QScrollBar* scrollBar(const QString& objectName, QWidget* parent)
{
    QScrollBar* bar = new FocusFramedScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(objectName);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // A scroll bar inverts its keys by default (Down scrolls a page down);
    // for a value slider Right must mean more.
    bar->setInvertedControls(false);
    // Reachable with Tab, so the arrow keys can move it.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QLabel* caption(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

QTableView* resultView(const QString& objectName, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->setWordWrap(false);
    view->setTabKeyNavigation(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setItemDelegate(new CellPainter(view));
    return view;
}

void drawLikeCaption(QWidget* result)
{
    if (auto* field = qobject_cast<QLineEdit*>(result))
        field->setFrame(false);
    else if (auto* list = qobject_cast<QPlainTextEdit*>(result))
        list->setFrameShape(QFrame::NoFrame);
    QPalette palette = result->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    result->setPalette(palette);
}

QString indexedName(const QString& name, int index) { return name + u'[' + QString::number(index) + u']'; }

double numberIn(const QLineEdit* field) { return readNumber(field->text().toStdString()); }

void setListText(QPlainTextEdit* list, const std::string& crlfText)
{
    QString text = QString::fromStdString(crlfText);
    text.replace(QLatin1String(CrLf), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    list->setPlainText(text);
}

} // namespace brevant::shell
