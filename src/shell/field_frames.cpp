// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/field_frames.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace brevant::shell {
namespace {

// The application's style, but for a field's frame, which it draws once into
// a picture for each size, state and set of colours and then copies.
class FrameOnceStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_FrameLineEdit || frame == nullptr || !painter->transform().isIdentity()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QString key = cacheKey(*frame, ratio);
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap(frame->rect.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QStyleOptionFrame origin = *frame;
            origin.rect.moveTopLeft({0, 0});
            QPainter onPicture(&picture);
            QProxyStyle::drawPrimitive(element, &origin, &onPicture, widget);
            onPicture.end();
            QPixmapCache::insert(key, picture);
        }
        painter->drawPixmap(frame->rect.topLeft(), picture);
    }

private:
    static QString cacheKey(const QStyleOptionFrame& frame, qreal ratio)
    {
        QByteArray key = "field-frame:";
        const auto add = [&key](quint32 value) { key.append(reinterpret_cast<const char*>(&value), 4); };
        add(static_cast<quint32>(frame.rect.width()));
        add(static_cast<quint32>(frame.rect.height()));
        add(static_cast<quint32>(ratio * 1000));
        add(static_cast<quint32>(frame.state));
        add(static_cast<quint32>(frame.direction));
        add(static_cast<quint32>(frame.lineWidth));
        add(static_cast<quint32>(frame.midLineWidth));
        add(static_cast<quint32>(frame.features));
        add(static_cast<quint32>(frame.frameShape));
        const QPalette::ColorGroup group = frame.palette.currentColorGroup();
        add(static_cast<quint32>(group));
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            add(frame.palette.color(group, static_cast<QPalette::ColorRole>(role)).rgba());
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

} // namespace brevant::shell
