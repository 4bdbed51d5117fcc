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
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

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

} // namespace

LauncherWindow::LauncherWindow()
{
    initBrevantResources();
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QString::fromLatin1(shell::AppTitle));
    buildToolButtons();
    buildMenu();
    toolButtons_.front()->setFocus();
    shell::fixSizeAndCentre(this);
}

// The splash covers the whole client area; the buttons stand over it as one
// column on the right, all as wide as the widest.
void LauncherWindow::buildToolButtons()
{
    splash_ = new QLabel;
    splash_->setObjectName(QStringLiteral("Picture1"));
    // splash.png and, for a screen scaled by 2 or more, splash@2x.png.
    const QSize splashSize(313, 241);
    splash_->setPixmap(
        QIcon(QStringLiteral(":/brevant/splash.png")).pixmap(splashSize, splash_->devicePixelRatioF()));
    splash_->setFixedSize(splashSize);
    auto* column = new QVBoxLayout(splash_);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(0);

    int width = 0;
    for (const Tool& tool : tools()) {
        auto* button = new QPushButton(tr(tool.caption));
        button->setObjectName(tool.button);
        width = std::max(width, button->sizeHint().width());
        connect(button, &QPushButton::clicked, this, [this, &tool] { openTool(windows_, tool); });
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
}

void LauncherWindow::openFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const auto designer = std::find_if(tools().begin(), tools().end(),
            [](const Tool& t) { return t.form == QLatin1String("fCustomCharacter"); });
        if (auto* window = qobject_cast<lcdchar::CustomCharacterWindow*>(openTool(windows_, *designer)))
            window->openPath(path);
    }
}

// Tool windows have no parent; one destroyed without being closed takes them along.
LauncherWindow::~LauncherWindow() { windows_.closeInOrder(closeOrder()); }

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
