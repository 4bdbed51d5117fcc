// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/code_import.hpp"

#include "lcdchar/character_set.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace brevant::lcdchar {
namespace {

// Turns source text into characters in three stages. Lexer cuts each line into tokens, Reader
// gathers the tokens into groups of numbers and notes the aliases, and assign checks the groups
// and gives each character a slot. importCode drives them: lines must come in text order, because
// Lexer and Reader both carry state from line to line, and Reader::finish must run before the
// groups are used. A bad group throws Failure, which importCode turns into the error text, so no
// partial result gets out.
constexpr int Rows = snippets::LcdCharacterRows;
constexpr int Slots = snippets::LcdCharacterCount;

// The cast matters for bytes above 127, as in UTF-8 comments: where char is signed they are
// negative, and the cctype functions are undefined for such values.
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A number as written in one of the accepted notations, capped so that it
// never overflows; nullopt for a text that is not a number.
std::optional<long long> digitsValue(std::string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c))
            ? c - '0'
            : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        if (d < 0 || d >= base)
            return std::nullopt;
        // Capping at each step keeps the next one in range: 2^40 * 16 + 15 is far below the limit
        // of long long. A capped number is still much larger than any row value or address, so the
        // later range checks turn it down.
        value = std::min(value * base + d, 1LL << 40);
    }
    return value;
}

std::optional<long long> numberValue(std::string_view word)
{
    const std::string w = lower(word);
    if (w.starts_with("$"))
        return digitsValue(std::string_view(w).substr(1), 16);
    if (w.starts_with("%"))
        return digitsValue(std::string_view(w).substr(1), 2);
    if (w.starts_with("0x"))
        return digitsValue(std::string_view(w).substr(2), 16);
    if (w.starts_with("0b"))
        return digitsValue(std::string_view(w).substr(2), 2);
    // The leading digit tells a number from a name: "0Ah" gives 10, while "each" stays a word.
    // This test must come before the decimal one, which would find the h and give nullopt.
    if (w.size() > 1 && w.ends_with("h") && std::isdigit(static_cast<unsigned char>(w[0])))
        return digitsValue(std::string_view(w).substr(0, w.size() - 1), 16);
    if (std::isdigit(static_cast<unsigned char>(w[0])))
        return digitsValue(w, 10);
    // Arduino's binary constants, B00000 .. B11111111.
    if (w.size() >= 6 && w.size() <= 9 && w[0] == 'b')
        return digitsValue(std::string_view(w).substr(1), 2);
    return std::nullopt;
}

// value counts only for a Number. Text is a whole string or character literal, quotes included, so
// that a comma or brace inside it is not taken for punctuation.
struct Token {
    enum Kind { Number, Word, Punct, Text } kind;
    std::string text;
    long long value = 0;
};

// One line cut into tokens; what follows a BASIC "'" is the comment.
struct Line {
    std::vector<Token> tokens;
    std::string comment;
    bool hasComment = false;
};

// One object must see the lines of a text in order: a block comment left open on one line hides
// the lines after it until its end turns up.
class Lexer {
public:
    Line line(std::string_view s)
    {
        Line out;
        std::size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (inBlockComment_) {
                const auto end = s.find("*/", i);
                if (end == std::string_view::npos)
                    break;
                inBlockComment_ = false;
                i = end + 2;
                continue;
            }
            // What follows // is dropped, not kept in Line::comment, so only a BASIC comment can
            // become a description.
            if (c == '/' && i + 1 < s.size() && (s[i + 1] == '/' || s[i + 1] == '*')) {
                if (s[i + 1] == '/')
                    break;
                inBlockComment_ = true;
                i += 2;
                continue;
            }
            if (c == '\'') {
                // A C character literal 'x' or '\x'; any other ' starts a BASIC comment.
                const std::size_t len = i + 1 < s.size() && s[i + 1] == '\\' ? 4 : 3;
                // The closing quote must stand exactly where the literal would end. '{' has it at
                // the third place and becomes Text, so its brace opens nothing; in "' heart" the
                // third place holds an h, and the rest of the line is the comment.
                if (i + len <= s.size() && s[i + len - 1] == '\'' && len <= s.size() - i) {
                    out.tokens.push_back({Token::Text, std::string(s.substr(i, len))});
                    i += len;
                    continue;
                }
                out.comment = std::string(s.substr(i + 1));
                out.hasComment = true;
                break;
            }
            if (c == '"') {
                // A backslash steps over the character after it, so an escaped quote does not end
                // the string. That step can pass the end of the line, hence the two std::min calls
                // below; an unclosed string takes the rest of the line.
                std::size_t end = i + 1;
                while (end < s.size() && s[end] != '"')
                    end += s[end] == '\\' ? 2 : 1;
                out.tokens.push_back(
                    {Token::Text, std::string(s.substr(i, std::min(end + 1, s.size()) - i))});
                i = std::min(end + 1, s.size());
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            if (isWordChar(c) || ((c == '$' || c == '%') && i + 1 < s.size() && isWordChar(s[i + 1]))) {
                std::size_t end = i + 1;
                while (end < s.size() && isWordChar(s[end]))
                    ++end;
                const std::string word(s.substr(i, end - i));
                const auto value = numberValue(word);
                // A word that is no number is a Word only if it starts like a name. "12ms" and
                // "%d" become Punct, which ends a group just as a Word does.
                if (value)
                    out.tokens.push_back({Token::Number, word, *value});
                else
                    out.tokens.push_back({isWordStart(c) ? Token::Word : Token::Punct, word});
                i = end;
                continue;
            }
            out.tokens.push_back({Token::Punct, std::string(1, c)});
            ++i;
        }
        return out;
    }

private:
    bool inBlockComment_ = false;
};

