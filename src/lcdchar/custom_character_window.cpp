// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/custom_character_window.hpp"

#include "codebar/code_bar.hpp"
#include "lcdchar/lcd_settings_group.hpp"
#include "lcdchar/pixel_matrix.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/tool_windows.hpp"
#include "shell/window_kit.hpp"
#include "snippets/basic_lcd.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace brevant::lcdchar {
namespace {

const QColor LcdGreen(0x00, 0x80, 0x00);
const QColor LcdPanel(0x00, 0x00, 0x80);
constexpr int CellSize = 20;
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
QLineEdit* codeTextField(const QString& name, const QFont& font)
{
    constexpr int length = 20;
    QLineEdit* field = textField(name, length);
    field->setFont(font);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(length, QLatin1Char('W'))) + 12);
    return field;
}

QFont lcdFont()
{
    QFont font(QStringLiteral("Terminal"), 18, QFont::Bold);
    font.setStyleHint(QFont::TypeWriter);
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
    field->setPalette(palette);
    field->setFixedSize(field->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 6, height);
    return field;
}

QPushButton* button(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
}

} // namespace

CustomCharacterWindow::CustomCharacterWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fCustomCharacter"));
    setWindowTitle(tr("LCD Custom character generator"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildInputs());
    layout->addSpacing(6);
    layout->addLayout(buildResults());
    codebar::addCodeBar(layout,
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
    chainTabs();
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

QLabel* CustomCharacterWindow::caption(const QString& text)
{
    return shell::caption(text, shell::indexedName(QStringLiteral("tLabel"), labels_++));
}

QLayout* CustomCharacterWindow::buildInputs()
{
    settingsGroup_ = new LcdSettingsGroup;

    auto* textFrame = shell::frame(QStringLiteral("Frame1"), tr("LCD text"));
    auto* textLayout = new QGridLayout(textFrame);
    uTleft = textField(QStringLiteral("uTleft"), 2);
    uTright = textField(QStringLiteral("uTright"), 2);
    for (QLineEdit* field : {uTleft, uTright}) {
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    }
    uTleft->setAccessibleName(tr("Lead"));
    uTright->setAccessibleName(tr("Follow"));
    textLayout->addWidget(caption(tr("Lead")), 0, 0);
    textLayout->addWidget(uTleft, 0, 1);
    textLayout->addWidget(caption(tr("Follow")), 1, 0);
    textLayout->addWidget(uTright, 1, 1);

    // The LCD strip: lead text, the character, follow text, on one green line.
    auto* previewHeading = caption(tr("Preview"));
    Preview
        = new PixelMatrix({.pixelSize = DotSize, .off = LcdGreen, .backingMargin = 4, .backing = LcdGreen});
    Preview->setObjectName(QStringLiteral("Preview"));
    tLeft = lcdText(QStringLiteral("tLeft"), Qt::AlignRight, Preview->height());
    tRight = lcdText(QStringLiteral("tRight"), Qt::AlignLeft, Preview->height());
    auto* lcdPanel = new QWidget;
    lcdPanel->setObjectName(QStringLiteral("Image2"));
    lcdPanel->setAutoFillBackground(true);
    QPalette panel = lcdPanel->palette();
    panel.setColor(QPalette::Window, LcdPanel);
    lcdPanel->setPalette(panel);
    auto* strip = new QHBoxLayout(lcdPanel);
    strip->setContentsMargins(14, 12, 14, 12);
    strip->setSpacing(0);
    strip->addWidget(tLeft);
    strip->addWidget(Preview);
    strip->addWidget(tRight);

    auto* gridFrame = shell::frame(QStringLiteral("Frame2"), tr("Grid"));
    cInvertAll = button(QStringLiteral("cInvertAll"), tr("Invert all"));
    cClear = button(QStringLiteral("cClear"), tr("Clear"));
    auto* gridButtons = new QVBoxLayout(gridFrame);
    gridButtons->addWidget(cInvertAll);
    gridButtons->addWidget(cClear);

    auto* cells = new QGridLayout;
    cells->setSpacing(0);
    for (int i = 0; i < CellCount; ++i) {
        chk[i] = new PixelMatrix({.columns = 1, .rows = 1, .pixelSize = CellSize, .pixelBorder = true});
        chk[i]->setObjectName(shell::indexedName(QStringLiteral("chk"), i));
        chk[i]->setCursor(Qt::PointingHandCursor);
        chk[i]->setAccessibleName(tr("Pixel row %1, column %2").arg(i / RowWidth).arg(i % RowWidth));
        cells->addWidget(chk[i], i / RowWidth, RowWidth - 1 - i % RowWidth); // column 0 at the right
    }
    cells->setColumnMinimumWidth(RowWidth, 10);
    for (int r = 0; r < RowCount; ++r) {
        lLine[r] = shell::caption(QStringLiteral("$00"), shell::indexedName(QStringLiteral("lLine"), r));
        cells->addWidget(lLine[r], r, RowWidth + 1);
    }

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
    top->addLayout(cells);
    top->addSpacing(12);
    top->addLayout(previewColumn, 1);
    return top;
}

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
    oChar = shell::optionArray(this, QStringLiteral("oChar"), slotNumbers);
    const QFont dataFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int k = 0; k < SlotCount; ++k) {
        Char[k] = new PixelMatrix({.pixelSize = DotSize, .backingMargin = 2, .backingBorder = true});
        Char[k]->setObjectName(QStringLiteral("Char%1").arg(k));
        tChar[k] = new QLineEdit;
        tChar[k]->setObjectName(shell::indexedName(QStringLiteral("tChar"), k));
        tChar[k]->setReadOnly(true);
        tChar[k]->setFocusPolicy(Qt::NoFocus);
        tChar[k]->setFont(dataFont);
        // Wide enough for the whole data text with room to spare.
        tChar[k]->setMinimumWidth(tChar[k]->fontMetrics().horizontalAdvance(
                                      QStringLiteral(", $00, $00, $00, $00, $00, $00, $00, $00"))
            + 16);
        tName[k] = codeTextField(shell::indexedName(QStringLiteral("tName"), k), dataFont);
        tName[k]->setAccessibleName(tr("Description of character %1").arg(k));
        tConstant[k] = codeTextField(shell::indexedName(QStringLiteral("tConstant"), k), dataFont);
        tConstant[k]->setAccessibleName(tr("Constant alias of character %1").arg(k));
        slotTable->addWidget(oChar->button(k), k + 1, 0);
        slotTable->addWidget(Char[k], k + 1, 1);
        slotTable->addWidget(tChar[k], k + 1, 2);
        slotTable->addWidget(tName[k], k + 1, 3);
        slotTable->addWidget(tConstant[k], k + 1, 4);
    }

    auto* resultsFrame = shell::frame(QStringLiteral("Frame3"), tr("Results"));
    cDeleteChar = button(QStringLiteral("cDeleteChar"), tr("Delete selected character"));
    cDeletedAll = button(QStringLiteral("cDeletedAll"), tr("Delete all"));
    cCopyClip = button(QStringLiteral("cCopyClip"), tr("Copy results to clipboard"));
    cInclude = new QCheckBox(tr("Include LCD Defines"));
    cInclude->setObjectName(QStringLiteral("cInclude"));
    auto* results = new QVBoxLayout(resultsFrame);
    results->addWidget(cDeleteChar);
    results->addWidget(cDeletedAll);
    results->addStretch();
    results->addWidget(cCopyClip);
    results->addWidget(cInclude);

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
    order.insert(order.end(), {uTleft, uTright, cInvertAll, cClear});
    for (int k = 0; k < SlotCount; ++k)
        order.push_back(oChar->button(k));
    for (int k = 0; k < SlotCount; ++k)
        order.insert(order.end(), {tName[k], tConstant[k]});
    order.insert(order.end(), {cDeleteChar, cDeletedAll, cCopyClip, cInclude});
    shell::tabChain(order);
}

