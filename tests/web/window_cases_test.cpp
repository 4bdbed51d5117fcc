// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The window cases of the browser build (web/tests/cases/<form>.json, the
// format is in web/README.md): each case runs on a fresh window of its form
// as a user runs it, from a first run of the program (Generic PIC, the
// default dialect, no stored settings), and what the window then shows is
// written to the fixture that the pages' tests compare with. This test holds
// the windows to nothing: it fails only when a case cannot be run, such as a
// step that names a control the window does not have.
//
// Besides the format's keys the fixture records, where the window has them,
// a scroll bar's "minimum" and "maximum", a table's column "headers" and
// current "row" (-1 for none), a
// tab widget's tab texts as "items", and a pixel block's "pixels" (one string
// of 0 and 1 per row, top row first, leftmost pixel first); a one-pixel grid
// cell is "checked" when on. A step that opens the input box (Kyrlo's ВВОД)
// types its "answer" into it and presses OK; without one it cancels the box.
//
// BREVANT_WEB_FIXTURE names the fixture file (default: the build folder's
// web-fixture.json); BREVANT_WEB_NAMES, when set, names a Markdown file to
// write the recorded object names of every form into, with their kinds.

#include "app/tool_registry.hpp"
#include "codebar/code_settings.hpp"
#include "cyrillic/kyrlo_language.hpp"
#include "cyrillic/kyrlo_window.hpp"
#include "lcdchar/pixel_matrix.hpp"
#include "shell/language.hpp"
#include "support/test_code_settings.hpp"
#include "support/ui_support.hpp"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

using namespace brevant;
using Json = nlohmann::ordered_json;

namespace {

// A case that cannot run as written: the test fails with this text.
struct CaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string utf8(const QString& text) { return text.toStdString(); }
QString qs(const std::string& text) { return QString::fromStdString(text); }

// ---- The case files ------------------------------------------------------

struct CaseFile {
    QString form; // the file's stem
    Json cases; // its "cases" array
    QString problem; // why the file cannot be read, else empty
};

const std::vector<CaseFile>& caseFiles()
{
    static const std::vector<CaseFile> files = [] {
        std::vector<CaseFile> list;
        const QDir dir(QStringLiteral(BREVANT_WEB_CASES));
        for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            CaseFile file {QFileInfo(name).completeBaseName(), Json::array(), {}};
            std::ifstream in(dir.filePath(name).toStdString(), std::ios::binary);
            try {
                const Json doc = Json::parse(in);
                if (!doc.is_object() || !doc.contains("cases") || !doc["cases"].is_array())
                    throw CaseError("it has no \"cases\" array");
                file.cases = doc["cases"];
                std::set<std::string> names;
                for (const Json& c : file.cases)
                    if (!c.is_object() || !c.contains("name") || !c["name"].is_string()
                        || !names.insert(c["name"].get<std::string>()).second)
                        throw CaseError("each case needs a name of its own");
            } catch (const std::exception& e) {
                file.problem = QStringLiteral("%1: %2").arg(name, QString::fromUtf8(e.what()));
            }
            list.push_back(std::move(file));
        }
        return list;
    }();
    return files;
}

// Builds the window of a form name: Brevant's from the tool registry, Kyrlo's
// Form1; nullptr for a form neither has. Kyrlo speaks Russian, as it starts
// under the C locale, with the plural forms of its counts; its translations
// are English for Brevant's windows, where Kyrlo's Russian Qt buttons would
// not belong.
QWidget* makeWindow(const QString& form)
{
    const bool kyrloForm = form == QLatin1String("Form1");
    kyrlo::installTranslations(kyrloForm ? QLocale::c() : QLocale(QLocale::English));
    if (kyrloForm)
        return new kyrlo::KyrloWindow;
    for (const app::Tool& tool : app::tools())
        if (tool.form == form)
            return tool.make(test::codeSettings());
    return nullptr;
}

// ---- Keys ------------------------------------------------------------------

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

