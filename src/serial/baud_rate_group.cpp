// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/baud_rate_group.hpp"

#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace brevant::serial {

using shell::EntryField;

// Joins a rate field, a KBaud box and a list of common rates into one widget, and reports user
// changes through the recalculate signal. Three rule sets hold what differs between the windows;
// the constructor applies them to the field, and the handlers consult them again on later events.
// Typed text goes through validateBaud, which may repair it, while a list choice goes through
// itemSelected, which needs no repair. Both finish writing the field before they signal, because
// wantedBaud reads the widgets afresh and keeps no copy of the rate.
BaudGroupRules usartBaudRules()
{
    return {.fieldName = "BaudRate",
        .maxLength = 8,
        .enterMovesToKBaud = false,
        .repair = BaudRepair::ListItemThenOne,
        .uncheckBeforeText = false};
}

// Starts from the USART rules, so a change to their name, repair or order applies here too; only
// the length differs.
BaudGroupRules eusartBaudRules()
{
    BaudGroupRules rules = usartBaudRules();
    rules.maxLength = 0;
    return rules;
}

// Here an empty field becomes 9600 whatever the list shows, and Enter moves the focus on to KBaud.
BaudGroupRules serinSerout2BaudRules()
{
    return {.fieldName = "tBaud",
        .maxLength = 0,
        .enterMovesToKBaud = true,
        .repair = BaudRepair::NineThousandSixHundred,
        .uncheckBeforeText = true};
}

BaudRateGroup::BaudRateGroup(const BaudGroupRules& rules, QWidget* parent)
    : QWidget(parent)
    , rules_(rules)
{
    auto* baudFrame = shell::frame(QStringLiteral("BaudFrame"), tr("Baudrate"));
    baudRate_
        = shell::entry(EntryField::Kind::Decimal, QString::fromLatin1(rules.fieldName), rules.maxLength);
    baudRate_->setFixedWidth(baudRate_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 24);
    kbaudBox_ = new QCheckBox(tr("KBaud"));
    kbaudBox_->setObjectName(QStringLiteral("cKBaud"));
    baudRate_->setToolTip(tr("The wanted baud rate, in baud or, with KBaud, in kilobaud"));
    kbaudBox_->setToolTip(tr("The baud rates are in kilobaud"));
    auto* baudLayout = new QHBoxLayout(baudFrame);
    baudLayout->addWidget(baudRate_);
    baudLayout->addWidget(kbaudBox_);

    auto* listFrame = shell::frame(QStringLiteral("CommonBaudFrame"), tr("Common baudrate"));
    commonBaudList_ = new QComboBox;
    commonBaudList_->setObjectName(QStringLiteral("BaudDropList"));
    commonBaudList_->setToolTip(tr("A common baud rate, typed into the baud rate field when chosen"));
    // Items keep the array's order, so a list index is also an index into CommonBaudRates:
    // DefaultBaudItem, 5, selects "9600".
    for (std::string_view item : CommonBaudRates)
        commonBaudList_->addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
    (new QVBoxLayout(listFrame))->addWidget(commonBaudList_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(baudFrame);
    layout->addWidget(listFrame);
    setTabOrder(baudRate_, kbaudBox_);
    setTabOrder(kbaudBox_, commonBaudList_);

    connect(baudRate_, &EntryField::validate, this, &BaudRateGroup::validateBaud);
    if (rules_.enterMovesToKBaud)
        baudRate_->setEnterMovesFocusTo(kbaudBox_);
    // Qt emits clicked for a user's click but not for setChecked, so clearing the box in code
    // causes no extra recalculation halfway through an update.
    connect(kbaudBox_, &QCheckBox::clicked, this, &BaudRateGroup::recalculate);
    connect(commonBaudList_, &QComboBox::activated, this, &BaudRateGroup::itemSelected);
}

bool BaudRateGroup::kbaud() const { return kbaudBox_->isChecked(); }

std::string BaudRateGroup::baudText() const { return baudRate_->text().toStdString(); }

// With KBaud checked, "9.6" gives 9600. The serial:: prefix is needed because this method hides
// the free function of the same name.
double BaudRateGroup::wantedBaud() const
{
    return serial::wantedBaud(shell::readNumber(baudText()), kbaud());
}

// setCurrentIndex does not emit activated, so the handler is called directly to fill the field.
void BaudRateGroup::selectItem(int index)
{
    commonBaudList_->setCurrentIndex(index);
    itemSelected(index);
}

void BaudRateGroup::enterRate(const QString& baud)
{
    // The rate comes in plain baud, so the box must be cleared before validation runs; otherwise
    // 9615 would be read as 9615000.
    kbaudBox_->setChecked(false);
    baudRate_->setText(baud);
    baudRate_->runValidation();
}

void BaudRateGroup::itemSelected(int index)
{
    const QString item = commonBaudList_->itemText(index);
    if (rules_.uncheckBeforeText) {
        kbaudBox_->setChecked(false);
        baudRate_->setText(item);
    } else {
        baudRate_->setText(item);
        kbaudBox_->setChecked(false);
    }
    emit recalculate();
}

// With the list-item rule and 19200 selected, an empty field becomes "19200" and "0" becomes "1".
// The signal goes out even when the text stays as it was.
void BaudRateGroup::validateBaud()
{
    const auto repaired
        = repairBaudText(baudText(), commonBaudList_->currentText().toStdString(), rules_.repair);
    if (repaired)
        baudRate_->setText(QString::fromStdString(*repaired));
    emit recalculate();
}

} // namespace brevant::serial
