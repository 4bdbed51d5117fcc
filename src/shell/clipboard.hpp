// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>

class QLabel;
class QWidget;

namespace brevant::shell {

// Every copy button: the clipboard is cleared, then the whole text (lines
// joined by CR LF, as the snippet builders make them) is set at once. Given
// the button, a note ("Copied 4 lines") shows above it for a moment.
void putOnClipboard(const std::string& text, QWidget* button = nullptr);

// The lines of a copied text: a last line break ends a line, it starts none.
int lineCount(const std::string& text);

// What the note says for that many lines.
QString copiedNote(int lines);

// The note after a copy, by button in its window: a label named "copyNote"
// that takes no focus, blocks nothing and hides after NoteMilliseconds. A
// second copy reuses the note and starts its time again.
inline constexpr int NoteMilliseconds = 2000;
QLabel* showCopyNote(QWidget* button, const QString& text);

} // namespace brevant::shell
