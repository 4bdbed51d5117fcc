// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_helper_window.hpp"

#include "codebar/code_bar.hpp"
#include "codebar/code_settings.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"
#include "shell/unit_text.hpp"
#include "shell/window_kit.hpp"
#include "timer/timer_helper.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace brevant::timer {

using shell::EntryField;
using shell::option;

namespace {

// Up to nine prescalers can be accepted; every one of them gets a row.
constexpr int ListLines = 9;

// Wide enough for the longest text the column can show, its heading in any
// language included, the same in both results frames so that their columns
// line up.
void fitWidth(QWidget* w, const QStringList& texts)
{
    // The text is measured in the font the widget has at the time of the call, so whatever changes
    // that font has to run first. In resultsFrame the drawLikeCaption calls on the lists and
    // fields therefore stand before their fitWidth calls.
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(text));
    // horizontalAdvance covers the text alone, so the frame and margins of the widget have to fit
    // into the extra 16 pixels.
    w->setFixedWidth(widest + 16);
}

QLabel* centredCaption(const QString& caption, const QString& name)
{
    QLabel* label = shell::caption(caption, name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The order of the steps matters. The code bar callbacks set up in buildResults read
// oscillatorField, and connectInputs needs the controls of buildInputs. loadStartValues comes
// after connectInputs because it relies on the bound scroll bar to write the first reload text,
// and after buildResults because its search writes into the result columns.
TimerHelperWindow::TimerHelperWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fTimerHelper"));
    setWindowTitle(tr("Timer helper"));
    auto* layout = new QVBoxLayout(this);
    buildInputs(layout);
    buildResults(layout);
    connectInputs();
    loadStartValues();
    shell::fixSizeAndCentre(this);
}

void TimerHelperWindow::buildInputs(QVBoxLayout* layout)
{
    const shell::OscillatorInput osc
        = shell::oscillatorInput(QStringLiteral("frameOsc"), tr("OSC(MHz)"), QStringLiteral("tOSC"));
    oscillatorField = osc.field;
    // The cast is unchecked: it holds only as long as oscillatorInput gives its frame a
    // QVBoxLayout. The stretch takes the spare height below the field, as the one in the reload
    // frame does.
    static_cast<QVBoxLayout*>(osc.frame->layout())->addStretch();

    auto* reloadFrame = shell::frame(QStringLiteral("Frame2"), tr("Reload (instr. cycle)"));
    reloadField = shell::entry(EntryField::Kind::Whole, QStringLiteral("tReload"), 2);
    reloadBar = shell::scrollBar(QStringLiteral("HScroll1"));
    // The minimum is raised before connectInputs binds the bar, so a value change it causes starts
    // no search. The maximum follows in loadStartValues.
    reloadBar->setMinimum(1);
    auto* reloadLayout = new QVBoxLayout(reloadFrame);
    reloadLayout->addWidget(reloadField);
    reloadLayout->addWidget(reloadBar);
    reloadLayout->addStretch();

    auto* delayFrame = shell::frame(QStringLiteral("FrameDelay"), tr("Interrupt/Frequency"));
    delayField = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tDelay"));
    // The captions must stay in the order of DelayUnit: DoCalc casts the id of the checked button
    // straight to that enum, and casts the unit of a result back to an id when it turns on a new
    // button.
    delayUnitGroup = shell::optionArray(
        this, QStringLiteral("omSecuSec"), {tr("uSec"), tr("mSec"), tr("Hz"), tr("KHz")});
    auto* delayLayout = new QGridLayout(delayFrame);
    delayLayout->addWidget(delayField, 0, 0, 1, 2);
    for (int i = 0; i < 4; ++i)
        delayLayout->addWidget(
            option(delayUnitGroup, i), 1 + i % 2, i / 2); // "uSec" over "mSec", "Hz" over "KHz"

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(osc.frame, 1);
    inputs->addWidget(reloadFrame, 1);
    inputs->addWidget(delayFrame, 1);
    layout->addLayout(inputs);
}

void TimerHelperWindow::buildResults(QVBoxLayout* layout)
{
    // Index 0 stands for 8 bits and 1 for 16 bits here, in the results array and in the choice of
    // the code bar. The last argument ends the object names, as in "tPreload8", and selects the
    // timer named in the tooltips.
    layout->addWidget(resultsFrame(0, QStringLiteral("Frame3[0]"), tr("8 Bit timer results"), "8"));
    layout->addWidget(resultsFrame(1, QStringLiteral("Frame1"), tr("16 Bit timer results"), "16"));
    // The code is generated from the last search and not from the field texts. Choice 0 asks for
    // the 8-bit best match and any other choice for the 16-bit one, so the two choice texts have
    // to keep this order.
    codebar::addCodeBar(layout, settings_,
        {.generate = [this](const devices::Device& device, snippets::Dialect dialect,
                         int choice) { return timerCode(choice == 0 ? 8 : 16, device, dialect); },
            .choices =
                [this] {
                    return QStringList {tr("8-bit best match"), tr("16-bit best match")};
                },
            .choiceName = tr("Best match"),
            .oscillatorMHz = [this] { return shell::numberIn(oscillatorField); }});
}

void TimerHelperWindow::connectInputs()
{
    shell::tabChain({oscillatorField, reloadField, reloadBar, delayField, option(delayUnitGroup, 0)});
    reloadField->setToolTip(
        tr("The instruction cycles the interrupt routine spends before it reloads the timer"));
    reloadBar->setToolTip(tr("Moves the reload cycles by one"));
    delayField->setToolTip(tr("The wanted interrupt interval or frequency, in the unit chosen below"));
    for (QAbstractButton* unit : delayUnitGroup->buttons())
        unit->setToolTip(tr("The unit of the wanted interval or frequency"));

    shell::connectOscillator(oscillatorField, [this] { DoCalc(); });
    // Besides the change callback, this binding has one for a validated text. It goes to
    // onReloadValidated, which may move the focus instead of searching.
    shell::bindScrollBar(reloadField, reloadBar,
        {
            .repair = helper::validateReload,
            .textAt = [](int position) { return shell::plainText(position); },
            .changed = [this] { DoCalc(); },
            .validated = [this] { onReloadValidated(); },
        });
    connect(delayField, &EntryField::validate, this, &TimerHelperWindow::onDelayValidate);
    // idClicked comes from a click and not from setChecked, so DoCalc can turn on another unit
    // button without starting itself again.
    connect(delayUnitGroup, &QButtonGroup::idClicked, this, &TimerHelperWindow::DoCalc);
    // A changed setting can mean another device, and with it another limit for the 16-bit
    // prescaler, which DoCalc reads afresh on each run.
    connect(&settings_, &codebar::CodeSettings::changed, this, &TimerHelperWindow::DoCalc);
}

// The scroll bar's first move writes "7" over the "1" and searches once; the
// limit of 15 comes after it.
void TimerHelperWindow::loadStartValues()
{
    oscillatorField->setText(QStringLiteral("4"));
    reloadField->setText(QStringLiteral("1"));
    delayField->setText(QStringLiteral("10"));
    // A unit has to be checked before the bar moves and starts a search: with no button checked,
    // checkedId() is -1, which is no DelayUnit.
    option(delayUnitGroup, 0)->setChecked(true);
    // Until a search finds a 16-bit match, a validated reload text only moves the focus to the
    // delay field.
    MatchCount = 0;
    reloadBar->setValue(7);
    // The value 7 lies inside 1 to 15, so the new maximum leaves the bar where it is and the
    // reload text stays "7".
    reloadBar->setMaximum(15);
    DoCalc();
}

// Builds the frame of one counter length and stores its controls in the slots of that index, from
// which DoCalc and showPass later fill them. An index other than 0 or 1 would run past the arrays.
QGroupBox* TimerHelperWindow::resultsFrame(
    int index, const QString& frameName, const QString& caption, const QString& bits)
{
    auto* box = shell::frame(frameName, caption);
    auto* grid = new QGridLayout(box);
    preloadHeadings[index]
        = centredCaption(tr("Preload"), shell::indexedName(QStringLiteral("Text4"), index));
    prescalerHeadings[index]
        = centredCaption(tr("Prescaler"), shell::indexedName(QStringLiteral("lprescaler"), index));
    calcHeadings[index] = centredCaption(tr("Calc"), shell::indexedName(QStringLiteral("lcalc16"), index));
    errorHeadings[index] = centredCaption(tr("Error %"), shell::indexedName(QStringLiteral("Text5"), index));

    // This is a reference into the member array, so the pointers stored through it below are the
    // ones showPass receives. A copy would leave the members null.
    ResultColumns& c = results[index];
    c.preload = shell::resultList(QStringLiteral("tPreload") + bits, ListLines);
    c.prescaler = shell::resultList(QStringLiteral("tPrescaler") + bits, ListLines);
    c.calc = shell::resultList(QStringLiteral("tCalc") + bits, ListLines);
    c.err = shell::resultList(QStringLiteral("tERR") + bits, ListLines);
    for (QWidget* list : {c.preload, c.prescaler, c.calc, c.err})
        shell::drawLikeCaption(list);
    const std::array<QLabel*, 4> headings {
        preloadHeadings[index], prescalerHeadings[index], calcHeadings[index], errorHeadings[index]};
    const std::array<QPlainTextEdit*, 4> lists {c.preload, c.prescaler, c.calc, c.err};
    // The preload and prescaler columns are narrower than their headings.
    // The longest achieved value and error for an oscillator from 31 kHz, the
    // slowest a PIC runs from, to the 64 MHz limit: 16 bits at 1:256 with
    // preload 1 and reload 2 at 31 kHz; 0.0626 uSec wanted in mSec at 64 MHz
    // with reload 1, at 1:128 (the error is of the achieved value, so below 100 %).
    const std::array<QString, 4> longest {QStringLiteral("Prescaler"), QStringLiteral("Prescaler"),
        QStringLiteral("2164769290.323 uSec"), QStringLiteral("99.224 %")};
    // The calc sample is (65536 − 1) × 256 + 2 = 16776962 cycles of 4 / 0.031 = 129.032 uSec. The
    // error sample is one count at 1:128 plus one reload cycle, 129 × 0.0625 = 8.0625 uSec,
    // against 0.0626 wanted: 7.9999 / 8.0625 = 99.224 %. A heading and its list get the same
    // texts, hence the same width.
    for (int col = 0; col < 4; ++col) {
        fitWidth(headings[col], {longest[col], headings[col]->text()});
        fitWidth(lists[col], {longest[col], headings[col]->text()});
        grid->addWidget(headings[col], 0, col);
        grid->addWidget(lists[col], 1, col);
    }

    bestMatchFrames[index]
        = shell::frame(shell::indexedName(QStringLiteral("Frame4"), index), tr("Best match"));
    auto* bestGrid = new QGridLayout(bestMatchFrames[index]);
    c.bestPreload = shell::resultField(QStringLiteral("tfPreload") + bits);
    c.bestPrescaler = shell::resultField(QStringLiteral("tfPrescaler") + bits);
    c.bestErr = shell::resultField(QStringLiteral("tfERR") + bits);
    for (QWidget* field : {c.bestPreload, c.bestPrescaler, c.bestErr})
        shell::drawLikeCaption(field);
    const std::array<QString, 3> bestTexts {tr("Preload :"), tr("Prescaler :"), tr("Error % :")};
    const std::array<QLineEdit*, 3> bestFields {c.bestPreload, c.bestPrescaler, c.bestErr};
    for (int row = 0; row < 3; ++row) {
        // Both frames share one caption array: the 8-bit rows take 0 to 2 and the 16-bit rows 3 to
        // 5, so row 2 of the 16-bit frame is 1 × 3 + 2 = 5.
        const int n = index * 3 + row;
        bestCaptions[n] = centredCaption(bestTexts[row], shell::indexedName(QStringLiteral("Text1"), n));
        // The widest of the three: an error as above; a preload has 5 digits.
        fitWidth(bestFields[row], {QStringLiteral("99.224")});
        bestGrid->addWidget(bestCaptions[n], row, 0);
        bestGrid->addWidget(bestFields[row], row, 1);
    }
    const QString timer = bits == QLatin1String("8") ? QStringLiteral("TMR0") : QStringLiteral("TMR1");
    c.preload->setToolTip(
        tr("The preload of each prescaler that comes close: the value written to %1").arg(timer));
    c.prescaler->setToolTip(tr("The prescaler of each match"));
    c.calc->setToolTip(
        tr("The interval each match gives: 4 / Fosc × prescaler × (overflow − preload) + reload cycles"));
    c.err->setToolTip(tr("The error of each match: |wanted − calc| / calc × 100"));
    c.bestPreload->setToolTip(
        tr("The preload of the match with the smallest error: the value written to %1").arg(timer));
    c.bestPrescaler->setToolTip(tr("The prescaler of the match with the smallest error"));
    c.bestErr->setToolTip(tr("The smallest error in %: |wanted − calc| / calc × 100"));
    // Row 3 holds no widget; it takes the spare height and keeps the three rows together at the
    // top.
    bestGrid->setRowStretch(3, 1);
    // Columns 0 to 3 hold the lists, so the best match stands to their right and spans both the
    // heading row and the list row.
    grid->addWidget(bestMatchFrames[index], 0, 4, 2, 1);
    return box;
}

// All seven controls are written even when the pass accepted nothing. The empty texts then replace
// what an earlier search left there.
void TimerHelperWindow::showPass(const ResultColumns& columns, const helper::PassTexts& pass)
{
    shell::setListText(columns.preload, pass.preloadList);
    shell::setListText(columns.prescaler, pass.prescalerList);
    shell::setListText(columns.calc, pass.calcList);
    shell::setListText(columns.err, pass.errList);
    columns.bestPreload->setText(shell::qtext(pass.bestPreload));
    columns.bestPrescaler->setText(shell::qtext(pass.bestPrescaler));
    columns.bestErr->setText(shell::qtext(pass.bestErr));
}

void TimerHelperWindow::DoCalc()
{
    const auto unit = static_cast<helper::DelayUnit>(delayUnitGroup->checkedId());
    // The device is asked on each search and not remembered. A limit of 8, for example, ends the
    // 16-bit list at 1:8.
    const devices::CalculationRules rules = devices::calculationRules(settings_.device());
    const helper::Result result = helper::calculate({
        .oscMHz = shell::numberIn(oscillatorField),
        .reload = shell::numberIn(reloadField),
        .delay = shell::numberIn(delayField),
        .unit = unit,
        .maxPrescaler16 = rules.timer16MaxPrescaler,
    });
    // Kept before any field shows it: each shown text asks the code bar
    // again, which builds its code from this result.
    MatchCount = static_cast<int>(result.bits16.matches.size());
    last_ = result;
    const helper::Texts out = helper::texts(result);
    // The search already ran on the moved frequency, so the new unit is only
    // shown: its click would search once more for the same result.
    if (out.delayText) {
        // For example, 2000 Hz is shown as 2 with KHz turned on. Text and unit have to change
        // together, since the next search reads both back from the controls.
        delayField->setText(shell::qtext(*out.delayText));
        option(delayUnitGroup, static_cast<int>(result.unit))->setChecked(true);
    }
    showPass(results[0], out.bits8);
    showPass(results[1], out.bits16);
}

// Works on last_, so the code matches the lists on screen even while a field holds a text that has
// not been searched yet.
snippets::Generated TimerHelperWindow::timerCode(
    int counterBits, const devices::Device& device, snippets::Dialect dialect) const
{
    if (const auto found = helper::setup(last_, counterBits))
        return snippets::timerCode(*found, device, dialect);
    // Without a best match there is no code, and the second member carries the reason as text.
    return {std::nullopt,
        (counterBits == 8 ? tr("No 8-bit match to set up") : tr("No 16-bit match to set up")).toStdString()};
}

// The reload text and its bar are set already. Without a 16-bit match
// another search would show nothing new: the user is taken to the wanted
// interval instead.
void TimerHelperWindow::onReloadValidated()
{
    // MatchCount covers the 16-bit pass alone: when that pass was empty, the focus moves even if
    // the 8-bit list has rows.
    if (MatchCount > 0)
        DoCalc();
    else
        delayField->setFocus();
}

void TimerHelperWindow::onDelayValidate()
{
    // The repaired text has to be in the field before DoCalc runs, because DoCalc reads the delay
    // from there. An entry of 0 thus becomes "1" and the search runs with 1.
    if (const auto repaired = helper::validateDelay(shell::numberIn(delayField)))
        delayField->setText(shell::qtext(*repaired));
    DoCalc();
}

} // namespace brevant::timer
