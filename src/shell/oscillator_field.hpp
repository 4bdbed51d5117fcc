// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "shell/entry_field.hpp"

namespace brevant::shell {

// The validation every oscillator field shares: read the text, SetOscillator
// (with the real "Oscillator speed to high" message box over the field's
// window), then show SharedOsc as plain number text. The caller recalculates.
void validateOscillator(EntryField& field);

} // namespace brevant::shell
