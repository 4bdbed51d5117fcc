// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Brevant's tool windows under the random-input test: one row per window,
// its factory and the check of its results against its core. Each check reads
// the inputs as the window's recalculation does (field texts, option states),
// asks the core, and compares every result field and, where the window keeps
// a result for its copy buttons, what the copy puts on the clipboard.

#include "adc/ad_calc.hpp"
#include "baudtable/baud_table.hpp"
#include "case_support.hpp"
#include "comparator/vref_calc.hpp"
#include "lcdchar/custom_character_window.hpp"
#include "lcdchar/pixel_matrix.hpp"
#include "monkey.hpp"
#include "period/period_calc.hpp"
#include "pwm/pwm_calc.hpp"
#include "serial/baud_rate.hpp"
#include "serial/baud_rate_group.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/serin_serout2_calc.hpp"
#include "serial/usart_calc.hpp"
#include "snippets/basic_adc.hpp"
#include "snippets/basic_lcd.hpp"
#include "snippets/basic_serial.hpp"
#include "support/tool_rows.hpp"
#include "timer/timer_calc.hpp"
#include "timer/timer_helper.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace brevant::robustness {

// The clipboard is emptied before the click, so a button that writes nothing yields an empty
// string, not the text left by an earlier copy. A button that can't be found gives the same empty
// result, which the callers then see as a mismatch with the snippet they expect. The window has to
// be on screen, because Qt reports a child of a hidden window as not visible. Whatever the
// clipboard held before is lost.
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

// The core is run again on the inputs the window holds now, and its texts must equal those in the
// result fields. The returned string is empty when all of them agree.
QString checkTimer(QWidget& w, Monkey&)
{
    // The option index is the exponent of the divider: option 3 gives 1 << 3 = 8 and option 8
    // gives 256. With no option checked the index is -1, which std::max below turns into 0, so the
    // divider is 1 and the shift count can't be negative.
    const int prescaler = checkedOption(w, name("oPrescaller"), 0, 8);
    const timer::calculator::Texts want = timer::calculator::texts(timer::calculator::calculate({
        .oscMHz = number(w, name("tOSC")),
        .is8Bit = !checked(w, name("oType[2]")),
        .prescaleDiv = static_cast<double>(1 << std::max(prescaler, 0)),
        .preload = number(w, name("tPreLoad")),
        .reload = number(w, name("tReload")),
    }));
    return compareShown(w,
        {{name("tFosc"), shell::englishText(want.fosc)}, {name("tTicks"), shell::englishText(want.ticks)},
            {name("tResults"), shell::englishText(want.interruptEach)},
            {name("tFreq"), shell::englishText(want.frequency)}});
}

// Both passes of one calculation, 8-bit and 16-bit, are checked here. If the core still wants to
// rewrite the delay text, that alone is reported and the result fields are not compared.
QString checkTimerHelper(QWidget& w, Monkey&)
{
    // With no unit checked the index is -1 and is raised to 0 before the cast, so it stands for
    // the enum value 0.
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
    // The suffix selects the controls and the pointer the matching pass, so "8" leads to tPreload8
    // and bits8. The pointers refer to members of want, which has to outlive the loop. Of the four
    // lists only calcList also goes through englishLines; all four go through asList to lose their
    // CR characters.
    for (const auto& [bits, pass] : {std::pair {"8", &want.bits8}, std::pair {"16", &want.bits16}}) {
        const QString b = name(bits);
        expected.insert(expected.end(),
            {{QStringLiteral("tPreload") + b, asList(pass->preloadList)},
                {QStringLiteral("tPrescaler") + b, asList(pass->prescalerList)},
                {QStringLiteral("tCalc") + b, asList(shell::englishLines(pass->calcList))},
                {QStringLiteral("tERR") + b, asList(pass->errList)},
                {QStringLiteral("tfPreload") + b, pass->bestPreload},
                {QStringLiteral("tfPrescaler") + b, pass->bestPrescaler},
                {QStringLiteral("tfERR") + b, pass->bestErr}});
    }
    return compareShown(w, expected);
}

