// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The messages the Qt-free code gives as an id with arguments (a code
// builder's reason, the note that the clock is above the device's maximum),
// in the window's language: the id's English text, with %1, %2 ... for the
// arguments, through tr(), and each argument that is a word of ours (a module's
// name) translated too. The English texts are kept in one table in
// messages.cpp; the pages read the same table.

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace brevant::shell {

// The message in the window's language; english (the Qt-free code's own
// text) for an id the table lacks.
QString shownMessage(std::string_view id, const std::vector<std::string>& args, const std::string& english);

} // namespace brevant::shell
