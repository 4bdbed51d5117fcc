// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lcdchar/char_designer.hpp"

#include <array>
#include <string>

namespace brevant::lcdchar {

// The texts of the "LCD settings" lists and fields, as shown.
struct LcdSettings {
    std::string portData;
    std::string bitData;
    std::string portRS;
    std::string bitRS;
    std::string portE;
    std::string bitE;
    std::string portRW; // empty: the R/W line is not wired, so BitRW is not written
    std::string bitRW;
    std::string bits;
    std::string lines;
    std::string commandUS;
    std::string dataUS;
};

// The clipboard text of "Copy results to clipboard": the LCD setup DEFINEs
// (only with includeDefines), the LCDOUT lines of the drawn slots and the CON
// lines of the slots with an alias. Every line ends in CR LF, each block with
// an empty line, and a block without lines is left out with its heading. All
// texts are copied as they are; with fixed comment columns, only values of the
// usual widths line the comments up.
std::string copyClipText(
    bool includeDefines, const LcdSettings& settings, const std::array<SlotLines, SlotCount>& slots);

} // namespace brevant::lcdchar
