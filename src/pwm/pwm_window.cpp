// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "pwm/pwm_window.hpp"

#include "codebar/code_bar.hpp"
#include "codebar/code_settings.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"
#include "shell/unit_text.hpp"
#include "shell/window_kit.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace brevant::pwm {

using shell::EntryField;

namespace {

struct Column {
    QString heading;
    QPlainTextEdit** list; // the window's member the column is
    const char* name;
    const char* widest; // the longest line the column shows
};

// Every result column is as wide as the widest heading or line of any of
// them, so the two frames line up column under column.
int columnWidth(const QFontMetrics& metrics, const std::vector<Column>& columns)
{
    int width = 0;
    for (const Column& c : columns)
        width = std::max({width, metrics.horizontalAdvance(c.heading),
            metrics.horizontalAdvance(QString::fromLatin1(c.widest))});
    return width + 16;
}

// A captioned frame of result columns, each a heading (the control array
// Text5, numbered on from firstHeading) over a list of one line per matching
// prescaler.
QGroupBox* columnFrame(const QString& objectName, const QString& caption, const std::vector<Column>& columns,
    int width, int firstHeading)
{
    auto* box = shell::frame(objectName, caption);
    auto* grid = new QGridLayout(box);
    const int last = static_cast<int>(columns.size()) + 1;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(last, 1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        QLabel* heading = shell::caption(
            columns[i].heading, shell::indexedName(QStringLiteral("Text5"), firstHeading + col - 1));
        heading->setAlignment(Qt::AlignCenter);
        QPlainTextEdit* list = shell::resultList(QString::fromLatin1(columns[i].name), 3);
        list->setFixedWidth(width);
        *columns[i].list = list;
        grid->addWidget(heading, 0, col);
        grid->addWidget(list, 1, col);
    }
    return box;
}

} // namespace

