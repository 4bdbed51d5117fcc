// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "timer/timer_helper_window.hpp"

#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/oscillator_field.hpp"
#include "shell/tool_windows.hpp"
#include "timer/timer_helper.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace brevant::timer {

using shell::EntryField;

namespace {

// Up to nine prescalers can be accepted; every one of them gets a row.
constexpr int ListLines = 9;

// Wide enough for the longest text the column can show, its heading in any
// language included, the same in both results frames so that their columns
// line up.
void fitWidth(QWidget* w, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(text));
    w->setFixedWidth(widest + 16);
}

QLabel* centredCaption(const QString& caption, const QString& name)
{
    QLabel* label = shell::caption(caption, name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TimerHelperWindow::TimerHelperWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fTimerHelper"));
    setWindowTitle(tr("Timer helper"));

    auto* frameOsc = shell::frame(QStringLiteral("frameOsc"), tr("OSC(MHz)"));
    tOSC = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tOSC"));
    auto* oscLayout = new QVBoxLayout(frameOsc);
    oscLayout->addWidget(tOSC);
    oscLayout->addStretch();

    auto* Frame2 = shell::frame(QStringLiteral("Frame2"), tr("Reload (instr. cycle)"));
    tReload = shell::entry(EntryField::Kind::Whole, QStringLiteral("tReload"), 2);
    HScroll1 = shell::scrollBar(QStringLiteral("HScroll1"));
    HScroll1->setMinimum(1);
    // A tab stop, so the reload can be stepped from the keyboard.
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    auto* reloadLayout = new QVBoxLayout(Frame2);
    reloadLayout->addWidget(tReload);
    reloadLayout->addWidget(HScroll1);
    reloadLayout->addStretch();

    auto* FrameDelay = shell::frame(QStringLiteral("FrameDelay"), tr("Interrupt/Frequency"));
    tDelay = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tDelay"));
    auto* delayLayout = new QGridLayout(FrameDelay);
    delayLayout->addWidget(tDelay, 0, 0, 1, 2);
    const std::array<QString, 4> units {tr("uSec"), tr("mSec"), tr("Hz"), tr("KHz")};
    for (int i = 0; i < 4; ++i) {
        omSecuSec[i] = new QRadioButton(units[i]);
        omSecuSec[i]->setObjectName(shell::indexedName(QStringLiteral("omSecuSec"), i));
        delayLayout->addWidget(omSecuSec[i], 1 + i % 2, i / 2); // "uSec" over "mSec", "Hz" over "KHz"
    }
    omSecuSec[0]->setChecked(true);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(frameOsc, 1);
    inputs->addWidget(Frame2, 1);
    inputs->addWidget(FrameDelay, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(resultsFrame(0, QStringLiteral("Frame3[0]"), tr("8 Bit timer results"), "8"));
    layout->addWidget(resultsFrame(1, QStringLiteral("Frame1"), tr("16 Bit timer results"), "16"));

    setTabOrder(tOSC, tReload);
    setTabOrder(tReload, HScroll1);
    setTabOrder(HScroll1, tDelay);
    setTabOrder(tDelay, omSecuSec[0]);

    connect(tOSC, &EntryField::validate, this, [this] {
        shell::validateOscillator(*tOSC);
        DoCalc();
    });
    connect(tReload, &EntryField::validate, this, &TimerHelperWindow::onReloadValidate);
    connect(tDelay, &EntryField::validate, this, &TimerHelperWindow::onDelayValidate);
    connect(HScroll1, &QScrollBar::valueChanged, this, &TimerHelperWindow::reloadScrolled);
    for (QRadioButton* option : omSecuSec)
        connect(option, &QRadioButton::clicked, this, &TimerHelperWindow::DoCalc);

    // Start-up: the scroll bar's first move writes "7" over the "1" and
    // searches once; the limit of 15 comes after it.
    tOSC->setText(QStringLiteral("4"));
    tReload->setText(QStringLiteral("1"));
    tDelay->setText(QStringLiteral("10"));
    MatchCount = 0;
    HScroll1->setValue(7);
    HScroll1->setMaximum(15);
    DoCalc();

    shell::fixSizeAndCentre(this);
}

QGroupBox* TimerHelperWindow::resultsFrame(
    int index, const QString& frameName, const QString& caption, const QString& bits)
{
    auto* box = shell::frame(frameName, caption);
    auto* grid = new QGridLayout(box);
    Text4[index] = centredCaption(tr("Preload"), shell::indexedName(QStringLiteral("Text4"), index));
    lprescaler[index]
        = centredCaption(tr("Prescaler"), shell::indexedName(QStringLiteral("lprescaler"), index));
    lcalc16[index] = centredCaption(tr("Calc"), shell::indexedName(QStringLiteral("lcalc16"), index));
    Text5[index] = centredCaption(tr("Error %"), shell::indexedName(QStringLiteral("Text5"), index));

    ResultColumns& c = results[index];
    c.preload = shell::resultList(QStringLiteral("tPreload") + bits, ListLines);
    c.prescaler = shell::resultList(QStringLiteral("tPrescaler") + bits, ListLines);
    c.calc = shell::resultList(QStringLiteral("tCalc") + bits, ListLines);
    c.err = shell::resultList(QStringLiteral("tERR") + bits, ListLines);
    for (QWidget* list : {c.preload, c.prescaler, c.calc, c.err})
        shell::drawLikeCaption(list);
    const std::array<QLabel*, 4> headings {Text4[index], lprescaler[index], lcalc16[index], Text5[index]};
    const std::array<QPlainTextEdit*, 4> lists {c.preload, c.prescaler, c.calc, c.err};
    const std::array<QString, 4> longest {QStringLiteral("Prescaler"), QStringLiteral("Prescaler"),
        QStringLiteral("99999.999 mSec"), QStringLiteral("100.000 %")};
    for (int col = 0; col < 4; ++col) {
        fitWidth(headings[col], {longest[col], headings[col]->text()});
        fitWidth(lists[col], {longest[col], headings[col]->text()});
        grid->addWidget(headings[col], 0, col);
        grid->addWidget(lists[col], 1, col);
    }

    Frame4[index] = shell::frame(shell::indexedName(QStringLiteral("Frame4"), index), tr("Best match"));
    auto* bestGrid = new QGridLayout(Frame4[index]);
    c.bestPreload = shell::resultField(QStringLiteral("tfPreload") + bits);
    c.bestPrescaler = shell::resultField(QStringLiteral("tfPrescaler") + bits);
    c.bestErr = shell::resultField(QStringLiteral("tfERR") + bits);
    for (QWidget* field : {c.bestPreload, c.bestPrescaler, c.bestErr})
        shell::drawLikeCaption(field);
    const std::array<QString, 3> bestCaptions {tr("Preload :"), tr("Prescaler :"), tr("Error % :")};
    const std::array<QLineEdit*, 3> bestFields {c.bestPreload, c.bestPrescaler, c.bestErr};
    for (int row = 0; row < 3; ++row) {
        const int n = index * 3 + row;
        Text1[n] = centredCaption(bestCaptions[row], shell::indexedName(QStringLiteral("Text1"), n));
        fitWidth(bestFields[row], {QStringLiteral("100.000")});
        bestGrid->addWidget(Text1[n], row, 0);
        bestGrid->addWidget(bestFields[row], row, 1);
    }
    bestGrid->setRowStretch(3, 1);
    grid->addWidget(Frame4[index], 0, 4, 2, 1);
    return box;
}

void TimerHelperWindow::showPass(const ResultColumns& columns, const PassResult& pass)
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
    DelayUnit unit = DelayUnit::uSec;
    for (int i = 0; i < 4; ++i)
        if (omSecuSec[i]->isChecked())
            unit = static_cast<DelayUnit>(i);
    const HelperResult out = searchTimer({
        .oscMHz = shell::numberIn(tOSC),
        .reload = shell::numberIn(tReload),
        .delay = shell::numberIn(tDelay),
        .unit = unit,
    });
    // The search already ran on the moved frequency, so the new unit is only
    // shown: its click would search once more for the same result.
    if (out.delayText) {
        tDelay->setText(shell::qtext(*out.delayText));
        omSecuSec[static_cast<int>(out.unit)]->setChecked(true);
    }
    showPass(results[0], out.bits8);
    showPass(results[1], out.bits16);
    MatchCount = out.MatchCount;
}

void TimerHelperWindow::onReloadValidate()
{
    const Repair r = validateHelperReload(shell::numberIn(tReload));
    tReload->setText(shell::qtext(r.text.value_or(std::string())));
    // Searches through reloadScrolled only if the position changes.
    HScroll1->setValue(r.scrollPosition);
    // Without a 16-bit match another search would show nothing new: the user
    // is taken to the wanted interval instead.
    if (MatchCount > 0)
        DoCalc();
    else
        tDelay->setFocus();
}

void TimerHelperWindow::onDelayValidate()
{
    if (const auto repaired = validateDelay(shell::numberIn(tDelay)))
        tDelay->setText(shell::qtext(*repaired));
    DoCalc();
}

void TimerHelperWindow::reloadScrolled(int position)
{
    tReload->setText(shell::qtext(shell::plainText(position)));
    DoCalc();
}

} // namespace brevant::timer
