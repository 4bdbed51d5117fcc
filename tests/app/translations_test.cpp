// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "app/launcher_window.hpp"
#include "app/tool_registry.hpp"
#include "shell/language.hpp"
#include "support/fit_check.hpp"
#include "support/ui_support.hpp"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>

using brevant::app::LauncherWindow;
using brevant::shell::installTranslations;
using brevant::test::topLevel;

// Runs the launcher and its tool windows in English, Russian and German and compares what they
// show, copy and compute. QTest calls a function once for each row its _data partner adds. The
// installed translators and the default QLocale belong to the whole process, so the window tests
// choose the language first and build the LauncherWindow after it, and cleanup() puts both back.
// Widgets are looked up by object name, which stays the same in every language, and only their
// texts are compared. Two tests work without windows of their own: one starts the real programs,
// one checks how names become locales.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after each test function and after each data row, also when a failed check
    // has returned early, so the reset belongs here and not at the end of a test.
    void cleanup()
    {
        installTranslations(QLocale::c());
        // Needed for decimalInputIsTheSameInEveryLanguage, which changes the default locale;
        // installing translations for C is a separate setting.
        QLocale::setDefault(QLocale::c());
        QTest::qWait(1); // lets deleteLater of closed windows run
    }

    // Russian and German, by the full locale or the language alone; English
    // as written for C, English itself and a language with no translation.
    void launcherSpeaksTheLocalesLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        // The value installTranslations must return: the code of the translation in use, or an
        // empty string when the texts stay in English.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("timerButton");
        QTest::addColumn<QString>("exitCommand");
        QTest::addColumn<QString>("qtCancel");
        QTest::newRow("C") << "C"
                           << ""
                           << "Timer calc"
                           << "Exit"
                           << "Cancel";
        QTest::newRow("en_US") << "en_US"
                               << ""
                               << "Timer calc"
                               << "Exit"
                               << "Cancel";
        QTest::newRow("fr_FR, no translation") << "fr_FR"
                                               << ""
                                               << "Timer calc"
                                               << "Exit"
                                               << "Cancel";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "ru"
                               << "Расчёт таймера"
                               << "Выход"
                               << "Отмена";
        QTest::newRow("ru") << "ru"
                            << "ru"
                            << "Расчёт таймера"
                            << "Выход"
                            << "Отмена";
        QTest::newRow("de_DE") << "de_DE"
                               << "de"
                               << "Timer-Rechner"
                               << "Beenden"
                               << "Abbrechen";
        // A territory other than the usual one must still find the German texts: de_AT ends at
        // "de" just as de_DE does.
        QTest::newRow("de_AT") << "de_AT"
                               << "de"
                               << "Timer-Rechner"
                               << "Beenden"
                               << "Abbrechen";
    }
    void launcherSpeaksTheLocalesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        // The check also does the installing, so it has to stay ahead of the launcher, whose texts
        // are read below.
        QCOMPARE(installTranslations(QLocale(locale)), shown);
        LauncherWindow launcher;
        QTEST(launcher.findChild<QPushButton*>(QStringLiteral("cTimer"))->text(), "timerButton");
        // iconText() leaves out mnemonic ampersands and a trailing ellipsis when it is derived
        // from the action's text, so the comparison does not depend on the shortcut letter a
        // translation picks.
        QTEST(launcher.findChild<QAction*>(QStringLiteral("Exit"))->iconText(), "exitCommand");
        // Qt's own texts come in the same language: the buttons of its boxes.
        QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "qtCancel");
    }

    // The launcher translates a tool's caption in its own context: a caption
    // marked in another one ships translated and still shows in English.
    void everyToolButtonIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << "ru";
        QTest::newRow("de") << "de";
    }
    void everyToolButtonIsTranslated()
    {
        QFETCH(QString, language);
        // This translator is loaded but not installed. Asked directly, it returns an empty string
        // for a text it lacks, whereas QCoreApplication::translate would hand back the English
        // source and hide the gap.
        QTranslator own;
        // "ru" gives :/i18n/brevant_ru.qm. A catalogue that does not load fails here, before the
        // captions get the blame.
        QVERIFY(own.load(QStringLiteral(":/i18n/brevant_%1.qm").arg(language)));
        for (const brevant::app::Tool& tool : brevant::app::tools())
            QVERIFY2(!own.translate("brevant::app::LauncherWindow", tool.caption).isEmpty(), tool.caption);
    }

    // Without --lang the system's language: the locale the environment names
    // (LANG), run by CTest once with each translation and once with C.
    void theSystemsLanguageWithoutLang()
    {
        const QByteArray lang = qgetenv("LANG");
        // Only the start of the value counts: de_DE.UTF-8 begins with "de" and expects
        // Timer-Rechner. An unset LANG reads as empty and expects English, like C.
        const QString expected = lang.startsWith("de") ? QStringLiteral("Timer-Rechner")
            : lang.startsWith("ru")                    ? QStringLiteral("Расчёт таймера")
                                                       : QStringLiteral("Timer calc");
        // The default-constructed name stands for a missing --lang. The optional is dereferenced
        // at once, so this case has to hold a locale, unlike the refused names in languageNames.
        installTranslations(*brevant::shell::localeNamed({}));
        LauncherWindow launcher;
        QCOMPARE(launcher.findChild<QPushButton*>(QStringLiteral("cTimer"))->text(), expected);
    }

    // The program's command line: --lang is in the help, a language it does
    // not know ends the program before any window.
    void commandLine_data()
    {
        QTest::addColumn<QString>("program");
        // QStringLiteral takes nothing but a literal, so both macros must expand to quoted program
        // paths.
        QTest::newRow("brevant") << QStringLiteral(BREVANT_PROGRAM);
        QTest::newRow("kyrlo") << QStringLiteral(KYRLO_PROGRAM);
    }
    void commandLine()
    {
        QFETCH(QString, program);
        QProcess help;
        help.start(program, {QStringLiteral("--help")});
        // False when the program could not be started or still runs after 10 seconds, so the exit
        // code and output below are read from a finished process.
        QVERIFY(help.waitForFinished(10000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY2(help.readAllStandardOutput().contains("--lang <language>"), "no --lang in --help");

        QProcess unknown;
        unknown.start(program, {QStringLiteral("--lang"), QStringLiteral("xx")});
        // A program that accepted "xx" and opened its window would keep running, and this wait
        // would time out and fail.
        QVERIFY(unknown.waitForFinished(10000));
        QCOMPARE(unknown.exitCode(), 2);
        // The refusal is expected on standard error, while the help above is read from standard
        // output.
        QVERIFY(unknown.readAllStandardError().contains("--lang xx names no language"));
    }

    // A second choice replaces the first; it never stacks on it.
    void aLaterChoiceReplacesTheEarlierOne()
    {
        installTranslations(QLocale(QStringLiteral("de")));
        // Qt asks the translator installed last first, so Russian would show here even if the
        // German one were still installed underneath.
        installTranslations(QLocale(QStringLiteral("ru")));
        QCOMPARE(
            QCoreApplication::translate("brevant::app::LauncherWindow", "Exit"), QStringLiteral("Выход"));
        // This is the step that proves the replacement: French has no translation, so a Russian or
        // German translator left behind would answer instead of the English source.
        installTranslations(QLocale(QStringLiteral("fr")));
        QCOMPARE(QCoreApplication::translate("brevant::app::LauncherWindow", "Exit"), QStringLiteral("Exit"));
        // Qt's own texts come from another catalogue, which has to be removed as well.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // --lang takes a language or a full locale; anything else is refused.
    void languageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        // Held as an int and read only for known names; the 0 in the refused rows is a filler that
        // is not compared.
        QTest::addColumn<int>("language");
        QTest::newRow("ru") << "ru" << true << int(QLocale::Russian);
        QTest::newRow("de") << "de" << true << int(QLocale::German);
        QTest::newRow("en") << "en" << true << int(QLocale::English);
        QTest::newRow("de_CH") << "de_CH" << true << int(QLocale::German);
        // C is a valid choice in its own right. QLocale also falls back to C for a name it does
        // not know, so the language alone could not tell "C" from "xx"; the optional does.
        QTest::newRow("C") << "C" << true << int(QLocale::C);
        QTest::newRow("nonsense") << "xx" << false << 0;
        QTest::newRow("blank") << " " << false << 0;
    }
    void languageNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        const std::optional<QLocale> locale = brevant::shell::localeNamed(name);
        // Returns on a mismatch, so the dereference below is reached only with a value present.
        QCOMPARE(locale.has_value(), known);
        if (known)
            QTEST(int(locale->language()), "language");
    }

    // The oscillator limit in German: title and text translated, the number in it as in English.
    void theLimitMessageIsTranslated()
    {
        installTranslations(QLocale(QStringLiteral("de")));
        LauncherWindow launcher;
        launcher.findChild<QPushButton*>(QStringLiteral("cTimer"))->click();
        QWidget* timer = topLevel(QStringLiteral("fTimer"));
        QVERIFY(timer);
        auto* osc = timer->findChild<QLineEdit*>(QStringLiteral("tOSC"));
        brevant::test::retype(osc, QStringLiteral("100"));
        // Set up before the key press: a modal box holds up the code that opened it until it is
        // answered, so asking for the answer afterwards would come too late.
        const auto limit = brevant::test::answerNextMessageBox();
        QTest::keyClick(osc, Qt::Key_Return);
        QVERIFY(limit->shown);
        QCOMPARE(limit->title, QStringLiteral("Oszillatorfrequenz zu hoch"));
        QCOMPARE(limit->text, QStringLiteral("Derzeit sind höchstens 64 MHz erlaubt"));
        // The field falls back to the limit: 100 was typed, 64 remains.
        QCOMPARE(osc->text(), QStringLiteral("64"));
    }

    // The number rule reads "." whatever the language and locale, and results
    // show "." too: a German user types 4.5 and gets what an English one gets.
    void decimalInputIsTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fosc");
        // The expected value is the typed 4.5 MHz divided by 4, which is 1.125 MHz. Only the unit
        // may differ between the rows.
        QTest::newRow("C") << "C"
                           << "1.125 MHz";
        QTest::newRow("de_DE") << "de_DE"
                               << "1.125 MHz";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "1.125 МГц";
    }
    void decimalInputIsTheSameInEveryLanguage()
    {
        QFETCH(QString, locale);
        // Under a German default locale, locale-aware formatting would write 4,5 and 1,125, so a
        // number that went through it would show up in the checks below.
        QLocale::setDefault(QLocale(locale));
        installTranslations(QLocale(locale));
        LauncherWindow launcher;
        launcher.findChild<QPushButton*>(QStringLiteral("cTimer"))->click();
        QWidget* timer = topLevel(QStringLiteral("fTimer"));
        QVERIFY(timer);
        auto* osc = timer->findChild<QLineEdit*>(QStringLiteral("tOSC"));
        brevant::test::retype(osc, QStringLiteral("4.5"));
        QTest::keyClick(osc, Qt::Key_Return);
        QCOMPARE(osc->text(), QStringLiteral("4.5"));
        QTEST(timer->findChild<QLineEdit*>(QStringLiteral("tFosc"))->text(), "fosc");
    }

    // A result's unit is written in the window's language, its number as in
    // English; each window as it opens.
    void resultUnitsAreInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Builds the row's tag from its first three values, such as "ru fTimer tResults", so a
        // failure names the language, window and widget.
        const auto row = [](const char* language, const char* form, const char* name, const char* shown) {
            QTest::addRow("%s %s %s", language, form, name)
                << language << form << name << QString::fromUtf8(shown);
        };
        // Nothing is typed in this test, so these are the results each window shows on opening.
        // The two timer values belong together: 1 / 263.0 µs is 3.802 kHz.
        row("en", "fTimer", "tResults", "263.0 uSec");
        row("en", "fTimer", "tFreq", "3.802 KHz");
        row("ru", "fTimer", "tResults", "263.0 мкс");
        row("ru", "fTimer", "tFreq", "3.802 кГц");
        row("de", "fTimer", "tResults", "263.0 µs");
        row("de", "fTimer", "tFreq", "3.802 kHz");
        row("en", "fComparator", "tLabelLowRange", "0.000 - 3.125 Volt");
        row("ru", "fComparator", "tLabelLowRange", "0.000 - 3.125 В");
        row("de", "fComparator", "tLabelHighRange", "1.250 - 3.594 V");
        row("ru", "fMinADTime", "tMinTaq", "11 мкс");
        row("de", "fMinADTime", "tMinTaq", "11 µs");
        row("en", "fPWM", "tResolution", "10 Bit\n8 Bit");
        row("ru", "fPWM", "tResolution", "10 бит\n8 бит");
        row("ru", "fPWM", "tCalc", " 1.0 кГц\n 0.992 кГц");
        row("de", "fPWM", "tMaxFreq", "500.0 kHz");
        row("ru", "fPeriodTimer", "tfCalc", "1.0 мс");
        row("de", "fPeriodTimer", "tfCalc", "1.0 ms");
    }
    void resultUnitsAreInTheWindowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, form);
        QFETCH(QString, name);
        installTranslations(QLocale(language));
        LauncherWindow launcher;
        // A Tool pairs the launcher button's object name with its window's, so the form in the row
        // leads to the button to click.
        for (const brevant::app::Tool& tool : brevant::app::tools())
            if (tool.form == form)
                launcher.findChild<QPushButton*>(tool.button)->click();
        QWidget* window = topLevel(form);
        QVERIFY2(window, qPrintable(form));
        QWidget* shown = window->findChild<QWidget*>(name);
        QVERIFY2(shown, qPrintable(name));
        QString text;
        // Results sit in different kinds of widget, so the text is read according to the type
        // found; for a table it is the first row's fourth column. A widget of another type leaves
        // the text empty, which matches no row.
        if (auto* line = qobject_cast<QLineEdit*>(shown))
            text = line->text();
        else if (auto* list = qobject_cast<QPlainTextEdit*>(shown))
            text = list->toPlainText();
        else if (auto* label = qobject_cast<QLabel*>(shown))
            text = label->text();
        else if (auto* table = qobject_cast<QTableView*>(shown))
            text = table->model()->index(0, 3).data().toString();
        QTEST(text, "shown");
        window->close();
    }

    // The code a copy button puts on the clipboard is never translated: each
    // copy is the English one, byte for byte, in every language.
    void copiedCodeIsTheSameInEveryLanguage()
    {
        // Opens every tool in one language, presses each copy button found there and returns one
        // entry per button: a line with the form and button name, then the copied text.
        const auto copies = [](const char* language) {
            installTranslations(QLocale(QString::fromLatin1(language)));
            QStringList texts;
            LauncherWindow launcher;
            for (const brevant::app::Tool& tool : brevant::app::tools()) {
                launcher.findChild<QPushButton*>(tool.button)->click();
                QWidget* window = topLevel(tool.form);
                // The designer copies the characters drawn: one pixel.
                if (auto* cell = window->findChild<QWidget*>(QStringLiteral("chk[0]")))
                    QTest::mouseClick(cell, Qt::LeftButton);
                // A window may have none, one or several of these buttons, so each name is tried.
                for (const char* name : {"cCopyRegister", "CopyClip", "cCopyClip"})
                    if (auto* copy = window->findChild<QPushButton*>(QString::fromLatin1(name))) {
                        // Without this, a button that copied nothing would seem to have copied the
                        // previous button's text.
                        QGuiApplication::clipboard()->clear();
                        copy->click();
                        texts << tool.form + u' ' + QLatin1String(name) + u'\n'
                                + QGuiApplication::clipboard()->text();
                    }
                window->close();
            }
            return texts;
        };
        const QStringList english = copies("en");
        // Pins the number of buttons found: if the names no longer matched, three empty lists
        // would compare equal and the test would pass without checking anything.
        QCOMPARE(english.size(), 7); // USART and EUSART two each, SERIN2, A/D, LCD
        // section from field 1 on drops the heading line, so only the copied code counts as
        // content.
        for (const QString& copy : english)
            QVERIFY2(!copy.section(u'\n', 1).isEmpty(), qPrintable(copy));
        QCOMPARE(copies("ru"), english);
        QCOMPARE(copies("de"), english);
    }

    // Every window in every language: no caption, button, option, list or
    // frame caption is cut, so the fixed sizes grew with the texts.
    void nothingIsCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("form");
        for (const char* language : {"en", "ru", "de"}) {
            QTest::addRow("%s fMain", language) << language << "fMain";
            QTest::addRow("%s fAbout", language) << language << "fAbout";
            // The rows follow tools(), so a tool added there is measured in all three languages
            // without a change here.
            for (const brevant::app::Tool& tool : brevant::app::tools())
                QTest::addRow("%s %s", language, qPrintable(tool.form)) << language << tool.form;
        }
    }
    void nothingIsCut()
    {
        QFETCH(QString, language);
        QFETCH(QString, form);
        installTranslations(QLocale(language));
        LauncherWindow launcher;
        QVERIFY(brevant::test::showActive(launcher));
        // Stays the launcher for the fMain row; the other rows replace it below with the window
        // they opened.
        QWidget* window = &launcher;
        // The About box is not among the tools and opens through its menu action.
        if (form == QLatin1String("fAbout"))
            launcher.findChild<QAction*>(QStringLiteral("About"))->trigger();
        for (const brevant::app::Tool& tool : brevant::app::tools())
            if (tool.form == form)
                launcher.findChild<QPushButton*>(tool.button)->click();
        if (form != QLatin1String("fMain"))
            window = topLevel(form);
        QVERIFY2(window, qPrintable(form));
        // Lets pending layout and resize events run, so the widgets are measured at their final
        // sizes.
        QApplication::processEvents();
        const QStringList cut = brevant::test::cutTexts(*window);
        // Lists each cut text on a line of its own, so one failure shows all of them for that
        // window.
        QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String("\n") + cut.join(u'\n')));
    }
};

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
