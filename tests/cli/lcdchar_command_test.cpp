// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/cli.hpp"
#include "cli/cli_run.hpp"
#include "lcdchar/character_set.hpp"
#include "lcdchar/worked_example.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <fstream>

namespace brevant::cli {
namespace {

using test::call;
using test::Outcome;

// The worked example's set, written as the designer saves it.
std::string exampleFile(const std::string& name, const std::string& text = {})
{
    // Only characters 0 and 3 are filled, and 3 has no names, so the set has named, unnamed and
    // empty places. A non-empty text is written instead of this set, which lets a caller make a
    // faulty file.
    lcdchar::CharacterSet set;
    set.characters[0] = {lcdchar::example::bell, "bell", "BellChar"};
    set.characters[3] = {lcdchar::example::face, "", ""};
    set.wiring = {"PORTB", "0", "PORTB", "4", "PORTB", "5", "", "0", "4", "2", "2000", "50"};
    const auto path = std::filesystem::temp_directory_path() / name;
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is used. Binary mode keeps the line ends as they are given.
    std::ofstream(path, std::ios::binary) << (text.empty() ? lcdchar::writeCharacterSet(set) : text);
    return path.string();
}

TEST(LcdcharCommand, BasicCodeIsTheDesignersCopyWithTheDefines)
{
    const Outcome r = call({"lcdchar", exampleFile("cli_example.lcdset"), "--code", "basic"});
    EXPECT_EQ(r.status, 0);
    std::string expected;
    // Each line ends in CR LF on every platform, the last one too.
    for (const std::string& line : lcdchar::example::lines())
        expected += line + "\r\n";
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
}

TEST(LcdcharCommand, TableAndJson)
{
    const std::string path = exampleFile("cli_table.lcdset");
    const Outcome table = call({"lcdchar", path});
    EXPECT_EQ(table.status, 0);
    // The eight values are the bell's pixel rows in hexadecimal; the JSON below gives the same
    // rows in decimal, $04 and $0E as 4 and 14.
    EXPECT_NE(table.out.find("0          $04, $0E, $0E, $0E, $1F, $00, $04, $00  bell         BellChar\n"),
        std::string::npos)
        << table.out;
    // An empty character keeps its line, with a dash for its rows.
    EXPECT_NE(table.out.find("1          -"), std::string::npos);
    const Outcome json = call({"lcdchar", path, "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"rows\": [\n        4,\n        14,"), std::string::npos) << json.out;
    // The wiring fields stay texts, so the delay is quoted.
    EXPECT_NE(json.out.find("\"command_us\": \"2000\""), std::string::npos);
}

#ifndef _WIN32
// A FIFO is refused at once: reading it would wait for a writer.
TEST(LcdcharCommand, AFifoIsRefusedWithoutWaiting)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "cli_fifo.lcdset";
    // mkfifo fails if the name exists, so one left by an interrupted run is removed first.
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const Outcome r = call({"lcdchar", path.string()});
    std::filesystem::remove(path);
    EXPECT_EQ(r.status, ExitUsage);
    EXPECT_EQ(r.err, "brevant-calc: " + path.string() + ": not a regular file (see brevant-calc --help)\n");
}
#endif

// The message is only the middle of the error line; the test adds the program's name before it and
// the help hint after it.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

class LcdcharRefused : public testing::TestWithParam<Refused> { };

TEST_P(LcdcharRefused, IsAUsageErrorNamingTheFault)
{
    const Outcome r = call(GetParam().args);
    EXPECT_EQ(r.status, ExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "brevant-calc: " + GetParam().message + " (see brevant-calc --help)\n");
}

// The values are built when the tests are registered, so the files exist before a test body runs.
// The messages repeat the temporary path that exampleFile returns, so the file names must agree.
// GoogleTest takes only letters, digits and underscores in a case's name, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, LcdcharRefused,
    testing::Values(
        Refused {"WrongVersion",
            {"lcdchar",
                exampleFile("cli_v2.lcdset", "{\"format\": \"brevant-lcd-character-set\", \"version\": 2}")},
            (std::filesystem::temp_directory_path() / "cli_v2.lcdset").string()
                + ": version 2 is not known (this program reads version 1)"},
        Refused {
            "Missing", {"lcdchar", "/no/such/file.lcdset"}, "/no/such/file.lcdset: cannot open the file"},
        Refused {"ListCode", {"lcdchar", exampleFile("cli_c.lcdset"), "--code", "list"},
            "--code: this tool has no 'list' code (it has: basic, c, asm)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::cli
