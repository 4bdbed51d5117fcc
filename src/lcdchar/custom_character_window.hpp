// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lcdchar/char_designer.hpp"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brevant::lcdchar {

class LcdSettingsGroup;
class PixelMatrix;

// fCustomCharacter: draws up to eight custom characters and copies the lines
// that load them into the display. Every click runs one CharDesigner operation
// and then ShowDesigner, which redraws the whole window from the designer.
class CustomCharacterWindow : public QWidget {
    Q_OBJECT
public:
    explicit CustomCharacterWindow(QWidget* parent = nullptr);

private:
    void ShowDesigner();
    void copyClip();

    CharDesigner designer_;

    LcdSettingsGroup* settingsGroup_ = nullptr;
    QLineEdit* uTleft = nullptr;
    QLineEdit* uTright = nullptr;
    QLineEdit* tLeft = nullptr;
    QLineEdit* tRight = nullptr;
    PixelMatrix* Preview = nullptr;
    std::array<PixelMatrix*, CellCount> chk {};
    std::array<QLabel*, RowCount> lLine {};
    std::array<QRadioButton*, SlotCount> oChar {};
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
