// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_window.hpp"

#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/oscillator_field.hpp"
#include "shell/tool_windows.hpp"
#include "timer/timer_calc.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace brevant::timer {

using shell::EntryField;

TimerWindow::TimerWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fTimer"));

    auto* fOSC = shell::frame(QStringLiteral("fOSC"), tr("OSC(MHz)"));
    tOSC = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tOSC"), 8);
    (new QVBoxLayout(fOSC))->addWidget(tOSC);

    auto* fType = shell::frame(QStringLiteral("fType"), tr("Type"));
    auto* typeLayout = new QVBoxLayout(fType);
    const std::array<QString, 3> typeCaptions {QString(), tr("8 Bits"), tr("16 Bits")};
    for (int i = 1; i <= 2; ++i) {
        oType[i] = new QRadioButton(typeCaptions[i]);
        oType[i]->setObjectName(shell::indexedName(QStringLiteral("oType"), i));
        typeLayout->addWidget(oType[i]);
    }

    auto* fPreScaller = shell::frame(QStringLiteral("fPreScaller"), tr("Prescaler"));
    auto* prescalerLayout = new QGridLayout(fPreScaller);
    for (int i = 0; i < 9; ++i) {
        oPrescaller[i] = new QRadioButton(QStringLiteral("1:%1").arg(1 << i));
        oPrescaller[i]->setObjectName(shell::indexedName(QStringLiteral("oPrescaller"), i));
        prescalerLayout->addWidget(oPrescaller[i], i % 3, i / 3); // three columns of three
    }

    auto* fPreLoad = shell::frame(QStringLiteral("fPreLoad"), tr("Pre-Load (decimal)"));
    tPreLoad = shell::entry(EntryField::Kind::Whole, QStringLiteral("tPreLoad"), 5);
    scrollpreload = shell::scrollBar(QStringLiteral("scrollpreload"));
    auto* preloadLayout = new QVBoxLayout(fPreLoad);
    preloadLayout->addWidget(tPreLoad);
    preloadLayout->addWidget(scrollpreload);

    auto* reloadFrame = shell::frame(QStringLiteral("Frame1"), tr("Re-load (instr cycle)"));
    tReload = shell::entry(EntryField::Kind::Whole, QStringLiteral("tReload"), 2);
    scrollreload = shell::scrollBar(QStringLiteral("scrollreload"));
    auto* reloadLayout = new QVBoxLayout(reloadFrame);
    reloadLayout->addWidget(tReload);
    reloadLayout->addWidget(scrollreload);

    auto* fResults = shell::frame(QStringLiteral("fResults"), tr("Results"));
    auto* resultsLayout = new QGridLayout(fResults);
    const std::array<QString, 4> captions {
        tr("Fosc :"), tr("Ticks :"), tr("Interrupt each :"), tr("Frequency :")};
    const std::array<const char*, 4> fieldNames {"tFosc", "tTicks", "tResults", "tFreq"};
    // The longest text of each result for an oscillator from 31 kHz, the
    // slowest a PIC runs from, to the 64 MHz limit: the clock of 63.75 MHz,
    // the cycle of 31 kHz, 16 bits at 1:256 with preload 1 and reload 1 at
    // 31 kHz, and preload 254 with reload 1 at 12.1 MHz.
    const std::array<QString, 4> longest {QStringLiteral("15.9375 MHz"), QStringLiteral("129.0323 uSec"),
        QStringLiteral("2164769.1613 mSec"), QStringLiteral("1008.333 KHz")};
    std::array<QLineEdit*, 4> fields {};
    for (int i = 0; i < 4; ++i) {
        resultCaptions[i] = shell::caption(captions[i], shell::indexedName(QStringLiteral("Text3"), i));
        resultCaptions[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields[i] = shell::resultField(QString::fromLatin1(fieldNames[i]));
        fields[i]->setMinimumWidth(fields[i]->fontMetrics().horizontalAdvance(longest[i]) + 16);
        resultsLayout->addWidget(resultCaptions[i], i / 2, (i % 2) * 2);
        resultsLayout->addWidget(fields[i], i / 2, (i % 2) * 2 + 1);
    }
    tFosc = fields[0];
    tTicks = fields[1];
    tResults = fields[2];
    tFreq = fields[3];

    auto* left = new QVBoxLayout;
    left->addWidget(fOSC);
    left->addWidget(fType);
    auto* right = new QVBoxLayout;
    right->addWidget(fPreLoad);
    right->addWidget(reloadFrame);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(fPreScaller);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fResults);

    setTabOrder(tOSC, oType[1]);
    setTabOrder(oType[1], oPrescaller[0]);
    setTabOrder(oPrescaller[0], tPreLoad);
    setTabOrder(tPreLoad, scrollpreload);
    setTabOrder(scrollpreload, tReload);
    setTabOrder(tReload, scrollreload);

    connect(tOSC, &EntryField::validate, this, [this] {
        shell::validateOscillator(*tOSC);
        DoCalc();
    });
    connect(tOSC, &EntryField::lostFocus, this, &TimerWindow::DoCalc);
    connect(tPreLoad, &EntryField::validate, this, &TimerWindow::onPreLoadValidate);
    connect(tPreLoad, &EntryField::lostFocus, tPreLoad, &EntryField::runValidation);
    connect(tReload, &EntryField::validate, this, &TimerWindow::onReloadValidate);
    for (int i = 0; i < 9; ++i)
        connect(oPrescaller[i], &QRadioButton::clicked, this, [this, i] { prescalerClicked(i); });
    for (int i = 1; i <= 2; ++i)
        connect(oType[i], &QRadioButton::clicked, this, &TimerWindow::typeClicked);
    connect(scrollpreload, &QScrollBar::valueChanged, this, &TimerWindow::preloadScrolled);
    connect(scrollreload, &QScrollBar::valueChanged, this, &TimerWindow::reloadScrolled);

    // Start-up, in the order the calculator has always opened in.
    setWindowTitle(tr("Timer calc"));
    tOSC->setText(QStringLiteral("4"));
    tPreLoad->setText(QStringLiteral("0"));
    oType[1]->setChecked(true);
    oPrescaller[0]->setChecked(true);
    PrescaleDiv = 1;
    Is8Bit = true;
    scrollpreload->setRange(calculator::preloadScrollMin(true), calculator::preloadScrollMax(true));
    scrollreload->setRange(1, 15);
    scrollreload->setValue(7);
    DoCalc();

    shell::fixSizeAndCentre(this);
}

