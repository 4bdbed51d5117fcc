// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "lcdchar/character_set.hpp"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace brevant::lcdchar {

// The designer's files: the character set it has open (read and written as
// character_set.hpp has it), the recovery copy a closed designer leaves, and
// the recent files. The window words every message; a fault here says only
// what went wrong.
class CharacterSetFile {
public:
    enum class Fault { None, CannotOpen, NotAFile, TooLarge, NotASet, CannotSave };
    struct Outcome {
        Fault fault = Fault::None;
        QString reason; // the system's or the reader's words for CannotOpen, NotASet, CannotSave
        explicit operator bool() const { return fault == Fault::None; }
    };

    // The whole text of a regular file of at most MaxSetFileBytes.
    static Outcome readText(const QString& path, std::string& text);
    // A character-set file read and checked.
    static Outcome readSet(const QString& path, CharacterSet& set);
    static Outcome writeSet(const QString& path, const CharacterSet& set);

    // The file Save writes: empty until a set is opened or saved as a file.
    const QString& path() const { return path_; }
    Outcome open(const QString& path, CharacterSet& set);
    Outcome saveAs(const QString& path, const CharacterSet& set);

    // Where a closed designer leaves its last set.
    static QString recoveryPath();
    static bool hasRecovery();
    static void writeRecovery(const CharacterSet& set);

    // The recently opened or saved files, the latest first.
    static QStringList recent();
    static void remember(const QString& path);

private:
    QString path_;
};

} // namespace brevant::lcdchar
