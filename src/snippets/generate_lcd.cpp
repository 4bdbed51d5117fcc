// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The drawn characters of the LCD designer in C and assembly: C arrays or retlw tables of their
// rows (top row first, bit 0 the rightmost pixel), named lcd_char<code>, and with the load routine
// lcd_load_characters, which points the display's CGRAM at each character (Set CGRAM Address,
// 0x40 + 8 * code), sends its eight rows through the user's lcd_command and lcd_data, and sets
// the display (DDRAM) address 0 again, so that the next data byte is a character on the display.
//
// Assembly reads a row by a computed goto into the tables, which lie one after the other: the
// offset lcd_row is added to the first table's address with the carry into PCLATH, so a table
// may cross a 256-word block. PIC18 program words are two bytes, so the offset is doubled there
// and PCLATU is loaded too. Consecutive characters are loaded in one run, as the CGRAM address
// counts on by itself. Aliases that are names in the language become #define or equ lines.
//
// The only registers named are the core's own (PCL, PCLATH, PCLATU, STATUS), which every header
// of the table has.

#include "shell/numtext.hpp"
#include "snippets/code_title.hpp"
#include "snippets/generate.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace brevant::snippets {

namespace {

using devices::Device;
using shell::CrLf;

bool drawn(const LcdCharacter& c)
{
    return std::any_of(c.rows.begin(), c.rows.end(), [](int row) { return row != 0; });
}

bool identifier(const std::string& text)
{
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == '_'
            || (static_cast<unsigned char>(c) < 0x80 && std::isalnum(static_cast<unsigned char>(c)));
    });
}

// A user's text inside a comment: on one line, and never closing a C comment.
std::string commentText(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    for (std::size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at))
        text.replace(at, 2, "* /");
    return text;
}

std::string hex(int value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(value & 0xFF));
    return buffer;
}

std::string tableName(int k) { return "lcd_char" + std::to_string(k); }

// Runs of consecutive drawn characters: [first, last], loaded with one CGRAM address.
std::vector<std::pair<int, int>> runs(const std::vector<int>& codes)
{
    std::vector<std::pair<int, int>> out;
    for (int k : codes) {
        if (!out.empty() && out.back().second == k - 1)
            out.back().second = k;
        else
            out.emplace_back(k, k);
    }
    return out;
}

struct Lines {
    std::string text;
    void add(const std::string& line) { text += line + CrLf; }
    // An instruction in gpasm's columns, with an optional comment.
    void op(std::string_view mnemonic, const std::string& operands = {}, const std::string& comment = {})
    {
        std::string line = "        " + std::string(mnemonic);
        if (!operands.empty()) {
            line.append(mnemonic.size() < 8 ? 8 - mnemonic.size() : 1, ' ');
            line += operands;
        }
        if (!comment.empty()) {
            line.append(line.size() < 40 ? 40 - line.size() : 1, ' ');
            line += "; " + comment;
        }
        add(line);
    }
};

std::string cRoutine(const std::vector<int>& codes)
{
    Lines l;
    l.add("/* Your display routines: a command byte, and a data byte at the current address */");
    l.add("void lcd_command(unsigned char command);");
    l.add("void lcd_data(unsigned char data);");
    l.add("/* Loads the characters into the CGRAM, then sets the display address 0 again */");
    l.add("void lcd_load_characters(void)");
    l.add("{");
    l.add("    unsigned char row;");
    for (int k : codes) {
        l.add("    lcd_command(" + hex(0x40 + 8 * k) + "); /* CGRAM address of character " + std::to_string(k)
            + " */");
        l.add("    for (row = 0; row < 8; row++)");
        l.add("        lcd_data(" + tableName(k) + "[row]);");
    }
    l.add("    lcd_command(0x80); /* DDRAM address 0: the display again */");
    l.add("}");
    return l.text;
}

