// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The timer, period timer and serial windows and their requests are one front end: each
// window is driven as a user does (keys in its fields, clicks on its options,
// the device and the dialect picked in its code bar), the same inputs and
// device are sent as a JSON request, and every shown result text, every code
// bar copy and every PIC BASIC copy is compared with the response.

#include "api/respond.hpp"
#include "api/table_text.hpp"
#include "codebar/device_dialog.hpp"
#include "period/period_window.hpp"
#include "serial/eusart_window.hpp"
#include "serial/serin_serout2_window.hpp"
#include "serial/usart_window.hpp"
#include "support/code_bar_support.hpp"
#include "timer/timer_helper_window.hpp"
#include "timer/timer_window.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using brevant::snippets::Dialect;
using nlohmann::json;

namespace {

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// One input of a request as the user enters it: the request key and what the
// user does with its value in the window.
struct Step {
    const char* key;
    std::function<void(QWidget&, const json&)> act;
};

// The value as it was typed: requests hold the inputs as texts.
QString typed(const json& value)
{
    return qtext(value.is_string() ? value.get<std::string>() : value.dump());
}

// Types the value over what the field holds and takes it over with Enter.
Step typeInto(const char* key, const char* field)
{
    return {key, [field](QWidget& window, const json& value) {
                auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(field));
                brevant::test::retype(edit, typed(value));
                QTest::keyClick(edit, Qt::Key_Return);
            }};
}

// Clicks the control called name when the flag is set.
Step tick(const char* key, const char* name)
{
    return {key, [name](QWidget& window, const json& value) {
                if (value.get<bool>())
                    brevant::test::click(window.findChild<QAbstractButton*>(QString::fromLatin1(name)));
            }};
}

// Clicks the option the value names: pattern with %1 for its id.
Step pick(const char* key, const char* pattern, std::vector<std::pair<std::string, int>> ids)
{
    return {key, [pattern, ids](QWidget& window, const json& value) {
                for (const auto& [word, id] : ids)
                    if (word == value.get<std::string>())
                        brevant::test::click(
                            window.findChild<QRadioButton*>(QString::fromLatin1(pattern).arg(id)));
            }};
}

// Does the steps of the keys the request has, in the order of the steps.
void enter(QWidget& window, const json& request, const std::vector<Step>& steps)
{
    for (const Step& step : steps)
        if (request.contains(step.key))
            step.act(window, request.at(step.key));
}

// The code bar's choice, picked with the arrow keys.
void pickCodeChoice(QWidget& window, int index)
{
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cboCodeChoice"));
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// The devices of the rows: what is typed into the device list, and the name
// the request gives and the bar shows.
struct Part {
    const char* row;
    const char* filter;
    const char* name;
};

constexpr Part Generic {"Generic", "Generic PIC", "Generic PIC"};
constexpr Part F877A {"16F877A", "16f877a", "PIC16F877A"};
constexpr Part F628A {"16F628A", "16f628a", "PIC16F628A"};
constexpr Part F675 {"12F675", "12f675", "PIC12F675"};
constexpr Part F1827 {"16F1827", "16f1827", "PIC16F1827"};
constexpr Part F1829 {"16F1829", "16f1829", "PIC16F1829"};
constexpr Part F4520 {"18F4520", "18f4520", "PIC18F4520"};
constexpr Part F45K22 {"18F45K22", "18f45k22", "PIC18F45K22"};
constexpr Part F84A {"16F84A", "16f84a", "PIC16F84A"};
constexpr Part F1619 {"16F1619", "16f1619", "PIC16F1619"};

// The columns every tool's table has: the inputs as a JSON object of texts,
// and the device.
void columns()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("device");
}

void row(const char* inputs, const char* caption, const Part& part)
{
    QTest::addRow("%s, %s", caption, part.row)
        << QString::fromLatin1(inputs) << QString::fromLatin1(part.filter) << QString::fromLatin1(part.name);
}

// A shown result: where the response holds its text, and the field showing it.
struct Shown {
    const char* pointer;
    const char* field;
};

