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
    // The width does not depend on maxLength, so the two delay fields come out equally wide
    // although they take different lengths.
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
    // The style is asked how much of a combo box its edit field gets, because the frame and the
    // arrow take a different share in each style.
    QStyleOptionComboBox option;
    option.initFrom(box);
    // initFrom fills in only what all widgets share, so the editable flag has to be set here. It
    // also sets the rectangle, which is why the one below is assigned after it.
    option.editable = true;
    // The width of 200 is only a probe; what counts is the part of it the edit field does not get.
    option.rect = QRect(0, 0, 200, box->sizeHint().height());
    const QRect field
        = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int frame = option.rect.width() - field.width();
    // With a sample 60 pixels wide and a frame of 30, the minimum is 60 + 4 + 1 + 30 = 95 pixels.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(sample) + 2 * EditMargin + 1 + frame);
    return box;
}

// PORTA to PORTJ in order, so index 1 is PORTB; loadStartValues selects by these indexes.
QStringList portItems()
{
    QStringList items;
    for (char c = 'A'; c <= 'J'; ++c)
        items << QStringLiteral("PORT") + QChar::fromLatin1(c);
    return items;
}

// Each item's text equals its index, so selecting index 4 shows "4". The data bit list has its own
// two items, where index 1 is "4".
QStringList bitItems()
{
    QStringList items;
    for (int bit = 0; bit < 8; ++bit)
        items << QString::number(bit);
    return items;
}

} // namespace

// The order matters: layOut and connectInputs use the controls buildInputs creates, and the start
// values come last so that selecting a port already reaches portCheck through its signal.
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
    dataPortList_ = list(QStringLiteral("PortData"), ports, PortSample);
    dataBitList_ = list(QStringLiteral("BitData"), {QStringLiteral("0"), QStringLiteral("4")}, BitSample);
    rsPortList_ = list(QStringLiteral("PortRS"), ports, PortSample);
    rsBitList_ = list(QStringLiteral("BitRS"), bitItems(), BitSample);
    enablePortList_ = list(QStringLiteral("PortE"), ports, PortSample);
    enableBitList_ = list(QStringLiteral("BitE"), bitItems(), BitSample);
    rwPortList_ = list(QStringLiteral("PortRW"), ports, PortSample);
    rwBitList_ = list(QStringLiteral("BitRW"), bitItems(), BitSample);
    busWidthList_ = list(QStringLiteral("Bits"), {QStringLiteral("4"), QStringLiteral("8")}, BitSample);
    lineCountList_ = list(QStringLiteral("Lines"), {QStringLiteral("2"), QStringLiteral("4")}, BitSample);
    commandDelayField_ = delayField(QStringLiteral("tCommandUS"), 4);
    dataDelayField_ = delayField(QStringLiteral("tDataUS"), 3);
    // Enter goes back and forth between the two delay fields and never leaves the pair.
    commandDelayField_->setEnterMovesFocusTo(dataDelayField_);
    dataDelayField_->setEnterMovesFocusTo(commandDelayField_);
    // Both arrays list the same four rows in the same order, so one row number finds a port and
    // its bit. layOut, connectInputs and portCheck rely on that pairing.
    ports_ = {dataPortList_, rsPortList_, enablePortList_, rwPortList_};
    bits_ = {dataBitList_, rsBitList_, enableBitList_, rwBitList_};

    const std::array<QString, 4> wires {
        tr("LCD data"), tr("LCD register select"), tr("LCD enable"), tr("LCD read/write")};
    for (int row = 0; row < 4; ++row) {
        ports_[row]->setAccessibleName(tr("%1 port").arg(wires[row]));
        bits_[row]->setAccessibleName(tr("%1 bit").arg(wires[row]));
        ports_[row]->setToolTip(tr("The port of the %1 line").arg(wires[row]));
        bits_[row]->setToolTip(tr("The bit of that port the %1 line is on").arg(wires[row]));
    }
    busWidthList_->setAccessibleName(tr("LCD data bus size in bits"));
    lineCountList_->setAccessibleName(tr("Number of lines on the LCD"));
    commandDelayField_->setAccessibleName(tr("Command delay in microseconds"));
    dataDelayField_->setAccessibleName(tr("Data delay in microseconds"));
    dataBitList_->setToolTip(tr("The lowest bit of the data lines: 0 for bits 0 to 3, 4 for bits 4 to 7"));
    busWidthList_->setToolTip(tr("The LCD data bus size in bits: 4 or 8"));
    lineCountList_->setToolTip(tr("The number of lines on the LCD"));
    commandDelayField_->setToolTip(tr("The delay after a command to the LCD, in microseconds"));
    dataDelayField_->setToolTip(tr("The delay after a character written to the LCD, in microseconds"));
}

