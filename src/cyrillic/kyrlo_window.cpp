// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_window.hpp"

#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace kyrlo {

namespace {

// Times New Roman where it is installed, otherwise the system's serif face;
// both carry the Cyrillic glyphs.
QFont timesFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Settings keys and the values they hold; a value not known here reads as
// the first item of its list.
const QString RomKey = QStringLiteral("rom");
const QString FormatKey = QStringLiteral("format");

QComboBox* choiceList(const QString& objectName, const QList<std::pair<QString, QString>>& items)
{
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    for (const auto& [text, settingValue] : items)
        list->addItem(text, settingValue);
    return list;
}

void chooseSetting(QComboBox* list, const QString& key)
{
    list->setCurrentIndex(std::max(0, list->findData(QSettings().value(key))));
}

// The line under the codes: what the display cannot show, then what it shows
// by a look-alike; empty when every character is exact.
QString replacedLine(const Texts& shown)
{
    const QString missing = QString::fromStdString(shown.missing);
    const QString approximated = QString::fromStdString(shown.approximated);
    if (missing.isEmpty() && approximated.isEmpty())
        return {};
    if (approximated.isEmpty())
        return KyrloWindow::tr("Нет на дисплее: %1").arg(missing);
    if (missing.isEmpty())
        return KyrloWindow::tr("Заменены похожими: %1").arg(approximated);
    return KyrloWindow::tr("Нет на дисплее: %1; заменены похожими: %2").arg(missing, approximated);
}

} // namespace

KyrloWindow::KyrloWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Duzoraze"));
    setFont(timesFont(12, true));
    buildControls();
    connectControls();
    loadSettings();
}