QString shownIn(const QWidget& window, const char* name)
{
    if (auto* list = window.findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
        return list->toPlainText();
    return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// The response for the request, with the code form when one is given.
brevant::api::Response answer(json request, const char* code = nullptr)
{
    if (code != nullptr)
        request["code"] = code;
    return brevant::api::respond(request);
}

QString failureOf(const brevant::api::Response& r)
{
    return r.error ? qtext(r.error->message.text) : QStringLiteral("(no error)");
}

// A window under test and its request: the window built and shown, the
// row's device chosen in its bar and the row's inputs entered; the request
// is the same inputs for the tool on that device.
class Case {
public:
    Case(std::unique_ptr<QWidget> shown, const char* tool, const std::vector<Step>& steps)
        : window_(std::move(shown))
    {
        QFETCH(QString, inputs);
        QFETCH(QString, filter);
        QFETCH(QString, device);
        if (!brevant::test::showActive(*window_))
            qFatal("the window under test did not become active");
        brevant::test::chooseDevice(*window_, filter);
        if (brevant::codebar::deviceName(brevant::test::codeSettings().device()) != device)
            qWarning("the device list picked another device than %s", qPrintable(device));
        request = json::parse(inputs.toStdString());
        enter(*window_, request, steps);
        request["tool"] = tool;
        request["device"] = device.toStdString();
    }

    QWidget& window() const { return *window_; }
    QString text(const QString& name) const { return shownIn(*window_, qPrintable(name)); }

    // Each shown text against the response's.
    void compareShown(const std::vector<Shown>& shown) const
    {
        const brevant::api::Response r = answer(request);
        QVERIFY2(r.result.has_value(), qPrintable(failureOf(r)));
        for (const Shown& s : shown)
            QCOMPARE(shownIn(*window_, s.field), qtext(r.result->at(json::json_pointer(s.pointer))));
    }

    // What the code bar copies in C and in assembly against the "c" and "asm"
    // responses: the same code, or no code with the bar's reason as the
    // response's NoCode message.
    void compareCodeBar() const
    {
        for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
            brevant::test::chooseDialect(*window_, dialect);
            const brevant::api::Response r = answer(request, dialect == Dialect::C ? "c" : "asm");
            const std::optional<QString> copied = brevant::test::copiedCode(*window_);
            QCOMPARE(copied.has_value(), r.code.has_value());
            if (copied) {
                QCOMPARE(*copied, qtext(*r.code));
                continue;
            }
            QVERIFY(r.error.has_value());
            QCOMPARE(r.error->kind, brevant::api::FailureKind::NoCode);
            QCOMPARE(brevant::test::codeStatus(*window_), qtext(r.error->message.text));
        }
    }

    // What a PIC BASIC copy button puts on the clipboard against the form's
    // response; a disabled or hidden button against a NoCode response.
    void compareCopyButton(const char* button, const char* form) const
    {
        auto* copy = window_->findChild<QPushButton*>(QString::fromLatin1(button));
        const brevant::api::Response r = answer(request, form);
        QCOMPARE(copy->isEnabled() && copy->isVisible(), r.code.has_value());
        if (!r.code) {
            QVERIFY(r.error.has_value());
            QCOMPARE(r.error->kind, brevant::api::FailureKind::NoCode);
            return;
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("(not copied)"));
        brevant::test::click(copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), qtext(*r.code));
    }

    json request;

private:
    std::unique_ptr<QWidget> window_;
};

const std::vector<Step>& timerSteps()
{
    static const std::vector<Step> steps {
        typeInto("osc", "tOSC"),
        pick("bits", "oType[%1]", {{"8", 1}, {"16", 2}}), // a type click resets the prescaler and preload
        pick("prescaler", "oPrescaller[%1]",
            {{"1", 0}, {"2", 1}, {"4", 2}, {"8", 3}, {"16", 4}, {"32", 5}, {"64", 6}, {"128", 7},
                {"256", 8}}),
        typeInto("preload", "tPreLoad"),
        typeInto("reload", "tReload"),
    };
    return steps;
}

