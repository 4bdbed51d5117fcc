// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "codebar/device_dialog.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::codebar {
namespace {

// The index of the device in the table, kept in each list line.
constexpr int IndexRole = Qt::UserRole;
// Set on the lines of nearest names offered for a filter that matches none.
constexpr int NearestRole = Qt::UserRole + 1;

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString deviceName(const devices::Device& device) { return latin1(device.name); }

DeviceDialog::DeviceDialog(const devices::Device& current, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fDevice"));
    setWindowTitle(tr("Device"));

    filter_ = new QLineEdit;
    filter_->setObjectName(QStringLiteral("tDeviceFilter"));
    filter_->setClearButtonEnabled(true);
    auto* filterCaption = new QLabel(tr("&Filter:"));
    filterCaption->setBuddy(filter_);

    noMatch_ = new QLabel;
    noMatch_->setObjectName(QStringLiteral("lblDeviceNoMatch"));
    noMatch_->setWordWrap(true);
    noMatch_->setTextFormat(Qt::PlainText);
    noMatch_->hide();

    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("lstDevices"));
    list_->setAccessibleName(tr("Devices"));
    list_->setUniformItemSizes(true);
    const std::span<const devices::Device> all = devices::allDevices();
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto* line = new QListWidgetItem(deviceName(all[i]), list_);
        line->setData(IndexRole, static_cast<int>(i));
        if (&all[i] == &current)
            list_->setCurrentItem(line);
    }
    // Wide enough for the longest name and its scroll bar; about twenty lines.
    list_->setMinimumWidth(list_->sizeHintForColumn(0) + 48);
    list_->setMinimumHeight(list_->sizeHintForRow(0) * 20);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdDeviceOK"));
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdDeviceCancel"));

    auto* layout = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(filter_, 1);
    layout->addLayout(filterRow);
    layout->addWidget(noMatch_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons_);

    connect(filter_, &QLineEdit::textChanged, this, &DeviceDialog::applyFilter);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    filter_->installEventFilter(this);
    filter_->setFocus();
    if (list_->currentItem() != nullptr)
        list_->scrollToItem(list_->currentItem(), QAbstractItemView::PositionAtCenter);
}

const devices::Device* DeviceDialog::chosen() const
{
    const QListWidgetItem* line = list_->currentItem();
    if (line == nullptr || line->isHidden())
        return nullptr;
    return &devices::allDevices()[static_cast<std::size_t>(line->data(IndexRole).toInt())];
}

// The marked line stays marked while it matches; otherwise the first match
// takes its place. A filter that matches nothing is answered with the nearest
// names, the closest marked.
void DeviceDialog::applyFilter(const QString& text)
{
    const QString wanted = text.trimmed();
    const bool nearestMarked
        = list_->currentItem() != nullptr && list_->currentItem()->data(NearestRole).toBool();
    while (list_->count() > 0 && list_->item(0)->data(NearestRole).toBool())
        delete list_->takeItem(0);
    if (nearestMarked)
        list_->setCurrentItem(nullptr);
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* line = list_->item(i);
        const bool match = line->text().contains(wanted, Qt::CaseInsensitive);
        line->setHidden(!match);
        if (match && first == nullptr)
            first = line;
    }
    const QListWidgetItem* current = list_->currentItem();
    if (current == nullptr || current->isHidden())
        list_->setCurrentItem(first);
    if (first == nullptr)
        offerNearest(wanted);
    noMatch_->setVisible(first == nullptr);
    if (list_->currentItem() != nullptr)
        list_->scrollToItem(list_->currentItem());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(chosen() != nullptr);
}

// The nearest names as lines of their own at the top of the list, above the
// hidden table, and the line that says why they are there.
void DeviceDialog::offerNearest(const QString& wanted)
{
    const std::span<const devices::Device> all = devices::allDevices();
    const std::vector<std::string_view> nearest = devices::nearestDevices(wanted.toStdString());
    QStringList names;
    for (const std::string_view name : nearest) {
        names << latin1(name);
        auto* line = new QListWidgetItem(names.back());
        line->setData(IndexRole, static_cast<int>(devices::findDevice(name).device - all.data()));
        line->setData(NearestRole, true);
        QFont font = line->font();
        font.setItalic(true);
        line->setFont(font);
        list_->insertItem(static_cast<int>(names.size()) - 1, line);
    }
    // The table has far more than a handful of names: there are always some.
    noMatch_->setText(
        tr("No device matches “%1”; nearest: %2").arg(wanted, names.join(QStringLiteral(", "))));
    list_->setCurrentRow(0);
    list_->scrollToTop();
}

// In the filter field the keys that move through a list go to the list,
// which takes the focus.
bool DeviceDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            list_->setFocus();
            QKeyEvent moved(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(list_, &moved);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brevant::codebar
