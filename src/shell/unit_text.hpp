// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// A core's quantities as a window shows them: the number as the core wrote
// it (always with "."), the unit in the window's language (context "Units",
// the English word its source).

#include "shell/quantity.hpp"

#include <QString>

#include <vector>

class QPlainTextEdit;

namespace brevant::shell {

// "мкс" for Unit::uSec in a Russian window, "uSec" in an English one.
QString unitText(Unit unit);

// The number, a blank and the unit's text; empty for an empty number.
QString shownText(const Quantity& quantity);

// One quantity a row, as setListText shows a core's list.
void setListText(QPlainTextEdit* list, const std::vector<Quantity>& lines);

} // namespace brevant::shell
