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
    tOSC = osc.field;
    static_cast<QBoxLayout*>(osc.frame->layout())->addStretch();

    auto* fFreq = shell::frame(QStringLiteral("fFreq"), tr("Frequency"));
    tFreq = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tFreq"));
    oHzKhz = shell::optionArray(this, QStringLiteral("oHzKhz"), {tr("Hz"), tr("KHz")});
    auto* units = new QHBoxLayout;
    units->addWidget(oHzKhz->button(Hertz));
    units->addWidget(oHzKhz->button(KiloHertz));
    auto* freqLayout = new QGridLayout(fFreq);
    freqLayout->addWidget(tFreq, 0, 1);
    freqLayout->addLayout(units, 0, 2, 1, 2);
    // The longest range text below the oscillator limit: tMaxFreq at
    // 7.999992 MHz (tMinFreq's longest, "999.999 Hz", is shorter).
    const QString widestRange = QStringLiteral("999.999 KHz");
    tMinFreq = shell::captionedResult(freqLayout, 1, 0, tr("Min :"), QStringLiteral("tMinFreq"), widestRange);
    tMaxFreq = shell::captionedResult(freqLayout, 1, 2, tr("Max :"), QStringLiteral("tMaxFreq"), widestRange);
    for (const int column : {0, 2})
        freqLayout->itemAtPosition(1, column)->widget()->setObjectName(
            shell::indexedName(QStringLiteral("Text1"), column / 2));
    tFreq->setMinimumWidth(tMinFreq->minimumWidth());

    auto* fDuty = shell::frame(QStringLiteral("fDuty"), tr("Duty cycle (%)"));
    tDuty = shell::entry(EntryField::Kind::Whole, QStringLiteral("tDuty"), 3);
    scrollduty = shell::scrollBar(QStringLiteral("scrollduty"));
    scrollduty->setRange(0, 100);
    // Part of the Tab order, between the duty field and the results.
    scrollduty->setFocusPolicy(Qt::StrongFocus);
    const int dutyWidth = fontMetrics().horizontalAdvance(QStringLiteral("0")) * 16;
    scrollduty->setFixedWidth(dutyWidth);
    tDuty->setFixedWidth(dutyWidth);
    auto* dutyLayout = new QVBoxLayout(fDuty);
    dutyLayout->addWidget(tDuty);
    dutyLayout->addWidget(scrollduty);

    auto* top = new QHBoxLayout;
    top->addWidget(osc.frame);
    top->addWidget(fFreq);
    top->addWidget(fDuty);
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
        {tr("Calc. freq."), &tCalc, "tCalc", " 15999999.999 Hz"},
        {tr("Prescaler"), &tPrescaler, "tPrescaler", "1:16"},
        {tr("Resolution"), &tResolution, "tResolution", "10 Bit"},
        {tr("Max Duty val."), &trMaxPR2, "trMaxPR2", "1024"},
        {tr("Duty step (%)"), &trDutyStep, "trDutyStep", "14.286 %"},
    };
    const std::vector<Column> resultColumns {
        {tr("Prescaler"), &tPrescaler2, "tPrescaler2", "1:16"},
        {tr("PR2"), &tPR2, "tPR2", "  255"},
        {tr("Duty register"), &tDecimal, "tDecimal", "1024"},
        {tr("Calc. duty"), &tCalcDuty, "tCalcDuty", "100.0 %"},
    };
    const int width
        = std::max(columnWidth(fontMetrics(), matchColumns), columnWidth(fontMetrics(), resultColumns));
    layout->addWidget(columnFrame(QStringLiteral("fMatch"), tr("Possible match"), matchColumns, width, 0));
    layout->addWidget(columnFrame(QStringLiteral("fResults"), tr("Results"), resultColumns, width,
        static_cast<int>(matchColumns.size())));

    tFreq->setToolTip(tr("The wanted PWM frequency, in Hz or KHz as chosen beside"));
    for (QAbstractButton* unit : oHzKhz->buttons())
        unit->setToolTip(tr("The unit of the wanted and the calculated frequencies"));
    tMinFreq->setToolTip(
        tr("The lowest PWM frequency: Fosc / (4 × largest prescaler × 256), with PR2 = 255"));
    tMaxFreq->setToolTip(tr("The highest PWM frequency: Fosc / (4 × 2), with PR2 = 1 and prescaler 1:1"));
    tDuty->setToolTip(tr("The wanted duty cycle in %"));
    scrollduty->setToolTip(tr("Moves the duty cycle by one percent"));
    tCalc->setToolTip(tr("The PWM frequency each prescaler gives: Fosc / (4 × prescaler × (PR2 + 1))"));
    tPrescaler->setToolTip(tr("Each Timer2 prescaler (T2CKPS) that reaches the frequency"));
    tResolution->setToolTip(tr("The duty resolution in bits: log2(4 × (PR2 + 1))"));
    trMaxPR2->setToolTip(tr("The duty register value of a full period: 4 × (PR2 + 1)"));
    trDutyStep->setToolTip(tr("One duty step: 100 / (4 × (PR2 + 1)) %"));
    tPrescaler2->setToolTip(tr("The Timer2 prescaler (T2CKPS) of each match"));
    tPR2->setToolTip(tr("PR2 = Fosc / (4 × prescaler × frequency) − 1, rounded"));
    tDecimal->setToolTip(tr("The 10-bit duty register CCPRxL:CCPxCON<5:4> = duty % × 4 × (PR2 + 1) / 100"));
    tCalcDuty->setToolTip(tr("The duty cycle the duty register gives: register / (4 × (PR2 + 1)) × 100"));
    const std::initializer_list<QWidget*> results {tMinFreq, tMaxFreq, tCalc, tPrescaler, tResolution,
        trMaxPR2, trDutyStep, tPrescaler2, tPR2, tDecimal, tCalcDuty};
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
            .oscillatorMHz = [this] { return shell::numberIn(tOSC); }});
    shell::tabChain(
        {tOSC, tFreq, oHzKhz->button(Hertz), oHzKhz->button(KiloHertz), tDuty, scrollduty, tMinFreq, tMaxFreq,
            tCalc, tPrescaler, tResolution, trMaxPR2, trDutyStep, tPrescaler2, tPR2, tDecimal, tCalcDuty});
}

