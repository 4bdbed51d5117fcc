// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// LCD character designer: any run of grid clicks, slot picks, whole-grid
// operations and typed descriptions, then the clipboard text for any LCD
// settings. The shown texts follow the patterns, and every copied line ends
// in CR LF.
//
// Input lines: the operations, one byte each (a description or alias takes
// the next line as its text), then "Include DEFINEs" and the twelve settings.

#include "fuzz_support.hpp"
#include "lcdchar/char_designer.hpp"
#include "snippets/basic_lcd.hpp"

#include <algorithm>

namespace {

using namespace brevant;
using fuzz::fail;

// A typed text has no line breaks: the fields are one line each.
std::string typed(std::string_view line)
{
    std::string s(line);
    std::erase(s, '\r');
    return s;
}

void apply(lcdchar::CharDesigner& d, std::uint8_t op, fuzz::Fields& fields)
{
    if (op < 160)
        d.toggleCell(op % lcdchar::CellCount);
    else if (op < 200)
        d.selectSlot(op % lcdchar::SlotCount);
    else if (op < 204)
        d.toggleCell(std::array {-1, lcdchar::CellCount, 1000, -1000}[op - 200]); // ignored
    else if (op < 212)
        d.invertAll();
    else if (op < 220)
        d.clear();
    else if (op < 228)
        d.deleteSelected();
    else if (op < 232)
        d.deleteAll();
    else if (op < 244)
        d.setName(d.curSlot(), typed(fields.text()));
    else
        d.setAlias(d.curSlot(), typed(fields.text()));
}

void checkShown(const lcdchar::CharDesigner& d)
{
    for (int r = 0; r < lcdchar::RowCount; ++r) {
        const std::string label = d.rowLabel(r);
        if (label.size() != 3 || label[0] != '$'
            || label != lcdchar::byteLabel(lcdchar::rowByte(d.grid(), r)))
            fail("row label is not the row's byte", label);
    }
    for (int k = 0; k < lcdchar::SlotCount; ++k) {
        const bool drawn = std::ranges::any_of(d.pattern(k), [](bool on) { return on; });
        if (d.fieldsEnabled(k) != drawn || (!drawn && !(d.name(k).empty() && d.alias(k).empty())))
            fail("an empty slot keeps its texts", d.name(k));
        const std::string data = d.slotData(k);
        if (d.charText(k) != (data.empty() ? data : data.substr(1)))
            fail("slot text is not its data", d.charText(k));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Fields fields(data, size);
    lcdchar::CharDesigner designer;
    for (const char op : fields.text())
        apply(designer, static_cast<std::uint8_t>(op), fields);
    checkShown(designer);

    const bool include = fields.flag();
    snippets::LcdWiring s;
    for (std::string* text : {&s.portData, &s.bitData, &s.portRS, &s.bitRS, &s.portE, &s.bitE, &s.portRW,
             &s.bitRW, &s.bits, &s.lines, &s.commandUS, &s.dataUS})
        *text = typed(fields.text());
    const std::string copied = snippets::basic::lcdCode(lcdchar::setup(designer, s, include));
    for (std::size_t at = copied.find('\n'); at != std::string::npos; at = copied.find('\n', at + 1))
        if (at == 0 || copied[at - 1] != '\r')
            fail("a copied line does not end in CR LF", copied);
    if (!copied.empty() && !copied.ends_with("\r\n"))
        fail("the copied text does not end in CR LF", copied);
    return 0;
}
