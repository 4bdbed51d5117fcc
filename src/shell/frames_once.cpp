// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/frames_once.hpp"

#include <QApplication>
#include <QCache>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabWidget>

#include <algorithm>
#include <cstring>

namespace brevant::shell {
namespace {

// The kinds of frame drawn once: a field's, a group box's and a tab page's.
bool drawnOnce(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_FrameLineEdit || element == QStyle::PE_FrameGroupBox
        || element == QStyle::PE_FrameTabWidget;
}

// A frame's picture. A frame whose middle rows are all alike (a box
// stretched to its height) keeps the rows above and below them and a band of
// them, which it repeats.
class FramePicture {
public:
    explicit FramePicture(const QImage& whole)
        : height_(whole.height())
    {
        const auto bytes = static_cast<size_t>(whole.bytesPerLine());
        const int middle = height_ / 2;
        const auto alike = [&](int y) {
            return std::memcmp(whole.constScanLine(y), whole.constScanLine(middle), bytes) == 0;
        };
        int top = middle;
        while (top > 0 && alike(top - 1))
            --top;
        int bottom = middle + 1;
        while (bottom < height_ && alike(bottom))
            ++bottom;
        if (bottom - top <= Band) {
            rows_ = QPixmap::fromImage(whole);
            return;
        }
        top_ = top;
        bottom_ = bottom;
        QImage kept(whole.width(), top + Band + (height_ - bottom), whole.format());
        const auto copy = [&](int to, int from, int count) {
            std::memcpy(kept.scanLine(to), whole.constScanLine(from), bytes * static_cast<size_t>(count));
        };
        copy(0, 0, top + Band);
        copy(top + Band, bottom, height_ - bottom);
        rows_ = QPixmap::fromImage(kept);
    }

    // What it keeps, in KiB.
    int cost() const { return std::max(1, static_cast<int>(rows_.width() * rows_.height() * 4 / 1024)); }

    void draw(QPainter* painter, const QPoint& topLeft) const
    {
        if (bottom_ == 0) {
            painter->drawPixmap(topLeft, rows_);
            return;
        }
        const auto copy = [&](int to, int from, int count) {
            painter->drawPixmap(topLeft + QPoint(0, to), rows_, QRect(0, from, rows_.width(), count));
        };
        copy(0, 0, top_);
        for (int y = top_; y < bottom_; y += Band)
            copy(y, top_, std::min(Band, bottom_ - y));
        copy(bottom_, top_ + Band, height_ - bottom_);
    }

private:
    static constexpr int Band = 16;
    QPixmap rows_;
    int height_ = 0;
    int top_ = 0; // the first of the alike rows
    int bottom_ = 0; // the first row below them; 0 when kept whole
};

// The application's style, but for the frames above, which it draws once into
// a picture for each size, state and set of colours and then copies.
class FrameOnceStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // At other ratios than 1 a frame can start in the middle of a device
        // pixel, where a picture cannot, and a style scales its pieces
        // otherwise onto a picture than onto a window: it draws them itself.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (!drawnOnce(element) || option == nullptr || !painter->transform().isIdentity() || ratio != 1.0
            || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QString key = cacheKey(element, *option, widget);
        const FramePicture* picture = pictures_.object(key);
        if (picture == nullptr) {
            QImage whole(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::transparent);
            QPainter onPicture(&whole);
            onPicture.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &onPicture, widget);
            onPicture.end();
            auto* made = new FramePicture(whole);
            const int cost = made->cost();
            if (!pictures_.insert(key, made, cost)) // deletes it when too large
                return QProxyStyle::drawPrimitive(element, option, painter, widget);
            picture = pictures_.object(key);
        }
        // Copied at its own size and place, the picture takes the painter's
        // direct path, where a style's scaled pieces and see-through lines
        // go through a thread pool for a frame of some height.
        picture->draw(painter, option->rect.topLeft());
    }

private:
    // All that the frame's look depends on: the option (a tab page's tab bar
    // place and sizes included) and, for a group box, whether a title or a
    // check box sits above the frame.
    static QString cacheKey(PrimitiveElement element, const QStyleOption& option, const QWidget* widget)
    {
        QByteArray key = "frame:";
        const auto add = [&key](qint64 value) { key.append(reinterpret_cast<const char*>(&value), 8); };
        add(element);
        add(option.rect.width());
        add(option.rect.height());
        add(static_cast<qint64>(option.state));
        add(option.direction);
        add(option.fontMetrics.height());
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
            add(frame->lineWidth);
            add(frame->midLineWidth);
            add(static_cast<qint64>(frame->features));
            add(frame->frameShape);
        }
        if (const auto* tabs = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&option)) {
            add(tabs->lineWidth);
            add(tabs->shape);
            for (const QSize& size :
                {tabs->tabBarSize, tabs->leftCornerWidgetSize, tabs->rightCornerWidgetSize}) {
                add(size.width());
                add(size.height());
            }
            for (QRect rect : {tabs->tabBarRect, tabs->selectedTabRect}) {
                rect.translate(-option.rect.topLeft());
                for (int value : {rect.x(), rect.y(), rect.width(), rect.height()})
                    add(value);
            }
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            add(box->title().isEmpty());
            add(box->isCheckable());
        }
        const QPalette::ColorGroup group = option.palette.currentColorGroup();
        add(group);
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            add(option.palette.color(group, static_cast<QPalette::ColorRole>(role)).rgba());
        return QString::fromLatin1(key.toHex());
    }

    // The pictures of the frames drawn so far, the least lately drawn let go
    // beyond 6 MiB (every window's together take some 3 MiB).
    mutable QCache<QString, FramePicture> pictures_ {6 * 1024};
};

QStyle* frameOnceStyle()
{
    static QPointer<FrameOnceStyle> style;
    if (style.isNull()) {
        style = new FrameOnceStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

void drawFieldFramesOnce(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->hasFrame() && qobject_cast<QComboBox*>(field->parentWidget()) == nullptr)
            field->setStyle(frameOnceStyle());
}

void drawBoxFramesOnce(QWidget* window)
{
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        box->setStyle(frameOnceStyle());
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        tabs->setStyle(frameOnceStyle());
}

} // namespace brevant::shell
