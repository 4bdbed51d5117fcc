// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/character_set.hpp"

#include <cstdint>
#include <cstdio>
#include <utility>
#include <variant>
#include <vector>

namespace brevant::lcdchar {
namespace {

// ---------------------------------------------------------------- JSON values

struct Value;
using Members = std::vector<std::pair<std::string, Value>>;
using Items = std::vector<Value>;

struct Value {
    // null, true/false, a whole number, any other number, a string, an array, an object
    std::variant<std::nullptr_t, bool, long long, double, std::string, Items, Members> v;
};

struct JsonError {
    std::string what;
};

// A strict RFC 8259 reader: one value, no comments, no trailing commas, no
// duplicate keys, nesting at most MaxDepth deep.
class Parser {
public:
    explicit Parser(std::string_view text)
        : text_(text)
    {
    }

    Value document()
    {
        skipBlanks();
        Value value = parse(0);
        skipBlanks();
        if (at_ != text_.size())
            fail("more text after the end of the object");
        return value;
    }

private:
    static constexpr int MaxDepth = 16;

    [[noreturn]] void fail(const std::string& what) const
    {
        int line = 1;
        int column = 1;
        for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        throw JsonError {"line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what};
    }

    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[at_]; }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++at_;
    }

    void expect(char c)
    {
        if (peek() != c)
            fail(std::string("'") + c + "' expected");
        ++at_;
    }

    void word(std::string_view w)
    {
        if (text_.substr(at_, w.size()) != w)
            fail("unexpected character");
        at_ += w.size();
    }

    Value parse(int depth)
    {
        if (depth > MaxDepth)
            fail("nested too deep");
        switch (peek()) {
        case '{':
            return {object(depth)};
        case '[':
            return {array(depth)};
        case '"':
            return {string()};
        case 't':
            word("true");
            return {true};
        case 'f':
            word("false");
            return {false};
        case 'n':
            word("null");
            return {nullptr};
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return number();
            fail(atEnd() ? "the text ends too early" : "unexpected character");
        }
    }

    Members object(int depth)
    {
        Members members;
        expect('{');
        skipBlanks();
        if (peek() == '}') {
            ++at_;
            return members;
        }
        for (;;) {
            skipBlanks();
            if (peek() != '"')
                fail("a key in quotes expected");
            std::string key = string();
            for (const auto& member : members)
                if (member.first == key)
                    fail("the key \"" + key + "\" appears twice");
            skipBlanks();
            expect(':');
            skipBlanks();
            members.emplace_back(std::move(key), parse(depth + 1));
            skipBlanks();
            if (peek() == ',') {
                ++at_;
                continue;
            }
            expect('}');
            return members;
        }
    }

    Items array(int depth)
    {
        Items items;
        expect('[');
        skipBlanks();
        if (peek() == ']') {
            ++at_;
            return items;
        }
        for (;;) {
            skipBlanks();
            items.push_back(parse(depth + 1));
            skipBlanks();
            if (peek() == ',') {
                ++at_;
                continue;
            }
            expect(']');
            return items;
        }
    }

    static void append(std::string& out, std::uint32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::uint32_t hex4()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = peek();
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                fail("four hexadecimal digits expected after \\u");
        }
        return value;
    }

