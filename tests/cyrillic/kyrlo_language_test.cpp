// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_language.hpp"
#include "cyrillic/kyrlo_window.hpp"
#include "support/fit_check.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>

using kyrlo::installTranslations;

// Checks that one locale decides the language of the whole Kyrlo window, from its labels to the
// input box, the counts and the copy note. A test hands the row's locale to installTranslations()
// and then builds a window, so that the new window's texts are looked up with that language in
// place. The input box is modal and holds up the click that opens it, so its answer is queued on a
// zero timer before the click. Qt Test pairs a slot with the _data slot of the same name and runs
// it once per row, with cleanup() after each row.
class KyrloLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Talvik"));
        QCoreApplication::setApplicationName(QStringLiteral("KyrloLanguageTest"));
    }
    // Translations are installed for the whole application and outlive the window, so the C
    // locale, which gives Russian, is put back after each row. Otherwise an English row would
    // leave its language to the next test.
    void cleanup() { installTranslations(QLocale::c()); }

    // Russian, the language of the sources, for Russian and for C and POSIX;
    // English for everything else, German included.
    void languageOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lengthLabel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("emptyLength");
        // The order is that of the columns from lengthLabel to emptyLength, since the rows below
        // pick the texts by index, t[0] to t[4].
        const QString ru[] {
            "Длина строки", "ВВОД", "Введите строку", "Отмена", "Длина строки - 0 (0h) символов"};
        const QString en[] {
            "Line length", "ENTER", "Enter a line of text", "Cancel", "Line length - 0 (0h) characters"};
        for (const char* locale : {"C", "POSIX", "ru_RU", "ru_UA", "en_US", "de_DE", "uk_UA"}) {
            // The first letter tells the languages apart for this list alone: ru_UA counts as
            // Russian by its language, while uk_UA, of the same country, starts with u and expects
            // English. A new locale starting with C, P or r would be taken for Russian here.
            const bool russian = locale[0] == 'C' || locale[0] == 'P' || locale[0] == 'r';
            const QString* t = russian ? ru : en;
            QTest::newRow(locale) << locale << (russian ? "ru" : "en") << t[0] << t[1] << t[2] << t[3]
                                  << t[4];
        }
    }
    void languageOfTheLocale()
    {
        QFETCH(QString, locale);
        // The return value is the language chosen, "ru" or "en", and is tested apart from the
        // window's texts.
        QTEST(installTranslations(QLocale(locale)), "language");
        kyrlo::KyrloWindow window;
        window.show();
        QTEST(window.findChild<QLabel*>(QStringLiteral("lLength"))->text(), "lengthLabel");
        QTEST(window.findChild<QPushButton*>(QStringLiteral("cInput"))->text(), "button");

        // The input box and its buttons speak the window's language; after a
        // cancelled box the length line too.
        QString prompt;
        QString cancel;
        // The lambda writes to locals by reference. That holds because it runs inside the click
        // below, in the event loop of the modal box, while this function is still waiting.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            prompt = box->labelText();
            cancel = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
            // The texts are read before the box is closed. Rejecting it also brings the length
            // line to its zero form, which the last check expects.
            box->reject();
        });
        window.findChild<QPushButton*>(QStringLiteral("cInput"))->click();
        QTEST(prompt, "prompt");
        QTEST(cancel, "cancel");
        QTEST(window.findChild<QLabel*>(QStringLiteral("lLength"))->text(), "emptyLength");
    }

    // The copy note in either language, its count in the words: the English
    // has a form for one line and one for any other count, the Russian
    // one wording that reads right for every count.
    void copyNote_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("note");
        QTest::newRow("ru 0") << "ru" << 0 << QStringLiteral("Скопировано строк: 0");
        QTest::newRow("ru 1") << "ru" << 1 << QStringLiteral("Скопировано строк: 1");
        QTest::newRow("ru 21") << "ru" << 21 << QStringLiteral("Скопировано строк: 21");
        QTest::newRow("en 0") << "en" << 0 << QStringLiteral("Copied 0 lines");
        QTest::newRow("en 1") << "en" << 1 << QStringLiteral("Copied 1 line");
        QTest::newRow("en 2") << "en" << 2 << QStringLiteral("Copied 2 lines");
        // 21 tells the two plural rules apart: Russian groups it with 1, English with the other
        // counts.
        QTest::newRow("en 21") << "en" << 21 << QStringLiteral("Copied 21 lines");
    }
    void copyNote()
    {
        QFETCH(QString, locale);
        QFETCH(int, lines);
        installTranslations(QLocale(locale));
        // copiedNote() is called on the class, so no window is needed, but the translations must
        // be installed first for the count to get its form.
        QTEST(kyrlo::KyrloWindow::copiedNote(lines), "note");
    }

    // The length line after a conversion, its word in the count's plural
    // form: Russian one (1, 21), few (2, 22) and many (5, 11), English one
    // and other.
    void lengthLine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("line");
        QTest::newRow("ru 1") << "ru" << 1 << QStringLiteral("Длина строки - 1 (1h) символ");
        QTest::newRow("ru 2") << "ru" << 2 << QStringLiteral("Длина строки - 2 (2h) символа");
        QTest::newRow("ru 5") << "ru" << 5 << QStringLiteral("Длина строки - 5 (5h) символов");
        QTest::newRow("ru 11") << "ru" << 11 << QStringLiteral("Длина строки - 11 (Bh) символов");
        // The count is shown in decimal and in hexadecimal: 21 is 1 * 16 + 5, hence 15h. The
        // plural form follows the decimal number, so 21 takes the form of 1 while 11 above takes
        // that of 5.
        QTest::newRow("ru 21") << "ru" << 21 << QStringLiteral("Длина строки - 21 (15h) символ");
        QTest::newRow("ru 22") << "ru" << 22 << QStringLiteral("Длина строки - 22 (16h) символа");
        // The C locale must get the Russian plural forms as well, although Russian is the language
        // of the sources.
        QTest::newRow("C 21") << "C" << 21 << QStringLiteral("Длина строки - 21 (15h) символ");
        QTest::newRow("en 1") << "en" << 1 << QStringLiteral("Line length - 1 (1h) character");
        QTest::newRow("en 2") << "en" << 2 << QStringLiteral("Line length - 2 (2h) characters");
        QTest::newRow("de 1") << "de" << 1 << QStringLiteral("Line length - 1 (1h) character");
    }
    void lengthLine()
    {
        QFETCH(QString, locale);
        QFETCH(int, characters);
        installTranslations(QLocale(locale));
        kyrlo::KyrloWindow window;
        window.show();
        QTimer::singleShot(0, [characters] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                // The letter is a single UTF-16 unit, so repeating it gives a text of exactly as
                // many characters as the row asks for.
                box->setTextValue(QString(characters, u'ж'));
                box->accept();
            }
        });
        window.findChild<QPushButton*>(QStringLiteral("cInput"))->click();
        QTEST(window.findChild<QLabel*>(QStringLiteral("lLength"))->text(), "line");
    }

    // Every text of the window whole in either language, after a conversion
    // that fills the length line and the line of replaced characters, and a
    // copy that shows its note.
    void nothingIsCut_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("ru") << "ru";
        QTest::newRow("en") << "en";
    }
    void nothingIsCut()
    {
        QFETCH(QString, locale);
        installTranslations(QLocale(locale));
        kyrlo::KyrloWindow window;
        window.show();
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                // The Ukrainian і and the euro sign have no glyph in the ROM, so this text also
                // fills the line of replaced characters.
                box->setTextValue(QStringLiteral("Привет, мир! Ціна 5 €"));
                box->accept();
            }
        });
        window.findChild<QPushButton*>(QStringLiteral("cInput"))->click();
        window.findChild<QPushButton*>(QStringLiteral("cCopy"))->click();
        // Pending layout and show events are handled first, so that the texts are measured at
        // their final sizes.
        QApplication::processEvents();
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("copyNote"))->isVisible());
        const QStringList cut = brevant::test::cutTexts(window);
        // cutTexts() gives a list that is empty when the texts fit. On failure its entries are
        // printed one to a line, starting below Qt Test's own message.
        QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String("\n") + cut.join(u'\n')));
    }
};

// The macro supplies main() with a QApplication. The .moc include after it is needed because a
// class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(KyrloLanguageTest)
#include "kyrlo_language_test.moc"
