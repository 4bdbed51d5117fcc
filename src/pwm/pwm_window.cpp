// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "pwm/pwm_window.hpp"

#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/oscillator_field.hpp"
#include "shell/tool_windows.hpp"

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

// A captioned frame of result columns, each a heading over a list of one
// line per matching prescaler.
QGroupBox* columnFrame(const QString& objectName, const QString& caption, const std::vector<Column>& columns,
    int width, QLabel** headings, QPlainTextEdit** lists)
{
    auto* box = shell::frame(objectName, caption);
    auto* grid = new QGridLayout(box);
    const int last = static_cast<int>(columns.size()) + 1;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(last, 1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        headings[i] = shell::caption(columns[i].heading);
        headings[i]->setAlignment(Qt::AlignCenter);
        lists[i] = shell::resultList(QString::fromLatin1(columns[i].name), 3);
        lists[i]->setFixedWidth(width);
        grid->addWidget(headings[i], 0, col);
        grid->addWidget(lists[i], 1, col);
    }
    return box;
}

} // namespace

PwmWindow::PwmWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fPWM"));

    auto* fOSC = shell::frame(QStringLiteral("fOSC"), tr("OSC (MHz)"));
    tOSC = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tOSC"));
    tOSC->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 8 + 16);
    auto* oscLayout = new QVBoxLayout(fOSC);
    oscLayout->addWidget(tOSC);
    oscLayout->addStretch();

    auto* fFreq = shell::frame(QStringLiteral("fFreq"), tr("Frequency"));
    tFreq = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tFreq"));
    const std::array<QString, 2> unitCaptions {tr("Hz"), tr("KHz")};
    auto* units = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        oHzKhz[i] = new QRadioButton(unitCaptions[i]);
        oHzKhz[i]->setObjectName(shell::indexedName(QStringLiteral("oHzKhz"), i));
        units->addWidget(oHzKhz[i]);
    }
    tMinFreq = shell::resultField(QStringLiteral("tMinFreq"));
    tMaxFreq = shell::resultField(QStringLiteral("tMaxFreq"));
    const std::array<QString, 2> rangeCaptions {tr("Min :"), tr("Max :")};
    const std::array<QLineEdit*, 2> rangeFields {tMinFreq, tMaxFreq};
    // The longest range text below the oscillator limit: tMaxFreq at
    // 7.999992 MHz (tMinFreq's longest, "999.999 Hz", is shorter).
    const int rangeWidth = fontMetrics().horizontalAdvance(QStringLiteral("999.999 KHz")) + 16;
    tFreq->setFixedWidth(rangeWidth);
    auto* freqLayout = new QGridLayout(fFreq);
    freqLayout->addWidget(tFreq, 0, 1);
    freqLayout->addLayout(units, 0, 2, 1, 2);
    for (int i = 0; i < 2; ++i) {
        Text1[i] = shell::caption(rangeCaptions[i], shell::indexedName(QStringLiteral("Text1"), i));
        Text1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rangeFields[i]->setFixedWidth(rangeWidth);
        freqLayout->addWidget(Text1[i], 1, 2 * i);
        freqLayout->addWidget(rangeFields[i], 1, 2 * i + 1);
    }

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

    // The longest line of each column for an oscillator within the limit,
    // found by a search over the inputs: the calculated frequency with the
    // Hz option at 63.999999996 MHz and PR2 0 (with "KHz" it is at most
    // " 15999.999 KHz"), the duty step of a period of 7 steps, PR2 and the
    // duty register at their tops.
    const std::vector<Column> matchColumns {
        {tr("Calc. freq."), "tCalc", " 15999999.999 Hz"},
        {tr("Prescaler"), "tPrescaler", "1:16"},
        {tr("Resolution"), "tResolution", "10 Bit"},
        {tr("Max Duty val."), "trMaxPR2", "1024"},
        {tr("Duty step (%)"), "trDutyStep", "14.286 %"},
    };
    const std::vector<Column> resultColumns {
        {tr("Prescaler"), "tPrescaler2", "1:16"},
        {tr("PR2"), "tPR2", "  255"},
        {tr("Duty register"), "tDecimal", "1024"},
        {tr("Calc. duty"), "tCalcDuty", "100.0 %"},
    };
    const int width
        = std::max(columnWidth(fontMetrics(), matchColumns), columnWidth(fontMetrics(), resultColumns));
    std::array<QPlainTextEdit*, 9> lists {};
    auto* fMatch = columnFrame(
        QStringLiteral("fMatch"), tr("Possible match"), matchColumns, width, Text5.data(), lists.data());
    auto* fResults = columnFrame(QStringLiteral("fResults"), tr("Results"), resultColumns, width,
        Text5.data() + matchColumns.size(), lists.data() + matchColumns.size());
    for (std::size_t i = 0; i < Text5.size(); ++i)
        Text5[i]->setObjectName(shell::indexedName(QStringLiteral("Text5"), i));
    tCalc = lists[0];
    tPrescaler = lists[1];
    tResolution = lists[2];
    trMaxPR2 = lists[3];
    trDutyStep = lists[4];
    tPrescaler2 = lists[5];
    tPR2 = lists[6];
    tDecimal = lists[7];
    tCalcDuty = lists[8];

    auto* top = new QHBoxLayout;
    top->addWidget(fOSC);
    top->addWidget(fFreq);
    top->addWidget(fDuty);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fMatch);
    layout->addWidget(fResults);

    setTabOrder(tOSC, tFreq);
    setTabOrder(tFreq, oHzKhz[0]);
    setTabOrder(oHzKhz[0], oHzKhz[1]);
    setTabOrder(oHzKhz[1], tDuty);
    setTabOrder(tDuty, scrollduty);
    // Then the results, so they can be reached and copied from the keyboard.
    QWidget* previous = scrollduty;
    for (QWidget* result : std::initializer_list<QWidget*> {tMinFreq, tMaxFreq, tCalc, tPrescaler,
             tResolution, trMaxPR2, trDutyStep, tPrescaler2, tPR2, tDecimal, tCalcDuty}) {
        result->setFocusPolicy(Qt::TabFocus);
        if (auto* list = qobject_cast<QPlainTextEdit*>(result))
            list->setTabChangesFocus(true);
        setTabOrder(previous, result);
        previous = result;
    }

    connect(tOSC, &EntryField::validate, this, [this] {
        shell::validateOscillator(*tOSC);
        CalcPWM();
        tFreq->setFocus();
    });
    connect(tFreq, &EntryField::validate, this, &PwmWindow::onFreqValidate);
    connect(tDuty, &EntryField::validate, this, [this] {
        onDutyValidate();
        // Enter keeps the focus in the field and also recalculates the duty;
        // leaving the field only validates it.
        if (tDuty->hasFocus())
            CalcDuty();
    });
    connect(tDuty, &EntryField::lostFocus, tDuty, &EntryField::runValidation);
    for (QRadioButton* option : oHzKhz)
        connect(option, &QRadioButton::clicked, this, &PwmWindow::CalcPWM);
    connect(scrollduty, &QScrollBar::valueChanged, this, &PwmWindow::dutyScrolled);

    // Start-up, in the order the calculator has always opened in.
    setWindowTitle(tr("PWM Calc"));
    tOSC->setText(QStringLiteral("4"));
    tFreq->setText(QStringLiteral("1"));
    oHzKhz[1]->setChecked(true);
    tDuty->setEnabled(false);
    tDuty->setText(QStringLiteral("50"));
    scrollduty->setValue(repairDuty(shell::numberIn(tDuty)).scrollPosition);
    scrollduty->setEnabled(false);
    CalcPWM();

    shell::fixSizeAndCentre(this);
}

