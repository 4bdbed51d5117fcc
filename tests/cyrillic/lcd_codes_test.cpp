// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/lcd_codes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kyrlo {
namespace {

struct CodesCase {
    const char* name;
    std::string text;
    std::string codes;
    std::string label;
};

class Convert : public testing::TestWithParam<CodesCase> { };

TEST_P(Convert, GivesCodesAndLength)
{
    const Conversion out = convert(GetParam().text);
    EXPECT_EQ(out.codes, GetParam().codes);
    EXPECT_EQ(out.label, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Texts, Convert,
    testing::Values(CodesCase {"Privet", "Привет", "0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF, ",
                        "Длина строки - 6 (6h) символов"},
        CodesCase {"Empty", "", "", "Длина строки - 0 (0h) символов"},
        // The soft sign shows as the Latin b; the hard sign has its own glyph.
        CodesCase {"SoftSign", "Ь", "0x62, ", "Длина строки - 1 (1h) символов"},
        CodesCase {"HardSign", "Ъ", "0xAD, ", "Длина строки - 1 (1h) символов"},
        CodesCase {"LatinDigitBlank", "A1 b", "0x41, 0x31, 0x20, 0x62, ", "Длина строки - 4 (4h) символов"},
        CodesCase {"CaseMatters", "Оо", "0x4F, 0x6F, ", "Длина строки - 2 (2h) символов"},
        // Codes below 0x10 lose their leading zero like any other.
        CodesCase {
            "ControlCharacters", std::string("\t\0", 2), "0x9, 0x0, ", "Длина строки - 2 (2h) символов"},
        // Ё and ё are 0xA8 and 0xB8 in the code page; the table decides.
        CodesCase {"YoFromTable", "Ёё", "0xA2, 0xB5, ", "Длина строки - 2 (2h) символов"},
        // Code page punctuation keeps its Windows-1251 code: euro 88, numero B9, no-break blank A0.
        CodesCase {"CodePagePunctuation", "€№\u00A0", "0x88, 0xB9, 0xA0, ", "Длина строки - 3 (3h) символов"},
        // Outside the code page (capital sharp s, an emoji, a CJK letter): "?".
        CodesCase {"NotInCodePage", "ẞ😀中", "0x3F, 0x3F, 0x3F, ", "Длина строки - 3 (3h) символов"},
        // A stray continuation byte, a bad lead byte and a cut-short letter are a character each.
        CodesCase {"MalformedBytes", "\x80\xFF\xD0", "0x3F, 0x3F, 0x3F, ", "Длина строки - 3 (3h) символов"},
        CodesCase {"TwentySixLetters", "абвгдежзийклмнопрстуфхцчшщ",
            "0x61, 0xB2, 0xB3, 0xB4, 0xE3, 0x65, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0x6F, 0xBE, "
            "0x70, 0x63, 0xBF, 0x79, 0xE4, 0x78, 0xE5, 0xC0, 0xC1, 0xE6, ",
            "Длина строки - 26 (1Ah) символов"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Convert, EveryTableLetter)
{
    EXPECT_EQ(tableLetters(), "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(convert(tableLetters()).codes,
        "0x41, 0xA0, 0x42, 0xA1, 0xE0, 0x45, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0x4B, 0xA7, 0x4D, 0x48, 0x4F, "
        "0xA8, 0x50, 0x43, 0x54, 0xA9, 0xAA, 0x58, 0xE1, 0xAB, 0xAC, 0xE2, 0xAD, 0xAE, 0x62, 0xAF, 0xB0, "
        "0xB1, "
        "0x61, 0xB2, 0xB3, 0xB4, 0xE3, 0x65, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0x6F, "
        "0xBE, 0x70, 0x63, 0xBF, 0x79, 0xE4, 0x78, 0xE5, 0xC0, 0xC1, 0xE6, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, "
        "0xC7, ");
}

TEST(LengthLabel, HexadecimalInCapitals) { EXPECT_EQ(lengthLabel(255), "Длина строки - 255 (FFh) символов"); }

} // namespace
} // namespace kyrlo
