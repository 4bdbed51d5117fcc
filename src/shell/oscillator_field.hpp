// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "shell/entry_field.hpp"

namespace brevant::shell {

// The validation every oscillator field shares: read the text, apply the
// oscillator rule (with the real "Oscillator speed to high" message box over
// the field's window when the limit is passed), then show the value as plain
// number text. The caller recalculates.
void validateOscillator(EntryField& field);

// "As now maximum allowed is 64 MHz"
QString oscillatorLimitPrompt();

} // namespace brevant::shell
