// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "comparator/comparator_window.hpp"

#include "comparator/vref_calc.hpp"
#include "shell/app_info.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/tool_windows.hpp"
#include "shell/window_kit.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brevant::comparator {

using shell::EntryField;

namespace {

QLineEdit* spanField(const QString& name)
{
    QLineEdit* field = shell::resultField(name);
    QFont font = field->font();
    font.setBold(true);
    field->setFont(font);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    field->setPalette(palette);
    // The longest span, that of the high range at the highest Vdd (5.25 V).
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("1.313 - 3.773 Volt")) + 16);
    return field;
}

QLabel* heading(const QString& caption)
{
    QLabel* label = shell::caption(caption);
    label->setTextFormat(Qt::PlainText); // "CVR<3:0>" is not markup
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

ComparatorWindow::ComparatorWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fComparator"));

    auto* fVdd = shell::frame(QStringLiteral("fVdd"), tr("Vdd"));
    tVdd = shell::entry(EntryField::Kind::Decimal, QStringLiteral("tVdd"));
    auto* vddLayout = new QHBoxLayout(fVdd);
    vddLayout->addWidget(tVdd);
    vddLayout->addWidget(shell::caption(tr("Volt")));

    auto* fRange = shell::frame(QStringLiteral("fVrefRange"), tr("Vref range"));
    oVrefRange[1] = new QRadioButton(tr("Low  (CVRR=1)"));
    oVrefRange[2] = new QRadioButton(tr("High (CVRR=0)"));
    tLabelLowRange = spanField(QStringLiteral("tLabelLowRange"));
    tLabelHighRange = spanField(QStringLiteral("tLabelHighRange"));
    auto* rangeLayout = new QVBoxLayout(fRange);
    for (int i = 1; i <= 2; ++i) {
        oVrefRange[i]->setObjectName(shell::indexedName(QStringLiteral("oVrefRange"), i));
        rangeLayout->addWidget(oVrefRange[i]);
        rangeLayout->addWidget(i == 1 ? tLabelLowRange : tLabelHighRange);
    }

    // Line k of the codes belongs to line k of the voltages, so both columns
    // are lists of sixteen rows under a heading, side by side.
    constexpr int Rows = 16;
    tCVR = shell::resultList(QStringLiteral("tCVR"), Rows);
    tVref = shell::resultList(QStringLiteral("tVref"), Rows);
    for (QPlainTextEdit* list : {tCVR, tVref})
        list->setFixedWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("Vref (Volt)")) + 24);
    auto* codeColumn = new QVBoxLayout;
    codeColumn->addWidget(heading(tr("CVR<3:0>")));
    codeColumn->addWidget(tCVR);
    codeColumn->addStretch(1);

    auto* fResults = shell::frame(QStringLiteral("fResults"), tr("Results"));
    auto* resultsLayout = new QVBoxLayout(fResults);
    resultsLayout->addWidget(heading(tr("Vref (Volt)")));
    resultsLayout->addWidget(tVref);

    auto* left = new QVBoxLayout;
    left->addWidget(fVdd);
    left->addWidget(fRange);
    left->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(codeColumn);
    layout->addWidget(fResults, 0, Qt::AlignTop);

    // The code column stands outside the frame: drop it by the frame's
    // caption and margin so that its rows line up with the voltages.
    fResults->ensurePolished();
    codeColumn->insertSpacing(0, fResults->contentsMargins().top() + resultsLayout->contentsMargins().top());

    shell::tabStops({tLabelLowRange, tLabelHighRange, tCVR, tVref});
    shell::tabChain({tVdd, oVrefRange[1], oVrefRange[2], tLabelLowRange, tLabelHighRange, tCVR, tVref});

    connect(tVdd, &EntryField::validate, this, &ComparatorWindow::onVddValidate);
    for (int i = 1; i <= 2; ++i)
        connect(oVrefRange[i], &QRadioButton::clicked, this, &ComparatorWindow::rangeClicked);

    setWindowTitle(tr("Comparator Vref"));
    shell::setListText(tCVR, cvrCodes());
    oVrefRange[1]->setChecked(true);
    tVdd->setText(QStringLiteral("5"));
    CalcVref();

    shell::fixSizeAndCentre(this);
}

void ComparatorWindow::CalcVref()
{
    tLabelLowRange->clear();
    tLabelHighRange->clear();
    shownRange_ = oVrefRange[2]->isChecked() ? 2 : 1;
    const Texts out = texts(calculate({
        .vdd = shell::numberIn(tVdd),
        .range = shownRange_ == 2 ? Range::High : Range::Low,
    }));
    tLabelLowRange->setText(shell::qtext(out.lowRange));
    tLabelHighRange->setText(shell::qtext(out.highRange));
    shell::setListText(tVref, out.table);
}

void ComparatorWindow::onVddValidate()
{
    if (validVdd(tVdd->text().toStdString())) {
        CalcVref();
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(shell::AppTitle), tr("Invalid Vdd"),
        QMessageBox::Ok, this);
    box.exec();
    tVdd->setFocus(Qt::OtherFocusReason);
}

void ComparatorWindow::rangeClicked()
{
    // A click that left an invalid Vdd has just been answered with the
    // message; the table keeps showing the last valid supply, and the option
    // that is on goes back to the range of that table.
    if (validVdd(tVdd->text().toStdString()))
        CalcVref();
    else
        oVrefRange[shownRange_]->setChecked(true);
}

} // namespace brevant::comparator
