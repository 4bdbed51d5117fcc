// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/character_set.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace brevant::lcdchar {
namespace {

using nlohmann::json;

// Where a refusal found by the reader itself points: the byte after the last one read.
struct JsonError {
    // Offset from 0 into the text, which place() turns into a line and column.
    std::size_t at;
    std::string what;
};

// A character iterator that counts what the JSON reader takes from it, so that
// a fault found while reading (a repeated key, too deep a nesting) can name
// its place as the reader's own syntax errors do.
class CountingReader {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The counter lives outside the iterator because the JSON reader works on its own copies;
    // through the pointer they all advance one count, which the parse callback can read.
    CountingReader(const char* at, std::size_t* read)
        : at_(at)
        , read_(read)
    {
    }
    reference operator*() const { return *at_; }
    CountingReader& operator++()
    {
        ++at_;
        ++*read_;
        return *this;
    }
    // Only the position counts: the end iterator is compared with and not advanced.
    bool operator==(const CountingReader& other) const { return at_ == other.at_; }

private:
    const char* at_;
    std::size_t* read_;
};

// "line L, column C" of a byte offset, the column counted in characters.
std::string place(std::string_view text, std::size_t at)
{
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The reader's own message without its "[json.exception...] parse error at ...:"
// head, its "syntax error while parsing ... -" lead and the raw bytes it last
// read (which need not be UTF-8).
std::string syntaxMessage(const std::string& what)
{
    std::string message = what;
    if (const auto dash = message.find(" - "); dash != std::string::npos)
        message.erase(0, dash + 3);
    // "unexpected '}'; last read: '1}'; expected ']'" becomes "unexpected '}'; expected ']'". The
    // search for "expected" runs from the back because the quoted input may hold the same words;
    // without that part, everything from "last read" on is cut.
    if (const auto read = message.find("; last read: "); read != std::string::npos) {
        const auto expected = message.rfind("; expected ");
        message.erase(
            read, expected != std::string::npos && expected > read ? expected - read : std::string::npos);
    }
    return message;
}

// A strict RFC 8259 document: one value, no comments, no trailing commas, no
// repeated keys in an object, nesting at most MaxDepth deep.
json parseDocument(std::string_view text)
{
    constexpr int MaxDepth = 16;
    std::size_t read = 0;
    // A stack with the innermost object last. Arrays add nothing to it, so after an array of
    // objects closes, the keys of the object around it are on top again.
    std::vector<std::vector<std::string>> keys; // of each open object
    const json::parser_callback_t check = [&](int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            // The opening bracket has just been read and counted, so read - 1 is its own offset.
            // Throwing here ends the parse before anything deeper is built.
            if (depth > MaxDepth)
                throw JsonError {read - 1, "nested too deep"};
            if (event == json::parse_event_t::object_start)
                keys.emplace_back();
            break;
        case json::parse_event_t::object_end:
            keys.pop_back();
            break;
        case json::parse_event_t::key: {
            // Keys are compared within one object only, so "rows" may appear in every character.
            // The check has to happen during parsing, since the finished json object holds each
            // key once. At this point the closing quote is the last byte read, so read points just
            // behind the key.
            std::string key = parsed.get<std::string>();
            for (const std::string& k : keys.back())
                if (k == key)
                    throw JsonError {read, "the key \"" + key + "\" appears twice"};
            keys.back().push_back(std::move(key));
            break;
        }
        default:
            break;
        }
        // False would make the parser drop the value from the document.
        return true;
    };
    try {
        // Both iterators get the same counter, and the parser's defaults apply: it throws on a
        // syntax error and refuses comments. A JsonError thrown by check is not a parse_error and
        // passes the catch below unchanged.
        return json::parse(
            CountingReader(text.data(), &read), CountingReader(text.data() + text.size(), &read), check);
    } catch (const json::parse_error& e) {
        // byte is the count of bytes read, the faulty one included.
        throw JsonError {e.byte > 0 ? e.byte - 1 : 0, syntaxMessage(e.what())};
    }
}

// ------------------------------------------------------------ reading the set

struct SetError {
    std::string what;
};

// Being noreturn, it ends the caller's path: code after a failed test may use the pointer or
// optional just tested without an else.
[[noreturn]] void refuse(const std::string& what) { throw SetError {what}; }

// The pointer leads into the document and is valid only as long as that lives. Null means that the
// key is absent; a key whose value is JSON null still gives a pointer.
const json* member(const json& object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A JSON number without fraction or exponent, as a long long if it fits.
std::optional<long long> whole(const json& value)
{
    // The unsigned test must come first: is_number_integer is true for unsigned numbers too, and
    // 9223372036854775808 would then turn negative instead of being refused. Numbers such as 2.0
    // or 1e1 are stored as floating point and end at the last return.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
            return static_cast<long long>(n);
        return std::nullopt;
    }
    if (value.is_number_integer())
        return value.get<long long>();
    return std::nullopt;
}

// The object's keys are exactly these.
void onlyKeys(const json& object, std::initializer_list<std::string_view> keys, const std::string& where)
{
    // Unknown keys are reported before missing ones, so a misspelt key is named as it stands in
    // the file.
    for (const auto& item : object.items())
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
            refuse(where + ": unknown key \"" + item.key() + "\"");
    for (std::string_view key : keys)
        if (member(object, key) == nullptr)
            refuse(where + ": \"" + std::string(key) + "\" is missing");
}

bool hasControlCharacter(std::string_view text)
{
    // The cast matters where char is signed: the bytes of non-ASCII UTF-8 letters would be
    // negative there and count as control characters.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// Returns a reference into the document, not a copy. The limit is in characters, not bytes, so
// accented letters do not shorten what fits.
const std::string& text(const json& value, const std::string& where, std::size_t most)
{
    // get_ptr gives null for another JSON type, where get would throw an exception of the
    // library's own.
    const auto* s = value.get_ptr<const std::string*>();
    if (s == nullptr)
        refuse(where + " is not a text");
    if (utf8Length(*s) > most)
        refuse(where + " is longer than " + std::to_string(most) + " characters");
    if (hasControlCharacter(*s))
        refuse(where + " holds a line break or control character");
    return *s;
}

snippets::LcdCharacter character(const json& value, int k)
{
    const std::string where = "character " + std::to_string(k);
    if (!value.is_object())
        refuse(where + " is not an object");
    // Must run before the lookups below, which dereference member() without a test: afterwards all
    // three keys are known to exist.
    onlyKeys(value, {"rows", "description", "alias"}, where);
    const json& rows = *member(value, "rows");
    if (!rows.is_array() || rows.size() != snippets::LcdCharacterRows)
        refuse(where + ": \"rows\" must be a list of 8 numbers");
    snippets::LcdCharacter c;
    bool drawn = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto n = whole(rows[r]);
        // The empty optional is tested first, as the comparisons dereference it. The range is what
        // five pixels can give, so patternOf has no higher bits to ignore.
        if (!n || *n < 0 || *n > 31)
            refuse(where + ", row " + std::to_string(r) + ": not a whole number in 0..31");
        c.rows[r] = static_cast<int>(*n);
        drawn = drawn || *n != 0;
    }
    c.description = text(*member(value, "description"), where + ": the description", MaxSlotText);
    c.alias = text(*member(value, "alias"), where + ": the alias", MaxSlotText);
    // CharDesigner::setCharacter would drop these texts without a word; refusing the file tells
    // the user instead.
    if (!drawn && !(c.description.empty() && c.alias.empty()))
        refuse(where + " has no pixel on but a description or alias");
    return c;
}

// Ties a key of the file to its LcdWiring member by a member pointer, so that reading and writing
// go through one table. most is the limit in characters; digits allows only 0 to 9.
struct SettingKey {
    const char* key;
    std::string snippets::LcdWiring::*text;
    std::size_t most;
    bool digits;
};

// The order here is the order in the written file; reading accepts any order. A new entry makes
// files without its key unreadable, because wiring() refuses a missing setting.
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

snippets::LcdWiring wiring(const json& value)
{
    if (!value.is_object())
        refuse("\"lcd\" is not an object");
    // Unknown keys are looked for first; the loop over the table then finds the missing ones, so
    // together the key set must match exactly.
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        if (std::none_of(
                settingKeys.begin(), settingKeys.end(), [&key](const SettingKey& s) { return key == s.key; }))
            refuse("\"lcd\": unknown key \"" + key + "\"");
    }
    snippets::LcdWiring w;
    for (const SettingKey& s : settingKeys) {
        const json* v = member(value, s.key);
        const std::string where = std::string("the LCD setting \"") + s.key + "\"";
        if (v == nullptr)
            refuse(where + " is missing");
        const std::string& t = text(*v, where, s.most);
        // An empty text passes, as there is no character to refuse. With the table's limits,
        // commandUs reaches at most "9999" and dataUs "999".
        if (s.digits)
            for (const char c : t)
                if (c < '0' || c > '9')
                    refuse(where + " holds more than digits");
        // The dot binds tighter than .*, so this assigns to the member of w that s.text points to.
        w.*s.text = t;
    }
    return w;
}

