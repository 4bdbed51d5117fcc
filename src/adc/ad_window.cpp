// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "adc/ad_window.hpp"

#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/oscillator_field.hpp"
#include "shell/tool_windows.hpp"
#include "shell/window_kit.hpp"
#include "snippets/basic_adc.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brevant::adc {

using shell::EntryField;

AdWindow::AdWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fMinADTime"));

    auto* fOSC = shell::frame(QStringLiteral("fOSC"), tr("OSC(MHz)"));
    tOSC = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tOSC"));
    (new QVBoxLayout(fOSC))->addWidget(tOSC);

    auto* fImpedance = shell::frame(QStringLiteral("fImpedance"), tr("Source impedance"));
    tImpedance = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tImpedance"));
    cKohm = new QCheckBox(tr("K Ohm"));
    cKohm->setObjectName(QStringLiteral("cKohm"));
    auto* impedanceLayout = new QHBoxLayout(fImpedance);
    impedanceLayout->addWidget(tImpedance);
    impedanceLayout->addWidget(cKohm);

    auto* fResults = shell::frame(QStringLiteral("fResults"), tr("Results"));
    auto* resultsLayout = new QGridLayout(fResults);
    const std::array<QString, 3> captions {tr("A/D conversion clock (ADCS)  :"),
        tr("A/D acquistion time (ACQT) :"), tr("Min acquisition time :")};
    const std::array<const char*, 3> fieldNames {"tADClock", "tMinTad", "tMinTaq"};
    std::array<QLineEdit*, 3> fields {};
    for (int i = 0; i < 3; ++i) {
        tLabels[i] = shell::caption(captions[i], shell::indexedName(QStringLiteral("tLabels"), i));
        tLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields[i] = shell::resultField(QString::fromLatin1(fieldNames[i]));
        // The longest text of the three: the acquisition time of a pasted
        // astronomic impedance, 15 significant digits with a three-digit
        // exponent (no impedance makes it longer; the clock texts are shorter).
        fields[i]->setMinimumWidth(
            fields[i]->fontMetrics().horizontalAdvance(QStringLiteral("8.88888888888889E+307 uSec")) + 24);
        resultsLayout->addWidget(tLabels[i], i, 0);
        resultsLayout->addWidget(fields[i], i, 1);
    }
    tADClock = fields[0];
    tMinTad = fields[1];
    tMinTaq = fields[2];

    auto* fADCBits = shell::frame(QStringLiteral("fADCBits"), tr("ADC resolution"));
    auto* bitsLayout = new QHBoxLayout(fADCBits);
    const std::array<QString, 2> bitCaptions {tr("8 Bits"), tr("10 Bits")};
    for (int i = 0; i < 2; ++i) {
        oADCBits[i] = new QRadioButton(bitCaptions[i]);
        oADCBits[i]->setObjectName(shell::indexedName(QStringLiteral("oADCBits"), i));
        bitsLayout->addWidget(oADCBits[i]);
    }

    cCopyClip = new QPushButton(tr("Copy PBP DEFINEs to clipboard"));
    cCopyClip->setObjectName(QStringLiteral("cCopyClip"));
    cCopyClip->setMinimumSize(cCopyClip->sizeHint() + QSize(24, 8)); // room around the caption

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

    shell::tabStops({tADClock, tMinTad, tMinTaq});
    shell::tabChain(
        {tOSC, tImpedance, cKohm, tADClock, tMinTad, tMinTaq, cCopyClip, oADCBits[0], oADCBits[1]});

    connect(tOSC, &EntryField::validate, this, &AdWindow::onOscValidate);
    tOSC->setEnterMovesFocusTo(tImpedance);
    connect(tImpedance, &EntryField::validate, this, &AdWindow::onImpedanceValidate);
    tImpedance->setEnterMovesFocusTo(cKohm);
    connect(cKohm, &QCheckBox::clicked, this, &AdWindow::CalcAD);
    connect(cCopyClip, &QPushButton::clicked, this, &AdWindow::copyClicked);

    setWindowTitle(tr("A/D Calc"));
    tOSC->setText(QStringLiteral("20"));
    tImpedance->setText(QStringLiteral("10"));
    cKohm->setChecked(true);
    oADCBits[1]->setChecked(true);
    CalcAD();

    shell::fixSizeAndCentre(this);
}

void AdWindow::CalcAD()
{
    last_ = calculate({
        .oscMHz = shell::numberIn(tOSC),
        .impedance = shell::numberIn(tImpedance),
        .kiloOhm = cKohm->isChecked(),
    });
    const Texts shown = texts(last_);
    tADClock->setText(shell::qtext(shown.clock));
    tMinTad->setText(shell::qtext(shown.acquisitionTad));
    tMinTaq->setText(shell::qtext(shown.acquisitionTime));
}

void AdWindow::onOscValidate()
{
    shell::validateOscillator(*tOSC);
    CalcAD();
}

void AdWindow::onImpedanceValidate()
{
    if (const auto repaired = repairImpedance(shell::numberIn(tImpedance)))
        tImpedance->setText(shell::qtext(*repaired));
    CalcAD();
}

void AdWindow::copyClicked()
{
    shell::putOnClipboard(snippets::basic::adcDefines(setup(last_, oADCBits[0]->isChecked() ? 8 : 10)));
}

} // namespace brevant::adc
