// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serial_form.hpp"

#include "shell/form_widgets.hpp"
#include "shell/window_kit.hpp"

#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include <array>
#include <cmath>

namespace brevant::serial {

using shell::EntryField;

// The longest texts of the result fields for an oscillator of up to 64 MHz
// and a wanted rate of up to eight characters, found by a search over both.
// A rate of a few ten-millionths of a baud makes the error huge; a longer
// pasted rate gives a longer error, of which the field shows the start.
const QString ByteSample = QStringLiteral("00000");
const QString BaudSample = QStringLiteral("1333.333 K"); // 64 MHz, 1333 KBaud, BRGH = 1
// The generator is held at 255, so the rate is 64000000 / (16 × 256) = 15625 baud. Divided by
// .0000001 and less one, that is the percentage shown here.
const QString ErrorSample = QStringLiteral("15624999999900.0%"); // 64 MHz, .0000001 baud, BRGH = 1
// The best match takes the smaller error, so its longest text comes from divisor 64: 3906 baud
// instead of 15625.
const QString BestErrorSample = QStringLiteral("3905999999900.0%"); // the same, BRGH = 0
const QString ErrorSample16 = QStringLiteral("243999999900.0%"); // 64 MHz, .0000001 baud, BRG16 = BRGH = 1
// Here the generator is held at 65535, and 64000000 / (16 × 65536) rounds to 61 baud. Dividing by
// .0000003 does not come out even, which adds the two decimals.
const QString BestErrorSample16 = QStringLiteral("20333333233.33%"); // 64 MHz, .0000003 baud, BRGH = 0

// These are free functions without a tr() of their own, so the translation context is named in
// each translate call.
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
    // The width is measured in the field's own font, with 16 pixels to spare around the text. It
    // is fixed, so the form does not shift as results change.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(sample) + 16);
    return field;
}

// Headings fill row 0 from column 1 on. Column 0 stays free for rowCaption, and result rows start
// at 1.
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
    // Holds the addresses of the member pointers, so that the loop can create each cell and store
    // it in its member. showRow and the tooltips below rely on all six being set.
    const std::array<std::array<QLineEdit**, 3>, 2> cells {
        {{&spbrgField0, &calcBaudField0, &errorField0}, {&spbrgField1, &calcBaudField1, &errorField1}}};
    const std::array<QString, 3> samples {ByteSample, BaudSample, ErrorSample};
    for (int brgh = 0; brgh < 2; ++brgh) {
        rowCaption(grid, brgh + 1,
            brgh == 0 ? QCoreApplication::translate("brevant::serial", "BRGH = 0")
                      : QCoreApplication::translate("brevant::serial", "BRGH = 1"));
        for (int c = 0; c < 3; ++c) {
            static const std::array<const char*, 3> names {"tSPBRG%1", "tCalcBaud%1", "tERR%1"};
            // A reference to the member itself: the assignment that follows fills the member, not
            // a local copy.
            QLineEdit*& cell = *cells[static_cast<std::size_t>(brgh)][static_cast<std::size_t>(c)];
            cell = resultCell(QString::fromLatin1(names[static_cast<std::size_t>(c)]).arg(brgh),
                samples[static_cast<std::size_t>(c)]);
            grid->addWidget(cell, brgh + 1, c + 1);
        }
    }
    const auto tip = [](const char* text) { return QCoreApplication::translate("brevant::serial", text); };
    spbrgField0->setToolTip(tip("SPBRG = Fosc / (64 × baud) − 1 with BRGH = 0"));
    spbrgField1->setToolTip(tip("SPBRG = Fosc / (16 × baud) − 1 with BRGH = 1"));
    calcBaudField0->setToolTip(tip("The baud rate SPBRG gives with BRGH = 0: Fosc / (64 × (SPBRG + 1))"));
    calcBaudField1->setToolTip(tip("The baud rate SPBRG gives with BRGH = 1: Fosc / (16 × (SPBRG + 1))"));
    errorField0->setToolTip(tip("The error with BRGH = 0: (calc baud − baud) / baud"));
    errorField1->setToolTip(tip("The error with BRGH = 1: (calc baud − baud) / baud"));
    // The grid has no parent yet; the caller must add it to a layout, which then owns it and its
    // cells.
    return grid;
}

// The rate's caption is passed in because it is the one text here that the caller chooses.
QGridLayout* BrghPair::buildBest(const QString& calcBaudCaption)
{
    auto* grid = new QGridLayout;
    bestErrorField
        = shell::captionedResult(grid, 0, 0, QCoreApplication::translate("brevant::serial", "Error % :"),
            QStringLiteral("trERR"), BestErrorSample);
    bestCalcBaudField
        = shell::captionedResult(grid, 0, 2, calcBaudCaption, QStringLiteral("trCalcBaud"), BaudSample);
    bestSpbrgField = shell::captionedResult(grid, 1, 0,
        QCoreApplication::translate("brevant::serial", "SPBRG :"), QStringLiteral("trSPBRG"), ByteSample);
    // The object name reads SPBRGH, but the field shows the BRGH bit.
    bestBrghField = shell::captionedResult(grid, 1, 2,
        QCoreApplication::translate("brevant::serial", "BRGH :"), QStringLiteral("trSPBRGH"), ByteSample);
    const auto tip = [](const char* text) { return QCoreApplication::translate("brevant::serial", text); };
    bestErrorField->setToolTip(tip("The error of the best match, the BRGH row with the smaller error"));
    bestCalcBaudField->setToolTip(tip("The baud rate the best match gives"));
    bestSpbrgField->setToolTip(tip("The value for SPBRG of the best match"));
    bestBrghField->setToolTip(tip("The value for BRGH (TXSTA bit 2) of the best match"));
    return grid;
}

