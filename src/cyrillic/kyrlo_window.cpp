// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cyrillic/kyrlo_window.hpp"

#include "cyrillic/lcd_codes.hpp"

#include <QFont>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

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

} // namespace

KyrloWindow::KyrloWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Duzoraze"));
    setFont(timesFont(12, true));

    lLength = new QLabel(tr("Длина строки"));
    lLength->setObjectName(QStringLiteral("lLength"));

    cInput = new QPushButton(tr("ВВОД"));
    cInput->setObjectName(QStringLiteral("cInput"));

    tCodes = new QLineEdit(QString::fromStdString(tableLetters()));
    tCodes->setObjectName(QStringLiteral("tCodes"));
    // Six characters a code: the default limit of 32767 would cut a long list short.
    tCodes->setMaxLength(std::numeric_limits<int>::max());
    tCodes->setFont(timesFont(9.75, true));
    tCodes->setCursorPosition(0);
    // Wide enough to show the 66 letters it starts with, or about 17 codes.
    tCodes->setMinimumWidth(tCodes->fontMetrics().horizontalAdvance(tCodes->text()) + 24);

    auto* top = new QHBoxLayout;
    top->addWidget(lLength);
    top->addStretch();
    top->addWidget(cInput);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tCodes);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cInput, &QPushButton::clicked, this, &KyrloWindow::convertClicked);
}

void KyrloWindow::convertClicked()
{
    bool ok = false;
    const QString text
        = QInputDialog::getText(this, tr("Kyrlo"), tr("Введите строку"), QLineEdit::Normal, QString(), &ok);
    const Conversion result = convert(ok ? text.toStdString() : std::string());
    tCodes->setText(QString::fromStdString(result.codes));
    tCodes->setCursorPosition(0);
    lLength->setText(QString::fromStdString(result.label));
}

} // namespace kyrlo
