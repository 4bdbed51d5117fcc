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

// The build steps depend on each other: buildInputs creates layout_, which buildResults appends
// to, and connectInputs uses widgets made by both. loadStartValues runs the first calculation,
// which writes to every result field, so it has to come after all of them. The size is fixed last,
// once the contents are complete.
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

// The baud group and the top row are created without a parent. Adding the row to layout_, which
// belongs to this window, makes the window their owner.
void EusartWindow::buildInputs()
{
    const shell::OscillatorInput osc = oscillatorInput();
    oscillatorField = osc.field;
    baudGroup = new BaudRateGroup(eusartBaudRules());
    auto* top = new QHBoxLayout;
    top->addWidget(osc.frame);
    top->addWidget(baudGroup);
    layout_ = new QVBoxLayout(this);
    layout_->addLayout(top);
}

// The two callbacks given to the code bar read the fields when they are called, not when the bar
// is built, so a generated snippet follows whatever the window shows at that moment.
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
                    // eusart::texts leaves the final SPBRG empty when no result was calculated, so
                    // an empty field here means there is nothing to set up. The caller then gets a
                    // message instead of code made from blank texts.
                    if (finalSpbrgField->text().isEmpty())
                        return snippets::Generated {
                            std::nullopt, tr("No baud rate setting to set up").toStdString()};
                    return snippets::eusartCode(setup(), device, dialect);
                },
            .oscillatorMHz = [this] { return shell::numberIn(oscillatorField); }});
}

// The oscillator is set and validated before the rate, so that any calculation the rate sets off
// already reads the new clock.
void EusartWindow::enterRate(const QString& oscMHz, const QString& baud)
{
    oscillatorField->setText(oscMHz);
    oscillatorField->runValidation();
    baudGroup->enterRate(baud);
}

// Whichever input changes, CalcEUSART reads all inputs again from their widgets, so no signal has
// to carry a value.
void EusartWindow::connectInputs()
{
    shell::tabChain({oscillatorField, baudGroup->field(), baudGroup->kbaudBox()});
    shell::connectOscillator(
        oscillatorField, [this] { CalcEUSART(); }, baudGroup->field());
    connect(baudGroup, &BaudRateGroup::recalculate, this, &EusartWindow::CalcEUSART);
    // A new device may gain or lose BRG16, which adds or removes modes 3 and 4 and can change the
    // final best match even though no field was edited.
    connect(&settings_, &codebar::CodeSettings::changed, this, &EusartWindow::CalcEUSART);
    // QComboBox sends activated for a choice made by the user, not for setCurrentIndex, so
    // preselecting an item in code does not reach this slot.
    connect(brg16LocationList, &QComboBox::activated, this, &EusartWindow::brg16LocationPicked);
    // setup() runs inside the lambda, at the click, so a location typed just before is included
    // without another calculation.
    connect(copyRegistersButton, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(snippets::basic::eusartRegisters(setup()), copyRegistersButton); });
    connect(copyCodeButton, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(snippets::basic::eusartDefines(setup()), copyCodeButton); });
}

// The buttons wait for a calculation to enable them.
void EusartWindow::loadStartValues()
{
    setCopyButtonsEnabled(false);
    // The clock has to be in place before a rate is selected, because selecting one may already
    // calculate.
    oscillatorField->setText(QStringLiteral("20"));
    baudGroup->selectItem(DefaultBaudItem);
    // Calculates explicitly, so the opening state does not rest on whether the selection above
    // emitted recalculate.
    CalcEUSART();
}

QGroupBox* EusartWindow::results8Frame()
{
    auto* box = shell::frame(QStringLiteral("Results8Frame"), tr("Results BRG16=0"));
    QGridLayout* rows = brg16Off.buildRows();
    auto* best = shell::frame(QStringLiteral("BestMatch8Frame"), tr("Best match"));
    // buildBest returns a grid without an owner; setLayout hands it to the frame.
    best->setLayout(brg16Off.buildBest(tr("Calc baud :")));

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(rows);
    // The stretch takes up spare height above the best match. The BRG16 = 1 frame does the same,
    // so the two best-match boxes end at the same lower edge.
    layout->addStretch();
    layout->addWidget(best);
    return box;
}

