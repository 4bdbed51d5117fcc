// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// UTF-8 to the Windows-1251 code page, one character at a time, through the
// system's own converter: WideCharToMultiByte on Windows, iconv elsewhere.
// Both give the same byte for every character, and "?" for one the code page
// cannot hold (never a look-alike).

#include <memory>
#include <string_view>

namespace kyrlo {

class CodePage {
public:
    CodePage();
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    // The code of one character given as its UTF-8 bytes; a character outside
    // the code page, or bytes that are no character, give '?'.
    unsigned byteOf(std::string_view character);

private:
    struct Converter; // the open iconv descriptor; none on Windows
    std::unique_ptr<Converter> converter;
};

} // namespace kyrlo
