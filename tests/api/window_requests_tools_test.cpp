// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The PWM, A/D, comparator reference, LCD character and baud table windows
// answer as the tool requests do. Each window is driven as a user drives it
// (keys in its fields, clicks on its options, the device and dialect through
// its code bar), the same inputs go into a request as typed, and what the
// window shows and copies is what the response holds: its result texts, its
// table, and its code, or where the bar has no code, the same reason.

#include "adc/ad_window.hpp"
#include "api/respond.hpp"
#include "api/table_text.hpp"
#include "baudtable/baud_table_window.hpp"
#include "comparator/comparator_window.hpp"
#include "lcdchar/custom_character_window.hpp"
#include "pwm/pwm_window.hpp"
#include "support/code_bar_support.hpp"
#include "support/window_fixture.hpp"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using brevant::api::FailureKind;
using brevant::api::Response;
using brevant::api::Rows;
using brevant::snippets::Dialect;
using brevant::test::click;
using brevant::test::retype;
using nlohmann::json;

// Generic PIC and two parts of each family; the PIC12F675 has no Timer2, CCP
// or USART, the PIC16F628A no A/D.
const QStringList Devices {QStringLiteral("Generic PIC"), QStringLiteral("PIC16F877A"),
    QStringLiteral("PIC16F628A"), QStringLiteral("PIC12F675"), QStringLiteral("PIC16F1827"),
    QStringLiteral("PIC16F1829"), QStringLiteral("PIC18F4520"), QStringLiteral("PIC18F45K22")};

// Goes through UTF-8 both ways with qstr below, so units and other non-ASCII characters in window
// texts survive the trip between Qt's strings and the std::string the requests and tables use.
std::string str(const QString& text) { return text.toStdString(); }
QString qstr(const std::string& text) { return QString::fromStdString(text); }

// Types into a field and ends the entry with Enter.
void enter(QWidget* field, const QString& text)
{
    retype(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Picks an entry of a list with the keyboard.
void chooseInList(QComboBox* list, int index)
{
    // Home comes first so that the count of Down presses starts from entry 0, whatever was chosen
    // before. An index past the end stops at the last entry, which is why callers with a variable
    // list check its length beforehand.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// The code bar's choice (prescaler line, CVR step, code part); returns its text.
QString chooseCode(QWidget& window, int index)
{
    // The window must have a list of this name, as the pointer is used at once. The returned text
    // lets a caller check which entry the keys really reached.
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cboCodeChoice"));
    chooseInList(list, index);
    return list->currentText();
}

// The lines a result list shows.
std::vector<std::string> lines(const QPlainTextEdit* list)
{
    // An empty field gives an empty vector. QString::split would turn an empty text into one empty
    // line, and the tables built from these vectors would gain a blank row. "a\nb" gives two
    // entries.
    std::vector<std::string> out;
    const QString text = list->toPlainText();
    if (!text.isEmpty())
        for (const QString& line : text.split(u'\n'))
            out.push_back(str(line));
    return out;
}

// Reads one entry of the response's "texts" object. A missing result or a missing key gives a
// bracketed message, so the QCOMPARE that uses it fails with the reason printed, where
// dereferencing an empty result would end the run.
QString resultText(const Response& response, const char* key)
{
    if (!response.result)
        return QStringLiteral("(no result: %1)")
            .arg(response.error ? qstr(response.error->message.text) : QString());
    return qstr(response.result->at("texts").value(key, std::string("(no such text)")));
}

// Clicks a copy button and returns what it put on the clipboard. The marker text is set first:
// with a button that copies nothing, the comparison then fails, where text left from an earlier
// copy could let it pass.
QString copiedBy(QWidget& window, const QString& button)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("(not copied)"));
    click(window.findChild<QPushButton*>(button));
    return QGuiApplication::clipboard()->text();
}

// Copy code of the window's bar in C and in assembly against the request's
// "c" and "asm": the same text, or, where the bar offers none, a no-code
// error whose message is the reason the bar shows.
void sameCode(QWidget& window, json request)
{
    // The request is a copy, so the "code" key set here does not reach the caller. A failed check
    // returns from this helper alone: the row is marked as failed, but the caller goes on with its
    // next statement.
    for (const Dialect dialect : {Dialect::C, Dialect::Assembly}) {
        // The dialect is switched before the copy because the bar gives the text of the dialect it
        // stands on. Choices made in the bar earlier, such as a prescaler line or a code part,
        // have to outlast both switches.
        brevant::test::chooseDialect(window, dialect);
        request["code"] = dialect == Dialect::C ? "c" : "asm";
        const Response response = brevant::api::respond(request);
        // Empty where the bar offers no code. That decides which of the two answers the request
        // has to give, so a disagreement in either direction fails.
        const std::optional<QString> copied = brevant::test::copiedCode(window);
        // The request in full, for the failure messages: one row calls respond here for two
        // dialects, and the row name does not tell them apart.
        const std::string asked = request.dump();
        if (copied) {
            QVERIFY2(response.code.has_value(),
                qPrintable(QStringLiteral("%1: %2").arg(
                    qstr(asked), response.error ? qstr(response.error->message.text) : QString())));
            QCOMPARE(qstr(*response.code), *copied);
        } else {
            // Three steps, in this order: there is an error, it is of the no-code kind, and its
            // wording is the bar's. The first check also protects the dereferences after it.
            QVERIFY2(response.error.has_value(), qPrintable(qstr(asked) + ": code where the bar has none"));
            QVERIFY2(response.error->kind == FailureKind::NoCode, qPrintable(qstr(asked)));
            QCOMPARE(qstr(response.error->message.text), brevant::test::codeStatus(window));
        }
    }
}

// The result texts and table of a request that must have a result.
Response answered(const json& request)
{
    // A missing result is logged with the request that caused it, but the response is still
    // returned. The row then fails in the caller, where resultText yields its bracketed message.
    Response response = brevant::api::respond(request);
    if (!response.result)
        qWarning("%s: %s", request.dump().c_str(),
            response.error ? response.error->message.text.c_str() : "no result");
    return response;
}

} // namespace