// This check acts on the window before it reads it: the key press comes first, and the inputs and
// results are read afterwards, so both sides reflect the same state. With the duty field missing
// or disabled, the columns are compared as they stand.
QString checkPwm(QWidget& w, Monkey&)
{
    // Leaving the duty field only validates it; Enter there brings the duty
    // columns up to date, as a user does.
    if (auto* duty = w.findChild<QLineEdit*>(name("tDuty")); duty != nullptr && duty->isEnabled()) {
        // The field takes the focus before the key is sent, as it would when a user clicks into it
        // and then presses Enter.
        duty->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(duty, Qt::Key_Return);
    }
    const double osc = number(w, name("tOSC"));
    // The calculation has two stages: the period result supplies the slot table that the duty
    // calculation below takes as input, along with the same oscillator value.
    const pwm::Result period = pwm::calculate(pwm::Inputs {
        .oscMHz = osc,
        .frequency = number(w, name("tFreq")),
        .kHz = checked(w, name("oHzKhz[1]")),
    });
    const pwm::Texts want = pwm::texts(period);
    const pwm::DutyTexts duty = pwm::texts(pwm::calculate(pwm::DutyInputs {
        .slotTable = period.slotTable,
        .dutyPercent = number(w, name("tDuty")),
        .oscMHz = osc,
    }));
    // The prescaler list is expected in two controls, tPrescaler and tPrescaler2, so one core text
    // is compared twice.
    return compareShown(w,
        {{name("tMinFreq"), shell::englishText(want.minFrequency)},
            {name("tMaxFreq"), shell::englishText(want.maxFrequency)},
            {name("tCalc"), asList(shell::englishLines(want.frequencies))},
            {name("tPrescaler"), asList(want.prescalers)}, {name("tPrescaler2"), asList(want.prescalers)},
            {name("tResolution"), asList(shell::englishLines(want.resolutions))},
            {name("trMaxPR2"), asList(want.maxDutyValues)}, {name("trDutyStep"), asList(want.dutySteps)},
            {name("tPR2"), asList(want.pr2Values)}, {name("tDecimal"), asList(duty.dutyRegisters)},
            {name("tCalcDuty"), asList(duty.dutyCycles)}});
}

// The wanted rate of a window's baud-rate group.
double wantedBaud(const QWidget& w, const serial::BaudGroupRules& rules)
{
    // The field name comes from the group's rules, so one helper serves the USART, EUSART and
    // Serin2 windows. The serial:: qualifier is needed: without it the name would find this
    // helper, which takes other arguments.
    return serial::wantedBaud(number(w, name(rules.fieldName)), checked(w, name("cKBaud")));
}

// The fields are compared first and the two copy buttons clicked afterwards, so the comparison
// sees the window before any click. Both copies are checked against one setup built from the same
// calculation.
QString checkUsart(QWidget& w, Monkey&)
{
    const auto rules = serial::usartBaudRules();
    const serial::usart::Result want = serial::usart::calculate({.oscMHz = number(w, name("fOSC")),
        .baud = wantedBaud(w, rules),
        .kbaud = checked(w, name("cKBaud"))});
    const serial::usart::Texts shown = serial::usart::texts(want);
    Expected expected;
    // The index serves twice, as the digit in the control names and as the position in brgh:
    // tSPBRG1 is expected to show brgh[1].spbrg.
    for (int i = 0; i < 2; ++i) {
        const serial::usart::SettingTexts& row = shown.brgh[static_cast<std::size_t>(i)];
        expected.insert(expected.end(),
            {{QStringLiteral("tSPBRG%1").arg(i), row.spbrg},
                {QStringLiteral("tCalcBaud%1").arg(i), row.calcBaud},
                {QStringLiteral("tERR%1").arg(i), row.error}});
    }
    expected.insert(expected.end(),
        {{name("trERR"), shown.best.error}, {name("trCalcBaud"), shown.best.calcBaud},
            {name("trSPBRG"), shown.best.spbrg}, {name("trSPBRGH"), shown.bestBrgh}});
    // The setup takes the rate and oscillator as the texts in the fields, not as parsed numbers,
    // so the expected snippet is built from what was typed.
    const snippets::UsartSetup setup
        = serial::usart::setup(want, text(w, name(rules.fieldName)), text(w, name("fOSC")));
    QString diff = compareShown(w, expected);
    if (copied(w, name("cCopyRegister")) != snippets::basic::usartRegisters(setup))
        diff += QStringLiteral("; the register copy is not the best match's");
    if (copied(w, name("CopyClip")) != snippets::basic::usartDefines(setup))
        diff += QStringLiteral("; the DEFINE copy is not the best match's");
    return diff;
}