KeyPress keyOf(const std::string& name)
{
    static const std::map<std::string, Qt::Key> keys {
        {"Enter", Qt::Key_Return},
        {"Tab", Qt::Key_Tab},
        {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},
        {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},
        {"PageUp", Qt::Key_PageUp},
        {"PageDown", Qt::Key_PageDown},
        {"Space", Qt::Key_Space},
        {"Backspace", Qt::Key_Backspace},
        {"Delete", Qt::Key_Delete},
        {"Escape", Qt::Key_Escape},
    };
    KeyPress press {Qt::Key_unknown, Qt::NoModifier};
    std::string rest = name;
    for (const auto& [prefix, modifier] : {std::pair {"Shift+", Qt::ShiftModifier},
             std::pair {"Ctrl+", Qt::ControlModifier}, std::pair {"Alt+", Qt::AltModifier}})
        if (rest.starts_with(prefix)) {
            press.modifiers |= modifier;
            rest.erase(0, std::string_view(prefix).size());
        }
    const auto found = keys.find(rest);
    if (found == keys.end())
        throw CaseError("no key \"" + name + "\"");
    press.key = found->second;
    // Shift+Tab arrives as Backtab, as from a keyboard.
    if (press.key == Qt::Key_Tab && (press.modifiers & Qt::ShiftModifier))
        press.key = Qt::Key_Backtab;
    return press;
}

// Types one character as a key; those outside ASCII come as their text, as
// from a keyboard layout that has them.
void typeCharacter(QWidget* target, QChar c)
{
    if (c.unicode() < 0x80) {
        QTest::keyClick(target, static_cast<char>(c.unicode()));
        return;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// ---- Dialogs a step opens --------------------------------------------------

// While a case runs, answers each modal dialog as soon as it is up: a message
// box with its default button (its text is recorded), the input box with the
// step's answer (or Cancel). Any other dialog is closed and spoils the case.
class DialogAnswerer {
public:
    explicit DialogAnswerer(Json& messages)
        : messages_(messages)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    void setAnswer(std::optional<QString> answer) { answer_ = std::move(answer); }
    int answered() const { return answered_; }
    const QString& problem() const { return problem_; }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        ++answered_;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages_.push_back(utf8(box->text()));
            if (QPushButton* button = box->defaultButton())
                button->click();
            else
                box->accept();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            if (answer_) {
                input->setTextValue(*answer_);
                input->accept();
            } else {
                input->reject();
            }
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            problem_ = QStringLiteral("a step opened a dialog that a case cannot answer: %1 (%2)")
                           .arg(dialog->objectName(), dialog->windowTitle());
            dialog->reject();
        }
    }

    Json& messages_;
    QTimer timer_;
    std::optional<QString> answer_;
    int answered_ = 0;
    QString problem_;
};

// ---- Recording what a window shows ----------------------------------------

// A caption as it is shown: "&Copy" is "Copy", "&&" a single "&".
QString withoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        shown += text[i];
    }
    return shown;
}

QString labelText(const QLabel* label)
{
    QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    return label->buddy() ? withoutMnemonic(text) : text;
}

QString displayText(const QAbstractItemModel* model, int row, int column, const QModelIndex& parent = {})
{
    return model->data(model->index(row, column, parent), Qt::DisplayRole).toString();
}

// What kind of control a widget is, in the words of the name list; empty for
// one that is not recorded (frames, panels, layout containers).
QString kindOf(const QWidget* w)
{
    // A grid cell is one square pixel; the preview and the slot thumbnails
    // are 5 x 8 blocks, taller than wide.
    if (qobject_cast<const lcdchar::PixelMatrix*>(w))
        return w->width() == w->height() ? QStringLiteral("cell") : QStringLiteral("pixels");
    if (qobject_cast<const QRadioButton*>(w))
        return QStringLiteral("option");
    if (qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("check box");
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable() ? QStringLiteral("toggle button") : QStringLiteral("button");
    if (const auto* field = qobject_cast<const QLineEdit*>(w))
        return field->isReadOnly() ? QStringLiteral("result") : QStringLiteral("field");
    if (qobject_cast<const QLabel*>(w))
        return QStringLiteral("label");
    if (const auto* list = qobject_cast<const QComboBox*>(w))
        return list->isEditable() ? QStringLiteral("editable list") : QStringLiteral("list");
    if (qobject_cast<const QTableView*>(w))
        return QStringLiteral("table");
    if (qobject_cast<const QListView*>(w))
        return QStringLiteral("list box");
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->isReadOnly() ? QStringLiteral("result text") : QStringLiteral("text");
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return text->isReadOnly() ? QStringLiteral("result text") : QStringLiteral("text");
    if (qobject_cast<const QScrollBar*>(w))
        return QStringLiteral("scroll bar");
    if (qobject_cast<const QAbstractSlider*>(w))
        return QStringLiteral("slider");
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return QStringLiteral("spin box");
    if (qobject_cast<const QTabWidget*>(w))
        return QStringLiteral("tabs");
    return {};
}

// The shown pixels of a block, one string a row, leftmost pixel first
// (column 0, bit 0 of the row byte, is drawn at the right).
Json pixelRows(const lcdchar::PixelMatrix* matrix, int columns, int rows)
{
    Json shown = Json::array();
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = columns - 1; c >= 0; --c)
            line += matrix->pixel(r * columns + c) ? '1' : '0';
        shown.push_back(line);
    }
    return shown;
}

