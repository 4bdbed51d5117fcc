// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/entry_rule.hpp"

namespace brevant::shell {

std::optional<char> typedCharacter(EntryKind kind, std::string_view outsideSelection, char32_t typed)
{
    if (typed >= U'0' && typed <= U'9')
        return static_cast<char>(typed);
    // A second point would make a number the field's reader stops at.
    if ((typed == U'.' || typed == U',') && kind == EntryKind::Decimal
        && outsideSelection.find('.') == std::string_view::npos)
        return '.';
    return std::nullopt;
}

} // namespace brevant::shell