struct Group {
    int number = 0; // 1, 2, ... in the order of the text
    int line = 0;
    // Kept as tokens, not as plain numbers, so that a message can quote a value in the notation it
    // was written in.
    std::vector<Token> values;
    int loadSlot = -1; // an LCDOUT line: the first character it loads
    std::string description;
    bool hasDescription = false;
};

// Thrown by refuse and caught only in importCode. It does not derive from std::exception.
struct Failure {
    std::string what;
};

[[noreturn]] void refuse(const Group& group, const std::string& why)
{
    throw Failure {
        "group " + std::to_string(group.number) + " (line " + std::to_string(group.line) + "): " + why};
}

std::string trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

// The first `most` characters of a UTF-8 text.
std::string firstCharacters(const std::string& s, std::size_t most)
{
    // Bytes of the form 10xxxxxx continue a character; the others start one, and only those are
    // counted. The cut falls before the first byte of the character after the limit, so no
    // character is split: two 2-byte letters with a limit of 1 give the first 2 bytes.
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == most)
            return s.substr(0, i);
    return s;
}

// A sum of products of numbers ("$40 + 8 * 3"); nullopt for anything else.
std::optional<long long> evaluate(const std::vector<Token>& tokens)
{
    // product holds the term being read, and a "+" moves it into sum, so "*" binds tighter. "$40 +
    // 8 * 3": 64 goes to sum at the "+", product becomes 8, then 24, and the result is 88.
    long long sum = 0;
    long long product = 1;
    bool wantNumber = true;
    for (const Token& t : tokens) {
        if (wantNumber) {
            if (t.kind != Token::Number)
                return std::nullopt;
            product = std::min(product * t.value, 1LL << 40);
            wantNumber = false;
        } else if (t.text == "*") {
            wantNumber = true;
        } else if (t.text == "+") {
            sum = std::min(sum + product, 1LL << 40);
            product = 1;
            wantNumber = true;
        } else {
            return std::nullopt;
        }
    }
    // Still waiting for a number means that the list was empty or ended in an operator.
    if (wantNumber)
        return std::nullopt;
    return sum + product;
}

// The comma-separated items of an LCDOUT statement.
std::vector<std::vector<Token>> items(const std::vector<Token>& tokens, std::size_t from)
{
    // Starting with one empty item makes n commas give n + 1 items. A trailing comma thus leaves
    // an empty last item, which lcdoutStatement refuses as a row value.
    std::vector<std::vector<Token>> out(1);
    for (std::size_t i = from; i < tokens.size(); ++i) {
        if (tokens[i].text == ",")
            out.emplace_back();
        else
            out.back().push_back(tokens[i]);
    }
    return out;
}

class Reader {
public:
    std::vector<Group> groups;
    std::map<int, std::string> aliases; // "Name CON n"