QGroupBox* EusartWindow::results16Frame()
{
    // The box is also kept in results16, because CalcEUSART disables it and changes its title for
    // a device without BRG16.
    auto* box = results16 = shell::frame(QStringLiteral("Results16Frame"), tr("Results BRG16=1"));
    auto* rows = new QGridLayout;
    headings(rows, {tr("SPBRGH"), tr("SPBRG"), tr("Calc baud"), tr("Error %")});
    rowCaption(rows, 1, tr("BRGH = 0"));
    rowCaption(rows, 2, tr("BRGH = 1"));
    // Column 0 holds the row captions, so i = 1 (SPBRGH) lands in column 1 and i = 0 (SPBRG) in
    // column 2, under the headings set above. Changing the order of either means changing the
    // other.
    for (int i = 0; i < 2; ++i) {
        // The high byte stands left of the low byte, as SPBRGH:SPBRG is read.
        rows->addWidget(
            spbrg16Fields0[i] = resultCell(shell::indexedName(QStringLiteral("tSPBRG16_0"), i), ByteSample),
            1, 2 - i);
        rows->addWidget(
            spbrg16Fields1[i] = resultCell(shell::indexedName(QStringLiteral("tSPBRG16_1"), i), ByteSample),
            2, 2 - i);
    }
    rows->addWidget(calcBaud16Field0 = resultCell(QStringLiteral("tCalcBaud16_0"), BaudSample), 1, 3);
    rows->addWidget(error16Field0 = resultCell(QStringLiteral("tERR16_0"), ErrorSample16), 1, 4);
    rows->addWidget(calcBaud16Field1 = resultCell(QStringLiteral("tCalcBaud16_1"), BaudSample), 2, 3);
    rows->addWidget(error16Field1 = resultCell(QStringLiteral("tERR16_1"), ErrorSample16), 2, 4);

    auto* best = shell::frame(QStringLiteral("BestMatch16Frame"), tr("Best match"));
    auto* grid = new QGridLayout(best);
    bestError16Field
        = shell::captionedResult(grid, 0, 0, tr("Error % :"), QStringLiteral("trERR16"), BestErrorSample16);
    bestCalcBaud16Field
        = shell::captionedResult(grid, 0, 2, tr("Calc baud :"), QStringLiteral("trCalcBaud16"), BaudSample);
    bestSpbrg16Fields[0] = shell::captionedResult(
        grid, 1, 0, tr("SPBRG :"), shell::indexedName(QStringLiteral("trSPBRG16"), 0), ByteSample);
    bestSpbrg16Fields[1] = shell::captionedResult(
        grid, 1, 2, tr("SPBRGH :"), shell::indexedName(QStringLiteral("trSPBRG16"), 1), ByteSample);
    // Despite its object name this field shows the BRGH bit, "0" or "1"; the high byte is in
    // bestSpbrg16Fields[1].
    bestBrgh16Field
        = shell::captionedResult(grid, 2, 0, tr("BRGH :"), QStringLiteral("trSPBRGH16"), ByteSample);

    spbrg16Fields0[0]->setToolTip(
        tr("SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0"));
    spbrg16Fields0[1]->setToolTip(
        tr("SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0"));
    spbrg16Fields1[0]->setToolTip(
        tr("SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1"));
    spbrg16Fields1[1]->setToolTip(
        tr("SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1"));
    calcBaud16Field0->setToolTip(
        tr("The baud rate with BRG16 = 1, BRGH = 0: Fosc / (16 × (SPBRGH:SPBRG + 1))"));
    calcBaud16Field1->setToolTip(
        tr("The baud rate with BRG16 = 1, BRGH = 1: Fosc / (4 × (SPBRGH:SPBRG + 1))"));
    // flagError remembers the tooltip it finds on its first call for a field and builds all later
    // ones from it. The error fields therefore need their tooltips before the first CalcEUSART;
    // one set afterwards would be overwritten.
    error16Field0->setToolTip(tr("The error with BRG16 = 1, BRGH = 0: (calc baud − baud) / baud"));
    error16Field1->setToolTip(tr("The error with BRG16 = 1, BRGH = 1: (calc baud − baud) / baud"));
    bestError16Field->setToolTip(tr("The error of the best match with BRG16 = 1"));
    bestCalcBaud16Field->setToolTip(tr("The baud rate the best match with BRG16 = 1 gives"));
    bestSpbrg16Fields[0]->setToolTip(tr("The value for SPBRG of the best match with BRG16 = 1"));
    bestSpbrg16Fields[1]->setToolTip(tr("The value for SPBRGH of the best match with BRG16 = 1"));
    bestBrgh16Field->setToolTip(tr("The value for BRGH of the best match with BRG16 = 1"));

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addWidget(best);
    return box;
}

