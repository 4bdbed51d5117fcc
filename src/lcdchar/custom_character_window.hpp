// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lcdchar/char_designer.hpp"
#include "lcdchar/character_set.hpp"
#include "lcdchar/character_set_file.hpp"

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

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::lcdchar {

struct CodeImport;
class LcdSettingsGroup;
class PixelGrid;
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
// code. The grid (PixelGrid) takes the mouse and the keys; CharacterSetFile
// reads and writes the files. The title names the open file, with a mark
// while the set differs from it.
//
// The window opens empty and closing it discards the set, but one with any
// pixel on is first written to the recovery file, which "Restore last set"
// brings back; while one is there, a bar at the top of a new window offers it
// until it is taken, dismissed or the user draws.
class CustomCharacterWindow : public QWidget {
    Q_OBJECT
public:
    explicit CustomCharacterWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);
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
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    QMenuBar* buildMenus();
    State state() const;
    // One undo step from before to now, if anything changed; steps with the
    // same mergeKey (>= 0) in a row are one step.
    void record(const State& before, const QString& text, int mergeKey = -1);
    // Runs a CharDesigner operation as one undo step.
    void edit(const QString& text, const std::function<void(CharDesigner&)>& operation);

    void drawPattern(const Pattern& pattern);
    QWidget* buildRestoreBar();
    void hideRestoreBar();
    void showTitle();
    QString importNote(const CodeImport& result) const;
    void warn(const QString& title, const QString& name, const CharacterSetFile::Outcome& outcome);

    void openFile();
    void openSet(const QString& path, bool remember);
    bool saveTo(const QString& path);
    void save();
    void saveAs();
    void importFile();
    void importText(const std::string& text);
    void restoreLastSet();
    void showRecent();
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
    QWidget* restoreBar_ = nullptr;
    PixelGrid* grid_ = nullptr;
    std::optional<snippets::LcdCharacter> copied_;
    CharacterSetFile file_;

    LcdSettingsGroup* settingsGroup_ = nullptr;
    QLineEdit* leadField_ = nullptr;
    QLineEdit* followField_ = nullptr;
    QLineEdit* leadPreview_ = nullptr;
    QLineEdit* followPreview_ = nullptr;
    PixelMatrix* preview_ = nullptr;
    QButtonGroup* slotGroup_ = nullptr; // ids 0..7
    std::array<PixelMatrix*, SlotCount> thumbnails_ {}; // thumbnails Char0 .. Char7
    std::array<QLineEdit*, SlotCount> dataFields_ {};
    std::array<QLineEdit*, SlotCount> descriptionFields_ {};
    std::array<QLineEdit*, SlotCount> aliasFields_ {};
    QPushButton* invertAllButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* deleteCharacterButton_ = nullptr;
    QPushButton* deleteAllButton_ = nullptr;
    QPushButton* copyResultsButton_ = nullptr;
    QCheckBox* includeDefinesBox_ = nullptr;
};

} // namespace brevant::lcdchar
