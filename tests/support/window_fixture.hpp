// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The set-up every window test shares: a window of type W built anew and
// shown active for each test function, and its controls found by object name.
//
//   class UsartWindowTest : public QObject, brevant::test::WindowFixture<UsartWindow> {
//       Q_OBJECT
//   private slots:
//       void init() { open(); }
//       void cleanup() { close(); }
//       void someTest() { retype(find("BaudRate"), "9600"); QCOMPARE(text("trSPBRG"), "129"); }
//   };

#include "support/test_code_settings.hpp"
#include "support/ui_support.hpp"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>
#include <type_traits>

namespace brevant::test {

template <class W> class WindowFixture {
protected:
    // Builds the window (on the test program's code settings, when it has a
    // code bar) and waits until it is active, so focus and Tab work.
    void open()
    {
        if constexpr (std::is_constructible_v<W, codebar::CodeSettings&>)
            window = std::make_unique<W>(codeSettings());
        else
            window = std::make_unique<W>();
        if (!showActive(*window))
            qFatal("the window under test did not become active");
    }
    void close() { window.reset(); }

    // The control called name; a missing one ends the test run, since every
    // later check would only repeat that it is missing.
    template <class T = QLineEdit> T* find(const QString& name) const
    {
        T* control = window->template findChild<T*>(name);
        if (control == nullptr)
            qFatal("no control %s of the expected type", qPrintable(name));
        return control;
    }

    // The text a line field or a list shows.
    QString text(const QString& name) const
    {
        if (auto* list = window->template findChild<QPlainTextEdit*>(name))
            return list->toPlainText();
        return find<QLineEdit>(name)->text();
    }

    std::unique_ptr<W> window;
};

} // namespace brevant::test
