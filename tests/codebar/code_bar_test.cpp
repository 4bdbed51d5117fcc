// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The code bar on a small window of one field, whose builder writes the
// device, the dialect, the choice and the field's text: the device list by
// the keyboard, one choice shared by every open window, the builder's reason
// when it gives no code, and the choice list following the window.

#include "codebar/code_bar.hpp"
#include "codebar/device_dialog.hpp"
#include "support/code_bar_support.hpp"

#include <QListWidget>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

using namespace brevant;
using snippets::Dialect;

namespace {

// The field's text is the set-up; empty, there is nothing to set up. Its
// choices are the field's words, when it offers any. Its bar works on
// settings, the test program's unless it is given others.
class Host : public QWidget {
public:
    explicit Host(bool withChoices = false, codebar::CodeSettings& settings = test::codeSettings())
    {
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("tSetup"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        codebar::CodeSource source {.generate = [this](const devices::Device& device, Dialect dialect,
                                                    int choice) {
            if (field->text().isEmpty())
                return snippets::Generated {std::nullopt, "nothing to set up"};
            const QString code = QStringLiteral("%1 %2 %3 %4\r\n")
                                     .arg(codebar::deviceName(device),
                                         dialect == Dialect::C ? QStringLiteral("C") : QStringLiteral("asm"))
                                     .arg(choice)
                                     .arg(field->text());
            return snippets::Generated {code.toStdString(), {}};
        }};
        if (withChoices) {
            source.choices = [this] { return field->text().split(u' ', Qt::SkipEmptyParts); };
            source.choiceName = QStringLiteral("Word");
        }
        codebar::addCodeBar(layout, settings, source);
    }
    QLineEdit* field = nullptr;
};

QComboBox* combo(QWidget& w, const char* name) { return w.findChild<QComboBox*>(QString::fromLatin1(name)); }

} // namespace

class CodeBarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::useTestCodeSettings(); }
    void cleanup() { test::useTestCodeSettings(); }

    // Typing filters in any case, the arrow keys go on into the list, Enter
    // picks what the list marks; Esc leaves the device as it was.
    void deviceListByKeyboard()
    {
        Host host;
        QVERIFY(test::showActive(host));
        QCOMPARE(host.findChild<QLabel*>(QStringLiteral("lblDevice"))->text(), QStringLiteral("Generic PIC"));

        test::chooseDevice(host, QStringLiteral("pic16F628a"));
        QCOMPARE(codebar::deviceName(test::codeSettings().device()), QStringLiteral("PIC16F628A"));
        QCOMPARE(host.findChild<QLabel*>(QStringLiteral("lblDevice"))->text(), QStringLiteral("PIC16F628A"));

        QStringList matches; // in the list's order
        for (const devices::Device& device : devices::allDevices())
            if (codebar::deviceName(device).contains(QStringLiteral("18F45")))
                matches << codebar::deviceName(device);
        QVERIFY(matches.size() >= 3);
        QString focusedAfterDown;
        test::whenDeviceListOpens([&focusedAfterDown](QDialog& dialog) {
            auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("tDeviceFilter"));
            QTest::keyClicks(filter, QStringLiteral("18f45"));
            QTest::keyClick(filter, Qt::Key_Down);
            focusedAfterDown = dialog.focusWidget()->objectName();
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        test::click(host.findChild<QPushButton*>(QStringLiteral("cmdDevice")));
        QCOMPARE(focusedAfterDown, QStringLiteral("lstDevices"));
        QCOMPARE(codebar::deviceName(test::codeSettings().device()), matches[2]);

        bool stillOpen = true;
        test::whenDeviceListOpens([&stillOpen](QDialog& dialog) {
            auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("tDeviceFilter"));
            QTest::keyClicks(filter, QStringLiteral("16f877a"));
            QTest::keyClick(filter, Qt::Key_Escape);
            stillOpen = dialog.isVisible();
        });
        test::click(host.findChild<QPushButton*>(QStringLiteral("cmdDevice")));
        QVERIFY(!stillOpen);
        QCOMPARE(codebar::deviceName(test::codeSettings().device()), matches[2]);
    }

    // A filter that matches no name: a line says so and names the nearest,
    // which become the list's only lines (in italics, the closest marked), so
    // Enter, or Down and Enter, takes one; a filter that matches again brings
    // back the table's lines. Through the code bar, Enter takes the closest.
    void deviceListOffersTheNearest()
    {
        QStringList nearest;
        for (const std::string_view name : devices::nearestDevices("27q43"))
            nearest << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        QVERIFY(nearest.size() >= 2);
        const auto shownLines = [](const QListWidget& list) {
            QStringList shown;
            for (int i = 0; i < list.count(); ++i)
                if (!list.item(i)->isHidden())
                    shown << list.item(i)->text();
            return shown;
        };

        for (const auto& [downs, picked] : {std::pair {0, 0}, std::pair {1, 1}}) {
            codebar::DeviceDialog dialog(devices::genericDevice());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("tDeviceFilter"));
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstDevices"));
            auto* noMatch = dialog.findChild<QLabel*>(QStringLiteral("lblDeviceNoMatch"));
            QVERIFY(noMatch->isHidden());
            QTest::keyClicks(filter, QStringLiteral("27q43"));
            QVERIFY(!noMatch->isHidden());
            QCOMPARE(noMatch->text(),
                QStringLiteral("No device matches “27q43”; nearest: ") + nearest.join(QStringLiteral(", ")));
            QCOMPARE(shownLines(*list), nearest);
            QVERIFY(list->item(0)->font().italic());
            QCOMPARE(list->currentItem()->text(), nearest[0]);
            QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("cmdDeviceOK"))->isEnabled());
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
            QCOMPARE(codebar::deviceName(*dialog.chosen()), nearest[picked]);
        }

        codebar::DeviceDialog dialog(devices::genericDevice());
        auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("tDeviceFilter"));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstDevices"));
        filter->setText(QStringLiteral("27q43"));
        filter->setText(QStringLiteral("27"));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lblDeviceNoMatch"))->isHidden());
        QStringList matches;
        for (const devices::Device& device : devices::allDevices())
            if (codebar::deviceName(device).contains(QStringLiteral("27")))
                matches << codebar::deviceName(device);
        QCOMPARE(shownLines(*list), matches);
        QCOMPARE(list->count(), static_cast<int>(devices::allDevices().size()));
        QCOMPARE(list->currentItem()->text(), matches[0]);

        Host host;
        QVERIFY(test::showActive(host));
        test::chooseDevice(host, QStringLiteral("27q43"));
        QCOMPARE(codebar::deviceName(test::codeSettings().device()), nearest[0]);
    }

    // A choice in one window's bar shows in every open window's bar, goes
    // into what each copies, and is remembered.
    void everyOpenWindowFollowsOneChoice()
    {
        Host first;
        Host second;
        first.field->setText(QStringLiteral("one"));
        second.field->setText(QStringLiteral("two"));
        QVERIFY(test::showActive(first));
        QVERIFY(test::showActive(second));

        test::chooseDialect(first, Dialect::Assembly);
        test::chooseDevice(second, QStringLiteral("12f675"));
        QCOMPARE(combo(second, "cboDialect")->currentText(), QStringLiteral("Assembly"));
        QCOMPARE(first.findChild<QLabel*>(QStringLiteral("lblDevice"))->text(), QStringLiteral("PIC12F675"));
        QCOMPARE(test::copiedCode(first), std::optional(QStringLiteral("PIC12F675 asm 0 one\r\n")));
        QCOMPARE(test::copiedCode(second), std::optional(QStringLiteral("PIC12F675 asm 0 two\r\n")));

        const QSettings stored;
        QCOMPARE(stored.value(QStringLiteral("code/device")).toString(), QStringLiteral("PIC12F675"));
        QCOMPARE(stored.value(QStringLiteral("code/dialect")).toString(), QStringLiteral("asm"));
        const codebar::CodeSettings nextRun;
        QCOMPARE(codebar::deviceName(nextRun.device()), QStringLiteral("PIC12F675"));
        QCOMPARE(nextRun.dialect(), Dialect::Assembly);
    }

    // A bar follows the settings it is given and no others: a choice made on
    // other settings leaves the bars of these as they are.
    void barsFollowTheSettingsTheyAreGiven()
    {
        codebar::CodeSettings other;
        QVERIFY(other.setDevice(QStringLiteral("Generic PIC")));
        Host ours;
        Host theirs(false, other);
        ours.field->setText(QStringLiteral("one"));
        theirs.field->setText(QStringLiteral("two"));
        QVERIFY(test::showActive(ours));
        QVERIFY(test::showActive(theirs));

        test::chooseDevice(theirs, QStringLiteral("12f675"));
        test::chooseDialect(theirs, Dialect::Assembly);
        QCOMPARE(codebar::deviceName(other.device()), QStringLiteral("PIC12F675"));
        QCOMPARE(ours.findChild<QLabel*>(QStringLiteral("lblDevice"))->text(), QStringLiteral("Generic PIC"));
        QCOMPARE(combo(ours, "cboDialect")->currentText(), QStringLiteral("C"));
        QCOMPARE(test::copiedCode(ours), std::optional(QStringLiteral("Generic PIC C 0 one\r\n")));
        QCOMPARE(test::copiedCode(theirs), std::optional(QStringLiteral("PIC12F675 asm 0 two\r\n")));
    }

    // Without code the bar says why and Copy code is disabled; the window's
    // change brings the code back, and the bar follows it unasked.
    void noCodeShowsTheReason()
    {
        Host host;
        QVERIFY(test::showActive(host));
        QCOMPARE(test::codeStatus(host), QStringLiteral("nothing to set up"));
        QVERIFY(!test::copiedCode(host));

        test::retype(host.field, QStringLiteral("x = 1"));
        QCOMPARE(test::codeStatus(host), QString());
        QCOMPARE(test::copiedCode(host), std::optional(QStringLiteral("Generic PIC C 0 x = 1\r\n")));
    }

    // The choice list is what the window offers now; the picked line keeps
    // its place while the list keeps its length.
    void choicesFollowTheWindow()
    {
        Host host(true);
        host.field->setText(QStringLiteral("a b c"));
        QVERIFY(test::showActive(host));
        QComboBox* choices = combo(host, "cboCodeChoice");
        QCOMPARE(choices->count(), 3);
        choices->setFocus(Qt::TabFocusReason);
        QTest::keyClick(choices, Qt::Key_Down);
        QTest::keyClick(choices, Qt::Key_Down);
        QCOMPARE(test::copiedCode(host), std::optional(QStringLiteral("Generic PIC C 2 a b c\r\n")));

        host.field->setText(QStringLiteral("a b d")); // as a recalculation rewrites a result
        QCOMPARE(choices->currentText(), QStringLiteral("d"));
        host.field->setText(QStringLiteral("a"));
        QCOMPARE(choices->count(), 1);
        QCOMPARE(test::copiedCode(host), std::optional(QStringLiteral("Generic PIC C 0 a\r\n")));
    }
};

QTEST_MAIN(CodeBarTest)
#include "code_bar_test.moc"
