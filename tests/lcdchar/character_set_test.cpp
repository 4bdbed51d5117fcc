// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/char_designer.hpp"
#include "lcdchar/character_set.hpp"
#include "lcdchar/worked_example.hpp"

#include <gtest/gtest.h>

#include <string>

namespace brevant::lcdchar {
namespace {

// A set with awkward content for the file tests. The edited() cases search its written text for
// exact pieces, so changing a value here can break them and the positions in their messages.
CharacterSet sample()
{
    CharacterSet set;
    set.includeWiring = true;
    set.characters[0] = {example::bell, "bell", "BellChar"};
    // A drawn character without texts is valid, whereas texts without a pixel are refused on
    // reading.
    set.characters[3] = {example::face, "", ""};
    // The description needs JSON escapes for the quote and the backslash. The alias has exactly 20
    // characters but 24 bytes in UTF-8, so it reads back only if the limit counts characters.
    set.characters[7] = {{31, 0, 31, 0, 31, 0, 31, 1}, "quote \" back\\slash", "Ünïcödé_20_chars_xyz"};
    // Positional again, in the member order that sameSet() compares.
    set.wiring = {"PORTB", "0", "PORTB", "4", "PORTB", "5", "PORTC", "6", "8", "4", "1500", "40"};
    return set;
}

// Compares member by member and leaves includeWiring to the caller. A member added to either
// structure has to be added here too, or the round trip would not notice its loss.
bool sameSet(const CharacterSet& a, const CharacterSet& b)
{
    for (std::size_t k = 0; k < a.characters.size(); ++k)
        if (a.characters[k].rows != b.characters[k].rows
            || a.characters[k].description != b.characters[k].description
            || a.characters[k].alias != b.characters[k].alias)
            return false;
    const auto& x = a.wiring;
    const auto& y = b.wiring;
    return x.portData == y.portData && x.bitData == y.bitData && x.portRS == y.portRS && x.bitRS == y.bitRS
        && x.portE == y.portE && x.bitE == y.bitE && x.portRW == y.portRW && x.bitRW == y.bitRW
        && x.bits == y.bits && x.lines == y.lines && x.commandUS == y.commandUS && x.dataUS == y.dataUS;
}

TEST(CharacterSetFile, WrittenSetReadsBackIdentical)
{
    const CharacterSet set = sample();
    const SetReading read = readCharacterSet(writeCharacterSet(set));
    // The error text is checked first, so that a failed reading prints its reason before the test
    // stops on the absent set.
    ASSERT_EQ(read.error, "");
    // Must stop here on failure, because the lines below dereference the optional.
    ASSERT_TRUE(read.set);
    EXPECT_TRUE(sameSet(*read.set, set));
    EXPECT_TRUE(read.set->includeWiring);
}

TEST(CharacterSetFile, WritesTheDocumentedLayout)
{
    // Fixes the exact spelling, key order and indentation, which the round trip above cannot see:
    // a reader and writer changed together would still agree.
    const std::string text = writeCharacterSet(sample());
    EXPECT_TRUE(text.starts_with("{\n  \"format\": \"brevant-lcd-character-set\",\n  \"version\": 1,\n"));
    EXPECT_NE(text.find("    {\"rows\": [4, 14, 14, 14, 31, 0, 4, 0], \"description\": \"bell\", \"alias\": "
                        "\"BellChar\"},\n"),
        std::string::npos);
    EXPECT_NE(text.find("\"quote \\\" back\\\\slash\""), std::string::npos);
    EXPECT_NE(text.find("    \"rwPort\": \"PORTC\",\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("    \"dataUs\": \"40\"\n  }\n}\n"));
}

// The sample's text with one piece replaced.
std::string edited(const std::string& from, const std::string& to)
{
    std::string text = writeCharacterSet(sample());
    // The first match is replaced. For the row of eight zeros that is character 1, since character
    // 0 is the bell.
    const auto at = text.find(from);
    // An ASSERT cannot be used in a function that returns a value. If the piece is not found,
    // replace() throws std::out_of_range on the position npos.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// A file text with one fault and the full message it must give.
struct BadFile {
    const char* name;
    std::string text;
    const char* message;
};

class BadCharacterSetFile : public testing::TestWithParam<BadFile> { };

TEST_P(BadCharacterSetFile, GivesOneMessageAndNoSet)
{
    const SetReading read = readCharacterSet(GetParam().text);
    // A fault anywhere rejects the whole file; no partly filled set comes back.
    EXPECT_FALSE(read.set);
    EXPECT_EQ(read.error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCharacterSetFile,
    testing::Values(
        BadFile {"Empty", "",
            "not a JSON file (line 1, column 1: unexpected end of input; expected '[', '{', or a literal)"},
        BadFile {"NotJson", "LCDOUT $FE, $40", "not a JSON file (line 1, column 1: invalid literal)"},
        BadFile {"TrailingComma", edited("\"dataUs\": \"40\"", "\"dataUs\": \"40\","),
            "not a JSON file (line 27, column 3: unexpected '}'; expected string literal)"},
        BadFile {"TextAfterEnd", writeCharacterSet(sample()) + "{}",
            "not a JSON file (line 29, column 1: unexpected '{'; expected end of input)"},
        BadFile {"DuplicateKey", edited("\"version\": 1,", "\"version\": 1, \"version\": 1,"),
            "not a JSON file (line 3, column 26: the key \"version\" appears twice)"},
        BadFile {"Array", "[]", "not a character set (no JSON object)"},
        BadFile {"OtherFormat", edited("brevant-lcd-character-set", "something-else"),
            "not a character set (\"format\" is not \"brevant-lcd-character-set\")"},
        BadFile {"NewerVersion", edited("\"version\": 1", "\"version\": 2"),
            "version 2 is not known (this program reads version 1)"},
        BadFile {"VersionText", edited("\"version\": 1", "\"version\": \"1\""),
            "\"version\" is missing or not a whole number"},
        BadFile {"UnknownKey", edited("\"version\": 1,", "\"version\": 1, \"colour\": 3,"),
            "the set: unknown key \"colour\""},
        BadFile {"SevenCharacters",
            edited("    {\"rows\": [0, 0, 0, 0, 0, 0, 0, 0], \"description\": \"\", \"alias\": \"\"},\n", ""),
            "\"characters\" must be a list of 8 characters"},
        BadFile {"RowTooLarge", edited("[4, 14, 14, 14, 31", "[4, 14, 14, 14, 32"),
            "character 0, row 4: not a whole number in 0..31"},
        BadFile {
            "RowNegative", edited("[4, 14", "[-4, 14"), "character 0, row 0: not a whole number in 0..31"},
        BadFile {
            "RowFraction", edited("[4, 14", "[4.5, 14"), "character 0, row 0: not a whole number in 0..31"},
        BadFile {"SevenRows", edited("[4, 14, 14, 14, 31, 0, 4, 0]", "[4, 14, 14, 14, 31, 0, 4]"),
            "character 0: \"rows\" must be a list of 8 numbers"},
        BadFile {"LongDescription", edited("\"bell\"", "\"twenty-one characters\""),
            "character 0: the description is longer than 20 characters"},
        BadFile {"LineBreakInAlias", edited("\"BellChar\"", "\"Bell\\nChar\""),
            "character 0: the alias holds a line break or control character"},
        BadFile {"TextsOfAnEmptyCharacter",
            edited("[0, 0, 0, 0, 0, 0, 0, 0], \"description\": \"\"",
                "[0, 0, 0, 0, 0, 0, 0, 0], \"description\": \"x\""),
            "character 1 has no pixel on but a description or alias"},
        BadFile {
            "MissingAlias", edited(", \"alias\": \"BellChar\"", ""), "character 0: \"alias\" is missing"},
        BadFile {
            "MissingSetting", edited("    \"lines\": \"4\",\n", ""), "the LCD setting \"lines\" is missing"},
        BadFile {"LettersInDelay", edited("\"1500\"", "\"15x0\""),
            "the LCD setting \"commandUs\" holds more than digits"},
        BadFile {"LongDelay", edited("\"40\"", "\"4000\""),
            "the LCD setting \"dataUs\" is longer than 3 characters"},
        BadFile {"BadUtf8", edited("\"bell\"", "\"b\xC3\x28ll\""),
            "not a JSON file (line 5, column 62: invalid string: ill-formed UTF-8 byte)"},
        BadFile {"LoneSurrogate", edited("\"bell\"", "\"\\uD800\""),
            "not a JSON file (line 5, column 66: invalid string: surrogate U+D800..U+DBFF must be followed "
            "by "
            "U+DC00..U+DFFF)"},
        BadFile {"Megabytes", std::string(MaxSetFileBytes + 1, ' '), "the file is larger than 1 MiB"},
        BadFile {"DeepNesting", std::string(40, '[') + std::string(40, ']'),
            "not a JSON file (line 1, column 18: nested too deep)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brevant::lcdchar
