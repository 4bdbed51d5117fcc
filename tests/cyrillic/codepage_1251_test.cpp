// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/codepage_1251.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kyrlo {
namespace {

struct ByteCase {
    const char* name;
    std::string character;
    unsigned byte;
};

class CodePageByte : public testing::TestWithParam<ByteCase> { };

// The same bytes from iconv and from Windows' own converter.
TEST_P(CodePageByte, MatchesTheCodePage)
{
    CodePage page;
    EXPECT_EQ(page.byteOf(GetParam().character), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Characters, CodePageByte,
    testing::Values(ByteCase {"Nul", std::string(1, '\0'), 0x00}, ByteCase {"Tilde", "~", 0x7E},
        ByteCase {"Delete", "\x7F", 0x7F}, ByteCase {"CapitalA", "А", 0xC0}, ByteCase {"SmallYa", "я", 0xFF},
        ByteCase {"CapitalYo", "Ё", 0xA8}, ByteCase {"SmallYo", "ё", 0xB8}, ByteCase {"Euro", "€", 0x88},
        ByteCase {"Numero", "№", 0xB9}, ByteCase {"NoBreakBlank", "\u00A0", 0xA0},
        ByteCase {"UkrainianYi", "Ї", 0xAF}, ByteCase {"SerbianDje", "ђ", 0x90},
        // Outside the code page: "?" and never a look-alike (é would be e, ẞ would be ß or B).
        ByteCase {"AcuteE", "é", '?'}, ByteCase {"CapitalSharpS", "ẞ", '?'}, ByteCase {"Emoji", "😀", '?'},
        ByteCase {"Cjk", "中", '?'},
        // 0x98 is the code page's one unassigned byte: U+0098 has no place in it.
        ByteCase {"Unassigned", "\u0098", '?'},
        // Bytes that are no character: stray, cut short, overlong, a surrogate half.
        ByteCase {"StrayContinuation", "\x80", '?'}, ByteCase {"CutShort", "\xD0", '?'},
        ByteCase {"Overlong", "\xC0\x80", '?'}, ByteCase {"SurrogateHalf", "\xED\xA0\x80", '?'},
        ByteCase {"TwoCharacters", "аб", '?'}),
    [](const auto& info) { return std::string(info.param.name); });

// One converter serves a whole text; a rejected character leaves it ready for the next.
TEST(CodePage, RecoversAfterARejectedCharacter)
{
    CodePage page;
    EXPECT_EQ(page.byteOf("\xD0"), unsigned('?'));
    EXPECT_EQ(page.byteOf("Б"), 0xC1u);
    EXPECT_EQ(page.byteOf("😀"), unsigned('?'));
    EXPECT_EQ(page.byteOf("z"), unsigned('z'));
}

} // namespace
} // namespace kyrlo