// These fields are more than a display: setup() reads them back as the source for copied and
// generated code, so their texts must stay in the form eusart::setup can parse.
QGroupBox* EusartWindow::finalFrame()
{
    auto* box = shell::frame(QStringLiteral("FinalBestMatchFrame"), tr("Final best match"));
    auto* grid = new QGridLayout;
    finalErrorField
        = shell::captionedResult(grid, 0, 0, tr("Error % :"), QStringLiteral("tfERR"), BestErrorSample16);
    finalCalcBaudField
        = shell::captionedResult(grid, 0, 2, tr("Calc baud :"), QStringLiteral("tfCalcBaud"), BaudSample);
    finalSpbrgField
        = shell::captionedResult(grid, 0, 4, tr("SPBRG :"), QStringLiteral("tfSPBRG"), ByteSample);
    finalSpbrghField
        = shell::captionedResult(grid, 1, 0, tr("SPBRGH :"), QStringLiteral("TSPBRGH"), ByteSample);
    finalBrghField = shell::captionedResult(grid, 1, 2, tr("BRGH :"), QStringLiteral("tfBRGH"), ByteSample);
    finalBrg16Field
        = shell::captionedResult(grid, 1, 4, tr("BRG16 :"), QStringLiteral("tfBRG16"), ByteSample);
    finalErrorField->setToolTip(
        tr("The error of the final best match, of BRG16 = 0 and BRG16 = 1 the one with the smaller error"));
    finalCalcBaudField->setToolTip(tr("The baud rate the final best match gives"));
    finalSpbrgField->setToolTip(tr("The value for SPBRG of the final best match"));
    finalSpbrghField->setToolTip(tr("The value for SPBRGH of the final best match"));
    finalBrghField->setToolTip(tr("The value for BRGH (TXSTA bit 2) of the final best match"));
    finalBrg16Field->setToolTip(tr("The value for BRG16 of the final best match"));

    // A typed location is used as typed by the next copy; it is not added to the list.
    brg16LocationList = shell::editableList(
        QStringLiteral("dropBRG16"), {QStringLiteral("BAUDCON.3"), QStringLiteral("BAUDCTL.3")});
    // Leaves room for names somewhat longer than the nine characters of the two listed items.
    brg16LocationList->setMinimumContentsLength(12);
    brg16LocationList->setToolTip(
        tr("The register bit that holds BRG16 in the copied code: BAUDCON.3, BAUDCTL.3 or one typed"));
    brg16LocationList->setCurrentIndex(0);
    // When its editor finishes (Enter, or the focus leaving) with a typed text
    // equal to an item, the list makes that item current and reports it as
    // activated. That is typing, which enables nothing: only the list's own
    // picks (popup, arrow keys, wheel) are left to report activated.
    QObject::disconnect(
        brg16LocationList->lineEdit(), &QLineEdit::editingFinished, brg16LocationList, nullptr);
    QLabel* location = shell::caption(tr("BRG16 location"));
    location->setBuddy(brg16LocationList);
    auto* controls = new QHBoxLayout;
    controls->addWidget(location);
    controls->addWidget(brg16LocationList);
    controls->addStretch();
    // copyButtons creates both buttons and stores them in the two members passed by reference.
    // connectInputs and loadStartValues use them, so this frame must be built first.
    controls->addLayout(copyButtons(copyRegistersButton, copyCodeButton));

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(grid);
    layout->addLayout(controls);
    return box;
}