const std::vector<Step>& timerHelperSteps()
{
    // The unit first, then the interval taken over with Enter.
    const auto unit = [](const char* key, int id) {
        return Step {key, [id](QWidget& window, const json& value) {
                         brevant::test::click(
                             window.findChild<QRadioButton*>(QStringLiteral("omSecuSec[%1]").arg(id)));
                         auto* field = window.findChild<QLineEdit*>(QStringLiteral("tDelay"));
                         brevant::test::retype(field, typed(value));
                         QTest::keyClick(field, Qt::Key_Return);
                     }};
    };
    static const std::vector<Step> steps {
        typeInto("osc", "tOSC"),
        typeInto("reload", "tReload"),
        unit("us", 0),
        unit("ms", 1),
        unit("hz", 2),
        unit("khz", 3),
        {"timer", [](QWidget& window, const json& value) { pickCodeChoice(window, value == "16" ? 1 : 0); }},
    };
    return steps;
}

// The period timer's unit, then the wanted value taken over with Enter; the
// timer the code is for is an option of the window.
const std::vector<Step>& periodSteps()
{
    const auto unit = [](const char* key, int id) {
        return Step {key, [id](QWidget& window, const json& value) {
                         brevant::test::click(
                             window.findChild<QRadioButton*>(QStringLiteral("oUnit[%1]").arg(id)));
                         auto* field = window.findChild<QLineEdit*>(QStringLiteral("tWanted"));
                         brevant::test::retype(field, typed(value));
                         QTest::keyClick(field, Qt::Key_Return);
                     }};
    };
    static const std::vector<Step> steps {
        typeInto("osc", "tOSC"),
        unit("us", 0),
        unit("ms", 1),
        unit("hz", 2),
        unit("khz", 3),
        pick("timer", "oTimer[%1]", {{"2", 0}, {"4", 1}, {"6", 2}}),
    };
    return steps;
}

// One column of the period timer's list, a text per line, as the
// response's texts hold it.
json shownColumn(const QWidget& window, int column)
{
    const QAbstractItemModel* table = window.findChild<QTableView*>(QStringLiteral("tMatches"))->model();
    json lines = json::array();
    for (int r = 0; r < table->rowCount(); ++r)
        lines.push_back(table->index(r, column).data().toString().toStdString());
    return lines;
}

const std::vector<Step>& serialSteps()
{
    static const std::vector<Step> steps {
        typeInto("osc", "fOSC"),
        typeInto("baud", "BaudRate"),
        tick("kbaud", "cKBaud"),
    };
    return steps;
}

// The SERIN2 baud field's Enter moves to KBaud, which a set flag then clicks.
const std::vector<Step>& serin2Steps()
{
    static const std::vector<Step> steps {
        typeInto("baud", "tBaud"),
        tick("kbaud", "cKBaud"),
        tick("open", "oOutput[2]"),
        tick("inverted", "oConversion[2]"),
        pick("parity", "oParity[%1]", {{"odd", 0}, {"none", 1}, {"even", 2}}),
    };
    return steps;
}

// The timer helper's two results frames as the response's table writes
// them: a heading row, a row for each listed prescaler, the best match.
QString shownTable(const Case& c)
{
    const auto cell = [](const QStringList& lines, qsizetype i) {
        return i < lines.size() ? lines[i].toStdString() : std::string();
    };
    brevant::api::Rows rows;
    for (const char* bits : {"8", "16"}) {
        const auto shown
            = [&](const char* name) { return c.text(QString::fromLatin1(name) + QString::fromLatin1(bits)); };
        const auto lines = [&](const char* column) {
            const QString list = shown(column);
            return list.isEmpty() ? QStringList() : list.split(u'\n');
        };
        const QStringList pre = lines("tPrescaler"), load = lines("tPreload"), calc = lines("tCalc"),
                          err = lines("tERR");
        rows.push_back({std::string(bits) + " bit", "Prescaler", "Preload", "Calc", "Err %"});
        for (qsizetype i = 0; i < pre.size(); ++i)
            rows.push_back({"", cell(pre, i), cell(load, i), cell(calc, i), cell(err, i)});
        rows.push_back({"Best match", shown("tfPrescaler").toStdString(), shown("tfPreload").toStdString(),
            "", shown("tfERR").toStdString()});
    }
    return qtext(brevant::api::tableText(rows));
}

