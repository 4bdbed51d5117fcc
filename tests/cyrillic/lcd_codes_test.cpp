// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/lcd_codes.hpp"
#include "cyrillic/rom_table.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kyrlo {
namespace {

using Characters = std::vector<std::string>;

struct CodesCase {
    const char* name;
    std::string text;
    std::string codes;
    std::size_t length;
    std::string lengthHex;
};

class CyrillicRom : public testing::TestWithParam<CodesCase> { };

TEST_P(CyrillicRom, GivesCodesAndLength)
{
    const Result result = calculate({GetParam().text});
    const Texts shown = texts(result);
    EXPECT_EQ(shown.codes, GetParam().codes);
    EXPECT_EQ(result.codes.size(), GetParam().length);
    EXPECT_EQ(shown.lengthHex, GetParam().lengthHex);
    EXPECT_EQ(shown.approximated, "");
}

INSTANTIATE_TEST_SUITE_P(Texts, CyrillicRom,
    testing::Values(CodesCase {"Privet", "Привет", "0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF, ", 6, "6"},
        CodesCase {"Empty", "", "", 0, "0"},
        // The soft sign shows as the Latin b; the hard sign has its own glyph.
        CodesCase {"SoftSign", "Ь", "0x62, ", 1, "1"}, CodesCase {"HardSign", "Ъ", "0xAD, ", 1, "1"},
        CodesCase {"LatinDigitBlank", "A1 b", "0x41, 0x31, 0x20, 0x62, ", 4, "4"},
        CodesCase {"CaseMatters", "Оо", "0x4F, 0x6F, ", 2, "2"},
        // Codes below 0x10 lose their leading zero like any other.
        CodesCase {"ControlCharacters", std::string("\t\0", 2), "0x9, 0x0, ", 2, "2"},
        // Ё and ё are 0xA8 and 0xB8 in the code page; the table decides.
        CodesCase {"YoFromTable", "Ёё", "0xA2, 0xB5, ", 2, "2"},
        // Code page punctuation has no glyph: euro 88, numero B9, no-break blank A0 all show as "?".
        CodesCase {"CodePagePunctuation", "€№\u00A0", "0x3F, 0x3F, 0x3F, ", 3, "3"},
        // Outside the code page (capital sharp s, an emoji, a CJK letter): "?".
        CodesCase {"NotInCodePage", "ẞ😀中", "0x3F, 0x3F, 0x3F, ", 3, "3"},
        // A stray continuation byte, a bad lead byte and a cut-short letter are a character each.
        CodesCase {"MalformedBytes", "\x80\xFF\xD0", "0x3F, 0x3F, 0x3F, ", 3, "3"},
        CodesCase {"TwentySixLetters", "абвгдежзийклмнопрстуфхцчшщ",
            "0x61, 0xB2, 0xB3, 0xB4, 0xE3, 0x65, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0x6F, 0xBE, "
            "0x70, 0x63, 0xBF, 0x79, 0xE4, 0x78, 0xE5, 0xC0, 0xC1, 0xE6, ",
            26, "1A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CyrillicRom, LengthInCapitalHex)
{
    std::string want;
    for (int i = 0; i < 255; ++i)
        want += "0x78, ";
    const Texts shown = texts(calculate({std::string(255, 'x')}));
    EXPECT_EQ(shown.codes, want);
    EXPECT_EQ(shown.lengthHex, "FF");
}

// The table as text, one row a letter: letter, code point, Cyrillic ROM code,
// A02 code, whether A02 has the letter's own glyph.
std::vector<std::vector<std::string>> tsvRows()
{
    std::ifstream file(KYRLO_ROMS_TSV);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(file, line); // the heading
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

std::string hexCode(unsigned char code)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    return {Digits[code >> 4], Digits[code & 0xF]};
}

TEST(RomTable, MatchesTheTranscribedTable)
{
    const auto rows = tsvRows();
    ASSERT_EQ(rows.size(), RomLetters.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RomLetter& letter = RomLetters[i];
        ASSERT_EQ(rows[i].size(), 5U) << "row " << i;
        EXPECT_EQ(rows[i][0], letter.utf8) << "row " << i;
        EXPECT_EQ(rows[i][2], hexCode(letter.cyrillic)) << rows[i][0];
        EXPECT_EQ(rows[i][3], hexCode(letter.europeanA02)) << rows[i][0];
        EXPECT_EQ(rows[i][4], letter.europeanA02OwnGlyph ? "yes" : "no") << rows[i][0];
    }
}

// Every letter through the conversion, for both ROMs, against the text table.
TEST(RomTable, EveryLetterForEachRom)
{
    const auto rows = tsvRows();
    std::string letters;
    std::vector<unsigned char> cyrillic, european;
    Characters approximated;
    for (const auto& row : rows) {
        letters += row[0];
        cyrillic.push_back(static_cast<unsigned char>(std::stoul(row[2], nullptr, 16)));
        european.push_back(static_cast<unsigned char>(std::stoul(row[3], nullptr, 16)));
        if (row[4] == "no")
            approximated.push_back(row[0]);
    }
    EXPECT_EQ(tableLetters(), letters);
    EXPECT_EQ(tableLetters(), "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");

    const Result onCyrillic = calculate({letters, Rom::Cyrillic});
    EXPECT_EQ(onCyrillic.codes, cyrillic);
    EXPECT_TRUE(onCyrillic.missing.empty());
    EXPECT_TRUE(onCyrillic.approximated.empty());

    const Result onEuropean = calculate({letters, Rom::EuropeanA02});
    EXPECT_EQ(onEuropean.codes, european);
    EXPECT_TRUE(onEuropean.missing.empty());
    EXPECT_EQ(onEuropean.approximated, approximated);
    EXPECT_EQ(approximated.size(), 26U); // Ь and 25 small letters
}

struct WordCase {
    const char* name;
    std::string text;
    Rom rom;
    std::string codes;
    Characters missing;
    Characters approximated;
};

class Words : public testing::TestWithParam<WordCase> { };

TEST_P(Words, CodesAndReplacements)
{
    const Result result = calculate({GetParam().text, GetParam().rom});
    EXPECT_EQ(texts(result).codes, GetParam().codes);
    EXPECT_EQ(result.missing, GetParam().missing);
    EXPECT_EQ(result.approximated, GetParam().approximated);
}

INSTANTIATE_TEST_SUITE_P(BothRoms, Words,
    testing::Values(
        WordCase {"CyrillicMixed", "Тип-2: Ёж, ok!", Rom::Cyrillic,
            "0x54, 0xB8, 0xBE, 0x2D, 0x32, 0x3A, 0x20, 0xA2, 0xB6, 0x2C, 0x20, 0x6F, 0x6B, 0x21, ", {}, {}},
        WordCase {"EuropeanMixed", "Тип-2: Ёж, ok!", Rom::EuropeanA02,
            "0x54, 0x84, 0x87, 0x2D, 0x32, 0x3A, 0x20, 0xCB, 0x82, 0x2C, 0x20, 0x6F, 0x6B, 0x21, ", {},
            {"и", "п", "ж"}},
        // Capitals of their own glyph and letters shared with Latin are exact on A02.
        WordCase {"EuropeanCapitals", "ЖУК в ОСАКЕ", Rom::EuropeanA02,
            "0x82, 0x88, 0x4B, 0x20, 0x42, 0x20, 0x4F, 0x43, 0x41, 0x4B, 0x45, ", {}, {"в"}},
        // Each character once, in the order of its first place in the text.
        WordCase {"EachOnceInTextOrder", "їжак і бджола € ї", Rom::EuropeanA02,
            "0x3F, 0x82, 0x61, 0x4B, 0x20, 0x3F, 0x20, 0x80, 0x81, 0x82, 0x6F, 0x86, 0x61, 0x20, 0x3F, 0x20, "
            "0x3F, ",
            {"ї", "і", "€"}, {"ж", "к", "б", "д", "л"}},
        WordCase {"CyrillicNeverApproximates", "їжак", Rom::Cyrillic, "0x3F, 0xB6, 0x61, 0xBA, ", {"ї"}, {}},
        // The converter's own "?" for a character outside the code page is no
        // typed "?": only the typed one is exact.
        WordCase {"TypedQuestionMark", "?😀", Rom::Cyrillic, "0x3F, 0x3F, ", {"😀"}, {}},
        // Bytes that are no character are listed as the replacement character, once.
        WordCase {"MalformedListedOnce", "a\xFF\x80", Rom::Cyrillic, "0x61, 0x3F, 0x3F, ", {"\uFFFD"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissingCase {
    const char* name;
    std::string character;
};

class NoGlyph : public testing::TestWithParam<MissingCase> { };

// Windows-1251 has these above 0x7F; neither ROM has a glyph for them, and
// their code page number would show a different character.
TEST_P(NoGlyph, GivesQuestionMarkAndIsListed)
{
    for (const Rom rom : {Rom::Cyrillic, Rom::EuropeanA02}) {
        const Result result = calculate({GetParam().character, rom});
        EXPECT_EQ(result.codes, std::vector<unsigned char> {0x3F});
        EXPECT_EQ(result.missing, Characters {GetParam().character});
        EXPECT_EQ(texts(result).missing, GetParam().character);
    }
}

INSTANTIATE_TEST_SUITE_P(CodePageAbove7F, NoGlyph,
    testing::Values(MissingCase {"UkrainianYi", "ї"}, MissingCase {"UkrainianYe", "є"},
        MissingCase {"UkrainianI", "і"}, MissingCase {"BelarusianShortU", "ў"},
        MissingCase {"CapitalYi", "Ї"}, MissingCase {"GheWithUpturn", "ґ"}, MissingCase {"SerbianDje", "Ђ"},
        MissingCase {"Euro", "€"}, MissingCase {"Numero", "№"}, MissingCase {"LeftGuillemet", "«"},
        MissingCase {"RightGuillemet", "»"}, MissingCase {"Ellipsis", "…"}, MissingCase {"EnDash", "–"},
        MissingCase {"LowQuote", "„"}, MissingCase {"Degree", "°"}, MissingCase {"Section", "§"},
        MissingCase {"TradeMark", "™"}, MissingCase {"NoBreakSpace", "\u00A0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texts, ReplacementsJoinedByBlanks)
{
    const Texts shown = texts(calculate({"бгїд€", Rom::EuropeanA02}));
    EXPECT_EQ(shown.missing, "ї €");
    EXPECT_EQ(shown.approximated, "б г д");
}

struct PasteCase {
    const char* name;
    std::string text;
    std::string c;
    std::string basic;
};

class Paste : public testing::TestWithParam<PasteCase> { };

TEST_P(Paste, CAndBasicByteForByte)
{
    const Result result = calculate({GetParam().text});
    EXPECT_EQ(pasteText(result, Format::C), GetParam().c);
    EXPECT_EQ(pasteText(result, Format::Basic), GetParam().basic);
    EXPECT_EQ(pasteText(result, Format::List), texts(result).codes);
}

INSTANTIATE_TEST_SUITE_P(Formats, Paste,
    testing::Values(
        // е is 0x65, the letter e: a hex digit after \xB3 starts a new literal.
        PasteCase {"Privet", "Привет", R"("\xA8p\xB8\xB3" "e\xBF")", "LCDOUT $A8, $70, $B8, $B3, $65, $BF"},
        PasteCase {"DigitAfterEscape", "д1", R"("\xE3" "1")", "LCDOUT $E3, $31"},
        PasteCase {"HexLettersAfterEscape", "дAдfдF", R"("\xE3" "A\xE3" "f\xE3" "F")",
            "LCDOUT $E3, $41, $E3, $66, $E3, $46"},
        PasteCase {"OtherLetterAfterEscape", "дgдGд ", R"("\xE3g\xE3G\xE3 ")",
            "LCDOUT $E3, $67, $E3, $47, $E3, $20"},
        // Quote and backslash are escaped, and b and c after them are hex digits.
        PasteCase {
            "QuoteAndBackslash", R"(a"b\c)", R"("a\x22" "b\x5C" "c")", "LCDOUT $61, $22, $62, $5C, $63"},
        PasteCase {"ControlCharacters", "\tA\x7F", R"("\x09" "A\x7F")", "LCDOUT $09, $41, $7F"},
        // Two characters without a glyph make "??", which before "=" would be
        // the trigraph for "#".
        PasteCase {"NoTrigraph", "її=?", R"("??" "=?")", "LCDOUT $3F, $3F, $3D, $3F"},
        PasteCase {
            "QuestionMarksWithoutTrigraph", "??a???", R"("??a???")", "LCDOUT $3F, $3F, $61, $3F, $3F, $3F"},
        PasteCase {"ThreeBeforeTrigraphEnd", "\?\?\?!", R"("???" "!")", "LCDOUT $3F, $3F, $3F, $21"},
        PasteCase {"Empty", "", R"("")", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kyrlo
