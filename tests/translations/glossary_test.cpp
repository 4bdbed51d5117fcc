// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Every Russian and German .ts file against translations/glossary.md: a text
// whose English source holds a term is translated with the glossary's word
// for it, and no translation uses a word the glossary rules out.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What one language's cell asks for. words() fills either forms or control, not both, while shown
// holds the cell's items in both cases. For a control, check() later builds its own form from the
// translation it looks up.
struct Words {
    std::vector<QRegularExpression> forms;
    QStringList shown; // the forms as written, for the message of a fault
    std::optional<QString> control; // "{K Ohm}": the translation of that source in the same context
};

// One row of the table. The ruled-out patterns and their Shown lists run in parallel: check()
// finds a fault with pattern i and prints text i, so both must come from the same items in the
// same order. An empty where means the term holds in every window.
struct Term {
    QString name;
    QStringList where;
    std::vector<QRegularExpression> english;
    Words russian, german;
    std::vector<QRegularExpression> notRussian, notGerman;
    QStringList notRussianShown, notGermanShown;
};

struct Message {
    QString context, source;
    QStringList translations; // one, or one per plural form
};

enum class Language { Russian, German };

// One phrase of a cell: `*` any letters, whole words only, a small first
// letter also matches a capital, `^`/`$` tie it to the ends of the text.
QRegularExpression phrase(QString text)
{
    // Both marks are read before either is cut off. "^Open$" leaves "Open" and ends as the pattern
    // ^Open$, which matches a text of just that word.
    const bool start = text.startsWith(u'^');
    const bool end = text.endsWith(u'$');
    if (start)
        text.remove(0, 1);
    if (end)
        text.chop(1);
    QString pattern;
    bool first = true; // the first letter, also after a leading `*` ("*baudrat*": Baudrate)
    for (const QChar c : std::as_const(text)) {
        if (c == u'*') {
            pattern += QStringLiteral("\\w*");
            continue;
        }
        // Matching is case-sensitive, so a phrase written with a capital wants that capital:
        // "Кбод" does not match "кбод", while "кбод" becomes [кК]бод and matches both. A
        // lower-case letter needs no escaping inside the brackets.
        if (first && c.isLower())
            pattern += u'[' + QString(c) + c.toUpper() + u']';
        else
            pattern += QRegularExpression::escape(QString(c));
        first = false;
    }
    // Lookarounds rather than \b, because a phrase may end in a character that is no letter: after
    // "расч." a \b would demand a letter next, while (?!\w) just forbids one. "заполнени*" becomes
    // (?<!\w)[зЗ]аполнени\w*(?!\w).
    pattern = (start ? QStringLiteral("^") : QStringLiteral("(?<!\\w)")) + pattern
        + (end ? QStringLiteral("$") : QStringLiteral("(?!\\w)"));
    // Without this option \w covers ASCII letters alone, so `*` would not take in Cyrillic endings
    // or umlauts, and the word edges would not see them either.
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// Splits a cell at its semicolons and drops blank items, so "^calc$; calc *" gives two phrases and
// an empty cell gives none.
QStringList cellItems(const QString& cell)
{
    QStringList items;
    for (const QString& item : cell.split(u';'))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

// Keeps the order and number of the items; check() relies on this to name a ruled-out phrase by
// its index.
std::vector<QRegularExpression> phrases(const QStringList& items)
{
    std::vector<QRegularExpression> all;
    for (const QString& item : items)
        all.push_back(phrase(item));
    return all;
}

Words words(const QString& cell)
{
    Words w;
    w.shown = cellItems(cell);
    // The braces count as a control's name just when they enclose the cell's single item:
    // "{KBaud}" gives "KBaud". Beside other items they would be matched as literal text.
    if (w.shown.size() == 1 && w.shown[0].startsWith(u'{') && w.shown[0].endsWith(u'}'))
        w.control = w.shown[0].mid(1, w.shown[0].size() - 2);
    else
        w.forms = phrases(w.shown);
    return w;
}

// The rows of the table after its |---| line; a row that cannot be read is a fault.
std::vector<Term> readGlossary(const QString& text, QStringList& faults)
{
    std::vector<Term> terms;
    bool inTable = false;
    for (const QString& line : text.split(u'\n')) {
        const QString row = line.trimmed();
        // Any line that is not a row ends the table, so a further table is read only after a |---
        // line of its own. Header rows are skipped because they come before that line.
        if (!row.startsWith(u'|')) {
            inTable = false;
            continue;
        }
        if (row.startsWith(QLatin1String("|---"))) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        QStringList cells = row.split(u'|');
        // The split leaves an empty part before the first bar and one after the last, so a full
        // row has 9 parts and 7 cells. A row without its closing bar loses its last cell here and
        // is reported as a fault.
        cells = cells.mid(1, cells.size() - 2);
        if (cells.size() != 7) {
            faults << QStringLiteral("glossary row without 7 cells: %1").arg(row);
            continue;
        }
        Term term;
        term.name = cells[0].trimmed();
        for (const QString& w : cells[1].split(u','))
            if (!w.trimmed().isEmpty())
                term.where << w.trimmed();
        term.english = phrases(cellItems(cells[2]));
        term.russian = words(cells[3]);
        term.german = words(cells[4]);
        term.notRussianShown = cellItems(cells[5]);
        term.notGermanShown = cellItems(cells[6]);
        term.notRussian = phrases(term.notRussianShown);
        term.notGerman = phrases(term.notGermanShown);
        // "Where" and the two ruled-out cells may be empty; the others may not. The row is kept
        // even so, and the tests stop on a non-empty fault list before they use the terms.
        if (term.name.isEmpty() || term.english.empty()
            || (term.russian.shown.isEmpty() || term.german.shown.isEmpty()))
            faults << QStringLiteral("glossary row without a term, its English or its words: %1").arg(row);
        terms.push_back(std::move(term));
    }
    return terms;
}

// Reads the file as a stream: the last context name seen applies to the messages after it, and a
// message is stored when its translation has been read, so its source has to come first. language
// is left as it was if there is no TS element.
std::vector<Message> readTs(const QString& xml, QString& language)
{
    std::vector<Message> messages;
    QXmlStreamReader reader(xml);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("TS")) {
            language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message {context, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Taken before the loop below moves the reader on, since the attributes belong to the
            // current element.
            const QString type = reader.attributes().value(QLatin1String("type")).toString();
            // A text with %n has one translation per plural form, each shown on its own.
            QString text;
            QStringList forms;
            // Runs to the closing translation tag; the atEnd() test stops it when the XML breaks
            // off. readElementText() consumes a numerusform's own end tag, so its text does not
            // land in text as well.
            while (!(reader.readNext() == QXmlStreamReader::EndElement
                       && reader.name() == QLatin1String("translation"))
                && !reader.atEnd()) {
                if (reader.isCharacters())
                    text += reader.text();
                else if (reader.isStartElement() && reader.name() == QLatin1String("numerusform"))
                    forms << reader.readElementText();
            }
            // With plural forms, text holds just the white space between them and is dropped.
            message.translations = forms.isEmpty() ? QStringList {text} : forms;
            // Entries marked so are no longer in the program's sources. Unfinished ones are kept
            // and checked.
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                messages.push_back(message);
        }
    }
    return messages;
}

bool inWindow(const Term& term, const QString& context)
{
    if (term.where.isEmpty())
        return true;
    // The part after the last "::", so "x::Serin" is compared as "Serin"; a context without "::"
    // is compared whole.
    const QString window = context.section(QStringLiteral("::"), -1);
    return term.where.contains(window);
}

// Gives the first match, and of a plural text its first form. A missing text and an empty
// translation both come back empty, and check() reports them alike.
QString translationOf(const std::vector<Message>& messages, const QString& context, const QString& source)
{
    for (const Message& m : messages)
        if (m.context == context && m.source == source)
            return m.translations.value(0);
    return {};
}

// Puts each message to each term of its window in two separate tests: the right word is wanted
// only where the source holds the term, but a ruled-out word is a fault whatever the source says.
QStringList check(const std::vector<Term>& terms, const std::vector<Message>& messages, Language language)
{
    QStringList faults;
    for (const Message& m : messages) {
        for (const Term& term : terms) {
            if (!inWindow(term, m.context))
                continue;
            const Words& want = language == Language::Russian ? term.russian : term.german;
            // Copies, because a control's translation may replace them for this message.
            std::vector<QRegularExpression> forms = want.forms;
            QStringList shown = want.shown;
            if (want.control) {
                const QString control = translationOf(messages, m.context, *want.control);
                if (control.isEmpty()) {
                    faults << QStringLiteral("%1: no text \"%2\" for the %3")
                                  .arg(m.context, *want.control, term.name);
                    continue;
                }
                // The control's name is wanted exactly as it reads, so unlike phrase() this
                // accepts no other capital: with the control "кбод", the text "с Кбод" misses it.
                forms = {QRegularExpression(
                    QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(control)),
                    QRegularExpression::UseUnicodePropertiesOption)};
                shown = {control};
            }
            const bool holdsTerm = std::any_of(term.english.begin(), term.english.end(),
                [&](const QRegularExpression& e) { return e.match(m.source).hasMatch(); });
            const auto& avoid = language == Language::Russian ? term.notRussian : term.notGerman;
            const auto& avoidShown
                = language == Language::Russian ? term.notRussianShown : term.notGermanShown;
            for (const QString& translation : m.translations) {
                if (holdsTerm && std::none_of(forms.begin(), forms.end(), [&](const QRegularExpression& f) {
                        return f.match(translation).hasMatch();
                    }))
                    faults << QStringLiteral("%1: \"%2\" → \"%3\": the %4 is «%5»")
                                  .arg(m.context, m.source, translation, term.name,
                                      shown.join(QStringLiteral("» or «")));
                // A ruled-out word inside a longer match of the glossary's own
                // words does not count («Открытый» in «Открытый сток»).
                std::vector<std::pair<qsizetype, qsizetype>> own;
                for (const QRegularExpression& f : forms)
                    for (auto it = f.globalMatch(translation); it.hasNext();) {
                        const auto match = it.next();
                        own.emplace_back(match.capturedStart(), match.capturedEnd());
                    }
                for (size_t i = 0; i < avoid.size(); ++i)
                    for (auto it = avoid[i].globalMatch(translation); it.hasNext();) {
                        const auto match = it.next();
                        const qsizetype from = match.capturedStart(), to = match.capturedEnd();
                        // The glossary's match must be strictly longer. In «Открытый сток» the own
                        // span is 0 to 13 and «Открытый» is 0 to 8, so it is excused. For "Кбод"
                        // both [кК]бод and the ruled-out "Кбод" span 0 to 4, so it stays a fault.
                        const bool inOwn = std::any_of(own.begin(), own.end(), [&](const auto& span) {
                            return span.first <= from && to <= span.second
                                && span.second - span.first > to - from;
                        });
                        if (!inOwn) {
                            faults << QStringLiteral("%1: \"%2\" → \"%3\": «%4» is not used for the %5")
                                          .arg(m.context, m.source, translation, avoidShown[int(i)],
                                              term.name);
                            // One fault per ruled-out phrase and translation, however often it
                            // occurs; the other phrases are still tried.
                            break;
                        }
                    }
            }
        }
    }
    return faults;
}