// Format and version are checked before the exact key list, so a file of another kind or version
// is refused as such and not for a key it happens to have. The first refusal leaves by exception,
// so no half-filled set gets out.
CharacterSet characterSet(const json& document)
{
    if (!document.is_object())
        refuse("not a character set (no JSON object)");
    const json* format = member(document, "format");
    const auto* name = format ? format->get_ptr<const std::string*>() : nullptr;
    if (name == nullptr || *name != SetFormatName)
        refuse(std::string("not a character set (\"format\" is not \"") + SetFormatName + "\")");
    const json* version = member(document, "version");
    // A version written as 1.0 counts as not whole and is refused like a missing one.
    const auto number = version ? whole(*version) : std::nullopt;
    if (!number)
        refuse("\"version\" is missing or not a whole number");
    if (*number != SetFormatVersion)
        refuse("version " + std::to_string(*number) + " is not known (this program reads version "
            + std::to_string(SetFormatVersion) + ")");
    onlyKeys(document, {"format", "version", "characters", "lcd"}, "the set");
    const json& characters = *member(document, "characters");
    if (!characters.is_array() || characters.size() != snippets::LcdCharacterCount)
        refuse("\"characters\" must be a list of 8 characters");
    CharacterSet set;
    // The file has no key for this flag; it is set because "lcd" is required and a set that was
    // read has its wiring.
    set.includeWiring = true;
    for (int k = 0; k < snippets::LcdCharacterCount; ++k)
        set.characters[static_cast<std::size_t>(k)] = character(characters[static_cast<std::size_t>(k)], k);
    set.wiring = wiring(*member(document, "lcd"));
    return set;
}

