// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The code bar under a tool window's own controls: the device ("Device…"
// opens the list of the table's devices), the dialect (C or assembly), what to
// generate where the window offers a choice, and "Copy code", which puts the
// window's set-up code for that device and dialect on the clipboard. When the
// window's builder gives no code, the bar shows its reason and Copy code is
// disabled; when the window's oscillator is above the device's maximum, it
// says that ("PIC16F628A runs at up to 20 MHz").
//
// The device and the dialect are the CodeSettings the bar is given, the
// program's one: a change in one window's bar shows in every open window's bar. The bar follows its
// window by itself: once the window is shown, any change of the window's
// fields, lists, options or check boxes asks the window's builder again.

#include "devices/device.hpp"
#include "snippets/code.hpp"
#include "snippets/generate.hpp"

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;

namespace brevant::codebar {

class CodeSettings;

struct CodeSource {
    // The window's code: its core's set-up through the tool's builder.
    // `choice` is the index of what the choice list shows (0 without one).
    std::function<snippets::Generated(const devices::Device& device, snippets::Dialect dialect, int choice)>
        generate;
    // What the window offers to generate, read again after each change of
    // the window (the PWM lines follow the results); none: no choice list.
    std::function<QStringList()> choices {};
    QString choiceName {}; // the choice list's accessible name, "Prescaler line"
    // The window's oscillator in MHz, as its core computes from it: above the
    // device's maximum, the bar says so under it (Copy code stays enabled, the
    // code is right for that clock). None: a window without an oscillator.
    std::function<double()> oscillatorMHz {};
};

class CodeBar : public QGroupBox {
    Q_OBJECT
public:
    // narrow lays the controls out in two rows, for a window that is not wide
    // enough for one.
    CodeBar(CodeSettings& settings, CodeSource source, bool narrow, QWidget* parent = nullptr);

    // Asks the window's builder again and shows what it gives.
    void refresh();
    // Shows choice index of the window's choice list, as a pick in the list
    // would (a window whose result list can be chosen from follows it so).
    void setChoice(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followWindow();
    void copyCode();
    void updateChoices();

    CodeSettings& settings_;
    CodeSource source_;
    QPushButton* deviceButton_ = nullptr;
    QLabel* deviceLabel_ = nullptr;
    QComboBox* dialectList_ = nullptr;
    QComboBox* choiceList_ = nullptr; // only where the window offers a choice
    QPushButton* copyCodeButton_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    bool following_ = false;
};

// The bar's "Device…" button on its own, for a window whose results follow
// the device but that has no code to copy (the baud table): it opens the list
// of the table's devices, marked at the settings' device, and makes the
// chosen one the settings' device.
QPushButton* deviceButton(CodeSettings& settings);

// Adds the bar at the end of a window's vertical layout; call it once the
// window's own controls are in place, before its size is fixed. The bar's
// controls come after the window's in the Tab order.
CodeBar* addCodeBar(QBoxLayout* layout, CodeSettings& settings, CodeSource source);

} // namespace brevant::codebar
