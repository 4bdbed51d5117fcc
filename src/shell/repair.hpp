// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What validating an entry field bound to a scroll bar gives: the field's
// replacement text, if it needs one, and where its bar goes.

#include <optional>
#include <string>

namespace brevant::shell {

struct Repair {
    std::optional<std::string> text; // replacement text of the field, if any
    int scrollPosition = 0; // where the field's scroll bar goes
};

} // namespace brevant::shell