// ---------------------------------------------------------------------------

class PwmRequests : public QObject, brevant::test::WindowFixture<brevant::pwm::PwmWindow> {
    Q_OBJECT
private slots:
    // Qt Test calls this once for the class, and init and cleanup around each data row.
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void init() { open(); }
    // Runs after a row whether it passed or failed. The window is closed before the settings are
    // set up again, so the next row opens a new window on the test settings and takes nothing over
    // from the device or dialect chosen here.
    void cleanup()
    {
        close();
        brevant::test::useTestCodeSettings();
    }

    // Qt Test calls this before the slot of the same name and runs that slot once per row. The
    // column names and types must match the QFETCH lines there, and values are streamed in the
    // order the columns are added.
    void windowIsTheRequest_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("osc");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("kHz");
        QTest::addColumn<QString>("duty");
        // Index of the prescaler line to choose in the code bar, counted from 0. A row whose
        // device offers fewer lines skips the choice.
        QTest::addColumn<int>("line");
        // What the device makes of it, where it is the point of the row:
        // the prescaler, PR2 and frequency columns.
        QTest::addColumn<QStringList>("pinned");
        // The names here go through addRow, which formats like printf, so a percent sign is
        // written twice. newRow further down takes its name as it stands.
        for (const QString& device : Devices) {
            QTest::addRow("4 MHz 1 kHz 50 %%, %s", qPrintable(device))
                << device << "4"
                << "1" << true << "50" << 0 << QStringList {};
            // The decimal comma is typed into the window and sent in the request unchanged, so
            // both sides have to read "2,5" as the same number.
            QTest::addRow("20 MHz 2,5 kHz 33 %%, second line, %s", qPrintable(device))
                << device << "20"
                << "2,5" << true << "33" << 1 << QStringList {};
        }
        // 100 Hz at 4 MHz needs 1:64, which only the enhanced midrange and
        // T2CKPS2 parts have; the others find no prescaler.
        QTest::newRow("4 MHz 100 Hz, PIC16F1827: 1:64")
            << "PIC16F1827"
            << "4"
            << "100" << false << "50" << 0 << QStringList {"1:64", "  155", " 100.16 Hz"};
        // With 1:16 the period would be 4 000 000 / (4 * 16 * 100) = 625 counts, and the 8-bit PR2
        // allows 256. With 1:64 it is 156.25 counts, hence PR2 155 and 4 000 000 / (4 * 64 * 156)
        // = 100.16 Hz in the row above.
        QTest::newRow("4 MHz 100 Hz, PIC16F877A: none reaches it")
            << "PIC16F877A"
            << "4"
            << "100" << false << "50" << 0 << QStringList {"", "", ""};
        // 4 000 000 / (4 * 128 * 50) is 156.25 counts, so PR2 is 155 and the real frequency 4 000
        // 000 / (4 * 128 * 156) = 50.08 Hz. At 1:64 it would take 312.5 counts, more than the 256
        // there are.
        QTest::newRow("4 MHz 50 Hz, PIC16F1615: 1:128 of T2CKPS2")
            << "PIC16F1615"
            << "4"
            << "50" << false << "25" << 0 << QStringList {"1:128", "  155", " 50.08 Hz"};
        // A period is 8 000 000 / 4 / 1000 = 2000 instruction cycles. Among the powers of two, 1:4
        // still needs 500 counts and 1:8 is the first to fit, with 250. The row asks for the third
        // line shown.
        QTest::newRow("8 MHz 1 kHz, PIC16F1615: 1:2 .. 1:32") << "PIC16F1615"
                                                              << "8"
                                                              << "1" << true << "75" << 2 << QStringList {};
        // 20 000 000 / 4 / 10 is 500 000 cycles a period. Even divided by 128 that leaves about
        // 3906 counts, far over 256.
        QTest::newRow("too low for any, Generic PIC")
            << "Generic PIC"
            << "20"
            << "10" << false << "50" << 0 << QStringList {"", "", ""};
    }
    void windowIsTheRequest()
    {
        QFETCH(QString, device);
        QFETCH(QString, osc);
        QFETCH(QString, frequency);
        QFETCH(bool, kHz);
        QFETCH(QString, duty);
        QFETCH(int, line);
        QFETCH(QStringList, pinned);

        // The device goes first, then the fields, as a user would do it. What is read further down
        // is the window's state after the last of these entries.
        brevant::test::chooseDevice(*window, device);
        enter(find("tOSC"), osc);
        enter(find("tFreq"), frequency);
        // The option's index and the request's key change together: index 1 goes with "khz", index
        // 0 with "hz", and the number itself is the same text in both.
        click(find<QRadioButton>(kHz ? "oHzKhz[1]" : "oHzKhz[0]"));
        json request {{"tool", "pwm"}, {"device", str(device)}, {"osc", str(osc)},
            {kHz ? "khz" : "hz", str(frequency)}};
        // A disabled field takes no typing, so in that state the duty is left out of the request
        // as well. Sending it would ask for something the window was not given.
        if (find("tDuty")->isEnabled()) {
            enter(find("tDuty"), duty);
            request["duty"] = str(duty);
        }

        const auto column = [this](const char* name) { return lines(find<QPlainTextEdit>(name)); };
        // The window shows its table as parallel text columns: line i of the eight fields together
        // is the row of one prescaler. They are read before the code bar is touched.
        const std::vector<std::string> prescalers = column("tPrescaler2"), pr2 = column("tPR2"),
                                       calc = column("tCalc"), resolution = column("tResolution"),
                                       maxDuty = column("trMaxPR2"), step = column("trDutyStep"),
                                       reg = column("tDecimal"), cycle = column("tCalcDuty");
        // Fixed figures next to the comparison with the response: if window and request shared one
        // wrong calculation they would still agree with each other, but not with these. The
        // leading blanks are part of the shown text.
        if (!pinned.isEmpty()) {
            QCOMPARE(text("tPrescaler2"), pinned[0]);
            QCOMPARE(text("tPR2"), pinned[1]);
            QCOMPARE(text("tCalc"), pinned[2]);
        }

        const Response response = answered(request);
        QCOMPARE(text("tMinFreq"), resultText(response, "min_frequency"));
        QCOMPARE(text("tMaxFreq"), resultText(response, "max_frequency"));
        // The table opens with two rows of a label and a value, then the headings, then a row per
        // prescaler. With no prescaler found the loop adds nothing and the headings end it.
        Rows rows {{"Min freq", str(text("tMinFreq"))}, {"Max freq", str(text("tMaxFreq"))},
            {"Prescaler", "PR2", "Calc", "Resolution", "Max duty", "Duty step", "Duty reg", "Calc duty"}};
        using brevant::api::lineAt;
        for (std::size_t i = 0; i < prescalers.size(); ++i)
            rows.push_back({prescalers[i], lineAt(pr2, i), lineAt(calc, i), lineAt(resolution, i),
                lineAt(maxDuty, i), lineAt(step, i), lineAt(reg, i), lineAt(cycle, i)});
        // Both sides are compared as finished text, so column widths, order and line ends count as
        // well as the figures.
        QCOMPARE(qstr(response.table), qstr(brevant::api::tableText(rows)));

        // The chosen prescaler line, named in the request by its divisor.
        if (static_cast<std::size_t>(line) < prescalers.size()) {
            // The cast is safe for the comparison because the rows hold 0, 1 or 2. Without such a
            // line the request names no prescaler, and the code comparison runs on what the bar
            // shows by itself.
            const QString chosen = chooseCode(*window, line);
            // The bar's entry has to end with the text of the same line in the prescaler column,
            // which ties the order of the two lists together.
            QVERIFY(chosen.endsWith(qstr(prescalers[static_cast<std::size_t>(line)])));
            // The part after the last colon: an entry ending in "1:16" gives "16".
            request["prescaler"] = str(chosen.section(u':', -1));
        }
        // Also run where no prescaler fits. The bar's answer, code or a reason, is then compared
        // in the same way.
        sameCode(*window, request);
    }
};

