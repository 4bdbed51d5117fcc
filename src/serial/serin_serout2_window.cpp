// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serin_serout2_window.hpp"

#include "codebar/code_bar.hpp"
#include "serial/baud_rate_group.hpp"
#include "serial/serial_form.hpp"
#include "serial/serin_serout2_calc.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/tool_windows.hpp"
#include "shell/window_kit.hpp"
#include "snippets/basic_serial.hpp"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace brevant::serial {

namespace {

// A frame of the options of group, laid out in the given order of ids.
QGroupBox* optionFrame(const QString& frameName, const QString& caption, const QButtonGroup* group,
    std::initializer_list<int> order)
{
    // Each id in order must exist in group, because QButtonGroup::button returns null for an
    // unknown one. The order given is the order on screen, which is how the parity frame shows
    // "None", "Even", "Odd" from {1, 2, 0}.
    QGroupBox* box = shell::frame(frameName, caption);
    auto* layout = new QVBoxLayout(box);
    for (int id : order)
        layout->addWidget(group->button(id));
    // Keeps the options at the top when the frame is taller than they need, as with the two-option
    // frames beside the three parity options.
    layout->addStretch();
    return box;
}

} // namespace

SerinSerout2Window::SerinSerout2Window(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fSerinSerout2"));
    setWindowTitle(tr("Serin2, Serout2 Calc"));
    // The order of these steps matters: buildInputs makes layout_, to which buildResults appends.
    // connectInputs and loadStartValues then use the widgets that both have made.
    buildInputs();
    buildResults();
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

void SerinSerout2Window::buildInputs()
{
    // Made without a parent; adding it to layout_ below hands it to the window.
    baudGroup = new BaudRateGroup(serinSerout2BaudRules());
    // The ids are the option indexes: 1 and 2, and for the parity 0 "Odd" too.
    outputGroup = shell::optionArray(this, QStringLiteral("oOutput"), {tr("Driven"), tr("Open")}, 1);
    conversionGroup
        = shell::optionArray(this, QStringLiteral("oConversion"), {tr("True"), tr("Inverted")}, 1);
    // These ids must stay equal to the values of serin2::Parity, because CalcMode casts the
    // checked id straight to that enum.
    parityGroup = shell::optionArray(this, QStringLiteral("oParity"), {tr("Odd"), tr("None"), tr("Even")});

    auto* options = new QHBoxLayout;
    options->addWidget(optionFrame(QStringLiteral("OutputFrame"), tr("Output"), outputGroup, {1, 2}));
    options->addWidget(
        optionFrame(QStringLiteral("ConversionFrame"), tr("Conversion"), conversionGroup, {1, 2}));
    options->addWidget(optionFrame(QStringLiteral("ParityFrame"), tr("Parity"), parityGroup, {1, 2, 0}));
    shell::option(outputGroup, 1)->setToolTip(tr("The pin drives both levels (mode bit 15 clear)"));
    shell::option(outputGroup, 2)
        ->setToolTip(tr("Open drain: the pin drives one level only (mode bit 15 set)"));
    shell::option(conversionGroup, 1)->setToolTip(tr("True levels, as a MAX232 needs (mode bit 14 clear)"));
    shell::option(conversionGroup, 2)
        ->setToolTip(tr("Inverted levels, for a direct RS-232 connection (mode bit 14 set)"));
    shell::option(parityGroup, 0)->setToolTip(tr("Odd parity (mode bit 13 set, with the odd-parity DEFINE)"));
    shell::option(parityGroup, 1)->setToolTip(tr("No parity (mode bit 13 clear)"));
    shell::option(parityGroup, 2)->setToolTip(tr("Even parity (mode bit 13 set)"));
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(baudGroup);
    layout_->addLayout(options);
}

void SerinSerout2Window::buildResults()
{
    auto* resultsFrame = shell::frame(QStringLiteral("ResultsFrame"), tr("Results"));
    QLabel* modeCaption = shell::caption(tr("Mode :"));
    // Six digits leave one to spare, as the largest mode that can appear is 65534.
    modeField = resultCell(QStringLiteral("tMode"), QStringLiteral("000000"));
    shell::drawLikeCaption(modeField);
    copyCodeButton = new QPushButton(tr("Copy the additional PBP DEFINE to clipboard"));
    copyCodeButton->setObjectName(QStringLiteral("cCopyClip"));
    copyCodeButton->setToolTip(tr("Copy the DEFINE that odd parity needs to the clipboard"));
    modeField->setToolTip(
        tr("The mode number: 1000000 / baud − 20, + 8192 for parity, + 16384 inverted, + 32768 open"));
    auto* results = new QHBoxLayout(resultsFrame);
    // The layout owns this spacer once it is added. The pointer is kept only so that showOddButton
    // can change its size policy.
    leftOfMode_ = new QSpacerItem(0, 0, QSizePolicy::Expanding);
    results->addSpacerItem(leftOfMode_);
    results->addWidget(modeCaption);
    results->addWidget(modeField);
    // With the button hidden, this stretch and the expanding spacer on the left share the free
    // width and so centre the mode. With the spacer fixed at zero width, this one takes all the
    // free width, putting the mode at the left and the button at the right.
    results->addStretch();
    results->addWidget(copyCodeButton);
    layout_->addWidget(resultsFrame);
    // Wide enough for the shown button, so that the window keeps its size.
    resultsFrame->setMinimumSize(resultsFrame->sizeHint());
    // SERIN2 and SEROUT2 drive a pin in software: no register takes a set-up.
    codebar::addCodeBar(layout_, settings_, {.generate = [](const devices::Device&, snippets::Dialect, int) {
        // The device, the dialect and the last argument are ignored, so each choice in the code
        // bar gets the same explanation and no generated set-up.
        return snippets::Generated {
            std::nullopt, tr("SERIN2/SEROUT2 runs in software: no registers to set up").toStdString()};
    }});
}

void SerinSerout2Window::connectInputs()
{
    connect(baudGroup, &BaudRateGroup::recalculate, this, &SerinSerout2Window::CalcMode);
    // idClicked comes from clicks and not from setChecked, so checking the start options in
    // loadStartValues does not reach CalcMode by this path.
    for (const QButtonGroup* group : {outputGroup, conversionGroup, parityGroup})
        connect(group, &QButtonGroup::idClicked, this, &SerinSerout2Window::CalcMode);
    // The DEFINE text does not depend on the mode or the rate, so nothing is read from the fields
    // when the button is clicked.
    connect(copyCodeButton, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(snippets::basic::serin2OddParity(), copyCodeButton); });
}