const std::vector<Shown> EusartShown {{"/texts/modes/0/spbrg", "tSPBRG0"},
    {"/texts/modes/0/calc_baud", "tCalcBaud0"}, {"/texts/modes/0/error", "tERR0"},
    {"/texts/modes/1/spbrg", "tSPBRG1"}, {"/texts/modes/1/calc_baud", "tCalcBaud1"},
    {"/texts/modes/1/error", "tERR1"}, {"/texts/modes/2/spbrgh", "tSPBRG16_0[1]"},
    {"/texts/modes/2/spbrg", "tSPBRG16_0[0]"}, {"/texts/modes/2/calc_baud", "tCalcBaud16_0"},
    {"/texts/modes/2/error", "tERR16_0"}, {"/texts/modes/3/spbrgh", "tSPBRG16_1[1]"},
    {"/texts/modes/3/spbrg", "tSPBRG16_1[0]"}, {"/texts/modes/3/calc_baud", "tCalcBaud16_1"},
    {"/texts/modes/3/error", "tERR16_1"}, {"/texts/final/error", "tfERR"},
    {"/texts/final/calc_baud", "tfCalcBaud"}, {"/texts/final/spbrg", "tfSPBRG"},
    {"/texts/final/spbrgh", "TSPBRGH"}, {"/texts/final/brgh", "tfBRGH"}, {"/texts/final/brg16", "tfBRG16"}};

} // namespace

