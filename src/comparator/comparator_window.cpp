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

// The minimum width is measured after the bold font is set, because bold text can run wider;
// measured with the regular font, the longest span could be cut off.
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

// The order of the steps matters: layOut() places the widgets that the two build steps make, and
// loadStartValues() fills them by calling CalcVref() itself. The size is fixed last, once the code
// bar and the first results are in.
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
    vddFrame = shell::frame(QStringLiteral("fVdd"), tr("Vdd"));
    vddField = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tVdd"));
    auto* vddLayout = new QHBoxLayout(vddFrame);
    vddLayout->addWidget(vddField);
    vddLayout->addWidget(shell::caption(tr("Volt")));

    // Each range's span stands under its option.
    rangeFrame = shell::frame(QStringLiteral("fVrefRange"), tr("Vref range"));
    rangeGroup = shell::optionArray(
        this, QStringLiteral("oVrefRange"), {tr("Low  (CVRR=1)"), tr("High (CVRR=0)")}, 1);
    lowSpanField = spanField(QStringLiteral("tLabelLowRange"));
    highSpanField = spanField(QStringLiteral("tLabelHighRange"));
    auto* rangeLayout = new QVBoxLayout(rangeFrame);
    rangeLayout->addWidget(shell::option(rangeGroup, LowRange));
    rangeLayout->addWidget(lowSpanField);
    rangeLayout->addWidget(shell::option(rangeGroup, HighRange));
    rangeLayout->addWidget(highSpanField);
}

void ComparatorWindow::buildResults()
{
    // Line k of the codes belongs to line k of the voltages, so both columns
    // are lists of sixteen rows under a heading, side by side.
    cvrList = shell::resultList(QStringLiteral("tCVR"), Steps);
    vrefList = shell::resultList(QStringLiteral("tVref"), Steps);
    // One width for both lists keeps the columns equal; it is measured on the longer heading, with
    // 24 pixels to spare.
    for (QPlainTextEdit* list : {cvrList, vrefList})
        list->setFixedWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("Vref (Volt)")) + 24);
    resultsFrame = shell::frame(QStringLiteral("fResults"), tr("Results"));
    auto* resultsLayout = new QVBoxLayout(resultsFrame);
    resultsLayout->addWidget(heading(tr("Vref (Volt)")));
    resultsLayout->addWidget(vrefList);
}

void ComparatorWindow::layOut()
{
    auto* codeColumn = new QVBoxLayout;
    codeColumn->addWidget(heading(tr("CVR<3:0>")));
    codeColumn->addWidget(cvrList);
    codeColumn->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(vddFrame);
    left->addWidget(rangeFrame);
    left->addStretch(1);
    // The outer layout stacks the row of columns above the code bar; the row goes in first because
    // addCodeBar() adds the bar at the end.
    auto* outer = new QVBoxLayout(this);
    auto* layout = new QHBoxLayout;
    outer->addLayout(layout);
    layout->addLayout(left);
    layout->addLayout(codeColumn);
    layout->addWidget(resultsFrame, 0, Qt::AlignTop);
    // The builder reads last_ at the time it is called, so the code follows the last calculation
    // and not the text in the Vdd field: while an invalid Vdd is being typed, the code still
    // belongs to the table on show.
    codebar::addCodeBar(outer, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int step) { return snippets::vrefCode(setup(last_, step), device, dialect); },
            .choices =
                [] {
                    // The steps are listed in rising order from 0, so the index the bar hands to
                    // the builder is the CVR value itself: the entry "CVR = 5" has index 5.
                    QStringList steps;
                    for (int step = 0; step < Steps; ++step)
                        steps << tr("CVR = %1").arg(step);
                    return steps;
                },
            .choiceName = tr("CVR step")});

    // The code column stands outside the frame: drop it by the frame's
    // caption and margin so that its rows line up with the voltages.
    resultsFrame->ensurePolished();
    // The frame's top margin makes room for its caption and is dependable only once the style has
    // been applied, hence ensurePolished() first. With a frame margin of 20 and a layout margin of
    // 9, the code column would move down 29 pixels.
    codeColumn->insertSpacing(
        0, resultsFrame->contentsMargins().top() + resultsFrame->layout()->contentsMargins().top());

    vddField->setToolTip(tr("The supply voltage Vdd in volts"));
    // At 5 V, CVR = 15 gives 15 / 24 × 5 = 3.125 V, and CVR = 0 gives 0 V.
    shell::option(rangeGroup, LowRange)
        ->setToolTip(tr("The low range, CVRR = 1 (VRCON bit 5): Vref = CVR / 24 × Vdd"));
    // This range starts at a quarter of Vdd: at 5 V it runs from 1.25 V to 1.25 + 15 / 32 × 5 =
    // 3.594 V.
    shell::option(rangeGroup, HighRange)
        ->setToolTip(tr("The high range, CVRR = 0 (VRCON bit 5): Vref = Vdd / 4 + CVR / 32 × Vdd"));
    lowSpanField->setToolTip(tr("The span of the low range, CVR = 0 to 15: 0 to 15 / 24 × Vdd"));
    highSpanField->setToolTip(
        tr("The span of the high range, CVR = 0 to 15: Vdd / 4 to Vdd / 4 + 15 / 32 × Vdd"));
    cvrList->setToolTip(tr("The CVR<3:0> bits of VRCON, 0 to 15"));
    vrefList->setToolTip(tr("The reference voltage each CVR<3:0> value gives in the chosen range"));
    shell::tabStops({lowSpanField, highSpanField, cvrList, vrefList});
    shell::tabChain({vddField, shell::option(rangeGroup, LowRange), shell::option(rangeGroup, HighRange),
        lowSpanField, highSpanField, cvrList, vrefList});
}

