// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/launcher_window.hpp"

#include "adc/ad_window.hpp"
#include "comparator/comparator_window.hpp"
#include "lcdchar/custom_character_window.hpp"
#include "pwm/pwm_window.hpp"
#include "serial/eusart_window.hpp"
#include "serial/serin_serout2_window.hpp"
#include "serial/usart_window.hpp"
#include "shell/about_window.hpp"
#include "shell/app_info.hpp"
#include "shell/build_settings.hpp"
#include "shell/desktop.hpp"
#include "shell/oscillator.hpp"
#include "timer/timer_helper_window.hpp"
#include "timer/timer_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

// The splash and icon live in a static library: register them explicitly.
static void initBrevantResources() { Q_INIT_RESOURCE(brevant); }

namespace brevant::shell {
namespace {

// One row for each tool button. The strings are literals, so the pointers outlive any copy of the
// table; form is the key under which the window is opened, and also its name in closeOrder().
struct Tool {
    const char* button;
    const char* caption;
    const char* form;
    ToolWindows::Factory make;
};

// The buttons from top to bottom, which is also their tab order.
std::array<Tool, 9> tools()
{
    // QT_TRANSLATE_NOOP only marks a caption for the translation files and leaves it in English;
    // the constructor translates it, and must use the same "brevant" context to find it. The
    // factories build no window until they are called. The number of rows must match the size of
    // buttons_, which the constructor fills by the same index.
    return {{
        {"cTimer", QT_TRANSLATE_NOOP("brevant", "Timer calc"), "fTimer",
            [] { return new timer::TimerWindow; }},
        {"cTimerHelper", QT_TRANSLATE_NOOP("brevant", "Timer helper"), "fTimerHelper",
            [] { return new timer::TimerHelperWindow; }},
        {"cUSART", QT_TRANSLATE_NOOP("brevant", "USART calc"), "fUSART",
            [] { return new serial::UsartWindow; }},
        {"cEUSART", QT_TRANSLATE_NOOP("brevant", "EUSART calc"), "fEUSART",
            [] { return new serial::EusartWindow; }},
        {"cSerinSerout2", QT_TRANSLATE_NOOP("brevant", "SERIN/OUT2"), "fSerinSerout2",
            [] { return new serial::SerinSerout2Window; }},
        {"cPWM", QT_TRANSLATE_NOOP("brevant", "PWM calc"), "fPWM", [] { return new pwm::PwmWindow; }},
        {"cAD", QT_TRANSLATE_NOOP("brevant", "A/D Calc"), "fMinADTime", [] { return new adc::AdWindow; }},
        {"Command1", QT_TRANSLATE_NOOP("brevant", "Comparator Vref"), "fComparator",
            [] { return new comparator::ComparatorWindow; }},
        {"cCustomChar", QT_TRANSLATE_NOOP("brevant", "LCD custom character"), "fCustomCharacter",
            [] { return new lcdchar::CustomCharacterWindow; }},
    }};
}

// The bar owns the action it returns. The caption must arrive already translated, as it is shown
// unchanged.
QAction* menuCommand(QMenuBar* bar, const char* name, const QString& caption)
{
    QAction* action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// Holds the form names of tools() and fAbout, in alphabetical order and not that of the buttons.
// The list is written apart from the table, so a tool added there needs its form name here as
// well.
const QStringList& LauncherWindow::closeOrder()
{
    static const QStringList order {
        QStringLiteral("fAbout"),
        QStringLiteral("fComparator"),
        QStringLiteral("fCustomCharacter"),
        QStringLiteral("fEUSART"),
        QStringLiteral("fMinADTime"),
        QStringLiteral("fPWM"),
        QStringLiteral("fSerinSerout2"),
        QStringLiteral("fTimer"),
        QStringLiteral("fTimerHelper"),
        QStringLiteral("fUSART"),
    };
    return order;
}

LauncherWindow::LauncherWindow(QWidget* parent)
    : QMainWindow(parent)
{
    // Must come before the splash is loaded below, or the pixmap would be empty.
    initBrevantResources();
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QString::fromLatin1(AppTitle));

    // The splash covers the whole client area; the buttons stand over it as
    // one column on the right.
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    const QPixmap splash(QStringLiteral(":/brevant/splash.png"));
    Picture1->setPixmap(splash);
    // The size is set here and not taken from the picture, so the column of buttons keeps its room
    // whatever the pixmap holds.
    Picture1->setFixedSize(313, 241);
    auto* column = new QVBoxLayout(Picture1);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(0);

    const auto table = tools();
    int width = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Tool& tool = table[i];
        auto* button = new QPushButton(QCoreApplication::translate("brevant", tool.caption));
        button->setObjectName(QString::fromLatin1(tool.button));
        // The widest caption is known only after the whole loop, since translated captions differ
        // in length; the widths are therefore set in a second pass.
        width = std::max(width, button->sizeHint().width());
        // The click handler runs long after the local table is gone, so it captures copies of the
        // key and the factory, not a reference to the row.
        const QString form = QString::fromLatin1(tool.form);
        const ToolWindows::Factory make = tool.make;
        connect(button, &QPushButton::clicked, this, [this, form, make] { windows_.open(form, make); });
        column->addWidget(button, 0, Qt::AlignRight);
        buttons_[i] = button;
    }
    // Two average characters of the button's font are added to the widest hint: a hint of 90
    // pixels with characters of 7 makes each button 104 wide.
    for (QPushButton* button : buttons_)
        button->setFixedWidth(width + button->fontMetrics().averageCharWidth() * 2);
    // Each call links a button to the one before it, so the loop starts at the second. setTabOrder
    // needs both widgets in one window, which holds here because the layout has made them children
    // of Picture1.
    for (std::size_t i = 1; i < buttons_.size(); ++i)
        setTabOrder(buttons_[i - 1], buttons_[i]);
    setCentralWidget(Picture1);