Json record(const QWidget* w, const QString& kind)
{
    Json r;
    const auto setText = [&r](const QString& text) { r["text"] = utf8(text); };
    if (const auto* matrix = qobject_cast<const lcdchar::PixelMatrix*>(w)) {
        if (kind == QLatin1String("cell"))
            r["checked"] = matrix->pixel(0);
        else
            r["pixels"] = pixelRows(matrix, lcdchar::RowWidth, lcdchar::RowCount);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        setText(withoutMnemonic(button->text()));
        if (button->isCheckable())
            r["checked"] = button->isChecked();
    } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
        setText(field->text());
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        setText(labelText(label));
    } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        setText(list->currentText());
        Json items = Json::array();
        for (int i = 0; i < list->count(); ++i)
            items.push_back(utf8(list->itemText(i)));
        r["items"] = items;
    } else if (const auto* table = qobject_cast<const QTableView*>(w)) {
        const QAbstractItemModel* model = table->model();
        Json cells = Json::array();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            Json line = Json::array();
            for (int column = 0; column < model->columnCount(); ++column)
                line.push_back(utf8(displayText(model, row, column)));
            cells.push_back(line);
        }
        if (model && table->horizontalHeader()->isVisible()) {
            Json headers = Json::array();
            for (int column = 0; column < model->columnCount(); ++column)
                headers.push_back(utf8(model->headerData(column, Qt::Horizontal).toString()));
            r["headers"] = headers;
        }
        r["cells"] = cells;
        r["row"] = table->currentIndex().isValid() ? table->currentIndex().row() : -1;
    } else if (const auto* view = qobject_cast<const QListView*>(w)) {
        const QAbstractItemModel* model = view->model();
        Json items = Json::array();
        for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row)
            items.push_back(utf8(displayText(model, row, view->modelColumn(), view->rootIndex())));
        setText(view->currentIndex().isValid() ? view->currentIndex().data().toString() : QString());
        r["items"] = items;
    } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) {
        setText(text->toPlainText());
    } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
        setText(rich->toPlainText());
    } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(w)) {
        r["value"] = slider->value();
        r["minimum"] = slider->minimum();
        r["maximum"] = slider->maximum();
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
        setText(spin->text());
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        setText(withoutMnemonic(tabs->tabText(tabs->currentIndex())));
        Json items = Json::array();
        for (int i = 0; i < tabs->count(); ++i)
            items.push_back(utf8(withoutMnemonic(tabs->tabText(i))));
        r["items"] = items;
    }
    r["enabled"] = w->isEnabled();
    return r;
}

bool recordable(const QWidget* w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Every shown control of the window with an object name, in the window's
// own order, and the kind of each.
struct Shown {
    Json controls = Json::object();
    std::vector<std::pair<QString, QString>> kinds;
};

Shown shownControls(const QWidget& window)
{
    Shown shown;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!recordable(w) || !w->isVisible() || shown.controls.contains(utf8(w->objectName())))
            continue;
        const QString kind = kindOf(w);
        if (kind.isEmpty())
            continue;
        shown.controls[utf8(w->objectName())] = record(w, kind);
        shown.kinds.emplace_back(w->objectName(), kind);
    }
    return shown;
}

// Object names that more than one widget of the window carries.
QStringList reusedNames(const QWidget& window)
{
    std::map<QString, int> count;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (recordable(w))
            ++count[w->objectName()];
    QStringList reused;
    for (const auto& [name, n] : count)
        if (n > 1)
            reused << QStringLiteral("%1 (%2 widgets)").arg(name).arg(n);
    return reused;
}

