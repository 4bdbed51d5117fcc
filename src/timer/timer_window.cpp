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

// connectInputs has to run before loadStartValues: the reload field gets no start text of its own
// and is filled only when its bound bar moves to 7. The results must exist by then too, since the
// start values end in a calculation.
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
    oscillatorField = osc.field;

    auto* typeFrame = shell::frame(QStringLiteral("fType"), tr("Type"));
    // The ids start at 1 here, so 1 is the 8-bit type and 2 the 16-bit type; typeClicked tests for
    // id 1.
    typeGroup = shell::optionArray(this, QStringLiteral("oType"), {tr("8 Bits"), tr("16 Bits")}, 1);
    auto* typeLayout = new QVBoxLayout(typeFrame);
    typeLayout->addWidget(option(typeGroup, 1));
    typeLayout->addWidget(option(typeGroup, 2));

    auto* prescalerFrame = shell::frame(QStringLiteral("fPreScaller"), tr("Prescaler"));
    QStringList prescalers;
    // The id of each button is the exponent of its divisor, from 1 << 0 = 1 to 1 << 8 = 256.
    // prescalerClicked uses the same shift to get from the id back to the divisor.
    for (int i = 0; i < 9; ++i)
        prescalers << QStringLiteral("1:%1").arg(1 << i);
    prescalerGroup = shell::optionArray(this, QStringLiteral("oPrescaller"), prescalers);
    auto* prescalerLayout = new QGridLayout(prescalerFrame);
    for (int i = 0; i < 9; ++i)
        prescalerLayout->addWidget(option(prescalerGroup, i), i % 3, i / 3); // three columns of three

    auto* preloadFrame = shell::frame(QStringLiteral("fPreLoad"), tr("Pre-Load (decimal)"));
    preloadField = shell::entry(EntryField::Kind::Whole, QStringLiteral("tPreLoad"), 5);
    preloadScroll = shell::scrollBar(QStringLiteral("scrollpreload"));
    auto* preloadLayout = new QVBoxLayout(preloadFrame);
    preloadLayout->addWidget(preloadField);
    preloadLayout->addWidget(preloadScroll);

    auto* reloadFrame = shell::frame(QStringLiteral("Frame1"), tr("Re-load (instr cycle)"));
    reloadField = shell::entry(EntryField::Kind::Whole, QStringLiteral("tReload"), 2);
    reloadScroll = shell::scrollBar(QStringLiteral("scrollreload"));
    auto* reloadLayout = new QVBoxLayout(reloadFrame);
    reloadLayout->addWidget(reloadField);
    reloadLayout->addWidget(reloadScroll);

    auto* left = new QVBoxLayout;
    left->addWidget(osc.frame);
    left->addWidget(typeFrame);
    auto* right = new QVBoxLayout;
    right->addWidget(preloadFrame);
    right->addWidget(reloadFrame);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(prescalerFrame);
    top->addLayout(right);
    layout->addLayout(top);
}

void TimerWindow::buildResults(QVBoxLayout* layout)
{
    auto* resultsFrame = shell::frame(QStringLiteral("fResults"), tr("Results"));
    auto* grid = new QGridLayout(resultsFrame);
    // The longest text of each result for an oscillator from 31 kHz, the
    // slowest a PIC runs from, to the 64 MHz limit: the clock of 63.75 MHz,
    // the cycle of 31 kHz, 16 bits at 1:256 with preload 1 and reload 1 at
    // 31 kHz, and preload 254 with reload 1 at 12.1 MHz.
    const auto result = [&](int i, const QString& caption, const char* name, const char* longest) {
        // Two results share a row, and each one starts two grid columns after the one before it:
        // result 3 goes to row 1, column 2.
        return shell::captionedResult(grid, i / 2, (i % 2) * 2, caption, QString::fromLatin1(name),
            QString::fromLatin1(longest), shell::indexedName(QStringLiteral("Text3"), i));
    };
    // The interrupt sample is (65536 − 1) × 256 + 1 = 16776961 cycles of 129.032 uSec. The
    // frequency sample is (256 − 254) × 1 + 1 = 3 cycles of a 12.1 / 4 = 3.025 MHz clock, which
    // gives 1.008333 MHz.
    clockField = result(0, tr("Fosc :"), "tFosc", "15.9375 MHz");
    tickField = result(1, tr("Ticks :"), "tTicks", "129.0323 uSec");
    interruptField = result(2, tr("Interrupt each :"), "tResults", "2164769.1613 mSec");
    frequencyField = result(3, tr("Frequency :"), "tFreq", "1008.333 KHz");
    layout->addWidget(resultsFrame);
    // There is a single setup and so no list of choices; the choice number handed to the callback
    // is ignored.
    codebar::addCodeBar(layout, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int) { return snippets::timerCode(codeSetup(), device, dialect); },
            .oscillatorMHz = [this] { return shell::numberIn(oscillatorField); }});
}

