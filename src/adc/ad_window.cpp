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

void AdWindow::buildInputs()
{
    const shell::OscillatorInput osc
        = shell::oscillatorInput(QStringLiteral("fOSC"), tr("OSC(MHz)"), QStringLiteral("tOSC"));
    fOSC = osc.frame;
    tOSC = osc.field;

    fImpedance = shell::frame(QStringLiteral("fImpedance"), tr("Source impedance"));
    tImpedance = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tImpedance"));
    cKohm = new QCheckBox(tr("K Ohm"));
    cKohm->setObjectName(QStringLiteral("cKohm"));
    auto* impedanceLayout = new QHBoxLayout(fImpedance);
    impedanceLayout->addWidget(tImpedance);
    impedanceLayout->addWidget(cKohm);
}

void AdWindow::buildResults()
{
    fResults = shell::frame(QStringLiteral("fResults"), tr("Results"));
    auto* grid = new QGridLayout(fResults);
    // The longest text of the three: the acquisition time of a pasted
    // astronomic impedance, 15 significant digits with a three-digit exponent
    // (no impedance makes it longer; the clock texts are shorter).
    const QString widest = QStringLiteral("8.88888888888889E+307 uSec");
    tADClock = shell::captionedResult(
        grid, 0, 0, tr("A/D conversion clock (ADCS)  :"), QStringLiteral("tADClock"), widest);
    tMinTad = shell::captionedResult(
        grid, 1, 0, tr("A/D acquistion time (ACQT) :"), QStringLiteral("tMinTad"), widest);
    tMinTaq
        = shell::captionedResult(grid, 2, 0, tr("Min acquisition time :"), QStringLiteral("tMinTaq"), widest);
    for (int row = 0; row < 3; ++row) {
        tLabels[row] = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
        tLabels[row]->setObjectName(shell::indexedName(QStringLiteral("tLabels"), row));
    }

    // The resolution is read only by the copy button, so it stands with it.
    fADCBits = shell::frame(QStringLiteral("fADCBits"), tr("ADC resolution"));
    oADCBits = shell::optionArray(this, QStringLiteral("oADCBits"), {tr("8 Bits"), tr("10 Bits")});
    auto* bitsLayout = new QHBoxLayout(fADCBits);
    for (QAbstractButton* option : oADCBits->buttons())
        bitsLayout->addWidget(option);
    cCopyClip = new QPushButton(tr("Copy PBP DEFINEs to clipboard"));
    cCopyClip->setObjectName(QStringLiteral("cCopyClip"));
    cCopyClip->setMinimumSize(cCopyClip->sizeHint() + QSize(24, 8)); // room around the caption

    tImpedance->setToolTip(tr("The impedance of the analog source, in ohms or, with K Ohm, in kilo-ohms"));
    cKohm->setToolTip(tr("The impedance is in kilo-ohms"));
    tADClock->setToolTip(
        tr("The fastest conversion clock Fosc / divisor with Tad of at least 1.6 uSec, and its ADCS bits"));
    tMinTad->setToolTip(
        tr("The acquisition time in Tad for the ACQT bits: the first setting above Tacq / Tad"));
    tMinTaq->setToolTip(
        tr("The minimum acquisition time Tacq = (source impedance + 1 kOhm) × 840 pF + 1 uSec, rounded up"));
    for (QAbstractButton* option : oADCBits->buttons())
        option->setToolTip(tr("The resolution the copied DEFINEs set: 8 or 10 bits"));
    cCopyClip->setToolTip(tr("Copy the ADC settings as PIC BASIC PRO DEFINE lines to the clipboard"));
}

void AdWindow::layOut()
{
    auto* top = new QHBoxLayout;
    top->addWidget(fOSC);
    top->addWidget(fImpedance, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fADCBits);
    bottom->addStretch(1);
    bottom->addWidget(cCopyClip, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fResults);
    layout->addLayout(bottom);
    codebar::addCodeBar(layout, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int) { return snippets::adcCode(codeSetup(), device, dialect); },
            .oscillatorMHz = [this] { return shell::numberIn(tOSC); }});

    shell::tabStops({tADClock, tMinTad, tMinTaq});
    shell::tabChain({tOSC, tImpedance, cKohm, tADClock, tMinTad, tMinTaq, cCopyClip,
        shell::option(oADCBits, 0), shell::option(oADCBits, 1)});
}

void AdWindow::connectInputs()
{
    shell::connectOscillator(
        tOSC, [this] { CalcAD(); }, tImpedance);
    connect(tImpedance, &EntryField::validate, this, &AdWindow::onImpedanceValidate);
    tImpedance->setEnterMovesFocusTo(cKohm);
    connect(cKohm, &QCheckBox::clicked, this, &AdWindow::CalcAD);
    connect(cCopyClip, &QPushButton::clicked, this, &AdWindow::copyClicked);
    // A device with two ADCS bits has fewer clocks.
    connect(&settings_, &codebar::CodeSettings::changed, this, &AdWindow::CalcAD);
}

void AdWindow::loadStartValues()
{
    tOSC->setText(QStringLiteral("20"));
    tImpedance->setText(QStringLiteral("10"));
    cKohm->setChecked(true);
    shell::option(oADCBits, 1)->setChecked(true);
    CalcAD();
}

void AdWindow::CalcAD()
{
    last_ = calculate({
        .oscMHz = shell::numberIn(tOSC),
        .impedance = shell::numberIn(tImpedance),
        .kiloOhm = cKohm->isChecked(),
        .adcsBits = devices::calculationRules(settings_.device()).adcsBits,
    });
    const Texts shown = texts(last_);
    tADClock->setText(shell::qtext(shown.clock));
    tMinTad->setText(shell::qtext(shown.acquisitionTad));
    tMinTaq->setText(shell::shownText(shown.acquisitionTime));
}

void AdWindow::onImpedanceValidate()
{
    if (const auto repaired = repairImpedance(shell::numberIn(tImpedance)))
        tImpedance->setText(shell::qtext(*repaired));
    CalcAD();
}

void AdWindow::copyClicked() { shell::putOnClipboard(snippets::basic::adcDefines(codeSetup()), cCopyClip); }

// The resolution is read only when a copy asks for it.
snippets::AdcSetup AdWindow::codeSetup() const
{
    const int bits = oADCBits->checkedId() == 0 ? 8 : 10;
    return setup(last_, bits);
}

} // namespace brevant::adc
