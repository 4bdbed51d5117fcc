// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/eusart_window.hpp"

#include "serial/baud_rate_group.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/serial_form.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::serial {

EusartWindow::EusartWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fEUSART"));

    QGroupBox* oscFrame = oscillatorFrame(fOSC);
    baudGroup = new BaudRateGroup(eusartBaudRules());
    auto* top = new QHBoxLayout;
    top->addWidget(oscFrame);
    top->addWidget(baudGroup);
    auto* results = new QHBoxLayout;
    results->addWidget(results8Frame());
    results->addWidget(results16Frame());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(results);
    layout->addWidget(finalFrame());

    setTabOrder(fOSC, baudGroup->field());
    setTabOrder(baudGroup->field(), baudGroup->kbaudBox());

    connectOscillator(fOSC, baudGroup->field(), [this] { CalcEUSART(); });
    connect(baudGroup, &BaudRateGroup::recalculate, this, &EusartWindow::CalcEUSART);
    connect(dropBRG16, &QComboBox::activated, this, &EusartWindow::brg16LocationPicked);
    connect(cCopyRegister, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(eusartRegisterText(shown())); });
    connect(
        CopyClip, &QPushButton::clicked, this, [this] { shell::putOnClipboard(eusartDefineText(shown())); });

    // Start-up: the buttons wait for a calculation to enable them.
    setWindowTitle(tr("EUSART Calc"));
    setCopyButtonsEnabled(false);
    fOSC->setText(QStringLiteral("20"));
    baudGroup->selectItem(DefaultBaudItem);
    CalcEUSART();

    shell::fixSizeAndCentre(this);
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
    auto* box = shell::frame(QStringLiteral("Results16Frame"), tr("Results BRG16=1"));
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
    trERR16 = captionedResult(grid, 0, 0, tr("Error % :"), QStringLiteral("trERR16"), BestErrorSample16);
    trCalcBaud16 = captionedResult(grid, 0, 2, tr("Calc baud :"), QStringLiteral("trCalcBaud16"), BaudSample);
    trSPBRG16[0] = captionedResult(
        grid, 1, 0, tr("SPBRG :"), shell::indexedName(QStringLiteral("trSPBRG16"), 0), ByteSample);
    trSPBRG16[1] = captionedResult(
        grid, 1, 2, tr("SPBRGH :"), shell::indexedName(QStringLiteral("trSPBRG16"), 1), ByteSample);
    trSPBRGH16 = captionedResult(grid, 2, 0, tr("BRGH :"), QStringLiteral("trSPBRGH16"), ByteSample);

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
    tfERR = captionedResult(grid, 0, 0, tr("Error % :"), QStringLiteral("tfERR"), BestErrorSample16);
    tfCalcBaud = captionedResult(grid, 0, 2, tr("Calc baud :"), QStringLiteral("tfCalcBaud"), BaudSample);
    tfSPBRG = captionedResult(grid, 0, 4, tr("SPBRG :"), QStringLiteral("tfSPBRG"), ByteSample);
    TSPBRGH = captionedResult(grid, 1, 0, tr("SPBRGH :"), QStringLiteral("TSPBRGH"), ByteSample);
    tfBRGH = captionedResult(grid, 1, 2, tr("BRGH :"), QStringLiteral("tfBRGH"), ByteSample);
    tfBRG16 = captionedResult(grid, 1, 4, tr("BRG16 :"), QStringLiteral("tfBRG16"), ByteSample);

    // A typed location is used as typed by the next copy; it is not added to the list.
    dropBRG16 = shell::editableList(
        QStringLiteral("dropBRG16"), {QStringLiteral("BAUDCON.3"), QStringLiteral("BAUDCTL.3")});
    dropBRG16->setMinimumContentsLength(12);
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
    const EusartResult r
        = calculateEusart(shell::numberIn(fOSC), baudGroup->wantedBaud(), baudGroup->kbaud());

    // Every outcome writes every field: without a result they all empty.
    for (int i = 0; i < 2; ++i) {
        const EusartMode& m = r.modes[static_cast<std::size_t>(i)];
        brg16Off.showRow(i, m.spbrgText, m.calcBaudText, m.errorText);
    }
    const std::array<std::array<QLineEdit*, 4>, 2> rows16 {{
        {tSPBRG16_0[1], tSPBRG16_0[0], tCalcBaud16_0, tERR16_0},
        {tSPBRG16_1[1], tSPBRG16_1[0], tCalcBaud16_1, tERR16_1},
    }};
    for (std::size_t i = 0; i < 2; ++i) {
        const EusartMode& m = r.modes[i + 2];
        rows16[i][0]->setText(shell::qtext(m.spbrghText));
        rows16[i][1]->setText(shell::qtext(m.spbrgText));
        rows16[i][2]->setText(shell::qtext(m.calcBaudText));
        rows16[i][3]->setText(shell::qtext(m.errorText));
    }
    brg16Off.showBest(r.best8.err, r.best8.calcBaud, r.best8.spbrg, r.best8.brgh);
    trERR16->setText(shell::qtext(r.best16.err));
    trCalcBaud16->setText(shell::qtext(r.best16.calcBaud));
    trSPBRG16[0]->setText(shell::qtext(r.best16.spbrg));
    trSPBRG16[1]->setText(shell::qtext(r.best16.spbrgh));
    trSPBRGH16->setText(shell::qtext(r.best16.brgh));
    tfERR->setText(shell::qtext(r.final.err));
    tfCalcBaud->setText(shell::qtext(r.final.calcBaud));
    tfSPBRG->setText(shell::qtext(r.final.spbrg));
    TSPBRGH->setText(shell::qtext(r.final.spbrgh));
    tfBRGH->setText(shell::qtext(r.final.brgh));
    tfBRG16->setText(shell::qtext(r.final.brg16));

    const EusartEnabling enabling = enablingAfter(r.outcome, dropBRG16->currentText().isEmpty());
    dropBRG16->setEnabled(enabling.dropBRG16);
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

EusartShown EusartWindow::shown() const
{
    return {.tfBRGH = tfBRGH->text().toStdString(),
        .tfBRG16 = tfBRG16->text().toStdString(),
        .tfSPBRG = tfSPBRG->text().toStdString(),
        .TSPBRGH = TSPBRGH->text().toStdString(),
        .tfERR = tfERR->text().toStdString(),
        .dropBRG16 = dropBRG16->currentText().toStdString(),
        .baudText = baudGroup->baudText(),
        .oscText = fOSC->text().toStdString(),
        .kbaud = baudGroup->kbaud()};
}

} // namespace brevant::serial
