// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "period/period_window.hpp"

#include "codebar/code_bar.hpp"
#include "codebar/code_settings.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/shown_table.hpp"
#include "shell/tool_windows.hpp"
#include "shell/unit_text.hpp"
#include "shell/window_kit.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

// The help page lives beside the window, in its own resource file.
static void initPeriodResources() { Q_INIT_RESOURCE(period); }

namespace brevant::period {

using shell::EntryField;
using shell::option;

namespace {

// The lines the list shows at once; a longer list scrolls.
constexpr int VisibleLines = 12;

// Indexed by the id of the checked button in timerGroup, so the order here must match the captions
// given to oTimer in buildInputs: id 1 is Timer4 and yields 4.
constexpr std::array<int, 3> Timers {2, 4, 6};

} // namespace

// The order of the steps matters. buildInputs creates the fields and groups that buildResults
// gives tooltips and a place in the tab chain; connectInputs needs the table's selection model and
// the code bar; loadStartValues ends in CalcPeriod, which writes to every result field. The size
// is fixed last, when the layout is complete.
PeriodTimerWindow::PeriodTimerWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    // Goes through a function at global scope because Q_INIT_RESOURCE cannot be used inside a
    // namespace.
    initPeriodResources();
    setObjectName(QStringLiteral("fPeriodTimer"));
    setWindowTitle(tr("Period timer"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildInputs());
    buildResults(layout);
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

// The top row: the oscillator, the wanted period or frequency with its unit
// and its length in instruction cycles, and the timer the code is for.
QBoxLayout* PeriodTimerWindow::buildInputs()
{
    const shell::OscillatorInput osc
        = shell::oscillatorInput(QStringLiteral("fOSC"), tr("OSC (MHz)"), QStringLiteral("tOSC"));
    oscillatorField = osc.field;
    // The cast relies on oscillatorInput giving its frame a box layout. The stretch takes the
    // spare height, so the field stays at the top when a neighbouring frame is taller.
    static_cast<QBoxLayout*>(osc.frame->layout())->addStretch();

    auto* wantedFrame = shell::frame(QStringLiteral("fWanted"), tr("Period/Frequency"));
    wantedField = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tWanted"));
    // CalcPeriod casts the checked id straight to Unit, so these captions must keep the order of
    // that enum: id 2 is Hz.
    unitGroup
        = shell::optionArray(this, QStringLiteral("oUnit"), {tr("uSec"), tr("mSec"), tr("Hz"), tr("KHz")});
    auto* wantedLayout = new QGridLayout(wantedFrame);
    wantedLayout->addWidget(wantedField, 0, 0, 1, 2);
    for (int i = 0; i < 4; ++i)
        wantedLayout->addWidget(
            option(unitGroup, i), 1 + i % 2, i / 2); // "uSec" over "mSec", "Hz" over "KHz"
    auto* cyclesLayout = new QGridLayout;
    wantedCyclesField = shell::captionedResult(cyclesLayout, 0, 0, tr("Cycles :"),
        QStringLiteral("tWantedCycles"), QStringLiteral("9999999.999"), QStringLiteral("lWantedCycles"));
    wantedLayout->addLayout(cyclesLayout, 3, 0, 1, 2);

    auto* timerFrame = shell::frame(QStringLiteral("fTimerChoice"), tr("Code for"));
    // The ids 0 to 2 are indexes into Timers; a caption added or moved here needs the same change
    // there.
    timerGroup
        = shell::optionArray(this, QStringLiteral("oTimer"), {tr("Timer2"), tr("Timer4"), tr("Timer6")});
    auto* timerLayout = new QVBoxLayout(timerFrame);
    for (QAbstractButton* timer : timerGroup->buttons())
        timerLayout->addWidget(timer);
    timerLayout->addStretch();

    // The list below sets the width; the two input frames share what it
    // leaves, the timer choice keeps its own.
    auto* top = new QHBoxLayout;
    top->addWidget(osc.frame, 1);
    top->addWidget(wantedFrame, 1);
    top->addWidget(timerFrame);
    return top;
}

// The list of every line, the best match beside it, and the code bar.
void PeriodTimerWindow::buildResults(QBoxLayout* layout)
{
    auto* matchesFrame = shell::frame(QStringLiteral("fMatches"), tr("Possible match"));
    matchTable = shell::resultView(QStringLiteral("tMatches"));
    // One heading per cell that CalcPeriod puts in a row, in the same order. The sixth has no
    // title and holds the word for an exact line.
    const QStringList headings {
        tr("Prescaler"), tr("PR2"), tr("Postscaler"), tr("Calc"), tr("Error %"), QString()};
    matchCells_ = new shell::ShownTable(this);
    // The headings go in before the widths are set: the loop below counts the model's columns, and
    // the header has no sections to resize until the table has a model with columns.
    matchCells_->show(headings, {});
    matchTable->setModel(matchCells_);
    // Each column as wide as its heading or the longest text it shows below
    // the oscillator limit: 1:128, PR2 255, 1:16, 16 MHz in Hz (PR2 0 at 64
    // MHz) and an error of a PR2 0 that is a third too short.
    const QStringList widest {QStringLiteral("1:128"), QStringLiteral("255"), QStringLiteral("1:16"),
        QStringLiteral("16000000.0 Hz"), QStringLiteral("-33.333 %"), tr("exact")};
    const int padding = 3 * fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Starts with what is not a column: both frame edges and the vertical scroll bar. The bar is
    // kept on at all times below, so a list growing past the visible lines takes no width from the
    // columns.
    int width = 2 * matchTable->frameWidth() + matchTable->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < matchCells_->columnCount(); ++c) {
        // Heading and cell text are measured with their own fonts, as the header's may differ.
        // widest and headings are both indexed by column, so each needs an entry for every column
        // of the model.
        const int w = std::max(fontMetrics().horizontalAdvance(widest[c]),
                          matchTable->horizontalHeader()->fontMetrics().horizontalAdvance(headings[c]))
            + padding;
        matchTable->horizontalHeader()->resizeSection(c, w);
        // Fixed sections cannot be dragged, so the columns go on adding up to the width set for
        // the table.
        matchTable->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        width += w;
    }
    // The table has no rows yet, so the height is worked out from the default row height.
    const int rowHeight = matchTable->verticalHeader()->defaultSectionSize();
    matchTable->setFixedSize(width,
        2 * matchTable->frameWidth() + matchTable->horizontalHeader()->sizeHint().height()
            + rowHeight * VisibleLines);
    matchTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* matchesLayout = new QVBoxLayout(matchesFrame);
    matchesLayout->addWidget(matchTable);

    auto* bestFrame = shell::frame(QStringLiteral("fBest"), tr("Best match"));
    auto* bestGrid = new QGridLayout(bestFrame);
    const QString sample = QStringLiteral("16000000.0 Hz");
    bestPrescalerField = shell::captionedResult(bestGrid, 0, 0, tr("Prescaler :"),
        QStringLiteral("tfPrescaler"), sample, shell::indexedName(QStringLiteral("Text1"), 0));
    bestPr2Field = shell::captionedResult(bestGrid, 1, 0, tr("PR2 :"), QStringLiteral("tfPR2"), sample,
        shell::indexedName(QStringLiteral("Text1"), 1));
    bestPostscalerField = shell::captionedResult(bestGrid, 2, 0, tr("Postscaler :"),
        QStringLiteral("tfPostscaler"), sample, shell::indexedName(QStringLiteral("Text1"), 2));
    bestCalcField = shell::captionedResult(bestGrid, 3, 0, tr("Calc :"), QStringLiteral("tfCalc"), sample,
        shell::indexedName(QStringLiteral("Text1"), 3));
    bestErrorField = shell::captionedResult(bestGrid, 4, 0, tr("Error % :"), QStringLiteral("tfERR"), sample,
        shell::indexedName(QStringLiteral("Text1"), 4));
    // The rows 0 to 4 hold the results; the empty row 5 takes the spare height and keeps them
    // together at the top.
    bestGrid->setRowStretch(5, 1);

    auto* results = new QHBoxLayout;
    results->addWidget(matchesFrame);
    results->addWidget(bestFrame);
    layout->addLayout(results);

    wantedField->setToolTip(tr("The wanted interrupt period or frequency, in the unit chosen below"));
    for (QAbstractButton* unit : unitGroup->buttons())
        unit->setToolTip(tr("The unit of the wanted period or frequency"));
    wantedCyclesField->setToolTip(tr("The wanted period in instruction cycles: period × Fosc / 4"));
    for (QAbstractButton* timer : timerGroup->buttons())
        timer->setToolTip(tr("Which Timer2-type timer the copied code sets up"));
    matchTable->setToolTip(
        tr("Every prescaler and postscaler with the PR2 nearest the wanted period: "
           "period = 4 / Fosc × prescaler × (PR2 + 1) × postscaler; the smallest error first"));
    bestPrescalerField->setToolTip(tr("The Timer2 prescaler (T2CKPS) of the best line"));
    bestPr2Field->setToolTip(tr("The period register PR2 of the best line: TMR2 counts 0 .. PR2"));
    bestPostscalerField->setToolTip(tr("The postscaler (T2OUTPS) of the best line: matches per interrupt"));
    bestCalcField->setToolTip(tr("The period or frequency the best line gives"));
    bestErrorField->setToolTip(
        tr("The error of the best line in %: (calc − wanted) / wanted × 100, of the period"));
    shell::tabStops({wantedCyclesField, bestPrescalerField, bestPr2Field, bestPostscalerField, bestCalcField,
        bestErrorField});

    // The callbacks read the window when they are called, not now, so they see the lines of the
    // latest calculation. A choice is a position in shown.matches, and the entries of choices, the
    // table rows and periodCode's line all share that numbering. Sorting or filtering one of them
    // alone would set up the wrong line.
    codeBar = codebar::addCodeBar(layout, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int choice) { return periodCode(choice, device, dialect); },
            .choices =
                [this] {
                    QStringList lines;
                    // Prescaler 1, PR2 249 and postscaler 4 read "1:1 × PR2 249 × 1:4".
                    for (const Match& m : shown.matches)
                        lines << tr("1:%1 × PR2 %2 × 1:%3").arg(m.prescaler).arg(m.pr2).arg(m.postscaler);
                    return lines;
                },
            .choiceName = tr("Line"),
            .oscillatorMHz = [this] { return shell::numberIn(oscillatorField); }});
    shell::tabChain({oscillatorField, wantedField, option(unitGroup, 0), option(timerGroup, 0),
        wantedCyclesField, matchTable, bestPrescalerField, bestPr2Field, bestPostscalerField, bestCalcField,
        bestErrorField});
}

