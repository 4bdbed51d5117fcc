// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Draws every window of Brevant and Kyrlo, with its start values, into PNG
// files for the README and the metainfo:
//
//   brevant_screenshots docs/screenshots
//   brevant_screenshots --lang ru docs/screenshots
//
// under QT_QPA_PLATFORM=offscreen:configfile=tests/support/screens/1920x1080.json,
// a screen large enough for every window (on a smaller one the largest
// windows scroll their content).
//
// With --lang the windows speak that language and each file name gets it
// ("launcher-ru.png"); without it they are drawn under the C locale whatever
// the system's language: Brevant in English, Kyrlo in Russian.
//
// The tool windows are opened through the launcher's buttons, as a user
// would, so each picture shows exactly what the button opens; a button that
// opens nothing fails the run. Each picture gets a plain
// title bar with the window's icon and caption, and a soft shadow, since an
// offscreen window has no decoration of its own.

#include "app/launcher_window.hpp"
#include "app/tool_registry.hpp"
#include "codebar/device_dialog.hpp"
#include "cyrillic/kyrlo_language.hpp"
#include "cyrillic/kyrlo_window.hpp"
#include "shell/help_window.hpp"
#include "shell/language.hpp"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <string_view>

namespace {

constexpr int TitleBarHeight = 30;
constexpr int ShadowMargin = 22;

// The window with a title bar of the usual kind above it.
QPixmap withTitleBar(QWidget* window)
{
    // In the window's points, on pictures of its device pixels: sharp at any
    // scale (QT_SCALE_FACTOR).
    const QPixmap content = window->grab();
    const qreal ratio = content.devicePixelRatio();
    const QSize points = content.deviceIndependentSize().toSize();
    const QSize size(points.width(), points.height() + TitleBarHeight);
    QPixmap framed(size * ratio);
    framed.setDevicePixelRatio(ratio);
    framed.fill(Qt::transparent);

    QPainter p(&framed);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 7, 7);
    p.setClipPath(outline);

    QLinearGradient bar(0, 0, 0, TitleBarHeight);
    bar.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
    bar.setColorAt(1, QColor(0xe4, 0xe4, 0xe4));
    p.fillRect(QRect(0, 0, size.width(), TitleBarHeight), bar);
    p.drawPixmap(0, TitleBarHeight, content);
    p.setPen(QColor(0xc0, 0xc0, 0xc0));
    p.drawLine(0, TitleBarHeight - 1, size.width(), TitleBarHeight - 1);

    const int iconSize = 18;
    const QIcon icon = window->windowIcon();
    p.drawPixmap(9, (TitleBarHeight - iconSize) / 2, icon.pixmap(QSize(iconSize, iconSize), ratio));

    QFont font = QApplication::font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(QRect(36, 0, size.width() - 72, TitleBarHeight), Qt::AlignCenter, window->windowTitle());