std::string asmRoutine(const Device& d, const std::vector<int>& codes)
{
    Lines l;
    l.add("; Call lcd_load_characters once the display is set up. lcd_command and lcd_data are yours");
    l.add("; (the byte in W); lcd_row is one byte of yours in RAM that every bank reaches.");
    if (!d.isPic18())
        l.add("; On a part with more than 2K words keep this and your routines in one page.");
    l.add("lcd_load_characters");
    int offset = 0; // the first row of the run in the tables
    for (const auto& [first, last] : runs(codes)) {
        const int end = offset + 8 * (last - first + 1);
        const std::string loop = "lcd_load_" + std::to_string(first);
        l.op("movlw", hex(0x40 + 8 * first),
            first == last
                ? "CGRAM address of character " + std::to_string(first)
                : "CGRAM address of characters " + std::to_string(first) + ".." + std::to_string(last));
        l.op("call", "lcd_command");
        l.op("movlw", "d'" + std::to_string(offset) + "'");
        l.op("movwf", "lcd_row");
        l.add(loop);
        l.op("call", "lcd_cgram_row");
        l.op("call", "lcd_data");
        l.op("incf", "lcd_row, f");
        l.op("movlw", "d'" + std::to_string(end) + "'");
        l.op("xorwf", "lcd_row, w");
        l.op("btfss", "STATUS, Z");
        l.op("goto", loop);
        offset = end;
    }
    l.op("movlw", "0x80", "DDRAM address 0: the display again");
    l.op("call", "lcd_command");
    l.op("return");
    const std::string base = tableName(codes.front());
    l.add("; Row lcd_row of the tables below, by a computed goto");
    l.add("lcd_cgram_row");
    if (d.isPic18()) {
        l.op("movlw", "upper " + base);
        l.op("movwf", "PCLATU");
        l.op("movlw", "high " + base);
        l.op("movwf", "PCLATH");
        l.op("rlncf", "lcd_row, w", "two bytes per retlw");
        l.op("addlw", "low " + base);
        l.op("btfsc", "STATUS, C");
        l.op("incf", "PCLATH, f");
        l.op("btfsc", "STATUS, C");
        l.op("incf", "PCLATU, f");
    } else {
        l.op("movlw", "high " + base);
        l.op("movwf", "PCLATH");
        l.op("movlw", "low " + base);
        l.op("addwf", "lcd_row, w");
        l.op("btfsc", "STATUS, C");
        l.op("incf", "PCLATH, f");
    }
    l.op("movwf", "PCL");
    return l.text;
}

} // namespace

Generated lcdCode(const LcdSetup& setup, const Device& device, Dialect dialect, LcdCodePart part)
{
    std::vector<int> codes;
    for (int k = 0; k < LcdCharacterCount; ++k)
        if (drawn(setup.characters[static_cast<std::size_t>(k)]))
            codes.push_back(k);
    if (codes.empty())
        return noCode("no-character", {}, "No character is drawn");

    std::string list;
    for (std::size_t i = 0; i < codes.size(); ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(codes[i]);
    Code code {std::string(device.name) + ": custom character" + (codes.size() > 1 ? "s " : " ") + list
        + " for an HD44780 display"};
    addGenericNote(code, device);
    const bool c = dialect == Dialect::C;
    if (!c && part == LcdCodePart::Characters)
        code.comment("Rows for a computed goto, top row first: place them where the program does not run");
    Code tables;
    std::string aliases;
    for (int k : codes) {
        const LcdCharacter& ch = setup.characters[static_cast<std::size_t>(k)];
        std::string about = std::to_string(k);
        if (!ch.description.empty())
            about += ": " + commentText(ch.description);
        if (!ch.alias.empty())
            about += " (" + commentText(ch.alias) + ")";
        tables.comment(about);
        tables.table(tableName(k), {ch.rows.begin(), ch.rows.end()});
        if (identifier(ch.alias))
            aliases += c ? "#define " + ch.alias + " " + std::to_string(k) + CrLf
                         : ch.alias + std::string(ch.alias.size() < 8 ? 8 - ch.alias.size() : 1, ' ')
                    + "equ     d'" + std::to_string(k) + "'" + CrLf;
    }
    const auto head = render(code, device, dialect);
    auto body = render(tables, device, dialect);
    if (!head || !body)
        return generated(code, device, dialect);
    // The tables' Code has no title of its own: drop the empty comment its render starts with.
    body->erase(0, body->find(CrLf) + 2);
    std::string text = *head;
    if (part == LcdCodePart::LoadRoutine && !c)
        text += asmRoutine(device, codes);
    text += *body + aliases;
    if (part == LcdCodePart::LoadRoutine && c)
        text += cRoutine(codes);
    return {text, {}};
}

} // namespace brevant::snippets