// Must run after buildResults, because setModel creates the selection model used here. The timer
// group has no connection: the timer changes neither the list nor the best match, and periodCode
// reads it on each call.
void PeriodTimerWindow::connectInputs()
{
    shell::connectOscillator(oscillatorField, [this] { CalcPeriod(); });
    // The repair comes before the calculation, so the field and the results agree: "-5" is first
    // rewritten as "1", then CalcPeriod reads 1.
    connect(wantedField, &EntryField::validate, this, [this] {
        if (const auto repaired = validateWanted(shell::numberIn(wantedField)))
            wantedField->setText(shell::qtext(*repaired));
        CalcPeriod();
    });
    // idClicked comes from a user's click and not from setChecked, so choosing a unit in code
    // needs its own call of CalcPeriod.
    connect(unitGroup, &QButtonGroup::idClicked, this, &PeriodTimerWindow::CalcPeriod);
    // A line chosen in the list is the line the code sets up.
    connect(matchTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { codeBar->setChoice(current.row()); });
    // Another device may have other Timer2 prescalers.
    connect(&settings_, &codebar::CodeSettings::changed, this, &PeriodTimerWindow::CalcPeriod);
}

// 1 ms at 4 MHz: the usual tick, and the request's defaults.
void PeriodTimerWindow::loadStartValues()
{
    oscillatorField->setText(QStringLiteral("4"));
    wantedField->setText(QStringLiteral("1"));
    // A unit must be checked before CalcPeriod runs, since checkedId() is -1 without one and that
    // is no value of Unit.
    option(unitGroup, static_cast<int>(Unit::mSec))->setChecked(true);
    option(timerGroup, 0)->setChecked(true);
    CalcPeriod();
}