// Gives an empty string if the file cannot be opened. For the glossary that means no terms, which
// the test's minimum row count catches.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const QString translations = QStringLiteral(BREVANT_SOURCE_DIR "/translations");

TEST(Glossary, EveryRussianAndGermanTranslationUsesItsWords)
{
    QStringList faults;
    const std::vector<Term> terms
        = readGlossary(readFile(translations + QStringLiteral("/glossary.md")), faults);
    ASSERT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // A table that is not recognised yields no rows and no faults, so without this count the test
    // would pass with nothing to check.
    ASSERT_GE(terms.size(), 10u) << "the glossary's table was not found";
    int checked = 0;
    for (const QString& name : QDir(translations).entryList({QStringLiteral("*.ts")})) {
        const QString xml = readFile(translations + u'/' + name);
        QString language;
        const std::vector<Message> messages = readTs(xml, language);
        // The code must be exactly "ru" or "de"; other languages are passed over and not counted.
        if (language != QLatin1String("ru") && language != QLatin1String("de"))
            continue;
        ASSERT_FALSE(messages.empty()) << name.toStdString();
        ++checked;
        const QStringList found
            = check(terms, messages, language == QLatin1String("ru") ? Language::Russian : Language::German);
        // EXPECT rather than ASSERT, so the faults of the remaining files are listed in the same
        // run.
        EXPECT_TRUE(found.isEmpty()) << name.toStdString() << ", " << found.size() << " fault(s):\n"
                                     << found.join(u'\n').toStdString();
    }
    EXPECT_GE(checked, 2) << "no Russian and German .ts files in " << translations.toStdString();
}

