// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "adc/ad_window.hpp"

#include "codebar/code_bar.hpp"
#include "codebar/code_settings.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"
#include "shell/unit_text.hpp"
#include "shell/window_kit.hpp"
#include "snippets/basic_adc.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brevant::adc {

using shell::EntryField;

// The order of the steps matters: layOut places widgets the two build steps created,
// loadStartValues needs the fields, and the size is fixed last, when everything is in place. The
// settings are kept by reference and must outlive the window.
AdWindow::AdWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fMinADTime"));
    setWindowTitle(tr("A/D Calc"));
    buildInputs();
    buildResults();
    layOut();
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

// The frames are created without a parent here; layOut hands them to the window through its
// layouts.
void AdWindow::buildInputs()
{
    const shell::OscillatorInput osc
        = shell::oscillatorInput(QStringLiteral("fOSC"), tr("OSC(MHz)"), QStringLiteral("tOSC"));
    oscillatorFrame = osc.frame;
    oscillatorField = osc.field;

    impedanceFrame = shell::frame(QStringLiteral("fImpedance"), tr("Source impedance"));
    impedanceField = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tImpedance"));
    kohmBox = new QCheckBox(tr("K Ohm"));
    kohmBox->setObjectName(QStringLiteral("cKohm"));
    auto* impedanceLayout = new QHBoxLayout(impedanceFrame);
    impedanceLayout->addWidget(impedanceField);
    impedanceLayout->addWidget(kohmBox);
}

void AdWindow::buildResults()
{
    resultsFrame = shell::frame(QStringLiteral("fResults"), tr("Results"));
    // Each row holds a caption and its read-out; the widest text is passed along for every field,
    // so the three are treated alike.
    auto* grid = new QGridLayout(resultsFrame);
    // The longest text of the three: the acquisition time of a pasted
    // astronomic impedance, 15 significant digits with a three-digit exponent
    // (no impedance makes it longer; the clock texts are shorter).
    const QString widest = QStringLiteral("8.88888888888889E+307 uSec");
    conversionClockField = shell::captionedResult(
        grid, 0, 0, tr("A/D conversion clock (ADCS)  :"), QStringLiteral("tADClock"), widest);
    acquisitionTadField = shell::captionedResult(
        grid, 1, 0, tr("A/D acquistion time (ACQT) :"), QStringLiteral("tMinTad"), widest);
    minAcquisitionField
        = shell::captionedResult(grid, 2, 0, tr("Min acquisition time :"), QStringLiteral("tMinTaq"), widest);
    // Fetches the captions back from column 0 of the grid to name them. The cast result is used
    // unchecked, so each of the three rows must keep a QLabel in that column.
    for (int row = 0; row < 3; ++row) {
        resultCaptions[row] = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
        resultCaptions[row]->setObjectName(shell::indexedName(QStringLiteral("tLabels"), row));
    }

    // The resolution is read only by the copy button, so it stands with it.
    resolutionFrame = shell::frame(QStringLiteral("fADCBits"), tr("ADC resolution"));
    // The ids follow the order of this list, and codeSetup takes id 0 as 8 bits; reordering the
    // captions would change the copied resolution.
    resolutionGroup = shell::optionArray(this, QStringLiteral("oADCBits"), {tr("8 Bits"), tr("10 Bits")});
    auto* bitsLayout = new QHBoxLayout(resolutionFrame);
    for (QAbstractButton* option : resolutionGroup->buttons())
        bitsLayout->addWidget(option);
    copyDefinesButton = new QPushButton(tr("Copy PBP DEFINEs to clipboard"));
    copyDefinesButton->setObjectName(QStringLiteral("cCopyClip"));
    copyDefinesButton->setMinimumSize(
        copyDefinesButton->sizeHint() + QSize(24, 8)); // room around the caption

    impedanceField->setToolTip(
        tr("The impedance of the analog source, in ohms or, with K Ohm, in kilo-ohms"));
    kohmBox->setToolTip(tr("The impedance is in kilo-ohms"));
    conversionClockField->setToolTip(
        tr("The fastest conversion clock Fosc / divisor with Tad of at least 1.6 uSec, and its ADCS bits"));
    acquisitionTadField->setToolTip(
        tr("The acquisition time in Tad for the ACQT bits: the first setting above Tacq / Tad"));
    minAcquisitionField->setToolTip(
        tr("The minimum acquisition time Tacq = (source impedance + 1 kOhm) × 840 pF + 1 uSec, rounded up"));
    for (QAbstractButton* option : resolutionGroup->buttons())
        option->setToolTip(tr("The resolution the copied DEFINEs set: 8 or 10 bits"));
    copyDefinesButton->setToolTip(tr("Copy the ADC settings as PIC BASIC PRO DEFINE lines to the clipboard"));
}

