// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "app/launcher_window.hpp"

#include "app/tool_registry.hpp"
#include "lcdchar/custom_character_window.hpp"
#include "shell/about_window.hpp"
#include "shell/app_info.hpp"
#include "shell/build_settings.hpp"
#include "shell/desktop.hpp"
#include "shell/help_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The splash and icon live in a static library: register them explicitly.
static void initBrevantResources() { Q_INIT_RESOURCE(brevant); }

namespace brevant::app {
namespace {

QAction* menuCommand(QMenuBar* bar, const char* name, const QString& caption)
{
    QAction* action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Alt mnemonics for the menu's commands, in every language: each command
// underlines the first letter of its text that no command before it took.
// The texts themselves stay as they are.
void addMnemonics(const QList<QAction*>& actions)
{
    QString taken;
    for (QAction* action : actions) {
        QString text = action->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text[i].toLower();
            if (letter.isLetter() && !taken.contains(letter)) {
                taken += letter;
                text.insert(i, u'&');
                break;
            }
        }
        action->setText(text);
    }
}

// The splash as drawn for size (device-independent pixels), from its
// larger picture so that a grown launcher still shows it sharp.
QPixmap splashPicture(const QSize& size, qreal ratio)
{
    const QImage picture(QStringLiteral(":/brevant/splash@2x.png"));
    QPixmap pixmap
        = QPixmap::fromImage(picture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

LauncherWindow::LauncherWindow()
{
    initBrevantResources();
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QString::fromLatin1(shell::AppTitle));
    buildToolButtons();
    buildMenu();
    fitSplash();
    toolButtons_.front()->setFocus();
    shell::fixSizeAndCentre(this);
}

// The splash covers the whole client area; the buttons stand over it as one
// column on the right, all as wide as the widest.
void LauncherWindow::buildToolButtons()
{
    splash_ = new QLabel;
    splash_->setObjectName(QStringLiteral("Picture1"));
    auto* column = new QVBoxLayout(splash_);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(0);

    int width = 0;
    for (const Tool& tool : tools()) {
        auto* button = new QPushButton(tr(tool.caption));
        button->setObjectName(tool.button);
        width = std::max(width, button->sizeHint().width());
        connect(
            button, &QPushButton::clicked, this, [this, &tool] { openTool(windows_, *codeSettings_, tool); });
        column->addWidget(button, 0, Qt::AlignRight);
        if (!toolButtons_.empty())
            setTabOrder(toolButtons_.back(), button);
        toolButtons_.push_back(button);
    }
    for (QPushButton* button : toolButtons_)
        button->setFixedWidth(width + button->fontMetrics().averageCharWidth() * 2);
    setCentralWidget(splash_);
}

void LauncherWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    exitCommand_ = menuCommand(bar, "Exit", tr("Exit"));
    websiteCommand_ = menuCommand(bar, "Visite_our_Website", tr("Website"));
    contactCommand_ = menuCommand(bar, "Contact_us", tr("Contact us"));
    aboutCommand_ = menuCommand(bar, "About", tr("About"));
    connect(exitCommand_, &QAction::triggered, this, &QWidget::close);
    // Ctrl+Q quits from every window of the program: closing the launcher
    // closes them all.
    exitCommand_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exitCommand_->setShortcutContext(Qt::ApplicationShortcut);
    connect(websiteCommand_, &QAction::triggered, this,
        [this] { shell::openAddress(this, shell::settings::WebSiteAddress); });
    connect(contactCommand_, &QAction::triggered, this, [this] {
        shell::openAddress(this, shell::mailLink(shell::settings::ContactAddress, "Brevant", ""));
    });
    connect(aboutCommand_, &QAction::triggered, this, &LauncherWindow::showAbout);
    // Help comes after the four commands above; F1 opens it too.
    helpCommand_ = menuCommand(bar, "Help", tr("Help"));
    helpCommand_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpCommand_, &QAction::triggered, this, [this] { shell::showHelp(this, LauncherHelp); });
    addMnemonics(bar->actions());
}

// The splash is 313 x 241 at its own size; when the buttons or the menu need
// more (a large font), it grows, keeping its shape, until they fit on it.
void LauncherWindow::fitSplash()
{
    const QSize splashSize(313, 241);
    const QSize needs = splash_->layout()->sizeHint().expandedTo(QSize(menuBar()->sizeHint().width(), 0));
    const double scale = std::max(
        {1.0, double(needs.width()) / splashSize.width(), double(needs.height()) / splashSize.height()});
    const QSize size(int(std::ceil(splashSize.width() * scale)), int(std::ceil(splashSize.height() * scale)));
    if (scale == 1.0)
        // splash.png and, for a screen scaled by 2 or more, splash@2x.png.
        splash_->setPixmap(
            QIcon(QStringLiteral(":/brevant/splash.png")).pixmap(splashSize, splash_->devicePixelRatioF()));
    else
        splash_->setPixmap(splashPicture(size, splash_->devicePixelRatioF()));
    splash_->setFixedSize(size);
}

void LauncherWindow::openFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const auto designer = std::find_if(tools().begin(), tools().end(),
            [](const Tool& t) { return t.form == QLatin1String("fCustomCharacter"); });
        if (auto* window
            = qobject_cast<lcdchar::CustomCharacterWindow*>(openTool(windows_, *codeSettings_, *designer)))
            window->openPath(path);
    }
}

// Tool windows have no parent; one destroyed without being closed takes them along.
LauncherWindow::~LauncherWindow()
{
    windows_.closeInOrder(closeOrder());
    codeSettings_->deleteLater();
}

void LauncherWindow::showAbout()
{
    windows_.open(
        AboutForm, [] { return new shell::AboutWindow; }, AboutHelp);
}

void LauncherWindow::closeEvent(QCloseEvent* event)
{
    windows_.closeInOrder(closeOrder());
    event->accept();
}

} // namespace brevant::app
