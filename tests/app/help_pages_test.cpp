// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "app/launcher_window.hpp"
#include "app/tool_registry.hpp"
#include "codebar/code_bar.hpp"
#include "shell/help_window.hpp"
#include "shell/language.hpp"
#include "support/ui_support.hpp"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QtTest>

#include <map>

using brevant::test::topLevel;

namespace {

// The folders of help pages: a page <slug>.html in the folder's own language
// and its translations <slug>.<language>.html beside it. Brevant's and the
// period timer's pages share one resource folder (:/brevant/help), so links
// go between them; Kyrlo's page is alone in its own.
struct Folder {
    const char* dir;
    const char* qrc;
    const char* shared; // the resource folder the pages are shown from
    QString own; // the language of <slug>.html
    QStringList translations;
};

const Folder Folders[] = {
    {"src/shell/resources/help", "src/shell/resources/brevant.qrc", "brevant", QStringLiteral("en"),
        {QStringLiteral("ru"), QStringLiteral("de")}},
    {"src/period/help", "src/period/period.qrc", "brevant", QStringLiteral("en"),
        {QStringLiteral("ru"), QStringLiteral("de")}},
    {"src/cyrillic/help", "src/cyrillic/kyrlo_help.qrc", "kyrlo", QStringLiteral("ru"),
        {QStringLiteral("en")}},
};

QString sourcePath(const QString& relative) { return QStringLiteral(BREVANT_SOURCE_DIR "/") + relative; }

struct Page {
    QString file; // "timer.ru.html"
    QString slug; // "timer"
    QString language; // "ru"
    QString shared;
    QString title;
    QString heading;
    QStringList sections; // the ids of the <h2>, empty for one without
    QSet<QString> ids; // every id="..." of the page
    QStringList links; // every href
};

QString textOf(const QRegularExpressionMatch& match)
{
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

Page readPage(const Folder& folder, const QString& file)
{
    static const QRegularExpression name(QStringLiteral("^([a-z0-9-]+)(?:\\.([a-z]{2}))?\\.html$"));
    static const QRegularExpression title(
        QStringLiteral("<title>(.*?)</title>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression heading(
        QStringLiteral("<h1[^>]*>(.*?)</h1>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression section(QStringLiteral("<h2([^>]*)>"));
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]*)\""));
    static const QRegularExpression href(QStringLiteral("\\bhref=\"([^\"]*)\""));
    Page page;
    page.file = file;
    const QRegularExpressionMatch parts = name.match(file);
    page.slug = parts.captured(1);
    page.language = parts.captured(2).isEmpty() ? folder.own : parts.captured(2);
    page.shared = QString::fromLatin1(folder.shared);
    QFile source(sourcePath(QString::fromLatin1(folder.dir) + u'/' + file));
    if (!source.open(QIODevice::ReadOnly))
        return page;
    const QString html = QString::fromUtf8(source.readAll());
    page.title = textOf(title.match(html));
    page.heading = textOf(heading.match(html));
    for (auto it = section.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch attributes = id.match(it.next().captured(1));
        page.sections << (attributes.hasMatch() ? attributes.captured(1) : QString());
    }
    for (auto it = id.globalMatch(html); it.hasNext();)
        page.ids << it.next().captured(1);
    for (auto it = href.globalMatch(html); it.hasNext();)
        page.links << it.next().captured(1);
    return page;
}

QString fileName(const QString& slug, const QString& language, const Folder& folder)
{
    return language == folder.own ? slug + QStringLiteral(".html")
                                  : QStringLiteral("%1.%2.html").arg(slug, language);
}

// Every page on disk, by resource folder and file name.
std::map<QString, Page> allPages()
{
    std::map<QString, Page> pages;
    for (const Folder& folder : Folders)
        for (const QString& file : QDir(sourcePath(QString::fromLatin1(folder.dir)))
                                       .entryList({QStringLiteral("*.html")}, QDir::Files))
            pages[QString::fromLatin1(folder.shared) + u'/' + file] = readPage(folder, file);
    return pages;
}

// The resource path of the help page F1 opens in a window shown in language.
QString expectedPage(const QString& slug, const QString& language)
{
    return language == QLatin1String("en") ? QStringLiteral(":/brevant/help/%1.html").arg(slug)
                                           : QStringLiteral(":/brevant/help/%1.%2.html").arg(slug, language);
}

} // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        brevant::shell::installTranslations(QLocale::c());
        QTest::qWait(1); // lets deleteLater of closed windows run
    }

    // Each page exists in every language of its folder, with the same
    // sections (<h2>, each with an id) in the same order, so that a change in
    // one language is easy to find in the others; its title and heading are
    // translated.
    void everyPageInEveryLanguage_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("slug");
        for (int i = 0; i < int(std::size(Folders)); ++i)
            for (const QString& file : QDir(sourcePath(QString::fromLatin1(Folders[i].dir)))
                                           .entryList({QStringLiteral("*.html")}, QDir::Files))
                if (file.count(u'.') == 1)
                    QTest::newRow(qPrintable(file)) << i << file.chopped(5);
    }
    void everyPageInEveryLanguage()
    {
        QFETCH(int, folder);
        QFETCH(QString, slug);
        const Folder& in = Folders[folder];
        const Page own = readPage(in, slug + QStringLiteral(".html"));
        QStringList problems;
        if (own.title.isEmpty() || own.heading.isEmpty())
            problems << QStringLiteral("%1.html has no <title> or <h1>").arg(slug);
        if (own.sections.contains(QString()))
            problems << QStringLiteral("%1.html has an <h2> without an id").arg(slug);
        else if (QSet<QString>(own.sections.begin(), own.sections.end()).size() != own.sections.size())
            problems << QStringLiteral("%1.html repeats an <h2> id").arg(slug);
        for (const QString& language : in.translations) {
            const QString file = fileName(slug, language, in);
            if (!QFile::exists(sourcePath(QString::fromLatin1(in.dir) + u'/' + file))) {
                problems << file + QStringLiteral(" is missing");
                continue;
            }
            const Page translated = readPage(in, file);
            if (translated.sections != own.sections)
                problems << QStringLiteral("%1 has the sections [%2], %3.html [%4]")
                                .arg(file, translated.sections.join(u','), slug, own.sections.join(u','));
            if (translated.title.isEmpty() || translated.title == own.title)
                problems << file + QStringLiteral(" has no translated <title>");
            if (translated.heading.isEmpty())
                problems << file + QStringLiteral(" has no <h1>");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The resources hold every page of a folder: one left out of its .qrc
    // would build and then be missing where F1 or a link looks for it.
    void everyPageIsInTheResources()
    {
        static const QRegularExpression entry(QStringLiteral("<file[^>]*>([^<]*)</file>"));
        QStringList problems;
        for (const Folder& folder : Folders) {
            QFile qrc(sourcePath(QString::fromLatin1(folder.qrc)));
            QVERIFY(qrc.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(qrc.readAll());
            const QDir qrcDir = QFileInfo(qrc).dir();
            QSet<QString> listed;
            for (auto it = entry.globalMatch(text); it.hasNext();)
                listed << QDir::cleanPath(qrcDir.absoluteFilePath(it.next().captured(1)));
            const QDir pages(sourcePath(QString::fromLatin1(folder.dir)));
            for (const QString& file : pages.entryList({QStringLiteral("*.html")}, QDir::Files))
                if (!listed.contains(QDir::cleanPath(pages.absoluteFilePath(file))))
                    problems << QStringLiteral("%1 is not in %2").arg(file, QString::fromLatin1(folder.qrc));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A link between pages leads to a page that exists, in the language of
    // the page it is on, and to a section that page has.
    void linksLeadToPagesOfTheSameLanguage()
    {
        const std::map<QString, Page> pages = allPages();
        QStringList problems;
        for (const auto& [key, page] : pages)
            for (const QString& link : page.links) {
                if (link.startsWith(QLatin1String("http")) || link.startsWith(QLatin1String("mailto:")))
                    continue;
                const QString file = link.section(u'#', 0, 0);
                const QString fragment = link.section(u'#', 1);
                const auto target = file.isEmpty() ? pages.find(key) : pages.find(page.shared + u'/' + file);
                if (target == pages.end())
                    problems << QStringLiteral("%1 links to %2, which does not exist").arg(page.file, link);
                else if (target->second.language != page.language)
                    problems
                        << QStringLiteral("%1 links to %2, a page in another language").arg(page.file, link);
                else if (!fragment.isEmpty() && !target->second.ids.contains(fragment))
                    problems << QStringLiteral("%1 links to %2, a section that does not exist")
                                    .arg(page.file, link);
            }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // F1 in every window, in each language, opens that window's page in the
    // same language, titled as the page is and naming the window as its
    // title bar does; a window with a code bar has a page that leads to the
    // code bar's page of that language.
    void f1OpensThePageInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("ru") << QStringLiteral("ru");
        QTest::newRow("de") << QStringLiteral("de");
    }
    void f1OpensThePageInTheWindowsLanguage()
    {
        QFETCH(QString, language);
        brevant::shell::installTranslations(QLocale(language));
        const std::map<QString, Page> pages = allPages();
        brevant::app::LauncherWindow launcher;
        QStringList problems;
        const auto check = [&](QWidget* window, const QString& slug) {
            if (window == nullptr || !brevant::test::showActive(*window)) {
                problems << slug + QStringLiteral(": no window");
                return;
            }
            QTest::keyClick(window, Qt::Key_F1);
            auto* help = window->findChild<brevant::shell::HelpWindow*>();
            if (help == nullptr || !help->isVisible()) {
                problems << slug + QStringLiteral(": F1 opened no help");
                return;
            }
            const QString shown
                = help->findChild<QTextBrowser*>(QStringLiteral("helpText"))->source().toString();
            const QString expected = expectedPage(slug, language);
            const auto page = pages.find(QStringLiteral("brevant/") + expected.section(u'/', -1));
            if (shown != QStringLiteral("qrc") + expected || page == pages.end())
                problems << QStringLiteral("%1: F1 opened %2, not %3").arg(slug, shown, expected);
            else {
                if (help->windowTitle() != page->second.title
                    || !help->windowTitle().contains(window->windowTitle()))
                    problems << QStringLiteral("%1: the help is titled \"%2\" in a window titled \"%3\"")
                                    .arg(slug, help->windowTitle(), window->windowTitle());
                const QString codeBar
                    = QFileInfo(expectedPage(QStringLiteral("code-bar"), language)).fileName();
                if (window->findChild<brevant::codebar::CodeBar*>() != nullptr
                    && !page->second.links.contains(codeBar))
                    problems << QStringLiteral("%1: the page does not lead to %2").arg(slug, codeBar);
            }
            if (window != &launcher)
                window->close();
        };
        check(&launcher, brevant::app::LauncherHelp);
        for (const brevant::app::Tool& tool : brevant::app::tools()) {
            brevant::test::click(launcher.findChild<QPushButton*>(tool.button));
            check(topLevel(tool.form), tool.slug);
        }
        launcher.findChild<QAction*>(QStringLiteral("About"))->trigger();
        check(topLevel(brevant::app::AboutForm), brevant::app::AboutHelp);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A language no page is written in, and a slug without a translation,
    // give the English page.
    void englishWhereThereIsNoTranslation()
    {
        QCOMPARE(brevant::shell::helpPage(QStringLiteral("timer"), QStringLiteral("fr")),
            QStringLiteral(":/brevant/help/timer.html"));
        QCOMPARE(brevant::shell::helpPage(QStringLiteral("timer"), QString()),
            QStringLiteral(":/brevant/help/timer.html"));
    }
};

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
