// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Whether a result shows its whole text.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>

namespace brevant::test {

// A line field draws its text inside its frame and a margin of 2 pixels a side.
inline bool showsWhole(const QLineEdit* field)
{
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = field->textMargins();
    const int room = field->width() - 2 * frame - margins.left() - margins.right() - 4;
    return field->fontMetrics().horizontalAdvance(field->text()) <= room;
}

// Every line of a list fits between the document's margins.
inline bool showsWhole(const QPlainTextEdit* list)
{
    const int room = list->viewport()->width() - 2 * static_cast<int>(list->document()->documentMargin());
    for (QTextBlock line = list->document()->begin(); line.isValid(); line = line.next())
        if (list->fontMetrics().horizontalAdvance(line.text()) > room)
            return false;
    return true;
}

} // namespace brevant::test
