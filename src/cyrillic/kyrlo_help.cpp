// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_help.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

// The page lives in a static library: register it explicitly.
static void initKyrloHelp() { Q_INIT_RESOURCE(kyrlo_help); }

namespace kyrlo {
namespace {

// Hides the help window when its window closes, so that the program ends.
class HideWithOwner : public QObject {
public:
    explicit HideWithOwner(QWidget* help)
        : QObject(help)
        , help_(help)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == help_->parent() && event->type() == QEvent::Hide)
            help_->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* help_;
};

} // namespace

QWidget* showHelp(QWidget* window)
{
    initKyrloHelp();
    auto* help = window->findChild<QTextBrowser*>(QStringLiteral("fHelp"), Qt::FindDirectChildrenOnly);
    if (help == nullptr) {
        help = new QTextBrowser(window);
        help->setWindowFlag(Qt::Window);
        help->setObjectName(QStringLiteral("fHelp"));
        help->setSource(QUrl(QStringLiteral("qrc:/kyrlo/help.html")));
        help->setWindowTitle(help->documentTitle());
        const QFontMetrics metrics(help->font());
        help->resize(metrics.averageCharWidth() * 96, metrics.lineSpacing() * 32);
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), help);
        QObject::connect(close, &QShortcut::activated, help, &QWidget::hide);
        window->installEventFilter(new HideWithOwner(help));
    }
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void installHelpKey(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("helpKey"));
    QObject::connect(key, &QShortcut::activated, window, [window] { showHelp(window); });
}

} // namespace kyrlo