// Four mode rows, three sets of best values and the enabled state of one list are checked against
// a single calculation.
QString checkEusart(QWidget& w, Monkey&)
{
    const serial::eusart::Result want = serial::eusart::calculate({.oscMHz = number(w, name("fOSC")),
        .baud = wantedBaud(w, serial::eusartBaudRules()),
        .kbaud = checked(w, name("cKBaud"))});
    const serial::eusart::Texts shown = serial::eusart::texts(want);
    Expected expected;
    // The four modes are stored in one array, the pair shown in the 16-named controls after the
    // other pair. For i = 1, tSPBRG1 is compared with modes[1] and the tSPBRG16_1 fields with
    // modes[3]. In those names [1] is the spbrgh part and [0] the spbrg part.
    for (int i = 0; i < 2; ++i) {
        const serial::eusart::ModeTexts& m = shown.modes[static_cast<std::size_t>(i)];
        const serial::eusart::ModeTexts& m16 = shown.modes[static_cast<std::size_t>(i + 2)];
        expected.insert(expected.end(),
            {{QStringLiteral("tSPBRG%1").arg(i), m.spbrg}, {QStringLiteral("tCalcBaud%1").arg(i), m.calcBaud},
                {QStringLiteral("tERR%1").arg(i), m.error},
                {QStringLiteral("tSPBRG16_%1[1]").arg(i), m16.spbrgh},
                {QStringLiteral("tSPBRG16_%1[0]").arg(i), m16.spbrg},
                {QStringLiteral("tCalcBaud16_%1").arg(i), m16.calcBaud},
                {QStringLiteral("tERR16_%1").arg(i), m16.error}});
    }
    const auto& b8 = shown.best8;
    const auto& b16 = shown.best16;
    const auto& f = shown.final;
    // Object names are matched by case, so TSPBRGH keeps its capital T here. It shows the spbrgh
    // of the final choice, while trSPBRGH and trSPBRGH16 show the brgh of the two best rows.
    expected.insert(expected.end(),
        {{name("trERR"), b8.error}, {name("trCalcBaud"), b8.calcBaud}, {name("trSPBRG"), b8.spbrg},
            {name("trSPBRGH"), b8.brgh}, {name("trERR16"), b16.error}, {name("trCalcBaud16"), b16.calcBaud},
            {name("trSPBRG16[0]"), b16.spbrg}, {name("trSPBRG16[1]"), b16.spbrgh},
            {name("trSPBRGH16"), b16.brgh}, {name("tfERR"), f.error}, {name("tfCalcBaud"), f.calcBaud},
            {name("tfSPBRG"), f.spbrg}, {name("TSPBRGH"), f.spbrgh}, {name("tfBRGH"), f.brgh},
            {name("tfBRG16"), f.brg16}});
    QString diff = compareShown(w, expected);
    const auto* drop = w.findChild<QComboBox*>(name("dropBRG16"));
    // compareShown looks at texts alone, so the enabled state needs its own test. The expected
    // state depends on the outcome and on whether the list has a current text.
    if (drop->isEnabled()
        != serial::eusart::enablingAfter(want.outcome, drop->currentText().isEmpty()).location)
        diff += QStringLiteral("; dropBRG16 enabled is wrong");
    return diff;
}

QString checkSerinSerout2(QWidget& w, Monkey&)
{
    const int parity = checkedOption(w, name("oParity"), 0, 2);
    // Parity falls back to the enum value 0 when no option is checked, and the two flags are false
    // unless their [1] option is checked.
    const serial::serin2::Texts want = serial::serin2::texts(
        serial::serin2::calculate({.baud = wantedBaud(w, serial::serinSerout2BaudRules()),
            .driven = checked(w, name("oOutput[1]")),
            .trueLevels = checked(w, name("oConversion[1]")),
            .parity = static_cast<serial::serin2::Parity>(std::max(parity, 0))}));
    QString diff = compareShown(w, {{name("tMode"), want.mode}});
    // The visibility is compared only when the core gives an answer; without one, the button may
    // be shown or hidden. The value must be tested before it is dereferenced.
    if (want.oddParityOffered && control(w, name("cCopyClip"))->isVisible() != *want.oddParityOffered)
        diff += QStringLiteral("; the odd-parity copy button does not follow the parity");
    return diff;
}

