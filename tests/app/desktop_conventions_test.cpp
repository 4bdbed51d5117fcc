// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What every window of Brevant does as a desktop program: keys, tooltips,
// the note after a copy, large fonts and dark themes. Each check runs over
// the launcher, About and every tool of the registry.

#include "app/launcher_window.hpp"
#include "app/tool_registry.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "support/fit_check.hpp"
#include "support/launcher_forms.hpp"
#include "support/ui_support.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableView>

#include <QScopeGuard>

#include <memory>

using brevant::app::LauncherWindow;
using brevant::app::Tool;
using brevant::app::tools;
using brevant::test::showActive;
using brevant::test::topLevel;

namespace {

// The window called form, opened from a shown launcher as a user would.
QWidget* openForm(LauncherWindow& launcher, const QString& form)
{
    QWidget* window = brevant::test::openFromLauncher(launcher, form);
    if (window != nullptr && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void addForms(bool withLauncher)
{
    QTest::addColumn<QString>("form");
    if (withLauncher)
        QTest::newRow("fMain") << brevant::test::LauncherForm;
    QTest::newRow("fAbout") << brevant::app::AboutForm;
    for (const Tool& tool : tools())
        QTest::newRow(qPrintable(tool.form)) << tool.form;
}

// The colour text is drawn in over the background that shows behind it.
struct Ink {
    QString where;
    QColor text;
    QColor background;
};

QColor shownBackground(const QWidget* w, QPalette::ColorRole role)
{
    const QColor own = w->palette().color(role);
    if (own.alpha() == 255)
        return own;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return w->palette().color(QPalette::Window);
}

QColor labelBackground(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return w->palette().color(QPalette::Window);
}

// Every text of a window with the colour it is drawn in: fields and lists,
// labels (with the colours their markup names), buttons and table cells.
std::vector<Ink> inks(const QWidget& window)
{
    std::vector<Ink> found;
    static const QRegularExpression spanColour(QStringLiteral("color:\\s*(#[0-9a-fA-F]{6})"));
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // A disabled control is exempt, as accessibility guidelines have it.
        if (!w->isVisibleTo(&window) || !w->isEnabled())
            continue;
        const QString name = w->objectName() + u' ' + QString::fromLatin1(w->metaObject()->className());
        if (const auto* line = qobject_cast<const QLineEdit*>(w); line && !line->text().isEmpty())
            found.push_back(
                {name, line->palette().color(QPalette::Text), shownBackground(line, QPalette::Base)});
        else if (const auto* list = qobject_cast<const QPlainTextEdit*>(w);
                 list && !list->toPlainText().isEmpty())
            found.push_back(
                {name, list->palette().color(QPalette::Text), shownBackground(list, QPalette::Base)});
        else if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
            const QColor background = labelBackground(label);
            found.push_back({name, label->palette().color(label->foregroundRole()), background});
            for (const QRegularExpressionMatch& m : spanColour.globalMatch(label->text()))
                found.push_back({name + u' ' + m.captured(1), QColor(m.captured(1)), background});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w);
                   button && !button->text().isEmpty()) {
            // Push buttons draw their own face; options and check boxes stand on the window.
            const bool face = qobject_cast<const QPushButton*>(button) != nullptr;
            found.push_back(
                {name, button->palette().color(face ? QPalette::ButtonText : QPalette::WindowText),
                    face ? button->palette().color(QPalette::Button) : labelBackground(button)});
        } else if (const auto* view = qobject_cast<const QTableView*>(w); view && view->model()) {
            const QAbstractItemModel* cells = view->model();
            for (int r = 0; r < cells->rowCount(); ++r)
                for (int c = 0; c < cells->columnCount(); ++c)
                    if (const QModelIndex cell = cells->index(r, c); !cell.data().toString().isEmpty()) {
                        const QBrush brush = cell.data(Qt::ForegroundRole).value<QBrush>();
                        const QColor text = brush.style() == Qt::NoBrush
                            ? view->palette().color(QPalette::Text)
                            : brush.color();
                        found.push_back({name + QStringLiteral(" (%1, %2)").arg(r).arg(c), text,
                            view->palette().color(QPalette::Base)});
                    }
        }
    }
    return found;
}

// A dark theme as a desktop sets it: light text on dark grey.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    const QColor text(0xe8, 0xe8, 0xe8);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
        p.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::Button, window);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9a, 0x9a, 0x9a));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0x9a, 0x9a));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0x9a, 0x9a));
    return p;
}

} // namespace

class DesktopConventionsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        launcher = std::make_unique<LauncherWindow>();
        QVERIFY(showActive(*launcher));
    }
    void cleanup()
    {
        launcher.reset();
        QTest::qWait(1); // lets deleteLater of closed windows run
    }

    void theLauncherOpensWithTheFocusOnItsFirstButton()
    {
        QCOMPARE(QApplication::focusWidget(), launcher->findChild<QPushButton*>(tools().front().button));
    }

    // Enter and keypad Enter press the focused button, as Space does.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* first = launcher->findChild<QPushButton*>(tools().front().button);
        QTest::keyClick(first, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(topLevel(tools().front().form));
        // The same in a tool window: the code bar's Copy code.
        QWidget* timer = topLevel(tools().front().form);
        QVERIFY(QTest::qWaitForWindowActive(timer));
        auto* copy = timer->findChild<QPushButton*>(QStringLiteral("cmdCopyCode"));
        copy->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->clear();
        if (key == Qt::Key_Space)
            QTest::keyClick(copy, Qt::Key_Space);
        else
            QTest::keyClick(copy, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    }

    // A dialog's buttons keep their own Enter: pressed once, not twice.
    void aDialogsButtonsTakeEnterOnce()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
            QMessageBox::Yes | QMessageBox::No, launcher.get());
        box.setDefaultButton(QMessageBox::No);
        int clicks = 0;
        connect(&box, &QMessageBox::buttonClicked, &box, [&clicks] { ++clicks; });
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QAbstractButton* yes = box.button(QMessageBox::Yes);
        yes->setFocus();
        QTest::keyClick(yes, Qt::Key_Return);
        QCOMPARE(clicks, 1);
        QCOMPARE(box.clickedButton(), yes);
    }

    // Esc and Ctrl+W close a tool window and About; Ctrl+Q quits from
    // any of them, the launcher and every window closing.
    void closeKeys_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("quits");
        QList<QString> forms {brevant::app::AboutForm};
        for (const Tool& tool : tools())
            forms << tool.form;
        for (const QString& form : forms) {
            QTest::addRow("%s Esc", qPrintable(form)) << form << int(Qt::Key_Escape) << false;
            QTest::addRow("%s Ctrl+W", qPrintable(form)) << form << int(Qt::Key_W) << false;
            QTest::addRow("%s Ctrl+Q", qPrintable(form)) << form << int(Qt::Key_Q) << true;
        }
    }
    void closeKeys()
    {
        QFETCH(QString, form);
        QFETCH(int, key);
        QFETCH(bool, quits);
        QWidget* window = openForm(*launcher, form);
        QVERIFY(window);
        // Another window open too, which Ctrl+Q must close and Esc must not.
        QWidget* other
            = openForm(*launcher, form == tools().back().form ? tools().front().form : tools().back().form);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focus, Qt::Key(key), key == Qt::Key_Escape ? Qt::NoModifier : Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(other->isVisible(), !quits);
        QCOMPARE(launcher->isVisible(), !quits);
    }

    void theLauncherToo()
    {
        QTest::keyClick(launcher.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!launcher->isVisible());
    }

    // Alt mnemonics on the menu: one letter each, none twice, the text unchanged.
    void theMenuHasMnemonics()
    {
        QString letters;
        for (const QAction* action : launcher->menuBar()->actions()) {
            const QString text = action->text();
            QCOMPARE(text.count(u'&'), 1);
            const QChar letter = text.at(text.indexOf(u'&') + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters += letter;
            QCOMPARE(QString(text).remove(u'&'), action->iconText());
        }
        QCOMPARE(letters.size(), 5);
    }

    // A focused scroll bar looks different from one without the focus, in every style.
    void aFocusedScrollBarShowsIt_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString& style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }
    void aFocusedScrollBarShowsIt()
    {
        QFETCH(QString, style);
        std::unique_ptr<QStyle> theStyle(QStyleFactory::create(style));
        QWidget window;
        QScrollBar* bar = brevant::shell::scrollBar(QStringLiteral("bar"), &window);
        auto* other = new QPushButton(QStringLiteral("x"), &window);
        other->move(0, 40);
        bar->setStyle(theStyle.get());
        bar->resize(200, bar->sizeHint().height());
        QVERIFY(showActive(window));
        other->setFocus();
        const QImage plain = bar->grab().toImage();
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY(bar->hasFocus());
        QCOMPARE_NE(bar->grab().toImage(), plain);
    }

    // Every input, option, command and result named in a window says what
    // it is when the pointer rests on it.
    void everyNamedControlHasATooltip_data() { addForms(false); }
    void everyNamedControlHasATooltip()
    {
        QFETCH(QString, form);
        QWidget* window = openForm(*launcher, form);
        QVERIFY(window);
        QStringList missing;
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            const bool control = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
                || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w)
                || qobject_cast<const QScrollBar*>(w);
            // Qt's own parts (a tab bar's scroll buttons) are not the window's.
            if (!control || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<const QTabBar*>(w->parentWidget()))
                continue;
            if (w->toolTip().trimmed().isEmpty())
                missing << w->objectName();
            else
                QVERIFY2(!w->toolTip().contains(u'\n'), qPrintable(w->objectName() + u' ' + w->toolTip()));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    // Every copy button leaves a note of what it copied, which goes away by itself.
    void aCopyLeavesANote_data() { addForms(false); }
    void aCopyLeavesANote()
    {
        QFETCH(QString, form);
        QWidget* window = openForm(*launcher, form);
        QVERIFY(window);
        if (auto* cell = window->findChild<QWidget*>(QStringLiteral("chk[0]")))
            QTest::mouseClick(cell, Qt::LeftButton);
        int copies = 0;
        for (const char* name : {"cCopyRegister", "CopyClip", "cCopyClip", "cCopyTable", "cmdCopyCode"}) {
            auto* copy = window->findChild<QPushButton*>(QString::fromLatin1(name));
            if (copy == nullptr || !copy->isEnabled())
                continue;
            ++copies;
            brevant::test::click(copy);
            const QString copied = QGuiApplication::clipboard()->text();
            QVERIFY(!copied.isEmpty());
            auto* note = window->findChild<QLabel*>(QStringLiteral("copyNote"));
            QVERIFY2(note && note->isVisible(), name);
            QCOMPARE(
                note->text(), brevant::shell::copiedNote(brevant::shell::lineCount(copied.toStdString())));
            QVERIFY(note->focusPolicy() == Qt::NoFocus && QApplication::activeModalWidget() == nullptr);
            QVERIFY(window->rect().contains(note->geometry()));
        }
        if (form != brevant::app::AboutForm)
            QVERIFY(copies > 0);
        if (auto* note = window->findChild<QLabel*>(QStringLiteral("copyNote")))
            QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), brevant::shell::NoteMilliseconds + 1000);
    }

    // With a font half as large again, as a desktop with a font DPI of 144
    // gives: no caption is cut, the menu has no overflow and the buttons
    // stand on the splash, which grew around them.
    void nothingIsCutWithALargeFont_data() { addForms(true); }
    void nothingIsCutWithALargeFont()
    {
        launcher.reset();
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSizeF(before.pointSizeF() * 1.5);
        QApplication::setFont(large);
        const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
        launcher = std::make_unique<LauncherWindow>();
        QVERIFY(showActive(*launcher));
        QFETCH(QString, form);
        QWidget* window = openForm(*launcher, form);
        QVERIFY(window);
        QApplication::processEvents();
        const QStringList cut = brevant::test::cutTexts(*window);
        QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String("\n") + cut.join(u'\n')));
        if (window != launcher.get())
            return;
        const auto* overflow
            = launcher->menuBar()->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow == nullptr || !overflow->isVisible());
        const auto* picture = launcher->findChild<QLabel*>(QStringLiteral("Picture1"));
        for (const Tool& tool : tools()) {
            const auto* button = launcher->findChild<QPushButton*>(tool.button);
            QVERIFY(picture->rect().contains(QRect(button->mapTo(picture, QPoint(0, 0)), button->size())));
        }
        // The splash keeps its shape.
        QVERIFY(qAbs(double(picture->width()) / picture->height() - 313.0 / 241.0) < 0.01);
    }

    // Under a dark palette every text keeps a contrast of 4.5 to 1 to what is behind it.
    void everyTextIsReadableOnADarkPalette_data() { addForms(true); }
    void everyTextIsReadableOnADarkPalette()
    {
        QFETCH(QString, form);
        launcher.reset();
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkPalette());
        launcher = std::make_unique<LauncherWindow>();
        QVERIFY(showActive(*launcher));
        QWidget* window = openForm(*launcher, form);
        QVERIFY(window);
        // The error fields with a warning: a rate far from any the crystal gives.
        if (auto* baud = window->findChild<QComboBox*>(QStringLiteral("BaudRate"))) {
            brevant::test::retype(baud, QStringLiteral("115200"));
            QTest::keyClick(baud, Qt::Key_Return);
        }
        QStringList faint;
        int checked = 0;
        for (const Ink& ink : inks(*window)) {
            ++checked;
            const double ratio = brevant::shell::contrastRatio(ink.text, ink.background);
            if (ratio < 4.5)
                faint << QStringLiteral("%1: %2 on %3 is %4")
                             .arg(ink.where, ink.text.name(), ink.background.name())
                             .arg(ratio, 0, 'f', 2);
        }
        QApplication::setPalette(before);
        QVERIFY(checked > 0);
        QVERIFY2(faint.isEmpty(), qPrintable(QLatin1String("\n") + faint.join(u'\n')));
    }

private:
    std::unique_ptr<LauncherWindow> launcher;
};

QTEST_MAIN(DesktopConventionsTest)
#include "desktop_conventions_test.moc"
