// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "baudtable/baud_table_window.hpp"

#include "codebar/code_bar.hpp"
#include "codebar/code_settings.hpp"
#include "serial/baud_rate.hpp"
#include "serial/serial_form.hpp"
#include "shell/clipboard.hpp"
#include "shell/form_widgets.hpp"
#include "shell/numtext.hpp"
#include "shell/shown_table.hpp"
#include "shell/tool_windows.hpp"
#include "shell/window_kit.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace brevant::baudtable {

using shell::ShownTable;

namespace {

using ShownCell = ShownTable::Cell;

// An error cell takes the amber or red of the serial windows, with the reason as its tooltip.
void flagError(ShownCell& cell, const QPalette& palette)
{
    // The level comes from the text as shown, not from the unrounded error, so colour and printed
    // figure agree. The text must therefore already be in the cell when this is called.
    const serial::ErrorLevel level = serial::errorLevel(cell.text.toStdString());
    if (level == serial::ErrorLevel::Plain)
        return;
    cell.colour = serial::errorColour(level, palette);
    cell.toolTip = shell::qtext(serial::errorLevelReason(level));
}

// A caption that wraps its words, its sizes worked out once per process for
// each text, font and style: every window opened asks for the same ones, and
// each answer for a rich text is a full layout of its document, some of them
// at several widths.
class WrappedCaption : public QLabel {
public:
    // With wrapping on, the height depends on the width the layout offers, which is why
    // heightForWidth() is kept per width below while the two hints are kept once.
    WrappedCaption(const QString& text, const QString& objectName)
        : QLabel(text)
    {
        setObjectName(objectName);
        setWordWrap(true);
    }

    QSize sizeHint() const override
    {
        Sizes& sizes = measured();
        // A default-constructed QSize is invalid, and that serves as the mark for "not measured
        // yet".
        if (!sizes.hint.isValid())
            sizes.hint = QLabel::sizeHint();
        return sizes.hint;
    }

    QSize minimumSizeHint() const override
    {
        Sizes& sizes = measured();
        if (!sizes.minimum.isValid())
            sizes.minimum = QLabel::minimumSizeHint();
        return sizes.minimum;
    }

    int heightForWidth(int width) const override
    {
        Sizes& sizes = measured();
        const auto known = sizes.heights.find(width);
        if (known != sizes.heights.end())
            return known->second;
        // The check runs before the insertion, so a caption holds at most 65 widths. Clearing
        // costs only a fresh measurement, never a wrong height.
        if (sizes.heights.size() > 64) // a window resized by hand
            sizes.heights.clear();
        return sizes.heights[width] = QLabel::heightForWidth(width);
    }

private:
    struct Sizes {
        QSize hint, minimum;
        std::map<int, int> heights; // by width
    };

    // Returns the entry shared by every caption with the same font, style and text, creating an
    // empty one on first use. The reference is good only until a later call clears the map, so use
    // it at once and do not store it. The map is static and has no lock, which suits widgets, as
    // they live in the GUI thread.
    Sizes& measured() const
    {
        // A few texts in a few languages and themes; a long run that tries
        // many is cut back rather than kept.
        static std::map<QString, Sizes> known;
        if (known.size() > 64)
            known.clear();
        // The null characters keep the three parts from running together into the same key.
        // Anything else that changes a caption's size would have to join the key; the legend's
        // colours already do, since they are written into its text.
        return known[font().key() + QChar(0) + style()->name() + QChar(0) + text()];
    }
};

// Every column wide enough for its texts and the table as large as all its rows,
// so that nothing scrolls.
void fitToContents(QTableView* table)
{
    // Call this only after the model holds its new cells: the column widths are measured from them
    // and then summed for the fixed width. The height takes every row to have the vertical
    // header's default height.
    table->resizeColumnsToContents();
    const int columns = table->model()->columnCount();
    int width = 2 * table->frameWidth();
    for (int c = 0; c < columns; ++c)
        width += table->columnWidth(c);
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    const int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height()
        + rowHeight * table->model()->rowCount();
    table->setFixedSize(width, height);
}

} // namespace

