// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The comparator page's Vdd check and table, as the window's CalcVref shows
// them:
//
//   cvrefValidVdd(text)      whether the Vdd field's text is taken
//   cvrefTable(text, high)   {lowRange, highRange, table}: both spans, each
//                            {number, unit} (quantity_val.hpp), and the
//                            sixteen voltages of the range (lines joined by
//                            "\n", as the window's list shows them)
//   cvrefCodes()             the fixed column "0000" to "1111", the same way

#include "api/table_text.hpp"
#include "comparator/vref_calc.hpp"
#include "quantity_val.hpp"
#include "shell/numtext.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;
namespace comparator = brevant::comparator;

std::string shown(const std::string& lines)
{
    return brevant::api::joined(brevant::api::listLines(lines), "\n");
}

bool validVdd(const std::string& text) { return comparator::validVdd(text); }

val table(const std::string& text, bool high)
{
    const comparator::Texts t = comparator::texts(comparator::calculate({
        .vdd = brevant::shell::readNumber(text),
        .range = high ? comparator::Range::High : comparator::Range::Low,
    }));
    val out = val::object();
    out.set("lowRange", brevant::web::quantityVal(t.lowRange));
    out.set("highRange", brevant::web::quantityVal(t.highRange));
    out.set("table", shown(t.table));
    return out;
}

std::string codes() { return shown(comparator::cvrCodes()); }

} // namespace

EMSCRIPTEN_BINDINGS(brevant_cvref)
{
    emscripten::function("cvrefValidVdd", &validVdd);
    emscripten::function("cvrefTable", &table);
    emscripten::function("cvrefCodes", &codes);
}
