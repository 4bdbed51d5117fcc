// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/custom_character_window.hpp"

#include "codebar/code_bar.hpp"
#include "lcdchar/code_import.hpp"
#include "lcdchar/lcd_settings_group.hpp"
#include "lcdchar/pixel_grid.hpp"
#include "lcdchar/pixel_matrix.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/frames_once.hpp"
#include "shell/tool_windows.hpp"
#include "shell/window_kit.hpp"
#include "snippets/basic_lcd.hpp"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <vector>

namespace brevant::lcdchar {
namespace {

// Builds the designer's window and ties its widgets to one CharDesigner. A change takes the state
// before, alters designer_ and hands both states to record, which pushes one undo step if they
// differ; undo and redo come back through restore. showDesigner is the one way from designer_ to
// the widgets. Opened sets end in applySet and imported code in edit, so both can be undone like a
// drawn pixel.
const QColor LcdGreen(0x00, 0x80, 0x00);
const QColor LcdPanel(0x00, 0x00, 0x80);
constexpr int DotSize = 3; // preview and thumbnail pixels

// Sets a text only when it differs, so the caret of a field being typed in stays put.
void showText(QLineEdit* field, const std::string& value)
{
    const QString t = shell::qtext(value);
    if (field->text() != t)
        field->setText(t);
}

QLineEdit* textField(const QString& name, int maxLength)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * maxLength + 12);
    return field;
}

// A description or alias: source text, in the fixed-pitch font of the data
// column, so that any 20 characters show whole.
// width is that of the first such field, measured once for all sixteen.
QLineEdit* codeTextField(const QString& name, const QFont& font, int& width)
{
    // Must agree with MaxSlotText, the limit for texts that come from files or imported code:
    // QLineEdit cuts what is longer than its maximum length.
    constexpr int length = 20;
    QLineEdit* field = textField(name, length);
    field->setFont(font);
    if (width == 0)
        width = field->fontMetrics().horizontalAdvance(QString(length, QLatin1Char('W'))) + 12;
    field->setMinimumWidth(width);
    return field;
}

QFont lcdFont()
{
    QFont font(QStringLiteral("Terminal"), 18, QFont::Bold);
    font.setStyleHint(QFont::TypeWriter);
    // QFontInfo describes the font really used. Where "Terminal" is not installed the system may
    // put in a proportional one, and the system's fixed font is taken instead.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(18);
        font.setBold(true);
    }
    return font;
}

// tLeft and tRight: two characters on the display's green, beside the preview.
QLineEdit* lcdText(const QString& name, Qt::Alignment alignment, int height)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setMaxLength(2);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFrame(false);
    field->setFont(lcdFont());
    field->setAlignment(alignment | Qt::AlignVCenter);
    field->setTextMargins(0, 0, 0, 0);
    field->setAutoFillBackground(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, LcdGreen);
    palette.setColor(QPalette::Window, LcdGreen);
    // The standard text colour on the green glass; a dark theme's light grey
    // is too faint on it, so a light text colour becomes white.
    if (palette.color(QPalette::Text).lightness() > LcdGreen.lightness())
        palette.setColor(QPalette::Text, Qt::white);
    field->setPalette(palette);
    // Room for two of the widest letters, at the height of the preview, so that text and character
    // form one strip whatever the text is.
    field->setFixedSize(field->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 6, height);
    return field;
}

QPushButton* button(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
}

QString setFilter()
{
    return QCoreApplication::translate("brevant", "Character sets (*.%1)").arg(QLatin1String(SetFileSuffix));
}

// One change of the set: undoing shows the state before it, redoing the one after.
class StateChange : public QUndoCommand {
public:
    using State = CustomCharacterWindow::State;
    StateChange(CustomCharacterWindow* window, State before, State after, const QString& text, int mergeKey)
        : QUndoCommand(text)
        , window_(window)
        , before_(std::move(before))
        , after_(std::move(after))
        , mergeKey_(mergeKey)
    {
    }
    void undo() override { window_->restore(before_); }
    // QUndoStack::push calls redo at once, so restore also runs for a state that is already
    // showing. showText leaves equal texts alone, which keeps the caret in place while the user
    // types.
    void redo() override { window_->restore(after_); }
    // QUndoStack tries to merge a new command into the last one only if both have the same id and
    // it is not -1.
    int id() const override { return mergeKey_; }
    // Keeps its own before_ and takes the newer after_, so one undo goes back to the state before
    // the first of the merged changes. The cast holds because record pushes nothing but
    // StateChange.
    bool mergeWith(const QUndoCommand* other) override
    {
        after_ = static_cast<const StateChange*>(other)->after_;
        return true;
    }

private:
    // Not owned. The stack that holds these commands is a child of this window.
    CustomCharacterWindow* window_;
    State before_;
    State after_;
    int mergeKey_;
};

// Tests the platform's own undo and redo keys as well as Ctrl+Z and Ctrl+Shift+Z, because the menu
// binds those two whatever the platform's standard keys are.
bool isUndoKey(QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

} // namespace