// The mode reads "mode" until the first calculation.
void SerinSerout2Window::loadStartValues()
{
    // Id 1 is "Driven", "True" and "None", the choices that add no flag to the mode. One option
    // per group has to be checked before CalcMode runs, since checkedId gives -1 for a group
    // without a choice, and that is no Parity value.
    for (const QButtonGroup* group : {outputGroup, conversionGroup, parityGroup})
        group->button(1)->setChecked(true);
    modeField->setText(tr("mode"));
    // Sets a definite state before the first calculation, because a result without a mode leaves
    // the button as it is. It has to come after buildResults, which measures the frame with the
    // button still in it.
    showOddButton(false);
    baudGroup->selectItem(DefaultBaudItem);
    CalcMode();
}

// Gathers the options, lets serin2 do the arithmetic and shows the texts. At 9600 baud, driven,
// true and without parity, 1000000 / 9600 - 20 is 84.17, so the mode is 84; choosing "Inverted"
// makes it 16468, and odd parity with true levels makes it 8276.
void SerinSerout2Window::CalcMode()
{
    const serin2::Texts shown = serin2::texts(serin2::calculate({.baud = baudGroup->wantedBaud(),
        .driven = outputGroup->checkedId() == 1,
        .trueLevels = conversionGroup->checkedId() == 1,
        .parity = static_cast<serin2::Parity>(parityGroup->checkedId())}));
    // Three cases: true shows the button, false hides it, and no value leaves it alone. At 10
    // baud, for example, the sum is at least 99980, so there is no mode: the field is emptied
    // while the button stays as the last valid result left it.
    if (shown.oddParityOffered)
        showOddButton(*shown.oddParityOffered);
    modeField->setText(shell::qtext(shown.mode));
}

void SerinSerout2Window::showOddButton(bool shown)
{
    // A spacer already in a layout does not announce a change of size, so the layout must be
    // invalidated below before the new policy takes effect.
    leftOfMode_->changeSize(0, 0, shown ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    copyCodeButton->setVisible(shown);
    // The button's parent is ResultsFrame, which took it over through its layout, so this is the
    // row holding the spacer.
    if (QLayout* results = copyCodeButton->parentWidget()->layout())
        results->invalidate();
}

} // namespace brevant::serial
