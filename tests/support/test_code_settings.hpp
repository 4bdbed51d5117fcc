// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The code bars' settings of a test program: one, shared by every window the
// program builds, as the launcher shares its own among the windows it opens.
// It reads what the last run remembered on first use: a test that wants a
// clean start calls useTestCodeSettings() (code_bar_support.hpp) first.

#include "codebar/code_settings.hpp"

namespace brevant::test {

inline codebar::CodeSettings& codeSettings()
{
    static codebar::CodeSettings settings;
    return settings;
}

} // namespace brevant::test