void LcdSettingsGroup::layOut()
{
    // Captions are numbered in the order of the calls below: the rows take 6 to 9, "Port" 10,
    // "Bit" 11, and so on. Moving a call or adding one in between renumbers those after it.
    int label = firstLabel;
    auto caption = [&label](const QString& text) {
        return shell::caption(text, shell::indexedName(QStringLiteral("tLabel"), label++));
    };

    // Built on the group itself, so each widget added to the layout becomes a child of the group,
    // which then owns it.
    auto* layout = new QGridLayout(this);
    const std::array<QString, 4> rowCaptions {tr("Data"), tr("RS"), tr("E"), tr("R/W ")};
    // Layout row 0 is kept for the "Port" and "Bit" headings, so the wiring rows start at 1.
    for (int row = 0; row < 4; ++row) {
        layout->addWidget(caption(rowCaptions[row]), row + 1, 0);
        layout->addWidget(ports_[row], row + 1, 1);
        layout->addWidget(bits_[row], row + 1, 2);
    }
    layout->addWidget(caption(tr("Port")), 0, 1, Qt::AlignHCenter);
    layout->addWidget(caption(tr("Bit")), 0, 2, Qt::AlignHCenter);

    // Column 3 holds no widget; its minimum width is the gap between the wiring on the left and
    // the mode and delays on the right.
    layout->setColumnMinimumWidth(3, 12);
    layout->addWidget(caption(tr("Mode")), 1, 4);
    auto* mode = new QHBoxLayout;
    mode->addWidget(busWidthList_);
    mode->addWidget(caption(tr("bits")));
    layout->addLayout(mode, 1, 5);
    layout->addWidget(caption(tr("Lines")), 2, 4);
    layout->addWidget(lineCountList_, 2, 5, Qt::AlignLeft);
    layout->addWidget(caption(tr("Command (uSec)")), 3, 4);
    layout->addWidget(commandDelayField_, 3, 5, Qt::AlignLeft);
    layout->addWidget(caption(tr("Data (uSec)")), 4, 4);
    layout->addWidget(dataDelayField_, 4, 5, Qt::AlignLeft);
}

void LcdSettingsGroup::connectInputs()
{
    // editTextChanged comes for typed text as well as for a selected item, so both enable or
    // disable the row's bit list.
    for (int row = 0; row < 4; ++row)
        connect(ports_[row], &QComboBox::editTextChanged, this, [this, row] { portCheck(row); });
    // The filter sits on the boxes and not on their edit fields, because the edit field of an
    // editable QComboBox hands its focus to the box.
    for (QComboBox* box : {dataPortList_, dataBitList_, rsPortList_, rsBitList_, enablePortList_,
             enableBitList_, rwPortList_, rwBitList_, busWidthList_, lineCountList_})
        box->installEventFilter(this);
}

// Each port selection runs its row's port check.
void LcdSettingsGroup::loadStartValues()
{
    dataDelayField_->setText(QStringLiteral("50"));
    commandDelayField_->setText(QStringLiteral("2000"));
    // The start wiring is data on PORTB from bit 0, RS on PORTB bit 4 and E on PORTB bit 5, with a
    // 4-bit bus and 2 lines.
    dataPortList_->setCurrentIndex(1);
    rsPortList_->setCurrentIndex(1);
    enablePortList_->setCurrentIndex(1);
    // Index -1 selects nothing and leaves the text empty: R/W starts unwired, with its bit list
    // disabled.
    rwPortList_->setCurrentIndex(-1);
    dataBitList_->setCurrentIndex(0);
    rsBitList_->setCurrentIndex(4);
    enableBitList_->setCurrentIndex(5);
    rwBitList_->setCurrentIndex(0);
    busWidthList_->setCurrentIndex(0);
    lineCountList_->setCurrentIndex(0);
    // A selection that leaves a port's text as it was sends no signal, so each row is checked once
    // more to make the bit lists agree with the ports.
    for (int row = 0; row < 4; ++row)
        portCheck(row);
}

