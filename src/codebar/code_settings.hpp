// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The choice of the device and the dialect that every window's code bar
// generates for. The program makes one (the launcher owns it) and hands it to
// each window it builds, which hands it to its bar; so changing it in one
// window updates every open window: each listens to changed(). It is
// remembered between runs (QSettings). Generic PIC is the default; with it
// every window computes exactly as without a device.

#include "devices/device.hpp"
#include "snippets/code.hpp"

#include <QObject>
#include <QString>

namespace brevant::codebar {

class CodeSettings : public QObject {
    Q_OBJECT
public:
    // Reads the choice remembered by the last run.
    explicit CodeSettings(QObject* parent = nullptr);

    const devices::Device& device() const { return *device_; }
    snippets::Dialect dialect() const { return dialect_; }

    // An unknown name leaves the device as it is and returns false.
    bool setDevice(const QString& name);
    void setDialect(snippets::Dialect dialect);

signals:
    void changed();

private:
    void save() const;

    const devices::Device* device_;
    snippets::Dialect dialect_ = snippets::Dialect::C;
};

} // namespace brevant::codebar