void PwmWindow::CalcPWM()
{
    const Result r = calculate(Inputs {
        .oscMHz = shell::numberIn(tOSC),
        .frequency = shell::numberIn(tFreq),
        .kHz = oHzKhz[1]->isChecked(),
    });
    MatchCount = r.matchCount;
    Slots = r.slotTable;
    const Texts t = texts(r);
    tMinFreq->setText(shell::qtext(t.minFrequency));
    tMaxFreq->setText(shell::qtext(t.maxFrequency));
    shell::setListText(trDutyStep, t.dutySteps);
    shell::setListText(trMaxPR2, t.maxDutyValues);
    shell::setListText(tPR2, t.pr2Values);
    shell::setListText(tResolution, t.resolutions);
    shell::setListText(tPrescaler, t.prescalers);
    shell::setListText(tPrescaler2, t.prescalers);
    shell::setListText(tCalc, t.frequencies);
    // The focus goes back to the frequency before the duty controls are
    // disabled, so that it never passes through another field (whose
    // validation would run) on its way.
    if (MatchCount == 0)
        tFreq->setFocus();
    tDuty->setEnabled(MatchCount > 0);
    scrollduty->setEnabled(MatchCount > 0);
    // With no slot recorded this empties the duty columns too.
    CalcDuty();
}

void PwmWindow::CalcDuty()
{
    const DutyTexts t = texts(calculate(DutyInputs {
        .slotTable = Slots,
        .dutyPercent = shell::numberIn(tDuty),
        .oscMHz = shell::numberIn(tOSC),
    }));
    shell::setListText(tDecimal, t.dutyRegisters);
    shell::setListText(tCalcDuty, t.dutyCycles);
}

void PwmWindow::onFreqValidate()
{
    if (const auto repaired = repairFrequency(shell::numberIn(tFreq)))
        tFreq->setText(shell::qtext(*repaired));
    CalcPWM();
}

void PwmWindow::onDutyValidate()
{
    const shell::Repair r = repairDuty(shell::numberIn(tDuty));
    if (r.text)
        tDuty->setText(shell::qtext(*r.text));
    // Rewrites the field and recalculates the duty only if the bar moves.
    scrollduty->setValue(r.scrollPosition);
}

void PwmWindow::dutyScrolled(int position)
{
    tDuty->setText(shell::qtext(shell::plainText(position)));
    CalcDuty();
}

} // namespace brevant::pwm
