// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/settings_place.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The files as earlier releases left them, written as text, not through the
// code under test.
const QByteArray OldConf = "[code]\ndevice=PIC16F628A\ndialect=asm\n\n"
                           "[lcdchar]\nrecentFiles=/home/a/one.lcdset, /home/a/two.lcdset\n";
const QByteArray OldRecovery = "{\"characters\": []}\n";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& text)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

} // namespace

class SettingsPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        // Before the first QSettings: Qt reads the settings root once.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
        QCoreApplication::setOrganizationName(QString::fromLatin1(brevant::shell::OrganizationName));
        QCoreApplication::setApplicationName(QStringLiteral("Talvik Brevant"));
    }

    void init()
    {
        QVERIFY(QDir(config()).removeRecursively() && QDir(data()).removeRecursively());
        QVERIFY(QDir().mkpath(config()) && QDir().mkpath(data()));
    }

    // Both old places taken over into the new ones, the old ones gone; a
    // second start finds nothing to do and changes nothing.
    void oldPlacesTakenOver()
    {
        writeFile(oldConf(), OldConf);
        writeFile(oldData() + QStringLiteral("/last-character-set.lcdset"), OldRecovery);

        brevant::shell::adoptOldSettings();
        {
            const QSettings settings;
            QCOMPARE(
                QFileInfo(settings.fileName()).absoluteFilePath(), QFileInfo(newConf()).absoluteFilePath());
            QCOMPARE(settings.value(QStringLiteral("code/device")).toString(), QStringLiteral("PIC16F628A"));
            QCOMPARE(settings.value(QStringLiteral("code/dialect")).toString(), QStringLiteral("asm"));
            QCOMPARE(settings.value(QStringLiteral("lcdchar/recentFiles")).toStringList(),
                (QStringList {QStringLiteral("/home/a/one.lcdset"), QStringLiteral("/home/a/two.lcdset")}));
        }
        QCOMPARE(readFile(newData() + QStringLiteral("/last-character-set.lcdset")), OldRecovery);
        QVERIFY(!QFileInfo::exists(config() + QStringLiteral("/Unknown Organization")));
        QVERIFY(!QFileInfo::exists(oldData()));

        const QByteArray conf = readFile(newConf());
        const QDateTime written = QFileInfo(newConf()).lastModified();
        brevant::shell::adoptOldSettings();
        QCOMPARE(readFile(newConf()), conf);
        QCOMPARE(QFileInfo(newConf()).lastModified(), written);
        QCOMPARE(QDir(newData()).entryList(QDir::Files),
            QStringList {QStringLiteral("last-character-set.lcdset")});
    }

    // A new place that holds something already is left as it is, and so is
    // the old place it would have been taken from.
    void newPlacesKept()
    {
        writeFile(oldConf(), OldConf);
        writeFile(oldData() + QStringLiteral("/last-character-set.lcdset"), OldRecovery);
        const QByteArray newConfText = "[code]\ndevice=PIC18F4550\n";
        writeFile(newConf(), newConfText);
        writeFile(newData() + QStringLiteral("/last-character-set.lcdset"), "{}\n");

        brevant::shell::adoptOldSettings();
        QCOMPARE(readFile(newConf()), newConfText);
        QVERIFY(!QSettings().contains(QStringLiteral("code/dialect")));
        QCOMPARE(readFile(newData() + QStringLiteral("/last-character-set.lcdset")), QByteArray("{}\n"));
        QCOMPARE(readFile(oldConf()), OldConf);
        QCOMPARE(readFile(oldData() + QStringLiteral("/last-character-set.lcdset")), OldRecovery);
    }

    // Each place on its own: old settings with no old data, and old data
    // beside new settings; nothing old makes nothing new.
    void eachPlaceOnItsOwn()
    {
        brevant::shell::adoptOldSettings();
        QVERIFY(!QFileInfo::exists(newConf()));
        QVERIFY(!QFileInfo::exists(newData()));

        writeFile(oldConf(), OldConf);
        brevant::shell::adoptOldSettings();
        QCOMPARE(QSettings().value(QStringLiteral("code/device")).toString(), QStringLiteral("PIC16F628A"));
        QVERIFY(!QFileInfo::exists(newData()));

        writeFile(oldData() + QStringLiteral("/last-character-set.lcdset"), OldRecovery);
        brevant::shell::adoptOldSettings();
        QCOMPARE(readFile(newData() + QStringLiteral("/last-character-set.lcdset")), OldRecovery);
    }

private:
    QString config() const { return root.filePath(QStringLiteral("config")); }
    QString data() const { return root.filePath(QStringLiteral("data")); }
    QString oldConf() const { return config() + QStringLiteral("/Unknown Organization/Talvik Brevant.conf"); }
    QString newConf() const { return config() + QStringLiteral("/Talvik/Talvik Brevant.conf"); }
    QString oldData() const { return data() + QStringLiteral("/Talvik Brevant"); }
    QString newData() const { return data() + QStringLiteral("/Talvik/Talvik Brevant"); }

    QTemporaryDir root;
};

QTEST_GUILESS_MAIN(SettingsPlaceTest)
#include "settings_place_test.moc"