// Example: 20 MHz and 9600 baud give the generator values 32, 129, 129 and 520 for modes 1 to 4.
// Mode 4 yields 20000000 / (4 × 521), rounded to 9597 baud, an error of about -0.03 %, against
// 0.16 % for modes 2 and 3. It wins, and 520 is shown as SPBRGH 2 and SPBRG 8.
void EusartWindow::CalcEUSART()
{
    const devices::Device& device = settings_.device();
    const bool brg16 = devices::calculationRules(device).brg16Modes;
    // Disabling the group box disables all fields inside it. The calculation gets the same flag
    // below, so these fields are also empty while the box is disabled.
    results16->setEnabled(brg16);
    results16->setTitle(brg16 ? tr("Results BRG16=1")
                              : tr("Results BRG16=1: not on %1").arg(shell::qtext(std::string(device.name))));
    // wantedBaud is already in baud; kbaud only decides how the resulting rates are written.
    const eusart::Result r = eusart::calculate({.oscMHz = shell::numberIn(oscillatorField),
        .baud = baudGroup->wantedBaud(),
        .kbaud = baudGroup->kbaud(),
        .hasBrg16 = brg16});
    const eusart::Texts t = eusart::texts(r);

    // Every outcome writes every field: without a result they all empty.
    for (int i = 0; i < 2; ++i) {
        const eusart::ModeTexts& m = t.modes[static_cast<std::size_t>(i)];
        brg16Off.showRow(i, m.spbrg, m.calcBaud, m.error);
    }
    // Each row lists its fields in the order the loop below writes them: SPBRGH, SPBRG, rate,
    // error. The high byte has index 1 in its array, so it is named first here.
    const std::array<std::array<QLineEdit*, 4>, 2> rows16 {{
        {spbrg16Fields0[1], spbrg16Fields0[0], calcBaud16Field0, error16Field0},
        {spbrg16Fields1[1], spbrg16Fields1[0], calcBaud16Field1, error16Field1},
    }};
    for (std::size_t i = 0; i < 2; ++i) {
        // Modes 3 and 4 are at indexes 2 and 3 of t.modes, after the two 8-bit modes.
        const eusart::ModeTexts& m = t.modes[i + 2];
        rows16[i][0]->setText(shell::qtext(m.spbrgh));
        rows16[i][1]->setText(shell::qtext(m.spbrg));
        rows16[i][2]->setText(shell::qtext(m.calcBaud));
        rows16[i][3]->setText(shell::qtext(m.error));
    }
    // The 8-bit pair has no SPBRGH text, so none is passed.
    brg16Off.showBest(t.best8.error, t.best8.calcBaud, t.best8.spbrg, t.best8.brgh);
    bestError16Field->setText(shell::qtext(t.best16.error));
    bestCalcBaud16Field->setText(shell::qtext(t.best16.calcBaud));
    bestSpbrg16Fields[0]->setText(shell::qtext(t.best16.spbrg));
    bestSpbrg16Fields[1]->setText(shell::qtext(t.best16.spbrgh));
    bestBrgh16Field->setText(shell::qtext(t.best16.brgh));
    finalErrorField->setText(shell::qtext(t.final.error));
    finalCalcBaudField->setText(shell::qtext(t.final.calcBaud));
    finalSpbrgField->setText(shell::qtext(t.final.spbrg));
    finalSpbrghField->setText(shell::qtext(t.final.spbrgh));
    finalBrghField->setText(shell::qtext(t.final.brgh));
    finalBrg16Field->setText(shell::qtext(t.final.brg16));
    // Must follow the setText calls, because flagError judges the text in the field. The 8-bit
    // error fields are missing here since showRow and showBest flag their own.
    for (QLineEdit* error : {error16Field0, error16Field1, bestError16Field, finalErrorField})
        flagError(error);

    const eusart::Enabling enabling
        = eusart::enablingAfter(r.outcome, brg16LocationList->currentText().isEmpty());
    brg16LocationList->setEnabled(enabling.location);
    // No value means the result is good but the location is empty; the buttons then stay as they
    // were. Picking a location later enables them through brg16LocationPicked.
    if (enabling.copyButtons)
        setCopyButtonsEnabled(*enabling.copyButtons);
}

// Nothing is recalculated: the location does not affect the rates, and setup() reads it at the
// click.
void EusartWindow::brg16LocationPicked()
{
    if (!brg16LocationList->currentText().isEmpty())
        setCopyButtonsEnabled(true);
}

void EusartWindow::setCopyButtonsEnabled(bool enabled)
{
    copyRegistersButton->setEnabled(enabled);
    copyCodeButton->setEnabled(enabled);
}

// The final best match as it stands, whatever calculated it.
snippets::EusartSetup EusartWindow::setup() const
{
    // Reads the widgets instead of keeping the last Result, so copied code cannot differ from what
    // is on screen. Shown bytes "2" and "8" become 2 × 256 + 8 = 520 again in eusart::setup.
    const eusart::FinalTexts shown {.error = finalErrorField->text().toStdString(),
        .calcBaud = finalCalcBaudField->text().toStdString(),
        .spbrg = finalSpbrgField->text().toStdString(),
        .spbrgh = finalSpbrghField->text().toStdString(),
        .brgh = finalBrghField->text().toStdString(),
        .brg16 = finalBrg16Field->text().toStdString()};
    return eusart::setup(shown, brg16LocationList->currentText().toStdString(), baudGroup->baudText(),
        oscillatorField->text().toStdString(), baudGroup->kbaud());
}

} // namespace brevant::serial
