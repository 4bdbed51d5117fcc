// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serial_form.hpp"

#include "shell/form_widgets.hpp"
#include "shell/oscillator_field.hpp"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace brevant::serial {

using shell::EntryField;

QGroupBox* oscillatorFrame(EntryField*& fOSC)
{
    auto* box = shell::frame(
        QStringLiteral("OscFrame"), QCoreApplication::translate("brevant::serial", "OSC (MHz)"));
    fOSC = shell::entry(EntryField::Kind::Decimal, QStringLiteral("fOSC"), 8);
    fOSC->setFixedWidth(fOSC->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 24);
    (new QVBoxLayout(box))->addWidget(fOSC);
    // The baud-rate group beside it takes the spare width.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return box;
}

void connectOscillator(EntryField* fOSC, QWidget* next, const std::function<void()>& recalculate)
{
    QObject::connect(fOSC, &EntryField::validate, fOSC, [fOSC, next, recalculate] {
        // Still focused: the validation came from Enter, not from leaving the field.
        const bool byEnter = fOSC->hasFocus();
        shell::validateOscillator(*fOSC);
        recalculate();
        if (byEnter)
            next->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(fOSC, &EntryField::gainedFocus, fOSC, &EntryField::clearPointTyped);
}

QLineEdit* resultCell(const QString& objectName, const QString& sample)
{
    QLineEdit* field = shell::resultField(objectName);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(sample) + 16);
    return field;
}

QLineEdit* captionedResult(
    QGridLayout* grid, int row, int column, const QString& caption, const QString& objectName)
{
    QLabel* label = shell::caption(caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* field = resultCell(objectName, QStringLiteral("0000000 K"));
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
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

QString qtext(const std::string& s) { return QString::fromStdString(s); }

} // namespace brevant::serial
