// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/unit_text.hpp"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringList>

namespace brevant::shell {

namespace {

// Listed for lupdate; each is the word unitWord() gives.
[[maybe_unused]] constexpr const char* UnitWords[] = {
    QT_TRANSLATE_NOOP("Units", "MHz"),
    QT_TRANSLATE_NOOP("Units", "KHz"),
    QT_TRANSLATE_NOOP("Units", "Hz"),
    QT_TRANSLATE_NOOP("Units", "uSec"),
    QT_TRANSLATE_NOOP("Units", "mSec"),
    QT_TRANSLATE_NOOP("Units", "Volt"),
    QT_TRANSLATE_NOOP("Units", "Bit"),
    QT_TRANSLATE_NOOP("Units", "K Ohm"),
    QT_TRANSLATE_NOOP("Units", "Ohm"),
    QT_TRANSLATE_NOOP("Units", "baud"),
};

} // namespace

QString unitText(Unit unit)
{
    // translate() needs null-terminated text, hence the std::string. With no translation loaded Qt
    // gives this English word back, as it does for a word lupdate never saw in UnitWords.
    const std::string word(unitWord(unit));
    return QCoreApplication::translate("Units", word.c_str());
}

QString shownText(const Quantity& quantity)
{
    // Without a number the unit is dropped too, so no lone "MHz" appears.
    if (quantity.number.empty())
        return {};
    return QString::fromStdString(quantity.number) + u' ' + unitText(quantity.unit);
}

void setListText(QPlainTextEdit* list, const std::vector<Quantity>& lines)
{
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(lines.size()));
    // A quantity without a number still adds an empty row, so the rows after it keep their index.
    for (const Quantity& q : lines)
        rows << shownText(q);
    // Replaces the whole text; an empty vector clears the list.
    list->setPlainText(rows.join(u'\n'));
}

} // namespace brevant::shell
