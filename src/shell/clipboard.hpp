// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace brevant::shell {

// Every copy button: the clipboard is cleared, then the whole text (lines
// joined by CR LF, as the snippet builders make them) is set at once.
void putOnClipboard(const std::string& text);

} // namespace brevant::shell
