// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serial_form.hpp"

#include "shell/form_widgets.hpp"
#include "shell/window_kit.hpp"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace brevant::serial {

using shell::EntryField;

// The longest texts of the result fields for an oscillator of up to 64 MHz
// and a wanted rate of up to eight characters, found by a search over both.
// A rate of a few ten-millionths of a baud makes the error huge; a longer
// pasted rate gives a longer error, of which the field shows the start.
const QString ByteSample = QStringLiteral("00000");
const QString BaudSample = QStringLiteral("1333.333 K"); // 64 MHz, 1333 KBaud, BRGH = 1
const QString ErrorSample = QStringLiteral("15624999999900.0%"); // 64 MHz, .0000001 baud, BRGH = 1
const QString BestErrorSample = QStringLiteral("3905999999900.0%"); // the same, BRGH = 0
const QString ErrorSample16 = QStringLiteral("243999999900.0%"); // 64 MHz, .0000001 baud, BRG16 = BRGH = 1
const QString BestErrorSample16 = QStringLiteral("20333333233.33%"); // 64 MHz, .0000003 baud, BRGH = 0

shell::OscillatorInput oscillatorInput()
{
    shell::OscillatorInput osc = shell::oscillatorInput(QStringLiteral("OscFrame"),
        QCoreApplication::translate("brevant::serial", "OSC (MHz)"), QStringLiteral("fOSC"), 8);
    // The baud-rate group beside it takes the spare width.
    osc.frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return osc;
}

QLineEdit* resultCell(const QString& objectName, const QString& sample)
{
    QLineEdit* field = shell::resultField(objectName);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(sample) + 16);
    return field;
}

void headings(QGridLayout* grid, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        QLabel* heading = shell::caption(texts[i]);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, i + 1);
    }
}

void rowCaption(QGridLayout* grid, int row, const QString& text)
{
    grid->addWidget(shell::caption(text), row, 0);
}

QGridLayout* BrghPair::buildRows()
{
    auto* grid = new QGridLayout;
    headings(grid,
        {QCoreApplication::translate("brevant::serial", "SPBRG"),
            QCoreApplication::translate("brevant::serial", "Calc baud"),
            QCoreApplication::translate("brevant::serial", "Error %")});
    const std::array<std::array<QLineEdit**, 3>, 2> cells {
        {{&tSPBRG0, &tCalcBaud0, &tERR0}, {&tSPBRG1, &tCalcBaud1, &tERR1}}};
    const std::array<QString, 3> samples {ByteSample, BaudSample, ErrorSample};
    for (int brgh = 0; brgh < 2; ++brgh) {
        rowCaption(grid, brgh + 1,
            brgh == 0 ? QCoreApplication::translate("brevant::serial", "BRGH = 0")
                      : QCoreApplication::translate("brevant::serial", "BRGH = 1"));
        for (int c = 0; c < 3; ++c) {
            static const std::array<const char*, 3> names {"tSPBRG%1", "tCalcBaud%1", "tERR%1"};
            QLineEdit*& cell = *cells[static_cast<std::size_t>(brgh)][static_cast<std::size_t>(c)];
            cell = resultCell(QString::fromLatin1(names[static_cast<std::size_t>(c)]).arg(brgh),
                samples[static_cast<std::size_t>(c)]);
            grid->addWidget(cell, brgh + 1, c + 1);
        }
    }
    return grid;
}

QGridLayout* BrghPair::buildBest(const QString& calcBaudCaption)
{
    auto* grid = new QGridLayout;
    trERR = shell::captionedResult(grid, 0, 0, QCoreApplication::translate("brevant::serial", "Error % :"),
        QStringLiteral("trERR"), BestErrorSample);
    trCalcBaud
        = shell::captionedResult(grid, 0, 2, calcBaudCaption, QStringLiteral("trCalcBaud"), BaudSample);
    trSPBRG = shell::captionedResult(grid, 1, 0, QCoreApplication::translate("brevant::serial", "SPBRG :"),
        QStringLiteral("trSPBRG"), ByteSample);
    trSPBRGH = shell::captionedResult(grid, 1, 2, QCoreApplication::translate("brevant::serial", "BRGH :"),
        QStringLiteral("trSPBRGH"), ByteSample);
    return grid;
}

void BrghPair::showRow(
    int brgh, const std::string& spbrg, const std::string& calcBaud, const std::string& error) const
{
    (brgh == 0 ? tSPBRG0 : tSPBRG1)->setText(shell::qtext(spbrg));
    (brgh == 0 ? tCalcBaud0 : tCalcBaud1)->setText(shell::qtext(calcBaud));
    (brgh == 0 ? tERR0 : tERR1)->setText(shell::qtext(error));
}

void BrghPair::showBest(const std::string& error, const std::string& calcBaud, const std::string& spbrg,
    const std::string& brgh) const
{
    trERR->setText(shell::qtext(error));
    trCalcBaud->setText(shell::qtext(calcBaud));
    trSPBRG->setText(shell::qtext(spbrg));
    trSPBRGH->setText(shell::qtext(brgh));
}

QHBoxLayout* copyButtons(QPushButton*& cCopyRegister, QPushButton*& CopyClip)
{
    cCopyRegister = new QPushButton(
        QCoreApplication::translate("brevant::serial", "Copy register settings to clipboard"));
    cCopyRegister->setObjectName(QStringLiteral("cCopyRegister"));
    CopyClip
        = new QPushButton(QCoreApplication::translate("brevant::serial", "Copy PBP DEFINEs to clipboard"));
    CopyClip->setObjectName(QStringLiteral("CopyClip"));
    auto* row = new QHBoxLayout;
    row->addWidget(cCopyRegister);
    row->addWidget(CopyClip);
    return row;
}

} // namespace brevant::serial
