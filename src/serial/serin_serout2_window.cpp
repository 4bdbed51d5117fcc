// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "serial/serin_serout2_window.hpp"

#include "serial/baud_rate_group.hpp"
#include "serial/serial_form.hpp"
#include "serial/serin_serout2_calc.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/tool_windows.hpp"
#include "snippets/basic_serial.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace brevant::serial {

namespace {

// A frame of options; captions[i] names index i, shown in the given order.
QGroupBox* optionFrame(const QString& frameName, const QString& caption, const char* arrayName,
    std::array<QRadioButton*, 3>& options, const std::array<QString, 3>& captions,
    std::initializer_list<int> order)
{
    QGroupBox* box = shell::frame(frameName, caption);
    auto* layout = new QVBoxLayout(box);
    for (int i : order) {
        options[i] = new QRadioButton(captions[i]);
        options[i]->setObjectName(shell::indexedName(QLatin1String(arrayName), i));
        layout->addWidget(options[i]);
    }
    layout->addStretch();
    return box;
}

} // namespace

SerinSerout2Window::SerinSerout2Window(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fSerinSerout2"));

    baudGroup = new BaudRateGroup(serinSerout2BaudRules());
    QGroupBox* fOutput = optionFrame(QStringLiteral("OutputFrame"), tr("Output"), "oOutput", oOutput,
        {QString(), tr("Driven"), tr("Open")}, {1, 2});
    QGroupBox* fConversion = optionFrame(QStringLiteral("ConversionFrame"), tr("Conversion"), "oConversion",
        oConversion, {QString(), tr("True"), tr("Inverted")}, {1, 2});
    QGroupBox* fParity = optionFrame(QStringLiteral("ParityFrame"), tr("Parity"), "oParity", oParity,
        {tr("Odd"), tr("None"), tr("Even")}, {1, 2, 0});

    auto* fResults = shell::frame(QStringLiteral("ResultsFrame"), tr("Results"));
    QLabel* modeCaption = shell::caption(tr("Mode :"));
    tMode = resultCell(QStringLiteral("tMode"), QStringLiteral("000000"));
    shell::drawLikeCaption(tMode);
    cCopyClip = new QPushButton(tr("Copy the additional PBP DEFINE to clipboard"));
    cCopyClip->setObjectName(QStringLiteral("cCopyClip"));
    auto* results = new QHBoxLayout(fResults);
    leftOfMode_ = new QSpacerItem(0, 0, QSizePolicy::Expanding);
    results->addSpacerItem(leftOfMode_);
    results->addWidget(modeCaption);
    results->addWidget(tMode);
    results->addStretch();
    results->addWidget(cCopyClip);

    auto* options = new QHBoxLayout;
    options->addWidget(fOutput);
    options->addWidget(fConversion);
    options->addWidget(fParity);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(baudGroup);
    layout->addLayout(options);
    layout->addWidget(fResults);
    // Wide enough for the shown button, so that the window keeps its size.
    fResults->setMinimumSize(fResults->sizeHint());

    connect(baudGroup, &BaudRateGroup::recalculate, this, &SerinSerout2Window::CalcMode);
    for (const auto* array : {&oOutput, &oConversion, &oParity})
        for (QRadioButton* option : *array)
            if (option != nullptr)
                connect(option, &QRadioButton::clicked, this, &SerinSerout2Window::CalcMode);
    connect(cCopyClip, &QPushButton::clicked, this,
        [] { shell::putOnClipboard(snippets::basic::serin2OddParity()); });

    // Start-up: the mode reads "mode" until the first calculation.
    setWindowTitle(tr("Serin2, Serout2 Calc"));
    oOutput[1]->setChecked(true);
    oConversion[1]->setChecked(true);
    oParity[1]->setChecked(true);
    tMode->setText(tr("mode"));
    showOddButton(false);
    baudGroup->selectItem(DefaultBaudItem);
    CalcMode();

    shell::fixSizeAndCentre(this);
}

void SerinSerout2Window::CalcMode()
{
    const serin2::Parity parity = oParity[0]->isChecked() ? serin2::Parity::Odd
        : oParity[1]->isChecked()                         ? serin2::Parity::None
                                                          : serin2::Parity::Even;
    const serin2::Texts shown = serin2::texts(serin2::calculate({.baud = baudGroup->wantedBaud(),
        .driven = oOutput[1]->isChecked(),
        .trueLevels = oConversion[1]->isChecked(),
        .parity = parity}));
    if (shown.oddParityOffered)
        showOddButton(*shown.oddParityOffered);
    tMode->setText(shell::qtext(shown.mode));
}

void SerinSerout2Window::showOddButton(bool shown)
{
    leftOfMode_->changeSize(0, 0, shown ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    cCopyClip->setVisible(shown);
    if (QLayout* results = cCopyClip->parentWidget()->layout())
        results->invalidate();
}

} // namespace brevant::serial
