// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/eusart_window.hpp"

#include "codebar/code_bar.hpp"
#include "codebar/code_settings.hpp"
#include "serial/baud_rate_group.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/serial_form.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"
#include "shell/window_kit.hpp"
#include "snippets/basic_serial.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::serial {

EusartWindow::EusartWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fEUSART"));
    setWindowTitle(tr("EUSART Calc"));
    buildInputs();
    buildResults();
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

void EusartWindow::buildInputs()
{
    const shell::OscillatorInput osc = oscillatorInput();
    fOSC = osc.field;
    baudGroup = new BaudRateGroup(eusartBaudRules());
    auto* top = new QHBoxLayout;
    top->addWidget(osc.frame);
    top->addWidget(baudGroup);
    layout_ = new QVBoxLayout(this);
    layout_->addLayout(top);
}

void EusartWindow::buildResults()
{
    auto* results = new QHBoxLayout;
    results->addWidget(results8Frame());
    results->addWidget(results16Frame());
    layout_->addLayout(results);
    layout_->addWidget(finalFrame());
    codebar::addCodeBar(layout_, settings_,
        {.generate =
                [this](const devices::Device& device, snippets::Dialect dialect, int) {
                    if (tfSPBRG->text().isEmpty())
                        return snippets::Generated {
                            std::nullopt, tr("No baud rate setting to set up").toStdString()};
                    return snippets::eusartCode(setup(), device, dialect);
                },
            .oscillatorMHz = [this] { return shell::numberIn(fOSC); }});
}

void EusartWindow::enterRate(const QString& oscMHz, const QString& baud)
{
    fOSC->setText(oscMHz);
    fOSC->runValidation();
    baudGroup->enterRate(baud);
}

void EusartWindow::connectInputs()
{
    shell::tabChain({fOSC, baudGroup->field(), baudGroup->kbaudBox()});
    shell::connectOscillator(
        fOSC, [this] { CalcEUSART(); }, baudGroup->field());
    connect(baudGroup, &BaudRateGroup::recalculate, this, &EusartWindow::CalcEUSART);
    connect(&settings_, &codebar::CodeSettings::changed, this, &EusartWindow::CalcEUSART);
    connect(dropBRG16, &QComboBox::activated, this, &EusartWindow::brg16LocationPicked);
    connect(cCopyRegister, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(snippets::basic::eusartRegisters(setup()), cCopyRegister); });
    connect(CopyClip, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(snippets::basic::eusartDefines(setup()), CopyClip); });
}

// The buttons wait for a calculation to enable them.
void EusartWindow::loadStartValues()
{
    setCopyButtonsEnabled(false);
    fOSC->setText(QStringLiteral("20"));
    baudGroup->selectItem(DefaultBaudItem);
    CalcEUSART();
}

QGroupBox* EusartWindow::results8Frame()
{
    auto* box = shell::frame(QStringLiteral("Results8Frame"), tr("Results BRG16=0"));
    QGridLayout* rows = brg16Off.buildRows();
    auto* best = shell::frame(QStringLiteral("BestMatch8Frame"), tr("Best match"));
    best->setLayout(brg16Off.buildBest(tr("Calc baud :")));

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addWidget(best);
    return box;
}

