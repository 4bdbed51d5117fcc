// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "api/table_text.hpp"

#include "shell/numtext.hpp"

#include <algorithm>

namespace brevant::api {

// Turns rows of cells into aligned plain text, and splits CR LF lists into lines that can become
// such cells. The table is built in two passes: the first finds each column's width over all rows,
// the second writes the cells padded to it. Rows may differ in length.
std::string tableText(const Rows& rows)
{
    std::vector<std::size_t> widths;
    const auto length = [](const std::string& s) {
        // UTF-8 continuation bytes (binary 10xxxxxx) are left out: "µs" is three bytes but counts
        // as 2.
        return static_cast<std::size_t>(std::count_if(
            s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.push_back(0);
            widths[i] = std::max(widths[i], length(row[i]));
        }
    std::string out;
    for (const auto& row : rows) {
        // Padding stands between cells only: nothing after the last cell
        // with a text, whose own blanks stay as they are.
        std::size_t last = row.size();
        while (last > 0 && row[last - 1].empty())
            --last;
        for (std::size_t i = 0; i < last; ++i) {
            out += row[i];
            // The width is the column's maximum, so the subtraction cannot go below zero: 3
            // characters in a column of 8 get 7 blanks.
            if (i + 1 < last)
                out += std::string(widths[i] - length(row[i]) + 2, ' ');
        }
        out += '\n';
    }
    return out;
}

std::vector<std::string> listLines(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = list.find(shell::CrLf, start);
        out.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // A closing CR LF adds no empty last line, but one between two others is kept.
        start = end == std::string::npos ? list.size() : end + 2;
    }
    return out;
}

std::string lineAt(const std::vector<std::string>& lines, std::size_t i)
{
    return i < lines.size() ? lines[i] : std::string();
}

} // namespace brevant::api
