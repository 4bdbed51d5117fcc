// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "lcdchar/lcd_settings_group.hpp"

#include "shell/entry_field.hpp"
#include "shell/form_widgets.hpp"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace brevant::lcdchar {
namespace {

// A delay in microseconds: the digit filter of the whole-number fields;
// Enter only hands the focus on, there is no validation or repair.
shell::EntryField* delayField(const QString& name, int maxLength)
{
    auto* field = shell::entry(shell::EntryField::Kind::Whole, name, maxLength);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    return field;
}

// The widest texts the lists are meant to show whole: a port name with two
// characters more than "PORTJ", and two characters in a bit, bus or line list.
const QString PortSample = QStringLiteral("PORTJWW");
const QString BitSample = QStringLiteral("WW");

// A line edit keeps this much room on each side of its text, and one pixel
// for the caret after it.
constexpr int EditMargin = 2;

// An editable list (the text used exactly as typed) whose edit field is wide
// enough for sample.
QComboBox* list(const QString& name, const QStringList& items, const QString& sample)
{
    QComboBox* box = shell::editableList(name, items);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.rect = QRect(0, 0, 200, box->sizeHint().height());
    const QRect field
        = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int frame = option.rect.width() - field.width();
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(sample) + 2 * EditMargin + 1 + frame);
    return box;
}

QStringList portItems()
{
    QStringList items;
    for (char c = 'A'; c <= 'J'; ++c)
        items << QStringLiteral("PORT") + QChar::fromLatin1(c);
    return items;
}

QStringList bitItems()
{
    QStringList items;
    for (int bit = 0; bit < 8; ++bit)
        items << QString::number(bit);
    return items;
}

} // namespace

LcdSettingsGroup::LcdSettingsGroup(QWidget* parent)
    : QGroupBox(tr("LCD settings"), parent)
{
    setObjectName(QStringLiteral("Frame4"));
    buildInputs();
    layOut();
    connectInputs();
    loadStartValues();
}

void LcdSettingsGroup::buildInputs()
{
    const QStringList ports = portItems();
    PortData = list(QStringLiteral("PortData"), ports, PortSample);
    BitData = list(QStringLiteral("BitData"), {QStringLiteral("0"), QStringLiteral("4")}, BitSample);
    PortRS = list(QStringLiteral("PortRS"), ports, PortSample);
    BitRS = list(QStringLiteral("BitRS"), bitItems(), BitSample);
    PortE = list(QStringLiteral("PortE"), ports, PortSample);
    BitE = list(QStringLiteral("BitE"), bitItems(), BitSample);
    PortRW = list(QStringLiteral("PortRW"), ports, PortSample);
    BitRW = list(QStringLiteral("BitRW"), bitItems(), BitSample);
    Bits = list(QStringLiteral("Bits"), {QStringLiteral("4"), QStringLiteral("8")}, BitSample);
    Lines = list(QStringLiteral("Lines"), {QStringLiteral("2"), QStringLiteral("4")}, BitSample);
    auto* commandField = delayField(QStringLiteral("tCommandUS"), 4);
    auto* dataField = delayField(QStringLiteral("tDataUS"), 3);
    commandField->setEnterMovesFocusTo(dataField);
    dataField->setEnterMovesFocusTo(commandField);
    tCommandUS = commandField;
    tDataUS = dataField;
    ports_ = {PortData, PortRS, PortE, PortRW};
    bits_ = {BitData, BitRS, BitE, BitRW};

    const std::array<QString, 4> wires {
        tr("LCD data"), tr("LCD register select"), tr("LCD enable"), tr("LCD read/write")};
    for (int row = 0; row < 4; ++row) {
        ports_[row]->setAccessibleName(tr("%1 port").arg(wires[row]));
        bits_[row]->setAccessibleName(tr("%1 bit").arg(wires[row]));
        ports_[row]->setToolTip(tr("The port of the %1 line").arg(wires[row]));
        bits_[row]->setToolTip(tr("The bit of that port the %1 line is on").arg(wires[row]));
    }
    Bits->setAccessibleName(tr("LCD data bus size in bits"));
    Lines->setAccessibleName(tr("Number of lines on the LCD"));
    tCommandUS->setAccessibleName(tr("Command delay in microseconds"));
    tDataUS->setAccessibleName(tr("Data delay in microseconds"));
    BitData->setToolTip(tr("The lowest bit of the data lines: 0 for bits 0 to 3, 4 for bits 4 to 7"));
    Bits->setToolTip(tr("The LCD data bus size in bits: 4 or 8"));
    Lines->setToolTip(tr("The number of lines on the LCD"));
    tCommandUS->setToolTip(tr("The delay after a command to the LCD, in microseconds"));
    tDataUS->setToolTip(tr("The delay after a character written to the LCD, in microseconds"));
}

