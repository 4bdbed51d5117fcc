// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Brevant's tool windows under the random-input test: one row per window,
// its factory and the check of its results against its core. Each check reads
// the inputs as the window's recalculation does (field texts, option states),
// asks the core, and compares every result field and, where the window keeps
// a result for its copy buttons, what the copy puts on the clipboard.

#include "adc/ad_calc.hpp"
#include "adc/ad_window.hpp"
#include "case_support.hpp"
#include "comparator/comparator_window.hpp"
#include "comparator/vref_calc.hpp"
#include "lcdchar/custom_character_window.hpp"
#include "lcdchar/lcd_code.hpp"
#include "lcdchar/pixel_matrix.hpp"
#include "monkey.hpp"
#include "pwm/pwm_calc.hpp"
#include "pwm/pwm_window.hpp"
#include "serial/baud_rate.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/eusart_window.hpp"
#include "serial/serin_serout2_calc.hpp"
#include "serial/serin_serout2_window.hpp"
#include "serial/usart_calc.hpp"
#include "serial/usart_window.hpp"
#include "timer/timer_calc.hpp"
#include "timer/timer_helper.hpp"
#include "timer/timer_helper_window.hpp"
#include "timer/timer_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

namespace brevant::robustness {

std::string copied(const QWidget& window, const QString& button)
{
    auto* b = window.findChild<QPushButton*>(button);
    if (b == nullptr || !b->isEnabled() || !b->isVisible())
        return {};
    QGuiApplication::clipboard()->clear();
    b->click();
    return QGuiApplication::clipboard()->text().toStdString();
}

namespace {

QString name(const char* n) { return QString::fromLatin1(n); }

QString checkTimer(QWidget& w, Monkey&)
{
    const int prescaler = checkedOption(w, name("oPrescaller"), 0, 8);
    const timer::calculator::Texts want = timer::calculator::texts(timer::calculator::calculate({
        .oscMHz = number(w, name("tOSC")),
        .is8Bit = !checked(w, name("oType[2]")),
        .prescaleDiv = static_cast<double>(1 << std::max(prescaler, 0)),
        .preload = number(w, name("tPreLoad")),
        .reload = number(w, name("tReload")),
    }));
    return compareShown(w,
        {{name("tFosc"), want.fosc}, {name("tTicks"), want.ticks}, {name("tResults"), want.interruptEach},
            {name("tFreq"), want.frequency}});
}

QString checkTimerHelper(QWidget& w, Monkey&)
{
    const int unit = checkedOption(w, name("omSecuSec"), 0, 3);
    const timer::helper::Texts want = timer::helper::texts(timer::helper::calculate({
        .oscMHz = number(w, name("tOSC")),
        .reload = number(w, name("tReload")),
        .delay = number(w, name("tDelay")),
        .unit = static_cast<timer::helper::DelayUnit>(std::max(unit, 0)),
    }));
    // The window shows a frequency in the unit it reads best in already.
    if (want.delayText)
        return QStringLiteral("tDelay \"%1\" would move to \"%2\"")
            .arg(QString::fromStdString(text(w, name("tDelay"))), QString::fromStdString(*want.delayText));
    Expected expected;
    for (const auto& [bits, pass] : {std::pair {"8", &want.bits8}, std::pair {"16", &want.bits16}}) {
        const QString b = name(bits);
        expected.insert(expected.end(),
            {{QStringLiteral("tPreload") + b, asList(pass->preloadList)},
                {QStringLiteral("tPrescaler") + b, asList(pass->prescalerList)},
                {QStringLiteral("tCalc") + b, asList(pass->calcList)},
                {QStringLiteral("tERR") + b, asList(pass->errList)},
                {QStringLiteral("tfPreload") + b, pass->bestPreload},
                {QStringLiteral("tfPrescaler") + b, pass->bestPrescaler},
                {QStringLiteral("tfERR") + b, pass->bestErr}});
    }
    return compareShown(w, expected);
}

QString checkPwm(QWidget& w, Monkey&)
{
    // Leaving the duty field only validates it; Enter there brings the duty
    // columns up to date, as a user does.
    if (auto* duty = w.findChild<QLineEdit*>(name("tDuty")); duty != nullptr && duty->isEnabled()) {
        duty->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(duty, Qt::Key_Return);
    }
    const double osc = number(w, name("tOSC"));
    const pwm::PwmResult want = pwm::calcPwm({
        .oscMHz = osc,
        .freq = number(w, name("tFreq")),
        .kHz = checked(w, name("oHzKhz[1]")),
    });
    const pwm::DutyResult duty = pwm::calcDuty(want.slotTable, number(w, name("tDuty")), osc);
    return compareShown(w,
        {{name("tMinFreq"), want.minFreq}, {name("tMaxFreq"), want.maxFreq},
            {name("tCalc"), asList(want.calc)}, {name("tPrescaler"), asList(want.prescaler)},
            {name("tPrescaler2"), asList(want.prescaler)}, {name("tResolution"), asList(want.resolution)},
            {name("trMaxPR2"), asList(want.maxDuty)}, {name("trDutyStep"), asList(want.dutyStep)},
            {name("tPR2"), asList(want.pr2)}, {name("tDecimal"), asList(duty.dutyRegister)},
            {name("tCalcDuty"), asList(duty.calcDuty)}});
}

// The wanted rate of a window's baud-rate group.
double wantedBaud(const QWidget& w, const serial::BaudGroupRules& rules)
{
    return serial::wantedBaud(number(w, name(rules.fieldName)), checked(w, name("cKBaud")));
}

QString checkUsart(QWidget& w, Monkey&)
{
    const auto rules = serial::usartBaudRules();
    const bool kbaud = checked(w, name("cKBaud"));
    const serial::UsartResult want
        = serial::calculateUsart(number(w, name("fOSC")), wantedBaud(w, rules), kbaud);
    Expected expected;
    for (int i = 0; i < 2; ++i) {
        const serial::UsartSetting& row = want.brgh[static_cast<std::size_t>(i)];
        expected.insert(expected.end(),
            {{QStringLiteral("tSPBRG%1").arg(i), row.spbrgText},
                {QStringLiteral("tCalcBaud%1").arg(i), row.calcBaudText},
                {QStringLiteral("tERR%1").arg(i), row.errorText}});
    }
    expected.insert(expected.end(),
        {{name("trERR"), want.trERR}, {name("trCalcBaud"), want.trCalcBaud}, {name("trSPBRG"), want.trSPBRG},
            {name("trSPBRGH"), want.trSPBRGH}});
    const serial::UsartSnippetInput snippet
        = serial::snippetInput(want, text(w, name(rules.fieldName)), text(w, name("fOSC")), kbaud);
    QString diff = compareShown(w, expected);
    if (copied(w, name("cCopyRegister")) != serial::usartRegisterText(snippet))
        diff += QStringLiteral("; the register copy is not the best match's");
    if (copied(w, name("CopyClip")) != serial::usartDefineText(snippet))
        diff += QStringLiteral("; the DEFINE copy is not the best match's");
    return diff;
}

QString checkEusart(QWidget& w, Monkey&)
{
    const serial::EusartResult want = serial::calculateEusart(
        number(w, name("fOSC")), wantedBaud(w, serial::eusartBaudRules()), checked(w, name("cKBaud")));
    Expected expected;
    for (int i = 0; i < 2; ++i) {
        const serial::EusartMode& m = want.modes[static_cast<std::size_t>(i)];
        const serial::EusartMode& m16 = want.modes[static_cast<std::size_t>(i + 2)];
        expected.insert(expected.end(),
            {{QStringLiteral("tSPBRG%1").arg(i), m.spbrgText},
                {QStringLiteral("tCalcBaud%1").arg(i), m.calcBaudText},
                {QStringLiteral("tERR%1").arg(i), m.errorText},
                {QStringLiteral("tSPBRG16_%1[1]").arg(i), m16.spbrghText},
                {QStringLiteral("tSPBRG16_%1[0]").arg(i), m16.spbrgText},
                {QStringLiteral("tCalcBaud16_%1").arg(i), m16.calcBaudText},
                {QStringLiteral("tERR16_%1").arg(i), m16.errorText}});
    }
    expected.insert(expected.end(),
        {{name("trERR"), want.best8.err}, {name("trCalcBaud"), want.best8.calcBaud},
            {name("trSPBRG"), want.best8.spbrg}, {name("trSPBRGH"), want.best8.brgh},
            {name("trERR16"), want.best16.err}, {name("trCalcBaud16"), want.best16.calcBaud},
            {name("trSPBRG16[0]"), want.best16.spbrg}, {name("trSPBRG16[1]"), want.best16.spbrgh},
            {name("trSPBRGH16"), want.best16.brgh}, {name("tfERR"), want.final.err},
            {name("tfCalcBaud"), want.final.calcBaud}, {name("tfSPBRG"), want.final.spbrg},
            {name("TSPBRGH"), want.final.spbrgh}, {name("tfBRGH"), want.final.brgh},
            {name("tfBRG16"), want.final.brg16}});
    QString diff = compareShown(w, expected);
    const auto* drop = w.findChild<QComboBox*>(name("dropBRG16"));
    if (drop->isEnabled() != serial::enablingAfter(want.outcome, drop->currentText().isEmpty()).dropBRG16)
        diff += QStringLiteral("; dropBRG16 enabled is wrong");
    return diff;
}

QString checkSerinSerout2(QWidget& w, Monkey&)
{
    const int parity = checkedOption(w, name("oParity"), 0, 2);
    const serial::ModeResult want = serial::calculateMode(wantedBaud(w, serial::serinSerout2BaudRules()),
        {.driven = checked(w, name("oOutput[1]")),
            .trueLevels = checked(w, name("oConversion[1]")),
            .parity = static_cast<serial::Parity>(std::max(parity, 0))});
    QString diff = compareShown(w, {{name("tMode"), want.modeText}});
    if (want.oddButtonShown && control(w, name("cCopyClip"))->isVisible() != *want.oddButtonShown)
        diff += QStringLiteral("; the odd-parity copy button does not follow the parity");
    return diff;
}

QString checkAd(QWidget& w, Monkey&)
{
    const adc::AdResult want = adc::CalcAD({
        .oscMHz = number(w, name("tOSC")),
        .impedance = number(w, name("tImpedance")),
        .kiloOhm = checked(w, name("cKohm")),
    });
    QString diff = compareShown(w,
        {{name("tADClock"), want.adClock}, {name("tMinTad"), want.minTad}, {name("tMinTaq"), want.minTaq}});
    if (copied(w, name("cCopyClip")) != adc::clipboardText(want, checked(w, name("oADCBits[0]"))))
        diff += QStringLiteral("; the copied DEFINE lines are not the shown result's");
    return diff;
}

QString checkComparator(QWidget& w, Monkey&)
{
    // A refused Vdd leaves the last table shown.
    const std::string vdd = text(w, name("tVdd"));
    if (!comparator::validVdd(vdd))
        return {};
    const comparator::VrefTexts want
        = comparator::CalcVref(shell::readNumber(vdd), checked(w, name("oVrefRange[2]")));
    return compareShown(w,
        {{name("tLabelLowRange"), want.lowRange}, {name("tLabelHighRange"), want.highRange},
            {name("tVref"), asList(want.table)}, {name("tCVR"), asList(comparator::cvrCodes())}});
}

lcdchar::Pattern shownPattern(const QWidget& w, const QString& matrix)
{
    const auto* m = w.findChild<lcdchar::PixelMatrix*>(matrix);
    lcdchar::Pattern p {};
    for (int i = 0; i < lcdchar::CellCount; ++i)
        p[static_cast<std::size_t>(i)] = m->pixel(i);
    return p;
}

QString checkCustomCharacter(QWidget& w, Monkey&)
{
    using namespace lcdchar;
    Pattern grid {};
    for (int i = 0; i < CellCount; ++i)
        grid[static_cast<std::size_t>(i)]
            = w.findChild<PixelMatrix*>(QStringLiteral("chk[%1]").arg(i))->pixel(0);
    const int slot = checkedOption(w, name("oChar"), 0, SlotCount - 1);
    QString diff;
    if (slot < 0 || shownPattern(w, QStringLiteral("Char%1").arg(slot)) != grid
        || shownPattern(w, name("Preview")) != grid)
        diff = QStringLiteral("the grid, the preview and the selected slot differ; ");

    Expected expected;
    for (int r = 0; r < RowCount; ++r)
        expected.emplace_back(QStringLiteral("lLine[%1]").arg(r), byteLabel(rowByte(grid, r)));
    std::array<SlotLines, SlotCount> lines;
    for (int k = 0; k < SlotCount; ++k) {
        const std::string data = slotData(shownPattern(w, QStringLiteral("Char%1").arg(k)));
        expected.emplace_back(QStringLiteral("tChar[%1]").arg(k), data.empty() ? data : data.substr(1));
        lines[static_cast<std::size_t>(k)] = {slotCommand(k), data,
            text(w, QStringLiteral("tName[%1]").arg(k)), text(w, QStringLiteral("tConstant[%1]").arg(k))};
    }
    diff += compareShown(w, expected);
    const LcdSettings settings {
        .portData = text(w, name("PortData")),
        .bitData = text(w, name("BitData")),
        .portRS = text(w, name("PortRS")),
        .bitRS = text(w, name("BitRS")),
        .portE = text(w, name("PortE")),
        .bitE = text(w, name("BitE")),
        .portRW = text(w, name("PortRW")),
        .bitRW = text(w, name("BitRW")),
        .bits = text(w, name("Bits")),
        .lines = text(w, name("Lines")),
        .commandUS = text(w, name("tCommandUS")),
        .dataUS = text(w, name("tDataUS")),
    };
    if (copied(w, name("cCopyClip")) != copyClipText(checked(w, name("cInclude")), settings, lines))
        diff += QStringLiteral("; the copied lines are not the shown characters'");
    return diff;
}

} // namespace

std::vector<WindowCase> windowCases()
{
    return {
        {"fTimer", [] { return new timer::TimerWindow; }, checkTimer},
        {"fTimerHelper", [] { return new timer::TimerHelperWindow; }, checkTimerHelper},
        {"fUSART", [] { return new serial::UsartWindow; }, checkUsart},
        {"fEUSART", [] { return new serial::EusartWindow; }, checkEusart},
        {"fSerinSerout2", [] { return new serial::SerinSerout2Window; }, checkSerinSerout2},
        {"fPWM", [] { return new pwm::PwmWindow; }, checkPwm},
        {"fMinADTime", [] { return new adc::AdWindow; }, checkAd},
        {"fComparator", [] { return new comparator::ComparatorWindow; }, checkComparator},
        {"fCustomCharacter", [] { return new lcdchar::CustomCharacterWindow; }, checkCustomCharacter},
    };
}

} // namespace brevant::robustness