// Requires buildRows to have run. Row 0 is BRGH = 0; any other value writes to the BRGH = 1 row.
// Empty texts clear the row.
void BrghPair::showRow(
    int brgh, const std::string& spbrg, const std::string& calcBaud, const std::string& error) const
{
    (brgh == 0 ? spbrgField0 : spbrgField1)->setText(shell::qtext(spbrg));
    (brgh == 0 ? calcBaudField0 : calcBaudField1)->setText(shell::qtext(calcBaud));
    (brgh == 0 ? errorField0 : errorField1)->setText(shell::qtext(error));
    // Comes after setText, since the colour is derived from the text now in the field.
    flagError(brgh == 0 ? errorField0 : errorField1);
}

void BrghPair::showBest(const std::string& error, const std::string& calcBaud, const std::string& spbrg,
    const std::string& brgh) const
{
    bestErrorField->setText(shell::qtext(error));
    flagError(bestErrorField);
    bestCalcBaudField->setText(shell::qtext(calcBaud));
    bestSpbrgField->setText(shell::qtext(spbrg));
    bestBrghField->setText(shell::qtext(brgh));
}

// Each warning level has a dark shade for light backgrounds and a light one for dark backgrounds;
// readableOn chooses between them by the palette's Base colour. Plain needs no pair and returns
// the normal text colour.
QColor errorColour(ErrorLevel level, const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    QColor onLight;
    QColor onDark;
    switch (level) {
    case ErrorLevel::Plain:
        return palette.color(QPalette::Text);
    case ErrorLevel::Amber:
        onLight = QColor(0x8a, 0x53, 0x00);
        onDark = QColor(0xff, 0xc9, 0x4d);
        break;
    case ErrorLevel::Red:
        onLight = QColor(0xa0, 0x18, 0x18);
        onDark = QColor(0xff, 0x8a, 0x80);
        break;
    }
    return shell::readableOn(base, onLight, onDark);
}

void flagError(QLineEdit* field)
{
    // The palette the field had before its first warning colour (results
    // have their own background) is the one a plain error goes back to.
    static const char* const PlainPalette = "plainPalette";
    // Stored on the first call only. Saving it again later would record a warning colour as the
    // plain one, and the field could never go back.
    if (!field->property(PlainPalette).isValid())
        field->setProperty(PlainPalette, field->palette());
    // Every call starts from the stored palette, so a field going from Red to Plain loses its
    // colour without a separate reset.
    QPalette palette = field->property(PlainPalette).value<QPalette>();
    const ErrorLevel level = errorLevel(field->text().toStdString());
    if (level != ErrorLevel::Plain)
        palette.setColor(QPalette::Text, errorColour(level, palette));
    field->setPalette(palette);
    // What the field is, then the reason for its colour.
    static const char* const WhatItIs = "whatItIs";
    // Also stored once; otherwise each call would append another reason to a tooltip that already
    // ends in one.
    if (!field->property(WhatItIs).isValid())
        field->setProperty(WhatItIs, field->toolTip());
    const QString what = field->property(WhatItIs).toString();
    const QString reason = shell::qtext(errorLevelReason(level));
    // With both parts present the tooltip reads "what. reason"; if one is empty the other stands
    // alone, without the separator.
    field->setToolTip(reason.isEmpty() ? what
            : what.isEmpty()           ? reason
                                       : what + QStringLiteral(". ") + reason);
}

// Both pointers are set for the caller, which connects the buttons and decides when they are
// enabled. The buttons get their owner when the returned row is added to a window's layout.
QHBoxLayout* copyButtons(QPushButton*& copyRegistersButton, QPushButton*& copyCodeButton)
{
    copyRegistersButton = new QPushButton(
        QCoreApplication::translate("brevant::serial", "Copy register settings to clipboard"));
    copyRegistersButton->setObjectName(QStringLiteral("cCopyRegister"));
    copyRegistersButton->setToolTip(QCoreApplication::translate(
        "brevant::serial", "Copy the best match's register settings (RCSTA, TXSTA, SPBRG) to the clipboard"));
    copyCodeButton
        = new QPushButton(QCoreApplication::translate("brevant::serial", "Copy PBP DEFINEs to clipboard"));
    copyCodeButton->setObjectName(QStringLiteral("CopyClip"));
    copyCodeButton->setToolTip(QCoreApplication::translate(
        "brevant::serial", "Copy the best match as PIC BASIC PRO DEFINE lines to the clipboard"));
    auto* row = new QHBoxLayout;
    row->addWidget(copyRegistersButton);
    row->addWidget(copyCodeButton);
    return row;
}

} // namespace brevant::serial
