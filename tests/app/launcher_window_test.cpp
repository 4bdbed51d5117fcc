// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "app/launcher_window.hpp"

#include "app/tool_registry.hpp"
#include "lcdchar/character_set.hpp"
#include "shell/build_settings.hpp"
#include "shell/help_window.hpp"
#include "shell/oscillator.hpp"
#include "support/code_bar_support.hpp"
#include "support/tool_rows.hpp"
#include "support/ui_support.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <vector>

using brevant::app::LauncherWindow;
using brevant::test::child;
using brevant::test::topLevel;

// Receives what the launcher hands to the desktop's open action.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so a test can tell by index which action sent which address.
    QList<QUrl> urls;
public slots:
    // Called by name through Qt's meta-object system: setUrlHandler() takes the slot's name as
    // text, so renaming it here breaks the handlers without a build error.
    void open(const QUrl& url) { urls.append(url); }
};

namespace {
// The help window F1 opened over window: shown, and its caption (the page's
// title) names the window.
void checkHelpOver(QWidget* window, const QString& slug)
{
    // A failed check in this helper returns from the helper alone. A caller that goes on to
    // further windows has to ask QTest::currentTestFailed() itself.
    QVERIFY2(window != nullptr, qPrintable(slug));
    QVERIFY(brevant::test::showActive(*window));
    QTest::keyClick(window, Qt::Key_F1);
    // Found by type among the window's own children, so the help window has to be parented to the
    // window it explains.
    auto* help = window->findChild<brevant::shell::HelpWindow*>();
    QVERIFY2(help != nullptr && help->isVisible(), qPrintable(slug + ": F1 opened no help"));
    QVERIFY2(help->windowTitle().contains(window->windowTitle()),
        qPrintable(slug + ": help titled \"" + help->windowTitle() + "\""));
    const QString text = help->findChild<QTextBrowser*>(QStringLiteral("helpText"))->toPlainText();
    QVERIFY2(text.contains(window->windowTitle()), qPrintable(slug + ": page does not name its window"));
    // The page closes with its window.
    QPointer<QWidget> guard(help);
    // The guard becomes null once the help window is deleted. Deferred deletions normally wait for
    // the event loop, so they are delivered by hand here; a help window that still exists but is
    // hidden passes too.
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(guard.isNull() || !guard->isVisible(), qPrintable(slug + ": help outlived its window"));
}

// Counts the visible top-level windows of that object name. A window that is closed but not yet
// deleted is hidden and does not count, so the result says how many the user would see.
int openCount(const QString& name)
{
    int n = 0;
    // The condition is a bool and adds 0 or 1.
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}
} // namespace