QString checkAd(QWidget& w, Monkey&)
{
    const adc::Result want = adc::calculate({
        .oscMHz = number(w, name("tOSC")),
        .impedance = number(w, name("tImpedance")),
        .kiloOhm = checked(w, name("cKohm")),
    });
    const adc::Texts shown = adc::texts(want);
    QString diff = compareShown(w,
        {{name("tADClock"), shown.clock}, {name("tMinTad"), shown.acquisitionTad},
            {name("tMinTaq"), shell::englishText(shown.acquisitionTime)}});
    // Any state other than a checked oADCBits[0] counts as 10 bits. The choice affects only the
    // copied DEFINE lines; the calculation above isn't given it, so the three fields don't test
    // it.
    const int bits = checked(w, name("oADCBits[0]")) ? 8 : 10;
    if (copied(w, name("cCopyClip")) != snippets::basic::adcDefines(adc::setup(want, bits)))
        diff += QStringLiteral("; the copied DEFINE lines are not the shown result's");
    return diff;
}

QString checkComparator(QWidget& w, Monkey&)
{
    // A refused Vdd leaves the last table shown.
    const std::string vdd = text(w, name("tVdd"));
    // The text is validated before it is parsed, and returning an empty string counts the window
    // as correct.
    if (!comparator::validVdd(vdd))
        return {};
    // The range is Low unless oVrefRange[2] is checked. The code list compared with tCVR is asked
    // for without Vdd or range, unlike the three other texts.
    const comparator::Texts want = comparator::texts(comparator::calculate({
        .vdd = shell::readNumber(vdd),
        .range = checked(w, name("oVrefRange[2]")) ? comparator::Range::High : comparator::Range::Low,
    }));
    return compareShown(w,
        {{name("tLabelLowRange"), shell::englishText(want.lowRange)},
            {name("tLabelHighRange"), shell::englishText(want.highRange)},
            {name("tVref"), asList(want.table)}, {name("tCVR"), asList(comparator::cvrCodes())}});
}

// Pixel i of the matrix becomes element i of the pattern, so patterns from different matrices can
// be compared directly with ==.
lcdchar::Pattern shownPattern(const QWidget& w, const QString& matrix)
{
    const auto* m = w.findChild<lcdchar::PixelMatrix*>(matrix);
    lcdchar::Pattern p {};
    for (int i = 0; i < lcdchar::CellCount; ++i)
        p[static_cast<std::size_t>(i)] = m->pixel(i);
    return p;
}

