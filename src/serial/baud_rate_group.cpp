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

BaudGroupRules usartBaudRules()
{
    return {.fieldName = "BaudRate",
        .maxLength = 8,
        .enterMovesToKBaud = false,
        .repair = BaudRepair::ListItemThenOne,
        .uncheckBeforeText = false};
}

BaudGroupRules eusartBaudRules()
{
    BaudGroupRules rules = usartBaudRules();
    rules.maxLength = 0;
    return rules;
}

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
    baud_ = shell::entry(EntryField::Kind::Decimal, QString::fromLatin1(rules.fieldName), rules.maxLength);
    baud_->setFixedWidth(baud_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 24);
    cKBaud = new QCheckBox(tr("KBaud"));
    cKBaud->setObjectName(QStringLiteral("cKBaud"));
    baud_->setToolTip(tr("The wanted baud rate, in baud or, with KBaud, in kilobaud"));
    cKBaud->setToolTip(tr("The baud rates are in kilobaud"));
    auto* baudLayout = new QHBoxLayout(baudFrame);
    baudLayout->addWidget(baud_);
    baudLayout->addWidget(cKBaud);

    auto* listFrame = shell::frame(QStringLiteral("CommonBaudFrame"), tr("Common baudrate"));
    BaudDropList = new QComboBox;
    BaudDropList->setObjectName(QStringLiteral("BaudDropList"));
    BaudDropList->setToolTip(tr("A common baud rate, typed into the baud rate field when chosen"));
    for (std::string_view item : CommonBaudRates)
        BaudDropList->addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
    (new QVBoxLayout(listFrame))->addWidget(BaudDropList);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(baudFrame);
    layout->addWidget(listFrame);
    setTabOrder(baud_, cKBaud);
    setTabOrder(cKBaud, BaudDropList);

    connect(baud_, &EntryField::validate, this, &BaudRateGroup::validateBaud);
    if (rules_.enterMovesToKBaud)
        baud_->setEnterMovesFocusTo(cKBaud);
    connect(cKBaud, &QCheckBox::clicked, this, &BaudRateGroup::recalculate);
    connect(BaudDropList, &QComboBox::activated, this, &BaudRateGroup::itemSelected);
}

bool BaudRateGroup::kbaud() const { return cKBaud->isChecked(); }

std::string BaudRateGroup::baudText() const { return baud_->text().toStdString(); }

double BaudRateGroup::wantedBaud() const
{
    return serial::wantedBaud(shell::readNumber(baudText()), kbaud());
}

void BaudRateGroup::selectItem(int index)
{
    BaudDropList->setCurrentIndex(index);
    itemSelected(index);
}

void BaudRateGroup::enterRate(const QString& baud)
{
    cKBaud->setChecked(false);
    baud_->setText(baud);
    baud_->runValidation();
}

void BaudRateGroup::itemSelected(int index)
{
    const QString item = BaudDropList->itemText(index);
    if (rules_.uncheckBeforeText) {
        cKBaud->setChecked(false);
        baud_->setText(item);
    } else {
        baud_->setText(item);
        cKBaud->setChecked(false);
    }
    emit recalculate();
}

void BaudRateGroup::validateBaud()
{
    const auto repaired
        = repairBaudText(baudText(), BaudDropList->currentText().toStdString(), rules_.repair);
    if (repaired)
        baud_->setText(QString::fromStdString(*repaired));
    emit recalculate();
}

} // namespace brevant::serial
