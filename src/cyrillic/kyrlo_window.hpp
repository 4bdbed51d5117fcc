// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cyrillic/lcd_codes.hpp"

#include <QWidget>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kyrlo {

// Form1: the length line, the "ВВОД" button and the field with the codes;
// under them the characters the display cannot show as they are, the ROM
// list, and the format list with its "Копировать" button. Each click of
// "ВВОД" asks for a text and shows what kyrlo::calculate makes of it for the
// chosen ROM; choosing the other ROM converts the same text again. The ROM
// and the format are kept in QSettings from one run to the next. A copy
// shows a note above the button for a moment.
class KyrloWindow : public QWidget {
    Q_OBJECT
public:
    explicit KyrloWindow(QWidget* parent = nullptr);

    // How long the note after a copy stays; a second copy starts it afresh.
    static constexpr int NoteMilliseconds = 2000;
    // The note's text for a copy of that many lines.
    static QString copiedNote(int lines);
    // The length line for a line of that many characters, hex the count in
    // hexadecimal: "Длина строки - 2 (2h) символа".
    static QString lengthLine(int characters, const QString& hex);
    // The input box's field shows about this many characters.
    static constexpr int InputCharacters = 60;

private:
    void buildControls();
    void connectControls();
    void loadSettings();

    void convertClicked();
    void romChosen();
    void formatChosen();
    void copyClicked();
    void showResult();
    void showCopyNote(const QString& text);

    Rom rom() const;
    Format format() const;

    QLabel* lengthLabel = nullptr;
    QPushButton* convertButton = nullptr;
    QLineEdit* codesField = nullptr;
    QLabel* replacedLabel = nullptr;
    QComboBox* romList = nullptr;
    QComboBox* formatList = nullptr;
    QPushButton* copyButton = nullptr;
    QLabel* copyNote = nullptr; // made at the first copy

    std::optional<std::string> convertedText; // none until the first conversion
    Result result;
};

} // namespace kyrlo
