// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The designer's character-set file (docs/character-set.md): a JSON object
// with the format name and version, the eight characters (their row bytes,
// description and alias) and the display's wiring and timing texts.
//
// writeCharacterSet gives the text the designer saves; readCharacterSet
// takes nothing it would not write: any fault gives one message naming what
// is wrong and no set at all.

#include "snippets/lcd_setup.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brevant::lcdchar {

inline constexpr const char* SetFormatName = "brevant-lcd-character-set";
inline constexpr int SetFormatVersion = 1;
inline constexpr const char* SetFileSuffix = "lcdset";
// Larger files are refused unread.
inline constexpr std::size_t MaxSetFileBytes = 1 << 20;
// A description or alias holds what its field holds.
inline constexpr std::size_t MaxSlotText = 20;
// A wiring text holds what a line field holds.
inline constexpr std::size_t MaxSettingText = 32767;

// The characters and the wiring; includeWiring is not part of the file (a
// read set has it true, as a copy with "Include LCD Defines" ticked).
using CharacterSet = snippets::LcdSetup;

std::string writeCharacterSet(const CharacterSet& set);

struct SetReading {
    std::optional<CharacterSet> set;
    std::string error; // empty exactly when set holds a value
};
SetReading readCharacterSet(std::string_view text);

// Characters (not bytes) of a UTF-8 text.
std::size_t utf8Length(std::string_view text);

} // namespace brevant::lcdchar