// The order of the steps matters. buildRatePanel() creates the controls that connectInputs() wires
// up, and the oscillator gets its text before setDevice() runs the first calculation, which reads
// that field.
BaudTableWindow::BaudTableWindow(codebar::CodeSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("fBaudTable"));
    setWindowTitle(tr("Baud table"));
    panelTabs_ = new QTabWidget;
    panelTabs_->setObjectName(QStringLiteral("tabPanels"));
    panelTabs_->addTab(buildRatePanel(), tr("Rate table"));
    finderPanel_ = new QWidget;
    finderPanel_->setObjectName(QStringLiteral("pCrystals"));
    panelTabs_->addTab(finderPanel_, tr("Crystal finder"));
    // Connected after both tabs are added, so the change of tab that the first addTab() causes is
    // not seen here. Each later visit to the finder calls buildFinderPanel() again, which returns
    // at once when the panel exists.
    connect(panelTabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == panelTabs_->indexOf(finderPanel_))
            buildFinderPanel();
    });
    (new QVBoxLayout(this))->addWidget(panelTabs_);
    connectInputs();
    oscillatorField_->setText(QStringLiteral("20"));
    // The modes are those of the device the code bars generate for, chosen
    // program-wide.
    setDevice(settings.device());
    // The device is read again from the settings at every change, whatever changed, so both panels
    // may be recalculated with the same device.
    connect(&settings, &codebar::CodeSettings::changed, this, [this] { setDevice(settings_.device()); });
    // Comes last because setDevice() has by then filled the rate table and fixed its size to its
    // contents.
    shell::fixSizeAndCentre(this);
}

QWidget* BaudTableWindow::buildRatePanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pRates"));
    const shell::OscillatorInput osc
        = shell::oscillatorInput(QStringLiteral("OscFrame"), tr("OSC (MHz)"), QStringLiteral("tOSC"), 8);
    osc.frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    oscillatorField_ = osc.field;
    // Stays empty until setDevice() writes the device's name and its modes.
    deviceLabel_ = shell::caption({}, QStringLiteral("lDevice"));
    // The code bars' device choice: a device chosen here is every window's.
    deviceButton_ = codebar::deviceButton(settings_);
    auto* device = new QHBoxLayout;
    device->addWidget(deviceButton_);
    device->addWidget(deviceLabel_, 1);
    auto* hint = new WrappedCaption(tr("Double-click a row, or press Enter on it, to open its rate in the "
                                       "USART or EUSART window."),
        {});
    auto* about = new QVBoxLayout;
    about->addLayout(device);
    about->addWidget(hint);
    auto* top = new QHBoxLayout;
    top->addWidget(osc.frame);
    top->addLayout(about, 1);

    rateTable_ = shell::resultView(QStringLiteral("gRates"));
    rateCells_ = new ShownTable(this);
    rateTable_->setModel(rateCells_);
    // With this policy the view emits customContextMenuRequested, which connectInputs() ties to
    // showRowMenu().
    rateTable_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter() see Return and Enter before the table handles them.
    rateTable_->installEventFilter(this);

    // The legend takes its colours from the table's own palette, as CalcTable() does for the
    // cells, so that the words and the cells they explain match.
    const QPalette palette = rateTable_->palette();
    auto* legend = new WrappedCaption(
        tr("Error up to 1 %: plain. <span style=\"color:%1\">Above 1 % up to 2 %: amber.</span> "
           "<span style=\"color:%2\">Above 2 %: red.</span> Receivers tolerate about 2 % in total, and the "
           "other end takes its share. Bold: the best mode of the rate; a dash: the rate is out of that "
           "mode's reach.")
            .arg(serial::errorColour(serial::ErrorLevel::Amber, palette).name(),
                serial::errorColour(serial::ErrorLevel::Red, palette).name()),
        QStringLiteral("lLegend"));

    copyTableButton_ = new QPushButton(tr("Copy table"));
    copyTableButton_->setObjectName(QStringLiteral("cCopyTable"));
    saveCsvButton_ = new QPushButton(tr("Save as CSV..."));
    saveCsvButton_->setObjectName(QStringLiteral("cSaveCsv"));
    copyTableButton_->setToolTip(
        tr("Copy the rate table to the clipboard, one row a line, the cells separated by tabs"));
    saveCsvButton_->setToolTip(tr("Save the rate table as a file of comma-separated values"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyTableButton_);
    buttons->addWidget(saveCsvButton_);

    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(top);
    layout->addWidget(rateTable_, 0, Qt::AlignHCenter);
    layout->addWidget(legend);
    layout->addLayout(buttons);
    return panel;
}