void KyrloWindow::buildControls()
{
    lengthLabel = new QLabel(tr("Длина строки"));
    lengthLabel->setObjectName(QStringLiteral("lLength"));

    convertButton = new QPushButton(tr("ВВОД"));
    convertButton->setObjectName(QStringLiteral("cInput"));

    codesField = new QLineEdit(QString::fromStdString(tableLetters()));
    codesField->setObjectName(QStringLiteral("tCodes"));
    // Six characters a code: the default limit of 32767 would cut a long list short.
    codesField->setMaxLength(std::numeric_limits<int>::max());
    codesField->setFont(timesFont(9.75, true));
    codesField->setCursorPosition(0);
    // Wide enough to show the 66 letters it starts with, or about 17 codes.
    codesField->setMinimumWidth(codesField->fontMetrics().horizontalAdvance(codesField->text()) + 24);

    // One line the width of the field, empty while every character is exact;
    // a longer list is cut short here and shown whole in the tooltip.
    replacedLabel = new QLabel;
    replacedLabel->setObjectName(QStringLiteral("lReplaced"));
    replacedLabel->setFont(timesFont(9.75, false));
    replacedLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    replacedLabel->setMinimumHeight(replacedLabel->fontMetrics().height());

    romList = choiceList(QStringLiteral("cRom"),
        {{tr("Кириллическое ПЗУ"), QStringLiteral("cyrillic")},
            {tr("Европейское ПЗУ (A02)"), QStringLiteral("a02")}});
    formatList = choiceList(QStringLiteral("cFormat"),
        {{tr("Список"), QStringLiteral("list")}, {tr("C"), QStringLiteral("c")},
            {tr("BASIC"), QStringLiteral("basic")}});
    copyButton = new QPushButton(tr("Копировать"));
    copyButton->setObjectName(QStringLiteral("cCopy"));

    auto* top = new QHBoxLayout;
    top->addWidget(lengthLabel);
    top->addStretch();
    top->addWidget(convertButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(romList);
    bottom->addStretch();
    bottom->addWidget(formatList);
    bottom->addWidget(copyButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(codesField);
    layout->addWidget(replacedLabel);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void KyrloWindow::connectControls()
{
    connect(convertButton, &QPushButton::clicked, this, &KyrloWindow::convertClicked);
    connect(romList, &QComboBox::activated, this, &KyrloWindow::romChosen);
    connect(formatList, &QComboBox::activated, this, &KyrloWindow::formatChosen);
    connect(copyButton, &QPushButton::clicked, this, &KyrloWindow::copyClicked);
}

void KyrloWindow::loadSettings()
{
    chooseSetting(romList, RomKey);
    chooseSetting(formatList, FormatKey);
}

Rom KyrloWindow::rom() const { return romList->currentIndex() == 1 ? Rom::EuropeanA02 : Rom::Cyrillic; }

Format KyrloWindow::format() const
{
    switch (formatList->currentIndex()) {
    case 1:
        return Format::C;
    case 2:
        return Format::Basic;
    default:
        return Format::List;
    }
}

void KyrloWindow::convertClicked()
{
    QInputDialog box(this);
    box.setWindowTitle(tr("Kyrlo"));
    box.setLabelText(tr("Введите строку"));
    box.setInputMode(QInputDialog::TextInput);
    // Wide enough to read a long line before it is confirmed: the field's
    // own frame and margins (its width for Qt's 17 'x' less those) plus
    // InputCharacters of an average width of Russian text, lower-case
    // letters and spaces, which runs wider than the font's Latin average.
    if (auto* field = box.findChild<QLineEdit*>()) {
        const QFontMetrics metrics = field->fontMetrics();
        const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя ");
        const int frame = field->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
        field->setMinimumWidth(
            frame + InputCharacters * metrics.horizontalAdvance(letters) / int(letters.size()));
    }
    convertedText = box.exec() == QDialog::Accepted ? box.textValue().toStdString() : std::string();
    showResult();
}

void KyrloWindow::romChosen()
{
    QSettings().setValue(RomKey, romList->currentData());
    if (convertedText)
        showResult();
}

void KyrloWindow::formatChosen() { QSettings().setValue(FormatKey, formatList->currentData()); }

void KyrloWindow::copyClicked()
{
    // The list is the field's text, whatever it shows; the other formats are
    // built from the last conversion.
    const QString text
        = format() == Format::List ? codesField->text() : QString::fromStdString(pasteText(result, format()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (!text.isEmpty())
        clipboard->setText(text);
    const int lines = text.isEmpty() ? 0 : int(text.count(u'\n')) + (text.endsWith(u'\n') ? 0 : 1);
    showCopyNote(copiedNote(lines));
}

QString KyrloWindow::copiedNote(int lines) { return tr("Скопировано строк: %n", nullptr, lines); }

QString KyrloWindow::lengthLine(int characters, const QString& hex)
{
    return tr("Длина строки - %n (%1h) символов", nullptr, characters).arg(hex);
}

// A label of the window outside its layout, in the tooltip's colours: it
// takes no focus and lets clicks through to what lies under it.
void KyrloWindow::showCopyNote(const QString& text)
{
    if (copyNote == nullptr) {
        copyNote = new QLabel(this);
        copyNote->setObjectName(QStringLiteral("copyNote"));
        copyNote->setFocusPolicy(Qt::NoFocus);
        copyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
        copyNote->setAutoFillBackground(true);
        copyNote->setBackgroundRole(QPalette::ToolTipBase);
        copyNote->setForegroundRole(QPalette::ToolTipText);
        copyNote->setFrameShape(QFrame::Box);
        copyNote->setMargin(3);
        auto* timer = new QTimer(copyNote);
        timer->setObjectName(QStringLiteral("copyNoteTimer"));
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, copyNote, &QWidget::hide);
    }
    copyNote->setText(text);
    copyNote->adjustSize();
    // Above the button, its right edge on the button's: the button is the
    // window's bottom right control.
    const QRect button = copyButton->geometry();
    copyNote->move(std::max(0, button.right() - copyNote->width() + 1),
        std::max(0, button.top() - copyNote->height() - 2));
    copyNote->show();
    copyNote->raise();
    copyNote->findChild<QTimer*>()->start(NoteMilliseconds);
}

void KyrloWindow::showResult()
{
    result = calculate({*convertedText, rom()});
    const Texts shown = texts(result);
    codesField->setText(QString::fromStdString(shown.codes));
    codesField->setCursorPosition(0);
    lengthLabel->setText(
        lengthLine(static_cast<int>(result.codes.size()), QString::fromStdString(shown.lengthHex)));

    const QString replaced = replacedLine(shown);
    const QString fitting = replacedLabel->fontMetrics().elidedText(
        replaced, Qt::ElideRight, replacedLabel->contentsRect().width());
    replacedLabel->setText(fitting);
    replacedLabel->setToolTip(fitting == replaced ? QString() : replaced);
}

} // namespace kyrlo