PwmWindow::PwmWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fPWM"));
    setWindowTitle(tr("PWM Calc"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildInputs());
    buildResults(layout);
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

// The top row: the oscillator, the frequency with its unit and reachable
// range, and the duty cycle with its scroll bar.
QBoxLayout* PwmWindow::buildInputs()
{
    const shell::OscillatorInput osc
        = shell::oscillatorInput(QStringLiteral("fOSC"), tr("OSC (MHz)"), QStringLiteral("tOSC"));
    oscillatorField = osc.field;
    static_cast<QBoxLayout*>(osc.frame->layout())->addStretch();

    auto* frequencyFrame = shell::frame(QStringLiteral("fFreq"), tr("Frequency"));
    frequencyField = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tFreq"));
    unitGroup = shell::optionArray(this, QStringLiteral("oHzKhz"), {tr("Hz"), tr("KHz")});
    auto* units = new QHBoxLayout;
    units->addWidget(unitGroup->button(Hertz));
    units->addWidget(unitGroup->button(KiloHertz));
    auto* freqLayout = new QGridLayout(frequencyFrame);
    freqLayout->addWidget(frequencyField, 0, 1);
    freqLayout->addLayout(units, 0, 2, 1, 2);
    // The longest range text below the oscillator limit: maxFrequencyField at
    // 7.999992 MHz (minFrequencyField's longest, "999.999 Hz", is shorter).
    const QString widestRange = QStringLiteral("999.999 KHz");
    minFrequencyField
        = shell::captionedResult(freqLayout, 1, 0, tr("Min :"), QStringLiteral("tMinFreq"), widestRange);
    maxFrequencyField
        = shell::captionedResult(freqLayout, 1, 2, tr("Max :"), QStringLiteral("tMaxFreq"), widestRange);
    for (const int column : {0, 2})
        freqLayout->itemAtPosition(1, column)->widget()->setObjectName(
            shell::indexedName(QStringLiteral("Text1"), column / 2));
    frequencyField->setMinimumWidth(minFrequencyField->minimumWidth());

    auto* dutyFrame = shell::frame(QStringLiteral("fDuty"), tr("Duty cycle (%)"));
    dutyField = shell::entry(EntryField::Kind::Whole, QStringLiteral("tDuty"), 3);
    dutyScroll = shell::scrollBar(QStringLiteral("scrollduty"));
    dutyScroll->setRange(0, 100);
    // Part of the Tab order, between the duty field and the results.
    dutyScroll->setFocusPolicy(Qt::StrongFocus);
    const int dutyWidth = fontMetrics().horizontalAdvance(QStringLiteral("0")) * 16;
    dutyScroll->setFixedWidth(dutyWidth);
    dutyField->setFixedWidth(dutyWidth);
    auto* dutyLayout = new QVBoxLayout(dutyFrame);
    dutyLayout->addWidget(dutyField);
    dutyLayout->addWidget(dutyScroll);

    auto* top = new QHBoxLayout;
    top->addWidget(osc.frame);
    top->addWidget(frequencyFrame);
    top->addWidget(dutyFrame);
    return top;
}

// The two frames of columns, one line per matching prescaler, reachable
// after the inputs by Tab so that a result can be selected and copied.
void PwmWindow::buildResults(QBoxLayout* layout)
{
    // The longest line of each column for an oscillator within the limit,
    // found by a search over the inputs: the calculated frequency with the
    // Hz option at 63.999999996 MHz and PR2 0 (with "KHz" it is at most
    // " 15999.999 KHz"), the duty step of a period of 7 steps, PR2 and the
    // duty register at their tops.
    const std::vector<Column> matchColumns {
        {tr("Calc. freq."), &calcFrequencyList, "tCalc", " 15999999.999 Hz"},
        {tr("Prescaler"), &prescalerList, "tPrescaler", "1:16"},
        {tr("Resolution"), &resolutionList, "tResolution", "10 Bit"},
        {tr("Max Duty val."), &maxDutyList, "trMaxPR2", "1024"},
        {tr("Duty step (%)"), &dutyStepList, "trDutyStep", "14.286 %"},
    };
    const std::vector<Column> resultColumns {
        {tr("Prescaler"), &resultPrescalerList, "tPrescaler2", "1:16"},
        {tr("PR2"), &pr2List, "tPR2", "  255"},
        {tr("Duty register"), &dutyRegisterList, "tDecimal", "1024"},
        {tr("Calc. duty"), &calcDutyList, "tCalcDuty", "100.0 %"},
    };
    const int width
        = std::max(columnWidth(fontMetrics(), matchColumns), columnWidth(fontMetrics(), resultColumns));
    layout->addWidget(columnFrame(QStringLiteral("fMatch"), tr("Possible match"), matchColumns, width, 0));
    layout->addWidget(columnFrame(QStringLiteral("fResults"), tr("Results"), resultColumns, width,
        static_cast<int>(matchColumns.size())));

    frequencyField->setToolTip(tr("The wanted PWM frequency, in Hz or KHz as chosen beside"));
    for (QAbstractButton* unit : unitGroup->buttons())
        unit->setToolTip(tr("The unit of the wanted and the calculated frequencies"));
    minFrequencyField->setToolTip(
        tr("The lowest PWM frequency: Fosc / (4 × largest prescaler × 256), with PR2 = 255"));
    maxFrequencyField->setToolTip(
        tr("The highest PWM frequency: Fosc / (4 × 2), with PR2 = 1 and prescaler 1:1"));
    dutyField->setToolTip(tr("The wanted duty cycle in %"));
    dutyScroll->setToolTip(tr("Moves the duty cycle by one percent"));
    calcFrequencyList->setToolTip(
        tr("The PWM frequency each prescaler gives: Fosc / (4 × prescaler × (PR2 + 1))"));
    prescalerList->setToolTip(tr("Each Timer2 prescaler (T2CKPS) that reaches the frequency"));
    resolutionList->setToolTip(tr("The duty resolution in bits: log2(4 × (PR2 + 1))"));
    maxDutyList->setToolTip(tr("The duty register value of a full period: 4 × (PR2 + 1)"));
    dutyStepList->setToolTip(tr("One duty step: 100 / (4 × (PR2 + 1)) %"));
    resultPrescalerList->setToolTip(tr("The Timer2 prescaler (T2CKPS) of each match"));
    pr2List->setToolTip(tr("PR2 = Fosc / (4 × prescaler × frequency) − 1, rounded"));
    dutyRegisterList->setToolTip(
        tr("The 10-bit duty register CCPRxL:CCPxCON<5:4> = duty % × 4 × (PR2 + 1) / 100"));
    calcDutyList->setToolTip(tr("The duty cycle the duty register gives: register / (4 × (PR2 + 1)) × 100"));
    const std::initializer_list<QWidget*> results {minFrequencyField, maxFrequencyField, calcFrequencyList,
        prescalerList, resolutionList, maxDutyList, dutyStepList, resultPrescalerList, pr2List,
        dutyRegisterList, calcDutyList};
    for (QWidget* result : results) {
        result->setFocusPolicy(Qt::TabFocus);
        if (auto* list = qobject_cast<QPlainTextEdit*>(result))
            list->setTabChangesFocus(true);
    }
    codebar::addCodeBar(layout, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int choice) { return pwmCode(choice, device, dialect); },
            .choices =
                [this] {
                    QStringList lines;
                    for (const snippets::PwmSetup& line : codeSetups())
                        lines << tr("Prescaler 1:%1").arg(line.prescaler);
                    return lines;
                },
            .choiceName = tr("Prescaler line"),
            .oscillatorMHz = [this] { return shell::numberIn(oscillatorField); }});
    shell::tabChain({oscillatorField, frequencyField, unitGroup->button(Hertz), unitGroup->button(KiloHertz),
        dutyField, dutyScroll, minFrequencyField, maxFrequencyField, calcFrequencyList, prescalerList,
        resolutionList, maxDutyList, dutyStepList, resultPrescalerList, pr2List, dutyRegisterList,
        calcDutyList});
}

