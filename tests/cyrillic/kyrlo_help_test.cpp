// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_help.hpp"
#include "cyrillic/kyrlo_language.hpp"
#include "cyrillic/kyrlo_window.hpp"

#include <QApplication>
#include <QTextBrowser>
#include <QtTest>

class KyrloHelpTest : public QObject {
    Q_OBJECT

private slots:
    // F1 opens the Russian page, titled with the window's caption; a second
    // F1 brings the same page back, and it closes with the window.
    void f1OpensThePageOfTheWindow()
    {
        kyrlo::KyrloWindow window;
        kyrlo::installHelpKey(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        auto* help = window.findChild<QTextBrowser*>(QStringLiteral("fHelp"));
        QVERIFY(help != nullptr && help->isVisible());
        QVERIFY2(help->windowTitle().contains(window.windowTitle()), qPrintable(help->windowTitle()));
        QVERIFY(help->toPlainText().contains(QStringLiteral("0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF, ")));
        QVERIFY(help->toPlainText().contains(QStringLiteral("ВВОД")));
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_F1);
        QCOMPARE(window.findChildren<QTextBrowser*>(QStringLiteral("fHelp")).size(), 1);
        window.close();
        QVERIFY(!help->isVisible());
    }

    // F1 opens the page of the window's language, titled as that page is:
    // Russian under a Russian or C locale, English under any other; a help
    // window already open follows a later change of language.
    void f1OpensThePageOfTheWindowsLanguage()
    {
        const struct {
            const char* locale;
            const char* page;
        } cases[] = {{"C", "qrc:/kyrlo/help.html"}, {"ru_RU", "qrc:/kyrlo/help.html"},
            {"en_GB", "qrc:/kyrlo/help.en.html"}, {"de", "qrc:/kyrlo/help.en.html"},
            {"ru", "qrc:/kyrlo/help.html"}};
        kyrlo::KyrloWindow window;
        kyrlo::installHelpKey(&window);
        window.show();
        for (const auto& c : cases) {
            kyrlo::installTranslations(QLocale(QString::fromLatin1(c.locale)));
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(&window, Qt::Key_F1);
            auto* help = window.findChild<QTextBrowser*>(QStringLiteral("fHelp"));
            QVERIFY(help != nullptr);
            QCOMPARE(help->source().toString(), QString::fromLatin1(c.page));
            QVERIFY(!help->documentTitle().isEmpty());
            QCOMPARE(help->windowTitle(), help->documentTitle());
        }
        kyrlo::installTranslations(QLocale::c());
    }
};

QTEST_MAIN(KyrloHelpTest)
#include "kyrlo_help_test.moc"
