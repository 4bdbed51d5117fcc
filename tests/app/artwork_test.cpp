// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
// Run with QT_SCALE_FACTOR=2: the splash and the About logo carry twice the
// pixels of their size on screen, so a scaled desktop shows them sharp.
#include "app/launcher_window.hpp"
#include "shell/about_window.hpp"
#include "support/ui_support.hpp"

#include <QLabel>

using brevant::test::child;

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void splashAndLogoHaveTwiceThePixels()
    {
        QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), 2.0), "run with QT_SCALE_FACTOR=2");
        brevant::app::LauncherWindow launcher;
        QVERIFY(brevant::test::showActive(launcher));
        const QPixmap splash = child<QLabel>(launcher, QStringLiteral("Picture1"))->pixmap();
        // The eleven buttons make it a little larger than its own 313 x 241.
        const QSize shown = splash.deviceIndependentSize().toSize();
        QVERIFY(shown.width() >= 313 && shown.height() >= 241);
        QCOMPARE(splash.size(), shown * 2);

        brevant::shell::AboutWindow about;
        about.show();
        const QPixmap logo = child<QLabel>(about, QStringLiteral("picIcon"))->pixmap();
        QCOMPARE(logo.size(), QSize(96, 96));
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(48, 48));
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
