// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_window.hpp"

#include "codebar/code_bar.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"
#include "shell/unit_text.hpp"
#include "shell/window_kit.hpp"
#include "timer/timer_calc.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace brevant::timer {

using shell::EntryField;
using shell::option;

TimerWindow::TimerWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fTimer"));
    auto* layout = new QVBoxLayout(this);
    buildInputs(layout);
    buildResults(layout);
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

void TimerWindow::buildInputs(QVBoxLayout* layout)
{
    const shell::OscillatorInput osc
        = shell::oscillatorInput(QStringLiteral("fOSC"), tr("OSC(MHz)"), QStringLiteral("tOSC"), 8);
    tOSC = osc.field;

    auto* fType = shell::frame(QStringLiteral("fType"), tr("Type"));
    oType = shell::optionArray(this, QStringLiteral("oType"), {tr("8 Bits"), tr("16 Bits")}, 1);
    auto* typeLayout = new QVBoxLayout(fType);
    typeLayout->addWidget(option(oType, 1));
    typeLayout->addWidget(option(oType, 2));

    auto* fPreScaller = shell::frame(QStringLiteral("fPreScaller"), tr("Prescaler"));
    QStringList prescalers;
    for (int i = 0; i < 9; ++i)
        prescalers << QStringLiteral("1:%1").arg(1 << i);
    oPrescaller = shell::optionArray(this, QStringLiteral("oPrescaller"), prescalers);
    auto* prescalerLayout = new QGridLayout(fPreScaller);
    for (int i = 0; i < 9; ++i)
        prescalerLayout->addWidget(option(oPrescaller, i), i % 3, i / 3); // three columns of three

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

    auto* left = new QVBoxLayout;
    left->addWidget(osc.frame);
    left->addWidget(fType);
    auto* right = new QVBoxLayout;
    right->addWidget(fPreLoad);
    right->addWidget(reloadFrame);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(fPreScaller);
    top->addLayout(right);
    layout->addLayout(top);
}

void TimerWindow::buildResults(QVBoxLayout* layout)
{
    auto* fResults = shell::frame(QStringLiteral("fResults"), tr("Results"));
    auto* grid = new QGridLayout(fResults);
    // The longest text of each result for an oscillator from 31 kHz, the
    // slowest a PIC runs from, to the 64 MHz limit: the clock of 63.75 MHz,
    // the cycle of 31 kHz, 16 bits at 1:256 with preload 1 and reload 1 at
    // 31 kHz, and preload 254 with reload 1 at 12.1 MHz.
    const auto result = [&](int i, const QString& caption, const char* name, const char* longest) {
        return shell::captionedResult(grid, i / 2, (i % 2) * 2, caption, QString::fromLatin1(name),
            QString::fromLatin1(longest), shell::indexedName(QStringLiteral("Text3"), i));
    };
    tFosc = result(0, tr("Fosc :"), "tFosc", "15.9375 MHz");
    tTicks = result(1, tr("Ticks :"), "tTicks", "129.0323 uSec");
    tResults = result(2, tr("Interrupt each :"), "tResults", "2164769.1613 mSec");
    tFreq = result(3, tr("Frequency :"), "tFreq", "1008.333 KHz");
    layout->addWidget(fResults);
    codebar::addCodeBar(layout, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int) { return snippets::timerCode(codeSetup(), device, dialect); },
            .oscillatorMHz = [this] { return shell::numberIn(tOSC); }});
}