void BaudTableWindow::buildFinderPanel()
{
    // crystalTable_ doubles as the mark that the panel is built; CalcCrystals() tests the same
    // pointer.
    if (crystalTable_ != nullptr)
        return;
    auto* ratesFrame = shell::frame(QStringLiteral("RatesFrame"), tr("Rates needed"));
    auto* grid = new QGridLayout(ratesFrame);
    constexpr int Columns = 7;
    // The boxes are added in the order of StandardRates, and CalcCrystals() relies on box i
    // standing for rate i. Seven go to a row: index 9, 38400 baud, lands in row 1, column 2,
    // counted from 0.
    for (std::size_t i = 0; i < StandardRates.size(); ++i) {
        auto* box = new QCheckBox(shell::qtext(shell::plainText(StandardRates[i])));
        box->setObjectName(shell::indexedName(QStringLiteral("cRate"), static_cast<int>(i)));
        // Comparing doubles with == is sound here, as both arrays hold whole numbers that a double
        // represents exactly.
        box->setChecked(std::find(DefaultFinderRates.begin(), DefaultFinderRates.end(), StandardRates[i])
            != DefaultFinderRates.end());
        grid->addWidget(box, static_cast<int>(i) / Columns, static_cast<int>(i) % Columns);
        box->setToolTip(tr("Look for crystals that give %1 baud").arg(box->text()));
        rateBoxes_.push_back(box);
    }

    auto* errorFrame = shell::frame(QStringLiteral("MaxErrorFrame"), tr("Largest error (%)"));
    maxErrorField_ = shell::entry(shell::EntryField::Kind::Decimal, QStringLiteral("tMaxError"), 8);
    maxErrorField_->setFixedWidth(
        maxErrorField_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    maxErrorField_->setText(shell::qtext(shell::plainText(DefaultMaxErrorPercent)));
    maxErrorField_->setToolTip(
        tr("The largest baud rate error in % a crystal may give for every ticked rate"));
    foundLabel_ = shell::caption({}, QStringLiteral("lFound"));
    auto* errorRow = new QHBoxLayout(errorFrame);
    errorRow->addWidget(maxErrorField_);
    errorRow->addWidget(foundLabel_, 1);

    crystalTable_ = shell::resultView(QStringLiteral("gCrystals"));
    crystalCells_ = new ShownTable(this);
    crystalTable_->setModel(crystalCells_);
    // Each fit in two lines, its error over its mode; many ticked rates scroll sideways.
    crystalTable_->verticalHeader()->setDefaultSectionSize(2 * crystalTable_->fontMetrics().height() + 8);
    crystalTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    crystalTable_->horizontalHeader()->setStretchLastSection(true);

    // Where the device's maximum leaves clocks out, the line that says so.
    maxClockLabel_ = shell::caption({}, QStringLiteral("lMaxClock"));
    maxClockLabel_->setWordWrap(true);

    auto* layout = new QVBoxLayout(finderPanel_);
    layout->addWidget(ratesFrame);
    layout->addWidget(errorFrame);
    layout->addWidget(maxClockLabel_);
    layout->addWidget(crystalTable_, 1);

    // After the rate table's controls.
    std::vector<QWidget*> chain {saveCsvButton_};
    // Starting the chain at the rate panel's last button joins these controls to the order set in
    // connectInputs().
    chain.insert(chain.end(), rateBoxes_.begin(), rateBoxes_.end());
    chain.insert(chain.end(), {maxErrorField_, crystalTable_});
    shell::tabChain(chain);
    // On validation the field is rewritten with the number read from it, so that the text shown is
    // the limit the finder then uses.
    connect(maxErrorField_, &shell::EntryField::validate, this, [this] {
        maxErrorField_->setText(shell::qtext(shell::plainText(shell::numberIn(maxErrorField_))));
        CalcCrystals();
    });
    // The clicked signal comes from the user and not from setChecked(), so ticking a box in code
    // does not recalculate.
    for (QCheckBox* box : rateBoxes_)
        connect(box, &QCheckBox::clicked, this, &BaudTableWindow::CalcCrystals);
    // The first calculation must wait until here: CalcCrystals() uses the boxes, the error field,
    // both labels and the table's model without testing them one by one.
    CalcCrystals();
}

void BaudTableWindow::connectInputs()
{
    // The tab bar of the panels comes first, as it was built first.
    shell::tabChain({oscillatorField_, deviceButton_, rateTable_, copyTableButton_, saveCsvButton_});
    shell::connectOscillator(oscillatorField_, [this] { CalcTable(); });
    connect(rateTable_, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& index) { openRow(index.row()); });
    connect(rateTable_, &QWidget::customContextMenuRequested, this, &BaudTableWindow::showRowMenu);
    connect(copyTableButton_, &QPushButton::clicked, this, &BaudTableWindow::copyTable);
    connect(saveCsvButton_, &QPushButton::clicked, this, &BaudTableWindow::saveCsv);
}

