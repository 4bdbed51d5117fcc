// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// How a window is sized for its screen: one that fits keeps its fixed size,
// a larger one scrolls its content, sized to the screen's available area,
// with its menu bar kept above the scroll area.

#include "shell/tool_windows.hpp"
#include "support/ui_support.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The frame a window not yet shown is allowed: a frame as the style draws
// one, and a title bar.
QMargins frameOf(const QWidget& window)
{
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

// The available area less that frame.
QRect room(const QWidget& window)
{
    return QGuiApplication::primaryScreen()->availableGeometry() - frameOf(window);
}

QScrollArea* fitArea(const QWidget& window)
{
    return window.findChild<QScrollArea*>(QStringLiteral("fitArea"), Qt::FindDirectChildrenOnly);
}

// A window of a field, a block of the given size, a button and a second
// field, without margins, so the content is exactly as wide as the block.
// Tab goes from the first field to the second, then to the button.
std::unique_ptr<QWidget> windowOf(const QSize& block)
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* first = new QLineEdit;
    first->setObjectName(QStringLiteral("first"));
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("block"));
    area->setFixedSize(block);
    auto* last = new QPushButton(QStringLiteral("Last"));
    last->setObjectName(QStringLiteral("last"));
    layout->addWidget(first, 0, Qt::AlignLeft);
    layout->addWidget(area);
    layout->addWidget(last, 0, Qt::AlignLeft);
    auto* second = new QLineEdit;
    second->setObjectName(QStringLiteral("second"));
    layout->addWidget(second, 0, Qt::AlignLeft);
    QWidget::setTabOrder(first, second);
    QWidget::setTabOrder(second, last);
    return window;
}

} // namespace

class FitToScreenTest : public QObject {
    Q_OBJECT
private slots:
    // The block's size against the room: fixed when it fits; otherwise the
    // window takes the room where the content overflows, plus a scroll bar
    // across the other way where it scrolls.
    void sizeAgainstTheRoom_data()
    {
        QTest::addColumn<QSize>("overflow"); // the block's size less the room's
        QTest::addColumn<bool>("tall");
        QTest::addColumn<bool>("wide");
        QTest::newRow("fits") << QSize(-100, -200) << false << false;
        QTest::newRow("too wide") << QSize(200, -200) << false << true;
        QTest::newRow("too tall") << QSize(-100, 200) << true << false;
        QTest::newRow("both") << QSize(200, 200) << true << true;
        // Just narrow enough, until the vertical scroll bar takes its width.
        QTest::newRow("too tall, then wide by its bar") << QSize(-2, 200) << true << true;
    }
    void sizeAgainstTheRoom()
    {
        QFETCH(QSize, overflow);
        QFETCH(bool, tall);
        QFETCH(bool, wide);
        QWidget probe;
        const QRect space = room(probe);
        auto window = windowOf(space.size() + overflow);
        const QSize content = window->layout()->totalSizeHint();
        brevant::shell::fitToScreen(window.get());
        QScrollArea* area = fitArea(*window);
        QCOMPARE(area != nullptr, tall || wide);
        if (area == nullptr) {
            QCOMPARE(window->size(), content);
            QCOMPARE(window->minimumSize(), content);
            QCOMPARE(window->maximumSize(), content);
        } else {
            const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
            const QSize whole = content + QSize(tall ? bar : 0, wide ? bar : 0);
            QCOMPARE(window->maximumSize(), whole);
            QCOMPARE(window->size(), whole.boundedTo(space.size()));
            QVERIFY(window->minimumSize().width() <= window->width()
                && window->minimumSize().height() <= window->height());
            QCOMPARE(area->frameShape(), QFrame::NoFrame);
            QCOMPARE(area->focusPolicy(), Qt::NoFocus);
        }
        // Placed by its frame's corner; the frame is known once it is shown.
        const QMargins frame = frameOf(*window);
        QVERIFY(space.contains(QRect(window->pos() + QPoint(frame.left(), frame.top()), window->size())));
        QVERIFY(brevant::test::showActive(*window));
        if (area != nullptr) {
            QCOMPARE(area->verticalScrollBar()->isVisible(), tall);
            QCOMPARE(area->horizontalScrollBar()->isVisible(), wide);
        }
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
    }