void TimerWindow::connectInputs()
{
    shell::tabChain({oscillatorField, option(typeGroup, 1), option(prescalerGroup, 0), preloadField,
        preloadScroll, reloadField, reloadScroll});

    option(typeGroup, 1)->setToolTip(tr("An 8-bit timer (TMR0): it overflows after 256 counts"));
    option(typeGroup, 2)->setToolTip(tr("A 16-bit timer (TMR1): it overflows after 65536 counts"));
    for (QAbstractButton* prescaler : prescalerGroup->buttons())
        prescaler->setToolTip(tr("The prescaler: the timer counts once every that many instruction cycles"));
    preloadField->setToolTip(
        tr("The value written to TMR0 or TMR1 after each overflow; the timer counts up from it"));
    preloadScroll->setToolTip(tr("Moves the preload by one"));
    reloadField->setToolTip(
        tr("The instruction cycles the interrupt routine spends before it reloads the timer"));
    reloadScroll->setToolTip(tr("Moves the reload cycles by one"));
    clockField->setToolTip(tr("The instruction clock Fosc/4, which the timer counts"));
    tickField->setToolTip(tr("One instruction cycle: 4 / Fosc"));
    interruptField->setToolTip(tr("The interrupt interval: 4 / Fosc × prescaler × (256 or 65536 − preload) + "
                                  "reload cycles × 4 / Fosc"));
    frequencyField->setToolTip(tr("The interrupt frequency: 1 / interval"));

    shell::connectOscillator(oscillatorField, [this] { DoCalc(); });
    connect(oscillatorField, &EntryField::lostFocus, this, &TimerWindow::DoCalc);
    // Both rules look up Is8Bit when they are called, so after a change of type the same binding
    // repairs and converts for the new counter length without being set up again.
    shell::bindScrollBar(preloadField, preloadScroll,
        {
            .repair = [this](double value) { return calculator::validatePreload(value, Is8Bit); },
            .textAt
            = [this](
                  int position) { return shell::plainText(calculator::preloadFromScroll(position, Is8Bit)); },
            .changed = [this] { DoCalc(); },
        });
    // Leaving the preload field runs its validation too, so an entry the rule does not accept is
    // repaired at that point.
    connect(preloadField, &EntryField::lostFocus, preloadField, &EntryField::runValidation);
    // The reload rule does not depend on the counter length, so a plain function is enough here.
    shell::bindScrollBar(reloadField, reloadScroll,
        {
            .repair = calculator::validateReload,
            .textAt = [](int position) { return shell::plainText(position); },
            .changed = [this] { DoCalc(); },
        });
    // idClicked comes from user clicks and from click(), but not from setChecked. typeClicked
    // relies on the first, and loadStartValues has to set PrescaleDiv and Is8Bit by hand because
    // of the second.
    connect(prescalerGroup, &QButtonGroup::idClicked, this, &TimerWindow::prescalerClicked);
    connect(typeGroup, &QButtonGroup::idClicked, this, &TimerWindow::typeClicked);
}

// In the order the calculator has always opened in.
void TimerWindow::loadStartValues()
{
    setWindowTitle(tr("Timer calc"));
    oscillatorField->setText(QStringLiteral("4"));
    preloadField->setText(QStringLiteral("0"));
    option(typeGroup, 1)->setChecked(true);
    option(prescalerGroup, 0)->setChecked(true);
    PrescaleDiv = 1;
    // This has to be set before the range below: a new range can move the bar, and the text rule
    // of the bar reads Is8Bit.
    Is8Bit = true;
    preloadScroll->setRange(calculator::preloadScrollMin(true), calculator::preloadScrollMax(true));
    reloadScroll->setRange(1, 15);
    // Moving the bar also writes "7" into the reload field, which has had no text until now.
    reloadScroll->setValue(7);
    DoCalc();
}

// Counter length and divisor come from Is8Bit and PrescaleDiv, not from the buttons, so a handler
// has to update these members before it calls this. The result goes into last_ before any text is
// shown, because the code bar builds its code from last_ through codeSetup.
void TimerWindow::DoCalc()
{
    last_ = calculator::calculate({
        .oscMHz = shell::numberIn(oscillatorField),
        .is8Bit = Is8Bit,
        .prescaleDiv = static_cast<double>(PrescaleDiv),
        .preload = shell::numberIn(preloadField),
        .reload = shell::numberIn(reloadField),
    });
    const calculator::Texts out = calculator::texts(last_);
    clockField->setText(shell::shownText(out.fosc));
    tickField->setText(shell::shownText(out.ticks));
    interruptField->setText(shell::shownText(out.interruptEach));
    frequencyField->setText(shell::shownText(out.frequency));
}

snippets::TimerSetup TimerWindow::codeSetup() const { return calculator::setup(last_); }

void TimerWindow::prescalerClicked(int index)
{
    // Button 3, for example, gives 1 << 3 = 8, the divisor of 1:8.
    PrescaleDiv = 1 << index;
    DoCalc();
}

void TimerWindow::typeClicked(int id)
{
    // Set first, because the click, the range and the bar movement below all lead to code that
    // reads it.
    Is8Bit = id == 1;
    // click() reaches prescalerClicked even when 1:1 is already checked. It also calculates once
    // with the old preload, which the last DoCalc below replaces. A change to 16 bits thus starts
    // at 1:1, while a change to 8 bits keeps the chosen prescaler.
    if (!Is8Bit)
        option(prescalerGroup, 0)->click(); // its rule sets PrescaleDiv to 1
    preloadScroll->setRange(calculator::preloadScrollMin(Is8Bit), calculator::preloadScrollMax(Is8Bit));
    preloadScroll->setValue(calculator::preloadScrollMin(Is8Bit));
    // The bar sends no change when it already stands at its minimum, so the text is reset here on
    // its own; otherwise a preload of the former type could stay in the field.
    preloadField->setText(QStringLiteral("0"));
    DoCalc();
}

} // namespace brevant::timer