// The reading of the cells, on a small glossary and .ts of its own.
TEST(Glossary, FindsEachKindOfFault)
{
    const QString glossary
        = QStringLiteral("| Term | Where | English | Russian | German | Not in Russian | Not in German |\n"
                         "|---|---|---|---|---|---|---|\n"
                         "| duty cycle | | duty | заполнени* | Tastgrad* | скважност* | Tastverhältnis* |\n"
                         "| open drain | Serin | ^Open$ | открытый сток | Open-Drain | открыт* | Offen |\n"
                         "| calculated value | | ^calc$; calc * | расч. | Ist-* | | Ber. |\n"
                         "| kilobaud | | KBaud | кбод | kBaud | Кбод | |\n"
                         "| kilobaud box | Baud | KBaud | {KBaud} | {KBaud} | | |\n");
    QStringList faults;
    const std::vector<Term> terms = readGlossary(glossary, faults);
    ASSERT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    ASSERT_EQ(terms.size(), 5u);

    struct Case {
        const char* name;
        Message message;
        int faults;
    };
    // The numbers count single faults. «Открытый» alone gives 2: «открытый сток» is missing and
    // «открыт*» is ruled out. Of the two plural forms, "%n шага" alone lacks the word, which gives
    // 1.
    const std::vector<Case> cases {
        {"a form with its ending", {"Pwm", "Duty step", {"Шаг заполнения"}}, 0},
        {"a capital first letter", {"Pwm", "Duty cycle", {"Заполнение"}}, 0},
        {"the term's word missing", {"Pwm", "Duty cycle", {"Доля"}}, 1},
        {"a ruled-out word in a text without the term", {"Pwm", "Step", {"Шаг, скважность"}}, 1},
        {"a ruled-out word beside the right one", {"Pwm", "Duty", {"Заполнение (скважность)"}}, 1},
        {"a ruled-out word inside the term's own words", {"x::Serin", "Open", {"Открытый сток"}}, 0},
        {"the ruled-out word alone", {"x::Serin", "Open", {"Открытый"}}, 2},
        {"outside the windows of the term", {"x::Other", "Open", {"Открыть"}}, 0},
        {"^ and $ hold the whole text", {"Pwm", "PWM Calc", {"Расчёт ШИМ"}}, 0},
        {"a phrase with a following word", {"Pwm", "Calc baud", {"Скорость"}}, 1},
        {"a capital written is a capital wanted", {"Pwm", "KBaud", {"Кбод"}}, 1},
        {"every plural form on its own", {"Pwm", "%n duty steps", {"%n шаг заполнения", "%n шага"}}, 1},
        {"inside a longer word", {"Pwm", "dutyfree", {"беспошлинно"}}, 0},
    };
    for (const Case& c : cases) {
        // The message stands alone in its list, so a control could not be looked up; the one term
        // that names a control is bound to the window Baud, which no case here uses.
        const QStringList found = check(terms, {c.message}, Language::Russian);
        EXPECT_EQ(found.size(), c.faults) << c.name << ":\n" << found.join(u'\n').toStdString();
    }

    // A tooltip names the control as it reads, and a fault names the window and the source.
    const std::vector<Message> baud {{"x::Baud", "KBaud", {"кбод"}},
        {"x::Baud", "The rate in baud or, with KBaud, in kilobaud", {"с Кбод"}}};
    const QStringList found = check(terms, baud, Language::Russian);
    ASSERT_EQ(found.size(), 2) << found.join(u'\n').toStdString(); // «Кбод» used, the box's name missed
    EXPECT_TRUE(
        found[0].startsWith(QStringLiteral("x::Baud: \"The rate in baud or, with KBaud, in kilobaud\"")))
        << found[0].toStdString();
    // In German the box reads "kBaud" and the tooltip repeats it exactly, so both the plain term
    // and the control's name are satisfied.
    EXPECT_TRUE(check(
        terms, {{"x::Baud", "KBaud", {"kBaud"}}, {"x::Baud", "with KBaud", {"mit kBaud"}}}, Language::German)
                    .isEmpty());
}

} // namespace