void PwmWindow::connectInputs()
{
    // The oscillator's validation, by Enter or by leaving the field, always
    // ends in the frequency field.
    shell::connectOscillator(tOSC, [this] {
        CalcPWM();
        tFreq->setFocus();
    });
    connect(tFreq, &EntryField::validate, this, [this] {
        if (const auto repaired = repairFrequency(shell::numberIn(tFreq)))
            tFreq->setText(shell::qtext(*repaired));
        CalcPWM();
    });
    connect(oHzKhz, &QButtonGroup::idClicked, this, &PwmWindow::CalcPWM);
    // Another device may have other Timer2 prescalers.
    connect(&settings_, &codebar::CodeSettings::changed, this, &PwmWindow::CalcPWM);
    shell::bindScrollBar(tDuty, scrollduty,
        {
            .repair = repairDuty,
            .textAt = [](int position) { return shell::plainText(position); },
            .changed = [this] { CalcDuty(); },
            // Enter keeps the focus in the field and also recalculates the
            // duty; leaving the field only repairs it (and moves the bar).
            .validated =
                [this] {
                    if (tDuty->hasFocus())
                        CalcDuty();
                },
        });
    connect(tDuty, &EntryField::lostFocus, tDuty, &EntryField::runValidation);
}

// Start-up, in the order the calculator has always opened in.
void PwmWindow::loadStartValues()
{
    tOSC->setText(QStringLiteral("4"));
    tFreq->setText(QStringLiteral("1"));
    shell::option(oHzKhz, KiloHertz)->setChecked(true);
    tDuty->setEnabled(false);
    tDuty->setText(QStringLiteral("50"));
    scrollduty->setValue(repairDuty(shell::numberIn(tDuty)).scrollPosition);
    scrollduty->setEnabled(false);
    CalcPWM();
}

void PwmWindow::CalcPWM()
{
    const std::vector<int> prescalers = devices::calculationRules(settings_.device()).timer2Prescalers;
    fitLists(static_cast<int>(prescalers.size()));
    period = calculate(Inputs {
        .oscMHz = shell::numberIn(tOSC),
        .frequency = shell::numberIn(tFreq),
        .kHz = oHzKhz->checkedId() == KiloHertz,
        .prescalers = prescalers,
    });
    const Texts t = texts(period);
    tMinFreq->setText(shell::shownText(t.minFrequency));
    tMaxFreq->setText(shell::shownText(t.maxFrequency));
    shell::setListText(trDutyStep, t.dutySteps);
    shell::setListText(trMaxPR2, t.maxDutyValues);
    shell::setListText(tPR2, t.pr2Values);
    shell::setListText(tResolution, t.resolutions);
    shell::setListText(tPrescaler, t.prescalers);
    shell::setListText(tPrescaler2, t.prescalers);
    shell::setListText(tCalc, t.frequencies);
    const bool matched = period.matchCount > 0;
    // The focus goes back to the frequency before the duty controls are
    // disabled, so that it never passes through another field (whose
    // validation would run) on its way.
    if (!matched)
        tFreq->setFocus();
    tDuty->setEnabled(matched);
    scrollduty->setEnabled(matched);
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
    for (QPlainTextEdit* list :
        {tCalc, tPrescaler, tResolution, trMaxPR2, trDutyStep, tPrescaler2, tPR2, tDecimal, tCalcDuty}) {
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
        .dutyPercent = shell::numberIn(tDuty),
        .oscMHz = shell::numberIn(tOSC),
    }));
    shell::setListText(tDecimal, t.dutyRegisters);
    shell::setListText(tCalcDuty, t.dutyCycles);
}

// One set-up per listed prescaler line, with the duty as its field stands.
std::vector<snippets::PwmSetup> PwmWindow::codeSetups() const
{
    return setup(period,
        calculate(DutyInputs {
            .slotTable = period.slotTable,
            .dutyPercent = shell::numberIn(tDuty),
            .oscMHz = shell::numberIn(tOSC),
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
