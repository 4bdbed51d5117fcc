// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Kyrlo's help page (:/kyrlo/help.html, in Russian as the window is): F1 in
// the window opens it in a browser window of its own, which closes with it.

class QWidget;

namespace kyrlo {

// F1 in window opens the help page.
void installHelpKey(QWidget* window);

// Opens (or brings to the front) the help window of window and returns it.
QWidget* showHelp(QWidget* window);

} // namespace kyrlo
