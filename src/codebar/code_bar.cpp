// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "codebar/code_bar.hpp"

#include "codebar/code_settings.hpp"
#include "codebar/device_dialog.hpp"
#include "devices/max_clock.hpp"
#include "shell/clipboard.hpp"
#include "shell/messages.hpp"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace brevant::codebar {
namespace {

// "PIC16F628A runs at up to 20 MHz" in the window's language, when oscMHz is
// above the device's maximum; empty otherwise.
QString shownClockNote(const devices::Device& device, double oscMHz)
{
    const std::optional<devices::ClockNote> note = devices::clockAboveMaximum(device, oscMHz);
    return note ? shell::shownMessage(devices::ClockNoteId, note->args, note->text) : QString();
}

// The index of each dialect in the dialect list.
int dialectIndex(snippets::Dialect dialect) { return dialect == snippets::Dialect::Assembly ? 1 : 0; }

// The width of the longest device name of the table in a font. Measuring
// every name is the larger part of building a bar, so it is done once per
// font and kept: every window's bar asks for the same font.
int widestDeviceName(const QLabel& label)
{
    static QHash<QString, int> widths;
    const QString key = label.font().key();
    if (const auto known = widths.constFind(key); known != widths.cend())
        return *known;
    const QFontMetrics metrics = label.fontMetrics();
    int widest = 0;
    for (const devices::Device& device : devices::allDevices())
        widest = std::max(widest, metrics.horizontalAdvance(deviceName(device)));
    widths.insert(key, widest);
    return widest;
}

void chooseDevice(CodeSettings& settings, QWidget* parent)
{
    DeviceDialog dialog(settings.device(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const devices::Device* device = dialog.chosen())
        settings.setDevice(deviceName(*device));
}

} // namespace

QPushButton* deviceButton(CodeSettings& settings)
{
    auto* button = new QPushButton(CodeBar::tr("Device…"));
    button->setObjectName(QStringLiteral("cmdDevice"));
    button->setToolTip(CodeBar::tr("Choose the PIC the code is written for"));
    QObject::connect(
        button, &QPushButton::clicked, button, [&settings, button] { chooseDevice(settings, button); });
    return button;
}

CodeBar::CodeBar(CodeSettings& settings, CodeSource source, bool narrow, QWidget* parent)
    : QGroupBox(tr("Code"), parent)
    , settings_(settings)
    , source_(std::move(source))
{
    setObjectName(QStringLiteral("fCode"));

    deviceButton_ = deviceButton(settings_);
    deviceLabel_ = new QLabel;
    deviceLabel_->setObjectName(QStringLiteral("lblDevice"));
    // Room for the longest name of the table.
    deviceLabel_->setMinimumWidth(widestDeviceName(*deviceLabel_) + 4);

    dialectList_ = new QComboBox;
    dialectList_->setObjectName(QStringLiteral("cboDialect"));
    dialectList_->setAccessibleName(tr("Dialect"));
    dialectList_->addItems({tr("C"), tr("Assembly")});

    if (source_.choices) {
        choiceList_ = new QComboBox;
        choiceList_->setObjectName(QStringLiteral("cboCodeChoice"));
        choiceList_->setAccessibleName(source_.choiceName);
        choiceList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }

    copyCodeButton_ = new QPushButton(tr("Copy code"));
    copyCodeButton_->setObjectName(QStringLiteral("cmdCopyCode"));

    statusLabel_ = new QLabel;
    statusLabel_->setObjectName(QStringLiteral("lblCodeStatus"));
    statusLabel_->setWordWrap(true);
    // The reason never widens the window: it wraps within the bar, on the
    // two lines kept for it.
    statusLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusLabel_->setFixedHeight(statusLabel_->fontMetrics().lineSpacing() * 2 + 2);

    dialectList_->setToolTip(tr("The language of the code: C or assembly"));
    if (choiceList_ != nullptr)
        choiceList_->setToolTip(tr("Which of the window's results the code sets up"));
    copyCodeButton_->setToolTip(tr("Copy the set-up code for the chosen PIC to the clipboard"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(deviceButton_, 0, 0);
    grid->addWidget(deviceLabel_, 0, 1);
    if (narrow) {
        grid->addWidget(dialectList_, 0, 2);
        if (choiceList_ != nullptr)
            grid->addWidget(choiceList_, 1, 0, 1, 2);
        grid->addWidget(copyCodeButton_, 1, 2);
        grid->addWidget(statusLabel_, 2, 0, 1, 3);
        grid->setColumnStretch(1, 1);
    } else {
        grid->addWidget(dialectList_, 0, 2);
        int column = 3;
        if (choiceList_ != nullptr)
            grid->addWidget(choiceList_, 0, column++);
        grid->setColumnStretch(column++, 1);
        grid->addWidget(copyCodeButton_, 0, column);
        grid->addWidget(statusLabel_, 1, 0, 1, column + 1);
    }

    // Before the window is shown its fields may not be filled yet: the bar
    // asks its builder only from then on.
    deviceLabel_->setText(deviceName(settings_.device()));
    dialectList_->setCurrentIndex(dialectIndex(settings_.dialect()));
    copyCodeButton_->setEnabled(false);

    connect(dialectList_, &QComboBox::activated, this, [this](int index) {
        settings_.setDialect(index == 1 ? snippets::Dialect::Assembly : snippets::Dialect::C);
    });
    connect(copyCodeButton_, &QPushButton::clicked, this, &CodeBar::copyCode);
}

void CodeBar::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    if (!following_)
        followWindow();
}

// Every control of the window that shows a change: what the bar offers is
// built from them, so any of them changing asks the builder again.
void CodeBar::followWindow()
{
    following_ = true;
    QWidget* window = this->window();
    const auto ours = [this](const QWidget* control) { return isAncestorOf(control); };
    const auto refreshed = [this] { refresh(); };
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (!ours(field))
            connect(field, &QLineEdit::textChanged, this, refreshed);
    for (QPlainTextEdit* list : window->findChildren<QPlainTextEdit*>())
        connect(list, &QPlainTextEdit::textChanged, this, refreshed);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isCheckable() && !ours(button))
            connect(button, &QAbstractButton::toggled, this, refreshed);
    for (QComboBox* list : window->findChildren<QComboBox*>())
        if (!ours(list))
            connect(list, &QComboBox::currentIndexChanged, this, refreshed);
    connect(&settings_, &CodeSettings::changed, this, refreshed);
    if (choiceList_ != nullptr)
        connect(choiceList_, &QComboBox::currentIndexChanged, this, refreshed);
    refresh();
}

void CodeBar::setChoice(int index)
{
    if (choiceList_ != nullptr && index >= 0 && index < choiceList_->count())
        choiceList_->setCurrentIndex(index);
}

void CodeBar::updateChoices()
{
    if (choiceList_ == nullptr)
        return;
    const QStringList choices = source_.choices();
    QStringList shown;
    for (int i = 0; i < choiceList_->count(); ++i)
        shown << choiceList_->itemText(i);
    if (choices == shown)
        return;
    const int kept = choiceList_->currentIndex();
    const QSignalBlocker quiet(choiceList_);
    choiceList_->clear();
    choiceList_->addItems(choices);
    choiceList_->setCurrentIndex(kept >= 0 && kept < choices.size() ? kept : 0);
    choiceList_->setEnabled(!choices.isEmpty());
}

void CodeBar::refresh()
{
    const CodeSettings& settings = settings_;
    deviceLabel_->setText(deviceName(settings.device()));
    dialectList_->setCurrentIndex(dialectIndex(settings.dialect()));
    if (!following_)
        return;
    updateChoices();
    const int choice = choiceList_ != nullptr ? std::max(choiceList_->currentIndex(), 0) : 0;
    const snippets::Generated generated = source_.generate(settings.device(), settings.dialect(), choice);
    // The reason there is no code comes first; only code that is there has a
    // clock to warn about.
    const QString shown = !generated.code
        ? shell::shownMessage(generated.reason.id, generated.reason.args, generated.unavailable)
        : source_.oscillatorMHz ? shownClockNote(settings.device(), source_.oscillatorMHz())
                                : QString();
    statusLabel_->setText(shown);
    statusLabel_->setToolTip(shown);
    copyCodeButton_->setEnabled(generated.code.has_value());
}

// Built again at the click: the window's fields may have changed since the
// last refresh (leaving a field for the button validates it).
void CodeBar::copyCode()
{
    refresh();
    const CodeSettings& settings = settings_;
    const int choice = choiceList_ != nullptr ? std::max(choiceList_->currentIndex(), 0) : 0;
    if (const snippets::Generated generated = source_.generate(settings.device(), settings.dialect(), choice);
        generated.code)
        shell::putOnClipboard(*generated.code, copyCodeButton_);
}

CodeBar* addCodeBar(QBoxLayout* layout, CodeSettings& settings, CodeSource source)
{
    // The width of the window's own controls, before the bar joins them.
    const QMargins margins = layout->contentsMargins();
    const int width = layout->sizeHint().width() - margins.left() - margins.right();
    auto* wide = new CodeBar(settings, source, false);
    const bool narrow = wide->sizeHint().width() > width;
    CodeBar* bar = wide;
    if (narrow) {
        delete wide;
        bar = new CodeBar(settings, std::move(source), true);
    }
    layout->addWidget(bar);
    return bar;
}

} // namespace brevant::codebar