    // The close box.
    const QPointF centre(size.width() - 17.5, TitleBarHeight / 2.0);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-4, -4), centre + QPointF(4, 4));
    p.drawLine(centre + QPointF(-4, 4), centre + QPointF(4, -4));

    p.setClipping(false);
    p.setPen(QPen(QColor(0x8c, 0x8c, 0x8c), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    return framed;
}

// The framed window on a transparent ground with a soft shadow below it.
QImage withShadow(const QPixmap& framed)
{
    QGraphicsScene scene;
    QGraphicsPixmapItem* item = scene.addPixmap(framed);
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setBlurRadius(ShadowMargin);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 110));
    item->setGraphicsEffect(shadow);

    const qreal ratio = framed.devicePixelRatio();
    const QRectF area = QRectF(QPointF(), framed.deviceIndependentSize())
                            .adjusted(-ShadowMargin, -ShadowMargin, ShadowMargin, ShadowMargin);
    QImage image((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    scene.render(&p, QRectF(QPointF(), area.size()), area);
    return image;
}

// "-ru" for --lang ru, nothing for English.
QString fileSuffix;

bool save(QWidget* window, const QDir& dir, const QString& name)
{
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    const QString path = dir.filePath(name + fileSuffix + QStringLiteral(".png"));
    if (!withShadow(withTitleBar(window)).save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QWidget* topLevel(const QString& formName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == formName && w->isVisible())
            return w;
    return nullptr;
}

// A left click in the middle of a control, as the mouse gives it.
void click(QWidget* w)
{
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// A bell drawn on the designer's grid, rows from the top, pixels from the
// left; cell 5 r + c has its column 0 at the right.
void drawBell(QWidget* designer)
{
    static constexpr std::string_view bell[]
        = {"00100", "01110", "01110", "01110", "11111", "00000", "00100", "00000"};
    for (int row = 0; row < 8; ++row)
        for (int left = 0; left < 5; ++left)
            if (bell[row][left] == '1')
                if (auto* cell
                    = designer->findChild<QWidget*>(QStringLiteral("chk[%1]").arg(row * 5 + 4 - left)))
                    click(cell);
    if (auto* name = designer->findChild<QLineEdit*>(QStringLiteral("tName[0]")))
        name->setText(QStringLiteral("Bell"));
    if (auto* alias = designer->findChild<QLineEdit*>(QStringLiteral("tConstant[0]")))
        alias->setText(QStringLiteral("BELL"));
}

// What a window shows before its picture is taken, by form name.
void prepare(QWidget* window)
{
    if (window->objectName() == QLatin1String("fCustomCharacter"))
        drawBell(window);
}

// The device list a code bar's "Device…" opens, narrowed by a typed filter,
// from the window given.
bool shootDeviceList(QWidget* window, const QDir& dir)
{
    auto* device = window->findChild<QPushButton*>(QStringLiteral("cmdDevice"));
    if (device == nullptr) {
        std::fprintf(stderr, "%s has no code bar\n", qPrintable(window->objectName()));
        return false;
    }
    bool ok = false;
    QTimer::singleShot(0, [&ok, &dir] {
        auto* dialog = qobject_cast<brevant::codebar::DeviceDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        if (auto* filter = dialog->findChild<QLineEdit*>(QStringLiteral("tDeviceFilter")))
            filter->setText(QStringLiteral("16f8"));
        ok = save(dialog, dir, QStringLiteral("device-list"));
        dialog->reject();
    });
    device->click();
    if (!ok)
        std::fprintf(stderr, "the Device… button opened no device list\n");
    return ok;
}

bool shootBrevant(const QDir& dir)
{
    brevant::app::LauncherWindow launcher;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brevant/brevant.png")));
    bool ok = save(&launcher, dir, QStringLiteral("launcher"));

    // The launcher's help page, as its Help command shows it.
    if (auto* help = launcher.findChild<QAction*>(QStringLiteral("Help")))
        help->trigger();
    if (auto* page = launcher.findChild<brevant::shell::HelpWindow*>()) {
        ok = save(page, dir, QStringLiteral("help")) && ok;
        page->close();
    } else {
        std::fprintf(stderr, "the Help command opened no help window\n");
        ok = false;
    }

    if (auto* about = launcher.findChild<QAction*>(QStringLiteral("About")))
        about->trigger();
    if (QWidget* window = topLevel(QStringLiteral("fAbout"))) {
        ok = save(window, dir, QStringLiteral("about")) && ok;
        window->close();
    } else {
        std::fprintf(stderr, "the About command opened no fAbout window\n");
        ok = false;
    }

    for (const brevant::app::Tool& tool : brevant::app::tools()) {
        auto* button = launcher.findChild<QPushButton*>(tool.button);
        if (!button || !button->isEnabled()) {
            std::fprintf(stderr, "no enabled launcher button %s for %s\n", qPrintable(tool.button),
                qPrintable(tool.form));
            ok = false;
            continue;
        }
        button->click();
        QWidget* window = topLevel(tool.form);
        if (!window) {
            std::fprintf(stderr, "%s opened no %s window\n", qPrintable(tool.button), qPrintable(tool.form));
            ok = false;
            continue;
        }
        prepare(window);
        ok = save(window, dir, tool.slug) && ok;
        if (tool.form == QLatin1String("fUSART"))
            ok = shootDeviceList(window, dir) && ok;
        // A window of several panels: one picture more per further panel,
        // named after its page's object name without its "p"
        // ("baud-table-crystals.png"), the same in every language.
        if (auto* panels = window->findChild<QTabWidget*>()) {
            for (int i = 1; i < panels->count(); ++i) {
                panels->setCurrentIndex(i);
                const QString page = panels->widget(i)->objectName().mid(1).toLower();
                ok = save(window, dir, tool.slug + u'-' + page) && ok;
            }
        }
        window->close();
    }
    return ok;
}

// The launcher with a font half as large again, as a desktop with a font DPI
// of 144 shows it, and the comparator window under a dark palette.
bool shootDesktopLooks(const QDir& dir)
{
    bool ok = true;
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * 1.5);
    QApplication::setFont(large);
    {
        brevant::app::LauncherWindow launcher;
        ok = save(&launcher, dir, QStringLiteral("launcher-large-font")) && ok;
    }
    QApplication::setFont(font);

    const QPalette palette = QApplication::palette();
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    const QColor text(0xe8, 0xe8, 0xe8);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(group, role, disabled ? QColor(0x9a, 0x9a, 0x9a) : text);
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(dark);
    {
        brevant::app::LauncherWindow launcher;
        launcher.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        if (QWidget* comparator = topLevel(QStringLiteral("fComparator"))) {
            prepare(comparator);
            ok = save(comparator, dir, QStringLiteral("comparator-dark")) && ok;
            comparator->close();
        } else {
            std::fprintf(stderr, "Command1 opened no fComparator window\n");
            ok = false;
        }
    }
    QApplication::setPalette(palette);
    return ok;
}

// Kyrlo after one conversion of text; the input box is answered as the user would.
bool shootKyrlo(const QDir& dir, const QString& text, const QString& file)
{
    kyrlo::KyrloWindow window;
    window.setWindowIcon(QIcon(QStringLiteral(KYRLO_ICON)));
    window.show();
    QTimer::singleShot(0, [text] {
        if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            input->setTextValue(text);
            input->accept();
        }
    });
    if (auto* convert = window.findChild<QPushButton*>(QStringLiteral("cInput")))
        convert->click();
    return save(&window, dir, file);
}

// Kyrlo with its start choices, then with the European ROM chosen and a text
// that it shows only in part. The choices live in a test location of their
// own, never the user's settings.
bool shootKyrlo(const QDir& dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    const bool cyrillicOk = shootKyrlo(dir, QStringLiteral("Привет, мир!"), QStringLiteral("kyrlo"));
    QSettings().setValue(QStringLiteral("rom"), QStringLiteral("a02"));
    const bool europeanOk
        = shootKyrlo(dir, QStringLiteral("Привет, мир! Ціна 5 €"), QStringLiteral("kyrlo-european"));
    QSettings().clear();
    return cyrillicOk && europeanOk;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0); // the caret is drawn, never caught mid-blink
    QCommandLineParser parser;
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("Draws the windows in <language>."),
        QStringLiteral("language"));
    parser.addOption(lang);
    parser.addPositionalArgument(QStringLiteral("directory"), QStringLiteral("Where the PNG files go."));
    parser.process(app);
    // Without --lang the C locale: English, and Kyrlo in Russian.
    const std::optional<QLocale> locale
        = parser.isSet(lang) ? brevant::shell::localeNamed(parser.value(lang)) : QLocale::c();
    if (!locale) {
        std::fprintf(stderr, "--lang %s names no language\n", qPrintable(parser.value(lang)));
        return 1;
    }
    if (parser.isSet(lang))
        fileSuffix = u'-' + parser.value(lang);
    const QStringList args = parser.positionalArguments();
    const QDir dir(args.isEmpty() ? QStringLiteral("docs/screenshots") : args.first());
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }
    // The code bars' device and dialect come from a test location of their
    // own: the pictures show the defaults, never the user's choice.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    brevant::shell::installTranslations(*locale);
    bool brevantOk = shootBrevant(dir);
    if (fileSuffix.isEmpty())
        brevantOk = shootDesktopLooks(dir) && brevantOk;
    kyrlo::installTranslations(*locale);
    const bool kyrloOk = shootKyrlo(dir);
    return brevantOk && kyrloOk ? 0 : 1;
}
