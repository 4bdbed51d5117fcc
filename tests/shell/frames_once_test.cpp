// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Frames drawn once and then copied look exactly as the style draws them:
// group boxes with and without a title or check box, a disabled one, a tab
// page and fields, on the screen as shown, in the light and in a dark set of
// colours, and again after a box grew (a new size is a new picture). A
// picture laid over the window rounds its see-through edges once more than
// the style drawing on the window does: a channel may differ by 2 of 255.

#include "shell/frames_once.hpp"
#include "support/ui_support.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// A window of every kind of frame the copies stand in for. No field takes
// the focus, so that which of two windows is active does not show.
std::unique_ptr<QWidget> sampleWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    const auto box = [layout](const QString& title, bool checkable, bool enabled) {
        auto* group = new QGroupBox(title);
        group->setCheckable(checkable);
        group->setEnabled(enabled);
        auto* inside = new QVBoxLayout(group);
        auto* field = new QLineEdit(QStringLiteral("20"));
        field->setFocusPolicy(Qt::NoFocus);
        inside->addWidget(field);
        inside->addSpacing(120); // taller than the style's stretched pieces
        layout->addWidget(group);
        return group;
    };
    box(QStringLiteral("Oscillator"), false, true)->setObjectName(QStringLiteral("titled"));
    box(QString(), false, true);
    box(QStringLiteral("Include"), true, true);
    box(QStringLiteral("Results"), false, false);
    auto* last = new QLineEdit(QStringLiteral("9600"));
    last->setFocusPolicy(Qt::NoFocus);
    auto* tabs = new QTabWidget;
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->addTab(last, QStringLiteral("Baud rates"));
    tabs->addTab(new QWidget, QStringLiteral("Crystals"));
    tabs->setMinimumHeight(160);
    layout->addWidget(tabs);
    window->resize(320, 880);
    return window;
}

QImage shown(QWidget& window)
{
    if (!window.isVisible() && !brevant::test::showActive(window))
        return {};
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The first pixel where the two differ by more than rounding, or "" when
// none does.
QString firstDifference(const QImage& shownImage, const QImage& expected)
{
    if (shownImage.size() != expected.size())
        return QStringLiteral("size %1x%2, not %3x%4")
            .arg(shownImage.width())
            .arg(shownImage.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = shownImage.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (most > 2)
                return QStringLiteral("(%1, %2): #%3, not #%4")
                    .arg(x)
                    .arg(y)
                    .arg(p, 8, 16, QLatin1Char('0'))
                    .arg(q, 8, 16, QLatin1Char('0'));
        }
    return {};
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

} // namespace

class FramesOnceTest : public QObject {
    Q_OBJECT

private slots:

    void copiesLookAsTheStyleDrawsThem()
    {
        auto drawn = sampleWindow();
        auto copied = sampleWindow();
        brevant::shell::drawBoxFramesOnce(copied.get());
        brevant::shell::drawFieldFramesOnce(copied.get());
        const QImage expected = shown(*drawn);
        QVERIFY(!expected.isNull());
        QCOMPARE(firstDifference(shown(*copied), expected), QString());
        // Painted again, from the pictures kept.
        copied->repaint();
        QCOMPARE(firstDifference(shown(*copied), expected), QString());
        // Other colours, other pictures.
        drawn->setPalette(darkPalette());
        copied->setPalette(darkPalette());
        const QImage expectedDark = shown(*drawn);
        QCOMPARE(firstDifference(shown(*copied), expectedDark), QString());
    }

    void aBoxThatGrowsIsDrawnAtItsNewSize()
    {
        auto drawn = sampleWindow();
        auto copied = sampleWindow();
        brevant::shell::drawBoxFramesOnce(copied.get());
        QVERIFY(!shown(*copied).isNull());
        for (QWidget* window : {drawn.get(), copied.get()})
            window->findChild<QGroupBox*>(QStringLiteral("titled"))->setMinimumHeight(260);
        const QImage expected = shown(*drawn);
        QTRY_COMPARE(firstDifference(shown(*copied), expected), QString());
    }
};

QTEST_MAIN(FramesOnceTest)
#include "frames_once_test.moc"
