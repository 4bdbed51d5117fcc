// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/field_frames.hpp"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace brevant::shell {
namespace {

// The kinds of frame drawn once: a field's and a group box's.
bool drawnOnce(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_FrameLineEdit || element == QStyle::PE_FrameGroupBox
        || element == QStyle::PE_FrameTabWidget;
}

// The application's style, but for the frames above, which it draws once into
// a picture for each size, state and set of colours and then copies.
class FrameOnceStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (!drawnOnce(element) || option == nullptr || !painter->transform().isIdentity()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QString key = cacheKey(element, *option, widget, ratio);
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap(option->rect.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            onPicture.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &onPicture, widget);
            onPicture.end();
            QPixmapCache::insert(key, picture);
        }
        // Copied at its own size and place, the picture takes the painter's
        // direct path, where a style's scaled pieces and see-through lines
        // go through a thread pool for a frame of some height.
        painter->drawPixmap(option->rect.topLeft(), picture);
    }

private:
    // All that the frame's look depends on: the option and, for a group box,
    // whether a title or a check box sits above the frame.
    static QString cacheKey(
        PrimitiveElement element, const QStyleOption& option, const QWidget* widget, qreal ratio)
    {
        QByteArray key = "frame:";
        const auto add = [&key](qint64 value) { key.append(reinterpret_cast<const char*>(&value), 8); };
        add(element);
        add(option.rect.width());
        add(option.rect.height());
        add(static_cast<qint64>(ratio * 1000));
        add(static_cast<qint64>(option.state));
        add(option.direction);
        add(option.fontMetrics.height());
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
            add(frame->lineWidth);
            add(frame->midLineWidth);
            add(static_cast<qint64>(frame->features));
            add(frame->frameShape);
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
}

} // namespace brevant::shell
