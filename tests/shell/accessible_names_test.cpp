// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/form_widgets.hpp"
#include "shell/tool_windows.hpp"

#include "support/ui_support.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace shell = brevant::shell;
using brevant::shell::EntryField;

// A window with the kinds of controls the calculators are built from, each
// in the frame arrangement that decides its name.
class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all the tests, which only read the window. Each control gets an object name
    // because the data rows look it up by that name alone.
    void initTestCase()
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        // Puts the controls into a new captioned frame and the frame into the window. Adding a
        // widget to a layout that is set on a parent reparents it, so everything built here ends
        // up owned by the window.
        auto add = [layout](const QString& caption, std::initializer_list<QWidget*> controls) {
            QGroupBox* box = shell::frame(caption + QStringLiteral("Frame"), caption);
            auto* inner = new QVBoxLayout(box);
            for (QWidget* control : controls)
                inner->addWidget(control);
            layout->addWidget(box);
            return box;
        };

        add(QStringLiteral("OSC(MHz)"), {shell::entry(EntryField::Kind::Decimal, QStringLiteral("tOSC"))});
        auto* scroll = new QScrollBar(Qt::Horizontal);
        scroll->setObjectName(QStringLiteral("scrollpreload"));
        add(QStringLiteral("Pre-Load (decimal)"),
            {shell::entry(EntryField::Kind::Whole, QStringLiteral("tPreLoad")), scroll});

        auto* port = new QComboBox;
        port->setObjectName(QStringLiteral("cPort"));
        // This has to come before lineEdit(), which returns null while the combo box is not
        // editable.
        port->setEditable(true);
        port->lineEdit()->setObjectName(QStringLiteral("cPortText"));
        auto* kbaud = new QCheckBox(QStringLiteral("KBaud"));
        kbaud->setObjectName(QStringLiteral("cKBaud"));
        auto* named = shell::entry(EntryField::Kind::Whole, QStringLiteral("tNamed"));
        // Set before the field goes into its frame, so the row for tNamed can show that the
        // caption "Port & bit" does not replace it.
        named->setAccessibleName(QStringLiteral("Delay in uSec"));
        // In a group box title a single & marks the mnemonic and && stands for one ampersand, so
        // the expected name is "Port & bit".
        add(QStringLiteral("&Port && bit"),
            {port, kbaud, named, shell::resultField(QStringLiteral("tResult"))});

        auto* count = new QSpinBox;
        count->setObjectName(QStringLiteral("sCount"));
        // The spin box makes its line edit itself and keeps the accessor protected, so the edit is
        // fetched as a child.
        count->findChild<QLineEdit*>()->setObjectName(QStringLiteral("sCountText"));
        auto* notes = new QPlainTextEdit;
        notes->setObjectName(QStringLiteral("tNotes"));
        notes->verticalScrollBar()->setObjectName(QStringLiteral("tNotesBar"));
        QGroupBox* inner = shell::frame(QStringLiteral("InnerFrame"), QStringLiteral("Inner"));
        auto* innerLayout = new QVBoxLayout(inner);
        innerLayout->addWidget(shell::entry(EntryField::Kind::Whole, QStringLiteral("tInner")));
        // The inner frame sits inside the outer one, which gives tInner two captioned ancestors;
        // its row expects the nearer.
        add(QStringLiteral("Outer"), {count, notes, inner});

        // A group of its own inside a frame, like the common baud-rate group.
        auto* group = new QWidget;
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(shell::entry(EntryField::Kind::Decimal, QStringLiteral("tBaud")));
        // The direct parent of tBaud is a plain widget without a caption, so its name has to come
        // from further up than one level.
        add(QStringLiteral("Baudrate"), {group});

        layout->addWidget(shell::entry(EntryField::Kind::Whole, QStringLiteral("tLoose")));
        // Comes last so that it gets the finished window, with every control already in its place.
        shell::fixSizeAndCentre(window.get());
    }
    void cleanupTestCase() { window.reset(); }

    // The name a screen reader announces; controls with a caption of their
    // own, read-only results and parts of other controls keep an empty one.
    void accessibleName_data()
    {
        // The first column is an object name, the second the exact accessibleName() expected. An
        // empty string there is a demand too: the control must have been given no name.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry field in its frame") << "tOSC"
                                                  << "OSC(MHz)";
        QTest::newRow("field and scroll bar share the frame") << "tPreLoad"
                                                              << "Pre-Load (decimal)";
        QTest::newRow("scroll bar") << "scrollpreload"
                                    << "Pre-Load (decimal)";
        QTest::newRow("list, mnemonic dropped, && kept") << "cPort"
                                                         << "Port & bit";
        QTest::newRow("spin box") << "sCount"
                                  << "Outer";
        QTest::newRow("editable text area") << "tNotes"
                                            << "Outer";
        QTest::newRow("nearest frame wins") << "tInner"
                                            << "Inner";
        QTest::newRow("inside a group within the frame") << "tBaud"
                                                         << "Baudrate";
        QTest::newRow("check box speaks its caption") << "cKBaud" << QString();
        QTest::newRow("a given name is kept") << "tNamed"
                                              << "Delay in uSec";
        QTest::newRow("read-only result left alone") << "tResult" << QString();
        QTest::newRow("outside any frame") << "tLoose" << QString();
        // The last three rows are parts that Qt makes inside a combo box, a spin box and a text
        // area. They lie within a captioned frame as well, yet only the control around them may
        // carry the caption.
        QTest::newRow("list's own line edit") << "cPortText" << QString();
        QTest::newRow("spin box's own line edit") << "sCountText" << QString();
        QTest::newRow("text area's scroll bar") << "tNotesBar" << QString();
    }
    void accessibleName()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto* widget = window->findChild<QWidget*>(control);
        // findChild() searches all levels and returns null for an unknown name; stopping here
        // reports that name instead of crashing on the next line.
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(widget->accessibleName(), name);
    }

    // What is announced: the frame's caption for the field, the check box's
    // own caption for the check box.
    void spokenName()
    {
        // The two get their speech by different ways: tBaud has an accessible name, while cKBaud
        // has an empty one, so Qt's own interface for check boxes must supply the caption.
        for (const auto& [control, spoken] :
            {std::pair {"tBaud", "Baudrate"}, std::pair {"cKBaud", "KBaud"}}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(
                window->findChild<QWidget*>(QString::fromLatin1(control)));
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(spoken));
        }
    }

private:
    std::unique_ptr<QWidget> window;
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
