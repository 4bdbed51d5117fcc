// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/window_kit.hpp"

#include "shell/form_widgets.hpp"
#include "shell/oscillator_field.hpp"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace brevant::shell {

OscillatorInput oscillatorInput(
    const QString& frameName, const QString& caption, const QString& fieldName, int maxLength)
{
    OscillatorInput in;
    in.frame = frame(frameName, caption);
    in.field = entry(EntryField::Kind::Decimal, fieldName, maxLength);
    in.field->setToolTip(
        QCoreApplication::translate("brevant::shell", "The oscillator frequency Fosc in MHz"));
    // Room for eight digits in the field's font and 16 pixels more; only a minimum, so the layout
    // may widen it.
    in.field->setMinimumWidth(in.field->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    (new QVBoxLayout(in.frame))->addWidget(in.field);
    // The layout has made the frame the field's parent, so deleting the frame deletes both.
    return in;
}

void connectOscillator(EntryField* field, const std::function<void()>& recalculate, QWidget* enterNext)
{
    // The oscillator rule runs first, so recalculate() works with the field as the rule left it.
    QObject::connect(field, &EntryField::validate, field, [field, recalculate] {
        validateOscillator(*field);
        recalculate();
    });
    if (enterNext)
        field->setEnterMovesFocusTo(enterNext);
}

void bindScrollBar(EntryField* field, QScrollBar* bar, ScrollBinding binding)
{
    // Both connections share this one binding, which lives as long as either of them. The bar is
    // held as a plain pointer and must exist whenever the field validates.
    auto shared = std::make_shared<ScrollBinding>(std::move(binding));
    QObject::connect(field, &EntryField::validate, field, [field, bar, shared] {
        const Repair r = shared->repair(numberIn(field));
        if (r.text)
            field->setText(qtext(*r.text));
        // Rewrites the text through the bar only if its position changes.
        bar->setValue(r.scrollPosition);
        // If setValue() moved the bar, the handler below has already put textAt()'s text in the
        // field and run changed(), so without validated a single validation runs changed() twice.
        // If the bar stood still, this is the only call.
        if (shared->validated)
            shared->validated();
        else
            shared->changed();
    });
    QObject::connect(bar, &QScrollBar::valueChanged, field, [field, shared](int position) {
        field->setText(qtext(shared->textAt(position)));
        shared->changed();
    });
}

// Fills two grid cells, column and column + 1, so pairs side by side must start at least two
// columns apart.
QLineEdit* captionedResult(QGridLayout* grid, int row, int column, const QString& captionText,
    const QString& objectName, const QString& sample, const QString& captionName)
{
    QLabel* label = caption(captionText, captionName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* field = resultField(objectName);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(sample) + 16);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
    return field;
}

// The explicit vector picks the other overload; passing the list itself on would call this
// function again.
void tabChain(std::initializer_list<QWidget*> controls) { tabChain(std::vector<QWidget*>(controls)); }

void tabChain(const std::vector<QWidget*>& controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // Links neighbours front to back: A, B, C gives (A, B), then (B, C).
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void tabStops(std::initializer_list<QWidget*> results)
{
    for (QWidget* result : results) {
        // Replaces the whole focus policy: Tab reaches the result, a click does not focus it.
        result->setFocusPolicy(Qt::TabFocus);
        if (auto* list = qobject_cast<QPlainTextEdit*>(result)) {
            list->setTabChangesFocus(true);
            // Added to the flags already set, so selecting with the mouse stays as it was.
            list->setTextInteractionFlags(list->textInteractionFlags() | Qt::TextSelectableByKeyboard);
        }
    }
}

QButtonGroup* optionArray(QWidget* owner, const QString& name, const QStringList& captions, int firstId)
{
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], owner);
        // Name index and button id are the same number: firstId 1 with three captions gives 1, 2
        // and 3. Keep firstId at 0 or above, since QButtonGroup takes id -1 as a request to choose
        // one itself.
        button->setObjectName(indexedName(name, firstId + i));
        group->addButton(button, firstId + i);
    }
    return group;
}

QRadioButton* option(const QButtonGroup* group, int id)
{
    // Gives nullptr when no button has that id.
    return qobject_cast<QRadioButton*>(group->button(id));
}

} // namespace brevant::shell
