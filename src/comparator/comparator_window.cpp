// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "comparator/comparator_window.hpp"

#include "codebar/code_bar.hpp"
#include "comparator/vref_calc.hpp"
#include "shell/app_info.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"
#include "shell/unit_text.hpp"
#include "shell/window_kit.hpp"

#include <QButtonGroup>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brevant::comparator {

using shell::EntryField;

namespace {

QLineEdit* spanField(const QString& name)
{
    QLineEdit* field = shell::resultField(name);
    QFont font = field->font();
    font.setBold(true);
    field->setFont(font);
    QPalette palette = field->palette();
    // Blue, a light shade of it on a dark background.
    palette.setColor(QPalette::Text,
        shell::readableOn(palette.color(QPalette::Base), QColor(0x00, 0x00, 0xff), QColor(0x8a, 0xb4, 0xff)));
    field->setPalette(palette);
    // The longest span, that of the high range at the highest Vdd (5.25 V).
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("1.313 - 3.773 Volt")) + 16);
    return field;
}

QLabel* heading(const QString& caption)
{
    QLabel* label = shell::caption(caption);
    label->setTextFormat(Qt::PlainText); // "CVR<3:0>" is not markup
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

ComparatorWindow::ComparatorWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fComparator"));
    setWindowTitle(tr("Comparator Vref"));
    buildInputs();
    buildResults();
    layOut();
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

void ComparatorWindow::buildInputs()
{
    fVdd = shell::frame(QStringLiteral("fVdd"), tr("Vdd"));
    tVdd = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tVdd"));
    auto* vddLayout = new QHBoxLayout(fVdd);
    vddLayout->addWidget(tVdd);
    vddLayout->addWidget(shell::caption(tr("Volt")));

    // Each range's span stands under its option.
    fVrefRange = shell::frame(QStringLiteral("fVrefRange"), tr("Vref range"));
    oVrefRange = shell::optionArray(
        this, QStringLiteral("oVrefRange"), {tr("Low  (CVRR=1)"), tr("High (CVRR=0)")}, 1);
    tLabelLowRange = spanField(QStringLiteral("tLabelLowRange"));
    tLabelHighRange = spanField(QStringLiteral("tLabelHighRange"));
    auto* rangeLayout = new QVBoxLayout(fVrefRange);
    rangeLayout->addWidget(shell::option(oVrefRange, LowRange));
    rangeLayout->addWidget(tLabelLowRange);
    rangeLayout->addWidget(shell::option(oVrefRange, HighRange));
    rangeLayout->addWidget(tLabelHighRange);
}

void ComparatorWindow::buildResults()
{
    // Line k of the codes belongs to line k of the voltages, so both columns
    // are lists of sixteen rows under a heading, side by side.
    tCVR = shell::resultList(QStringLiteral("tCVR"), Steps);
    tVref = shell::resultList(QStringLiteral("tVref"), Steps);
    for (QPlainTextEdit* list : {tCVR, tVref})
        list->setFixedWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("Vref (Volt)")) + 24);
    fResults = shell::frame(QStringLiteral("fResults"), tr("Results"));
    auto* resultsLayout = new QVBoxLayout(fResults);
    resultsLayout->addWidget(heading(tr("Vref (Volt)")));
    resultsLayout->addWidget(tVref);
}

void ComparatorWindow::layOut()
{
    auto* codeColumn = new QVBoxLayout;
    codeColumn->addWidget(heading(tr("CVR<3:0>")));
    codeColumn->addWidget(tCVR);
    codeColumn->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(fVdd);
    left->addWidget(fVrefRange);
    left->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    auto* layout = new QHBoxLayout;
    outer->addLayout(layout);
    layout->addLayout(left);
    layout->addLayout(codeColumn);
    layout->addWidget(fResults, 0, Qt::AlignTop);
    codebar::addCodeBar(outer, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int step) { return snippets::vrefCode(setup(last_, step), device, dialect); },
            .choices =
                [] {
                    QStringList steps;
                    for (int step = 0; step < Steps; ++step)
                        steps << tr("CVR = %1").arg(step);
                    return steps;
                },
            .choiceName = tr("CVR step")});

    // The code column stands outside the frame: drop it by the frame's
    // caption and margin so that its rows line up with the voltages.
    fResults->ensurePolished();
    codeColumn->insertSpacing(
        0, fResults->contentsMargins().top() + fResults->layout()->contentsMargins().top());

    tVdd->setToolTip(tr("The supply voltage Vdd in volts"));
    shell::option(oVrefRange, LowRange)
        ->setToolTip(tr("The low range, CVRR = 1 (VRCON bit 5): Vref = CVR / 24 × Vdd"));
    shell::option(oVrefRange, HighRange)
        ->setToolTip(tr("The high range, CVRR = 0 (VRCON bit 5): Vref = Vdd / 4 + CVR / 32 × Vdd"));
    tLabelLowRange->setToolTip(tr("The span of the low range, CVR = 0 to 15: 0 to 15 / 24 × Vdd"));
    tLabelHighRange->setToolTip(
        tr("The span of the high range, CVR = 0 to 15: Vdd / 4 to Vdd / 4 + 15 / 32 × Vdd"));
    tCVR->setToolTip(tr("The CVR<3:0> bits of VRCON, 0 to 15"));
    tVref->setToolTip(tr("The reference voltage each CVR<3:0> value gives in the chosen range"));
    shell::tabStops({tLabelLowRange, tLabelHighRange, tCVR, tVref});
    shell::tabChain({tVdd, shell::option(oVrefRange, LowRange), shell::option(oVrefRange, HighRange),
        tLabelLowRange, tLabelHighRange, tCVR, tVref});
}

void ComparatorWindow::connectInputs()
{
    connect(tVdd, &EntryField::validate, this, &ComparatorWindow::onVddValidate);
    connect(oVrefRange, &QButtonGroup::idClicked, this, &ComparatorWindow::rangeClicked);
}

void ComparatorWindow::loadStartValues()
{
    shell::setListText(tCVR, cvrCodes());
    shell::option(oVrefRange, LowRange)->setChecked(true);
    tVdd->setText(QStringLiteral("5"));
    CalcVref();
}

void ComparatorWindow::CalcVref()
{
    tLabelLowRange->clear();
    tLabelHighRange->clear();
    shownRange_ = oVrefRange->checkedId();
    last_ = calculate({
        .vdd = shell::numberIn(tVdd),
        .range = shownRange_ == HighRange ? Range::High : Range::Low,
    });
    const Texts out = texts(last_);
    tLabelLowRange->setText(shell::shownText(out.lowRange));
    tLabelHighRange->setText(shell::shownText(out.highRange));
    shell::setListText(tVref, out.table);
}

void ComparatorWindow::onVddValidate()
{
    if (validVdd(tVdd->text().toStdString())) {
        CalcVref();
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(shell::AppTitle), tr("Invalid Vdd"),
        QMessageBox::Ok, this);
    box.exec();
    tVdd->setFocus(Qt::OtherFocusReason);
}

void ComparatorWindow::rangeClicked(int)
{
    // A click that left an invalid Vdd has just been answered with the
    // message; the table keeps showing the last valid supply, and the option
    // that is on goes back to the range of that table.
    if (validVdd(tVdd->text().toStdString()))
        CalcVref();
    else
        shell::option(oVrefRange, shownRange_)->setChecked(true);
}

} // namespace brevant::comparator
