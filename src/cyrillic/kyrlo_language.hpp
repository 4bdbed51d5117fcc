// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Kyrlo speaks Russian, the language of its sources, under a Russian locale
// and under the C and POSIX locales, and English (translations/kyrlo_en.ts,
// built in as :/i18n/kyrlo_en.qm) under every other. In Russian the plural
// forms of the texts with a count come from translations/kyrlo_ru.ts
// (:/i18n/kyrlo_ru.qm). Qt's own texts, the buttons of the input box, follow
// in the same language.

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace kyrlo {

// "ru" or "en".
QString languageFor(const QLocale& locale);

// Takes out the translations an earlier call put in, installs those of
// languageFor(locale) and returns that language.
QString installTranslations(const QLocale& locale);

// The language the window shows now: "en" once English has been installed,
// "ru" otherwise.
QString shownLanguage();

// Reads --lang ("ru", "de", "en", ...; the system's locale without it) and
// answers --help, then installs the translations; a --lang
// that names no language is reported on stderr and gives false.
bool chooseLanguage(QCoreApplication& app);

} // namespace kyrlo
