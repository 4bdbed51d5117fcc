// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Every window on a small, scaled screen (CTest runs this on 1366 x 768 at
// 150 % and 1024 x 700 at 125 %): it lies within the screen's available
// area, it keeps its fixed size or scrolls, every control it has comes into
// view when it takes the focus, and no text is cut.

#include "app/launcher_window.hpp"
#include "app/tool_registry.hpp"
#include "cyrillic/kyrlo_window.hpp"
#include "support/fit_check.hpp"
#include "support/launcher_forms.hpp"
#include "support/ui_support.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

using brevant::app::LauncherWindow;
using brevant::app::Tool;
using brevant::app::tools;
using brevant::test::showActive;
using brevant::test::topLevel;

namespace {

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of the window where its content shows: the scroll area's view
// when it has one, else the whole window, in window coordinates.
QRect shownPart(const QWidget& window)
{
    const auto* area = window.findChild<QScrollArea*>(QStringLiteral("fitArea"), Qt::FindDirectChildrenOnly);
    if (area == nullptr)
        return window.rect();
    const QWidget* view = area->viewport();
    return QRect(view->mapTo(&window, QPoint(0, 0)), view->size());
}

// Every control of the window that Tab reaches and is shown on the current
// page, which does not come wholly into view when it takes the focus (its
// top-left corner, for one larger than the view).
QStringList outOfReach(QWidget& window)
{
    QStringList missed;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)
            || w->focusProxy() != nullptr)
            continue;
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QRect shown = shownPart(window);
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        const bool larger = at.width() > shown.width() || at.height() > shown.height();
        if (larger ? !shown.contains(at.topLeft()) : !shown.contains(at))
            missed << QStringLiteral("%1 (%2) at %3 in %4")
                          .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), where(at),
                              where(shown));
    }
    return missed;
}

// Every shown table whose columns are wider than its view, or whose
// columns are narrower than their texts: a table shows its columns whole.
QStringList narrowTables(const QWidget& window)
{
    QStringList narrow;
    for (const QTableView* table : window.findChildren<QTableView*>()) {
        if (!table->isVisibleTo(&window) || table->model() == nullptr)
            continue;
        const QHeaderView* header = table->horizontalHeader();
        int needs = 0;
        for (int c = 0; c < header->count(); ++c)
            needs += std::max(static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c),
                header->sectionSizeHint(c));
        if (needs > table->viewport()->width())
            narrow << QStringLiteral("%1: columns need %2, the view has %3")
                          .arg(table->objectName())
                          .arg(needs)
                          .arg(table->viewport()->width());
    }
    return narrow;
}

} // namespace

class FitScreensTest : public QObject {
    Q_OBJECT
private slots:
    // The screen is the one CTest asked for (BREVANT_FIT_SCREEN, such as
    // "910x512" in Qt's units), not a default one.
    void initTestCase()
    {
        const QStringList size = qEnvironmentVariable("BREVANT_FIT_SCREEN").split(u'x');
        if (size.size() == 2)
            QCOMPARE(available().size(), QSize(size[0].toInt(), size[1].toInt()));
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("fMain") << brevant::test::LauncherForm;
        QTest::newRow("fAbout") << brevant::app::AboutForm;
        for (const Tool& tool : tools())
            QTest::newRow(qPrintable(tool.form)) << tool.form;
        QTest::newRow("fHelp") << brevant::test::HelpForm;
    }
    void everyWindowFits()
    {
        QFETCH(QString, form);
        LauncherWindow launcher;
        QVERIFY(showActive(launcher));
        QWidget* window = brevant::test::openFromLauncher(launcher, form);
        QVERIFY2(window, qPrintable(form));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        checkFits(*window, form != brevant::test::HelpForm);
    }

    void kyrloFits()
    {
        kyrlo::KyrloWindow window;
        QVERIFY(showActive(window));
        checkFits(window, true);
        // Its input box too, which is wide enough for a long line.
        bool checked = false;
        QTimer::singleShot(0, [&checked] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QVERIFY2(available().contains(box->frameGeometry()), qPrintable(where(box->frameGeometry())));
            checked = true;
            box->reject();
        });
        window.findChild<QPushButton*>(QStringLiteral("cInput"))->click();
        QVERIFY(checked);
    }

private:
    // A fixed size where the window fits; a scroll area and a size the user
    // may change where it does not (a resizable window is left resizable).
    static void checkFits(QWidget& window, bool fixedSize)
    {
        QApplication::processEvents();
        const QRect frame = window.frameGeometry();
        QVERIFY2(available().contains(frame),
            qPrintable(where(frame) + QLatin1String(" in ") + where(available())));
        const bool scrolls = window.findChild<QScrollArea*>(QStringLiteral("fitArea")) != nullptr;
        if (fixedSize && !scrolls)
            QCOMPARE(window.minimumSize(), window.maximumSize());
        if (scrolls)
            QVERIFY(window.minimumSize() != window.maximumSize());
        // Each page of each tab set in turn.
        QStringList cut = brevant::test::cutTexts(window) + narrowTables(window);
        QStringList missed = outOfReach(window);
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(&window))
                continue;
            for (int page = 1; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                cut << brevant::test::cutTexts(window) << narrowTables(window);
                missed << outOfReach(window);
            }
            tabs->setCurrentIndex(0);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String("\n") + cut.join(u'\n')));
        QVERIFY2(missed.isEmpty(), qPrintable(QLatin1String("\n") + missed.join(u'\n')));
    }
};

QTEST_MAIN(FitScreensTest)
#include "fit_screens_test.moc"
