// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/language.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace brevant::shell {
namespace {

// Chooses the language of the texts and keeps that choice in the translators themselves, as named
// children of the application, with no variable beside them. chooseLanguage turns the command line
// into a locale through localeNamed and hands it to installTranslations, which replaces the
// translators found under these two names. shownLanguage later finds Brevant's translator by the
// same name and reads the language from it. The application object must therefore exist before
// translations are installed or asked for.
constexpr auto OwnName = "brevant translation";
constexpr auto QtName = "qt translation";

void removeTranslator(const char* name)
{
    QCoreApplication* app = QCoreApplication::instance();
    // findChildren returns a list of its own, so deleting the children while walking it is sound.
    for (auto* translator :
        app->findChildren<QTranslator*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// A translator owned by the application, or nullptr when the file is not there.
QTranslator* loaded(const char* name, const QLocale& locale, const QString& file, const QString& directory)
{
    // Until release() below, the unique_ptr owns the translator and deletes it if loading fails;
    // afterwards its parent, the application, does.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    translator->setObjectName(QString::fromLatin1(name));
    if (!translator->load(locale, file, QStringLiteral("_"), directory))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

} // namespace

std::optional<QLocale> localeNamed(const QString& name)
{
    if (name.isEmpty())
        return QLocale::system();
    const QLocale locale(name);
    // QLocale turns a name it cannot read into the C locale, so C counts as an error unless it was
    // asked for by name.
    if (locale.language() == QLocale::C && name != QLatin1String("C"))
        return std::nullopt;
    return locale;
}

QString installTranslations(const QLocale& locale)
{
    // The old pair goes first: the new translators carry the same names and would be removed along
    // with it.
    removeTranslator(OwnName);
    removeTranslator(QtName);
    // uiLanguages() of the C locale is "C", which no file is named after. The
    // English file has the plural forms of the texts with a count; it is
    // there for C and for every language without a file of its own.
    const QTranslator* own = loaded(OwnName, locale, QStringLiteral("brevant"), QStringLiteral(":/i18n"));
    if (own == nullptr)
        own = loaded(OwnName, QLocale::English, QStringLiteral("brevant"), QStringLiteral(":/i18n"));
    // The language is that of the file loaded, not the one asked for: "de_DE" in the file gives
    // "de", while a request for French that fell back to the English file gives an empty string.
    const QString language = own == nullptr ? QString() : own->language().section(u'_', 0, 0);
    if (language.isEmpty() || language == QLatin1String("en"))
        return {};
    // The result is not checked: without Qt's file, Brevant's own texts still appear in the chosen
    // language.
    loaded(QtName, QLocale(language), QStringLiteral("qtbase"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

QString shownLanguage()
{
    const auto own = QCoreApplication::instance()->findChildren<QTranslator*>(
        QString::fromLatin1(OwnName), Qt::FindDirectChildrenOnly);
    const QString language = own.isEmpty() ? QString() : own.first()->language().section(u'_', 0, 0);
    return language == QLatin1String("en") ? QString() : language;
}

std::optional<QStringList> chooseLanguage(QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("PIC microcontroller calculators."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
        QStringLiteral("Shows the windows in <language>: ru (Russian), de (German) or en (English). "
                       "Without it, the system's language, or English when there is no translation for it."),
        QStringLiteral("language"));
    parser.addOption(lang);
    parser.addPositionalArgument(QStringLiteral("files"),
        QStringLiteral("Character sets (.lcdset) to open in the LCD custom character window."),
        QStringLiteral("[files...]"));
    // process() ends the program itself after --help, --version or an unknown option, so the lines
    // below see only a command line that parsed.
    parser.process(app);
    const std::optional<QLocale> locale = localeNamed(parser.value(lang));
    if (!locale) {
        std::fprintf(stderr, "%s: --lang %s names no language\n",
            qPrintable(QCoreApplication::applicationName()), qPrintable(parser.value(lang)));
        // Nothing at all means failure; a command line without files gives an empty list instead.
        return std::nullopt;
    }
    installTranslations(*locale);
    return parser.positionalArguments();
}

} // namespace brevant::shell