CustomCharacterWindow::CustomCharacterWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fCustomCharacter"));
    setWindowTitle(tr("LCD Custom character generator"));
    auto* layout = new QVBoxLayout(this);
    // Must exist before buildMenus, which connects the Undo and Redo actions to it.
    undo_ = new QUndoStack(this);
    layout->setMenuBar(buildMenus());
    layout->addWidget(buildRestoreBar());
    layout->addLayout(buildInputs());
    layout->addSpacing(6);
    layout->addLayout(buildResults());
    codebar::addCodeBar(layout, settings_,
        {.generate =
                [this](const devices::Device& device, snippets::Dialect dialect, int choice) {
                    return snippets::lcdCode(codeSetup(), device, dialect,
                        choice == 0 ? snippets::LcdCodePart::Characters : snippets::LcdCodePart::LoadRoutine);
                },
            .choices =
                [] {
                    return QStringList {tr("The eight characters"), tr("Characters and load routine")};
                },
            .choiceName = tr("Code to generate")});
    // Needs the widgets of both buildInputs and buildResults, so it can only run after the two
    // halves are built.
    chainTabs();
    connectInputs();
    // Must follow connectInputs: the start texts reach the strip's two preview fields only through
    // the textChanged connections made there.
    loadStartValues();
    // The window's one history owns the undo keys, in the text fields too.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(this);
    setAcceptDrops(true);
    connect(undo_, &QUndoStack::cleanChanged, this, &CustomCharacterWindow::showTitle);
    showTitle();
    shell::drawFieldFramesOnce(this);
    shell::fixSizeAndCentre(this);
}

// The undo stack is a child: QWidget's destructor deletes it after this
// window's own part is gone, and its last cleanChanged must not reach showTitle.
CustomCharacterWindow::~CustomCharacterWindow() { undo_->disconnect(this); }

// The running number goes into the object name, so a caption added between others shifts the names
// of those built after it.
QLabel* CustomCharacterWindow::caption(const QString& text)
{
    return shell::caption(text, shell::indexedName(QStringLiteral("tLabel"), labels_++));
}

