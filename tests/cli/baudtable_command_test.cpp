// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "baudtable/baud_table.hpp"
#include "cli/cli.hpp"
#include "cli/cli_run.hpp"
#include "devices/device.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brevant::cli {
namespace {

using test::call;
using test::Outcome;

// Runs the baud-table and crystals commands through the test helper call and checks the exit
// status, the output and the error stream. A table of cases feeds one parameterised test for the
// text and CSV forms and for the usage errors. Two further tests parse the JSON output and look at
// single rows, modes and crystals, with numbers that can be worked out by hand from the oscillator
// and the rate.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* outHas; // a line the output holds ("" for none: nothing printed)
    const char* errHas; // a part of the error stream ("" for none: nothing there)
};

class BaudCommands : public testing::TestWithParam<CliCase> { };

TEST_P(BaudCommands, PrintAndExitAsTheyShould)
{
    const CliCase& c = GetParam();
    const Outcome r = call(c.args);
    EXPECT_EQ(r.status, c.status);
    // An empty outHas demands empty output. It needs its own branch, because searching for an
    // empty string succeeds in any text and would check nothing.
    if (*c.outHas == '\0') {
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_NE(r.out.find(c.outHas), std::string::npos) << r.out;
    }
    if (*c.errHas == '\0') {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
    }
}

