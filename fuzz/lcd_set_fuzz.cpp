// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// LCD designer files and imports: any text read as a character-set file and
// as code to import. A read set is whole (rows 0..31, short texts, no texts
// on an empty character) and writes back to a text that reads as the same
// set; an import either names its fault and gives nothing, or gives whole
// characters in distinct slots, never one over a drawn slot unless an LCDOUT
// line loads it.
//
// Input: the first byte marks the drawn slots for the import (bit k: slot
// k), the rest is the text.

#include "fuzz_support.hpp"
#include "lcdchar/character_set.hpp"
#include "lcdchar/code_import.hpp"

namespace {

using namespace brevant;
using fuzz::fail;

void checkSet(const lcdchar::CharacterSet& set)
{
    for (const auto& c : set.characters) {
        bool drawn = false;
        for (const int row : c.rows) {
            if (row < 0 || row > 31)
                fail("a read row is out of range", c.description);
            drawn = drawn || row != 0;
        }
        if (lcdchar::utf8Length(c.description) > lcdchar::MaxSlotText
            || lcdchar::utf8Length(c.alias) > lcdchar::MaxSlotText)
            fail("a read text is too long", c.description);
        if (!drawn && !(c.description.empty() && c.alias.empty()))
            fail("an empty character has texts", c.description);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t marks = size > 0 ? data[0] : 0;
    const std::string_view text(
        reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);

    const lcdchar::SetReading read = lcdchar::readCharacterSet(text);
    if (read.set.has_value() == !read.error.empty())
        fail("a reading has both or neither of a set and a message", read.error);
    if (read.set) {
        checkSet(*read.set);
        const std::string written = lcdchar::writeCharacterSet(*read.set);
        const lcdchar::SetReading again = lcdchar::readCharacterSet(written);
        if (!again.set || lcdchar::writeCharacterSet(*again.set) != written)
            fail("a written set does not read back the same", written);
    }

    std::array<bool, 8> drawn {};
    for (std::size_t k = 0; k < drawn.size(); ++k)
        drawn[k] = (marks >> k & 1) != 0;
    const lcdchar::CodeImport imported = lcdchar::importCode(text, drawn);
    if (imported.error.empty() == imported.characters.empty())
        fail("an import has both or neither of characters and a message", imported.error);
    int previous = -1;
    for (const auto& c : imported.characters) {
        if (c.slot <= previous || c.slot > 7)
            fail("imported slots are not distinct and in order", text);
        previous = c.slot;
        if (drawn[static_cast<std::size_t>(c.slot)] && !c.hasTexts)
            fail("a list fills a drawn slot", text);
        for (const int row : c.rows)
            if (row < 0 || row > 31)
                fail("an imported row is out of range", text);
        if (lcdchar::utf8Length(c.description) > lcdchar::MaxSlotText)
            fail("an imported description is too long", c.description);
    }
    return 0;
}