// ---- Running a case --------------------------------------------------------

class CaseRun {
public:
    CaseRun(QWidget& window, Json& messages)
        : window_(window)
        , answerer_(messages)
    {
    }

    void step(const Json& step)
    {
        if (!step.is_object())
            throw CaseError("a step is not an object");
        answerer_.setAnswer(step.contains("answer")
                ? std::optional<QString>(qs(step["answer"].get<std::string>()))
                : std::nullopt);
        const int before = answerer_.answered();
        if (step.contains("type"))
            type(control(step, "type"), qs(string(step, "text")));
        else if (step.contains("press"))
            press(keyOf(string(step, "press")));
        else if (step.contains("click"))
            click(control(step, "click"), step);
        else if (step.contains("choose"))
            choose(control(step, "choose"), integer(step, "index"));
        else if (step.contains("slide"))
            slide(control(step, "slide"), integer(step, "value"));
        else
            throw CaseError("a step without type, press, click, choose or slide: " + step.dump());
        settle(before);
    }

    // Clicks a copy button and gives what it put on the clipboard.
    QString copy(const std::string& name)
    {
        QWidget* button = find(name);
        QGuiApplication::clipboard()->clear();
        const int before = answerer_.answered();
        test::click(button);
        settle(before);
        // The note a copy shows passes after a while: it is recorded as the
        // copy left it, however long the run takes.
        if (auto* note = window_.findChild<QTimer*>(QStringLiteral("copyNoteTimer")))
            note->stop();
        return QGuiApplication::clipboard()->text();
    }

private:
    static std::string string(const Json& step, const char* key)
    {
        if (!step.contains(key) || !step[key].is_string())
            throw CaseError(std::string("the step needs a text \"") + key + "\": " + step.dump());
        return step[key].get<std::string>();
    }
    static int integer(const Json& step, const char* key)
    {
        if (!step.contains(key) || !step[key].is_number_integer())
            throw CaseError(std::string("the step needs a whole number \"") + key + "\": " + step.dump());
        return step[key].get<int>();
    }

    QWidget* control(const Json& step, const char* verb) { return find(string(step, verb)); }

    // The shown control of that name; a step cannot reach a hidden one.
    QWidget* find(const std::string& name) const
    {
        const QList<QWidget*> all = window_.findChildren<QWidget*>(qs(name));
        if (all.isEmpty())
            throw CaseError("the window has no control " + name);
        const auto shown
            = std::find_if(all.begin(), all.end(), [](const QWidget* w) { return w->isVisible(); });
        if (shown == all.end())
            throw CaseError(name + " is not shown");
        return *shown;
    }

    // Once a step is over: its events are handled, and after a dialog the
    // window is active again, so the next step's keys and focus go to it.
    void settle(int answeredBefore)
    {
        QCoreApplication::processEvents();
        if (!answerer_.problem().isEmpty())
            throw CaseError(utf8(answerer_.problem()));
        if (answerer_.answered() != answeredBefore && !window_.isActiveWindow()) {
            window_.activateWindow();
            if (!QTest::qWaitForWindowActive(&window_))
                throw CaseError("the window did not become active again after a dialog");
        }
    }

