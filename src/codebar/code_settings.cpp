// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "codebar/code_settings.hpp"

#include <QSettings>

namespace brevant::codebar {
namespace {
// Both keys are read in the constructor and written together by save(); renaming one drops the
// choice that was stored under the old name.
const QString DeviceKey = QStringLiteral("code/device");
const QString DialectKey = QStringLiteral("code/dialect");
} // namespace

CodeSettings::CodeSettings(QObject* parent)
    : QObject(parent)
    , device_(&devices::genericDevice())
{
    // A default QSettings finds its store by the application's organization and application names,
    // so those must be set before this object is made.
    const QSettings stored;
    const std::string name = stored.value(DeviceKey).toString().toStdString();
    // A name the table does not know leaves the generic device in place, so device_ always points
    // at a device.
    if (const devices::Lookup found = devices::findDevice(name); found.device != nullptr)
        device_ = found.device;
    if (stored.value(DialectKey).toString() == QLatin1String("asm"))
        dialect_ = snippets::Dialect::Assembly;
}

bool CodeSettings::setDevice(const QString& name)
{
    const devices::Lookup found = devices::findDevice(name.toStdString());
    if (found.device == nullptr)
        return false;
    // Setting the current device again returns true but neither saves nor signals.
    if (found.device != device_) {
        device_ = found.device;
        save();
        emit changed();
    }
    return true;
}

void CodeSettings::setDialect(snippets::Dialect dialect)
{
    if (dialect == dialect_)
        return;
    // The new value is in place before changed() goes out, so a listener that reads dialect() gets
    // it.
    dialect_ = dialect;
    save();
    emit changed();
}

void CodeSettings::save() const
{
    QSettings stored;
    stored.setValue(
        DeviceKey, QString::fromUtf8(device_->name.data(), static_cast<qsizetype>(device_->name.size())));
    stored.setValue(
        DialectKey, dialect_ == snippets::Dialect::Assembly ? QStringLiteral("asm") : QStringLiteral("c"));
}

} // namespace brevant::codebar