void PwmWindow::connectInputs()
{
    // The oscillator's validation, by Enter or by leaving the field, always
    // ends in the frequency field.
    shell::connectOscillator(oscillatorField, [this] {
        CalcPWM();
        frequencyField->setFocus();
    });
    connect(frequencyField, &EntryField::validate, this, [this] {
        if (const auto repaired = repairFrequency(shell::numberIn(frequencyField)))
            frequencyField->setText(shell::qtext(*repaired));
        CalcPWM();
    });
    connect(unitGroup, &QButtonGroup::idClicked, this, &PwmWindow::CalcPWM);
    // Another device may have other Timer2 prescalers.
    connect(&settings_, &codebar::CodeSettings::changed, this, &PwmWindow::CalcPWM);
    shell::bindScrollBar(dutyField, dutyScroll,
        {
            .repair = repairDuty,
            .textAt = [](int position) { return shell::plainText(position); },
            .changed = [this] { CalcDuty(); },
            // Enter keeps the focus in the field and also recalculates the
            // duty; leaving the field only repairs it (and moves the bar).
            .validated =
                [this] {
                    if (dutyField->hasFocus())
                        CalcDuty();
                },
        });
    connect(dutyField, &EntryField::lostFocus, dutyField, &EntryField::runValidation);
}

// Start-up, in the order the calculator has always opened in.
void PwmWindow::loadStartValues()
{
    oscillatorField->setText(QStringLiteral("4"));
    frequencyField->setText(QStringLiteral("1"));
    shell::option(unitGroup, KiloHertz)->setChecked(true);
    dutyField->setEnabled(false);
    dutyField->setText(QStringLiteral("50"));
    dutyScroll->setValue(repairDuty(shell::numberIn(dutyField)).scrollPosition);
    dutyScroll->setEnabled(false);
    CalcPWM();
}

void PwmWindow::CalcPWM()
{
    const std::vector<int> prescalers = devices::calculationRules(settings_.device()).timer2Prescalers;
    fitLists(static_cast<int>(prescalers.size()));
    period = calculate(Inputs {
        .oscMHz = shell::numberIn(oscillatorField),
        .frequency = shell::numberIn(frequencyField),
        .kHz = unitGroup->checkedId() == KiloHertz,
        .prescalers = prescalers,
    });
    const Texts t = texts(period);
    minFrequencyField->setText(shell::shownText(t.minFrequency));
    maxFrequencyField->setText(shell::shownText(t.maxFrequency));
    shell::setListText(dutyStepList, t.dutySteps);
    shell::setListText(maxDutyList, t.maxDutyValues);
    shell::setListText(pr2List, t.pr2Values);
    shell::setListText(resolutionList, t.resolutions);
    shell::setListText(prescalerList, t.prescalers);
    shell::setListText(resultPrescalerList, t.prescalers);
    shell::setListText(calcFrequencyList, t.frequencies);
    const bool matched = period.matchCount > 0;
    // The focus goes back to the frequency before the duty controls are
    // disabled, so that it never passes through another field (whose
    // validation would run) on its way.
    if (!matched)
        frequencyField->setFocus();
    dutyField->setEnabled(matched);
    dutyScroll->setEnabled(matched);
    // With no slot recorded this empties the duty columns too.
    CalcDuty();
}

// Every column shows a line per prescaler the device has, three at least; the
// window grows with them.
void PwmWindow::fitLists(int lines)
{
    lines = std::max(lines, 3);
    if (lines == shownLines)
        return;
    for (QPlainTextEdit* list : {calcFrequencyList, prescalerList, resolutionList, maxDutyList, dutyStepList,
             resultPrescalerList, pr2List, dutyRegisterList, calcDutyList}) {
        list->setFixedHeight(
            list->maximumHeight() + list->fontMetrics().lineSpacing() * (lines - shownLines));
        list->parentWidget()->layout()->activate(); // its frame, at once
    }
    shownLines = lines;
    shell::fitToScreen(this);
}

void PwmWindow::CalcDuty()
{
    const DutyTexts t = texts(calculate(DutyInputs {
        .slotTable = period.slotTable,
        .dutyPercent = shell::numberIn(dutyField),
        .oscMHz = shell::numberIn(oscillatorField),
    }));
    shell::setListText(dutyRegisterList, t.dutyRegisters);
    shell::setListText(calcDutyList, t.dutyCycles);
}

// One set-up per listed prescaler line, with the duty as its field stands.
std::vector<snippets::PwmSetup> PwmWindow::codeSetups() const
{
    return setup(period,
        calculate(DutyInputs {
            .slotTable = period.slotTable,
            .dutyPercent = shell::numberIn(dutyField),
            .oscMHz = shell::numberIn(oscillatorField),
        }));
}

snippets::Generated PwmWindow::pwmCode(
    int line, const devices::Device& device, snippets::Dialect dialect) const
{
    const std::vector<snippets::PwmSetup> lines = codeSetups();
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return {std::nullopt, tr("No prescaler line to set up").toStdString()};
    return snippets::pwmCode(lines[static_cast<std::size_t>(line)], device, dialect);
}

} // namespace brevant::pwm
