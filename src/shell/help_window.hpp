// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// fHelp: the help page of a window, an HTML page of the resources shown in a
// QTextBrowser, in the language the windows show: :/brevant/help/<slug>.html
// in English, <slug>.ru.html and <slug>.de.html beside it in Russian and
// German. A page's links lead to the pages of its own language. The help
// window's caption is the page's title. Each window has at most one help
// window, which closes with it.

#include <QWidget>

class QTextBrowser;

namespace brevant::shell {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // owner: the window the page is about; the help window closes when it does.
    HelpWindow(QWidget* owner, const QString& slug);

    // Shows another page of the resources in this window.
    void showPage(const QString& slug);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser* page_ = nullptr;
};

// The resource path of a help page in language ("ru", "de"; empty or "en" for
// English): ":/brevant/help/<slug>.ru.html". A page not written in that
// language gives the English one.
QString helpPage(const QString& slug, const QString& language);
// The page in the language the windows show now.
QString helpPage(const QString& slug);

// Opens (or brings to the front) the help window of over's window with the
// page of slug, and returns it.
HelpWindow* showHelp(QWidget* over, const QString& slug);

// F1 in window opens its help page (the shortcut is the window's child).
void installHelpKey(QWidget* window, const QString& slug);

} // namespace brevant::shell
