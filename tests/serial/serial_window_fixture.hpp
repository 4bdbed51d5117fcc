// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// What the USART and EUSART window tests check alike, on top of the shared
// window fixture: pasted negative rates and result fields wide enough for
// their longest texts.

#include "support/shown_whole.hpp"
#include "support/ui_support.hpp"
#include "support/window_fixture.hpp"

#include <QLineEdit>
#include <QStringList>

namespace brevant::serial::testing {

template <class W> class SerialWindowFixture : public brevant::test::WindowFixture<W> {
protected:
    using brevant::test::WindowFixture<W>::find;
    using brevant::test::WindowFixture<W>::text;
    using brevant::test::WindowFixture<W>::window;

    // The columns of a table of pasted negative values: the field pasted into,
    // the key that takes it over, the field's repaired text, and one result.
    static void pastedNegativeColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("repaired");
        QTest::addColumn<QString>("resultName");
        QTest::addColumn<QString>("result");
    }

    // Pastes "-9600" into the row's field, takes it over with the row's key,
    // and compares the repaired text and the result.
    void checkPastedNegative()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QString, repaired);
        QFETCH(QString, resultName);
        QFETCH(QString, result);
        brevant::test::paste(find(name), QStringLiteral("-9600"));
        QTest::keyClick(find(name), Qt::Key(key));
        QCOMPARE(text(name), repaired);
        QCOMPARE(text(resultName), result);
    }

    // Every read-only result field whose text is wider than the field, by
    // name; empty when each shows its whole text.
    QStringList clippedResults() const
    {
        QStringList clipped;
        for (const QLineEdit* result : window->template findChildren<QLineEdit*>())
            if (result->isReadOnly() && !brevant::test::showsWhole(result))
                clipped << result->objectName() + ": " + result->text();
        return clipped;
    }
};

} // namespace brevant::serial::testing