void TimerWindow::DoCalc()
{
    const calculator::Texts out = calculator::texts(calculator::calculate({
        .oscMHz = shell::numberIn(tOSC),
        .is8Bit = Is8Bit,
        .prescaleDiv = static_cast<double>(PrescaleDiv),
        .preload = shell::numberIn(tPreLoad),
        .reload = shell::numberIn(tReload),
    }));
    tFosc->setText(shell::qtext(out.fosc));
    tTicks->setText(shell::qtext(out.ticks));
    tResults->setText(shell::qtext(out.interruptEach));
    tFreq->setText(shell::qtext(out.frequency));
}

void TimerWindow::onPreLoadValidate()
{
    const shell::Repair r = calculator::validatePreload(shell::numberIn(tPreLoad), Is8Bit);
    if (r.text)
        tPreLoad->setText(shell::qtext(*r.text));
    // Rewrites the text through preloadScrolled only if the position changes.
    scrollpreload->setValue(r.scrollPosition);
    DoCalc();
}

void TimerWindow::onReloadValidate()
{
    const shell::Repair r = calculator::validateReload(shell::numberIn(tReload));
    if (r.text)
        tReload->setText(shell::qtext(*r.text));
    scrollreload->setValue(r.scrollPosition);
    DoCalc();
}

void TimerWindow::prescalerClicked(int index)
{
    PrescaleDiv = 1 << index;
    DoCalc();
}

void TimerWindow::typeClicked()
{
    if (oType[2]->isChecked()) {
        oPrescaller[0]->click(); // its rule sets PrescaleDiv to 1
        Is8Bit = false;
    } else {
        Is8Bit = true;
    }
    scrollpreload->setRange(calculator::preloadScrollMin(Is8Bit), calculator::preloadScrollMax(Is8Bit));
    scrollpreload->setValue(calculator::preloadScrollMin(Is8Bit));
    tPreLoad->setText(QStringLiteral("0"));
    DoCalc();
}

void TimerWindow::preloadScrolled(int position)
{
    tPreLoad->setText(shell::qtext(shell::plainText(calculator::preloadFromScroll(position, Is8Bit))));
    DoCalc();
}

void TimerWindow::reloadScrolled(int position)
{
    tReload->setText(shell::qtext(shell::plainText(position)));
    DoCalc();
}

} // namespace brevant::timer
