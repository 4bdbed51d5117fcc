// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "shell/about_window.hpp"

#include "shell/app_info.hpp"
#include "shell/tool_windows.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::shell {
namespace {

// Plain text keeps QLabel from guessing at rich text, so line breaks and any markup characters
// appear as written. The label has no parent until a layout of the window takes it.
QLabel* label(const QString& name, const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The etched two-line separator between the description and the warning.
QFrame* etchedLine(const QString& name)
{
    auto* line = new QFrame;
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fAbout"));
    setWindowTitle(tr("About %1").arg(QString::fromLatin1(AppTitle)));
    // Matters when the dialog is opened with show(): the other windows stay usable.
    // QDialog::exec() would make it modal regardless.
    setModal(false);

    iconLabel = new QLabel;
    iconLabel->setObjectName(QStringLiteral("picIcon"));
    // Drawn from the 256-pixel icon at the screen's scale, so sharp at 2x too.
    iconLabel->setPixmap(
        QIcon(QStringLiteral(":/brevant/brevant.png")).pixmap(QSize(48, 48), devicePixelRatioF()));
    // The icon's cell is three rows high, so without this alignment the picture would sit in the
    // middle of it and not level with the title.
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    titleLabel = label(QStringLiteral("lblTitle"),
        tr("%1, WIP Version %2").arg(QString::fromLatin1(AppTitle), QString::fromStdString(versionText())));
    // Starts from the label's own font, so the title keeps the family in use and grows with its
    // size: 10 points become 12.5.
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleLabel->setFont(titleFont);
    descriptionLabel = label(QStringLiteral("lblDescription"),
        tr("We want to hear your suggestions and comments to\n"
           "improve this software.\n"
           "\n"
           "Together, let's make it better!"));
    copyrightLabel = label(QStringLiteral("lblCopyright"),
        tr("Copyright \u00a9 2026 Talvik. Free software under the MIT licence."));
    disclaimerLabel = label(QStringLiteral("lblDisclaimer"),
        tr("Warning: This software have been tested on most\n"
           "popular PIC model.  If you discover any problem,\n"
           "please contact us."));

    okButton = new QPushButton(tr("OK"));
    okButton->setToolTip(tr("Close this window"));
    okButton->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses the default button, and QDialog itself closes on Escape, so the window can be
    // dismissed from the keyboard either way.
    okButton->setDefault(true);
    // close() sends the same close event as the window's own close button, so both ways out behave
    // alike.
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    grid->addWidget(iconLabel, 0, 0, 3, 1);
    grid->addWidget(titleLabel, 0, 1);
    grid->addWidget(descriptionLabel, 1, 1);
    grid->addWidget(copyrightLabel, 2, 1);
    grid->addWidget(etchedLine(QStringLiteral("Line1")), 3, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    // The stretch of 1 gives the warning all the spare width, which holds the OK button at the
    // right edge; its alignment keeps it at the bottom of the row.
    bottom->addWidget(disclaimerLabel, 1);
    bottom->addWidget(okButton, 0, Qt::AlignBottom);
    grid->addLayout(bottom, 4, 0, 1, 2);

    okButton->setFocus();
    // Comes last because the size depends on all the labels, the enlarged title font and the
    // finished layout.
    fixSizeAndCentre(this);
}

} // namespace brevant::shell