// Creates the upper half and fills the member pointers that chainTabs, connectInputs and
// showDesigner use later. Nothing is connected to the designer here.
QLayout* CustomCharacterWindow::buildInputs()
{
    settingsGroup_ = new LcdSettingsGroup;

    auto* textFrame = shell::frame(QStringLiteral("Frame1"), tr("LCD text"));
    auto* textLayout = new QGridLayout(textFrame);
    leadField_ = textField(QStringLiteral("uTleft"), 2);
    followField_ = textField(QStringLiteral("uTright"), 2);
    for (QLineEdit* field : {leadField_, followField_}) {
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    }
    leadField_->setAccessibleName(tr("Lead"));
    followField_->setAccessibleName(tr("Follow"));
    leadField_->setToolTip(tr("Up to two characters shown on the LCD before the designed one"));
    followField_->setToolTip(tr("Up to two characters shown on the LCD after the designed one"));
    textLayout->addWidget(caption(tr("Lead")), 0, 0);
    textLayout->addWidget(leadField_, 0, 1);
    textLayout->addWidget(caption(tr("Follow")), 1, 0);
    textLayout->addWidget(followField_, 1, 1);

    // The LCD strip: lead text, the character, follow text, on one green line.
    auto* previewHeading = caption(tr("Preview"));
    // Unlit pixels, margin and text fields share one green, so that the character seems to stand
    // on the same line as the texts. It is made before the two text fields, which take their
    // height from it.
    preview_
        = new PixelMatrix({.pixelSize = DotSize, .off = LcdGreen, .backingMargin = 4, .backing = LcdGreen});
    preview_->setObjectName(QStringLiteral("Preview"));
    leadPreview_ = lcdText(QStringLiteral("tLeft"), Qt::AlignRight, preview_->height());
    followPreview_ = lcdText(QStringLiteral("tRight"), Qt::AlignLeft, preview_->height());
    leadPreview_->setToolTip(tr("The lead text as the LCD shows it"));
    followPreview_->setToolTip(tr("The follow text as the LCD shows it"));
    auto* lcdPanel = new QWidget;
    lcdPanel->setObjectName(QStringLiteral("Image2"));
    lcdPanel->setAutoFillBackground(true);
    QPalette panel = lcdPanel->palette();
    panel.setColor(QPalette::Window, LcdPanel);
    lcdPanel->setPalette(panel);
    auto* strip = new QHBoxLayout(lcdPanel);
    strip->setContentsMargins(14, 12, 14, 12);
    strip->setSpacing(0);
    strip->addWidget(leadPreview_);
    strip->addWidget(preview_);
    strip->addWidget(followPreview_);

    auto* gridFrame = shell::frame(QStringLiteral("Frame2"), tr("Grid"));
    invertAllButton_ = button(QStringLiteral("cInvertAll"), tr("Invert all"));
    // This button clears the selected character's pixels through CharDesigner::clear; the Results
    // frame has separate buttons that call deleteSelected and deleteAll.
    clearButton_ = button(QStringLiteral("cClear"), tr("Clear"));
    invertAllButton_->setToolTip(tr("Turn every pixel of the character over"));
    clearButton_->setToolTip(tr("Turn every pixel of the character off"));
    auto* gridButtons = new QVBoxLayout(gridFrame);
    gridButtons->addWidget(invertAllButton_);
    gridButtons->addWidget(clearButton_);

    grid_ = new PixelGrid;

    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(previewHeading, 0, Qt::AlignHCenter);
    previewColumn->addWidget(lcdPanel, 0, Qt::AlignHCenter);
    previewColumn->addStretch();
    auto* textAndGrid = new QVBoxLayout;
    textAndGrid->addWidget(textFrame);
    textAndGrid->addWidget(gridFrame);
    auto* top = new QHBoxLayout;
    top->addWidget(settingsGroup_);
    top->addLayout(textAndGrid);
    top->addSpacing(12);
    top->addWidget(grid_, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(previewColumn, 1);
    return top;
}

// Creates the lower half: one table row for each slot and the result buttons. The data fields are
// read-only and take no focus; their text comes from showDesigner alone.
QLayout* CustomCharacterWindow::buildResults()
{
    auto* slotTable = new QGridLayout;
    slotTable->setHorizontalSpacing(6);
    slotTable->addWidget(caption(tr("Character data")), 0, 2);
    slotTable->addWidget(caption(tr("Description/comment")), 0, 3);
    slotTable->addWidget(caption(tr("Constant alias")), 0, 4);
    QStringList slotNumbers;
    for (int k = 0; k < SlotCount; ++k)
        slotNumbers << QString::number(k);
    slotGroup_ = shell::optionArray(this, QStringLiteral("oChar"), slotNumbers);
    const QFont dataFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    int dataWidth = 0; // measured on the first data field, for all eight
    int codeWidth = 0;
    for (int k = 0; k < SlotCount; ++k) {
        thumbnails_[k] = new PixelMatrix({.pixelSize = DotSize, .backingMargin = 2, .backingBorder = true});
        thumbnails_[k]->setObjectName(QStringLiteral("Char%1").arg(k));
        dataFields_[k] = new QLineEdit;
        dataFields_[k]->setObjectName(shell::indexedName(QStringLiteral("tChar"), k));
        dataFields_[k]->setReadOnly(true);
        dataFields_[k]->setFocusPolicy(Qt::NoFocus);
        dataFields_[k]->setFont(dataFont);
        // Wide enough for the whole data text with room to spare.
        if (dataWidth == 0)
            dataWidth = dataFields_[k]->fontMetrics().horizontalAdvance(
                            QStringLiteral(", $00, $00, $00, $00, $00, $00, $00, $00"))
                + 16;
        dataFields_[k]->setMinimumWidth(dataWidth);
        descriptionFields_[k]
            = codeTextField(shell::indexedName(QStringLiteral("tName"), k), dataFont, codeWidth);
        descriptionFields_[k]->setAccessibleName(tr("Description of character %1").arg(k));
        aliasFields_[k]
            = codeTextField(shell::indexedName(QStringLiteral("tConstant"), k), dataFont, codeWidth);
        aliasFields_[k]->setAccessibleName(tr("Constant alias of character %1").arg(k));
        slotGroup_->button(k)->setToolTip(
            tr("Character %1 of the LCD's CGRAM: the designer draws into it").arg(k));
        // A character takes eight bytes of CGRAM, so character 3 starts at address 3 * 8 = 24.
        dataFields_[k]->setToolTip(
            tr("The eight row bytes of character %1, top row first, for CGRAM address %2").arg(k).arg(k * 8));
        descriptionFields_[k]->setToolTip(tr("A comment for character %1 in the copied code").arg(k));
        aliasFields_[k]->setToolTip(tr("The name of a constant for code %1 in the copied code").arg(k));
        // Row 0 of the table holds the captions, so slot k sits in row k + 1.
        slotTable->addWidget(slotGroup_->button(k), k + 1, 0);
        slotTable->addWidget(thumbnails_[k], k + 1, 1);
        slotTable->addWidget(dataFields_[k], k + 1, 2);
        slotTable->addWidget(descriptionFields_[k], k + 1, 3);
        slotTable->addWidget(aliasFields_[k], k + 1, 4);
    }

    auto* resultsFrame = shell::frame(QStringLiteral("Frame3"), tr("Results"));
    deleteCharacterButton_ = button(QStringLiteral("cDeleteChar"), tr("Delete selected character"));
    deleteAllButton_ = button(QStringLiteral("cDeletedAll"), tr("Delete all"));
    copyResultsButton_ = button(QStringLiteral("cCopyClip"), tr("Copy results to clipboard"));
    includeDefinesBox_ = new QCheckBox(tr("Include LCD Defines"));
    includeDefinesBox_->setObjectName(QStringLiteral("cInclude"));
    deleteCharacterButton_->setToolTip(tr("Clear the selected character"));
    deleteAllButton_->setToolTip(tr("Clear all eight characters"));
    copyResultsButton_->setToolTip(tr("Copy the characters as PIC BASIC PRO code to the clipboard"));
    includeDefinesBox_->setToolTip(tr("The copied code begins with the LCD DEFINE lines of the settings"));
    auto* results = new QVBoxLayout(resultsFrame);
    results->addWidget(deleteCharacterButton_);
    results->addWidget(deleteAllButton_);
    results->addStretch();
    results->addWidget(copyResultsButton_);
    results->addWidget(includeDefinesBox_);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(slotTable);
    bottom->addWidget(resultsFrame);
    return bottom;
}

// In reading order: the settings, the strip's texts, the grid's buttons, the
// slot options (one stop), each slot's description and alias, the results.
void CustomCharacterWindow::chainTabs()
{
    std::vector<QWidget*> order = settingsGroup_->tabOrder();
    order.insert(order.end(), {leadField_, followField_, invertAllButton_, clearButton_, grid_});
    for (int k = 0; k < SlotCount; ++k)
        order.push_back(slotGroup_->button(k));
    for (int k = 0; k < SlotCount; ++k)
        order.insert(order.end(), {descriptionFields_[k], aliasFields_[k]});
    order.insert(
        order.end(), {deleteCharacterButton_, deleteAllButton_, copyResultsButton_, includeDefinesBox_});
    shell::tabChain(order);
}

void CustomCharacterWindow::connectInputs()
{
    // Choosing a slot is not a change of the set: it is no undo step.
    connect(slotGroup_, &QButtonGroup::idClicked, this, [this](int k) {
        designer_.selectSlot(k);
        showDesigner();
    });
    for (int k = 0; k < SlotCount; ++k) {
        // textEdited, unlike textChanged, is not sent for setText. The texts that showDesigner
        // writes during an undo or a load therefore do not come back here as new edits.
        connect(descriptionFields_[k], &QLineEdit::textEdited, this, [this, k](const QString& t) {
            const State before = state();
            designer_.setName(k, t.toStdString());
            // The key is different for each field: 103 is the description of slot 3 and 203 its
            // alias. Successive keystrokes in one field merge into one undo step, and going to
            // another field starts a new one.
            record(before, tr("Description"), 100 + k);
        });
        connect(aliasFields_[k], &QLineEdit::textEdited, this, [this, k](const QString& t) {
            const State before = state();
            designer_.setAlias(k, t.toStdString());
            record(before, tr("Alias"), 200 + k);
        });
    }
    // Each button is paired with the designer operation it runs and the name of its undo step. All
    // four go through edit, so a further button needs only a row here.
    const std::array<std::tuple<QPushButton*, void (CharDesigner::*)(), QString>, 4> edits {{
        {invertAllButton_, &CharDesigner::invertAll, tr("Invert all")},
        {clearButton_, &CharDesigner::clear, tr("Clear")},
        {deleteCharacterButton_, &CharDesigner::deleteSelected, tr("Delete selected character")},
        {deleteAllButton_, &CharDesigner::deleteAll, tr("Delete all")},
    }};
    for (const auto& [b, operation, text] : edits)
        connect(b, &QPushButton::clicked, this,
            [this, operation, text] { edit(text, [operation](CharDesigner& d) { (d.*operation)(); }); });
    connect(copyResultsButton_, &QPushButton::clicked, this, &CustomCharacterWindow::copyClip);
    connect(grid_, &PixelGrid::patternChanged, this, &CustomCharacterWindow::drawPattern);
    // textChanged is right here, because loadStartValues sets these texts by code. They belong to
    // the preview only and are not part of State, so changing them makes no undo step.
    connect(leadField_, &QLineEdit::textChanged, leadPreview_, &QLineEdit::setText);
    connect(followField_, &QLineEdit::textChanged, followPreview_, &QLineEdit::setText);
}

// Every slot empty and slot 0 selected, then the strip's texts. The settings
// group starts with its own values.
void CustomCharacterWindow::loadStartValues()
{
    designer_.clear();
    showDesigner();
    leadField_->setText(QStringLiteral("AB"));
    followField_->setText(QStringLiteral("CD"));
}

// Redraws the widgets from designer_ and never writes to it, so it may be called at any time. Code
// that changes designer_ directly must call it, or reach it through restore.
void CustomCharacterWindow::showDesigner()
{
    const Texts shown = texts(designer_);
    const Pattern& grid = designer_.grid();
    std::array<QString, RowCount> rowLabels;
    for (int r = 0; r < RowCount; ++r)
        rowLabels[static_cast<std::size_t>(r)] = shell::qtext(shown.rowLabels[r]);
    grid_->setPattern(grid, rowLabels);
    preview_->setPattern(grid);
    for (int k = 0; k < SlotCount; ++k) {
        thumbnails_[k]->setPattern(designer_.pattern(k));
        showText(dataFields_[k], shown.characterData[k]);
        showText(descriptionFields_[k], shown.descriptions[k]);
        showText(aliasFields_[k], shown.aliases[k]);
        descriptionFields_[k]->setEnabled(shown.textsEditable[k]);
        aliasFields_[k]->setEnabled(shown.textsEditable[k]);
    }
    // setChecked does not send idClicked, so showing the selected slot does not run selectSlot
    // again.
    shell::option(slotGroup_, designer_.curSlot())->setChecked(true);
}

void CustomCharacterWindow::copyClip()
{
    shell::putOnClipboard(snippets::basic::lcdCode(codeSetup()), copyResultsButton_);
}

// The set as code is made from it: here the check box decides on the DEFINE lines, whereas
// currentSet fixes that flag for files.
snippets::LcdSetup CustomCharacterWindow::codeSetup() const
{
    return setup(designer_, settingsGroup_->wiring(), includeDefinesBox_->isChecked());
}

} // namespace brevant::lcdchar