void ComparatorWindow::connectInputs()
{
    connect(vddField, &EntryField::validate, this, &ComparatorWindow::onVddValidate);
    // idClicked comes from a user's click and not from setChecked(), so loadStartValues() and
    // rangeClicked() can switch an option without setting off another calculation.
    connect(rangeGroup, &QButtonGroup::idClicked, this, &ComparatorWindow::rangeClicked);
}

void ComparatorWindow::loadStartValues()
{
    // The codes are the same in both ranges, so this column is filled once; CalcVref() rewrites
    // only the voltages and the spans.
    shell::setListText(cvrList, cvrCodes());
    shell::option(rangeGroup, LowRange)->setChecked(true);
    vddField->setText(QStringLiteral("5"));
    CalcVref();
}

// Expects a valid Vdd in the field: it does not check, so its callers either test with validVdd()
// or have just set the start value.
void ComparatorWindow::CalcVref()
{
    lowSpanField->clear();
    highSpanField->clear();
    // Kept so that rangeClicked() can go back to the range of the table on show when a click is
    // refused.
    shownRange_ = rangeGroup->checkedId();
    last_ = calculate({
        .vdd = shell::numberIn(vddField),
        .range = shownRange_ == HighRange ? Range::High : Range::Low,
    });
    // Both spans are shown whichever range is chosen.
    const Texts out = texts(last_);
    lowSpanField->setText(shell::shownText(out.lowRange));
    highSpanField->setText(shell::shownText(out.highRange));
    shell::setListText(vrefList, out.table);
}

// An invalid entry returns before CalcVref() clears anything, so the last results stay on show
// behind the message. The focus goes back to the field after the modal box has closed.
void ComparatorWindow::onVddValidate()
{
    if (validVdd(vddField->text().toStdString())) {
        CalcVref();
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(shell::AppTitle), tr("Invalid Vdd"),
        QMessageBox::Ok, this);
    box.exec();
    vddField->setFocus(Qt::OtherFocusReason);
}

// The id is not needed, as CalcVref() asks the group which option is on. By the time the signal
// arrives the clicked option is already on; checking the former one again turns it off, since the
// group allows one at a time.
void ComparatorWindow::rangeClicked(int)
{
    // A click that left an invalid Vdd has just been answered with the
    // message; the table keeps showing the last valid supply, and the option
    // that is on goes back to the range of that table.
    if (validVdd(vddField->text().toStdString()))
        CalcVref();
    else
        shell::option(rangeGroup, shownRange_)->setChecked(true);
}

} // namespace brevant::comparator
