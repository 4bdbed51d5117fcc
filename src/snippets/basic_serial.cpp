// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "snippets/basic_serial.hpp"

#include "shell/numtext.hpp"

namespace brevant::snippets::basic {

namespace {

// Builds the PIC BASIC lines that set up a serial port, either as register assignments or as
// compiler DEFINEs. Each set-up function gathers finished lines in one string; the divider values
// and the parts of the baud comment come ready from the set-up, so no rate is worked out here. The
// fixed texts carry their own blanks, so changing the width of one line means adjusting its
// neighbours.
std::string line(std::string text) { return text.append(shell::CrLf); }

// "9600 Baud @ 20MHz, 0.16%"
std::string comment(const BaudComment& c)
{
    // The flag changes only the unit's name, so baudText must already hold the number in that
    // unit.
    return c.baudText + (c.kbaud ? " KBaud @ " : " Baud @ ") + c.oscText + "MHz, " + c.errorText;
}

// The value, the blanks after it and the comment mark take `width`
// characters before "' ", so that the comments of all values line up.
std::string valueAndGap(int value, int width)
{
    // The width must be no less than what digitCount returns: a negative difference would become a
    // huge unsigned count and the string constructor would throw. With width 4 and a count of 3
    // for 129, one blank follows the value, level with a line holding $90.
    return shell::plainText(value)
        + std::string(static_cast<std::size_t>(width - shell::digitCount(value, 3)), ' ') + "' ";
}

} // namespace

std::string usartRegisters(const UsartSetup& s)
{
    std::string text = line("RCSTA = $90 ' Enable serial port & continuous receive");
    text += line(
        s.brgh ? "TXSTA = $24 ' Enable transmit, BRGH = 1" : "TXSTA = $20 ' Enable transmit, BRGH = 0");
    text += line("SPBRG = " + valueAndGap(s.spbrg, 4) + comment(s.comment));
    return text;
}

std::string usartDefines(const UsartSetup& s)
{
    std::string text = line("DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive");
    text += line(s.brgh ? "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1"
                        : "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0");
    text += line("DEFINE HSER_SPBRG " + valueAndGap(s.spbrg, 4) + comment(s.comment));
    text += line("DEFINE HSER_CLROERR 1 ' Clear overflow automatically");
    return text;
}

std::string eusartRegisters(const EusartSetup& s)
{
    std::string text = line("RCSTA = $90   ' Enable serial port & continuous receive");
    text += line(
        s.brgh ? "TXSTA = $24   ' Enable transmit, BRGH = 1" : "TXSTA = $20   ' Enable transmit, BRGH = 0");
    text += line("SPBRG = " + valueAndGap(s.spbrg(), 6) + comment(s.comment));
    // With BRG16 off the baud generator counts with SPBRG alone, so SPBRGH needs no line.
    if (s.brg16) {
        text += line("SPBRGH = " + shell::plainText(s.spbrgh()));
        text += line(s.brg16Location + " = 1 ' Enable 16 bit baudrate generator");
    }
    return text;
}

std::string eusartDefines(const EusartSetup& s)
{
    std::string text = line("DEFINE HSER_RCSTA 90h ' Enable serial port & continuous receive");
    text += line(s.brgh ? "DEFINE HSER_TXSTA 24h ' Enable transmit, BRGH = 1"
                        : "DEFINE HSER_TXSTA 20h ' Enable transmit, BRGH = 0");
    text += line("DEFINE HSER_CLROERR 1 ' Clear overflow automatically");
    if (!s.brg16) // the 8-bit line keeps one blank, whatever the value's width
        return text + line("DEFINE HSER_SPBRG " + shell::plainText(s.spbrg()) + " ' " + comment(s.comment));
    text += line("DEFINE HSER_SPBRG " + valueAndGap(s.spbrg(), 4) + comment(s.comment));
    text += line("SPBRGH = " + shell::plainText(s.spbrgh()));
    // Nine blanks level this mark with the DEFINE lines when the location has nine characters: 9 +
    // 4 + 9 = 22.
    text += line(s.brg16Location + " = 1         ' Enable 16 bit baudrate generator");
    return text;
}

std::string serin2OddParity() { return "DEFINE SER2_ODD 1 ' Set odd parity mode"; }

} // namespace brevant::snippets::basic
