// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// PIC BASIC for a character display: the LCD DEFINEs of its wiring, LCDOUT
// lines that load the custom characters, and CON lines naming their codes.

#include "snippets/lcd_setup.hpp"

#include <string>

namespace brevant::snippets::basic {

// "$" and two upper-case hexadecimal digits: "$00" .. "$FF".
std::string hexByte(int value);

// ", $0E, $11, ..." for the rows, top row first: the data of an LCDOUT line.
std::string lcdRowData(const std::array<int, LcdCharacterRows>& rows);

// "LCDOUT $FE, $40" + 8 * character: the Set CGRAM Address command that
// points the display at the character's first row.
std::string lcdLoadCommand(int character);

// The whole text: the setup block (only with includeWiring), the definition
// block of the drawn characters and the constant block of the characters
// with an alias. Every line ends in CR LF, each block with an empty line, and
// a block without lines is left out with its heading. The comments stand in
// fixed columns, so only texts of the usual widths line them up.
std::string lcdCode(const LcdSetup& setup);

} // namespace brevant::snippets::basic