void CustomCharacterWindow::connectInputs()
{
    for (int i = 0; i < CellCount; ++i)
        connect(chk[i], &PixelMatrix::clicked, this, [this, i] {
            designer_.toggleCell(i);
            showDesigner();
        });
    connect(oChar, &QButtonGroup::idClicked, this, [this](int k) {
        designer_.selectSlot(k);
        showDesigner();
    });
    for (int k = 0; k < SlotCount; ++k) {
        connect(tName[k], &QLineEdit::textEdited, this,
            [this, k](const QString& t) { designer_.setName(k, t.toStdString()); });
        connect(tConstant[k], &QLineEdit::textEdited, this,
            [this, k](const QString& t) { designer_.setAlias(k, t.toStdString()); });
    }
    const std::array<std::pair<QPushButton*, void (CharDesigner::*)()>, 4> edits {{
        {cInvertAll, &CharDesigner::invertAll},
        {cClear, &CharDesigner::clear},
        {cDeleteChar, &CharDesigner::deleteSelected},
        {cDeletedAll, &CharDesigner::deleteAll},
    }};
    for (const auto& [b, operation] : edits)
        connect(b, &QPushButton::clicked, this, [this, operation] {
            (designer_.*operation)();
            showDesigner();
        });
    connect(cCopyClip, &QPushButton::clicked, this, &CustomCharacterWindow::copyClip);
    connect(uTleft, &QLineEdit::textChanged, tLeft, &QLineEdit::setText);
    connect(uTright, &QLineEdit::textChanged, tRight, &QLineEdit::setText);
}

// Every slot empty and slot 0 selected, then the strip's texts. The settings
// group starts with its own values.
void CustomCharacterWindow::loadStartValues()
{
    designer_.clear();
    showDesigner();
    uTleft->setText(QStringLiteral("AB"));
    uTright->setText(QStringLiteral("CD"));
}

void CustomCharacterWindow::showDesigner()
{
    const Texts shown = texts(designer_);
    const Pattern& grid = designer_.grid();
    for (int i = 0; i < CellCount; ++i) {
        chk[i]->setPixel(0, grid[i]);
        chk[i]->setAccessibleDescription(grid[i] ? tr("on") : tr("off"));
    }
    Preview->setPattern(grid);
    for (int r = 0; r < RowCount; ++r)
        lLine[r]->setText(shell::qtext(shown.rowLabels[r]));
    for (int k = 0; k < SlotCount; ++k) {
        Char[k]->setPattern(designer_.pattern(k));
        showText(tChar[k], shown.characterData[k]);
        showText(tName[k], shown.descriptions[k]);
        showText(tConstant[k], shown.aliases[k]);
        tName[k]->setEnabled(shown.textsEditable[k]);
        tConstant[k]->setEnabled(shown.textsEditable[k]);
    }
    shell::option(oChar, designer_.curSlot())->setChecked(true);
}

void CustomCharacterWindow::copyClip() { shell::putOnClipboard(snippets::basic::lcdCode(codeSetup())); }

snippets::LcdSetup CustomCharacterWindow::codeSetup() const
{
    return setup(designer_, settingsGroup_->wiring(), cInclude->isChecked());
}

} // namespace brevant::lcdchar
