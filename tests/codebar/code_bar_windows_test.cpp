// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The code bar of every tool window: with a device and a dialect chosen
// through the bar and the window's inputs changed as a user changes them,
// Copy code puts exactly what the tool's builder makes of the core's set-up
// on the clipboard; where the builder gives no code, the bar shows its reason
// and Copy code is disabled. A tool without a code bar is listed as one.
// A part without the module a window's code needs gets the reason and a
// disabled Copy code in every window.

#include "adc/ad_calc.hpp"
#include "codebar/code_bar.hpp"
#include "codebar/device_dialog.hpp"
#include "comparator/vref_calc.hpp"
#include "lcdchar/char_designer.hpp"
#include "lcdchar/lcd_settings_group.hpp"
#include "period/period_calc.hpp"
#include "pwm/pwm_calc.hpp"
#include "serial/eusart_calc.hpp"
#include "serial/usart_calc.hpp"
#include "support/code_bar_support.hpp"
#include "support/tool_rows.hpp"
#include "timer/timer_calc.hpp"
#include "timer/timer_helper.hpp"

#include <QRadioButton>

#include <functional>
#include <memory>

using namespace brevant;
using snippets::Dialect;
using snippets::Generated;

namespace {

void pickChoice(QWidget& window, int index)
{
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cboCodeChoice"));
    list->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

void clickOption(QWidget& window, const char* name)
{
    test::click(window.findChild<QRadioButton*>(QString::fromLatin1(name)));
}

// The code bar of each tool window, by form name.
struct CodeBarCase {
    const char* form;
    const char* filter; // typed into the device list; nullptr for a window without a code bar
    const char* device; // what Enter picks with it
    Dialect dialect;
    std::function<void(QWidget&)> act; // the user's change of the window's inputs
    // What the builder makes of the core's set-up for those inputs.
    std::function<Generated(QWidget&, const devices::Device&, Dialect)> expected;
};

const std::vector<CodeBarCase>& cases()
{
    static const std::vector<CodeBarCase> rows {
        {"fTimer", "18f4550", "PIC18F4550", Dialect::Assembly,
            [](QWidget& w) {
                clickOption(w, "oType[2]");
                clickOption(w, "oPrescaller[3]"); // 1:8
            },
            [](QWidget&, const devices::Device& device, Dialect dialect) {
                const auto r = timer::calculator::calculate(
                    {.oscMHz = 4, .is8Bit = false, .prescaleDiv = 8, .preload = 0, .reload = 7});
                return snippets::timerCode(timer::calculator::setup(r), device, dialect);
            }},
        {"fTimerHelper", "16f628a", "PIC16F628A", Dialect::C, [](QWidget& w) { pickChoice(w, 1); },
            [](QWidget&, const devices::Device& device, Dialect dialect) {
                const auto r = timer::helper::calculate({.oscMHz = 4, .reload = 7, .delay = 10});
                const auto best16 = timer::helper::setup(r, 16);
                return best16 ? snippets::timerCode(*best16, device, dialect) : Generated {};
            }},
        {"fUSART", "16f877a", "PIC16F877A", Dialect::Assembly, {},
            [](QWidget&, const devices::Device& device, Dialect dialect) {
                const auto r = serial::usart::calculate({.oscMHz = 20, .baud = 9600});
                return snippets::usartCode(serial::usart::setup(r, "9600", "20"), device, dialect);
            }},
        {"fEUSART", "18f4550", "PIC18F4550", Dialect::C, {},
            [](QWidget& w, const devices::Device& device, Dialect dialect) {
                const auto r = serial::eusart::calculate({.oscMHz = 20, .baud = 9600});
                const std::string location
                    = w.findChild<QComboBox*>(QStringLiteral("dropBRG16"))->currentText().toStdString();
                return snippets::eusartCode(
                    serial::eusart::setup(serial::eusart::texts(r).final, location, "9600", "20", false),
                    device, dialect);
            }},
        {"fSerinSerout2", "16f84a", "PIC16F84A", Dialect::C, {},
            [](QWidget&, const devices::Device&, Dialect) {
                return Generated {std::nullopt, "SERIN2/SEROUT2 runs in software: no registers to set up"};
            }},
        {"fPWM", "16f1827", "PIC16F1827", Dialect::Assembly,
            [](QWidget& w) { pickChoice(w, 1); }, // the 1:16 line
            [](QWidget&, const devices::Device& device, Dialect dialect) {
                const pwm::Result period = pwm::calculate(pwm::Inputs {});
                const auto lines
                    = pwm::setup(period, pwm::calculate(pwm::DutyInputs {.slotTable = period.slotTable}));
                return snippets::pwmCode(lines.at(1), device, dialect);
            }},
        {"fPeriodTimer", "16f1827", "PIC16F1827", Dialect::C,
            [](QWidget& w) {
                clickOption(w, "oTimer[1]"); // Timer4
                pickChoice(w, 2); // the third line
            },
            [](QWidget&, const devices::Device& device, Dialect dialect) {
                const period::Result r
                    = period::calculate({.prescalers = devices::calculationRules(device).timer2Prescalers});
                return snippets::periodCode(period::setup(r, r.matches.at(2), 4), device, dialect);
            }},
        {"fMinADTime", "18f4550", "PIC18F4550", Dialect::C, [](QWidget& w) { clickOption(w, "oADCBits[0]"); },
            [](QWidget&, const devices::Device& device, Dialect dialect) {
                return snippets::adcCode(adc::setup(adc::calculate(adc::Inputs {}), 8), device, dialect);
            }},
        {"fComparator", "16f628a", "PIC16F628A", Dialect::Assembly,
            [](QWidget& w) {
                clickOption(w, "oVrefRange[2]");
                pickChoice(w, 5);
            },
            [](QWidget&, const devices::Device& device, Dialect dialect) {
                const auto r = comparator::calculate({.vdd = 5, .range = comparator::Range::High});
                return snippets::vrefCode(comparator::setup(r, 5), device, dialect);
            }},
        {"fCustomCharacter", "16f877a", "PIC16F877A", Dialect::C,
            [](QWidget& w) {
                for (int cell : {2, 7, 12})
                    QTest::mouseClick(
                        w.findChild<QWidget*>(QStringLiteral("chk[%1]").arg(cell)), Qt::LeftButton);
                pickChoice(w, 1); // with the load routine
            },
            [](QWidget&, const devices::Device& device, Dialect dialect) {
                lcdchar::CharDesigner designer;
                for (int cell : {2, 7, 12})
                    designer.toggleCell(cell);
                const lcdchar::LcdSettingsGroup settings;
                return snippets::lcdCode(lcdchar::setup(designer, settings.wiring(), false), device, dialect,
                    snippets::LcdCodePart::LoadRoutine);
            }},
        // A table of rates and crystals: no device set-up to give code for.
        {"fBaudTable", nullptr, nullptr, Dialect::C, {}, {}},
    };
    return rows;
}

const std::vector<test::WindowRow<CodeBarCase>>& windows()
{
    static const auto rows = test::windowRows(cases(), "code bar case");
    return rows;
}

// Each tool window with a part that lacks the module its code sets up.
struct MissingModuleCase {
    const char* form;
    const char* device; // nullptr: no code bar, or code that needs no module
    std::function<void(QWidget&)> act; // what makes the window's code need that module
    const char* reason;
};

const std::vector<MissingModuleCase>& missingModuleCases()
{
    static const std::vector<MissingModuleCase> rows {
        {"fTimer", "PIC16F84A",
            [](QWidget& w) {
                clickOption(w, "oType[2]");
                clickOption(w, "oPrescaller[3]"); // 1:8, which a Timer1 has
            },
            "PIC16F84A has no Timer1"},
        {"fTimerHelper", "PIC16F84A", [](QWidget& w) { pickChoice(w, 1); }, "PIC16F84A has no Timer1"},
        {"fUSART", "PIC12F675", {}, "PIC12F675 has no USART"},
        {"fEUSART", "PIC12F675", {}, "PIC12F675 has no EUSART"},
        {"fSerinSerout2", nullptr, {}, nullptr},
        {"fPWM", "PIC12F675", {}, "PIC12F675 has no CCP1 PWM"},
        {"fPeriodTimer", "PIC12F675", {}, "PIC12F675 has no Timer2"},
        {"fMinADTime", "PIC16F628A", {}, "PIC16F628A has no A/D converter with ADCS clock bits"},
        {"fComparator", "PIC18F452", {}, "PIC18F452 has no comparator voltage reference"},
        {"fCustomCharacter", nullptr, {}, nullptr},
        {"fBaudTable", nullptr, {}, nullptr},
    };
    return rows;
}

const std::vector<test::WindowRow<MissingModuleCase>>& missingModuleWindows()
{
    static const auto rows = test::windowRows(missingModuleCases(), "missing-module case");
    return rows;
}

} // namespace

class CodeBarWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::useTestCodeSettings(); }
    void cleanup() { test::useTestCodeSettings(); }

    void copyCodeGivesTheBuildersSnippet_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(windows().size()); ++i)
            QTest::newRow(qPrintable(windows()[i].form)) << i;
    }
    void copyCodeGivesTheBuildersSnippet()
    {
        QFETCH(int, row);
        QVERIFY2(windows()[row].problem.isEmpty(), qPrintable(windows()[row].problem));
        const CodeBarCase& r = *windows()[row].data;
        const std::unique_ptr<QWidget> window(windows()[row].make());
        QCOMPARE(window->objectName(), QString::fromLatin1(r.form));
        QVERIFY(test::showActive(*window));
        if (r.filter == nullptr) {
            QVERIFY(window->findChild<codebar::CodeBar*>() == nullptr);
            return;
        }

        test::chooseDevice(*window, QString::fromLatin1(r.filter));
        test::chooseDialect(*window, r.dialect);
        if (r.act)
            r.act(*window);
        const devices::Device& device = test::codeSettings().device();
        QCOMPARE(codebar::deviceName(device), QString::fromLatin1(r.device));
        QCOMPARE(child<QLabel>(*window, QStringLiteral("lblDevice"))->text(), QString::fromLatin1(r.device));
        QCOMPARE(test::codeSettings().dialect(), r.dialect);

        const Generated want = r.expected(*window, device, r.dialect);
        if (want.code) {
            const std::optional<QString> copied = test::copiedCode(*window);
            QVERIFY(copied);
            QCOMPARE(*copied, QString::fromStdString(*want.code));
            QCOMPARE(test::codeStatus(*window), QString());
        } else {
            QVERIFY(!test::copiedCode(*window));
            QCOMPARE(test::codeStatus(*window), QString::fromStdString(want.unavailable));
        }
    }

    // Every window with an oscillator: above the device's maximum the bar
    // says so and Copy code stays enabled; at the maximum it says nothing.
    void aClockAboveTheDevicesMaximumIsNoted_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        const std::vector<std::pair<const char*, const char*>> oscillators {{"fTimer", "tOSC"},
            {"fTimerHelper", "tOSC"}, {"fUSART", "fOSC"}, {"fEUSART", "fOSC"}, {"fPWM", "tOSC"},
            {"fPeriodTimer", "tOSC"}, {"fMinADTime", "tOSC"}};
        for (const auto& [form, field] : oscillators)
            for (int i = 0; i < static_cast<int>(windows().size()); ++i)
                if (windows()[i].form == QLatin1String(form))
                    QTest::newRow(form) << i << QString::fromLatin1(field);
    }
    void aClockAboveTheDevicesMaximumIsNoted()
    {
        QFETCH(int, row);
        QFETCH(QString, field);
        const std::unique_ptr<QWidget> window(windows()[row].make());
        QVERIFY(test::showActive(*window));
        // A 20 MHz part with every module these windows set up.
        test::chooseDevice(*window, QStringLiteral("16f887"));
        if (windows()[row].form == QLatin1String("fPWM")) {
            // 1 kHz, the start value, is below what 24 MHz reaches.
            test::retype(child<QWidget>(*window, QStringLiteral("tFreq")), QStringLiteral("5"));
            QTest::keyClick(child<QWidget>(*window, QStringLiteral("tFreq")), Qt::Key_Return);
        }
        auto* osc = child<QWidget>(*window, field);
        for (const auto& [typed, status] : {std::pair {"24", "PIC16F887 runs at up to 20 MHz"}, {"20", ""}}) {
            test::retype(osc, QString::fromLatin1(typed));
            QTest::keyClick(osc, Qt::Key_Return);
            QCOMPARE(test::codeStatus(*window), QString::fromLatin1(status));
            QVERIFY2(test::copiedCode(*window), typed);
        }
        // Generic PIC's limit is the oscillator field's own: no note at its 64 MHz.
        test::chooseDevice(*window, QStringLiteral("generic"));
        test::retype(osc, QStringLiteral("64"));
        QTest::keyClick(osc, Qt::Key_Return);
        QCOMPARE(test::codeStatus(*window), QString());
    }

    // A part without the module gets no code in any window: the bar names
    // what the part lacks and Copy code is disabled, in both dialects.
    void aPartWithoutTheModuleGetsTheReason_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(missingModuleWindows().size()); ++i)
            QTest::newRow(qPrintable(missingModuleWindows()[i].form)) << i;
    }
    void aPartWithoutTheModuleGetsTheReason()
    {
        QFETCH(int, row);
        const auto& shown = missingModuleWindows()[row];
        QVERIFY2(shown.problem.isEmpty(), qPrintable(shown.problem));
        const MissingModuleCase& r = *shown.data;
        if (r.device == nullptr)
            return;
        const std::unique_ptr<QWidget> window(shown.make());
        QVERIFY(test::showActive(*window));
        if (r.act)
            r.act(*window);
        for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
            test::codeSettings().setDialect(dialect);
            QVERIFY(test::codeSettings().setDevice(QString::fromLatin1(r.device)));
            QCOMPARE(
                child<QLabel>(*window, QStringLiteral("lblDevice"))->text(), QString::fromLatin1(r.device));
            QCOMPARE(test::codeStatus(*window), QString::fromLatin1(r.reason));
            QVERIFY(!child<QPushButton>(*window, QStringLiteral("cmdCopyCode"))->isEnabled());
            // Back on Generic PIC the same inputs give code again.
            QVERIFY(test::codeSettings().setDevice(QStringLiteral("Generic PIC")));
            QCOMPARE(test::codeStatus(*window), QString());
            QVERIFY(child<QPushButton>(*window, QStringLiteral("cmdCopyCode"))->isEnabled());
        }
    }

private:
    template <class T> static T* child(const QWidget& w, const QString& name)
    {
        return test::child<T>(w, name);
    }
};

QTEST_MAIN(CodeBarWindowsTest)
#include "code_bar_windows_test.moc"