// Replaces shown first and derives every text from it, so the table, the best match and the code
// bar's callbacks work from one result. At 4 MHz and 1 mSec the wanted period is 1000 cycles;
// prescaler 1 with postscaler 4 leaves 250 counts, so PR2 is 249 and the line is exact, while
// postscaler 3 would need a PR2 of 332 and gives no line.
void PeriodTimerWindow::CalcPeriod()
{
    shown = calculate({
        .oscMHz = shell::numberIn(oscillatorField),
        .wanted = shell::numberIn(wantedField),
        .unit = static_cast<Unit>(unitGroup->checkedId()),
        .prescalers = devices::calculationRules(settings_.device()).timer2Prescalers,
    });
    const Texts t = texts(shown);
    wantedCyclesField->setText(shell::qtext(t.wantedCycles));
    // Every line ends in CR LF, so the split leaves one empty string after the last: "249\r\n"
    // becomes "249" and "". The row count below comes from the matches, so that extra entry is not
    // shown.
    const auto linesOf
        = [](const std::string& list) { return shell::qtext(list).split(QStringLiteral("\r\n")); };
    QStringList calcLines;
    for (const shell::Quantity& calc : t.calcList)
        calcLines << shell::shownText(calc);
    // The order is that of the first five headings.
    const std::array<QStringList, 5> lists {linesOf(t.prescalerList), linesOf(t.pr2List),
        linesOf(t.postscalerList), calcLines, linesOf(t.errorList)};
    std::vector<std::vector<shell::ShownTable::Cell>> rows(shown.matches.size());
    // Turns the column lists into rows. QStringList::value gives an empty string for an index past
    // the end, so a short list would leave a blank cell.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const QStringList& lines : lists)
            rows[r].push_back({lines.value(static_cast<int>(r)), {}, {}, false});
        rows[r].push_back({shown.matches[r].exact ? tr("exact") : QString(), {}, {}, false});
    }
    matchCells_->update(std::move(rows));
    // Without a match texts() leaves these strings empty, which clears the previous best line from
    // the fields.
    bestPrescalerField->setText(shell::qtext(t.bestPrescaler));
    bestPr2Field->setText(shell::qtext(t.bestPr2));
    bestPostscalerField->setText(shell::qtext(t.bestPostscaler));
    bestCalcField->setText(shell::shownText(t.bestCalc));
    bestErrorField->setText(shell::qtext(t.bestError));
}

// The line counts from 0 in shown.matches. An index outside it, such as -1 for no choice or any
// index while the list is empty, returns a message in place of code.
snippets::Generated PeriodTimerWindow::periodCode(
    int line, const devices::Device& device, snippets::Dialect dialect) const
{
    if (line < 0 || line >= static_cast<int>(shown.matches.size()))
        return {std::nullopt, tr("No line to set up").toStdString()};
    // With no button checked the id is -1; max turns that into 0, which is Timer2.
    const int timer = Timers[static_cast<std::size_t>(std::max(timerGroup->checkedId(), 0))];
    // setup needs the whole result beside the match, because the oscillator and the unit are kept
    // once for all lines.
    return snippets::periodCode(
        setup(shown, shown.matches[static_cast<std::size_t>(line)], timer), device, dialect);
}

} // namespace brevant::period