// ------------------------------------------------------------ writing the set

std::string quotedText(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            // Room for the six characters of the escape and the terminating zero.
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

// Counts the bytes that start a character: C3 A9 is one. The encoding is not checked; a stray
// continuation byte adds nothing.
std::size_t utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Builds the text by hand, which fixes the key order and keeps each character on one line. "lcd"
// is written whatever includeWiring says, since readCharacterSet requires it.
std::string writeCharacterSet(const CharacterSet& set)
{
    std::string out = "{\n  \"format\": " + quotedText(SetFormatName)
        + ",\n  \"version\": " + std::to_string(SetFormatVersion) + ",\n  \"characters\": [\n";
    for (std::size_t k = 0; k < set.characters.size(); ++k) {
        const snippets::LcdCharacter& c = set.characters[k];
        out += "    {\"rows\": [";
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            out += (r ? ", " : "") + std::to_string(c.rows[r]);
        out += "], \"description\": " + quotedText(c.description) + ", \"alias\": " + quotedText(c.alias)
            + "}";
        // The comma goes between entries only, because the parser refuses a trailing one.
        out += k + 1 < set.characters.size() ? ",\n" : "\n";
    }
    out += "  ],\n  \"lcd\": {\n";
    for (std::size_t i = 0; i < settingKeys.size(); ++i)
        out += std::string("    \"") + settingKeys[i].key + "\": "
            + quotedText(set.wiring.*settingKeys[i].text) + (i + 1 < settingKeys.size() ? ",\n" : "\n");
    return out + "  }\n}\n";
}

// Gives either the set with an empty message or no set with the reason, so a refused file is a
// result and not an exception. Faults of the JSON text carry a place; faults of the content name
// the character or setting instead.
SetReading readCharacterSet(std::string_view text)
{
    // Tested before parsing, so an oversized text costs no parsing work; exactly MaxSetFileBytes
    // is still accepted.
    if (text.size() > MaxSetFileBytes)
        return {std::nullopt, "the file is larger than 1 MiB"};
    try {
        const json document = parseDocument(text);
        return {characterSet(document), {}};
    } catch (const JsonError& e) {
        return {std::nullopt, "not a JSON file (" + place(text, e.at) + ": " + e.what + ")"};
    } catch (const SetError& e) {
        return {std::nullopt, e.what};
    }
}

} // namespace brevant::lcdchar
