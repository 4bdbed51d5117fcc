// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "baudtable/baud_table.hpp"
#include "shell/entry_field.hpp"

#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace brevant::codebar {
class CodeSettings;
}

namespace brevant::shell {
class ShownTable;
}

namespace brevant::baudtable {

// fBaudTable: two panels over the baud table core.
//   "Rate table"      the oscillator and the device; one row per standard rate, a generator
//                     value and an error per mode of the device, the best
//                     mode marked; copy as tab-separated text, save as CSV.
//                     A double-click, Enter or the context menu on a row
//                     asks for that rate in the USART or EUSART window.
//   "Crystal finder"  the rates needed and the largest error; the common
//                     clocks that give them all, best first. Built when it
//                     is first shown.
class BaudTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit BaudTableWindow(codebar::CodeSettings& settings, QWidget* parent = nullptr);

    // The device whose generator modes both panels use; the window follows
    // the program-wide device of the code bars, which its Device… button sets.
    void setDevice(const devices::Device& device);

signals:
    // A row was chosen: its rate wants the EUSART window (the row's best mode
    // has BRG16 = 1) or the USART window, with the oscillator and the rate as
    // texts to type into them.
    void rateChosen(bool eusart, const QString& oscMHz, const QString& baud);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    codebar::CodeSettings& settings_; // the program's, handed over by whoever builds the window
    QWidget* buildRatePanel();
    void buildFinderPanel();
    void connectInputs();
    void CalcTable();
    void CalcCrystals();
    void openRow(int row);
    void showRowMenu(const QPoint& at);
    static QString bestText(const std::string& shown);
    std::vector<std::vector<std::string>> tableCells() const;
    void copyTable();
    void saveCsv();

    const devices::Device* device_ = nullptr;
    std::vector<Mode> modes_;
    Result table_;

    QTabWidget* panelTabs_ = nullptr;
    shell::EntryField* oscillatorField_ = nullptr;
    QPushButton* deviceButton_ = nullptr;
    QLabel* deviceLabel_ = nullptr;
    shell::ShownTable* rateCells_ = nullptr;
    shell::ShownTable* crystalCells_ = nullptr;
    QWidget* finderPanel_ = nullptr;

    QTableView* rateTable_ = nullptr;
    QPushButton* copyTableButton_ = nullptr;
    QPushButton* saveCsvButton_ = nullptr;
    std::vector<QCheckBox*> rateBoxes_; // one per standard rate
    shell::EntryField* maxErrorField_ = nullptr;
    QTableView* crystalTable_ = nullptr;
    QLabel* foundLabel_ = nullptr;
    QLabel* maxClockLabel_ = nullptr;
};

} // namespace brevant::baudtable