// ---------------------------------------------------------------------------

class AdcRequests : public QObject, brevant::test::WindowFixture<brevant::adc::AdWindow> {
    Q_OBJECT
private slots:
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void init() { open(); }
    void cleanup()
    {
        close();
        brevant::test::useTestCodeSettings();
    }

    // Two rows per device, one with the impedance in kOhm and one in Ohm, and then the rows where
    // the clock or the decimal comma matters.
    void windowIsTheRequest_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("osc");
        QTest::addColumn<QString>("impedance");
        QTest::addColumn<bool>("kOhm");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("clock"); // pinned where the device is the point; else empty
        for (const QString& device : Devices) {
            QTest::addRow("20 MHz 10 kOhm 10 bits, %s", qPrintable(device))
                << device << "20"
                << "10" << true << 10 << QString();
            QTest::addRow("4 MHz 2500 Ohm 8 bits, %s", qPrintable(device))
                << device << "4"
                << "2500" << false << 8 << QString();
        }
        // Two ADCS bits have no Fosc/16: the next slower clock is taken.
        QTest::newRow("10 MHz, PIC16F887: two ADCS bits") << "PIC16F887"
                                                          << "10"
                                                          << "10" << true << 10 << "Fosc/32 (ADCS=10)";
        // The same input as the row above on another device. At 10 MHz, Fosc/16 is a period of 1.6
        // us and Fosc/32 one of 3.2 us, so the extra ADCS bit halves the conversion clock period.
        QTest::newRow("10 MHz, PIC16F877A: three ADCS bits") << "PIC16F877A"
                                                             << "10"
                                                             << "10" << true << 10 << "Fosc/16 (ADCS=101)";
        QTest::newRow("1,5 MHz 0,5 kOhm, PIC18F45K22") << "PIC18F45K22"
                                                       << "1,5"
                                                       << "0,5" << true << 10 << QString();
    }
    void windowIsTheRequest()
    {
        QFETCH(QString, device);
        QFETCH(QString, osc);
        QFETCH(QString, impedance);
        QFETCH(bool, kOhm);
        QFETCH(int, bits);
        QFETCH(QString, clock);

        brevant::test::chooseDevice(*window, device);
        enter(find("tOSC"), osc);
        enter(find("tImpedance"), impedance);
        if (find<QCheckBox>("cKohm")->isChecked() != kOhm)
            click(find<QCheckBox>("cKohm"));
        // Index 0 is 8 bits, index 1 is 10 bits. The request names the number of bits and not the
        // index.
        click(find<QRadioButton>(bits == 8 ? "oADCBits[0]" : "oADCBits[1]"));
        if (!clock.isEmpty())
            QCOMPARE(text("tADClock"), clock);

        // The request's "ohm" is the reverse of the window's kOhm box, and "bits" goes as a
        // string, like the typed fields.
        json request {{"tool", "adc"}, {"device", str(device)}, {"osc", str(osc)},
            {"impedance", str(impedance)}, {"ohm", !kOhm}, {"bits", std::to_string(bits)}};
        // A result is expected for each device of the list, also for the PIC16F628A, which has no
        // A/D. What that device lacks can show in the code comparison at the end.
        const Response response = answered(request);
        QCOMPARE(text("tADClock"), resultText(response, "clock"));
        QCOMPARE(text("tMinTad"), resultText(response, "acquisition_tad"));
        QCOMPARE(text("tMinTaq"), resultText(response, "acquisition_time"));

        json basic = request;
        basic["code"] = "basic";
        // The PIC BASIC comes from the window's own copy button, not from the code bar. The two
        // fallback texts, "(not copied)" and "(no code)", differ on purpose of the check: nothing
        // copied and nothing answered do not count as equal.
        QCOMPARE(copiedBy(*window, QStringLiteral("cCopyClip")),
            qstr(brevant::api::respond(basic).code.value_or("(no code)")));
        sameCode(*window, request);
    }
};

