// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "app/launcher_window.hpp"

#include "app/tool_registry.hpp"
#include "shell/about_window.hpp"
#include "shell/app_info.hpp"
#include "shell/build_settings.hpp"
#include "shell/desktop.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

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
    splash_->setPixmap(QPixmap(QStringLiteral(":/brevant/splash.png")));
    splash_->setFixedSize(313, 241);
    auto* column = new QVBoxLayout(splash_);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(0);

    int width = 0;
    for (const Tool& tool : tools()) {
        auto* button = new QPushButton(tr(tool.caption));
        button->setObjectName(tool.button);
        width = std::max(width, button->sizeHint().width());
        connect(button, &QPushButton::clicked, this,
            [this, form = tool.form, make = tool.make] { windows_.open(form, make); });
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
}

// Tool windows have no parent; one destroyed without being closed takes them along.
LauncherWindow::~LauncherWindow() { windows_.closeInOrder(closeOrder()); }

void LauncherWindow::showAbout()
{
    windows_.open(AboutForm, [] { return new shell::AboutWindow; });
}

void LauncherWindow::closeEvent(QCloseEvent* event)
{
    windows_.closeInOrder(closeOrder());
    event->accept();
}

} // namespace brevant::app
