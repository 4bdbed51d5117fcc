// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/character_set_file.hpp"

#include "shell/form_widgets.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace brevant::lcdchar {
namespace {

// Loads and saves the designer's set files, and keeps beside them a recovery copy in the
// application data folder and a list of recent paths in QSettings. open and saveAs wrap the static
// readSet and writeSet: only on success do they make the path the current file and move it to the
// head of the recent list. The recovery copy goes through writeSet directly, so it touches
// neither.
const QString RecentKey = QStringLiteral("lcdchar/recentFiles");
constexpr int RecentCount = 8;

} // namespace

CharacterSetFile::Outcome CharacterSetFile::readText(const QString& path, std::string& text)
{
    // A FIFO or a device would block or never end: only a regular file is read.
    const QFileInfo info(path);
    // A missing file gets past this test; QFile::open then fails and gives the system's own
    // reason.
    if (info.exists() && !info.isFile())
        return {Fault::NotAFile, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Fault::CannotOpen, file.errorString()};
    if (file.size() > static_cast<qint64>(MaxSetFileBytes))
        return {Fault::TooLarge, {}};
    text = file.readAll().toStdString();
    return {};
}

CharacterSetFile::Outcome CharacterSetFile::readSet(const QString& path, CharacterSet& set)
{
    std::string text;
    if (Outcome read = readText(path, text); !read)
        return read;
    SetReading reading = readCharacterSet(text);
    if (!reading.set)
        return {Fault::NotASet, shell::qtext(reading.error)};
    // Reached only after the whole text has been accepted, so a failed read leaves the caller's
    // set as it was.
    set = *reading.set;
    return {};
}

CharacterSetFile::Outcome CharacterSetFile::writeSet(const QString& path, const CharacterSet& set)
{
    QSaveFile file(path);
    const std::string text = writeCharacterSet(set);
    // QSaveFile writes to a temporary file and replaces the target at commit. A failed or short
    // write ends the chain before commit, so the old file stays.
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
        && file.commit();
    if (!saved)
        return {Fault::CannotSave, file.errorString()};
    return {};
}

CharacterSetFile::Outcome CharacterSetFile::open(const QString& path, CharacterSet& set)
{
    Outcome read = readSet(path, set);
    if (read) {
        path_ = path;
        remember(path);
    }
    return read;
}

CharacterSetFile::Outcome CharacterSetFile::saveAs(const QString& path, const CharacterSet& set)
{
    Outcome written = writeSet(path, set);
    if (written) {
        path_ = path;
        remember(path);
    }
    return written;
}

QString CharacterSetFile::recoveryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/last-character-set.") + QLatin1String(SetFileSuffix);
}

bool CharacterSetFile::hasRecovery() { return QFileInfo::exists(recoveryPath()); }

void CharacterSetFile::writeRecovery(const CharacterSet& set)
{
    QDir().mkpath(QFileInfo(recoveryPath()).path());
    (void)writeSet(recoveryPath(), set);
}

QStringList CharacterSetFile::recent() { return QSettings().value(RecentKey).toStringList(); }

void CharacterSetFile::remember(const QString& path)
{
    QSettings settings;
    QStringList files = settings.value(RecentKey).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known file to the front without a double. With eight
    // entries, a new path makes nine and the last one goes.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > RecentCount)
        files.removeLast();
    settings.setValue(RecentKey, files);
}

} // namespace brevant::lcdchar