std::vector<QWidget*> LcdSettingsGroup::tabOrder() const
{
    return {dataPortList_, dataBitList_, rsPortList_, rsBitList_, enablePortList_, enableBitList_,
        rwPortList_, rwBitList_, busWidthList_, lineCountList_, commandDelayField_, dataDelayField_};
}

// Disabled controls are read too: with an empty R/W port, bitRW still carries the text of its
// list. The initializers must stay in the order in which LcdWiring declares its members.
snippets::LcdWiring LcdSettingsGroup::wiring() const
{
    auto text = [](const QComboBox* box) { return box->currentText().toStdString(); };
    return {
        .portData = text(dataPortList_),
        .bitData = text(dataBitList_),
        .portRS = text(rsPortList_),
        .bitRS = text(rsBitList_),
        .portE = text(enablePortList_),
        .bitE = text(enableBitList_),
        .portRW = text(rwPortList_),
        .bitRW = text(rwBitList_),
        .bits = text(busWidthList_),
        .lines = text(lineCountList_),
        .commandUS = commandDelayField_->text().toStdString(),
        .dataUS = dataDelayField_->text().toStdString(),
    };
}

bool LcdSettingsGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QComboBox*>(watched);
    // PopupFocusReason doubles as "nothing to do": events other than a focus loss get it, and a
    // box that opens its own drop-down reports it itself, so the test below turns both away.
    const auto reason = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(event)->reason()
                                                          : Qt::PopupFocusReason;
    // Leaving a list for another control (not for its own drop-down): an
    // emptied data, RS or E bit selects its first item again (BitRW keeps an
    // emptied text), and a text longer than the list shows its start.
    if (box && reason != Qt::PopupFocusReason) {
        // The R/W bit is left out on purpose of this test, and so are the ports, bus width and
        // line count: their emptied text stays empty.
        const bool refilled = box == dataBitList_ || box == rsBitList_ || box == enableBitList_;
        // Switching to another window does not refill the list, so a text the user has just
        // emptied is still empty on return.
        if (refilled && reason != Qt::ActiveWindowFocusReason && box->currentText().isEmpty()) {
            box->setCurrentIndex(0);
            // The text is set besides the index, so the field shows the first item whatever index
            // the box held before.
            box->setEditText(box->itemText(0));
        }
        box->lineEdit()->setCursorPosition(0);
    }
    // The event is only watched, not consumed, so the box still handles its own loss of focus.
    return QGroupBox::eventFilter(watched, event);
}

void LcdSettingsGroup::setWiring(const snippets::LcdWiring& wiring)
{
    // A list that already shows the text is left alone, which keeps its cursor position and sends
    // no signals.
    const auto show = [](QComboBox* box, const std::string& text) {
        const QString t = QString::fromStdString(text);
        if (box->currentText() == t)
            return;
        // The index goes first because selecting it replaces the text. A text outside the list,
        // such as "PORTK", finds index -1, which clears the field, and setEditText then puts the
        // text in.
        box->setCurrentIndex(box->findText(t));
        box->setEditText(t);
        // A text longer than the field shows its start, as it does after the focus leaves the
        // list.
        box->lineEdit()->setCursorPosition(0);
    };
    show(dataPortList_, wiring.portData);
    show(dataBitList_, wiring.bitData);
    show(rsPortList_, wiring.portRS);
    show(rsBitList_, wiring.bitRS);
    show(enablePortList_, wiring.portE);
    show(enableBitList_, wiring.bitE);
    show(rwPortList_, wiring.portRW);
    show(rwBitList_, wiring.bitRW);
    show(busWidthList_, wiring.bits);
    show(lineCountList_, wiring.lines);
    commandDelayField_->setText(QString::fromStdString(wiring.commandUS));
    dataDelayField_->setText(QString::fromStdString(wiring.dataUS));
    // Covers the ports whose text did not change and so sent no signal.
    for (int row = 0; row < 4; ++row)
        portCheck(row);
}

// Only enables or disables: the bit list keeps its text, which is there again once the port has
// one.
void LcdSettingsGroup::portCheck(int row) { bits_[row]->setEnabled(!ports_[row]->currentText().isEmpty()); }

} // namespace brevant::lcdchar
