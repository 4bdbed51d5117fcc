// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/usart_window.hpp"

#include "serial/baud_rate_group.hpp"
#include "serial/serial_form.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::serial {

UsartWindow::UsartWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fUSART"));

    QGroupBox* oscFrame = oscillatorFrame(fOSC);
    baudGroup = new BaudRateGroup(usartBaudRules());

    auto* fResults = shell::frame(QStringLiteral("ResultsFrame"), tr("Results"));
    auto* results = new QGridLayout(fResults);
    headings(results, {tr("SPBRG"), tr("Calc baud"), tr("Error %")});
    const QString wide = QStringLiteral("00000000 K");
    rowCaption(results, 1, tr("BRGH = 0"));
    tSPBRG0 = resultCell(QStringLiteral("tSPBRG0"), wide);
    tCalcBaud0 = resultCell(QStringLiteral("tCalcBaud0"), wide);
    tERR0 = resultCell(QStringLiteral("tERR0"), wide);
    rowCaption(results, 2, tr("BRGH = 1"));
    tSPBRG1 = resultCell(QStringLiteral("tSPBRG1"), wide);
    tCalcBaud1 = resultCell(QStringLiteral("tCalcBaud1"), wide);
    tERR1 = resultCell(QStringLiteral("tERR1"), wide);
    const auto rows = rowFields();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            results->addWidget(rows[r][c], r + 1, c + 1);

    auto* fBest = shell::frame(QStringLiteral("BestMatchFrame"), tr("Best match"));
    auto* bestGrid = new QGridLayout;
    trERR = captionedResult(bestGrid, 0, 0, tr("Error % :"), QStringLiteral("trERR"));
    trCalcBaud = captionedResult(bestGrid, 0, 2, tr("Calc Baud :"), QStringLiteral("trCalcBaud"));
    trSPBRG = captionedResult(bestGrid, 1, 0, tr("SPBRG :"), QStringLiteral("trSPBRG"));
    trSPBRGH = captionedResult(bestGrid, 1, 2, tr("BRGH :"), QStringLiteral("trSPBRGH"));
    cCopyRegister = new QPushButton(tr("Copy register settings to clipboard"));
    cCopyRegister->setObjectName(QStringLiteral("cCopyRegister"));
    CopyClip = new QPushButton(tr("Copy PBP DEFINEs to clipboard"));
    CopyClip->setObjectName(QStringLiteral("CopyClip"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cCopyRegister);
    buttons->addWidget(CopyClip);
    auto* bestLayout = new QVBoxLayout(fBest);
    bestLayout->addLayout(bestGrid);
    bestLayout->addLayout(buttons);

    auto* top = new QHBoxLayout;
    top->addWidget(oscFrame);
    top->addWidget(baudGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fResults);
    layout->addWidget(fBest);

    setTabOrder(fOSC, baudGroup->field());
    setTabOrder(baudGroup->field(), baudGroup->kbaudBox());

    connectOscillator(fOSC, baudGroup->field(), [this] { CalcUSART(); });
    connect(baudGroup, &BaudRateGroup::recalculate, this, &UsartWindow::CalcUSART);
    connect(cCopyRegister, &QPushButton::clicked, this,
        [this] { shell::putOnClipboard(usartRegisterText(snippet())); });
    connect(
        CopyClip, &QPushButton::clicked, this, [this] { shell::putOnClipboard(usartDefineText(snippet())); });

    // Start-up: the buttons wait for the first calculation.
    setWindowTitle(tr("USART Calc"));
    cCopyRegister->setEnabled(false);
    CopyClip->setEnabled(false);
    fOSC->clearPointTyped();
    fOSC->setText(QStringLiteral("20"));
    baudGroup->selectItem(DefaultBaudItem);
    CalcUSART();

    shell::fixSizeAndCentre(this);
}

void UsartWindow::CalcUSART()
{
    fOSC->clearPointTyped();
    baudGroup->field()->clearPointTyped();
    const bool kbaud = baudGroup->kbaud();
    last_ = calculateUsart(shell::readNumber(fOSC->text().toStdString()), baudGroup->wantedBaud(), kbaud);
    const auto rows = rowFields();
    for (std::size_t i = 0; i < 2; ++i) {
        rows[i][0]->setText(qtext(last_.brgh[i].spbrgText));
        rows[i][1]->setText(qtext(last_.brgh[i].calcBaudText));
        rows[i][2]->setText(qtext(last_.brgh[i].errorText));
    }
    trERR->setText(qtext(last_.trERR));
    trCalcBaud->setText(qtext(last_.trCalcBaud));
    trSPBRG->setText(qtext(last_.trSPBRG));
    trSPBRGH->setText(qtext(last_.trSPBRGH));
    cCopyRegister->setEnabled(true);
    CopyClip->setEnabled(true);
}

std::array<std::array<QLineEdit*, 3>, 2> UsartWindow::rowFields() const
{
    return {{{tSPBRG0, tCalcBaud0, tERR0}, {tSPBRG1, tCalcBaud1, tERR1}}};
}

UsartSnippetInput UsartWindow::snippet() const
{
    return snippetInput(last_, baudGroup->baudText(), fOSC->text().toStdString(), baudGroup->kbaud());
}

} // namespace brevant::serial
