// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The list of every device of the table, for the code bar's "Device…"
// button. Typing in the filter field keeps the names that contain the typed
// text (in any case: "16f877" finds PIC16F877A); the arrow keys move from the
// filter into the list; Enter picks the device the list marks, Esc cancels.
// When the filter matches no name, a line above the list says so and the list
// offers the nearest names instead (in italics, the closest first and marked).

#include "devices/device.hpp"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace brevant::codebar {

// "PIC16F877A", as the list and the code bar show it.
QString deviceName(const devices::Device& device);

class DeviceDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with `current` marked in the list.
    explicit DeviceDialog(const devices::Device& current, QWidget* parent = nullptr);

    // The device the list marks; nullptr when the filter leaves none.
    const devices::Device* chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);
    void offerNearest(const QString& wanted);

    QLineEdit* filter_ = nullptr;
    QLabel* noMatch_ = nullptr;
    QListWidget* list_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace brevant::codebar
