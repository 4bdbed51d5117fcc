// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/help_window.hpp"

#include "shell/language.hpp"
#include "shell/tool_windows.hpp"

#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The pages live in a static library: register them explicitly.
static void initBrevantResources() { Q_INIT_RESOURCE(brevant); }

namespace brevant::shell {

QString helpPage(const QString& slug, const QString& language)
{
    // The existence check below looks inside the resources, so they must be registered first; a
    // caller may ask for a path before any help window has been built.
    initBrevantResources();
    const QString english = QStringLiteral(":/brevant/help/%1.html").arg(slug);
    if (language.isEmpty() || language == QLatin1String("en"))
        return english;
    // Both parts are filled in by one call: "timer" with "de" gives
    // ":/brevant/help/timer.de.html".
    const QString translated = QStringLiteral(":/brevant/help/%1.%2.html").arg(slug, language);
    return QFile::exists(translated) ? translated : english;
}

QString helpPage(const QString& slug) { return helpPage(slug, shownLanguage()); }

HelpWindow::HelpWindow(QWidget* owner, const QString& slug)
    : QWidget(owner, Qt::Window)
{
    initBrevantResources();
    setObjectName(QStringLiteral("fHelp"));
    // Closing also deletes the window, so a pointer kept from showHelp must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    page_ = new QTextBrowser;
    page_->setObjectName(QStringLiteral("helpText"));
    // Links to the other pages stay inside; the maker's web site opens outside.
    page_->setOpenExternalLinks(true);
    connect(page_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(page_->documentTitle()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    // About eighty characters a line and thirty-six lines, whatever the
    // font; no more than a small screen has room for.
    const QFontMetrics metrics(page_->font());
    resize(metrics.averageCharWidth() * 96, metrics.lineSpacing() * 36);
    keepOnScreen(this);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    owner->installEventFilter(this);
    showPage(slug);
}

void HelpWindow::showPage(const QString& slug)
{
    // A resource path starts with ":/", so putting "qrc" before it makes the URL form
    // "qrc:/brevant/help/...", against which the page's relative links are resolved.
    page_->setSource(QUrl(QStringLiteral("qrc") + helpPage(slug)));
    setWindowTitle(page_->documentTitle());
}

// Hide comes only once a close has been accepted, so an owner that refuses to close keeps its help
// open; hiding the owner in another way closes the help too. The event is passed on, not consumed.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Hide)
        close();
    return QWidget::eventFilter(watched, event);
}

HelpWindow* showHelp(QWidget* over, const QString& slug)
{
    QWidget* owner = over->window();
    auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    // A closed help window stays a child of its owner until the event loop deletes it. Such a
    // window is not reused: a new one is made instead.
    if (help && help->testAttribute(Qt::WA_DeleteOnClose) && help->isVisible())
        help->showPage(slug);
    else
        help = new HelpWindow(owner, slug);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void installHelpKey(QWidget* window, const QString& slug)
{
    // A shortcut works by default while its window is active, whichever field has the focus. The
    // slug is captured by value because the caller's string may be gone by the time F1 is pressed.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("helpKey"));
    QObject::connect(key, &QShortcut::activated, window, [window, slug] { showHelp(window, slug); });
}

} // namespace brevant::shell
