// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Whether every text of a shown window is whole: a translation longer than
// the English text must make its control, and the fixed-size window around
// it, grow rather than cut it.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>

namespace brevant::test {

// Every visible label, button, option, check box, list, frame caption and
// menu bar of window whose size hint is larger than the control, one line
// each: object name, class, text, and the size it needs against its size.
inline QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QString text;
        QSize needs;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
            needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = button->text();
            needs = button->sizeHint();
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            text = list->currentText();
            needs = list->sizeHint();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            // The caption runs along the top edge; the contents are the layout's.
            text = box->title();
            needs = QSize(box->minimumSizeHint().width(), 0);
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            for (const QAction* action : bar->actions())
                text += action->text() + u' ';
            needs = QSize(bar->sizeHint().width(), 0);
        }
        if (text.isEmpty())
            continue; // a picture, a grid cell, an empty result
        if (needs.width() > w->width() || needs.height() > w->height())
            cut << QStringLiteral("%1 (%2) \"%3\": needs %4x%5, has %6x%7")
                       .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text)
                       .arg(needs.width())
                       .arg(needs.height())
                       .arg(w->width())
                       .arg(w->height());
    }
    return cut;
}

} // namespace brevant::test