namespace brevant::lcdchar {

QMenuBar* CustomCharacterWindow::buildMenus()
{
    auto* bar = new QMenuBar;
    bar->setObjectName(QStringLiteral("menuBar"));
    // Creates an action, names it, gives it its keys and connects it to this window. The name
    // matters beyond styling: the copy action finds the paste action by it.
    const auto action = [this](QMenu* menu, const QString& name, const QString& text, auto slot,
                            const QList<QKeySequence>& keys = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mFile"));
    action(file, QStringLiteral("aOpen"), tr("&Open..."), &CustomCharacterWindow::openFile,
        {QKeySequence::Open});
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("mRecent"));
    // Filled each time it opens, so files opened or saved in the meantime appear without further
    // bookkeeping.
    connect(recentMenu_, &QMenu::aboutToShow, this, &CustomCharacterWindow::showRecent);
    action(file, QStringLiteral("aSave"), tr("&Save"), &CustomCharacterWindow::save, {QKeySequence::Save});
    action(file, QStringLiteral("aSaveAs"), tr("Save &As..."), &CustomCharacterWindow::saveAs,
        {QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S)});
    file->addSeparator();
    action(file, QStringLiteral("aImportFile"), tr("&Import code from file..."),
        &CustomCharacterWindow::importFile);
    action(file, QStringLiteral("aRestore"), tr("Restore &last set"), &CustomCharacterWindow::restoreLastSet);