    // A click on a field, then Ctrl+A and the text key by key; the keys go
    // where the focus went, as a keyboard's do.
    void type(QWidget* target, const QString& text)
    {
        if (!target->isEnabled())
            throw CaseError(utf8(target->objectName()) + " is disabled: nothing can be typed into it");
        target->setFocus(Qt::MouseFocusReason);
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || (focus != target && !target->isAncestorOf(focus)))
            throw CaseError(utf8(target->objectName()) + " does not take the focus");
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            typeCharacter(QApplication::focusWidget(), c);
    }

    void press(const KeyPress& key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window_, key.key, key.modifiers);
    }

    void click(QWidget* target, const Json& step)
    {
        if (auto* view = qobject_cast<QAbstractItemView*>(target); view && step.contains("row")) {
            clickItem(view, integer(step, "row"), step.contains("column") ? integer(step, "column") : 0);
            return;
        }
        if (qobject_cast<QAbstractButton*>(target))
            test::click(target);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    void clickItem(QAbstractItemView* view, int row, int column)
    {
        const QModelIndex index
            = view->model() ? view->model()->index(row, column, view->rootIndex()) : QModelIndex();
        if (!index.isValid())
            throw CaseError(utf8(view->objectName()) + " has no item at row " + std::to_string(row));
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // A pick as a user makes it: a list's popup item, a list box's or
    // table's row, a tab.
    void choose(QWidget* target, int index)
    {
        if (auto* list = qobject_cast<QComboBox*>(target)) {
            if (index < 0 || index >= list->count())
                throw CaseError(utf8(list->objectName()) + " has no item " + std::to_string(index));
            // The click that opens the popup takes the focus; picking an item
            // sets it and reports the pick, even of the item already shown.
            if (list->focusPolicy() & Qt::ClickFocus)
                list->setFocus(Qt::MouseFocusReason);
            list->setCurrentIndex(index);
            emit list->activated(index);
            emit list->textActivated(list->itemText(index));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(target)) {
            if (index < 0 || index >= tabs->count())
                throw CaseError(utf8(tabs->objectName()) + " has no tab " + std::to_string(index));
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
            clickItem(view, index, 0);
        } else {
            throw CaseError(utf8(target->objectName()) + " is not a list");
        }
    }

    // A drag of the scroll box to the value: the bar reports the move as it
    // goes, and the release.
    void slide(QWidget* target, int value)
    {
        auto* bar = qobject_cast<QAbstractSlider*>(target);
        if (bar == nullptr)
            throw CaseError(utf8(target->objectName()) + " is not a scroll bar");
        if (bar->focusPolicy() & Qt::ClickFocus)
            bar->setFocus(Qt::MouseFocusReason);
        bar->setSliderDown(true);
        bar->setSliderPosition(value);
        bar->setSliderDown(false);
    }

    QWidget& window_;
    DialogAnswerer answerer_;
};

// Back to a first run: no stored settings, no recovery copy, and the code
// bar's program-wide choice at Generic PIC and the default dialect.
void startFromFirstRun()
{
    test::codeSettings().setDevice(QStringLiteral("Generic PIC"));
    test::codeSettings().setDialect(snippets::Dialect::C);
    QSettings().clear();
    QSettings().sync();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QGuiApplication::clipboard()->clear();
}

// The recorded names of each form, kept for the name list.
struct FormNames {
    std::vector<std::pair<QString, QString>> kinds; // in the order first seen
    std::set<QString> atStart; // shown by the first case of the form
    QStringList reused;
};

void writeNames(const QString& path, const std::map<QString, FormNames>& forms, const QStringList& order)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "# Object names of the windows\n\n"
           "Every control each window shows under an object name, with its kind, as the window cases\n"
           "record them (tests/web/window_cases_test.cpp writes this list when BREVANT_WEB_NAMES names\n"
           "it). A name marked \"later\" is not shown when the window opens, only after a case's steps;\n"
           "`chk[0]` to `chk[39]` stands for each element of the array between them.\n"
           "Kinds: field (entry), result (read-only field), label, button, toggle button, option, check\n"
           "box, list, editable list, list box, table, result text, scroll bar, slider, spin box, tabs,\n"
           "cell (one grid pixel: checked when on), pixels (a pixel block).\n";
    for (const QString& form : order) {
        const FormNames& names = forms.at(form);
        out << "\n## " << utf8(form) << "\n\n";
        // A run of array elements of one kind, chk[0] to chk[39], is one line.
        const auto line = [&names](const QString& name, const QString& kind) {
            return QStringLiteral("%1 %2").arg(
                kind, names.atStart.count(name) ? QString() : QStringLiteral("(later)"));
        };
        const auto element = [](const QString& name) {
            const qsizetype open = name.indexOf(u'[');
            bool whole = false;
            const int index = open > 0 && name.endsWith(u']')
                ? name.mid(open + 1, name.size() - open - 2).toInt(&whole)
                : 0;
            return std::pair {whole ? name.left(open) : QString(), whole ? index : -1};
        };
        for (std::size_t i = 0; i < names.kinds.size();) {
            const auto& [name, kind] = names.kinds[i];
            const auto [array, first] = element(name);
            std::size_t last = i;
            while (!array.isEmpty() && last + 1 < names.kinds.size()) {
                const auto& [next, nextKind] = names.kinds[last + 1];
                const auto [nextArray, index] = element(next);
                if (nextArray != array || index != first + static_cast<int>(last + 1 - i)
                    || line(next, nextKind) != line(name, kind))
                    break;
                ++last;
            }
            const QString shown = last == i
                ? QStringLiteral("`%1`").arg(name)
                : QStringLiteral("`%1` to `%2`").arg(name, names.kinds[last].first);
            out << "- " << utf8(shown) << " " << utf8(line(name, kind).trimmed()) << "\n";
            i = last + 1;
        }
        if (!names.reused.isEmpty())
            out << "\nReused names: " << utf8(names.reused.join(QStringLiteral(", "))) << ".\n";
    }
}

} // namespace

class WindowCasesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Settings go to a test location, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Talvik"));
        QCoreApplication::setApplicationName(QStringLiteral("WindowCasesTest"));
        // English as the program shows it, with the plural forms of its texts.
        brevant::shell::installTranslations(QLocale::c());
        QVERIFY2(!caseFiles().empty(), BREVANT_WEB_CASES " holds no case file");
    }

    void windowCase_data()
    {
        QTest::addColumn<int>("file");
        QTest::addColumn<int>("index");
        for (int f = 0; f < static_cast<int>(caseFiles().size()); ++f) {
            const CaseFile& file = caseFiles()[f];
            if (!file.problem.isEmpty() || file.cases.empty()) {
                QTest::newRow(qPrintable(file.form)) << f << -1;
                continue;
            }
            for (int i = 0; i < static_cast<int>(file.cases.size()); ++i)
                QTest::newRow(qPrintable(
                    file.form + QStringLiteral(": ") + qs(file.cases[i]["name"].get<std::string>())))
                    << f << i;
        }
    }

    void windowCase()
    {
        QFETCH(int, file);
        QFETCH(int, index);
        const CaseFile& cases = caseFiles()[file];
        QVERIFY2(cases.problem.isEmpty(), qPrintable(cases.problem));
        QVERIFY2(index >= 0, qPrintable(cases.form + QStringLiteral(" has no case")));
        const Json& c = cases.cases[index];

        startFromFirstRun();
        const std::unique_ptr<QWidget> window(makeWindow(cases.form));
        QVERIFY2(window, qPrintable(cases.form + QStringLiteral(" is no window of Brevant or Kyrlo")));
        QVERIFY(test::showActive(*window));

        Json messages = Json::array();
        Json clipboard = Json::object();
        try {
            CaseRun run(*window, messages);
            for (const Json& step : c.value("steps", Json::array()))
                run.step(step);
            for (const Json& name : c.value("copy", Json::array()))
                clipboard[name.get<std::string>()] = utf8(run.copy(name.get<std::string>()));
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }

        Shown shown = shownControls(*window);
        fixture_[utf8(cases.form)][c["name"].get<std::string>()]
            = {{"controls", std::move(shown.controls)}, {"messages", messages}, {"clipboard", clipboard}};

        if (!names_.count(cases.form)) {
            order_ << cases.form;
            for (const auto& [name, kind] : shown.kinds)
                names_[cases.form].atStart.insert(name);
            names_[cases.form].reused = reusedNames(*window);
        }
        FormNames& names = names_[cases.form];
        for (const auto& named : shown.kinds)
            if (std::none_of(names.kinds.begin(), names.kinds.end(),
                    [&named](const auto& seen) { return seen.first == named.first; }))
                names.kinds.push_back(named);
    }

    void cleanupTestCase()
    {
        const QString path = qEnvironmentVariable("BREVANT_WEB_FIXTURE", QStringLiteral(BREVANT_WEB_FIXTURE));
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << fixture_.dump(1) << '\n';
        QVERIFY2(out.good(), qPrintable(QStringLiteral("cannot write ") + path));
        qInfo("window cases written to %s", qPrintable(path));
        if (const QString namesPath = qEnvironmentVariable("BREVANT_WEB_NAMES"); !namesPath.isEmpty())
            writeNames(namesPath, names_, order_);
    }

private:
    Json fixture_ = Json::object();
    std::map<QString, FormNames> names_;
    QStringList order_;
};

QTEST_MAIN(WindowCasesTest)
#include "window_cases_test.moc"