void BaudTableWindow::setDevice(const devices::Device& device)
{
    // Only the address is kept, and CalcCrystals() reads the device through it later, so the
    // device must live until the next setDevice() or the end of the window.
    device_ = &device;
    modes_ = modesOf(device);
    const QString name = shell::qtext(std::string(device.name));
    // The number of modes tells the kinds of device apart: none without a USART, two without the
    // 16-bit generator, otherwise four.
    deviceLabel_->setText(modes_.empty() ? tr("%1: no USART").arg(name)
            : modes_.size() == 2         ? tr("%1: BRGH = 0 and 1, no BRG16").arg(name)
                                         : tr("%1: BRG16 = 0 and 1, BRGH = 0 and 1").arg(name));
    CalcTable();
    // Does nothing while the finder is not built; buildFinderPanel() calculates then with the
    // device and the modes kept here.
    CalcCrystals();
}

void BaudTableWindow::CalcTable()
{
    // The result is kept in table_, from which copying, saving, the row menu and openRow() work,
    // so they match the table on screen.
    table_ = calculate(Inputs {.oscMHz = shell::numberIn(oscillatorField_), .modes = modes_});
    const Texts shown = texts(table_);
    QStringList headers {tr("Baud")};
    // Each mode takes two columns, so four modes give 1 + 8 + 1 = 10. The line break at the start
    // of the error heading puts its word level with the register name beside it.
    for (std::size_t m = 0; m < shown.modes.size(); ++m)
        headers << shell::qtext(shown.modes[m] + "\n" + shown.generators[m]) << tr("\nError");
    headers << tr("Best");
    const QPalette palette = rateTable_->palette();
    std::vector<std::vector<ShownCell>> rows(table_.rows.size());
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        const std::vector<std::string>& line = shown.lines[r];
        const Row& row = table_.rows[r];
        for (std::size_t c = 0; c < line.size(); ++c) {
            ShownCell& cell = rows[r].emplace_back(ShownCell {shell::qtext(line[c]), {}, {}, false});
            // The first column is the rate and the last the best mode; those between belong to the
            // modes in pairs. Column 3 gives mode 1 and remainder 0, its generator value; column 4
            // gives mode 1 and remainder 1, its error.
            const bool isMode = c >= 1 && c + 1 < line.size();
            // For column 0 the unsigned subtraction wraps round to a huge number. That does no
            // harm, because isMode is false there and is tested before the index is used.
            const std::size_t mode = (c - 1) / 2;
            if (isMode && (c - 1) % 2 == 1)
                flagError(cell, palette);
            // This compares addresses: namedBest() points into this same row's cells. It gives
            // null when no mode is within the red limit, and then no cell is bold. Copying the row
            // first would break the match.
            cell.bold = isMode && row.namedBest() == &row.cells[mode];
            if (c + 1 == line.size())
                cell.text = bestText(line[c]);
        }
    }
    rateCells_->show(std::move(headers), std::move(rows));
    // Must follow show(), as a new device or clock changes the columns and the width of their
    // texts.
    fitToContents(rateTable_);
}