// One character is held in several places: the editing grid, the preview and the selected slot.
// They must agree first; then every slot is checked through its data text and, all together,
// through the copied code.
QString checkCustomCharacter(QWidget& w, Monkey&)
{
    using namespace lcdchar;
    // Each cell of the grid is a PixelMatrix of its own, named chk[i] and read at pixel 0, whereas
    // the preview and the slots hold the whole character in one matrix. That is why shownPattern
    // can't read the grid.
    Pattern grid {};
    for (int i = 0; i < CellCount; ++i)
        grid[static_cast<std::size_t>(i)]
            = w.findChild<PixelMatrix*>(QStringLiteral("chk[%1]").arg(i))->pixel(0);
    const int slot = checkedOption(w, name("oChar"), 0, SlotCount - 1);
    QString diff;
    // The test for a missing slot has to come first: it stops the evaluation before a matrix
    // called "Char-1" is looked up. The message ends in "; " because the field differences are
    // appended to it.
    if (slot < 0 || shownPattern(w, QStringLiteral("Char%1").arg(slot)) != grid
        || shownPattern(w, name("Preview")) != grid)
        diff = QStringLiteral("the grid, the preview and the selected slot differ; ");

    Expected expected;
    for (int r = 0; r < RowCount; ++r)
        expected.emplace_back(QStringLiteral("lLine[%1]").arg(r), byteLabel(rowByte(grid, r)));
    snippets::LcdSetup setup;
    setup.includeWiring = checked(w, name("cInclude"));
    // All slots are visited, not just the selected one, since the copied code is generated from
    // the full set. Each pattern read here serves both the expected tChar text and the setup.
    for (int k = 0; k < SlotCount; ++k) {
        const Pattern pattern = shownPattern(w, QStringLiteral("Char%1").arg(k));
        const std::string data = slotData(pattern);
        // The field shows the slot data without its first character. The empty case is kept apart
        // because substr(1) on an empty string throws std::out_of_range.
        expected.emplace_back(QStringLiteral("tChar[%1]").arg(k), data.empty() ? data : data.substr(1));
        setup.characters[static_cast<std::size_t>(k)] = {rowBytes(pattern),
            text(w, QStringLiteral("tName[%1]").arg(k)), text(w, QStringLiteral("tConstant[%1]").arg(k))};
    }
    diff += compareShown(w, expected);
    // The wiring texts are read whatever the state of cInclude; that state reaches the generator
    // separately as includeWiring.
    setup.wiring = {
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
    if (copied(w, name("cCopyClip")) != snippets::basic::lcdCode(setup))
        diff += QStringLiteral("; the copied lines are not the shown characters'");
    return diff;
}

// Every cell of a result table against the texts the core gives, row by row.
QString compareTable(const QWidget& w, const QString& name, const std::vector<std::vector<std::string>>& want)
{
    const auto* view = w.findChild<QTableView*>(name);
    if (view == nullptr)
        return QStringLiteral("no table %1").arg(name);
    const QAbstractItemModel* table = view->model();
    // A different row count ends the comparison here, which also keeps the index into want below
    // within its bounds.
    if (static_cast<std::size_t>(table->rowCount()) != want.size())
        return QStringLiteral("%1 has %2 rows, the core gives %3")
            .arg(name)
            .arg(table->rowCount())
            .arg(want.size());
    QStringList diffs;
    for (int r = 0; r < table->rowCount(); ++r) {
        const auto& line = want[static_cast<std::size_t>(r)];
        // The loop runs to the longer of the two sides, so surplus columns are compared too. A
        // text the core doesn't give counts as empty: five texts against six columns agree only if
        // the sixth cell is blank.
        for (int c = 0; c < table->columnCount() || static_cast<std::size_t>(c) < line.size(); ++c) {
            const QString shown = table->index(r, c).data().toString();
            const QString core = static_cast<std::size_t>(c) < line.size()
                ? QString::fromStdString(line[static_cast<std::size_t>(c)])
                : QString();
            // The two cell texts are passed in one arg call, so a "%" marker inside the shown text
            // isn't taken for the place of the core's text.
            if (shown != core)
                diffs.append(QStringLiteral("%1 (%2, %3) shows \"%4\", the core gives \"%5\"")
                                 .arg(name)
                                 .arg(r)
                                 .arg(c)
                                 .arg(shown, core));
        }
    }
    return diffs.join(QStringLiteral("; "));
}

// calculate and texts are overloaded: Inputs leads to the rate table and FinderInputs to the
// crystal finder. Both use the same modes, which come from the generic device and not from a
// control.
QString checkBaudTable(QWidget& w, Monkey&)
{
    using namespace baudtable;
    const std::vector<Mode> modes = modesOf(devices::genericDevice());
    const Texts rates = texts(calculate(Inputs {.oscMHz = number(w, name("tOSC")), .modes = modes}));
    QString diff = compareTable(w, name("gRates"), rates.lines);
    // The crystal finder is built when its tab is first shown.
    if (w.findChild<QWidget*>(name("tMaxError")) == nullptr)
        return diff;

    FinderInputs in {.rates = {}, .maxErrorPercent = number(w, name("tMaxError")), .modes = modes};
    // Tick box cRate[i] stands for StandardRates[i], so the wanted rates are collected in the
    // order of that table.
    for (std::size_t i = 0; i < StandardRates.size(); ++i)
        if (checked(w, QStringLiteral("cRate[%1]").arg(i)))
            in.rates.push_back(StandardRates[i]);
    const FinderResult found = calculate(in);
    const FinderTexts shown = texts(found);
    // The window shows each fit in two lines, its error over its mode.
    std::vector<std::vector<std::string>> crystals;
    // Each expected row starts with the crystal's frequency and worst error, followed by one cell
    // for each fit. An exact fit with error text E and mode text M becomes "E exact", a line
    // break, then M.
    for (const CrystalTexts& c : shown.crystals) {
        std::vector<std::string> line {c.mhz, c.worstError};
        for (const FitTexts& t : c.fits)
            line.push_back(t.error + (t.exact ? " exact" : "") + "\n" + t.mode);
        crystals.push_back(std::move(line));
    }
    // With no rate ticked, a prompt is expected in place of a count. Otherwise 3 crystals out of
    // 40 clocks would read "3 of 40 clocks give every ticked rate within ...", with the limit as
    // the core formats it.
    const std::string count = in.rates.empty()
        ? "Tick the rates you need"
        : std::to_string(found.crystals.size()) + " of " + std::to_string(found.clocksTried)
            + " clocks give every ticked rate within " + shown.maxError + " %";
    const QString finderDiff
        = compareTable(w, name("gCrystals"), crystals) + compareShown(w, {{name("lFound"), count}});
    // The separator is added only when both parts report something, so agreement in both still
    // gives an empty string.
    return diff.isEmpty() || finderDiff.isEmpty() ? diff + finderDiff
                                                  : diff + QStringLiteral("; ") + finderDiff;
}

// The core gives its matches as one text per column, while the window shows them as a table, so
// the columns are split and turned into rows before compareTable can be used.
QString checkPeriodTimer(QWidget& w, Monkey&)
{
    const period::Result result = period::calculate({
        .oscMHz = number(w, name("tOSC")),
        .wanted = number(w, name("tWanted")),
        .unit = static_cast<period::Unit>(std::max(checkedOption(w, name("oUnit"), 0, 3), 0)),
    });
    const period::Texts want = period::texts(result);
    // The list as rows: each column's line, then "exact" where it is.
    std::vector<std::vector<std::string>> rows(result.matches.size());
    // This converted text needs a named variable, because the loop below keeps its address in the
    // list of pointers.
    const std::string calcList = shell::englishLines(want.calcList);
    // The order of these pointers is the column order of the table: prescaler, PR2, postscaler,
    // calculated value, error.
    for (const std::string* list :
        {&want.prescalerList, &want.pr2List, &want.postscalerList, &calcList, &want.errorList}) {
        std::size_t from = 0;
        for (auto& row : rows) {
            // For "4\r\n16\r\n" the first row gets "4" (from 0, end 1) and the second "16" (from
            // 3, end 5). If the last line has no line end, find returns npos and substr takes the
            // rest. Each text must hold at least one line for every match, or later rows would get
            // wrong pieces.
            const std::size_t end = list->find("\r\n", from);
            row.push_back(list->substr(from, end - from));
            from = end + 2;
        }
    }
    // The flag is taken from the match at the same index, which relies on the texts listing the
    // matches in the same order.
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r].push_back(result.matches[r].exact ? "exact" : "");
    const QString diff = compareTable(w, name("tMatches"), rows);
    const QString best = compareShown(w,
        {{name("tWantedCycles"), want.wantedCycles}, {name("tfPrescaler"), want.bestPrescaler},
            {name("tfPR2"), want.bestPr2}, {name("tfPostscaler"), want.bestPostscaler},
            {name("tfCalc"), shell::englishText(want.bestCalc)}, {name("tfERR"), want.bestError}});
    return diff.isEmpty() || best.isEmpty() ? diff + best : diff + QStringLiteral("; ") + best;
}

} // namespace