    QMenu* editMenu = bar->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("mEdit"));
    QAction* undo = action(editMenu, QStringLiteral("aUndo"), tr("&Undo"), [this] { undo_->undo(); },
        {QKeySequence(Qt::ControlModifier | Qt::Key_Z)});
    QAction* redo = action(editMenu, QStringLiteral("aRedo"), tr("&Redo"), [this] { undo_->redo(); },
        {QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
            QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
    // The stack starts empty and reports only changes, so both actions must be disabled by hand at
    // first.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(undo_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    editMenu->addSeparator();
    action(editMenu, QStringLiteral("aImportClipboard"), tr("Import code from &clipboard"),
        [this] { importText(QGuiApplication::clipboard()->text().toStdString()); },
        {QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_V)});

    QMenu* character = bar->addMenu(tr("&Character"));
    character->setObjectName(QStringLiteral("mCharacter"));
    // One row for each direction. The menu text also serves as the name of the undo step.
    const std::array<std::tuple<const char*, QString, Shift>, 4> shifts {{
        {"aShiftUp", tr("Shift &up"), Shift::Up},
        {"aShiftDown", tr("Shift &down"), Shift::Down},
        {"aShiftLeft", tr("Shift &left"), Shift::Left},
        {"aShiftRight", tr("Shift &right"), Shift::Right},
    }};
    for (const auto& [name, text, direction] : shifts)
        action(character, QLatin1String(name), text,
            [this, text, direction] { edit(text, [direction](CharDesigner& d) { d.shift(direction); }); });
    action(character, QStringLiteral("aMirrorH"), tr("Mirror &horizontally"),
        [this] { edit(tr("Mirror horizontally"), [](CharDesigner& d) { d.mirrorHorizontally(); }); });
    action(character, QStringLiteral("aMirrorV"), tr("Mirror &vertically"),
        [this] { edit(tr("Mirror vertically"), [](CharDesigner& d) { d.mirrorVertically(); }); });
    character->addSeparator();
    // Copying changes nothing in the set, so it is no undo step. The paste action is looked up by
    // name because it is created only after this one.
    action(character, QStringLiteral("aCopyChar"), tr("&Copy character"), [this] {
        copied_ = designer_.character(designer_.curSlot());
        findChild<QAction*>(QStringLiteral("aPasteChar"))->setEnabled(true);
    });
    QAction* paste = action(character, QStringLiteral("aPasteChar"), tr("&Paste character"), [this] {
        if (copied_)
            edit(tr("Paste character"), [this](CharDesigner& d) { d.setCharacter(d.curSlot(), *copied_); });
    });
    paste->setEnabled(false);
    for (QAction* a : bar->findChildren<QAction*>())
        addAction(a); // the shortcuts work wherever the focus is in the window
    return bar;
}

