// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/tool_windows.hpp"

#include "shell/frames_once.hpp"
#include "shell/help_window.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace brevant::shell {

QWidget* ToolWindows::open(const QString& formName, const Factory& make, const QString& helpSlug)
{
    QPointer<QWidget>& slot = windows_[formName];
    // A window closed in this turn of the event loop still exists until its
    // deleteLater runs (Qt clears WA_DeleteOnClose as it schedules that): it
    // is gone for the user, so a new one is built.
    if (slot && slot->isHidden() && !slot->testAttribute(Qt::WA_DeleteOnClose))
        slot = nullptr;
    if (slot.isNull()) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
        if (!helpSlug.isEmpty())
            installHelpKey(slot, helpSlug);
        installCloseKeys(slot);
    }
    // A minimised window comes back as it was.
    slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

QWidget* ToolWindows::find(const QString& formName) const
{
    const auto it = windows_.find(formName);
    return it == windows_.end() ? nullptr : it->second.data();
}

void ToolWindows::closeInOrder(const QStringList& formNames)
{
    for (const QString& name : formNames)
        if (QWidget* window = find(name))
            window->close();
}

namespace {

bool isInput(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractSlider*>(w);
}

// The line edit of an editable list or spin box, and the scroll bars of a
// text area, are parts of that control, which carries the name.
bool isPartOfAnotherControl(const QWidget* w, const QWidget* window)
{
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p && p != window; child = p, p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p);
        if (area && child != area->viewport())
            return true;
    }
    return false;
}

// The group box title as spoken: "&&" is a literal ampersand, a single "&"
// only marks the mnemonic.
QString spokenTitle(const QGroupBox* box)
{
    QString spoken;
    const QString title = box->title();
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == u'&' && i + 1 < title.size())
            ++i;
        spoken += title[i];
    }
    return spoken;
}

const QGroupBox* enclosingFrame(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(p))
            return box;
    return nullptr;
}

} // namespace

void nameInputsByFrame(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->accessibleName().isEmpty() || !isInput(w) || isPartOfAnotherControl(w, window))
            continue;
        if (const QGroupBox* box = enclosingFrame(w, window))
            w->setAccessibleName(spokenTitle(box));
    }
}

namespace {

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr || !button->hasFocus() || !button->isEnabled())
            return false;
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            return false; // options and check boxes keep Space alone
        // A push button in a dialog takes Enter itself (auto-default).
        if (const auto* push = qobject_cast<QPushButton*>(button);
            push && (push->autoDefault() || push->isDefault()))
            return false;
        button->click();
        return true;
    }
};

} // namespace

void installButtonKeys()
{
    if (qApp == nullptr
        || qApp->findChild<ButtonKeys*>(QStringLiteral("buttonKeys"), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new ButtonKeys(qApp);
    filter->setObjectName(QStringLiteral("buttonKeys"));
    qApp->installEventFilter(filter);
}

void installCloseKeys(QWidget* window)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setObjectName(QStringLiteral("closeKey"));
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

namespace {

// The scroll area of a window too large for its screen. Its size hint is
// the whole content (QScrollArea's own stops at 36 by 24 lines of text).
class FitArea : public QScrollArea {
public:
    explicit FitArea(QWidget* window)
        : QScrollArea(window)
    {
        setObjectName(QStringLiteral("fitArea"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // Tab goes from control to control, as before
        // However the focus moves (Tab, Enter handing it on, a window's own
        // setFocus), the control that has it is shown.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now != nullptr && widget() != nullptr && widget()->isAncestorOf(now))
                ensureWidgetVisible(now);
        });
    }
    QSize sizeHint() const override { return widget() ? widget()->size() : QScrollArea::sizeHint(); }

protected:
    // Content that grew or shrank (a row shown, a bar hidden) sizes the
    // window anew, as a fixed-size window follows its layout.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::Resize && !refitPending_) {
            refitPending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    refitPending_ = false;
                    fitToScreen(window());
                },
                Qt::QueuedConnection);
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    bool refitPending_ = false;
};

FitArea* fitArea(const QWidget* window)
{
    return window->findChild<FitArea*>(QStringLiteral("fitArea"), Qt::FindDirectChildrenOnly);
}

// The content of window, until now laid out in the window itself, moved
// into a scroll area that takes its place. A widget's menu bar stays above
// the scroll area.
FitArea* wrapInScrollArea(QWidget* window)
{
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* area = new FitArea(window);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        // Out of the window and back in as one: the Tab order within it stays.
        area->setWidget(main->takeCentralWidget());
        main->setCentralWidget(area);
        main->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        return area;
    }
    QLayout* layout = window->layout();
    QWidget* bar = layout->menuBar();
    layout->setMenuBar(nullptr);
    // The content stays inside the window all along, so that the Tab order
    // of its controls is kept.
    auto* content = new QWidget(window);
    content->setObjectName(QStringLiteral("fitContent"));
    content->setLayout(layout); // takes the layout from the window, and the widgets it holds
    area->setWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setMenuBar(bar);
    outer->addWidget(area);
    area->show(); // at once, for a window already shown
    return area;
}