// Drives the launcher as a user would, through its buttons, menu actions and keys, and finds the
// windows it opens by object name. Each test gets a fresh launcher from init(), and cleanup()
// destroys it, lets closed windows go and sets the code settings again, so no test depends on what
// an earlier one left open or chose.
class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before init() builds the first launcher. cleanup() repeats it, because a choice of
    // device and dialect outlives the launcher it was made in.
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void init()
    {
        launcher = std::make_unique<LauncherWindow>();
        // If this fails, Qt Test skips the test function but still runs cleanup().
        QVERIFY(brevant::test::showActive(*launcher));
    }
    void cleanup()
    {
        // The launcher goes first, so that the deletions it sets off are still handled by the two
        // lines below and the settings are set again only after it is gone.
        launcher.reset();
        QTest::qWait(1); // lets deleteLater of closed windows run
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        brevant::test::useTestCodeSettings();
    }

    void showsTheSplashButtonsAndMenu()
    {
        QCOMPARE(launcher->objectName(), QStringLiteral("fMain"));
        QCOMPARE(launcher->windowTitle(), QStringLiteral("Talvik Brevant"));
        QCOMPARE(brevant::shell::MaxOsc, 64);
        // The buttons are mapped into this label's coordinates below. mapTo() accepts only an
        // ancestor, so they have to be descendants of the picture.
        const QLabel* picture = child<QLabel>(*launcher, QStringLiteral("Picture1"));
        QVERIFY(picture != nullptr);
        // Eleven buttons need more than the splash's own 313 x 241: it grows
        // around them, keeping its shape.
        const QSize splash = picture->pixmap().size();
        QVERIFY2(splash.width() >= 313 && splash.height() > 241,
            qPrintable(QStringLiteral("%1 x %2").arg(splash.width()).arg(splash.height())));
        // Compares the two aspect ratios by cross-multiplying, which needs no division. The
        // tolerance of 313 allows a rounding error of one pixel in height: at a width of 400 the
        // exact height is just under 308, so 307 (off by 309) and 308 (off by 4) pass, while 306
        // (off by 622) and 309 (off by 317) fail.
        QVERIFY(qAbs(splash.width() * 241 - splash.height() * 313) <= 313);
        QCOMPARE(picture->size(), splash);

        // Paired by index with the captions below, in the order the buttons stand from top to
        // bottom. A new button needs an entry at the same place in both lists.
        const QStringList names {"cTimer", "cTimerHelper", "cUSART", "cEUSART", "cSerinSerout2", "cPWM",
            "cAD", "Command1", "cCustomChar", "cBaudTable", "cPeriodTimer"};
        const QStringList captions {"Timer calc", "Timer helper", "USART calc", "EUSART calc", "SERIN/OUT2",
            "PWM calc", "A/D Calc", "Comparator Vref", "LCD custom character", "Baud table", "Period timer"};
        // Below any valid position, so a first button at the very top would pass as well.
        int lastY = -1;
        for (int i = 0; i < names.size(); ++i) {
            auto* button = child<QPushButton>(*launcher, names[i]);
            QVERIFY2(button != nullptr, qPrintable(names[i]));
            QCOMPARE(button->text(), captions[i]);
            // Strictly greater: two buttons side by side at the same height would fail, as would a
            // pair in the wrong order.
            QVERIFY(button->y() > lastY);
            lastY = button->y();
            // Every button stands on the splash, all of it in view.
            QVERIFY(picture->rect().contains(QRect(button->mapTo(picture, QPoint(0, 0)), button->size())));
        }
        QList<QString> menu;
        // Joins each action's object name and its text in one string, so a single comparison
        // covers names, texts and order. iconText() leaves out the mnemonic's ampersand when it is
        // derived from the action's text.
        for (QAction* action : launcher->menuBar()->actions())
            menu.append(action->objectName() + "=" + action->iconText());
        QCOMPARE(menu,
            QList<QString>({"Exit=Exit", "Visite_our_Website=Website", "Contact_us=Contact us", "About=About",
                "Help=Help"}));
    }

    void tabWalksTheButtonsFromTimerCalc()
    {
        auto* first = child<QPushButton>(*launcher, QStringLiteral("cTimer"));
        // The focus is there as soon as the launcher is shown, before any key is pressed.
        QVERIFY(first->hasFocus());
        QStringList chain;
        // The focus chain is a ring that holds other widgets too, so they are passed over. As the
        // walk starts on a button, each round adds at least one name and the loop ends; with too
        // few buttons names would repeat and the comparison would fail.
        for (QWidget* w = first; chain.size() < 10; w = w->nextInFocusChain())
            if (qobject_cast<QPushButton*>(w))
                chain.append(w->objectName());
        QCOMPARE(chain,
            QStringList({"cTimer", "cTimerHelper", "cUSART", "cEUSART", "cSerinSerout2", "cPWM", "cAD",
                "Command1", "cCustomChar", "cBaudTable"}));
    }

    void secondPressBringsTheSameWindowBack()
    {
        auto* button = child<QPushButton>(*launcher, QStringLiteral("cTimer"));
        brevant::test::click(button);
        QWidget* timer = topLevel(QStringLiteral("fTimer"));
        QVERIFY(timer != nullptr);
        auto* osc = child<QLineEdit>(*timer, QStringLiteral("tOSC"));
        // Differs from the start value 4 checked at the end, so finding it after the second press
        // shows that the window was kept and not built again.
        osc->setText(QStringLiteral("8"));
        brevant::test::click(button);
        QCOMPARE(openCount(QStringLiteral("fTimer")), 1);
        QCOMPARE(topLevel(QStringLiteral("fTimer")), timer);
        QCOMPARE(osc->text(), QStringLiteral("8"));
        timer->showMinimized();
        brevant::test::click(button);
        // Tests the one bit, as the state may hold others, such as the active one.
        QVERIFY(!(timer->windowState() & Qt::WindowMinimized));

        // Closed and opened again: built anew with its start values.
        timer->close();
        // Deletes the closed window now, so the next press starts with none left.
        // reopeningRightAfterClosingBuildsANewWindow() covers the press that comes before the
        // deletion.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(launcher->isVisible());
        brevant::test::click(button);
        QCOMPARE(child<QLineEdit>(*topLevel(QStringLiteral("fTimer")), QStringLiteral("tOSC"))->text(),
            QStringLiteral("4"));
    }

    // Each tool's launcher button, by form name: the registry's row of the
    // tool must name that button, and pressing it opens the tool's window.
    void everyButtonOpensItsWindow_data()
    {
        struct Button {
            const char* form;
            const char* button;
        };
        static const std::vector<Button> buttons {
            {"fTimer", "cTimer"},
            {"fTimerHelper", "cTimerHelper"},
            {"fUSART", "cUSART"},
            {"fEUSART", "cEUSART"},
            {"fSerinSerout2", "cSerinSerout2"},
            {"fPWM", "cPWM"},
            {"fMinADTime", "cAD"},
            {"fComparator", "Command1"},
            {"fCustomCharacter", "cCustomChar"},
            {"fBaudTable", "cBaudTable"},
            {"fPeriodTimer", "cPeriodTimer"},
        };
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("problem");
        // Each row carries a form, a problem text and a pointer to its entry in the table above,
        // which may be null.
        for (const brevant::test::WindowRow<Button>& row :
            brevant::test::windowRows(buttons, "launcher button")) {
            // The result may be the end of the list. It is dereferenced below only when the row
            // has no problem, so windowRows() has to report one for a form that lacks a registry
            // row or a button entry.
            const auto tool = std::find_if(brevant::app::tools().begin(), brevant::app::tools().end(),
                [&row](const brevant::app::Tool& t) { return t.form == row.form; });
            QString problem = row.problem;
            if (problem.isEmpty() && tool->button != QLatin1String(row.data->button))
                problem = QStringLiteral("the registry gives %1 the button %2, not %3")
                              .arg(row.form, tool->button, QLatin1String(row.data->button));
            // A row with a problem is added all the same, with an empty button name if it has no
            // entry, so that the fault is reported under the form's own name.
            QTest::newRow(qPrintable(row.form))
                << (row.data ? QString::fromLatin1(row.data->button) : QString()) << row.form << problem;
        }
    }
    void everyButtonOpensItsWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        QFETCH(QString, problem);
        // Checked before the press, since the button name of such a row may be empty.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        brevant::test::click(child<QPushButton>(*launcher, button));
        QCOMPARE(openCount(form), 1);
        QVERIFY(launcher->isVisible());
    }

    // F1 in every window the launcher opens shows the page of that window.
    void f1OpensThePageOfEveryWindow()
    {
        for (const brevant::app::Tool& tool : brevant::app::tools()) {
            QVERIFY(QFile::exists(brevant::shell::helpPage(tool.slug)));
            brevant::test::click(child<QPushButton>(*launcher, tool.button));
            checkHelpOver(topLevel(tool.form), tool.slug);
            // Stops at the first failing window, as the helper's return does not end this loop.
            if (QTest::currentTestFailed())
                return;
        }
        // About has no launcher button and no row in the registry, so it is opened through its
        // menu action.
        launcher->findChild<QAction*>(QStringLiteral("About"))->trigger();
        checkHelpOver(topLevel(brevant::app::AboutForm), brevant::app::AboutHelp);
    }

    // The launcher's page, from F1 or from Help, lists every tool; a second
    // request reuses the open help window.
    void launcherHelpListsEveryTool()
    {
        QTest::keyClick(launcher.get(), Qt::Key_F1);
        auto* help = launcher->findChild<brevant::shell::HelpWindow*>();
        QVERIFY(help != nullptr && help->isVisible());
        QVERIFY(help->windowTitle().contains(launcher->windowTitle()));
        launcher->findChild<QAction*>(QStringLiteral("Help"))->trigger();
        // The help opened by F1 is still there, so a count of one means that the Help action built
        // no second window.
        QCOMPARE(launcher->findChildren<brevant::shell::HelpWindow*>().size(), 1);
        const QString text = help->findChild<QTextBrowser*>(QStringLiteral("helpText"))->toPlainText();
        for (const brevant::app::Tool& tool : brevant::app::tools())
            QVERIFY2(text.contains(QString::fromLatin1(tool.caption)), tool.caption);
    }

    // Closed and pressed again before the closed window is deleted: a new one.
    void reopeningRightAfterClosingBuildsANewWindow()
    {
        auto* button = child<QPushButton>(*launcher, QStringLiteral("cTimer"));
        brevant::test::click(button);
        // A QPointer, because the window is deleted during the test and a plain pointer could not
        // show that.
        QPointer<QWidget> first = topLevel(QStringLiteral("fTimer"));
        first->close();
        // No deferred deletion is asked for between close() and this press, so the launcher must
        // not take the closed window for one that is still open.
        brevant::test::click(button);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(openCount(QStringLiteral("fTimer")), 1);
    }

    void aboutShowsItsTextsAndOkClosesIt()
    {
        launcher->findChild<QAction*>(QStringLiteral("About"))->trigger();
        // The second trigger must find the open window, which the count below confirms.
        launcher->findChild<QAction*>(QStringLiteral("About"))->trigger();
        QCOMPARE(openCount(QStringLiteral("fAbout")), 1);
        QWidget* about = topLevel(QStringLiteral("fAbout"));
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Talvik Brevant"));
        QCOMPARE(child<QLabel>(*about, QStringLiteral("lblTitle"))->text(),
            QStringLiteral("Talvik Brevant, WIP Version 1.3.1"));
        QCOMPARE(child<QLabel>(*about, QStringLiteral("lblDescription"))->text(),
            QStringLiteral("We want to hear your suggestions and comments to\nimprove this software.\n\n"
                           "Together, let's make it better!"));
        QCOMPARE(child<QLabel>(*about, QStringLiteral("lblDisclaimer"))->text(),
            QStringLiteral("Warning: This software have been tested on most\npopular PIC model.  If you "
                           "discover any problem,\nplease contact us."));
        QVERIFY(!child<QLabel>(*about, QStringLiteral("lblCopyright"))->text().isEmpty());
        auto* ok = child<QPushButton>(*about, QStringLiteral("cmdOK"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // Shows that OK leads to the window's deletion and does not merely hide it.
        QPointer<QWidget> guard(about);
        brevant::test::click(ok);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void closingTheLauncherClosesEveryToolWindow()
    {
        brevant::test::click(child<QPushButton>(*launcher, QStringLiteral("cTimer")));
        launcher->findChild<QAction*>(QStringLiteral("About"))->trigger();
        QVERIFY(topLevel(QStringLiteral("fTimer")) && topLevel(QStringLiteral("fAbout")));
        launcher->findChild<QAction*>(QStringLiteral("Exit"))->trigger();
        QVERIFY(!launcher->isVisible());
        // Asked right after Exit, without delivering deferred deletions first: both windows have
        // to be gone for topLevel() by the time trigger() returns.
        QVERIFY(topLevel(QStringLiteral("fTimer")) == nullptr);
        QVERIFY(topLevel(QStringLiteral("fAbout")) == nullptr);
    }

    void webAndMailGoToTheDesktop()
    {
        UrlCatcher catcher;
        // Handlers are registered per scheme for the whole application, so nothing reaches a real
        // mail program or browser while they are set.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        launcher->findChild<QAction*>(QStringLiteral("Contact_us"))->trigger();
        launcher->findChild<QAction*>(QStringLiteral("Visite_our_Website"))->trigger();
        // Both are unset before the first comparison, because a failing QCOMPARE returns at once
        // and would skip it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Comes first, as it makes the two indexed reads below valid.
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls[0].toString(),
            QStringLiteral("mailto:") + QString::fromLatin1(brevant::shell::settings::ContactAddress)
                + QStringLiteral("?subject=Brevant&body="));
        QCOMPARE(catcher.urls[1].toString(), QString::fromLatin1(brevant::shell::settings::WebSiteAddress));
    }

    // Without a program for the address, a message says so and shows the
    // address to copy; with one, nothing is shown (above).
    void anAddressNoProgramOpensIsShownToCopy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("address");
        QTest::newRow("Website") << "Visite_our_Website"
                                 << "https" << QString::fromLatin1(brevant::shell::settings::WebSiteAddress);
        QTest::newRow("Contact us") << "Contact_us"
                                    << "mailto"
                                    << QStringLiteral("mailto:")
                + QString::fromLatin1(brevant::shell::settings::ContactAddress)
                + QStringLiteral("?subject=Brevant&body=");
    }
    void anAddressNoProgramOpensIsShownToCopy()
    {
        QFETCH(QString, command);
        QFETCH(QString, scheme);
        QFETCH(QString, address);
        // A handler whose slot does not exist: the desktop's open fails, as
        // on a system without a browser or mail program.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(scheme, &catcher, "missing");
        QString informative;
        Qt::TextInteractionFlags flags;
        // The message box is modal and holds trigger() in its own event loop. The timer is
        // therefore set beforehand and fires inside that loop, where it reads the box and closes
        // it. If no box appears, informative stays empty and the comparison with the address
        // fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                informative = box->informativeText();
                flags = box->textInteractionFlags();
                box->accept();
            }
        });
        launcher->findChild<QAction*>(command)->trigger();
        QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(informative, address);
        QVERIFY(flags & Qt::TextSelectableByMouse);
    }

    // A character set the desktop hands over opens in the designer.
    void filesOpenInTheDesigner()
    {
        QTemporaryDir dir;
        brevant::lcdchar::CharacterSet set;
        set.characters[0] = {{4, 14, 14, 14, 31, 0, 4, 0}, "bell", "BellChar"};
        const QString path = dir.filePath(QStringLiteral("bell.lcdset"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(brevant::lcdchar::writeCharacterSet(set)));
        // Writes out the buffered data, so the launcher reads the whole file by its path.
        file.close();
        // No button is pressed: openFiles() has to open the designer itself. The set's character 0
        // shows up in the field tName[0].
        launcher->openFiles({path});
        QWidget* designer = topLevel(QStringLiteral("fCustomCharacter"));
        QVERIFY(designer != nullptr);
        QCOMPARE(child<QLineEdit>(*designer, QStringLiteral("tName[0]"))->text(), QStringLiteral("bell"));
        designer->close();
    }

    // The buttons are the registry's rows, and the close order is derived
    // from them: every form and About, by form name.
    void buttonsAndCloseOrderComeFromTheRegistry()
    {
        QStringList buttons;
        for (QPushButton* b : launcher->findChildren<QPushButton*>())
            buttons.append(b->objectName());
        QStringList forms {QStringLiteral("fAbout")};
        for (const brevant::app::Tool& tool : brevant::app::tools()) {
            QVERIFY2(buttons.contains(tool.button), qPrintable(tool.button));
            forms.append(tool.form);
        }
        // Together with the check in the loop, this rules out a button that belongs to no registry
        // row.
        QCOMPARE(buttons.size(), static_cast<qsizetype>(brevant::app::tools().size()));
        // Sorted by character code, capitals before small letters, so fPWM comes before
        // fPeriodTimer. The written list pins the names, and the sorted one below ties them to the
        // registry.
        QCOMPARE(brevant::app::closeOrder(),
            QStringList({"fAbout", "fBaudTable", "fComparator", "fCustomCharacter", "fEUSART", "fMinADTime",
                "fPWM", "fPeriodTimer", "fSerinSerout2", "fTimer", "fTimerHelper", "fUSART"}));
        forms.sort();
        QCOMPARE(brevant::app::closeOrder(), forms);
    }

    // A row of the baud table opens the serial window of its best mode with
    // its oscillator and rate typed in; an open one comes to the front with them.
    void aBaudTableRowOpensItsSerialWindow()
    {
        brevant::test::click(child<QPushButton>(*launcher, QStringLiteral("cBaudTable")));
        QWidget* table = topLevel(QStringLiteral("fBaudTable"));
        QVERIFY(table != nullptr);
        auto* osc = child<QLineEdit>(*table, QStringLiteral("tOSC"));
        osc->setText(QStringLiteral("18.432"));
        // setText() does not count as finished editing; the Return key does.
        QTest::keyClick(osc, Qt::Key_Return);
        auto* rates = child<QTableView>(*table, QStringLiteral("gRates"));
        // Looks down the first column for the whole text and takes the first hit. front() needs a
        // match, so the rate has to be in the table.
        const auto rowAt = [rates](const QString& baud) {
            const QAbstractItemModel* cells = rates->model();
            return cells->match(cells->index(0, 0), Qt::DisplayRole, baud, 1, Qt::MatchExactly).front();
        };
        rates->setFocus();
        rates->setCurrentIndex(rowAt(QStringLiteral("115200")));
        QTest::keyClick(rates, Qt::Key_Return);
        QWidget* eusart = topLevel(QStringLiteral("fEUSART"));
        QVERIFY(eusart != nullptr);
        QCOMPARE(child<QLineEdit>(*eusart, QStringLiteral("fOSC"))->text(), QStringLiteral("18.432"));
        QCOMPARE(child<QLineEdit>(*eusart, QStringLiteral("BaudRate"))->text(), QStringLiteral("115200"));
        // 18.432 MHz divided by 115200 is exactly 160, a multiple of 4 and of 16, so the rate can
        // be met without error.
        QCOMPARE(child<QLineEdit>(*eusart, QStringLiteral("tfERR"))->text(), QStringLiteral("0.0%"));
        QCOMPARE(child<QLineEdit>(*eusart, QStringLiteral("tfBRG16"))->text(), QStringLiteral("1"));

        // Again, with KBaud ticked meanwhile: the same window, the new rate in baud.
        child<QCheckBox>(*eusart, QStringLiteral("cKBaud"))->setChecked(true);
        // The serial window came to the front, so the table has to be made active again before it
        // is clicked.
        QVERIFY(brevant::test::showActive(*table));
        // visualRect() is in viewport coordinates, so the mouse events go to the viewport and not
        // to the table itself.
        const QPoint at = rates->visualRect(rowAt(QStringLiteral("9600"))).center();
        // The item view accepts a double click only on the index pressed before it, so a single
        // click on the row comes first.
        QTest::mouseClick(rates->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(rates->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(openCount(QStringLiteral("fEUSART")), 1);
        QCOMPARE(topLevel(QStringLiteral("fEUSART")), eusart);
        QCOMPARE(child<QLineEdit>(*eusart, QStringLiteral("BaudRate"))->text(), QStringLiteral("9600"));
        // The box has to be cleared along with the new rate, or 9600 would be read as kilobaud.
        QVERIFY(!child<QCheckBox>(*eusart, QStringLiteral("cKBaud"))->isChecked());
        QCOMPARE(child<QLineEdit>(*eusart, QStringLiteral("tfCalcBaud"))->text(), QStringLiteral("9600"));
        QVERIFY(topLevel(QStringLiteral("fUSART")) == nullptr);
    }

    // The windows the launcher opens share one choice of device and dialect:
    // made in one window's bar, it shows in the others', a window opened
    // later included, and the next launcher starts with it.
    void windowsShareTheLaunchersCodeSettings()
    {
        brevant::test::click(child<QPushButton>(*launcher, QStringLiteral("cTimer")));
        brevant::test::click(child<QPushButton>(*launcher, QStringLiteral("cBaudTable")));
        QWidget* timer = topLevel(QStringLiteral("fTimer"));
        QWidget* table = topLevel(QStringLiteral("fBaudTable"));
        QVERIFY(timer != nullptr && table != nullptr);
        QVERIFY(brevant::test::showActive(*timer));
        // Given in small letters; the labels show the device's full name, PIC16F628A.
        brevant::test::chooseDevice(*timer, QStringLiteral("16f628a"));
        brevant::test::chooseDialect(*timer, brevant::snippets::Dialect::Assembly);
        QVERIFY(child<QLabel>(*table, QStringLiteral("lDevice"))
                    ->text()
                    .startsWith(QStringLiteral("PIC16F628A:")));

        brevant::test::click(child<QPushButton>(*launcher, QStringLiteral("cUSART")));
        QWidget* usart = topLevel(QStringLiteral("fUSART"));
        QVERIFY(usart != nullptr);
        QCOMPARE(child<QLabel>(*usart, QStringLiteral("lblDevice"))->text(), QStringLiteral("PIC16F628A"));
        QCOMPARE(child<QComboBox>(*usart, QStringLiteral("cboDialect"))->currentText(),
            QStringLiteral("Assembly"));

        // The new launcher is built before the assignment destroys the old one, so the choice has
        // to be available from the moment it is made and not only once the old launcher closes.
        launcher = std::make_unique<LauncherWindow>();
        QVERIFY(brevant::test::showActive(*launcher));
        // No PWM window was opened from the old launcher, so the one found below belongs to the
        // new one.
        brevant::test::click(child<QPushButton>(*launcher, QStringLiteral("cPWM")));
        QWidget* pwm = topLevel(QStringLiteral("fPWM"));
        QVERIFY(pwm != nullptr);
        QCOMPARE(child<QLabel>(*pwm, QStringLiteral("lblDevice"))->text(), QStringLiteral("PIC16F628A"));
    }

private:
    // Set by init() and emptied by cleanup(). A test may replace it, which destroys the earlier
    // launcher.
    std::unique_ptr<LauncherWindow> launcher;
};

// The .moc file is included because the classes with Q_OBJECT are defined in this source file and
// not in a header.
QTEST_MAIN(LauncherTest)
#include "launcher_window_test.moc"