class WindowRequests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void cleanup() { brevant::test::useTestCodeSettings(); }

    void timer_data()
    {
        columns();
        for (const Part& part : {Generic, F877A, F628A, F1827, F1829, F4520, F45K22}) {
            row(R"({"osc": "4"})", "start values", part);
            row(R"({"osc": "20", "bits": "16", "prescaler": "8", "preload": "3036", "reload": "2"})",
                "16 bits 1:8 at 20 MHz", part);
        }
        // A PIC16's Timer1 stops at 1:8: the bar gives its reason, the request its NoCode.
        for (const Part& part : {F877A, F1827, F4520})
            row(R"({"osc": "8", "bits": "16", "prescaler": "256"})", "16 bits 1:256", part);
        row(R"({"osc": "18.432", "bits": "8", "prescaler": "64", "preload": "300", "reload": "0"})",
            "preload and reload repaired", F628A);
    }
    void timer()
    {
        const Case c(std::make_unique<brevant::timer::TimerWindow>(brevant::test::codeSettings()), "timer",
            timerSteps());
        c.compareShown({{"/texts/fosc", "tFosc"}, {"/texts/ticks", "tTicks"},
            {"/texts/interrupt_each", "tResults"}, {"/texts/frequency", "tFreq"}});
        c.compareCodeBar();
    }

    void timerHelper_data()
    {
        columns();
        for (const Part& part : {Generic, F877A, F628A, F1827, F1829, F4520, F45K22}) {
            row(R"({"osc": "4", "us": "10"})", "start values", part);
            // Timer1 of a PIC16 stops at 1:8: its 16-bit list ends there, and a
            // second at 4 MHz, beyond 1:8, has no 16-bit match to set up.
            row(R"({"osc": "4", "ms": "500", "timer": "16"})", "500 ms, 16 bits", part);
            row(R"({"osc": "4", "ms": "1000", "timer": "16"})", "1 s, 16 bits", part);
        }
        row(R"({"osc": "20", "reload": "3", "hz": "50000", "timer": "8"})", "50000 Hz shown in KHz", F4520);
        row(R"({"osc": "8", "khz": "1", "timer": "16"})", "1 kHz, 16 bits", F1829);
        row(R"({"osc": "4", "ms": "100", "timer": "8"})", "100 ms, no 8-bit match", F877A);
    }
    void timerHelper()
    {
        const Case c(std::make_unique<brevant::timer::TimerHelperWindow>(brevant::test::codeSettings()),
            "timer-helper", timerHelperSteps());
        const brevant::api::Response r = answer(c.request);
        QVERIFY2(r.result.has_value(), qPrintable(failureOf(r)));
        QCOMPARE(qtext(r.table), shownTable(c));
        c.compareCodeBar();
    }

    void usart_data()
    {
        columns();
        for (const Part& part : {Generic, F877A, F628A, F1827, F1829, F4520, F45K22}) {
            row(R"({"osc": "20", "baud": "9600"})", "20 MHz 9600", part);
            row(R"({"osc": "18.432", "baud": "115,2", "kbaud": true})", "18.432 MHz 115,2 kbaud", part);
        }
        row(R"({"osc": "4", "baud": "2400"})", "4 MHz 2400, no USART", F675);
        row(R"({"osc": "4", "baud": "300"})", "4 MHz 300, SPBRG clamped", F877A);
    }
    void usart()
    {
        const Case c(std::make_unique<brevant::serial::UsartWindow>(brevant::test::codeSettings()), "usart",
            serialSteps());
        c.compareShown({{"/texts/modes/0/spbrg", "tSPBRG0"}, {"/texts/modes/0/calc_baud", "tCalcBaud0"},
            {"/texts/modes/0/error", "tERR0"}, {"/texts/modes/1/spbrg", "tSPBRG1"},
            {"/texts/modes/1/calc_baud", "tCalcBaud1"}, {"/texts/modes/1/error", "tERR1"},
            {"/texts/best/spbrg", "trSPBRG"}, {"/texts/best/calc_baud", "trCalcBaud"},
            {"/texts/best/error", "trERR"}, {"/texts/best/brgh", "trSPBRGH"}});
        c.compareCodeBar();
        c.compareCopyButton("CopyClip", "basic");
        c.compareCopyButton("cCopyRegister", "basic-registers");
    }

    void eusart_data()
    {
        columns();
        for (const Part& part : {Generic, F628A, F1827, F1829, F4520, F45K22}) {
            row(R"({"osc": "20", "baud": "9600"})", "20 MHz 9600", part);
            row(R"({"osc": "32", "baud": "115.2", "kbaud": true})", "32 MHz 115.2 kbaud", part);
        }
        // A USART-only part: the BRG16 rows stay empty, the best is of BRGH 0 and 1.
        row(R"({"osc": "20", "baud": "9600"})", "20 MHz 9600", F877A);
        // 1200 baud at 20 MHz is beyond an 8-bit SPBRG: only BRG16 reaches it.
        row(R"({"osc": "20", "baud": "1200"})", "20 MHz 1200", F877A);
        row(R"({"osc": "20", "baud": "1200"})", "20 MHz 1200", F45K22);
        row(R"({"osc": "4", "baud": "4000", "kbaud": true})", "no mode reaches 4 Mbaud", F4520);
    }
    void eusart()
    {
        Case c(std::make_unique<brevant::serial::EusartWindow>(brevant::test::codeSettings()), "eusart",
            serialSteps());
        c.compareShown(EusartShown);
        c.compareCodeBar();
        // The PIC BASIC texts name the BRG16 bit where the window's list shows it.
        c.request["brg16_bit"]
            = c.window().findChild<QComboBox*>(QStringLiteral("dropBRG16"))->currentText().toStdString();
        c.compareCopyButton("CopyClip", "basic");
        c.compareCopyButton("cCopyRegister", "basic-registers");
    }

    // Both sides agree on a USART-only part, and they are right: what its
    // module has.
    void eusartOnAUsartOnlyPart_data()
    {
        columns();
        row(R"({"osc": "20", "baud": "9600"})", "20 MHz 9600", F877A);
    }
    void eusartOnAUsartOnlyPart()
    {
        const Case c(std::make_unique<brevant::serial::EusartWindow>(brevant::test::codeSettings()), "eusart",
            serialSteps());
        c.compareShown(EusartShown);
        QCOMPARE(c.text("tfSPBRG"), QStringLiteral("129"));
        QCOMPARE(c.text("tfBRGH"), QStringLiteral("1"));
        QCOMPARE(c.text("tfBRG16"), QStringLiteral("0"));
        for (const char* field : {"tSPBRG16_0[0]", "tSPBRG16_1[1]", "tCalcBaud16_0", "tERR16_1", "trERR16"})
            QCOMPARE(c.text(QString::fromLatin1(field)), QString());
    }

    void period_data()
    {
        columns();
        for (const Part& part : {Generic, F877A, F1827, F1829, F4520, F45K22, F1619})
            row(R"({"osc": "32", "ms": "1"})", "1 ms at 32 MHz", part);
        row(R"({"osc": "20", "khz": "20"})", "20 kHz at 20 MHz", Generic);
        row(R"({"osc": "18,432", "hz": "3000"})", "3000 Hz at 18,432 MHz", F628A);
        row(R"({"osc": "4", "us": "1000000"})", "1 s at 4 MHz: no line", F877A);
        row(R"({"osc": "32", "ms": "2", "timer": "4"})", "Timer4", F1827);
        row(R"({"osc": "64", "us": "100", "timer": "6"})", "Timer6", F45K22);
        row(R"({"osc": "20", "ms": "1", "timer": "4"})", "Timer4 the part lacks", F877A);
        row(R"({"osc": "4", "ms": "1"})", "no Timer2", F84A);
    }
    void period()
    {
        Case c(std::make_unique<brevant::period::PeriodTimerWindow>(brevant::test::codeSettings()), "period",
            periodSteps());
        c.compareShown({{"/texts/wanted_cycles", "tWantedCycles"}, {"/texts/best_prescaler", "tfPrescaler"},
            {"/texts/best_pr2", "tfPR2"}, {"/texts/best_postscaler", "tfPostscaler"},
            {"/texts/best_calc", "tfCalc"}, {"/texts/best_error", "tfERR"}});
        const brevant::api::Response r = answer(c.request);
        int column = 0;
        for (const char* list :
            {"/texts/prescalers", "/texts/pr2", "/texts/postscalers", "/texts/calc", "/texts/errors"})
            QCOMPARE(qtext(shownColumn(c.window(), column++).dump()),
                qtext(r.result->at(json::json_pointer(list)).dump()));
        // The best line, then the third line of the list picked in the bar.
        c.compareCodeBar();
        const json& matches = r.result->at("matches");
        if (matches.size() > 2) {
            pickCodeChoice(c.window(), 2);
            c.request["prescaler"] = matches[2]["prescaler"];
            c.request["postscaler"] = matches[2]["postscaler"];
            c.compareCodeBar();
        }
    }

    void serin2_data()
    {
        columns();
        for (const Part& part : {Generic, F877A, F1827, F4520}) {
            row(R"({"baud": "9600"})", "9600", part);
            row(R"({"baud": "2400", "open": true, "inverted": true, "parity": "odd"})",
                "2400 open inverted odd", part);
        }
        row(R"({"baud": "19,2", "kbaud": true, "parity": "even"})", "19,2 kbaud even", F628A);
        row(R"({"baud": "38400", "parity": "odd"})", "38400 odd", F45K22);
        row(R"({"baud": "115200", "parity": "odd"})", "115200 odd, no mode", F45K22);
        row(R"({"baud": "0"})", "0 taken as 9600", F1829);
    }
    void serin2()
    {
        const Case c(std::make_unique<brevant::serial::SerinSerout2Window>(brevant::test::codeSettings()),
            "serin2", serin2Steps());
        c.compareShown({{"/texts/mode", "tMode"}});
        c.compareCopyButton("cCopyClip", "basic");
        // The pin is driven in software: the bar has no code and gives its
        // reason, and the request has no c or asm form to ask for.
        for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
            brevant::test::chooseDialect(c.window(), dialect);
            QVERIFY(!brevant::test::copiedCode(c.window()));
            QCOMPARE(brevant::test::codeStatus(c.window()),
                QStringLiteral("SERIN2/SEROUT2 runs in software: no registers to set up"));
            const brevant::api::Response r = answer(c.request, dialect == Dialect::C ? "c" : "asm");
            QVERIFY(r.error.has_value());
            QCOMPARE(r.error->kind, brevant::api::FailureKind::Usage);
            QCOMPARE(r.error->option, std::string("code"));
        }
    }
};

QTEST_MAIN(WindowRequests)
#include "window_requests_serial_timer_test.moc"
