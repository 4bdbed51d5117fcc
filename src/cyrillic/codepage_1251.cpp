// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/codepage_1251.hpp"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <array>
#include <string>

namespace kyrlo {

namespace {

constexpr unsigned Replacement = '?';

} // namespace

#ifdef _WIN32

// Windows converts through the code page's own table and needs no state.
struct CodePage::Converter { };

CodePage::CodePage() = default;

CodePage::~CodePage() = default;

unsigned CodePage::byteOf(std::string_view character)
{
    // 0x98 is the one byte Windows-1251 leaves unassigned; Windows passes
    // U+0098 through to it, iconv rejects it as the code page says.
    constexpr unsigned Unassigned = 0x98;
    std::array<wchar_t, 4> wide {};
    const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, character.data(),
        static_cast<int>(character.size()), wide.data(), static_cast<int>(wide.size()));
    if (wideLength <= 0)
        return Replacement;
    // No best fit: a character outside the code page is "?", not a look-alike (é is not e).
    std::array<char, 8> out {};
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, out.data(),
        static_cast<int>(out.size()), nullptr, &usedDefault);
    const auto byte = static_cast<unsigned char>(out[0]);
    if (length != 1 || usedDefault || byte == Unassigned)
        return Replacement;
    return byte;
}

#else

struct CodePage::Converter {
    iconv_t cd;
};

CodePage::CodePage()
    : converter(std::make_unique<Converter>(Converter {iconv_open("WINDOWS-1251", "UTF-8")}))
{
}

CodePage::~CodePage()
{
    if (converter->cd != iconv_t(-1))
        iconv_close(converter->cd);
}

unsigned CodePage::byteOf(std::string_view character)
{
    const iconv_t cd = converter->cd;
    if (cd == iconv_t(-1)) // no converter on this system: ASCII is the same in the code page
        return character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80
            ? static_cast<unsigned char>(character[0])
            : Replacement;
    std::string in(character); // iconv takes a mutable input pointer
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    std::array<char, 8> out {};
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state after a failure
    // glibc refuses a character outside the code page (-1); musl (Emscripten)
    // writes '*' for it and counts it as converted irreversibly (above 0).
    if (result != 0 || inLeft != 0 || outPtr != out.data() + 1)
        return Replacement;
    return static_cast<unsigned char>(out[0]);
}

#endif

} // namespace kyrlo
