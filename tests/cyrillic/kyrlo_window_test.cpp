// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_window.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs answer on the input box as soon as it is open.
void whenInputBoxOpens(const std::function<void(QInputDialog*)>& answer)
{
    QTimer::singleShot(0, [answer] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
            answer(box);
        else
            whenInputBoxOpens(answer);
    });
}

} // namespace

class KyrloWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = new kyrlo::KyrloWindow;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        codes = window->findChild<QLineEdit*>(QStringLiteral("tCodes"));
        length = window->findChild<QLabel*>(QStringLiteral("lLength"));
        button = window->findChild<QPushButton*>(QStringLiteral("cInput"));
        QVERIFY(codes && length && button);
    }
    void cleanup() { delete window; }

    void startState()
    {
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Duzoraze"));
        QCOMPARE(length->text(), QStringLiteral("Длина строки"));
        QCOMPARE(button->text(), QStringLiteral("ВВОД"));
        QCOMPARE(codes->text(),
            QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
        QVERIFY(window->font().bold());
        QCOMPARE(window->font().pointSizeF(), 12.0);
        QCOMPARE(codes->font().pointSizeF(), 9.75);
    }

    void click_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("codesText");
        QTest::addColumn<QString>("lengthText");
        QTest::newRow("Privet") << QStringLiteral("Привет") << true
                                << QStringLiteral("0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF, ")
                                << QStringLiteral("Длина строки - 6 (6h) символов");
        // Characters, not UTF-16 units: the emoji is one character.
        QTest::newRow("EmojiIsOneCharacter") << QStringLiteral("Ь😀") << true << QStringLiteral("0x62, 0x3F, ")
                                             << QStringLiteral("Длина строки - 2 (2h) символов");
        QTest::newRow("EmptyEntry") << QString() << true << QString()
                                    << QStringLiteral("Длина строки - 0 (0h) символов");
        QTest::newRow("CancelIgnoresTypedText") << QStringLiteral("Привет") << false << QString()
                                                << QStringLiteral("Длина строки - 0 (0h) символов");
    }
    void click()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QString prompt, title, entry;
        whenInputBoxOpens([&](QInputDialog* box) {
            prompt = box->labelText();
            title = box->windowTitle();
            entry = box->textValue();
            auto* field = box->findChild<QLineEdit*>();
            // Cyrillic has no key code of its own: the text comes as the key's text.
            if (!typed.isEmpty())
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, typed, Qt::NoModifier);
            QTest::keyClick(field, accepted ? Qt::Key_Return : Qt::Key_Escape);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(prompt, QStringLiteral("Введите строку"));
        QCOMPARE(title, QStringLiteral("Kyrlo"));
        QCOMPARE(entry, QString());
        QTEST(codes->text(), "codesText");
        QTEST(length->text(), "lengthText");
    }

    // Each click starts afresh: the second text replaces the first one's codes.
    void secondClickReplaces()
    {
        for (const QString& typed : {QStringLiteral("Ъыь"), QStringLiteral("Ok")}) {
            whenInputBoxOpens([typed](QInputDialog* box) {
                box->setTextValue(typed);
                box->accept();
            });
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(codes->text(), QStringLiteral("0x4F, 0x6B, "));
        QCOMPARE(length->text(), QStringLiteral("Длина строки - 2 (2h) символов"));
    }

    // A long line keeps every code: six characters each, past a line edit's default limit.
    void longTextKeepsEveryCode()
    {
        const QString typed(6000, u'a');
        whenInputBoxOpens([typed](QInputDialog* box) {
            box->setTextValue(typed);
            box->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(codes->text().size(), 6000 * 6);
        QVERIFY(codes->text().endsWith(QStringLiteral("0x61, 0x61, ")));
        QCOMPARE(length->text(), QStringLiteral("Длина строки - 6000 (1770h) символов"));
    }

private:
    kyrlo::KyrloWindow* window = nullptr;
    QLineEdit* codes = nullptr;
    QLabel* length = nullptr;
    QPushButton* button = nullptr;
};

QTEST_MAIN(KyrloWindowTest)
#include "kyrlo_window_test.moc"