    void line(const Line& line, int number)
    {
        lineNumber_ = number;
        const auto& t = line.tokens;
        // "HEART CON 3" gives aliases[3] the text HEART; a later line for the same number replaces
        // it. Returning here keeps the 3 from reaching take.
        if (t.size() == 3 && t[0].kind == Token::Word && lower(t[1].text) == "con"
            && t[2].kind == Token::Number && t[2].value < Slots) {
            aliases[static_cast<int>(t[2].value)] = t[0].text;
            return;
        }
        const auto lcdout = std::find_if(t.begin(), t.end(),
            [](const Token& token) { return token.kind == Token::Word && lower(token.text) == "lcdout"; });
        if (lcdout != t.end()) {
            close();
            // Statements after ":" on the same line.
            std::vector<Token> statement;
            int loads = 0;
            const std::size_t before = groups.size();
            for (auto it = lcdout; it != t.end(); ++it) {
                if (it->text == ":") {
                    loads += lcdoutStatement(statement);
                    statement.clear();
                } else {
                    statement.push_back(*it);
                }
            }
            loads += lcdoutStatement(statement);
            if (loads == 1 && line.hasComment && groups.size() == before + 1
                && groups.back().values.size() == Rows) {
                groups.back().description = trimmed(line.comment);
                groups.back().hasDescription = true;
            }
            lastWasComma_ = false;
            return;
        }
        for (const Token& token : t)
            take(token);
        // A bare list ends with its line unless the line ends in a comma. Inside braces or
        // brackets the group stays open, so the next line may begin with the comma: "{1, 2"
        // followed by ", 3}" is one group of three.
        if (!lastWasComma_ && (stack_.empty() || stack_.back() == '('))
            close();
    }

    // A list that ends in a comma, or whose brace is never closed, is still being gathered after
    // the last line.
    void finish() { close(); }

private:
    // Returns 1 when the statement loads characters.
    int lcdoutStatement(const std::vector<Token>& statement)
    {
        if (statement.empty() || lower(statement[0].text) != "lcdout")
            return 0;
        const auto parts = items(statement, 1);
        if (parts.size() < 2 || parts[0].size() != 1 || parts[0][0].kind != Token::Number
            || parts[0][0].value != 0xFE)
            return 0;
        const auto address = evaluate(parts[1]);
        // These 64 addresses are eight rows for each of eight characters. $48 is 8 past $40 and
        // loads slot 1; $44 falls inside a character and is refused below. An address outside the
        // range is another display command, so the statement is skipped without an error.
        if (!address || *address < 0x40 || *address > 0x7F)
            return 0;
        Group group;
        group.number = static_cast<int>(groups.size()) + 1;
        group.line = lineNumber_;
        if ((*address - 0x40) % Rows != 0)
            refuse(group, "the address " + parts[1][0].text + " is not the first row of a character");
        group.loadSlot = static_cast<int>((*address - 0x40) / Rows);
        for (std::size_t i = 2; i < parts.size(); ++i) {
            if (parts[i].size() != 1 || parts[i][0].kind != Token::Number) {
                std::string written;
                for (const Token& token : parts[i])
                    written += (written.empty() ? "" : " ") + token.text;
                refuse(group, "\"" + written + "\" is not a row value");
            }
            group.values.push_back(parts[i][0]);
        }
        groups.push_back(std::move(group));
        return 1;
    }

    void take(const Token& token)
    {
        if (token.kind == Token::Number) {
            // Two numbers with no comma between them belong to different groups: in "8 1, 2" the
            // lone 8 is dropped and 1, 2 starts afresh.
            if (!current_.empty() && !lastWasComma_)
                close();
            if (current_.empty())
                currentLine_ = lineNumber_;
            current_.push_back(token);
            lastWasComma_ = false;
            return;
        }
        if (token.text == ",") {
            lastWasComma_ = !current_.empty();
            return;
        }
        // The group must be closed before stack_ changes, because close looks at the innermost
        // bracket. In "f(1, 2)" it still sees the "(" and drops the numbers as call arguments.
        close();
        if (token.text == "{" || token.text == "[" || token.text == "(")
            stack_.push_back(token.text[0]);
        else if ((token.text == "}" || token.text == "]" || token.text == ")") && !stack_.empty())
            stack_.pop_back();
    }

    void close()
    {
        const bool call = !stack_.empty() && stack_.back() == '(';
        if (current_.size() > 1 && !call) {
            Group group;
            group.number = static_cast<int>(groups.size()) + 1;
            group.line = currentLine_;
            group.values = current_;
            groups.push_back(std::move(group));
        }
        current_.clear();
        lastWasComma_ = false;
    }

    int lineNumber_ = 0;
    int currentLine_ = 0;
    std::vector<Token> current_;
    bool lastWasComma_ = false;
    std::vector<char> stack_;
};

