// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lcdchar/char_designer.hpp"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace brevant::lcdchar {

class LcdSettingsGroup;
class PixelMatrix;

// fCustomCharacter: draws up to eight custom characters and copies the lines
// that load them into the display. Every click runs one CharDesigner operation
// and then showDesigner, which redraws the whole window from the designer.
class CustomCharacterWindow : public QWidget {
    Q_OBJECT
public:
    explicit CustomCharacterWindow(QWidget* parent = nullptr);

private:
    // The top row: wiring, lead and follow texts, the grid and its buttons,
    // the preview strip.
    QLayout* buildInputs();
    // The slot rows and the "Results" group.
    QLayout* buildResults();
    void chainTabs();
    void connectInputs();
    void loadStartValues();

    void showDesigner();
    void copyClip();
    snippets::LcdSetup codeSetup() const; // the drawn characters and the settings as they stand
    // The next tLabel caption.
    QLabel* caption(const QString& text);

    CharDesigner designer_;
    int labels_ = 0;

    LcdSettingsGroup* settingsGroup_ = nullptr;
    QLineEdit* uTleft = nullptr;
    QLineEdit* uTright = nullptr;
    QLineEdit* tLeft = nullptr;
    QLineEdit* tRight = nullptr;
    PixelMatrix* Preview = nullptr;
    std::array<PixelMatrix*, CellCount> chk {};
    std::array<QLabel*, RowCount> lLine {};
    QButtonGroup* oChar = nullptr; // ids 0..7
    std::array<PixelMatrix*, SlotCount> Char {}; // thumbnails Char0 .. Char7
    std::array<QLineEdit*, SlotCount> tChar {};
    std::array<QLineEdit*, SlotCount> tName {};
    std::array<QLineEdit*, SlotCount> tConstant {};
    QPushButton* cInvertAll = nullptr;
    QPushButton* cClear = nullptr;
    QPushButton* cDeleteChar = nullptr;
    QPushButton* cDeletedAll = nullptr;
    QPushButton* cCopyClip = nullptr;
    QCheckBox* cInclude = nullptr;
};

} // namespace brevant::lcdchar