// ---------------------------------------------------------------------------

class CvrefRequests : public QObject, brevant::test::WindowFixture<brevant::comparator::ComparatorWindow> {
    Q_OBJECT
private slots:
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void init() { open(); }
    void cleanup()
    {
        close();
        brevant::test::useTestCodeSettings();
    }

    void windowIsTheRequest_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("vdd");
        QTest::addColumn<bool>("high");
        // The CVR step, used both as the index in the code bar's list and as the number in the
        // request.
        QTest::addColumn<int>("step");
        for (const QString& device : Devices) {
            QTest::addRow("5 V low, CVR 0, %s", qPrintable(device)) << device << "5" << false << 0;
            // Step 11 is 1011 in the CVR column, a value whose bits read differently from either
            // end, so a reversed order would be noticed.
            QTest::addRow("3.3 V high, CVR 11, %s", qPrintable(device)) << device << "3.3" << true << 11;
        }
        QTest::newRow("2.5 V low, CVR 15, PIC16F877: no comparator reference") << "PIC16F877"
                                                                               << "2.5" << false << 15;
        // A 32-step CVRCON (the 16F1827's 5-bit DAC is above): the low range gives a reason
        // under the bar, the high range code.
        QTest::newRow("5 V low, CVR 6, PIC18F46K80: no low range") << "PIC18F46K80"
                                                                   << "5" << false << 6;
        QTest::newRow("3.3 V high, CVR 15, PIC18F46K80: 32 steps") << "PIC18F46K80"
                                                                   << "3.3" << true << 15;
    }
    void windowIsTheRequest()
    {
        QFETCH(QString, device);
        QFETCH(QString, vdd);
        QFETCH(bool, high);
        QFETCH(int, step);

        brevant::test::chooseDevice(*window, device);
        enter(find("tVdd"), vdd);
        // Low is index 1 and high index 2 here, unlike the options of the other windows, where the
        // pairs start at 0.
        click(find<QRadioButton>(high ? "oVrefRange[2]" : "oVrefRange[1]"));
        // Entry n of the list is taken as step n. The request names the step by number, so an
        // entry more or less at the top of the list would make the code differ.
        chooseCode(*window, step);

        json request {{"tool", "cvref"}, {"device", str(device)}, {"vdd", str(vdd)},
            {"range", high ? "high" : "low"}, {"step", std::to_string(step)}};
        const Response response = answered(request);
        QCOMPARE(text("tLabelLowRange"), resultText(response, "low_range"));
        QCOMPARE(text("tLabelHighRange"), resultText(response, "high_range"));
        Rows rows {{"Low range", str(text("tLabelLowRange"))}, {"High range", str(text("tLabelHighRange"))},
            {"CVR", "Vref"}};
        // "1011" in the window becomes "11" in the row. A line that is not binary would read as 0
        // and show up as a difference in the table.
        const std::vector<std::string> cvr = lines(find<QPlainTextEdit>("tCVR"));
        const std::vector<std::string> vref = lines(find<QPlainTextEdit>("tVref"));
        // The window writes each step as its four bits, the table as the number.
        for (std::size_t i = 0; i < cvr.size(); ++i)
            rows.push_back({std::to_string(qstr(cvr[i]).toInt(nullptr, 2)), brevant::api::lineAt(vref, i)});
        QCOMPARE(qstr(response.table), qstr(brevant::api::tableText(rows)));
        sameCode(*window, request);
    }
};