// Works in two passes. The LCDOUT groups claim their fixed slots first; only then do the other
// groups fill what is free. In one pass a plain list could take a slot that a later LCDOUT line
// names.
std::vector<ImportedCharacter> assign(const std::vector<Group>& groups,
    const std::map<int, std::string>& aliases, const std::array<bool, Slots>& drawn)
{
    // The number of the group that filled each slot; 0 means free, since group numbers start at 1.
    std::array<int, Slots> takenBy {};
    std::vector<ImportedCharacter> out;
    auto checkValues = [](const Group& g) {
        // 16 values are two characters; 12 are refused, and so is an LCDOUT line that sets an
        // address but gives no rows.
        if (g.values.empty() || g.values.size() % Rows != 0)
            refuse(g, std::to_string(g.values.size()) + " values; a character has 8");
        for (const Token& v : g.values)
            if (v.value > 31)
                refuse(g, v.text + " is not a row value 0..31");
    };
    auto character = [](const Group& g, std::size_t first, int slot) {
        ImportedCharacter c;
        c.slot = slot;
        for (int r = 0; r < Rows; ++r)
            c.rows[static_cast<std::size_t>(r)]
                = static_cast<int>(g.values[first + static_cast<std::size_t>(r)].value);
        return c;
    };
    for (const Group& g : groups) {
        if (g.loadSlot < 0)
            continue;
        checkValues(g);
        const int count = static_cast<int>(g.values.size()) / Rows;
        // Slot 6 with 24 values would need slots 6, 7 and 8: 6 + 3 is more than 8, so the group is
        // refused.
        if (g.loadSlot + count > Slots)
            refuse(g, "it loads past character 7");
        for (int n = 0; n < count; ++n) {
            const int slot = g.loadSlot + n;
            if (takenBy[static_cast<std::size_t>(slot)] != 0)
                refuse(g,
                    "character " + std::to_string(slot) + " is loaded twice (also by group "
                        + std::to_string(takenBy[static_cast<std::size_t>(slot)]) + ")");
            takenBy[static_cast<std::size_t>(slot)] = g.number;
            ImportedCharacter c = character(g, static_cast<std::size_t>(n * Rows), slot);
            c.hasTexts = true;
            if (g.hasDescription)
                c.description = firstCharacters(g.description, MaxSlotText);
            // Looked up only now, after the whole text has been read, so a CON line may stand
            // before or after the LCDOUT line it names.
            if (const auto alias = aliases.find(slot); alias != aliases.end())
                c.alias = firstCharacters(alias->second, MaxSlotText);
            out.push_back(std::move(c));
        }
    }
    int next = 0;
    for (const Group& g : groups) {
        if (g.loadSlot >= 0)
            continue;
        checkValues(g);
        for (std::size_t first = 0; first < g.values.size(); first += Rows) {
            // next only moves forward: a slot passed over as drawn or taken stays so for the rest
            // of the import.
            while (next < Slots
                && (drawn[static_cast<std::size_t>(next)] || takenBy[static_cast<std::size_t>(next)] != 0))
                ++next;
            if (next == Slots)
                refuse(g, "no empty character is left for it");
            takenBy[static_cast<std::size_t>(next)] = g.number;
            out.push_back(character(g, first, next));
        }
    }
    // The two passes append out of order. importedSlots finds its runs by comparing neighbours and
    // so relies on this order.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; });
    return out;
}

} // namespace

CodeImport importCode(std::string_view text, const std::array<bool, Slots>& drawn)
{
    Lexer lexer;
    Reader reader;
    int number = 0;
    try {
        // The test of number lets an empty text through once, as one empty line; it then ends in
        // the "no character data found" answer.
        while (!text.empty() || number == 0) {
            const auto end = text.find('\n');
            std::string_view line = text.substr(0, end);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            reader.line(lexer.line(line), ++number);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        }
        reader.finish();
        if (reader.groups.empty())
            return {{}, "no character data found"};
        return {assign(reader.groups, reader.aliases, drawn), {}};
    } catch (const Failure& f) {
        return {{}, f.what};
    }
}

std::string importedSlots(const CodeImport& result)
{
    std::string out;
    const auto& c = result.characters;
    for (std::size_t i = 0; i < c.size();) {
        // Slots 0, 1, 4 give a run of two, written out as "0, 1", and then a run of one, which
        // adds ", 4".
        std::size_t end = i + 1; // one past the run of consecutive slots from i
        while (end < c.size() && c[end].slot == c[end - 1].slot + 1)
            ++end;
        if (!out.empty())
            out += ", ";
        if (end - i >= 3) {
            out += std::to_string(c[i].slot) + "\u2013" + std::to_string(c[end - 1].slot);
        } else {
            for (std::size_t k = i; k < end; ++k)
                out += (k > i ? ", " : "") + std::to_string(c[k].slot);
        }
        i = end;
    }
    return out;
}

std::string importNote(const CodeImport& result)
{
    const std::size_t n = result.characters.size();
    return n == 1 ? "Imported 1 character into slot " + importedSlots(result)
                  : "Imported " + std::to_string(n) + " characters into slots " + importedSlots(result);
}

} // namespace brevant::lcdchar
