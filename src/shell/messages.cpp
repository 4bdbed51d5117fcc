// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/messages.hpp"

#include "shell/form_widgets.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace brevant::shell {
namespace {

constexpr auto Context = "brevant::shell::Messages";

struct MessageText {
    std::string_view id;
    const char* text;
};

// One line per id: web/build.mjs reads this table for the pages, so each
// entry stays on one line in this form.
// clang-format off
constexpr MessageText Messages[] = {
    {"no-module", QT_TRANSLATE_NOOP("brevant::shell::Messages", "%1 has no %2")},
    {"lacks", QT_TRANSLATE_NOOP("brevant::shell::Messages", "%1 lacks %2")},
    {"no-16-bit-timer0", QT_TRANSLATE_NOOP("brevant::shell::Messages", "%1 has no 16-bit Timer0")},
    {"timer1-prescaler", QT_TRANSLATE_NOOP("brevant::shell::Messages", "not available with Timer1 (prescaler up to 1:8)")},
    {"no-such-prescaler", QT_TRANSLATE_NOOP("brevant::shell::Messages", "no prescaler 1:%1")},
    {"not-timer2-type", QT_TRANSLATE_NOOP("brevant::shell::Messages", "%1 is not a Timer2-type timer (2, 4 or 6)")},
    {"not-a-timer-prescaler", QT_TRANSLATE_NOOP("brevant::shell::Messages", "1:%1 is not a %2 prescaler of %3")},
    {"not-a-postscaler", QT_TRANSLATE_NOOP("brevant::shell::Messages", "1:%1 is not a postscaler (1:1 .. 1:16)")},
    {"period-above-8-bits", QT_TRANSLATE_NOOP("brevant::shell::Messages", "%1 = %2 does not fit 8 bits")},
    {"no-brg16", QT_TRANSLATE_NOOP("brevant::shell::Messages", "BRG16 is not on %1")},
    {"no-character", QT_TRANSLATE_NOOP("brevant::shell::Messages", "No character is drawn")},
    {"no-low-range", QT_TRANSLATE_NOOP("brevant::shell::Messages", "%1: its %2 has no low range of 16 steps")},
    {"clock-above-maximum", QT_TRANSLATE_NOOP("brevant::shell::Messages", "%1 runs at up to %2 MHz")},
};
// clang-format on

// The arguments that are words rather than names or numbers: the modules a
// device may lack. Register, timer and device names stay as they are.
constexpr const char* Words[] = {
    QT_TRANSLATE_NOOP("brevant::shell::Messages", "CCP1 PWM"),
    QT_TRANSLATE_NOOP("brevant::shell::Messages", "A/D converter with ADCS clock bits"),
    QT_TRANSLATE_NOOP("brevant::shell::Messages", "comparator voltage reference"),
    QT_TRANSLATE_NOOP("brevant::shell::Messages", "DAC"),
    QT_TRANSLATE_NOOP("brevant::shell::Messages", "32-step CVRCON"),
    QT_TRANSLATE_NOOP("brevant::shell::Messages", "8-bit DAC"),
};

QString shownArg(const std::string& arg)
{
    const bool word
        = std::any_of(std::begin(Words), std::end(Words), [&](const char* w) { return arg == w; });
    return word ? QCoreApplication::translate(Context, arg.c_str()) : qtext(arg);
}

} // namespace

QString shownMessage(std::string_view id, const std::vector<std::string>& args, const std::string& english)
{
    const auto* found = std::find_if(
        std::begin(Messages), std::end(Messages), [&](const MessageText& m) { return m.id == id; });
    if (found == std::end(Messages))
        return qtext(english);
    QString text = QCoreApplication::translate(Context, found->text);
    for (const std::string& arg : args)
        text = text.arg(shownArg(arg));
    return text;
}

} // namespace brevant::shell
