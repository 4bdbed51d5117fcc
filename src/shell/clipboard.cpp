// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/clipboard.hpp"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace brevant::shell {

// Puts text on the clipboard and confirms it beside the button that was pressed: the text's line
// count gives the note's wording, and a label in the button's window shows it. The label and its
// timer are found again by object name, so no pointer to them is kept here.
int lineCount(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    // Only LF is counted, so CR LF is one break: "a\r\nb\r\n" gives 2 + 0 and "a\r\nb" gives 1 +
    // 1, both 2 lines.
    return static_cast<int>(breaks) + (text.back() == '\n' ? 0 : 1);
}

QString copiedNote(int lines)
{
    return QCoreApplication::translate("brevant::shell", "Copied %n lines", nullptr, lines);
}

QLabel* showCopyNote(QWidget* button, const QString& text)
{
    QWidget* window = button->window();
    auto* note = window->findChild<QLabel*>(QStringLiteral("copyNote"), Qt::FindDirectChildrenOnly);
    if (note == nullptr) {
        note = new QLabel(window);
        note->setObjectName(QStringLiteral("copyNote"));
        note->setFocusPolicy(Qt::NoFocus);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The tooltip colours: readable in every theme, and seen as a passing note.
        note->setAutoFillBackground(true);
        note->setBackgroundRole(QPalette::ToolTipBase);
        note->setForegroundRole(QPalette::ToolTipText);
        note->setFrameShape(QFrame::Box);
        note->setMargin(3);
        auto* timer = new QTimer(note);
        timer->setObjectName(QStringLiteral("copyNoteTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
    }
    note->setText(text);
    // Resized before placing, because the position is worked out from the new width and height.
    note->adjustSize();
    // Just above the button, inside the window; below it when there is no room above.
    const QPoint topLeft = button->mapTo(window, QPoint(0, 0));
    int y = topLeft.y() - note->height() - 2;
    // With the button's top at 10 and a note 20 high, y is -12, so the note goes below.
    if (y < 0)
        y = topLeft.y() + button->height() + 2;
    // The inner max keeps the upper bound from dropping below 0 for a note wider than the window;
    // std::clamp requires ordered bounds.
    const int x = std::clamp(topLeft.x(), 0, std::max(0, window->width() - note->width()));
    note->move(x, std::min(y, std::max(0, window->height() - note->height())));
    note->show();
    note->raise();
    note->findChild<QTimer*>(QStringLiteral("copyNoteTimer"))->start(NoteMilliseconds);
    return note;
}

void putOnClipboard(const std::string& text, QWidget* button)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
    if (button != nullptr)
        showCopyNote(button, copiedNote(lineCount(text)));
}

} // namespace brevant::shell
