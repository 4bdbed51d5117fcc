// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The PIC BASIC texts of the serial tools: the register assignments and the
// compiler's hardware-serial DEFINEs of a USART or EUSART set-up, and the one
// DEFINE that the software serial commands need for odd parity. Every line of
// the set-up texts ends in CR LF.

#include "snippets/serial_setup.hpp"

#include <string>

namespace brevant::snippets::basic {

// RCSTA, TXSTA, SPBRG with the baud comment.
std::string usartRegisters(const UsartSetup& setup);

// HSER_RCSTA, HSER_TXSTA, HSER_SPBRG with the baud comment, HSER_CLROERR.
std::string usartDefines(const UsartSetup& setup);

// RCSTA, TXSTA, SPBRG with the baud comment; with BRG16 also SPBRGH and the
// BRG16 bit at its location.
std::string eusartRegisters(const EusartSetup& setup);

// HSER_RCSTA, HSER_TXSTA, HSER_CLROERR, HSER_SPBRG with the baud comment;
// with BRG16 also SPBRGH and the BRG16 bit at its location.
std::string eusartDefines(const EusartSetup& setup);

// SER2_ODD for the Serin2/Serout2 commands, one line without a line break.
std::string serin2OddParity();

} // namespace brevant::snippets::basic