// Many expected texts begin with a line break, which ties them to the start of a line. A limited
// oscillator still exits with 0 and only adds a note: 100 MHz is cut to 64, and 64 MHz / (16 ×
// 300) is 13333.3, hence generator 13332. Going over a device's own maximum changes no number: 24
// MHz / (64 × 9600) is 39.06, hence 38, where 20 MHz would give 32. The case names become test
// names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, BaudCommands,
    testing::Values(CliCase {"TableAligned", {"baud-table", "--osc", "20"}, 0,
                        "\n9600     32                    -1.35%                129  ", ""},
        CliCase {"TableCsv", {"baud-table", "--osc", "20", "--csv"}, 0,
            "\n9600,32,-1.35%,129,0.16%,129,0.16%,520,-0.03%,BRG16=1 BRGH=1\n", ""},
        CliCase {"TableOfAUsartWithoutBrg16", {"baud-table", "--osc", "20", "--device", "16f628a", "--csv"},
            0, "Baud,BRGH=0 SPBRG,BRGH=0 error,BRGH=1 SPBRG,BRGH=1 error,Best\n", ""},
        CliCase {"OscillatorAboveTheLimit", {"baud-table", "--osc", "100", "--csv"}, 0,
            "\n300,-,-,-,-,13332,", "brevant-calc: oscillator limited to 64 MHz"},
        CliCase {"OscillatorAboveTheDevicesMaximum",
            {"baud-table", "--osc", "24", "--device", "16f628a", "--csv"}, 0,
            "\n9600,38,0.16%,155,0.16%,BRGH=0\n", "brevant-calc: PIC16F628A runs at up to 20 MHz\n"},
        CliCase {"NoOscillator", {"baud-table"}, ExitUsage, "", "--osc"},
        CliCase {"OscillatorNotANumber", {"baud-table", "--osc", "-5"}, ExitUsage, "", "--osc: '-5'"},
        CliCase {"CsvAndJson", {"baud-table", "--osc", "20", "--csv", "--json"}, ExitUsage, "", "--csv"},
        CliCase {"UnknownDevice", {"baud-table", "--osc", "20", "--device", "16F877Q"}, ExitUsage, "",
            "--device: no device '16F877Q'"},
        CliCase {"DeviceWithoutUsart", {"baud-table", "--osc", "20", "--device", "16F84A"}, ExitUsage, "",
            "PIC16F84A has no USART"},
        CliCase {"CrystalsForTheUsualRates", {"crystals", "--baud", "9600,115200", "--max-error", "0"}, 0,
            "\n1.8432   0.0%         0.0% exact, BRG16=1 BRGH=0  0.0% exact, BRG16=1 BRGH=1\n", ""},
        CliCase {"CrystalsOfAUsartWithoutBrg16",
            {"crystals", "--baud", "1000000", "--max-error", "0", "--device", "16F628A"}, 0,
            "\n16   0.0%         0.0% exact, BRGH=1\n1 of 24 clocks give every ticked rate within 0 %\n"
            "Clocks up to 20 MHz only, the PIC16F628A's maximum.",
            ""},
        CliCase {"CrystalsNoneWithin",
            {"crystals", "--baud", "14400,1000000", "--max-error", "0", "--device", "16F628A"}, 0,
            "MHz  Worst error  14400  1000000\n0 of 24 clocks give every ticked rate within 0 %\n", ""},
        CliCase {
            "CrystalsBadRate", {"crystals", "--baud", "9600,,19200"}, ExitUsage, "", "--baud: '' is not"},
        CliCase {
            "CrystalsZeroRate", {"crystals", "--baud", "0"}, ExitUsage, "", "--baud: a rate must be above 0"},
        CliCase {"CrystalsBadError", {"crystals", "--baud", "9600", "--max-error", "half"}, ExitUsage, "",
            "--max-error: 'half'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BaudTableJson, HoldsEveryRowAndMode)
{
    const Outcome r = call({"baud-table", "--osc", "20", "--json"});
    // Stops here on failure, since parsing empty output would throw and hide the error text.
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["osc_mhz"], 20);
    EXPECT_EQ(doc["device"], "Generic PIC");
    // The modes come in the order of the table's columns: index 1 is BRG16 = 0 with BRGH = 1, and
    // index 3 has both bits set.
    EXPECT_EQ(doc["modes"].size(), 4U);
    ASSERT_EQ(doc["rows"].size(), baudtable::StandardRates.size());
    const auto& first = doc["rows"][0]; // 300 baud: the 8-bit modes out of reach
    EXPECT_EQ(first["baud"], 300);
    // 20 MHz / (64 × 300) is about 1042, far above the 256 steps of an 8-bit generator.
    EXPECT_FALSE(first["modes"][0]["reachable"]);
    // An unreachable mode leaves the key out altogether, so a reader has to look at reachable
    // first.
    EXPECT_FALSE(first["modes"][0].contains("generator"));
    EXPECT_EQ(first["best"]["mode"], "BRG16=1 BRGH=0");
    // 20 MHz / (16 × 4167) is 299.98 baud, 0.008 % low. BRGH = 1 would come slightly closer, at
    // 0.002 %, but the mode with BRGH = 0 is expected as best.
    EXPECT_EQ(first["best"]["generator"], 4166);
    const auto& nine = doc["rows"][5];
    EXPECT_EQ(nine["baud"], 9600);
    EXPECT_EQ(nine["modes"][1]["generator"], 129);
    EXPECT_EQ(nine["modes"][1]["error_text"], "0.16%");
    const auto& fast = doc["rows"][13]; // 230400 baud: SPBRG = 0 is a setting
    EXPECT_EQ(fast["baud"], 230400);
    EXPECT_EQ(fast["modes"][0]["generator"], 0);
    EXPECT_EQ(fast["modes"][0]["error_text"], "35.63%");
    const auto& red = doc["rows"][17]; // 921600 baud: the closest mode is 8.51 % off
    EXPECT_EQ(red["baud"], 921600);
    EXPECT_EQ(red["modes"][3]["error_text"], "8.51%");
    // The key has to be present and hold null: doc is const, and reading a missing key from a
    // const object is not allowed.
    EXPECT_TRUE(red["best"].is_null());
}

TEST(CrystalsJson, ListsTheExactCrystalsFirst)
{
    const Outcome r = call({"crystals", "--baud", "9600,19200,38400,57600,115200", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    // The call passes no --max-error, so this is the default.
    EXPECT_EQ(doc["max_error_percent"], 0.5);
    const auto& list = doc["crystals"];
    ASSERT_FALSE(list.empty());
    // 1.8432 MHz is 16 × 115200, and the other four rates divide 115200 evenly, so all five come
    // out exact.
    EXPECT_EQ(list[0]["mhz"], 1.8432);
    EXPECT_TRUE(list[0]["exact"]);
    EXPECT_EQ(list[0]["fits"].size(), 5U);
    // Compares each entry with the one before it, hence the start at 1. Equal errors may follow
    // one another, as exact crystals do.
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(list[i - 1]["worst_error_percent"], list[i]["worst_error_percent"]);
}

} // namespace
} // namespace brevant::cli
