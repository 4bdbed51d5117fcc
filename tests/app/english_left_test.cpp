// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// No English left in a Russian or German window: each window driven into
// each of the reasons and notes its code bar shows (made in the Qt-free
// builders as an id with arguments) shows it in the window's language. In
// English every case gives the builders' text as it is, so a case that no
// longer reaches its reason fails there. The texts with a count take the
// plural form of each language.

#include "app/tool_registry.hpp"
#include "shell/clipboard.hpp"
#include "shell/language.hpp"
#include "support/code_bar_support.hpp"

#include <QRadioButton>
#include <QRegularExpression>

#include <functional>
#include <memory>

using namespace brevant;

namespace {

QWidget* makeWindow(const QString& form)
{
    for (const app::Tool& tool : app::tools())
        if (tool.form == form)
            return tool.make(test::codeSettings());
    return nullptr;
}

void clickOption(QWidget& window, const char* name)
{
    test::click(window.findChild<QRadioButton*>(QString::fromLatin1(name)));
}

void typeInto(QWidget& window, const char* field, const char* text)
{
    auto* box = test::child<QWidget>(window, QString::fromLatin1(field));
    test::retype(box, QString::fromLatin1(text));
    QTest::keyClick(box, Qt::Key_Return);
}

struct ReasonCase {
    const char* name;
    const char* form;
    const char* device;
    std::function<void(QWidget&)> act; // the inputs that lead to the reason
    const char* english; // the bar's text in English
};

const std::vector<ReasonCase>& reasonCases()
{
    static const std::vector<ReasonCase> rows {
        {"no USART", "fUSART", "PIC12F675", {}, "PIC12F675 has no USART"},
        {"no EUSART", "fEUSART", "PIC12F675", {}, "PIC12F675 has no EUSART"},
        {"no CCP1 PWM", "fPWM", "PIC12F675", {}, "PIC12F675 has no CCP1 PWM"},
        {"no Timer2", "fPeriodTimer", "PIC12F675", {}, "PIC12F675 has no Timer2"},
        {"no A/D clock bits", "fMinADTime", "PIC16F628A", {},
            "PIC16F628A has no A/D converter with ADCS clock bits"},
        {"no voltage reference", "fComparator", "PIC18F452", {},
            "PIC18F452 has no comparator voltage reference"},
        {"no low range on a DAC", "fComparator", "PIC16F1827", {},
            "PIC16F1827: its DAC has no low range of 16 steps"},
        {"no low range on an 8-bit DAC", "fComparator", "PIC16F1705", {},
            "PIC16F1705: its 8-bit DAC has no low range of 16 steps"},
        {"Timer1 prescaler", "fTimer", "PIC16F877A",
            [](QWidget& w) {
                clickOption(w, "oType[2]"); // 16 bits
                clickOption(w, "oPrescaller[4]"); // 1:16
            },
            "not available with Timer1 (prescaler up to 1:8)"},
        {"no character", "fCustomCharacter", "PIC16F877A", {}, "No character is drawn"},
        {"clock above maximum", "fUSART", "PIC16F887", [](QWidget& w) { typeInto(w, "fOSC", "24"); },
            "PIC16F887 runs at up to 20 MHz"},
    };
    return rows;
}

// The Latin words of a text: register, device and module names, units and
// English words.
QStringList latinWords(const QString& text)
{
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

// A name that reads the same in every language: it has a digit or is in
// capitals (PIC16F877A, Timer1, USART, CVRCON, A/D).
bool isName(const QString& word)
{
    return word.contains(QRegularExpression(QStringLiteral("[0-9]"))) || word.toUpper() == word;
}

} // namespace

class EnglishLeftTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::useTestCodeSettings(); }
    void cleanup()
    {
        test::useTestCodeSettings();
        shell::installTranslations(QLocale::c());
    }

    void everyReasonIsShownInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("row");
        for (const char* language : {"en", "ru", "de"})
            for (int i = 0; i < static_cast<int>(reasonCases().size()); ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                    QString::fromLatin1(language), QString::fromLatin1(reasonCases()[i].name))))
                    << QString::fromLatin1(language) << i;
    }
    void everyReasonIsShownInTheWindowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, row);
        const ReasonCase& r = reasonCases()[row];
        shell::installTranslations(QLocale(language));
        const std::unique_ptr<QWidget> window(makeWindow(QString::fromLatin1(r.form)));
        QVERIFY2(window, r.form);
        QVERIFY(test::showActive(*window));
        QVERIFY(test::codeSettings().setDevice(QString::fromLatin1(r.device)));
        if (r.act)
            r.act(*window);
        const QString shown = test::codeStatus(*window);
        const QString english = QString::fromUtf8(r.english);
        if (language == QLatin1String("en")) {
            QCOMPARE(shown, english);
            return;
        }
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown != english, qPrintable(shown));
        // Russian has no Latin word but names; German may have none of the
        // English text's words but the units written alike.
        const QStringList sameInGerman {QStringLiteral("mhz"), QStringLiteral("khz"), QStringLiteral("hz"),
            QStringLiteral("baud"), QStringLiteral("bit")};
        QStringList englishWords;
        for (const QString& w : latinWords(english))
            if (!isName(w) && !sameInGerman.contains(w.toLower()))
                englishWords << w.toLower();
        for (const QString& w : latinWords(shown)) {
            const bool left
                = language == QLatin1String("ru") ? !isName(w) : englishWords.contains(w.toLower());
            QVERIFY2(!left, qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(w, shown)));
        }
    }

    // The copy note of every window counts lines in each language's plural
    // forms; English has its own file for them, loaded under C too.
    void theCopyNoteTakesThePluralForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("note");
        const auto row = [](const char* locale, int lines, const char* note) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(locale)).arg(lines)))
                << QString::fromLatin1(locale) << lines << QString::fromUtf8(note);
        };
        row("C", 1, "Copied 1 line");
        row("C", 2, "Copied 2 lines");
        row("en", 1, "Copied 1 line");
        row("en", 11, "Copied 11 lines");
        row("fr", 1, "Copied 1 line");
        row("de", 1, "1 Zeile kopiert");
        row("de", 3, "3 Zeilen kopiert");
        row("ru", 1, "Скопирована 1 строка");
        row("ru", 3, "Скопировано 3 строки");
        row("ru", 5, "Скопировано 5 строк");
        row("ru", 11, "Скопировано 11 строк");
        row("ru", 12, "Скопировано 12 строк");
        row("ru", 21, "Скопирована 21 строка");
        row("ru", 24, "Скопировано 24 строки");
    }
    void theCopyNoteTakesThePluralForm()
    {
        QFETCH(QString, locale);
        QFETCH(int, lines);
        QFETCH(QString, note);
        shell::installTranslations(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
        QCOMPARE(shell::copiedNote(lines), note);
    }
};

QTEST_MAIN(EnglishLeftTest)
#include "english_left_test.moc"