// ---------------------------------------------------------------------------

namespace {

// A set as the designer saves it: a bell and a drawn arrow with their texts,
// on the default wiring but for the data lines on PORTD.
const char* const SavedSet = R"({
  "format": "brevant-lcd-character-set",
  "version": 1,
  "characters": [
    {"rows": [4, 14, 14, 14, 31, 0, 4, 0], "description": "bell", "alias": "BellChar"},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 4, 2, 31, 2, 4, 0, 0], "description": "arrow right", "alias": "Arrow"},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [31, 17, 17, 17, 17, 17, 17, 31], "description": "box", "alias": ""}
  ],
  "lcd": {
    "dataPort": "PORTD", "dataBit": "4",
    "rsPort": "PORTB", "rsBit": "4",
    "enablePort": "PORTB", "enableBit": "5",
    "rwPort": "", "rwBit": "0",
    "busBits": "4", "lines": "2",
    "commandUs": "2000", "dataUs": "50"
  }
}
)";

// What the cells drawn below make, on the wiring a new window has.
const char* const DrawnSet = R"({
  "format": "brevant-lcd-character-set",
  "version": 1,
  "characters": [
    {"rows": [17, 10, 4, 10, 17, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""},
    {"rows": [0, 0, 0, 0, 0, 0, 0, 0], "description": "", "alias": ""}
  ],
  "lcd": {
    "dataPort": "PORTB", "dataBit": "0",
    "rsPort": "PORTB", "rsBit": "4",
    "enablePort": "PORTB", "enableBit": "5",
    "rwPort": "", "rwBit": "0",
    "busBits": "4", "lines": "2",
    "commandUs": "2000", "dataUs": "50"
  }
}
)";
// Must stay the same as the first character's rows in DrawnSet, since these are clicked and that
// is sent. In binary they are 10001, 01010, 00100, 01010, 10001: an X over the five columns.
const std::array<int, 8> DrawnRows {17, 10, 4, 10, 17, 0, 0, 0};

} // namespace