QGroupBox* EusartWindow::results16Frame()
{
    auto* box = results16 = shell::frame(QStringLiteral("Results16Frame"), tr("Results BRG16=1"));
    auto* rows = new QGridLayout;
    headings(rows, {tr("SPBRGH"), tr("SPBRG"), tr("Calc baud"), tr("Error %")});
    rowCaption(rows, 1, tr("BRGH = 0"));
    rowCaption(rows, 2, tr("BRGH = 1"));
    for (int i = 0; i < 2; ++i) {
        // The high byte stands left of the low byte, as SPBRGH:SPBRG is read.
        rows->addWidget(
            tSPBRG16_0[i] = resultCell(shell::indexedName(QStringLiteral("tSPBRG16_0"), i), ByteSample), 1,
            2 - i);
        rows->addWidget(
            tSPBRG16_1[i] = resultCell(shell::indexedName(QStringLiteral("tSPBRG16_1"), i), ByteSample), 2,
            2 - i);
    }
    rows->addWidget(tCalcBaud16_0 = resultCell(QStringLiteral("tCalcBaud16_0"), BaudSample), 1, 3);
    rows->addWidget(tERR16_0 = resultCell(QStringLiteral("tERR16_0"), ErrorSample16), 1, 4);
    rows->addWidget(tCalcBaud16_1 = resultCell(QStringLiteral("tCalcBaud16_1"), BaudSample), 2, 3);
    rows->addWidget(tERR16_1 = resultCell(QStringLiteral("tERR16_1"), ErrorSample16), 2, 4);

    auto* best = shell::frame(QStringLiteral("BestMatch16Frame"), tr("Best match"));
    auto* grid = new QGridLayout(best);
    trERR16
        = shell::captionedResult(grid, 0, 0, tr("Error % :"), QStringLiteral("trERR16"), BestErrorSample16);
    trCalcBaud16
        = shell::captionedResult(grid, 0, 2, tr("Calc baud :"), QStringLiteral("trCalcBaud16"), BaudSample);
    trSPBRG16[0] = shell::captionedResult(
        grid, 1, 0, tr("SPBRG :"), shell::indexedName(QStringLiteral("trSPBRG16"), 0), ByteSample);
    trSPBRG16[1] = shell::captionedResult(
        grid, 1, 2, tr("SPBRGH :"), shell::indexedName(QStringLiteral("trSPBRG16"), 1), ByteSample);
    trSPBRGH16 = shell::captionedResult(grid, 2, 0, tr("BRGH :"), QStringLiteral("trSPBRGH16"), ByteSample);

    tSPBRG16_0[0]->setToolTip(
        tr("SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0"));
    tSPBRG16_0[1]->setToolTip(
        tr("SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0"));
    tSPBRG16_1[0]->setToolTip(
        tr("SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1"));
    tSPBRG16_1[1]->setToolTip(
        tr("SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1"));
    tCalcBaud16_0->setToolTip(tr("The baud rate with BRG16 = 1, BRGH = 0: Fosc / (16 × (SPBRGH:SPBRG + 1))"));
    tCalcBaud16_1->setToolTip(tr("The baud rate with BRG16 = 1, BRGH = 1: Fosc / (4 × (SPBRGH:SPBRG + 1))"));
    tERR16_0->setToolTip(tr("The error with BRG16 = 1, BRGH = 0: (calc baud − baud) / baud"));
    tERR16_1->setToolTip(tr("The error with BRG16 = 1, BRGH = 1: (calc baud − baud) / baud"));
    trERR16->setToolTip(tr("The error of the best match with BRG16 = 1"));
    trCalcBaud16->setToolTip(tr("The baud rate the best match with BRG16 = 1 gives"));
    trSPBRG16[0]->setToolTip(tr("The value for SPBRG of the best match with BRG16 = 1"));
    trSPBRG16[1]->setToolTip(tr("The value for SPBRGH of the best match with BRG16 = 1"));
    trSPBRGH16->setToolTip(tr("The value for BRGH of the best match with BRG16 = 1"));

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addWidget(best);
    return box;
}

QGroupBox* EusartWindow::finalFrame()
{
    auto* box = shell::frame(QStringLiteral("FinalBestMatchFrame"), tr("Final best match"));
    auto* grid = new QGridLayout;
    tfERR = shell::captionedResult(grid, 0, 0, tr("Error % :"), QStringLiteral("tfERR"), BestErrorSample16);
    tfCalcBaud
        = shell::captionedResult(grid, 0, 2, tr("Calc baud :"), QStringLiteral("tfCalcBaud"), BaudSample);
    tfSPBRG = shell::captionedResult(grid, 0, 4, tr("SPBRG :"), QStringLiteral("tfSPBRG"), ByteSample);
    TSPBRGH = shell::captionedResult(grid, 1, 0, tr("SPBRGH :"), QStringLiteral("TSPBRGH"), ByteSample);
    tfBRGH = shell::captionedResult(grid, 1, 2, tr("BRGH :"), QStringLiteral("tfBRGH"), ByteSample);
    tfBRG16 = shell::captionedResult(grid, 1, 4, tr("BRG16 :"), QStringLiteral("tfBRG16"), ByteSample);
    tfERR->setToolTip(
        tr("The error of the final best match, of BRG16 = 0 and BRG16 = 1 the one with the smaller error"));
    tfCalcBaud->setToolTip(tr("The baud rate the final best match gives"));
    tfSPBRG->setToolTip(tr("The value for SPBRG of the final best match"));
    TSPBRGH->setToolTip(tr("The value for SPBRGH of the final best match"));
    tfBRGH->setToolTip(tr("The value for BRGH (TXSTA bit 2) of the final best match"));
    tfBRG16->setToolTip(tr("The value for BRG16 of the final best match"));

    // A typed location is used as typed by the next copy; it is not added to the list.
    dropBRG16 = shell::editableList(
        QStringLiteral("dropBRG16"), {QStringLiteral("BAUDCON.3"), QStringLiteral("BAUDCTL.3")});
    dropBRG16->setMinimumContentsLength(12);
    dropBRG16->setToolTip(
        tr("The register bit that holds BRG16 in the copied code: BAUDCON.3, BAUDCTL.3 or one typed"));
    dropBRG16->setCurrentIndex(0);
    // When its editor finishes (Enter, or the focus leaving) with a typed text
    // equal to an item, the list makes that item current and reports it as
    // activated. That is typing, which enables nothing: only the list's own
    // picks (popup, arrow keys, wheel) are left to report activated.
    QObject::disconnect(dropBRG16->lineEdit(), &QLineEdit::editingFinished, dropBRG16, nullptr);
    QLabel* location = shell::caption(tr("BRG16 location"));
    location->setBuddy(dropBRG16);
    auto* controls = new QHBoxLayout;
    controls->addWidget(location);
    controls->addWidget(dropBRG16);
    controls->addStretch();
    controls->addLayout(copyButtons(cCopyRegister, CopyClip));

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(grid);
    layout->addLayout(controls);
    return box;
}