// What one undo step covers: the designer and the wiring. The lead and follow texts and the check
// box for the DEFINE lines stay outside it, so undo leaves them alone.
CustomCharacterWindow::State CustomCharacterWindow::state() const
{
    return {designer_, settingsGroup_->wiring()};
}

// Must not call record: it runs inside the stack's own undo, redo and push, and a push from there
// would change the history while it is being walked.
void CustomCharacterWindow::restore(const State& state)
{
    designer_ = state.designer;
    settingsGroup_->setWiring(state.wiring);
    showDesigner();
}

void CustomCharacterWindow::record(const State& before, const QString& text, int mergeKey)
{
    State after = state();
    // Clearing an empty grid, for example, leaves the state equal. Pushing it would add a step
    // that does nothing and throw away the steps that can still be redone.
    if (after == before)
        return;
    // The stack takes ownership of the command and runs its redo at once, which redraws the
    // window. That is why the handlers of the text fields need no showDesigner of their own.
    undo_->push(new StateChange(this, before, std::move(after), text, mergeKey));
}

// The common path for operations on the designer. The state has to be copied before the operation
// runs, since it works on designer_ in place.
void CustomCharacterWindow::edit(const QString& text, const std::function<void(CharDesigner&)>& operation)
{
    const State before = state();
    operation(designer_);
    showDesigner();
    record(before, text);
}

// A change from the grid: the cells of one stroke are one undo step.
void CustomCharacterWindow::drawPattern(const Pattern& pattern)
{
    // The keys of the eight slots' texts end at 207, so a stroke's key does not meet them and
    // drawing is not merged into a text edit.
    constexpr int StrokeKeys = 1000; // above the texts' merge keys
    const State before = state();
    // The grid hands over its whole pattern, while the designer changes by single cells. Only
    // cells that differ are toggled; toggling an equal one would turn it wrong.
    for (int i = 0; i < CellCount; ++i)
        if (designer_.grid()[static_cast<std::size_t>(i)] != pattern[static_cast<std::size_t>(i)])
            designer_.toggleCell(i);
    // Drawing takes the offer off the screen, but the File menu can still restore the set.
    hideRestoreBar();
    showDesigner();
    record(before, tr("Draw"), StrokeKeys + grid_->stroke());
}

bool CustomCharacterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Before a shortcut runs, Qt asks the focused widget with ShortcutOverride, and a QLineEdit
    // claims the undo keys for its own history. Returning true keeps the event from the field, so
    // the key stays a shortcut.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched)
        && isUndoKey(static_cast<QKeyEvent*>(event))) {
        event->ignore(); // the window's Undo and Redo take the key
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The set as files hold it. The last argument is true whatever the check box says, matching the
// value that a set has after reading.
CharacterSet CustomCharacterWindow::currentSet() const
{
    return setup(designer_, settingsGroup_->wiring(), true);
}

void CustomCharacterWindow::applySet(const CharacterSet& set, const QString& text)
{
    const State before = state();
    // Filled from a fresh designer, so that nothing of the old set, such as its selected slot,
    // lives on in the new one. The wiring changes in the same step, so one undo brings both back.
    CharDesigner loaded;
    for (int k = 0; k < SlotCount; ++k)
        loaded.setCharacter(k, set.characters[static_cast<std::size_t>(k)]);
    designer_ = loaded;
    settingsGroup_->setWiring(set.wiring);
    showDesigner();
    record(before, text);
}

void CustomCharacterWindow::warn(
    const QString& title, const QString& name, const CharacterSetFile::Outcome& outcome)
{
    using Fault = CharacterSetFile::Fault;
    QString text;
    switch (outcome.fault) {
    // A good outcome shows nothing, which lets saveTo call this without testing first.
    case Fault::None:
        return;
    case Fault::CannotOpen:
    case Fault::NotASet:
        // Both texts go in with one arg call, which replaces them in a single pass. With two
        // calls, a file name containing "%2" would be filled with the reason.
        text = tr("Cannot open \"%1\": %2.").arg(name, outcome.reason);
        break;
    case Fault::NotAFile:
        text = tr("Cannot open \"%1\": it is not a regular file.").arg(name);
        break;
    case Fault::TooLarge:
        // The size in this text is written by hand and must follow MaxSetFileBytes, which is 1 <<
        // 20 bytes.
        text = tr("Cannot open \"%1\": the file is larger than 1 MiB.").arg(name);
        break;
    case Fault::CannotSave:
        text = tr("Cannot save \"%1\": %2.").arg(name, outcome.reason);
        break;
    }
    QMessageBox::warning(this, title, text);
}

// nullopt means that the user has already been told why, so callers simply stop.
std::optional<std::string> CustomCharacterWindow::readFile(const QString& path, const QString& title)
{
    std::string text;
    const CharacterSetFile::Outcome read = CharacterSetFile::readText(path, text);
    if (!read) {
        warn(title, QFileInfo(path).fileName(), read);
        return std::nullopt;
    }
    return text;
}

// rememberIt is true for a file the user chose and false for the recovery copy. The copy is read
// with the static readSet, so it does not become the current file; otherwise Save would write to
// the recovery path.
void CustomCharacterWindow::openSet(const QString& path, bool rememberIt)
{
    const QString name = QFileInfo(path).fileName();
    CharacterSet set;
    const CharacterSetFile::Outcome read
        = rememberIt ? file_.open(path, set) : CharacterSetFile::readSet(path, set);
    // Nothing has been changed yet at this point: after a failed read the designer, the history
    // and the restore bar stay as they were.
    if (!read) {
        warn(tr("Open character set"), name, read);
        return;
    }
    hideRestoreBar();
    applySet(set, rememberIt ? tr("Open %1").arg(name) : tr("Restore last set"));
    if (rememberIt) {
        // Must follow applySet, whose undo step would make the stack unclean again. showTitle is
        // called as well, because cleanChanged stays silent if the stack was clean already, and
        // the file name may be new.
        undo_->setClean();
        showTitle();
    }
}

// A character-set file opens as a set; any other file is code to import.
void CustomCharacterWindow::openPath(const QString& path)
{
    // The suffix alone decides, in either case of letters; the content is not tried both ways.
    if (QFileInfo(path).suffix().compare(QLatin1String(SetFileSuffix), Qt::CaseInsensitive) == 0) {
        openSet(path, true);
        return;
    }
    if (const auto text = readFile(path, tr("Import code")))
        importText(*text);
}

void CustomCharacterWindow::openFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open character set"),
        QFileInfo(file_.path()).path(), setFilter() + QStringLiteral(";;") + tr("All files (*)"));
    // Goes through openPath, so a source file picked under "All files" is imported instead of
    // being refused as a set.
    if (!path.isEmpty())
        openPath(path);
}