void LcdSettingsGroup::layOut()
{
    int label = firstLabel;
    auto caption = [&label](const QString& text) {
        return shell::caption(text, shell::indexedName(QStringLiteral("tLabel"), label++));
    };

    auto* layout = new QGridLayout(this);
    const std::array<QString, 4> rowCaptions {tr("Data"), tr("RS"), tr("E"), tr("R/W ")};
    for (int row = 0; row < 4; ++row) {
        layout->addWidget(caption(rowCaptions[row]), row + 1, 0);
        layout->addWidget(ports_[row], row + 1, 1);
        layout->addWidget(bits_[row], row + 1, 2);
    }
    layout->addWidget(caption(tr("Port")), 0, 1, Qt::AlignHCenter);
    layout->addWidget(caption(tr("Bit")), 0, 2, Qt::AlignHCenter);

    layout->setColumnMinimumWidth(3, 12);
    layout->addWidget(caption(tr("Mode")), 1, 4);
    auto* mode = new QHBoxLayout;
    mode->addWidget(Bits);
    mode->addWidget(caption(tr("bits")));
    layout->addLayout(mode, 1, 5);
    layout->addWidget(caption(tr("Lines")), 2, 4);
    layout->addWidget(Lines, 2, 5, Qt::AlignLeft);
    layout->addWidget(caption(tr("Command (uSec)")), 3, 4);
    layout->addWidget(tCommandUS, 3, 5, Qt::AlignLeft);
    layout->addWidget(caption(tr("Data (uSec)")), 4, 4);
    layout->addWidget(tDataUS, 4, 5, Qt::AlignLeft);
}

void LcdSettingsGroup::connectInputs()
{
    for (int row = 0; row < 4; ++row)
        connect(ports_[row], &QComboBox::editTextChanged, this, [this, row] { portCheck(row); });
    for (QComboBox* box : {PortData, BitData, PortRS, BitRS, PortE, BitE, PortRW, BitRW, Bits, Lines})
        box->installEventFilter(this);
}

// Each port selection runs its row's port check.
void LcdSettingsGroup::loadStartValues()
{
    tDataUS->setText(QStringLiteral("50"));
    tCommandUS->setText(QStringLiteral("2000"));
    PortData->setCurrentIndex(1);
    PortRS->setCurrentIndex(1);
    PortE->setCurrentIndex(1);
    PortRW->setCurrentIndex(-1);
    BitData->setCurrentIndex(0);
    BitRS->setCurrentIndex(4);
    BitE->setCurrentIndex(5);
    BitRW->setCurrentIndex(0);
    Bits->setCurrentIndex(0);
    Lines->setCurrentIndex(0);
    for (int row = 0; row < 4; ++row)
        portCheck(row);
}

std::vector<QWidget*> LcdSettingsGroup::tabOrder() const
{
    return {PortData, BitData, PortRS, BitRS, PortE, BitE, PortRW, BitRW, Bits, Lines, tCommandUS, tDataUS};
}

snippets::LcdWiring LcdSettingsGroup::wiring() const
{
    auto text = [](const QComboBox* box) { return box->currentText().toStdString(); };
    return {
        .portData = text(PortData),
        .bitData = text(BitData),
        .portRS = text(PortRS),
        .bitRS = text(BitRS),
        .portE = text(PortE),
        .bitE = text(BitE),
        .portRW = text(PortRW),
        .bitRW = text(BitRW),
        .bits = text(Bits),
        .lines = text(Lines),
        .commandUS = tCommandUS->text().toStdString(),
        .dataUS = tDataUS->text().toStdString(),
    };
}

bool LcdSettingsGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QComboBox*>(watched);
    const auto reason = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(event)->reason()
                                                          : Qt::PopupFocusReason;
    // Leaving a list for another control (not for its own drop-down): an
    // emptied data, RS or E bit selects its first item again (BitRW keeps an
    // emptied text), and a text longer than the list shows its start.
    if (box && reason != Qt::PopupFocusReason) {
        const bool refilled = box == BitData || box == BitRS || box == BitE;
        if (refilled && reason != Qt::ActiveWindowFocusReason && box->currentText().isEmpty()) {
            box->setCurrentIndex(0);
            box->setEditText(box->itemText(0));
        }
        box->lineEdit()->setCursorPosition(0);
    }
    return QGroupBox::eventFilter(watched, event);
}

void LcdSettingsGroup::setWiring(const snippets::LcdWiring& wiring)
{
    const auto show = [](QComboBox* box, const std::string& text) {
        const QString t = QString::fromStdString(text);
        if (box->currentText() == t)
            return;
        box->setCurrentIndex(box->findText(t));
        box->setEditText(t);
        box->lineEdit()->setCursorPosition(0);
    };
    show(PortData, wiring.portData);
    show(BitData, wiring.bitData);
    show(PortRS, wiring.portRS);
    show(BitRS, wiring.bitRS);
    show(PortE, wiring.portE);
    show(BitE, wiring.bitE);
    show(PortRW, wiring.portRW);
    show(BitRW, wiring.bitRW);
    show(Bits, wiring.bits);
    show(Lines, wiring.lines);
    tCommandUS->setText(QString::fromStdString(wiring.commandUS));
    tDataUS->setText(QString::fromStdString(wiring.dataUS));
    for (int row = 0; row < 4; ++row)
        portCheck(row);
}

void LcdSettingsGroup::portCheck(int row) { bits_[row]->setEnabled(!ports_[row]->currentText().isEmpty()); }

} // namespace brevant::lcdchar
