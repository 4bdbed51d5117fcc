// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The language of the windows. English is the language of the sources; a
// translation is a Qt Linguist file translations/brevant_<language>.ts, built
// into the program as :/i18n/brevant_<language>.qm. With it come Qt's own
// texts in the same language (qtbase_<language>.qm from Qt's translations
// directory), so the buttons of message boxes match the window. English, a
// language without a translation and the C locale show the English texts as
// they are, with brevant_en.qm for the plural forms of the texts with a count.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace brevant::shell {

// The locale named on the command line ("ru", "de", "en", "de_AT", ...), or
// the system's when name is empty. A name that is no language gives nullopt.
std::optional<QLocale> localeNamed(const QString& name);

// Takes out the translations an earlier call put in, then installs Brevant's
// and Qt's for locale. Returns the language now shown ("ru", "de"), empty for
// English. Windows built afterwards show it.
QString installTranslations(const QLocale& locale);

// The language the windows show now, as installTranslations last returned
// it: "ru", "de", or empty for English.
QString shownLanguage();

// Reads --lang (and answers --help and --version) from the command line of
// app, installs the translations for it and returns the files the command
// line names (character sets the desktop hands over); a --lang that names no
// language is reported on stderr and gives nothing.
std::optional<QStringList> chooseLanguage(QCoreApplication& app);

} // namespace brevant::shell