void CustomCharacterWindow::importFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import code"), QFileInfo(file_.path()).path(),
        tr("Source code (*.bas *.pbp *.inc *.c *.h *.ino *.asm *.txt);;All files (*)"));
    if (!path.isEmpty())
        if (const auto text = readFile(path, tr("Import code")))
            importText(*text);
}

bool CustomCharacterWindow::saveTo(const QString& path)
{
    const CharacterSetFile::Outcome saved = file_.saveAs(path, currentSet());
    warn(tr("Save character set"), QFileInfo(path).fileName(), saved);
    if (saved) {
        // Marks the present place in the history as the saved one, so undoing back to it later
        // clears the modified mark again. The title is set by hand because saving under a new name
        // may leave the clean state as it was.
        undo_->setClean();
        showTitle();
    }
    return static_cast<bool>(saved);
}

void CustomCharacterWindow::save()
{
    // With no current file there is nowhere to write, so the user is asked for a name; a set
    // restored from the recovery copy comes here too if no file was open.
    if (file_.path().isEmpty()) {
        saveAs();
        return;
    }
    saveTo(file_.path());
}

void CustomCharacterWindow::saveAs()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Save character set"), file_.path(), setFilter());
    if (path.isEmpty())
        return;
    // "heart" becomes "heart.lcdset", while a name with a suffix of its own, such as "heart.txt",
    // is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QLatin1String(SetFileSuffix);
    saveTo(path);
}

// The core's English note, or its translation in the window's language.
QString CustomCharacterWindow::importNote(const CodeImport& result) const
{
    const int n = static_cast<int>(result.characters.size());
    // Without a translation tr returns the source text with only %n filled in. For two characters
    // that is "Imported 2 character(s) into slot(s) %1", and the comparison below rebuilds that
    // text by putting a literal %1 back. If they are equal, the core's note with its proper
    // singular and plural is used.
    const QString translated = tr("Imported %n character(s) into slot(s) %1", nullptr, n);
    if (translated
        == QStringLiteral("Imported %1 character(s) into slot(s) %2").arg(n).arg(QStringLiteral("%1")))
        return shell::qtext(lcdchar::importNote(result)); // no translation: English
    return translated.arg(shell::qtext(importedSlots(result)));
}