// The available area of the window's screen less the window's frame.
QRect roomFor(const QWidget* window, QMargins* frame)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    *frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame->isNull()) {
        // Not known until the window is shown: a frame as the style draws
        // one, and a title bar.
        const QStyle* style = window->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        *frame = QMargins(border, title + border, border, border);
    }
    return screen->availableGeometry() - *frame;
}

bool fits(const QSize& size, const QRect& room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// The window's whole size with its content in the scroll area: wider by a
// scroll bar where it will scroll up and down, taller by one where it will
// scroll sideways.
QSize wholeSize(QWidget* window, FitArea* area, const QRect& room)
{
    if (QLayout* inner = area->widget()->layout())
        inner->activate();
    area->widget()->adjustSize();
    area->updateGeometry(); // its size hint is the content's new size
    window->layout()->invalidate();
    window->layout()->activate();
    const QSize content = window->layout()->totalSizeHint();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    bool tall = content.height() > room.height();
    bool wide = content.width() > room.width();
    // A scroll bar one way can make the content overflow the other way.
    tall = tall || (wide && content.height() + bar > room.height());
    wide = wide || (tall && content.width() + bar > room.width());
    return content + QSize(tall ? bar : 0, wide ? bar : 0);
}

// The window centred in room, its top-left corner never above or left of it.
void centre(QWidget* window, const QRect& room, const QMargins& frame)
{
    if (room.isEmpty())
        return;
    QRect placed(QPoint(), window->size());
    placed.moveCenter(room.center());
    placed.moveTopLeft(QPoint(std::max(placed.left(), room.left()), std::max(placed.top(), room.top())));
    window->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

} // namespace

void fitToScreen(QWidget* window)
{
    QMargins frame;
    const QRect room = roomFor(window, &frame);
    FitArea* area = fitArea(window);
    if (area == nullptr) {
        if (QLayout* layout = window->layout()) {
            layout->setSizeConstraint(QLayout::SetFixedSize);
            layout->activate();
        }
        window->adjustSize();
        if (!room.isEmpty() && window->layout() != nullptr && !fits(window->size(), room))
            area = wrapInScrollArea(window);
    }
    if (area != nullptr) {
        const QSize whole = wholeSize(window, area, room);
        window->setMinimumSize(window->layout()->totalMinimumSize().boundedTo(room.size()));
        window->setMaximumSize(whole);
        window->resize(whole.boundedTo(room.size()));
    }
    // A shown window that changed its size stays where the user has it.
    if (!window->isVisible())
        centre(window, room, frame);
}

void keepOnScreen(QWidget* window)
{
    QMargins frame;
    const QRect room = roomFor(window, &frame);
    if (room.isEmpty())
        return;
    window->resize(window->size().boundedTo(room.size()));
    centre(window, room, frame);
}

void fixSizeAndCentre(QWidget* window)
{
    installButtonKeys();
    nameInputsByFrame(window);
    drawBoxFramesOnce(window);
    fitToScreen(window);
}

} // namespace brevant::shell