    QMenuBar* bar = menuBar();
    // The menu captions go through tr() and so are looked up under this class's context, unlike
    // the button captions, which are under "brevant".
    Exit = menuCommand(bar, "Exit", tr("Exit"));
    Visite_our_Website = menuCommand(bar, "Visite_our_Website", tr("Website"));
    Contact_us = menuCommand(bar, "Contact_us", tr("Contact us"));
    About = menuCommand(bar, "About", tr("About"));
    // Exit goes through close(), so it takes the same way through closeEvent as the window's own
    // close button.
    connect(Exit, &QAction::triggered, this, &QWidget::close);
    connect(Visite_our_Website, &QAction::triggered, this, [] { OpenUrl(settings::WebSiteAddress); });
    connect(Contact_us, &QAction::triggered, this, [] { SendMail(settings::ContactAddress, "Brevant", ""); });
    connect(About, &QAction::triggered, this, &LauncherWindow::showAbout);

    buttons_[0]->setFocus();
    fixSizeAndCentre(this);
}

// Tool windows have no parent; one destroyed without being closed takes them along.
LauncherWindow::~LauncherWindow() { windows_.closeInOrder(closeOrder()); }

// The about window is opened through windows_ like a tool, under a key that closeOrder() lists, so
// it is closed with the others.
void LauncherWindow::showAbout()
{
    windows_.open(QStringLiteral("fAbout"), [] { return new AboutWindow; });
}

void LauncherWindow::closeEvent(QCloseEvent* event)
{
    // The tool windows have no parent, so Qt would not close them with the launcher. The
    // destructor makes the same call again, so closeInOrder must bear being called twice.
    windows_.closeInOrder(closeOrder());
    // The launcher closes whatever became of the tool windows: no result of closing them is looked
    // at.
    event->accept();
}

} // namespace brevant::shell