void CustomCharacterWindow::importText(const std::string& text)
{
    // Tells importCode which slots to pass over when it places characters that name no slot of
    // their own.
    std::array<bool, SlotCount> drawn {};
    for (int k = 0; k < SlotCount; ++k)
        drawn[static_cast<std::size_t>(k)] = designer_.fieldsEnabled(k);
    const CodeImport result = importCode(text, drawn);
    if (!result.error.empty()) {
        QMessageBox::warning(
            this, tr("Import code"), tr("Nothing was imported: %1.").arg(shell::qtext(result.error)));
        return;
    }
    // The whole import is one operation, so a single undo takes back all its characters and the
    // change of slot.
    edit(tr("Import code"), [&result](CharDesigner& d) {
        for (const ImportedCharacter& c : result.characters)
            d.setCharacter(c.slot, {c.rows, c.description, c.alias});
        // front is valid here: an import without an error holds at least one character, since each
        // accepted group has eight values or more. The list is sorted, so this is the lowest slot
        // filled.
        d.selectSlot(result.characters.front().slot);
    });
    shell::showCopyNote(slotGroup_->button(result.characters.front().slot), importNote(result));
}

QString CustomCharacterWindow::recoveryPath() { return CharacterSetFile::recoveryPath(); }

void CustomCharacterWindow::restoreLastSet()
{
    if (!CharacterSetFile::hasRecovery()) {
        QMessageBox::information(this, tr("Restore last set"), tr("There is no last set to restore."));
        return;
    }
    openSet(recoveryPath(), false);
}

// Nothing drawn is lost: the set goes to the recovery file without a question.
void CustomCharacterWindow::closeEvent(QCloseEvent* event)
{
    // With nothing drawn the recovery file is left alone, so closing an empty designer does not
    // overwrite the set kept from an earlier time.
    if (designer_.anyDrawn())
        CharacterSetFile::writeRecovery(currentSet());
    QWidget::closeEvent(event);
}

void CustomCharacterWindow::showRecent()
{
    recentMenu_->clear();
    const QStringList recent = CharacterSetFile::recent();
    for (const QString& path : recent) {
        QAction* a = recentMenu_->addAction(QDir::toNativeSeparators(path));
        // The action keeps the path itself, since its label has native separators. openSet can be
        // called directly because only sets that were opened or saved enter the list; imported
        // code does not.
        connect(a, &QAction::triggered, this, [this, path] { openSet(path, true); });
    }
    if (recent.isEmpty())
        recentMenu_->addAction(tr("No recent files"))->setEnabled(false);
}

// The open file's name and the modified mark before the window's caption;
// with no file open, the caption alone.
void CustomCharacterWindow::showTitle()
{
    const QString caption = tr("LCD Custom character generator");
    if (file_.path().isEmpty())
        setWindowTitle(caption);
    else {
        // Qt shows the modified mark where [*] stands, and only while the window is flagged as
        // modified. The flag is therefore set in this branch alone, after a title that holds the
        // placeholder.
        setWindowTitle(QStringLiteral("%1[*] - %2").arg(QFileInfo(file_.path()).fileName(), caption));
        setWindowModified(!undo_->isClean());
    }
}

void CustomCharacterWindow::changeEvent(QEvent* event)
{
    // The title was translated when it was set and does not follow a new language by itself.
    if (event->type() == QEvent::LanguageChange)
        showTitle();
    QWidget::changeEvent(event);
}

// Shown only when a closed designer left a set behind.
QWidget* CustomCharacterWindow::buildRestoreBar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("barRestore"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::ToolTipBase);
    bar->setForegroundRole(QPalette::ToolTipText);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 3, 3, 3);
    auto* text = new QLabel(tr("The last set was not saved when the designer closed."));
    text->setObjectName(QStringLiteral("lRestore"));
    text->setForegroundRole(QPalette::ToolTipText);
    auto* restore = button(QStringLiteral("cRestore"), tr("Restore last set"));
    restore->setToolTip(tr("Open the set the designer kept when it closed"));
    auto* dismiss = new QToolButton;
    dismiss->setObjectName(QStringLiteral("cDismissRestore"));
    dismiss->setText(QStringLiteral("\u2715"));
    dismiss->setAutoRaise(true);
    dismiss->setToolTip(tr("Close this bar"));
    dismiss->setAccessibleName(tr("Close this bar"));
    row->addWidget(text, 1);
    row->addWidget(restore);
    row->addWidget(dismiss);
    // The same handler serves the File menu. The bar is hidden by openSet after a good read only,
    // so it stays up if the copy cannot be read.
    connect(restore, &QPushButton::clicked, this, &CustomCharacterWindow::restoreLastSet);
    // Dismissing hides the bar but does not delete the copy, which the File menu can still
    // restore.
    connect(dismiss, &QToolButton::clicked, this, &CustomCharacterWindow::hideRestoreBar);
    bar->setVisible(CharacterSetFile::hasRecovery());
    restoreBar_ = bar;
    return bar;
}

void CustomCharacterWindow::hideRestoreBar() { restoreBar_->hide(); }

void CustomCharacterWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the first URL counts: it must be a local file for the drag to be accepted, and
    // dropEvent opens that one and leaves the others.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void CustomCharacterWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    // Treated like a file picked in the Open dialog: a set is opened, anything else is imported as
    // code.
    openPath(urls.front().toLocalFile());
}

} // namespace brevant::lcdchar
