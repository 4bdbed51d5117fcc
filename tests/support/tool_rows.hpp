// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The rows of a test that goes over every tool window: each tool of the
// registry, built by the registry's factory on the test program's code
// settings, with the test's data of its window found by form name; then the
// test's windows that are not tools.
// A tool without data, and data whose form is neither a tool nor one of the
// other windows (or that repeats a form), still make a row, whose problem
// names the form: so a new tool cannot be left out, and a renamed or removed
// one leaves no row behind.

#include "app/tool_registry.hpp"
#include "support/test_code_settings.hpp"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace brevant::test {

template <class Data> struct WindowRow {
    QString form;
    std::function<QWidget*()> make; // empty when nothing builds the form
    const Data* data; // the test's row of the form, nullptr when it has none
    QString problem; // empty when the row can run, else why it fails
};

// A window that is not a tool, with its factory (About, the launcher).
struct OtherWindow {
    const char* form;
    std::function<QWidget*()> make;
};

// Data has `const char* form`; `what` names what a row gives, for the
// problem text ("Tab cycle"). The rows point into data, which must outlive them.
template <class Data>
std::vector<WindowRow<Data>> windowRows(
    const std::vector<Data>& data, const char* what, const std::vector<OtherWindow>& others = {})
{
    const auto firstRow = [&data](const QString& form) -> const Data* {
        const auto row = std::find_if(
            data.begin(), data.end(), [&form](const Data& d) { return QString::fromLatin1(d.form) == form; });
        return row == data.end() ? nullptr : &*row;
    };
    std::vector<WindowRow<Data>> rows;
    const auto add = [&](const QString& form, const std::function<QWidget*()>& make) {
        const Data* row = firstRow(form);
        rows.push_back({form, make, row,
            row ? QString() : QStringLiteral("%1 has no %2 here").arg(form, QString::fromLatin1(what))});
    };
    for (const app::Tool& tool : app::tools())
        add(tool.form, [&tool] { return tool.make(codeSettings()); });
    for (const OtherWindow& window : others)
        add(QString::fromLatin1(window.form), window.make);
    for (const Data& d : data) {
        const QString form = QString::fromLatin1(d.form);
        if (firstRow(form) != &d)
            rows.push_back(
                {form, {}, &d, QStringLiteral("%1 has a second %2").arg(form, QString::fromLatin1(what))});
        else if (std::none_of(
                     rows.begin(), rows.end(), [&form](const WindowRow<Data>& r) { return r.form == form; }))
            rows.push_back({form, {}, &d,
                QStringLiteral("%1 has a %2, but the registry has no such tool")
                    .arg(form, QString::fromLatin1(what))});
    }
    return rows;
}

} // namespace brevant::test
