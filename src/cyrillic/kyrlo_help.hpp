// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Kyrlo's help page, in the language the window shows: :/kyrlo/help.html in
// Russian, help.en.html in English. F1 in the window opens it in a browser
// window of its own, which closes with it.

class QString;
class QWidget;

namespace kyrlo {

// The resource path of the page in language ("ru", "en"); the Russian page
// where there is no other.
QString helpPage(const QString& language);

// F1 in window opens the help page.
void installHelpKey(QWidget* window);

// Opens (or brings to the front) the help window of window and returns it.
QWidget* showHelp(QWidget* window);

} // namespace kyrlo
