// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The baud-rate group of the three serial windows: the "Baudrate" frame (the
// wanted-rate field and "KBaud") beside the "Common baudrate" list. What
// differs between the windows comes in as BaudGroupRules; the group repairs
// the field and emits recalculate() where the window has to run its funnel.

#include "serial/baud_rate.hpp"
#include "shell/entry_field.hpp"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace brevant::serial {

// Everything in which the baud-rate group of one window differs from the others.
struct BaudGroupRules {
    const char* fieldName; // objectName of the baud field
    int maxLength; // 0: no limit
    bool enterMovesToKBaud; // Enter validates, then the focus goes to "KBaud"
    BaudRepair repair;
    bool uncheckBeforeText; // a list selection unchecks "KBaud" before it fills the field
};

BaudGroupRules usartBaudRules();
BaudGroupRules eusartBaudRules();
BaudGroupRules serinSerout2BaudRules();

class BaudRateGroup : public QWidget {
    Q_OBJECT
public:
    explicit BaudRateGroup(const BaudGroupRules& rules, QWidget* parent = nullptr);

    shell::EntryField* field() const { return baudRate_; }
    QCheckBox* kbaudBox() const { return kbaudBox_; }

    bool kbaud() const;
    std::string baudText() const;
    // The wanted rate in baud, read from the field.
    double wantedBaud() const;

    // Selects a list item as the user would, running the selection's steps.
    void selectItem(int index);

    // A rate in baud typed into the field with "KBaud" cleared, then
    // confirmed with Enter.
    void enterRate(const QString& baud);

signals:
    void recalculate();

private:
    void itemSelected(int index);
    void validateBaud();

    BaudGroupRules rules_;
    shell::EntryField* baudRate_ = nullptr; // named BaudRate or tBaud
    QCheckBox* kbaudBox_ = nullptr;
    QComboBox* commonBaudList_ = nullptr;
};

} // namespace brevant::serial