// Stacks three rows, inputs, results, then resolution and copy button, with the code bar added
// after them. Adding the rows to the window's own layout also makes the window the parent of their
// widgets.
void AdWindow::layOut()
{
    auto* top = new QHBoxLayout;
    top->addWidget(oscillatorFrame);
    top->addWidget(impedanceFrame, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(resolutionFrame);
    bottom->addStretch(1);
    bottom->addWidget(copyDefinesButton, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(resultsFrame);
    layout->addLayout(bottom);
    // Both callbacks run later and read the window at that moment. The generated code comes from
    // the last calculation through codeSetup, whereas the oscillator is read straight from its
    // field. The unnamed int argument is not needed for this tool.
    codebar::addCodeBar(layout, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int) { return snippets::adcCode(codeSetup(), device, dialect); },
            .oscillatorMHz = [this] { return shell::numberIn(oscillatorField); }});

    shell::tabStops({conversionClockField, acquisitionTadField, minAcquisitionField});
    // The chain runs through inputs, results and copy button before the two resolution options,
    // which differs from the order on screen, where the options stand left of the button.
    shell::tabChain({oscillatorField, impedanceField, kohmBox, conversionClockField, acquisitionTadField,
        minAcquisitionField, copyDefinesButton, shell::option(resolutionGroup, 0),
        shell::option(resolutionGroup, 1)});
}

// Every input that changes the shown results leads to CalcAD. The resolution options are left
// unconnected, since they alter only the code, not the three texts.
void AdWindow::connectInputs()
{
    shell::connectOscillator(
        oscillatorField, [this] { CalcAD(); }, impedanceField);
    connect(impedanceField, &EntryField::validate, this, &AdWindow::onImpedanceValidate);
    impedanceField->setEnterMovesFocusTo(kohmBox);
    // The clicked signal comes from the user's action, not from setChecked, so setting the box in
    // loadStartValues starts no calculation.
    connect(kohmBox, &QCheckBox::clicked, this, &AdWindow::CalcAD);
    connect(copyDefinesButton, &QPushButton::clicked, this, &AdWindow::copyClicked);
    // A device with two ADCS bits has fewer clocks.
    connect(&settings_, &codebar::CodeSettings::changed, this, &AdWindow::CalcAD);
}

// Sets the fields first and calculates once at the end. With 20 MHz and 10 kOhm, Tacq is 11000 ×
// 840 / 1000000 + 1 = 10.24, rounded up to 11 uSec. Dmin is 64 / (40 / 20) = 32, so the clock is
// Fosc/32 with a Tad of 1.6 uSec; 11 / 1.6 = 6.875 lies above the step of 6 and gives 8 Tad.
void AdWindow::loadStartValues()
{
    oscillatorField->setText(QStringLiteral("20"));
    impedanceField->setText(QStringLiteral("10"));
    kohmBox->setChecked(true);
    shell::option(resolutionGroup, 1)->setChecked(true);
    CalcAD();
}

void AdWindow::CalcAD()
{
    // The result is replaced as a whole and the texts are made from it, so what is copied later
    // matches what is shown. The number of ADCS bits is taken afresh from the chosen device each
    // time.
    last_ = calculate({
        .oscMHz = shell::numberIn(oscillatorField),
        .impedance = shell::numberIn(impedanceField),
        .kiloOhm = kohmBox->isChecked(),
        .adcsBits = devices::calculationRules(settings_.device()).adcsBits,
    });
    const Texts shown = texts(last_);
    conversionClockField->setText(shell::qtext(shown.clock));
    acquisitionTadField->setText(shell::qtext(shown.acquisitionTad));
    minAcquisitionField->setText(shell::shownText(shown.acquisitionTime));
}

// The repaired text must be in the field before CalcAD reads it: an empty field becomes "1" and is
// calculated as 1. CalcAD also runs when nothing was repaired, because this is how a newly typed
// impedance reaches the results.
void AdWindow::onImpedanceValidate()
{
    if (const auto repaired = repairImpedance(shell::numberIn(impedanceField)))
        impedanceField->setText(shell::qtext(*repaired));
    CalcAD();
}

// Writes out the kept result, not a new reading of the fields; only the resolution is read at this
// moment.
void AdWindow::copyClicked()
{
    shell::putOnClipboard(snippets::basic::adcDefines(codeSetup()), copyDefinesButton);
}

// The resolution is read only when a copy asks for it.
snippets::AdcSetup AdWindow::codeSetup() const
{
    // Anything but id 0 counts as 10 bits, also the -1 that a button group returns when no option
    // is checked.
    const int bits = resolutionGroup->checkedId() == 0 ? 8 : 10;
    return setup(last_, bits);
}

} // namespace brevant::adc