    // One UTF-8 character copied as it is; a malformed sequence is refused.
    void utf8(std::string& out)
    {
        const auto lead = static_cast<unsigned char>(peek());
        int extra = -1;
        if (lead >= 0xC2 && lead < 0xE0)
            extra = 1;
        else if (lead >= 0xE0 && lead < 0xF0)
            extra = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            extra = 3;
        if (extra < 0 || at_ + static_cast<std::size_t>(extra) >= text_.size())
            fail("not UTF-8");
        std::uint32_t cp = lead & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) {
            const auto c = static_cast<unsigned char>(text_[at_ + static_cast<std::size_t>(i)]);
            if ((c & 0xC0) != 0x80)
                fail("not UTF-8");
            cp = cp << 6 | (c & 0x3F);
        }
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))
            fail("not UTF-8");
        out.append(text_.substr(at_, static_cast<std::size_t>(extra) + 1));
        at_ += static_cast<std::size_t>(extra) + 1;
    }

    std::string string()
    {
        std::string out;
        expect('"');
        for (;;) {
            if (atEnd())
                fail("a text is not closed");
            const char c = peek();
            if (c == '"') {
                ++at_;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                fail("a line break or control character inside a text");
            if (static_cast<unsigned char>(c) >= 0x80) {
                utf8(out);
                continue;
            }
            ++at_;
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = peek();
            ++at_;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t cp = hex4();
                if (cp >= 0xDC00 && cp < 0xE000)
                    fail("a lone low surrogate");
                if (cp >= 0xD800 && cp < 0xDC00) {
                    if (text_.substr(at_, 2) != "\\u")
                        fail("a lone high surrogate");
                    at_ += 2;
                    const std::uint32_t low = hex4();
                    if (low < 0xDC00 || low >= 0xE000)
                        fail("a lone high surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                append(out, cp);
                break;
            }
            default:
                --at_;
                fail("an unknown escape");
            }
        }
    }

    Value number()
    {
        const std::size_t start = at_;
        bool whole = true;
        if (peek() == '-')
            ++at_;
        if (peek() == '0') {
            ++at_;
        } else if (peek() >= '1' && peek() <= '9') {
            while (peek() >= '0' && peek() <= '9')
                ++at_;
        } else {
            fail("a digit expected");
        }
        if (peek() == '.') {
            whole = false;
            ++at_;
            if (!(peek() >= '0' && peek() <= '9'))
                fail("a digit expected after the decimal point");
            while (peek() >= '0' && peek() <= '9')
                ++at_;
        }
        if (peek() == 'e' || peek() == 'E') {
            whole = false;
            ++at_;
            if (peek() == '+' || peek() == '-')
                ++at_;
            if (!(peek() >= '0' && peek() <= '9'))
                fail("a digit expected in the exponent");
            while (peek() >= '0' && peek() <= '9')
                ++at_;
        }
        const std::string digits(text_.substr(start, at_ - start));
        // Whole numbers of more than 15 digits are out of every range here.
        if (whole && digits.size() <= 16)
            return {std::stoll(digits)};
        return {1e300};
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// ------------------------------------------------------------ reading the set

struct SetError {
    std::string what;
};

[[noreturn]] void refuse(const std::string& what) { throw SetError {what}; }

const Value* member(const Members& members, std::string_view key)
{
    for (const auto& m : members)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

// The object's keys are exactly these.
void onlyKeys(const Members& members, std::initializer_list<std::string_view> keys, const std::string& where)
{
    for (const auto& m : members) {
        bool known = false;
        for (std::string_view key : keys)
            known = known || m.first == key;
        if (!known)
            refuse(where + ": unknown key \"" + m.first + "\"");
    }
    for (std::string_view key : keys)
        if (member(members, key) == nullptr)
            refuse(where + ": \"" + std::string(key) + "\" is missing");
}

bool hasControlCharacter(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

const std::string& text(const Value& value, const std::string& where, std::size_t most)
{
    const auto* s = std::get_if<std::string>(&value.v);
    if (s == nullptr)
        refuse(where + " is not a text");
    if (utf8Length(*s) > most)
        refuse(where + " is longer than " + std::to_string(most) + " characters");
    if (hasControlCharacter(*s))
        refuse(where + " holds a line break or control character");
    return *s;
}

snippets::LcdCharacter character(const Value& value, int k)
{
    const std::string where = "character " + std::to_string(k);
    const auto* members = std::get_if<Members>(&value.v);
    if (members == nullptr)
        refuse(where + " is not an object");
    onlyKeys(*members, {"rows", "description", "alias"}, where);
    const auto* rows = std::get_if<Items>(&member(*members, "rows")->v);
    if (rows == nullptr || rows->size() != snippets::LcdCharacterRows)
        refuse(where + ": \"rows\" must be a list of 8 numbers");
    snippets::LcdCharacter c;
    bool drawn = false;
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const auto* n = std::get_if<long long>(&(*rows)[r].v);
        if (n == nullptr || *n < 0 || *n > 31)
            refuse(where + ", row " + std::to_string(r) + ": not a whole number in 0..31");
        c.rows[r] = static_cast<int>(*n);
        drawn = drawn || *n != 0;
    }
    c.description = text(*member(*members, "description"), where + ": the description", MaxSlotText);
    c.alias = text(*member(*members, "alias"), where + ": the alias", MaxSlotText);
    if (!drawn && !(c.description.empty() && c.alias.empty()))
        refuse(where + " has no pixel on but a description or alias");
    return c;
}

struct SettingKey {
    const char* key;
    std::string snippets::LcdWiring::*text;
    std::size_t most;
    bool digits;
};

const std::array<SettingKey, 12> settingKeys {{
    {"dataPort", &snippets::LcdWiring::portData, MaxSettingText, false},
    {"dataBit", &snippets::LcdWiring::bitData, MaxSettingText, false},
    {"rsPort", &snippets::LcdWiring::portRS, MaxSettingText, false},
    {"rsBit", &snippets::LcdWiring::bitRS, MaxSettingText, false},
    {"enablePort", &snippets::LcdWiring::portE, MaxSettingText, false},
    {"enableBit", &snippets::LcdWiring::bitE, MaxSettingText, false},
    {"rwPort", &snippets::LcdWiring::portRW, MaxSettingText, false},
    {"rwBit", &snippets::LcdWiring::bitRW, MaxSettingText, false},
    {"busBits", &snippets::LcdWiring::bits, MaxSettingText, false},
    {"lines", &snippets::LcdWiring::lines, MaxSettingText, false},
    {"commandUs", &snippets::LcdWiring::commandUS, 4, true},
    {"dataUs", &snippets::LcdWiring::dataUS, 3, true},
}};

snippets::LcdWiring wiring(const Value& value)
{
    const auto* members = std::get_if<Members>(&value.v);
    if (members == nullptr)
        refuse("\"lcd\" is not an object");
    std::vector<std::string_view> keys;
    for (const SettingKey& s : settingKeys)
        keys.push_back(s.key);
    for (const auto& m : *members) {
        bool known = false;
        for (std::string_view key : keys)
            known = known || m.first == key;
        if (!known)
            refuse("\"lcd\": unknown key \"" + m.first + "\"");
    }
    snippets::LcdWiring w;
    for (const SettingKey& s : settingKeys) {
        const Value* v = member(*members, s.key);
        const std::string where = std::string("the LCD setting \"") + s.key + "\"";
        if (v == nullptr)
            refuse(where + " is missing");
        const std::string& t = text(*v, where, s.most);
        if (s.digits)
            for (const char c : t)
                if (c < '0' || c > '9')
                    refuse(where + " holds more than digits");
        w.*s.text = t;
    }
    return w;
}

CharacterSet characterSet(const Value& document)
{
    const auto* top = std::get_if<Members>(&document.v);
    if (top == nullptr)
        refuse("not a character set (no JSON object)");
    const Value* format = member(*top, "format");
    const auto* name = format ? std::get_if<std::string>(&format->v) : nullptr;
    if (name == nullptr || *name != SetFormatName)
        refuse(std::string("not a character set (\"format\" is not \"") + SetFormatName + "\")");
    const Value* version = member(*top, "version");
    const auto* number = version ? std::get_if<long long>(&version->v) : nullptr;
    if (number == nullptr)
        refuse("\"version\" is missing or not a whole number");
    if (*number != SetFormatVersion)
        refuse("version " + std::to_string(*number) + " is not known (this program reads version "
            + std::to_string(SetFormatVersion) + ")");
    onlyKeys(*top, {"format", "version", "characters", "lcd"}, "the set");
    const auto* characters = std::get_if<Items>(&member(*top, "characters")->v);
    if (characters == nullptr || characters->size() != snippets::LcdCharacterCount)
        refuse("\"characters\" must be a list of 8 characters");
    CharacterSet set;
    set.includeWiring = true;
    for (int k = 0; k < snippets::LcdCharacterCount; ++k)
        set.characters[static_cast<std::size_t>(k)]
            = character((*characters)[static_cast<std::size_t>(k)], k);
    set.wiring = wiring(*member(*top, "lcd"));
    return set;
}

// ------------------------------------------------------------ writing the set

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

std::size_t utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string writeCharacterSet(const CharacterSet& set)
{
    std::string out = "{\n  \"format\": " + quoted(SetFormatName)
        + ",\n  \"version\": " + std::to_string(SetFormatVersion) + ",\n  \"characters\": [\n";
    for (std::size_t k = 0; k < set.characters.size(); ++k) {
        const snippets::LcdCharacter& c = set.characters[k];
        out += "    {\"rows\": [";
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            out += (r ? ", " : "") + std::to_string(c.rows[r]);
        out += "], \"description\": " + quoted(c.description) + ", \"alias\": " + quoted(c.alias) + "}";
        out += k + 1 < set.characters.size() ? ",\n" : "\n";
    }
    out += "  ],\n  \"lcd\": {\n";
    for (std::size_t i = 0; i < settingKeys.size(); ++i)
        out += std::string("    \"") + settingKeys[i].key + "\": " + quoted(set.wiring.*settingKeys[i].text)
            + (i + 1 < settingKeys.size() ? ",\n" : "\n");
    return out + "  }\n}\n";
}

SetReading readCharacterSet(std::string_view text)
{
    if (text.size() > MaxSetFileBytes)
        return {std::nullopt, "the file is larger than 1 MiB"};
    try {
        Value document = Parser(text).document();
        return {characterSet(document), {}};
    } catch (const JsonError& e) {
        return {std::nullopt, "not a JSON file (" + e.what + ")"};
    } catch (const SetError& e) {
        return {std::nullopt, e.what};
    }
}

} // namespace brevant::lcdchar