// Every tool of the registry, each with the check of its window.
std::vector<WindowCase> windowCases()
{
    // Ties a form name to its check. The Monkey parameter belongs to the common signature; the
    // checks listed below leave it unnamed and don't use it.
    struct Check {
        const char* form;
        std::function<QString(QWidget&, Monkey&)> check;
    };
    static const std::vector<Check> checks {
        {"fTimer", checkTimer},
        {"fTimerHelper", checkTimerHelper},
        {"fUSART", checkUsart},
        {"fEUSART", checkEusart},
        {"fSerinSerout2", checkSerinSerout2},
        {"fPWM", checkPwm},
        {"fMinADTime", checkAd},
        {"fComparator", checkComparator},
        {"fCustomCharacter", checkCustomCharacter},
        {"fBaudTable", checkBaudTable},
        {"fPeriodTimer", checkPeriodTimer},
    };
    std::vector<WindowCase> cases;
    // A row without data still becomes a case, with an empty check and the row's problem text, so
    // it isn't silently dropped. Code that runs the cases has to test check before calling it.
    for (const test::WindowRow<Check>& row : test::windowRows(checks, "result check"))
        cases.push_back({row.form, row.make, row.data ? row.data->check : nullptr, row.problem});
    return cases;
}

} // namespace brevant::robustness
