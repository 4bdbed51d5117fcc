// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/settings_place.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace brevant::shell {
namespace {

// The old places are Qt's own for an empty organisation name, so they are
// asked of Qt under that name rather than spelt out for each system.
QString oldDataFolder()
{
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QString());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(organization);
    return folder;
}

// The old settings are moved, not copied: a user who later deletes the new
// file to start afresh should not get the old values back on the next start,
// and nothing is left under a folder named "Unknown Organization".
void adoptSettings()
{
    QSettings current;
    if (!current.allKeys().isEmpty())
        return;
    QSettings old(QString(), QCoreApplication::applicationName());
    const QStringList keys = old.allKeys();
    if (keys.isEmpty())
        return;
    for (const QString& key : keys)
        current.setValue(key, old.value(key));
    current.sync();
    if (current.status() != QSettings::NoError)
        return; // not written: the old ones stay for the next start
    old.clear();
    old.sync();
    const QFileInfo oldFile(old.fileName());
    if (oldFile.isFile() && QFile::remove(oldFile.filePath()))
        QDir().rmdir(oldFile.path()); // only when nothing else is in it
}

// The data folder holds plain files (the recovery copy); each is moved
// (QFile::rename copies across file systems), and the old folder goes when
// it is empty. Moved for the reason the settings are.
void adoptData()
{
    const QString newFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString oldFolder = oldDataFolder();
    if (oldFolder.isEmpty() || newFolder.isEmpty() || QFileInfo(oldFolder) == QFileInfo(newFolder))
        return;
    const QDir old(oldFolder);
    const QStringList files = old.entryList(QDir::Files | QDir::Hidden);
    if (files.isEmpty() || !QDir(newFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        || !QDir().mkpath(newFolder))
        return;
    for (const QString& name : files)
        QFile::rename(old.filePath(name), QDir(newFolder).filePath(name));
    QDir().rmdir(oldFolder);
}

} // namespace

void adoptOldSettings()
{
    adoptSettings();
    adoptData();
}

} // namespace brevant::shell
