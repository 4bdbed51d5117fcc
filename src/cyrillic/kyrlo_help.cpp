// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_help.hpp"

#include "cyrillic/kyrlo_language.hpp"

#include <QEvent>
#include <QFile>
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
    // The help window owns its filter, so help_ stays valid for as long as the filter can run.
    explicit HideWithOwner(QWidget* help)
        : QObject(help)
        , help_(help)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == help_->parent() && event->type() == QEvent::Hide)
            help_->hide();
        // The base class returns false, so the owner still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* help_;
};

} // namespace

QString helpPage(const QString& language)
{
    // QFile::exists sees the page only once its resource is registered.
    initKyrloHelp();
    const QString translated = QStringLiteral(":/kyrlo/help.%1.html").arg(language);
    return language != QLatin1String("ru") && QFile::exists(translated) ? translated
                                                                        : QStringLiteral(":/kyrlo/help.html");
}

QWidget* showHelp(QWidget* window)
{
    initKyrloHelp();
    // One help window per owner: later calls find the first by name among the direct children,
    // even while it is hidden.
    auto* help = window->findChild<QTextBrowser*>(QStringLiteral("fHelp"), Qt::FindDirectChildrenOnly);
    if (help == nullptr) {
        help = new QTextBrowser(window);
        // A plain child would be drawn inside its parent; the flag makes it a window of its own
        // and keeps the parent link that findChild and HideWithOwner rely on.
        help->setWindowFlag(Qt::Window);
        help->setObjectName(QStringLiteral("fHelp"));
        QObject::connect(help, &QTextBrowser::sourceChanged, help,
            [help] { help->setWindowTitle(help->documentTitle()); });
        const QFontMetrics metrics(help->font());
        help->resize(metrics.averageCharWidth() * 96, metrics.lineSpacing() * 32);
        // The shortcut works only while the help window is active, so Escape there leaves the
        // owner alone.
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), help);
        QObject::connect(close, &QShortcut::activated, help, &QWidget::hide);
        window->installEventFilter(new HideWithOwner(help));
    }
    // The page of the language shown now, which may have changed since.
    const QUrl page(QStringLiteral("qrc") + helpPage(shownLanguage()));
    // Reopening in the same language keeps the page already loaded.
    if (help->source() != page)
        help->setSource(page);
    help->setWindowTitle(help->documentTitle());
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void installHelpKey(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("helpKey"));
    // With window as the context, the connection goes when window does, so the captured pointer is
    // not used after that.
    QObject::connect(key, &QShortcut::activated, window, [window] { showHelp(window); });
}

} // namespace kyrlo