// Brings a character set into the window by one of two ways, opening a file or clicking cells, and
// sends the same set as JSON text in the request. From there on both ways share the checks of the
// table, the PIC BASIC and the two code parts.
class LcdcharRequests : public QObject,
                        brevant::test::WindowFixture<brevant::lcdchar::CustomCharacterWindow> {
    Q_OBJECT
private slots:
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void init() { open(); }
    void cleanup()
    {
        close();
        brevant::test::useTestCodeSettings();
    }

    void windowIsTheRequest_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("drawn"); // drawn cell by cell, or the saved set opened
        for (const QString& device : Devices) {
            QTest::addRow("saved set opened, %s", qPrintable(device)) << device << false;
            QTest::addRow("drawn by clicks, %s", qPrintable(device)) << device << true;
        }
    }
    void windowIsTheRequest()
    {
        QFETCH(QString, device);
        QFETCH(bool, drawn);

        brevant::test::chooseDevice(*window, device);
        // One text serves both sides: it is written to the file the window opens, or describes
        // what the clicks draw, and it is the request's "set".
        const char* set = drawn ? DrawnSet : SavedSet;
        // Row 0 is 17, so bits 0 and 4 are set and chk[0] and chk[4] are clicked; row 1 is 10,
        // bits 1 and 3, so chk[6] and chk[8]. Zero bits are passed over, which relies on a new
        // window starting with blank cells.
        if (drawn) {
            // Bit 0 of a row is its rightmost cell.
            for (int r = 0; r < 8; ++r)
                for (int column = 0; column < 5; ++column)
                    if (DrawnRows[static_cast<std::size_t>(r)] >> column & 1)
                        QTest::mouseClick(
                            find<QWidget>(QStringLiteral("chk[%1]").arg(r * 5 + column)), Qt::LeftButton);
        } else {
            // The folder is deleted at the end of this block, so the window must have read the
            // file by the time openPath returns.
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("chosen.lcdset"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(set);
            // Closing writes out the buffered text; before that the window could find the file
            // empty or cut short.
            file.close();
            window->openPath(path);
        }

        // "set" is a JSON string that holds the document, not a nested object, so line breaks and
        // spacing travel as they are in the file.
        const json request {{"tool", "lcdchar"}, {"device", str(device)}, {"set", set}};
        const Response response = answered(request);
        Rows rows {{"character", "data", "description", "alias"}};
        // The table has eight character rows, blank characters included: those have "-" in the
        // data column, where the window's field is empty.
        for (int k = 0; k < 8; ++k) {
            const QString data = text(QStringLiteral("tChar[%1]").arg(k)).trimmed();
            rows.push_back({std::to_string(k), data.isEmpty() ? "-" : str(data),
                str(text(QStringLiteral("tName[%1]").arg(k))),
                str(text(QStringLiteral("tConstant[%1]").arg(k)))});
        }
        QCOMPARE(qstr(response.table), qstr(brevant::api::tableText(rows)));

        // The request's PIC BASIC is the copy with the LCD DEFINE lines.
        if (!find<QCheckBox>("cInclude")->isChecked())
            click(find<QCheckBox>("cInclude"));
        json basic = request;
        basic["code"] = "basic";
        QCOMPARE(copiedBy(*window, QStringLiteral("cCopyClip")),
            qstr(brevant::api::respond(basic).code.value_or("(no code)")));

        // Part 0 of the list is "characters" and part 1 "routine". The request is copied for each,
        // so that one part's key does not carry over to the next.
        for (const int part : {0, 1}) {
            chooseCode(*window, part);
            json code = request;
            code["part"] = part == 0 ? "characters" : "routine";
            sameCode(*window, code);
        }
    }
};

