// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The result tables brevant-calc prints: aligned columns of the shown texts.

#include <string>
#include <string_view>
#include <vector>

namespace brevant::api {

using Rows = std::vector<std::vector<std::string>>;

// Each column as wide as its widest cell (in characters, not UTF-8 bytes),
// two blanks between columns, nothing after a row's last text, every line
// ended by "\n".
std::string tableText(const Rows& rows);

// The lines of a shown list whose lines end in CR LF.
std::vector<std::string> listLines(const std::string& list);

// The words with separator between them: {"c", "asm"} and ", " is "c, asm".
template <class Words> std::string joined(const Words& words, std::string_view separator)
{
    std::string list;
    for (const auto& word : words) {
        if (!list.empty())
            list += separator;
        list += word;
    }
    return list;
}

// Line i of a list's lines, or "" past its end.
std::string lineAt(const std::vector<std::string>& lines, std::size_t i);

} // namespace brevant::api
