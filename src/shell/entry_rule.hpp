// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What typing a character into a numeric entry field does, for every front
// end: a whole-number field takes digits; a decimal field also one point, as
// long as the text outside the selection (what typing keeps) holds none, and
// takes a typed "," as that point, since keyboards with a decimal comma type
// one on the keypad. Every other character is refused. Pasting is not typing:
// a pasted text is not filtered.

#include <optional>
#include <string_view>

namespace brevant::shell {

enum class EntryKind { Whole, Decimal };

// The character typing `typed` puts in place of the selection (or at the
// caret): the digit itself, "." for "." and ",", or nothing when refused.
// `outsideSelection` is the field's text without the selected part, in UTF-8
// (only its points matter).
std::optional<char> typedCharacter(EntryKind kind, std::string_view outsideSelection, char32_t typed);

} // namespace brevant::shell