    // Tab keeps its order, does not stop at the scroll area, and brings
    // each control into view.
    void tabReachesTheLastControl()
    {
        QWidget probe;
        auto window = windowOf(room(probe).size() + QSize(300, 300));
        brevant::shell::fitToScreen(window.get());
        QVERIFY(brevant::test::showActive(*window));
        auto* first = window->findChild<QLineEdit*>(QStringLiteral("first"));
        auto* last = window->findChild<QPushButton*>(QStringLiteral("last"));
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        const QWidget* viewport = fitArea(*window)->viewport();
        const auto shown = [viewport](const QWidget* w) {
            return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
        };
        auto* second = window->findChild<QLineEdit*>(QStringLiteral("second"));
        QVERIFY(!shown(last));
        for (QWidget* next :
            {static_cast<QWidget*>(second), static_cast<QWidget*>(last), static_cast<QWidget*>(first)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
            QVERIFY(shown(next));
        }
    }

    // A menu bar stays above the scroll area, for a widget's layout and a
    // main window alike; fitting again wraps nothing twice.
    void theMenuBarStaysOutside()
    {
        QWidget probe;
        const QSize big = room(probe).size() + QSize(100, 100);
        auto widget = windowOf(big);
        auto* bar = new QMenuBar;
        bar->addMenu(QStringLiteral("File"));
        widget->layout()->setMenuBar(bar);
        QMainWindow main;
        main.menuBar()->addMenu(QStringLiteral("File"));
        auto* central = new QWidget;
        central->setFixedSize(big);
        main.setCentralWidget(central);
        for (QWidget* window : {static_cast<QWidget*>(widget.get()), static_cast<QWidget*>(&main)}) {
            QMenuBar* menu = window->findChild<QMenuBar*>();
            brevant::shell::fitToScreen(window);
            brevant::shell::fitToScreen(window);
            QCOMPARE(window->findChildren<QScrollArea*>().size(), 1);
            QVERIFY(!fitArea(*window)->isAncestorOf(menu));
            QVERIFY(window->isAncestorOf(menu));
            QVERIFY(brevant::test::showActive(*window));
            QVERIFY(menu->isVisible());
            QCOMPARE(menu->mapTo(window, QPoint(0, 0)), QPoint(0, 0));
        }
        QVERIFY(fitArea(main)->isAncestorOf(central));
    }

    // A shown window whose content grew past the screen scrolls it from then
    // on, where the user has it; one that shrank again keeps its scroll area
    // and is sized to the content.
    void aWindowThatGrows()
    {
        QWidget probe;
        const QRect space = room(probe);
        auto window = windowOf(QSize(200, 100));
        brevant::shell::fitToScreen(window.get());
        QVERIFY(brevant::test::showActive(*window));
        window->move(space.topLeft() + QPoint(10, 10));
        QTRY_COMPARE(window->pos(), space.topLeft() + QPoint(10, 10));
        auto* block = window->findChild<QWidget*>(QStringLiteral("block"));
        block->setFixedSize(200, space.height() + 100);
        brevant::shell::fitToScreen(window.get());
        QVERIFY(fitArea(*window) != nullptr);
        // Now with the frame it has.
        const int frame = window->frameGeometry().height() - window->height();
        QCOMPARE(window->height(), QGuiApplication::primaryScreen()->availableGeometry().height() - frame);
        QCOMPARE(window->pos(), space.topLeft() + QPoint(10, 10));
        block->setFixedSize(200, 100);
        brevant::shell::fitToScreen(window.get());
        QVERIFY(window->height() < 200);
        QCOMPARE(window->maximumSize(), window->size());
    }
};

QTEST_MAIN(FitToScreenTest)
#include "fit_to_screen_test.moc"
