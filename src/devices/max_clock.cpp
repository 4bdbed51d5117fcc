// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "devices/max_clock.hpp"

#include "shell/numtext.hpp"
#include "shell/oscillator.hpp"

#include <array>
#include <string_view>

namespace brevant::devices {

namespace {

// A family of parts that runs at other than its family's default. The pattern is matched against the
// name without "PIC", with an LF (low-voltage) or HV (shunt regulator) part read as its F part, whose
// data sheet it shares: '?' is any one character, '*' any run of them.
struct Exception {
    std::string_view pattern;
    double mhz;
};

// Classic mid-range: DC to 20 MHz (PIC16F627A/628A/648A, PIC16F84A, PIC16F87XA, PIC12F629/675,
// PIC16F88X data sheets, and most of the PIC16C parts), except these.
constexpr std::array ClassicExceptions {
    // PIC16F8X data sheet (PIC16F83, PIC16CR83, PIC16F84, PIC16CR84) and PIC16C84 data sheet: the
    // -10 parts; the 20 MHz part is the later PIC16F84A.
    Exception {"16F83", 10},
    Exception {"16F84", 10},
    Exception {"16CR83", 10},
    Exception {"16CR84", 10},
    Exception {"16C84", 10},
    // PIC12C67X data sheet (PIC12C671/672, PIC12CE673/674).
    Exception {"12C67?", 10},
    Exception {"12CE67?", 10},
    // PIC10(L)F320/322 data sheet.
    Exception {"10F32?", 16},
    // PIC16C745/765 data sheet: a 6 MHz crystal times the 4x PLL the USB clock needs.
    Exception {"16C745", 24},
    Exception {"16C765", 24},
};
constexpr double ClassicDefault = 20;

// Enhanced mid-range: DC to 32 MHz (PIC16(L)F1826/27, PIC12(L)F1822, PIC16(L)F1933, PIC16(L)F1619,
// PIC16(L)F1709 data sheets and the rest of the family), except these.
constexpr std::array EnhancedExceptions {
    // PIC12(L)F1501, PIC16(L)F1503, PIC16(L)F1507 and PIC16(L)F1508/9 data sheets.
    Exception {"12F1501", 20},
    Exception {"16F150?", 20},
    // PIC16(L)F1512/13, PIC16(L)F1516/7/8/9 and PIC16(L)F1526/7 data sheets.
    Exception {"16F151?", 20},
    Exception {"16F152?", 20},
    // PIC16LF1902/3 and PIC16LF1904/6/7 data sheets.
    Exception {"16F190?", 20},
    // PIC16(L)F1454/5/9 data sheet: the USB parts' 48 MHz.
    Exception {"16F145?", 48},
};
constexpr double EnhancedDefault = 32;

// PIC18: DC to 40 MHz (PIC18FXX2, PIC18F2420/2520/4420/4520, PIC18F1220/1320, PIC18F2331/2431/4331/4431
// data sheets and most of the family), except these.
constexpr std::array Pic18Exceptions {
    // PIC18F2455/2550/4455/4550, PIC18F2450/4450 and PIC18F2458/2553/4458/4553 data sheets: full-speed USB.
    Exception {"18F?450", 48},
    Exception {"18F?455", 48},
    Exception {"18F?458", 48},
    Exception {"18F?550", 48},
    Exception {"18F?553", 48},
    // PIC18(L)F13K50/14K50 and PIC18(L)F2X/4XK50 data sheets.
    Exception {"18F??K50", 48},
    // PIC18F46J50, PIC18F47J53 and PIC18F87J50 family data sheets (the J55 parts among the last).
    Exception {"18F??J50", 48},
    Exception {"18F??J53", 48},
    Exception {"18F??J55", 48},
    // PIC18F97J60 family data sheet: 25 MHz times 5/3 by the PLL, the Ethernet module's clock.
    Exception {"18F??J60", 41.667},
    Exception {"18F??J65", 41.667},
    // PIC18FXX20 data sheet (64 and 80 pins): the larger-memory parts at 25 MHz, the 6520/8520 at 40.
    Exception {"18F6620", 25},
    Exception {"18F6720", 25},
    Exception {"18F8620", 25},
    Exception {"18F8720", 25},
    // 16 MHz times the 4x PLL: PIC18F2XK20/4XK20, PIC18(L)F1XK22, PIC18(L)F2X/4XK22,
    // PIC18F87K22 family, PIC18F66K80 family, PIC18F87K90 family, and the K40, K42 and Q parts.
    Exception {"18F??K20", 64},
    Exception {"18F??K22*", 64},
    Exception {"18F??K80", 64},
    Exception {"18F??K90", 64},
    Exception {"18F??K40", 64},
    Exception {"18F??K42", 64},
    Exception {"18F??Q*", 64},
};
constexpr double Pic18Default = 40;

// The whole text against a pattern of '?' and '*'.
bool matches(std::string_view pattern, std::string_view text)
{
    if (pattern.empty())
        return text.empty();
    if (pattern.front() == '*')
        return matches(pattern.substr(1), text) || (!text.empty() && matches(pattern, text.substr(1)));
    return !text.empty() && (pattern.front() == '?' || pattern.front() == text.front())
        && matches(pattern.substr(1), text.substr(1));
}

// "PIC16LF1503" as "16F1503", "PIC12HV615" as "12F615".
std::string patternKey(std::string_view name)
{
    std::string key(name.substr(name.rfind("PIC", 0) == 0 ? 3 : 0));
    if (const std::size_t at = key.find_first_not_of("0123456789");
        at != std::string::npos && (key.compare(at, 2, "LF") == 0 || key.compare(at, 2, "HV") == 0))
        key.replace(at, 2, "F");
    return key;
}

template <std::size_t N>
double lookUp(const std::array<Exception, N>& exceptions, double familyDefault, std::string_view key)
{
    for (const Exception& e : exceptions)
        if (matches(e.pattern, key))
            return e.mhz;
    return familyDefault;
}

} // namespace

double maxClockMHz(const Device& device)
{
    if (device.generic)
        return shell::MaxOsc;
    const std::string key = patternKey(device.name);
    switch (device.family) {
    case Family::ClassicMidRange:
        return lookUp(ClassicExceptions, ClassicDefault, key);
    case Family::EnhancedMidRange:
        return lookUp(EnhancedExceptions, EnhancedDefault, key);
    case Family::Pic18:
        return lookUp(Pic18Exceptions, Pic18Default, key);
    }
    return shell::MaxOsc;
}

std::optional<ClockNote> clockAboveMaximum(const Device& device, double oscMHz)
{
    const double most = maxClockMHz(device);
    if (device.generic || !(oscMHz > most))
        return std::nullopt;
    const std::string mostText = shell::plainText(most);
    return ClockNote {{std::string(device.name), mostText},
        std::string(device.name) + " runs at up to " + mostText + " MHz"};
}

std::string clockNote(const Device& device, double oscMHz)
{
    const std::optional<ClockNote> note = clockAboveMaximum(device, oscMHz);
    return note ? note->text : std::string();
}

} // namespace brevant::devices
