// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lcdchar/char_designer.hpp"
#include "lcdchar/character_set.hpp"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QKeyEvent;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QUndoStack;

namespace brevant::lcdchar {

class LcdSettingsGroup;
class PixelMatrix;

// fCustomCharacter: draws up to eight custom characters and copies the lines
// that load them into the display. Every click runs one CharDesigner operation
// and then showDesigner, which redraws the whole window from the designer.
//
// Around that, the menu bar: one undo history of every change to the set
// (Ctrl+Z and Ctrl+Shift+Z wherever the focus is in the window), shifts and
// mirrors of the selected character, copying a character to another slot,
// character-set files (docs/character-set.md) opened, saved, dropped on the
// window or picked from the recent ones, and character data imported from
// code. A drag over the grid paints every cell it passes with the value its
// first cell took; the arrow keys and Space draw from the keyboard.
//
// The window opens empty and closing it discards the set, but one with any
// pixel on is first written to the recovery file, which "Restore last set"
// brings back.
class CustomCharacterWindow : public QWidget {
    Q_OBJECT
public:
    explicit CustomCharacterWindow(QWidget* parent = nullptr);
    ~CustomCharacterWindow() override;

    // Where a closed designer leaves its last set.
    static QString recoveryPath();

    // The set and the wiring at one moment: what an undo step goes back to.
    struct State {
        CharDesigner designer;
        snippets::LcdWiring wiring;
        bool operator==(const State&) const = default;
    };
    void restore(const State& state);

    // Opens a character set (.lcdset), or imports the code a file holds, as
    // Open and a dropped file do.
    void openPath(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QMenuBar* buildMenus();
    State state() const;
    // One undo step from before to now, if anything changed; steps with the
    // same mergeKey (>= 0) in a row are one step.
    void record(const State& before, const QString& text, int mergeKey = -1);
    // Runs a CharDesigner operation as one undo step.
    void edit(const QString& text, const std::function<void(CharDesigner&)>& operation);

    bool gridEvent(int cell, QEvent* event);
    bool gridKey(QKeyEvent* event);
    void paintCell(int cell);
    void moveCursor(int cell);

    void openFile();
    void openSet(const QString& path, bool remember);
    bool saveTo(const QString& path);
    void save();
    void saveAs();
    void importFile();
    void importText(const std::string& text);
    void restoreLastSet();
    void showRecent();
    void remember(const QString& path);
    std::optional<std::string> readFile(const QString& path, const QString& title);
    CharacterSet currentSet() const;
    void applySet(const CharacterSet& set, const QString& text);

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

    QUndoStack* undo_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QWidget* gridPad_ = nullptr; // the cells' parent; takes the focus for keyboard drawing
    int cursor_ = 0;
    bool stroking_ = false;
    bool strokeValue_ = true;
    State strokeBefore_;
    std::optional<snippets::LcdCharacter> copied_;
    QString path_; // the file Save writes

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
