// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Kyrlo's window answers as the "cyrillic" request does: a line typed into
// its input box, the ROM picked from its list, and what its codes field and
// length line show and its copy button copies in each format are the
// response's texts and code.

#include "api/respond.hpp"
#include "cyrillic/kyrlo_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Pastes text into the input box once it is open, and presses Enter: the
// keys of a test type only ASCII, a user pastes a Cyrillic line as often.
void whenInputBoxOpens(const QString& text)
{
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            whenInputBoxOpens(text);
            return;
        }
        auto* field = box->findChild<QLineEdit*>();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// Picks an item from the keyboard: the list runs its activation as for a mouse choice.
void choose(QComboBox* list, int index)
{
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

QString qstr(const std::string& text) { return QString::fromStdString(text); }

} // namespace

class KyrloRequests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Settings go to a test location, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Talvik"));
        QCoreApplication::setApplicationName(QStringLiteral("KyrloRequestsTest"));
    }
    void init()
    {
        QSettings().clear();
        window = std::make_unique<kyrlo::KyrloWindow>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void windowIsTheRequest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rom"); // 0 Cyrillic, 1 European A02
        QTest::newRow("Cyrillic ROM, a greeting") << QStringLiteral("Привет, мир!") << 0;
        QTest::newRow("Cyrillic ROM, Ё and signs") << QStringLiteral("Ёлка №5 «Ура» €") << 0;
        QTest::newRow("A02 ROM, a greeting") << QStringLiteral("Привет, мир!") << 1;
        QTest::newRow("A02 ROM, Latin with accents") << QStringLiteral("Café über") << 1;
        QTest::newRow("Cyrillic ROM, Latin only") << QStringLiteral("LCD 16x2") << 0;
    }
    void windowIsTheRequest()
    {
        QFETCH(QString, text);
        QFETCH(int, rom);
        auto* romList = window->findChild<QComboBox*>(QStringLiteral("cRom"));
        auto* formats = window->findChild<QComboBox*>(QStringLiteral("cFormat"));
        choose(romList, rom);
        whenInputBoxOpens(text);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cInput")), Qt::LeftButton);

        const nlohmann::json request {
            {"tool", "cyrillic"}, {"text", text.toStdString()}, {"rom", rom == 1 ? "a02" : "cyrillic"}};
        const brevant::api::Response response = brevant::api::respond(request);
        QVERIFY(response.result.has_value());
        const nlohmann::json& texts = response.result->at("texts");
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("tCodes"))->text(),
            qstr(texts.at("codes").get<std::string>()));
        const QString length = window->findChild<QLabel*>(QStringLiteral("lLength"))->text();
        QVERIFY2(length.contains(QStringLiteral("%1 (%2h)")
                                     .arg(response.result->at("length").get<int>())
                                     .arg(qstr(texts.at("length_hex").get<std::string>()))),
            qPrintable(length));

        const char* const names[] = {"list", "c", "basic"};
        for (int format = 0; format < 3; ++format) {
            choose(formats, format);
            QGuiApplication::clipboard()->setText(QStringLiteral("(not copied)"));
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cCopy")), Qt::LeftButton);
            nlohmann::json code = request;
            code["code"] = names[format];
            QCOMPARE(QGuiApplication::clipboard()->text(),
                qstr(brevant::api::respond(code).code.value_or("(no code)")));
        }
    }

private:
    std::unique_ptr<kyrlo::KyrloWindow> window;
};

QTEST_MAIN(KyrloRequests)
#include "window_requests_kyrlo_test.moc"