void BaudTableWindow::CalcCrystals()
{
    // setDevice() calls this from the constructor on, before the finder's controls exist.
    if (crystalTable_ == nullptr)
        return;
    std::vector<double> rates;
    for (std::size_t i = 0; i < rateBoxes_.size(); ++i)
        if (rateBoxes_[i]->isChecked())
            rates.push_back(StandardRates[i]);
    const FinderResult found
        = calculate(finderInputs(*device_, std::move(rates), shell::numberIn(maxErrorField_)));
    const FinderTexts shown = texts(found);
    maxClockLabel_->setText(shown.maxClock.empty()
            ? QString()
            : tr("Clocks up to %1 MHz only, the %2's maximum. With a PLL, the clock here is the one "
                 "after the PLL, not the crystal.")
                  .arg(shell::qtext(shown.maxClock), shell::qtext(std::string(device_->name))));
    maxClockLabel_->setVisible(!shown.maxClock.empty());
    // tr() itself puts in %n and picks the plural form by it; the two arg() calls then fill %1 and
    // %2 in that order.
    foundLabel_->setText(found.rates.empty() ? tr("Tick the rates you need")
                                             : tr("%n of %1 clocks give every ticked rate within %2 %",
                                                 nullptr, static_cast<int>(found.crystals.size()))
                                                   .arg(found.clocksTried)
                                                   .arg(shell::qtext(shown.maxError)));
    QStringList headers {tr("MHz"), tr("Worst error")};
    for (const std::string& rate : shown.rates)
        headers << shell::qtext(rate);
    const QPalette palette = crystalTable_->palette();
    std::vector<std::vector<ShownCell>> rows(shown.crystals.size());
    for (std::size_t r = 0; r < shown.crystals.size(); ++r) {
        const CrystalTexts& crystal = shown.crystals[r];
        const auto put = [&](const QString& text, bool exact) {
            ShownCell& cell = rows[r].emplace_back(ShownCell {text, {}, {}, exact});
            // The first cell of a row is the clock, which is no error and must not be coloured.
            // The worst error and the fits after it are all checked.
            if (rows[r].size() > 1)
                flagError(cell, palette);
        };
        put(shell::qtext(crystal.mhz), false);
        // The shown crystals are in the order of the result, so index r means the same clock in
        // both lists.
        put(shell::qtext(crystal.worstError), found.crystals[r].exact);
        // Each fit in two lines, its error over its mode.
        for (const FitTexts& fit : crystal.fits)
            put(shell::qtext(fit.error) + (fit.exact ? QLatin1Char(' ') + tr("exact") : QString())
                    + QLatin1Char('\n') + shell::qtext(fit.mode),
                fit.exact);
    }
    crystalCells_->show(std::move(headers), std::move(rows));
    crystalTable_->resizeColumnsToContents();
}

// The Best column's text, the words of a row without a best mode translated.
QString BaudTableWindow::bestText(const std::string& shown)
{
    // The core's English text is itself the mark to look for, so compare before translating. tr()
    // gets the words as a literal because Qt's translation tools collect only literals.
    return shown == NoneWithinLimit ? tr("none within 2 %") : shell::qtext(shown);
}

