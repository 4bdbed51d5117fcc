// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What brevant-calc prints for --code is what the window copies for the same
// inputs: the window is driven as a user would, the program is run as a
// script would, and the two texts are compared byte for byte.

#include "serial/usart_window.hpp"
#include "support/code_bar_support.hpp"
#include "support/window_fixture.hpp"

#include <QClipboard>
#include <QProcess>

namespace {

// Runs the built executable and returns its output. A failed start, a run over ten seconds or a
// nonzero exit status comes back as a bracketed text with the error stream, so the caller's
// comparison fails and shows the reason.
QString program(const QStringList& args)
{
    QProcess calc;
    calc.start(QStringLiteral(BREVANT_CALC), args);
    if (!calc.waitForFinished(10000) || calc.exitCode() != 0)
        return QStringLiteral("(brevant-calc failed: %1)")
            .arg(QString::fromUtf8(calc.readAllStandardError()));
    return QString::fromUtf8(calc.readAllStandardOutput());
}

QString copiedBy(QWidget& window, const char* button)
{
    // The placeholder replaces what an earlier copy left, so a button that copies nothing cannot
    // pass on old text.
    QGuiApplication::clipboard()->setText(QStringLiteral("(not copied)"));
    brevant::test::click(window.findChild<QPushButton*>(QString::fromLatin1(button)));
    return QGuiApplication::clipboard()->text();
}

} // namespace

// QObject has to be the first base, as moc requires. The fixture supplies open, close, find and
// window.
class UsartCopies : public QObject, brevant::test::WindowFixture<brevant::serial::UsartWindow> {
    Q_OBJECT
private slots:
    void initTestCase() { brevant::test::useTestCodeSettings(); }
    void init()
    {
        // Qt Test calls this before each test function and each data row, so each one starts from
        // a new entry of 18.432 MHz and 19200 baud. These divide evenly: 18.432 MHz / (16 * 19200)
        // - 1 = 59.
        open();
        brevant::test::retype(find("fOSC"), QStringLiteral("18.432"));
        QTest::keyClick(find("fOSC"), Qt::Key_Return);
        brevant::test::retype(find("BaudRate"), QStringLiteral("19200"));
        QTest::keyClick(find("BaudRate"), Qt::Key_Return);
    }
    void cleanup()
    {
        close();
        // The device and dialect chosen by one row must not carry over to the next.
        brevant::test::useTestCodeSettings();
    }

    void basicTextsAreTheCopyButtons()
    {
        const QStringList common {"usart", "--osc", "18.432", "--baud", "19200", "--code"};
        QCOMPARE(program(common + QStringList {"basic-registers"}), copiedBy(*window, "cCopyRegister"));
        QCOMPARE(program(common + QStringList {"basic"}), copiedBy(*window, "CopyClip"));
    }

    void codeIsTheCodeBars_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("assembly");
        QTest::newRow("C, 16F877A") << "16f877a" << false;
        QTest::newRow("assembly, 18F4520") << "18f4520" << true;
        QTest::newRow("assembly, 16F1829") << "16f1829" << true;
    }
    void codeIsTheCodeBars()
    {
        QFETCH(QString, device);
        QFETCH(bool, assembly);
        brevant::test::chooseDevice(*window, device);
        brevant::test::chooseDialect(
            *window, assembly ? brevant::snippets::Dialect::Assembly : brevant::snippets::Dialect::C);
        const std::optional<QString> copied = brevant::test::copiedCode(*window);
        // Without code there is no copied text, and the optional must hold one before it is
        // dereferenced below.
        QVERIFY(copied.has_value());
        QCOMPARE(program({"usart", "--osc", "18.432", "--baud", "19200", "--code", assembly ? "asm" : "c",
                     "--device", device}),
            *copied);
    }
};

int main(int argc, char* argv[])
{
    // Widgets and the clipboard need the application object, so it is made before the test object
    // and outlives it.
    QApplication app(argc, argv);
    UsartCopies usart;
    return QTest::qExec(&usart, argc, argv);
}

#include "cli_window_test.moc"
