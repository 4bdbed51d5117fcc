// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// Pieces the USART and EUSART windows build alike: the oscillator frame,
// the rows of generator results under their headings, and the widths of
// the result fields.

#include "serial/baud_rate.hpp"
#include "shell/window_kit.hpp"

#include <QString>

#include <string>

class QColor;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPalette;
class QPushButton;

namespace brevant::serial {

// Widths of the result fields: a generator byte, a rate, the error of an
// 8-bit mode and of the best 8-bit mode, the same of the 16-bit modes.
extern const QString ByteSample;
extern const QString BaudSample;
extern const QString ErrorSample;
extern const QString BestErrorSample;
extern const QString ErrorSample16;
extern const QString BestErrorSample16;

// The "OSC (MHz)" frame holding the oscillator field fOSC (at most 8
// characters), of its own width beside the baud-rate group.
shell::OscillatorInput oscillatorInput();

// A result field wide enough for sample, centred, read-only.
QLineEdit* resultCell(const QString& objectName, const QString& sample);

// Column headings in row 0 from column 1 on.
void headings(QGridLayout* grid, const QStringList& texts);

// The row caption ("BRGH = 0") in column 0 of row.
void rowCaption(QGridLayout* grid, int row, const QString& text);

// The two BRGH rows under "SPBRG", "Calc baud", "Error %" and their "Best
// match" fields, alike in fUSART and in the BRG16 = 0 pair of fEUSART.
struct BrghPair {
    QLineEdit* spbrgField0 = nullptr;
    QLineEdit* calcBaudField0 = nullptr;
    QLineEdit* errorField0 = nullptr;
    QLineEdit* spbrgField1 = nullptr;
    QLineEdit* calcBaudField1 = nullptr;
    QLineEdit* errorField1 = nullptr;
    QLineEdit* bestErrorField = nullptr;
    QLineEdit* bestCalcBaudField = nullptr;
    QLineEdit* bestSpbrgField = nullptr;
    QLineEdit* bestBrghField = nullptr; // the BRGH of the best match

    // The rows with their headings; then the best-match grid, whose
    // calculated-baud caption differs between the windows.
    QGridLayout* buildRows();
    QGridLayout* buildBest(const QString& calcBaudCaption);

    void showRow(
        int brgh, const std::string& spbrg, const std::string& calcBaud, const std::string& error) const;
    void showBest(const std::string& error, const std::string& calcBaud, const std::string& spbrg,
        const std::string& brgh) const;
};

// The text colour of an error of that level over the palette's base: for
// amber and red the dark or the light shade, whichever stands out more (both
// keep a contrast of at least 4.5 to 1 over white and over a dark base);
// the palette's own text colour for a plain error.
QColor errorColour(ErrorLevel level, const QPalette& palette);

// Colours an error field's text by the level of the error it shows and gives
// it the reason as its tooltip; a plain error looks as any result. Call after
// each new text.
void flagError(QLineEdit* field);

// copyRegistersButton and copyCodeButton side by side.
QHBoxLayout* copyButtons(QPushButton*& copyRegistersButton, QPushButton*& copyCodeButton);

} // namespace brevant::serial