// The rate table as copied and saved: a heading line, then a line per rate.
std::vector<std::vector<std::string>> BaudTableWindow::tableCells() const
{
    const Texts shown = texts(table_);
    std::vector<std::string> headings {tr("Baud").toStdString()};
    for (std::size_t m = 0; m < shown.modes.size(); ++m) {
        // A space stands here where the window's heading has a line break, which keeps each
        // heading on one line in the copied text and spares the CSV file quoted fields.
        headings.push_back(shown.modes[m] + " " + shown.generators[m]);
        headings.push_back(tr("%1 error").arg(shell::qtext(shown.modes[m])).toStdString());
    }
    headings.push_back(tr("Best").toStdString());
    std::vector<std::vector<std::string>> cells {std::move(headings)};
    // Taken by value, since shown is const and the last field is replaced before the line is moved
    // on.
    for (std::vector<std::string> line : shown.lines) {
        line.back() = bestText(line.back()).toStdString();
        cells.push_back(std::move(line));
    }
    return cells;
}

void BaudTableWindow::openRow(int row)
{
    // A table without a current cell reports row -1, which ends here.
    if (row < 0 || row >= static_cast<int>(table_.rows.size()))
        return;
    const Row& chosen = table_.rows[static_cast<std::size_t>(row)];
    // bestCell() is used rather than namedBest(), so a row marked as having no mode within 2 %
    // still opens with its closest one. Only a row that no mode reaches does nothing.
    if (const Cell* best = chosen.bestCell())
        emit rateChosen(
            best->mode.brg16, oscillatorField_->text(), shell::qtext(shell::plainText(chosen.baud)));
}

void BaudTableWindow::showRowMenu(const QPoint& at)
{
    // The position is in the viewport's coordinates, which rowAt() expects and which are mapped to
    // the screen below. Below the last row it gives -1, and no menu appears.
    const int row = rateTable_->rowAt(at.y());
    if (row < 0)
        return;
    // Needs no upper check, since CalcTable() fills the view and table_ with the same number of
    // rows.
    const Cell* best = table_.rows[static_cast<std::size_t>(row)].bestCell();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mRow"));
    QAction* open = menu.addAction(
        best && best->mode.brg16 ? tr("Open in the EUSART window") : tr("Open in the USART window"));
    open->setEnabled(best != nullptr);
    // exec() waits for the user and returns null when the menu is dismissed, which never equals
    // the action.
    if (menu.exec(rateTable_->viewport()->mapToGlobal(at)) == open)
        openRow(row);
}

bool BaudTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rateTable_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openRow(rateTable_->currentIndex().row());
            // The key counts as handled even when openRow() found nothing to open, so the table
            // does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BaudTableWindow::copyTable()
{
    shell::putOnClipboard(delimited(tableCells(), '\t', shell::CrLf), copyTableButton_);
}

void BaudTableWindow::saveCsv()
{
    const QString suggested = QStringLiteral("baud-table-%1MHz.csv").arg(oscillatorField_->text());
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as CSV"), suggested, tr("CSV files (*.csv);;All files (*)"));
    // The dialog gives an empty path when the user cancels.
    if (path.isEmpty())
        return;
    // Written to a temporary file and put in place only when complete: a
    // failed save leaves no half-written table behind.
    QSaveFile file(path);
    const QByteArray data = QByteArray::fromStdString(delimited(tableCells(), ',', shell::CrLf));
    // Each step runs only if the one before succeeded, so commit() never puts a short file in
    // place. Without a commit, QSaveFile drops its temporary file and leaves an existing file at
    // that path as it was.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    if (!saved) {
        // Both texts go into one arg() call, so a percent sign with a digit in the path is not
        // taken for a placeholder.
        QMessageBox box(QMessageBox::Warning, tr("Save as CSV"),
            tr("The table could not be saved to %1: %2")
                .arg(QDir::toNativeSeparators(path), file.errorString()),
            QMessageBox::Ok, this);
        box.exec();
    }
}

} // namespace brevant::baudtable
