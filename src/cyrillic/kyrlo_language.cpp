// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_language.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace kyrlo {
namespace {

// Chooses between Russian and English and keeps the matching translators installed. chooseLanguage
// turns the command line into a locale, installTranslations swaps the translators for it, and
// shownLanguage reads the answer back from them. The translators are the only state: direct
// children of the application object, found by this name, so that object must exist first.
constexpr auto TranslatorName = "kyrlo translation";

// Only a translator that loaded stays a child of the application; a file that does not load is
// skipped without a message.
void install(const QString& file, const QString& directory)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QString::fromLatin1(TranslatorName));
    if (translator->load(file, directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString languageFor(const QLocale& locale)
{
    const bool russian = locale.language() == QLocale::Russian || locale.language() == QLocale::C;
    return russian ? QStringLiteral("ru") : QStringLiteral("en");
}

QString installTranslations(const QLocale& locale)
{
    QCoreApplication* app = QCoreApplication::instance();
    for (auto* old :
        app->findChildren<QTranslator*>(QString::fromLatin1(TranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        // Deleted at once rather than later, so that shownLanguage and the next call find only the
        // new ones.
        delete old;
    }
    const QString language = languageFor(locale);
    if (language == QLatin1String("en")) {
        install(QStringLiteral("kyrlo_en"), QStringLiteral(":/i18n"));
    } else {
        // The sources' texts are Russian; this file has only the plural
        // forms of the texts with a count.
        install(QStringLiteral("kyrlo_ru"), QStringLiteral(":/i18n"));
        install(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return language;
}

QString shownLanguage()
{
    // If the English file did not load, no translator answers "en" and the result is "ru", the
    // language of the untranslated texts.
    for (const auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>(
             QString::fromLatin1(TranslatorName), Qt::FindDirectChildrenOnly))
        if (translator->language().startsWith(QLatin1String("en")))
            return QStringLiteral("en");
    return QStringLiteral("ru");
}

bool chooseLanguage(QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cyrillic text to HD44780 LCD character codes."));
    parser.addHelpOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
        QStringLiteral("Shows the window in <language>: ru (Russian) or en (English; any other language, "
                       "de included, gives English). Without it, Russian under a Russian, C or POSIX "
                       "locale and English under any other."),
        QStringLiteral("language"));
    parser.addOption(lang);
    // process ends the program itself after --help or on an unknown option.
    parser.process(app);
    const QString name = parser.value(lang);
    const QLocale locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    // QLocale turns a name it does not know into the C locale, so C counts as an error unless it
    // was asked for as "C" or came from the system.
    if (locale.language() == QLocale::C && !name.isEmpty() && name != QLatin1String("C")) {
        std::fprintf(stderr, "Kyrlo: --lang %s names no language\n", qPrintable(name));
        return false;
    }
    installTranslations(locale);
    return true;
}

} // namespace kyrlo