// ---------------------------------------------------------------------------

class BaudTableRequests : public QObject, brevant::test::WindowFixture<brevant::baudtable::BaudTableWindow> {
    Q_OBJECT
private slots:
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void init() { open(); }
    void cleanup()
    {
        close();
        brevant::test::useTestCodeSettings();
    }

    // The device is the code settings' one, as a code bar chose it.
    void rateTableIsTheRequest_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("osc");
        for (const QString& device : Devices) {
            QTest::addRow("20 MHz, %s", qPrintable(device)) << device << "20";
            QTest::addRow("3,6864 MHz, %s", qPrintable(device)) << device << "3,6864";
        }
    }
    void rateTableIsTheRequest()
    {
        QFETCH(QString, device);
        QFETCH(QString, osc);
        // The window is already open from init, so it has to follow a change in the shared
        // settings. A device the settings refuse ends the row here.
        QVERIFY(brevant::test::codeSettings().setDevice(device));
        enter(find("tOSC"), osc);

        const json request {
            {"tool", "baud-table"}, {"device", str(device)}, {"osc", str(osc)}, {"csv", true}};
        // Calls respond directly, not answered: for a device without a USART an error is the right
        // reply and needs no warning in the log.
        const Response response = brevant::api::respond(request);
        // The window's own label decides which reply is due. If the window says there is no USART
        // and the request still gives a table, or the reverse, the row fails.
        if (find<QLabel>("lDevice")->text().endsWith(QStringLiteral("no USART"))) {
            QVERIFY(response.error.has_value());
            QVERIFY(response.error->kind == FailureKind::Usage);
            QCOMPARE(qstr(response.error->message.id), QStringLiteral("no-usart"));
            return;
        }
        QVERIFY2(response.result.has_value(), response.error ? response.error->message.text.c_str() : "");
        // What Copy table copies, with commas and LF, is the CSV table.
        QString copied = copiedBy(*window, QStringLiteral("cCopyTable"));
        // The clipboard has tabs and CR LF, the response commas and LF. Plain replacement is
        // enough as long as no cell contains a comma or a tab itself.
        copied.replace(u'\t', u',').replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(copied, qstr(response.table));
        // And the grid shows those cells, a line per rate.
        const QStringList csv = qstr(response.table).split(u'\n', Qt::SkipEmptyParts);
        const QAbstractItemModel* grid = find<QTableView>("gRates")->model();
        // The first CSV line is the headings, so the grid has one row fewer and grid row r is
        // csv[r + 1]. SkipEmptyParts drops the empty piece after the last line end.
        QCOMPARE(grid->rowCount(), csv.size() - 1);
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList shown;
            for (int c = 0; c < grid->columnCount(); ++c)
                shown << grid->index(r, c).data().toString();
            QCOMPARE(shown.join(u','), csv[r + 1]);
        }
    }

    void crystalFinderIsTheRequest_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QList<int>>("clicked"); // the rate boxes clicked, by index
        QTest::addColumn<QString>("maxError");
        for (const QString& device : Devices) {
            // An empty list clicks nothing, so the rates ticked in a new window are the ones
            // searched.
            QTest::addRow("the ticked rates, 0,5 %%, %s", qPrintable(device))
                << device << QList<int> {} << "0,5";
            // A click toggles a box, so this adds two rates as long as boxes 12 and 14 start out
            // unticked. A change to the default ticks changes what this row asks for.
            QTest::addRow("115200 and 250000 more, 1.6 %%, %s", qPrintable(device))
                << device << QList<int> {12, 14} << "1.6";
        }
    }
    void crystalFinderIsTheRequest()
    {
        QFETCH(QString, device);
        QFETCH(QList<int>, clicked);
        QFETCH(QString, maxError);
        QVERIFY(brevant::test::codeSettings().setDevice(device));
        auto* panels = find<QTabWidget>("tabPanels");
        // The finder is on the second tab. It is brought to the front with a click on the middle
        // of its tab, and the check after it makes sure the page is there before its boxes are
        // clicked.
        QTest::mouseClick(panels->tabBar(), Qt::LeftButton, {}, panels->tabBar()->tabRect(1).center());
        QCOMPARE(panels->currentIndex(), 1);
        for (const int box : clicked)
            click(find<QCheckBox>(QStringLiteral("cRate[%1]").arg(box)));
        enter(find("tMaxError"), maxError);

        // The rates are read back from the boxes, not written down here, so the request follows
        // the window's default ticks. The box captions, joined by commas, are the "baud" text.
        QStringList rates;
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->objectName().startsWith(QStringLiteral("cRate[")) && box->isChecked())
                rates << box->text();
        const json request {{"tool", "crystals"}, {"device", str(device)}, {"baud", str(rates.join(u','))},
            {"max_error", str(maxError)}};
        const Response response = brevant::api::respond(request);
        if (find<QLabel>("lDevice")->text().endsWith(QStringLiteral("no USART"))) {
            QVERIFY(response.error.has_value());
            QCOMPARE(qstr(response.error->message.id), QStringLiteral("no-usart"));
            return;
        }
        // Also guards the code below: without a result this comparison fails and ends the row
        // before response.result is dereferenced.
        QCOMPARE(find<QLabel>("lFound")->text(), resultText(response, "found"));
        // The grid's cells in the table's columns: a fit's two lines are
        // one text there.
        const QAbstractItemModel* grid = find<QTableView>("gCrystals")->model();
        // Starts with one empty row, which the loop fills with the grid's headings.
        Rows rows(1);
        for (int c = 0; c < grid->columnCount(); ++c)
            rows[0].push_back(str(grid->headerData(c, Qt::Horizontal).toString()));
        for (int r = 0; r < grid->rowCount(); ++r) {
            std::vector<std::string> line;
            // A cell of "a\nb" becomes "a, b", as a table row has to stay on one line.
            for (int c = 0; c < grid->columnCount(); ++c)
                line.push_back(str(grid->index(r, c).data().toString().replace(u'\n', QStringLiteral(", "))));
            rows.push_back(line);
        }
        // Under it, where the device's maximum leaves clocks out, the line
        // that says so.
        auto* maxClock = find<QLabel>("lMaxClock");
        const bool limited = response.result->at("texts").contains("max_clock");
        // isHidden tells whether the label itself was hidden, without regard to its parents. The
        // label must be there exactly when the response has the text, so a leftover or missing
        // note fails.
        QCOMPARE(!maxClock->isHidden(), limited);
        const QString limitLine = limited ? resultText(response, "max_clock") + '\n' : QString();
        if (limited)
            QCOMPARE(maxClock->text(), resultText(response, "max_clock"));
        // The response's table text is the grid, then the found line, then the limit line where
        // there is one, the last two closed by a line feed. Their order is part of the comparison.
        QCOMPARE(qstr(response.table),
            qstr(brevant::api::tableText(rows)) + find<QLabel>("lFound")->text() + '\n' + limitLine);
    }
};

// Runs the five classes one after the other in one process. The application object comes first,
// since the windows and the clipboard need it, and each test object is destroyed before the next
// is made.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        PwmRequests pwm;
        failed |= QTest::qExec(&pwm, argc, argv);
    }
    {
        AdcRequests adc;
        failed |= QTest::qExec(&adc, argc, argv);
    }
    {
        CvrefRequests cvref;
        failed |= QTest::qExec(&cvref, argc, argv);
    }
    {
        LcdcharRequests lcdchar;
        failed |= QTest::qExec(&lcdchar, argc, argv);
    }
    {
        BaudTableRequests baudTable;
        failed |= QTest::qExec(&baudTable, argc, argv);
    }
    // The results are combined by bits, so this is zero only if each class passed. It is not a
    // count of failures: 1 and 2 give 3, but 2 and 2 give 2.
    return failed;
}

#include "window_requests_tools_test.moc"
