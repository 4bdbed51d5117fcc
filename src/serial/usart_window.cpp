// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/usart_window.hpp"

#include "codebar/code_bar.hpp"
#include "serial/baud_rate_group.hpp"
#include "serial/serial_form.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"
#include "shell/window_kit.hpp"
#include "snippets/basic_serial.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::serial {

UsartWindow::UsartWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fUSART"));
    setWindowTitle(tr("USART Calc"));
    // buildInputs makes layout_ and buildResults appends to it. Signals are connected and start
    // values loaded only once every field exists, because CalcUSART writes to all the result
    // fields.
    buildInputs();
    buildResults();
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

void UsartWindow::buildInputs()
{
    // The frame goes into the layout, while the field inside it is kept for reading the frequency
    // later.
    const shell::OscillatorInput osc = oscillatorInput();
    oscillatorField = osc.field;
    baudGroup = new BaudRateGroup(usartBaudRules());
    auto* top = new QHBoxLayout;
    top->addWidget(osc.frame);
    top->addWidget(baudGroup);
    layout_ = new QVBoxLayout(this);
    layout_->addLayout(top);
}

void UsartWindow::buildResults()
{
    auto* resultsFrame = shell::frame(QStringLiteral("ResultsFrame"), tr("Results"));
    // buildRows and buildBest also fill the field pointers in brghPair, so both must have run
    // before CalcUSART shows anything.
    resultsFrame->setLayout(brghPair.buildRows());

    auto* bestFrame = shell::frame(QStringLiteral("BestMatchFrame"), tr("Best match"));
    auto* bestLayout = new QVBoxLayout(bestFrame);
    bestLayout->addLayout(brghPair.buildBest(tr("Calc Baud :")));
    // The two members are passed by reference and point to the new buttons afterwards;
    // connectInputs relies on that.
    bestLayout->addLayout(copyButtons(copyRegistersButton, copyCodeButton));

    layout_->addWidget(resultsFrame);
    layout_->addWidget(bestFrame);
    // Both callbacks capture this and work when called: the code comes from the last result
    // through setup(), whereas the oscillator value is read from the field at that moment.
    codebar::addCodeBar(layout_, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int) { return snippets::usartCode(setup(), device, dialect); },
            .oscillatorMHz = [this] { return shell::numberIn(oscillatorField); }});
}

void UsartWindow::enterRate(const QString& oscMHz, const QString& baud)
{
    oscillatorField->setText(oscMHz);
    // Setting a line edit's text from code does not count as the user finishing an edit, so the
    // confirmation has to be run explicitly. The rate follows last, so that the calculation it
    // leads to already reads the new oscillator value.
    oscillatorField->runValidation();
    baudGroup->enterRate(baud);
}

void UsartWindow::connectInputs()
{
    shell::tabChain({oscillatorField, baudGroup->field(), baudGroup->kbaudBox()});
    shell::connectOscillator(
        oscillatorField, [this] { CalcUSART(); }, baudGroup->field());
    connect(baudGroup, &BaudRateGroup::recalculate, this, &UsartWindow::CalcUSART);
    // setup() is called inside the handler, at each click, so the copied text follows the latest
    // calculation and not the state when the signal was connected.
    connect(copyRegistersButton, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(snippets::basic::usartRegisters(setup()), copyRegistersButton); });
    connect(copyCodeButton, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(snippets::basic::usartDefines(setup()), copyCodeButton); });
}

// The buttons wait for the first calculation.
void UsartWindow::loadStartValues()
{
    copyRegistersButton->setEnabled(false);
    copyCodeButton->setEnabled(false);
    // The oscillator and the rate must both be in place before CalcUSART reads them. That call
    // also enables the two copy buttons again.
    oscillatorField->setText(QStringLiteral("20"));
    baudGroup->selectItem(DefaultBaudItem);
    CalcUSART();
}

// The result is kept whole in last_, so that the copy buttons and the code bar use the same
// numbers as the fields show, without calculating again.
void UsartWindow::CalcUSART()
{
    last_ = usart::calculate({.oscMHz = shell::numberIn(oscillatorField),
        .baud = baudGroup->wantedBaud(),
        .kbaud = baudGroup->kbaud()});
    const usart::Texts shown = usart::texts(last_);
    // The index is the BRGH value itself, both in the array of texts and for showRow.
    for (int i = 0; i < 2; ++i) {
        const usart::SettingTexts& row = shown.brgh[static_cast<std::size_t>(i)];
        brghPair.showRow(i, row.spbrg, row.calcBaud, row.error);
    }
    brghPair.showBest(shown.best.error, shown.best.calcBaud, shown.best.spbrg, shown.bestBrgh);
    copyRegistersButton->setEnabled(true);
    copyCodeButton->setEnabled(true);
}

// Recalculates nothing: the numbers are those of last_, and the field texts are added for the
// snippet's comment.
snippets::UsartSetup UsartWindow::setup() const
{
    return usart::setup(last_, baudGroup->baudText(), oscillatorField->text().toStdString());
}

} // namespace brevant::serial
