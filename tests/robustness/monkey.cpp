// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "monkey.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>

namespace brevant::robustness {

namespace {

// Drives a window with a seeded random stream of mouse, key and clipboard input, while a timer
// answers the modal boxes that come up. step() draws one action by weight; most actions pick a
// target with usable() and anyOf(), send events through QTest and record themselves with note().
// The draws share rng_, so an added or removed draw changes what a given seed does from there on.
// An action may destroy the window, which is why window_ is a QPointer and is tested again before
// use.
constexpr int RecentActions = 12;

// This is a plain substring test: "-Infinity" is caught through "inf", and so is a word such as
// "Info" in a label.
bool looksNonFinite(const QString& text)
{
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// Widgets without an object name fall back to their class name, so two unnamed ones of a class
// look the same in the action list.
QString nameOf(const QObject* o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

QString keyName(int key, Qt::KeyboardModifiers mods)
{
    // QKeySequence takes the key and its modifiers as one combined number; Ctrl with A comes out
    // as "Ctrl+A".
    return QKeySequence(static_cast<int>(mods) | key).toString();
}

// Widgets of the project's own classes without widgets inside: drawn
// controls such as a pixel grid cell, not groups of standard controls.
bool drawnByProject(const QWidget* w)
{
    // The meta-object gives the qualified name only for classes with Q_OBJECT. A class without it
    // reports its nearest base that has one and is not recognised here.
    const QLatin1String name(w->metaObject()->className());
    return (name.startsWith(QLatin1String("brevant::")) || name.startsWith(QLatin1String("kyrlo::")))
        && w->findChild<QWidget*>() == nullptr;
}

// Press, move with the button held, release: a drag or a painted stroke.
void drag(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    // The move is built by hand so that its buttons() holds the left button, which a widget tests
    // to tell a drag from hovering. Its button() is NoButton because a move itself presses
    // nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(w->mapToGlobal(to)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the widget has handled the move before the release comes.
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

} // namespace

Monkey::Monkey(QWidget& window, quint32 seed)
    : window_(&window)
    , rng_(seed)
{
    modalAnswerer_.setInterval(1);
    // A modal box opened by a click runs its own event loop inside the QTest call, so step()
    // cannot go on until the box closes. The timer fires in that inner loop and answers it there;
    // without it the first modal box would block the sequence.
    QObject::connect(&modalAnswerer_, &QTimer::timeout, [this] { answerModal(); });
    modalAnswerer_.start();
    ensureActive();
}

Monkey::~Monkey() { modalAnswerer_.stop(); }

// n has to be at least 1 for the range to hold a value; callers clamp widget sizes with
// std::max(1, ...) for that reason.
int Monkey::below(qsizetype n) { return static_cast<int>(rng_.bounded(static_cast<quint32>(n))); }

template <class T> T* Monkey::anyOf(const QList<T*>& candidates)
{
    // An empty list returns before below() is called and so uses up no random number.
    return candidates.isEmpty() ? nullptr : candidates[below(candidates.size())];
}

template <class T> QList<T*> Monkey::usable() const
{
    QList<T*> out;
    if (window_.isNull())
        return out;
    // isVisible() and isEnabled() take the parents into account, so controls on a hidden page or
    // in a disabled group are left out.
    for (T* w : window_->findChildren<T*>())
        if (w->isVisible() && w->isEnabled())
            out.append(w);
    return out;
}

void Monkey::note(const QString& action)
{
    // The environment is read once, at the first action of the process; setting the variable later
    // has no effect.
    static const bool trace = qEnvironmentVariableIsSet("BREVANT_MONKEY_TRACE");
    if (trace)
        qInfo("%s", qPrintable(action));
    actions_.append(action);
    // Each call appends one entry, so removing one is enough to keep the limit: the thirteenth
    // action pushes out the first.
    if (actions_.size() > RecentActions)
        actions_.removeFirst();
}

QString Monkey::recentActions() const { return actions_.join(QLatin1String("\n  ")); }

void Monkey::ensureActive()
{
    if (window_.isNull())
        return;
    // An earlier action may have closed the window without destroying it; showing it again lets
    // the sequence go on.
    if (!window_->isVisible())
        window_->show();
    // Without an active window there is no focus widget in it, and keys would not reach the field
    // last clicked. The wait ends after a second at the latest, and the action is tried whatever
    // its outcome.
    if (QApplication::activeWindow() != window_) {
        window_->activateWindow();
        (void)QTest::qWaitForWindowActive(window_, 1000);
    }
}

QString Monkey::randomText()
{
    const auto digits = [this](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + below(10));
        return s;
    };
    // These sit at the edges of number parsing: "1E+400" is too large for a double, "1E-400" too
    // small, and 255/256 and 65535/65536 lie on both sides of the 8-bit and 16-bit limits.
    static const QStringList odd {QString(), QStringLiteral("."), QStringLiteral("-"), QStringLiteral("-0"),
        QStringLiteral("0"), QStringLiteral("00000"), QStringLiteral("nan"), QStringLiteral("inf"),
        QStringLiteral("-Infinity"), QStringLiteral("1e308"), QStringLiteral("1E+400"),
        QStringLiteral("1E-400"), QStringLiteral("4.9E-324"), QStringLiteral("0.0000001"),
        QStringLiteral("65535"), QStringLiteral("65536"), QStringLiteral("255"), QStringLiteral("256"),
        QStringLiteral("12abc"), QStringLiteral(" 7 "), QStringLiteral("1.2.3"), QStringLiteral("Привет"),
        QStringLiteral("ЁёЪъ")};
    static const QString mixed = QStringLiteral("0123456789.,-+eE xXaZ%$ЖяЁ");
    switch (below(6)) {
    case 0:
        return odd[below(odd.size())];
    case 1: // hundreds of digits
        return digits(100 + below(400));
    case 2:
        // A quarter of these are negative, and the part after the point may have no digits, as in
        // "12.".
        return (below(4) == 0 ? QStringLiteral("-") : QString()) + digits(1 + below(6)) + QStringLiteral(".")
            + digits(below(8));
    case 3:
        // Up to three exponent digits reach past the range of a double both ways, as in "5E+999"
        // and "5E-999".
        return digits(1 + below(3)) + QStringLiteral("E") + (below(2) ? u'-' : u'+') + digits(1 + below(3));
    case 4:
        return digits(1 + below(8));
    default: {
        QString s;
        // n is drawn once, before the loop, and is 0 to 19, so the text may be empty.
        for (int i = 0, n = below(20); i < n; ++i)
            s += mixed[below(mixed.size())];
        return s;
    }
    }
}

void Monkey::step()
{
    ensureActive();
    if (window_.isNull())
        return;
    // The number of case labels is the weight: typing has 4 of 20, buttons 3, and the default
    // takes the remaining 18 and 19. A new action can take one of those two; widening the range
    // shifts what every seed does.
    switch (below(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
        typeKeys();
        break;
    case 4:
    case 5:
        paste();
        break;
    case 6:
    case 7:
        pressKey(Qt::Key_Return);
        break;
    case 8:
        pressKey(Qt::Key_Tab);
        break;
    case 9:
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so both are sent.
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case 10: {
        // Arrow and paging keys move a focused scroll bar, option or caret.
        static const std::array<int, 8> keys {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        pressKey(keys[below(keys.size())]);
        break;
    }
    case 11:
    case 12:
    case 13:
        clickButton();
        break;
    case 14:
    case 15:
        moveScrollBar();
        break;
    case 16:
        pickFromList();
        break;
    case 17:
        clickCell();
        break;
    default:
        clickDrawnControl();
        break;
    }
    // Repaints and queued calls run here, so a caller that reads the shown texts after step() sees
    // their outcome.
    QCoreApplication::processEvents();
}

QWidget* Monkey::focusEditable()
{
    QList<QLineEdit*> fields;
    // The line edit inside an editable combo box is a child QLineEdit, so it is found here too.
    for (QLineEdit* f : usable<QLineEdit>())
        if (!f->isReadOnly())
            fields.append(f);
    QLineEdit* field = anyOf(fields);
    if (field == nullptr)
        return nullptr;
    // The click stays a pixel inside the frame: a width of 100 gives x from 1 to 98. A very narrow
    // field gives x = 1.
    const QPoint at(1 + below(std::max(1, field->width() - 2)), field->height() / 2);
    QTest::mouseClick(field, Qt::LeftButton, {}, at);
    note(QStringLiteral("click into %1").arg(nameOf(field)));
    return field;
}

void Monkey::typeKeys()
{
    QWidget* field = focusEditable();
    if (field == nullptr)
        return;
    // The digits are repeated four times, so about three of four typed characters are digits and
    // most entries look like numbers.
    static const QString keys = QStringLiteral("0123456789012345678901234567890123456789....,-+eEaxZ ");
    static const std::array<int, 7> editing {
        Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_A};
    for (int i = 0, n = 1 + below(8); i < n; ++i) {
        if (below(6) == 0) {
            const int key = editing[below(editing.size())];
            // Ctrl+A selects everything, as before typing over it.
            QTest::keyClick(
                field, static_cast<Qt::Key>(key), key == Qt::Key_A ? Qt::ControlModifier : Qt::NoModifier);
            note(QStringLiteral("key %1").arg(
                keyName(key, key == Qt::Key_A ? Qt::ControlModifier : Qt::NoModifier)));
        } else {
            const QString c = keys.mid(below(keys.size()), 1);
            QTest::keyClicks(field, c);
            note(QStringLiteral("type \"%1\"").arg(c));
        }
        // The key may have moved the focus or closed the window, and a user's next key would no
        // longer go to this field. The field is only compared by address here, so it need not
        // exist any more.
        if (window_.isNull() || QApplication::focusWidget() != field)
            return;
    }
}

void Monkey::paste()
{
    QWidget* field = focusEditable();
    if (field == nullptr)
        return;
    // Half of the pastes replace the whole text; the others insert at the caret the click has set.
    if (below(2) == 0)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    const QString text = randomText();
    QGuiApplication::clipboard()->setText(text);
    // Pasting by key goes through the field's own input handling, with its length limit and
    // validator, which setText() on the field would partly bypass.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    note(QStringLiteral("paste \"%1\"")
             .arg(text.size() > 40 ? text.left(20) + QStringLiteral("...(%1 characters)").arg(text.size())
                                   : text));
}

void Monkey::pressKey(int key, Qt::KeyboardModifiers mods)
{
    QWidget* target = QApplication::focusWidget();
    // With no focus, or the focus in another window, the key goes to the window under test itself.
    if (target == nullptr || target->window() != window_)
        target = window_;
    // Noted before the key is sent, because the key may open a box that is answered, and noted,
    // before keyClick() returns.
    note(QStringLiteral("key %1 on %2").arg(keyName(key, mods), nameOf(target)));
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
}

void Monkey::clickButton()
{
    QAbstractButton* b = anyOf(usable<QAbstractButton>());
    if (b == nullptr)
        return;
    // Near the left edge: on an option or check box that is its indicator.
    const QPoint at(2 + below(std::max(1, std::min(16, b->width() - 4))), b->height() / 2);
    note(QStringLiteral("click %1").arg(nameOf(b)));
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
}

void Monkey::moveScrollBar()
{
    QScrollBar* bar = anyOf(usable<QScrollBar>());
    if (bar == nullptr)
        return;
    // t runs along the bar; the other coordinate stays at the middle of its thickness.
    const auto along = [bar](int t) {
        return bar->orientation() == Qt::Horizontal ? QPoint(t, bar->height() / 2)
                                                    : QPoint(bar->width() / 2, t);
    };
    const int length = bar->orientation() == Qt::Horizontal ? bar->width() : bar->height();
    if (below(2) == 0) {
        // A click on an arrow or the groove: one step or one page.
        const int t = below(std::max(1, length));
        note(QStringLiteral("click %1 at %2").arg(nameOf(bar)).arg(t));
        QTest::mouseClick(bar, Qt::LeftButton, {}, along(t));
        return;
    }
    // Dragging the thumb to somewhere else.
    QStyleOptionSlider option;
    // initStyleOption() of the scroll bar is protected, so the option is filled by hand. The style
    // works out the thumb from the range, page step and position; with one of them left at its
    // default the press could miss the thumb.
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect thumb
        = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QPoint from = thumb.center();
    const QPoint to = along(below(std::max(1, length)));
    note(QStringLiteral("drag %1 to %2").arg(nameOf(bar)).arg(to.x() + to.y()));
    drag(bar, from, to);
}

void Monkey::pickFromList()
{
    QComboBox* list = anyOf(usable<QComboBox>());
    if (list == nullptr)
        return;
    // A click on the arrow opens the list; keys move in it and Enter picks.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
    const int moves = below(6);
    const bool down = below(3) != 0;
    note(QStringLiteral("pick in %1, %2 %3").arg(nameOf(list)).arg(moves).arg(down ? "down" : "up"));
    // With the list open the keys go to its view. Otherwise they go to the combo box, where they
    // change the current entry directly and no Enter is needed.
    QWidget* target = list->view()->isVisible() ? static_cast<QWidget*>(list->view()) : list;
    for (int i = 0; i < moves; ++i)
        QTest::keyClick(target, down ? Qt::Key_Down : Qt::Key_Up);
    if (target != list)
        QTest::keyClick(target, Qt::Key_Return);
    // Closes a list that is still open, so that it does not catch the input of the next action.
    list->hidePopup();
}

void Monkey::clickCell()
{
    QAbstractItemView* view = anyOf(usable<QAbstractItemView>());
    if (view == nullptr)
        return;
    // Item views draw their cells in the viewport and take mouse events there, so the click and
    // its coordinates belong to it, not to the view.
    QWidget* area = view->viewport();
    const QPoint at(below(std::max(1, area->width())), below(std::max(1, area->height())));
    note(QStringLiteral("click cell of %1 at %2,%3").arg(nameOf(view)).arg(at.x()).arg(at.y()));
    QTest::mouseClick(area, Qt::LeftButton, {}, at);
}

void Monkey::clickDrawnControl()
{
    QList<QWidget*> drawn;
    for (QWidget* w : usable<QWidget>())
        if (drawnByProject(w) && qobject_cast<QLineEdit*>(w) == nullptr)
            drawn.append(w);
    QWidget* w = anyOf(drawn);
    // In a window without drawn controls this share goes to the buttons, which then get 5 of 20
    // actions instead of 3.
    if (w == nullptr) {
        clickButton();
        return;
    }
    const auto somewhere
        = [this, w] { return QPoint(below(std::max(1, w->width())), below(std::max(1, w->height()))); };
    const QPoint from = somewhere();
    if (below(3) != 0) {
        note(QStringLiteral("click %1 at %2,%3").arg(nameOf(w)).arg(from.x()).arg(from.y()));
        QTest::mouseClick(w, Qt::LeftButton, {}, from);
        return;
    }
    // Press, move across it, release: painting a stroke on a grid.
    const QPoint to = somewhere();
    note(QStringLiteral("stroke on %1 from %2,%3 to %4,%5")
             .arg(nameOf(w))
             .arg(from.x())
             .arg(from.y())
             .arg(to.x())
             .arg(to.y()));
    drag(w, from, to);
}

void Monkey::answerModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    // QInputDialog and QMessageBox are QDialogs as well, so they have to be tested before the
    // general dialog branch, which would reject them.
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        const bool asked = !nextInputBoxText_.isNull();
        const QString text = asked ? nextInputBoxText_ : randomText();
        // A text set by answerInputBoxWith() serves one box; the next gets a random text again.
        nextInputBoxText_ = QString();
        // A requested text is always accepted, while a random one is cancelled one time in eight.
        const bool ok = asked || below(8) != 0;
        input->setTextValue(text);
        inputBoxText_ = ok ? text : QString();
        note(ok ? QStringLiteral("input box: \"%1\"").arg(text) : QStringLiteral("input box cancelled"));
        ok ? input->accept() : input->reject();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QList<QAbstractButton*> buttons = box->buttons();
        note(QStringLiteral("message box \"%1\"").arg(box->text()));
        if (buttons.isEmpty())
            box->accept();
        else
            buttons[below(buttons.size())]->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

void Monkey::finishEditing()
{
    ensureActive();
    QWidget* focus = QApplication::focusWidget();
    auto* field = qobject_cast<QLineEdit*>(focus);
    // Enter is sent only to an editable field of this window; on a focused button it could set off
    // a new action instead of ending an edit.
    if (field != nullptr && !field->isReadOnly() && field->window() == window_) {
        note(QStringLiteral("Enter in %1 to finish").arg(nameOf(field)));
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
}

QStringList Monkey::nonFiniteTexts() const
{
    QStringList found;
    if (window_.isNull())
        return found;
    const auto look = [&found](const QObject* w, const QString& text) {
        if (looksNonFinite(text))
            found.append(nameOf(w) + QStringLiteral(": ") + text);
    };
    // Editable fields are skipped, since randomText() itself types and pastes "nan" and "inf" into
    // them. Unlike usable(), these searches take in hidden widgets too.
    for (const QLineEdit* f : window_->findChildren<QLineEdit*>())
        if (f->isReadOnly())
            look(f, f->text());
    for (const QPlainTextEdit* f : window_->findChildren<QPlainTextEdit*>())
        look(f, f->toPlainText());
    for (const QTextEdit* f : window_->findChildren<QTextEdit*>())
        look(f, f->toPlainText());
    for (const QLabel* f : window_->findChildren<QLabel*>())
        look(f, f->text());
    return found;
}

} // namespace brevant::robustness
