// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "shell/entry_field.hpp"
#include "snippets/generate.hpp"
#include "timer/timer_helper.hpp"

#include <QWidget>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;
class QVBoxLayout;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::timer {

// fTimerHelper: the timer helper. Every input event ends in DoCalc, which
// reads the field texts, calls the helper core and shows both counters' lists and
// best matches; when the wanted frequency moves between Hz and KHz it also
// rewrites the delay text and turns the new unit on.
class TimerHelperWindow : public QWidget {
    Q_OBJECT
public:
    explicit TimerHelperWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    // The controls of one counter length's results frame.
    struct ResultColumns {
        QPlainTextEdit* preload = nullptr;
        QPlainTextEdit* prescaler = nullptr;
        QPlainTextEdit* calc = nullptr;
        QPlainTextEdit* err = nullptr;
        QLineEdit* bestPreload = nullptr;
        QLineEdit* bestPrescaler = nullptr;
        QLineEdit* bestErr = nullptr;
    };

    void buildInputs(QVBoxLayout* layout);
    void buildResults(QVBoxLayout* layout);
    void connectInputs();
    void loadStartValues();
    QGroupBox* resultsFrame(int index, const QString& frameName, const QString& caption, const QString& bits);
    static void showPass(const ResultColumns& columns, const helper::PassTexts& pass);

    void DoCalc();
    void onReloadValidated();
    void onDelayValidate();
    // The code of the best match of that counter length.
    snippets::Generated timerCode(
        int counterBits, const devices::Device& device, snippets::Dialect dialect) const;

    shell::EntryField* oscillatorField = nullptr;
    shell::EntryField* reloadField = nullptr;
    shell::EntryField* delayField = nullptr;
    QScrollBar* reloadBar = nullptr;
    QButtonGroup* delayUnitGroup = nullptr; // ids 0 "uSec", 1 "mSec", 2 "Hz", 3 "KHz"

    // Column captions, index 0 for 8 bits and 1 for 16 bits.
    std::array<QLabel*, 2> preloadHeadings {}; // "Preload"
    std::array<QLabel*, 2> prescalerHeadings {}; // "Prescaler"
    std::array<QLabel*, 2> calcHeadings {}; // "Calc"
    std::array<QLabel*, 2> errorHeadings {}; // "Error %"
    std::array<QLabel*, 6> bestCaptions {}; // best-match captions, 0..2 for 8 bits, 3..5 for 16 bits
    std::array<QGroupBox*, 2> bestMatchFrames {}; // "Best match"

    std::array<ResultColumns, 2> results {}; // 8 bits, 16 bits

    // Prescalers the last 16-bit pass accepted; the reload field searches
    // again only if there were some.
    int MatchCount = 0;
    helper::Result last_; // the search the code bar sets up
};

} // namespace brevant::timer