void EusartWindow::CalcEUSART()
{
    const devices::Device& device = settings_.device();
    const bool brg16 = devices::calculationRules(device).brg16Modes;
    results16->setEnabled(brg16);
    results16->setTitle(brg16 ? tr("Results BRG16=1")
                              : tr("Results BRG16=1: not on %1").arg(shell::qtext(std::string(device.name))));
    const eusart::Result r = eusart::calculate({.oscMHz = shell::numberIn(fOSC),
        .baud = baudGroup->wantedBaud(),
        .kbaud = baudGroup->kbaud(),
        .hasBrg16 = brg16});
    const eusart::Texts t = eusart::texts(r);

    // Every outcome writes every field: without a result they all empty.
    for (int i = 0; i < 2; ++i) {
        const eusart::ModeTexts& m = t.modes[static_cast<std::size_t>(i)];
        brg16Off.showRow(i, m.spbrg, m.calcBaud, m.error);
    }
    const std::array<std::array<QLineEdit*, 4>, 2> rows16 {{
        {tSPBRG16_0[1], tSPBRG16_0[0], tCalcBaud16_0, tERR16_0},
        {tSPBRG16_1[1], tSPBRG16_1[0], tCalcBaud16_1, tERR16_1},
    }};
    for (std::size_t i = 0; i < 2; ++i) {
        const eusart::ModeTexts& m = t.modes[i + 2];
        rows16[i][0]->setText(shell::qtext(m.spbrgh));
        rows16[i][1]->setText(shell::qtext(m.spbrg));
        rows16[i][2]->setText(shell::qtext(m.calcBaud));
        rows16[i][3]->setText(shell::qtext(m.error));
    }
    brg16Off.showBest(t.best8.error, t.best8.calcBaud, t.best8.spbrg, t.best8.brgh);
    trERR16->setText(shell::qtext(t.best16.error));
    trCalcBaud16->setText(shell::qtext(t.best16.calcBaud));
    trSPBRG16[0]->setText(shell::qtext(t.best16.spbrg));
    trSPBRG16[1]->setText(shell::qtext(t.best16.spbrgh));
    trSPBRGH16->setText(shell::qtext(t.best16.brgh));
    tfERR->setText(shell::qtext(t.final.error));
    tfCalcBaud->setText(shell::qtext(t.final.calcBaud));
    tfSPBRG->setText(shell::qtext(t.final.spbrg));
    TSPBRGH->setText(shell::qtext(t.final.spbrgh));
    tfBRGH->setText(shell::qtext(t.final.brgh));
    tfBRG16->setText(shell::qtext(t.final.brg16));
    for (QLineEdit* error : {tERR16_0, tERR16_1, trERR16, tfERR})
        flagError(error);

    const eusart::Enabling enabling = eusart::enablingAfter(r.outcome, dropBRG16->currentText().isEmpty());
    dropBRG16->setEnabled(enabling.location);
    if (enabling.copyButtons)
        setCopyButtonsEnabled(*enabling.copyButtons);
}

void EusartWindow::brg16LocationPicked()
{
    if (!dropBRG16->currentText().isEmpty())
        setCopyButtonsEnabled(true);
}

void EusartWindow::setCopyButtonsEnabled(bool enabled)
{
    cCopyRegister->setEnabled(enabled);
    CopyClip->setEnabled(enabled);
}

// The final best match as it stands, whatever calculated it.
snippets::EusartSetup EusartWindow::setup() const
{
    const eusart::FinalTexts shown {.error = tfERR->text().toStdString(),
        .calcBaud = tfCalcBaud->text().toStdString(),
        .spbrg = tfSPBRG->text().toStdString(),
        .spbrgh = TSPBRGH->text().toStdString(),
        .brgh = tfBRGH->text().toStdString(),
        .brg16 = tfBRG16->text().toStdString()};
    return eusart::setup(shown, dropBRG16->currentText().toStdString(), baudGroup->baudText(),
        fOSC->text().toStdString(), baudGroup->kbaud());
}

} // namespace brevant::serial