void TimerWindow::connectInputs()
{
    shell::tabChain(
        {tOSC, option(oType, 1), option(oPrescaller, 0), tPreLoad, scrollpreload, tReload, scrollreload});

    option(oType, 1)->setToolTip(tr("An 8-bit timer (TMR0): it overflows after 256 counts"));
    option(oType, 2)->setToolTip(tr("A 16-bit timer (TMR1): it overflows after 65536 counts"));
    for (QAbstractButton* prescaler : oPrescaller->buttons())
        prescaler->setToolTip(tr("The prescaler: the timer counts once every that many instruction cycles"));
    tPreLoad->setToolTip(
        tr("The value written to TMR0 or TMR1 after each overflow; the timer counts up from it"));
    scrollpreload->setToolTip(tr("Moves the preload by one"));
    tReload->setToolTip(
        tr("The instruction cycles the interrupt routine spends before it reloads the timer"));
    scrollreload->setToolTip(tr("Moves the reload cycles by one"));
    tFosc->setToolTip(tr("The instruction clock Fosc/4, which the timer counts"));
    tTicks->setToolTip(tr("One instruction cycle: 4 / Fosc"));
    tResults->setToolTip(tr("The interrupt interval: 4 / Fosc × prescaler × (256 or 65536 − preload) + "
                            "reload cycles × 4 / Fosc"));
    tFreq->setToolTip(tr("The interrupt frequency: 1 / interval"));

    shell::connectOscillator(tOSC, [this] { DoCalc(); });
    connect(tOSC, &EntryField::lostFocus, this, &TimerWindow::DoCalc);
    shell::bindScrollBar(tPreLoad, scrollpreload,
        {
            .repair = [this](double value) { return calculator::validatePreload(value, Is8Bit); },
            .textAt
            = [this](
                  int position) { return shell::plainText(calculator::preloadFromScroll(position, Is8Bit)); },
            .changed = [this] { DoCalc(); },
        });
    connect(tPreLoad, &EntryField::lostFocus, tPreLoad, &EntryField::runValidation);
    shell::bindScrollBar(tReload, scrollreload,
        {
            .repair = calculator::validateReload,
            .textAt = [](int position) { return shell::plainText(position); },
            .changed = [this] { DoCalc(); },
        });
    connect(oPrescaller, &QButtonGroup::idClicked, this, &TimerWindow::prescalerClicked);
    connect(oType, &QButtonGroup::idClicked, this, &TimerWindow::typeClicked);
}

// In the order the calculator has always opened in.
void TimerWindow::loadStartValues()
{
    setWindowTitle(tr("Timer calc"));
    tOSC->setText(QStringLiteral("4"));
    tPreLoad->setText(QStringLiteral("0"));
    option(oType, 1)->setChecked(true);
    option(oPrescaller, 0)->setChecked(true);
    PrescaleDiv = 1;
    Is8Bit = true;
    scrollpreload->setRange(calculator::preloadScrollMin(true), calculator::preloadScrollMax(true));
    scrollreload->setRange(1, 15);
    scrollreload->setValue(7);
    DoCalc();
}

void TimerWindow::DoCalc()
{
    last_ = calculator::calculate({
        .oscMHz = shell::numberIn(tOSC),
        .is8Bit = Is8Bit,
        .prescaleDiv = static_cast<double>(PrescaleDiv),
        .preload = shell::numberIn(tPreLoad),
        .reload = shell::numberIn(tReload),
    });
    const calculator::Texts out = calculator::texts(last_);
    tFosc->setText(shell::shownText(out.fosc));
    tTicks->setText(shell::shownText(out.ticks));
    tResults->setText(shell::shownText(out.interruptEach));
    tFreq->setText(shell::shownText(out.frequency));
}

snippets::TimerSetup TimerWindow::codeSetup() const { return calculator::setup(last_); }

void TimerWindow::prescalerClicked(int index)
{
    PrescaleDiv = 1 << index;
    DoCalc();
}

void TimerWindow::typeClicked(int id)
{
    Is8Bit = id == 1;
    if (!Is8Bit)
        option(oPrescaller, 0)->click(); // its rule sets PrescaleDiv to 1
    scrollpreload->setRange(calculator::preloadScrollMin(Is8Bit), calculator::preloadScrollMax(Is8Bit));
    scrollpreload->setValue(calculator::preloadScrollMin(Is8Bit));
    tPreLoad->setText(QStringLiteral("0"));
    DoCalc();
}

} // namespace brevant::timer
