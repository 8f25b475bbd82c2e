/*
 * Turns scenario lines, one at a time, into input on the real main window, and writes its reports
 * as JSON lines to the output stream. Run cuts the verb off a line, finds it in the command table
 * and calls the matching member. Most members check that the window exists, act on it and then
 * call Settle, so that the next command meets finished work. A timer runs beside them and answers
 * modal windows, because a command that opens one returns only after it closes. The titles it
 * collects wait in the runner until the next dump writes and clears them.
 */
#include "scenario_runner.h"

#include "euro_play_commands.h"
#include "json_text.h"
#include "method_commands.h"
#include "my_bets_commands.h"
#include "progression_commands.h"
#include "statistics_commands.h"
#include "study_commands.h"
#include "system_commands.h"
#include "system_edit_commands.h"

#include "dialogkit/dialog_template.h"
#include "platform/text_line_end.h"
#include "ui/recomputation.h"
#include "ui/resources/control_ids.h"
#include "ui/resources/control_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr int kModalPollMs = 20;
// The longest a "wait" lasts. With a look every 20 ms this gives at most about 500 looks before
// the file is reported as absent.
constexpr int kWaitForFileMs = 10000;
constexpr int kWaitStepMs = 20;
const QColor kRed(255, 0, 0);

// Window-menu commands by name; any other is given by its number.
constexpr std::array<std::pair<std::string_view, int>, 10> kWindowCommands = {{
    {"About", ids::kAboutCommand},
    {"Statistiche", ids::kStatisticsCommand},
    {"BalanceChart", ids::kBalanceChartCommand},
    {"Giocata", ids::kEuroPlayCommand},
    {"Metodi", ids::kMethodsCommand},
    {"Giocate", ids::kMyBetsCommand},
    {"Sistemi", ids::kSystemsCommand},
    {"Progressioni", ids::kProgressionsCommand},
    {"Ricarica", ids::kReloadCommand},
    {"ModificaRichiamata", ids::kEditRecallCommand},
}};

// The three editor classes share no common way to read their text, so each is tried in turn. A
// null pointer or another kind of widget gives an empty string, because qobject_cast yields null
// for both.
QString EditText(const QWidget* edit) {
    if (const auto* line = qobject_cast<const QLineEdit*>(edit)) return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(edit)) return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(edit)) return rich->toPlainText();
    return {};
}

// The OK of a modal window: its default button, else the button captioned "OK", else none.
QAbstractButton* OkButtonOf(QWidget* window) {
    // A standard button box knows its OK by role, whatever the caption says, so it is asked first.
    // A box without an OK falls through to the searches below.
    if (auto* box = window->findChild<QDialogButtonBox*>()) {
        if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok)) return ok;
    }
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // A hidden default button is passed over, as a user could not press it.
        if (button->isDefault() && button->isVisible()) return button;
    }
    for (QPushButton* button : buttons) {
        // The shortcut mark is taken out before the comparison, so "&OK" matches too. text()
        // returns a copy, which leaves the caption on the screen unchanged.
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK")) return button;
    }
    return nullptr;
}

// The length is passed along because a string_view need not end in a zero. Nothing is copied, so
// the characters must outlive the result.
QLatin1String Latin1(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

// Also overwrites `value` on failure, since toInt then returns 0: "12" gives true and 12, "12a"
// gives false and 0. Callers must look at the result before using the number.
bool ParseNumber(const QString& text, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// Splits "FIRST REST" at its first space; REST keeps whatever follows that space as it is.
std::pair<QString, QString> SplitFirstWord(const QString& text) {
    // Run and Control split the same line in turn: "type 5 a  b" first gives "type" and "5 a  b",
    // then "5" and "a  b", with both inner spaces kept. Without a space the second part is empty.
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space < 0) return {text, QString()};
    return {text.left(space), text.mid(space + 1)};
}

}  // namespace

// The stream is held by reference, so it must outlive the runner.
ScenarioRunner::ScenarioRunner(const QDir& scenarioFolder, std::ostream& out)
    : m_scenarioFolder(scenarioFolder), m_out(out) {
    // Modal windows (the About box, the guide) run nested loops; this closes each one with its OK
    // button so that the command that opened it returns.
    m_modalCloser.setInterval(kModalPollMs);
    // Ticks arrive only while some event loop runs, and the nested loop of a modal window is such
    // a loop. That is how this gets its turn while the command that opened the window is still on
    // the stack.
    QObject::connect(&m_modalCloser, &QTimer::timeout, [this] { CloseModalWindows(); });
    m_modalCloser.start();
}

// Members go in reverse order of declaration: the timer first, so that no tick reaches a window
// being destroyed, then the main window before the temporary folder it may have been working in.
ScenarioRunner::~ScenarioRunner() = default;

// Every command of a scenario file: its verb and the member that runs the rest of its line. A new
// command is one row here and one member; README.md lists them for the scenario writer.
std::span<const ScenarioRunner::Command> ScenarioRunner::Commands() {
    // The returned span points into this array, so the array must have static storage.
    static constexpr auto kCommands = std::to_array<Command>({
        {"home", &ScenarioRunner::Home},
        {"cwd", &ScenarioRunner::Cwd},
        {"start", &ScenarioRunner::Start},
        {"click", &ScenarioRunner::Click},
        {"type", &ScenarioRunner::Type},
        {"key", &ScenarioRunner::Key},
        {"command", &ScenarioRunner::WindowCommand},
        {"close", &ScenarioRunner::CloseBox},
        {"dump", &ScenarioRunner::Dump},
        {"file", &ScenarioRunner::File},
        {"wait", &ScenarioRunner::Wait},
        {"text", &ScenarioRunner::TextFile},
        {"stats", &ScenarioRunner::Stats},
        {"stats-pick", &ScenarioRunner::StatsPick},
        {"stats-gruppo", &ScenarioRunner::StatsGroup},
        {"stats-csv", &ScenarioRunner::StatsCsv},
        {"stats-pdf", &ScenarioRunner::StatsPdf},
        {"giocata", &ScenarioRunner::Giocata},
        {"metodo", &ScenarioRunner::Method},
        {"giocate", &ScenarioRunner::MyBets},
        {"giocata-poste", &ScenarioRunner::BetStakes},
        {"giocata-segna", &ScenarioRunner::BetMark},
        {"sistema", &ScenarioRunner::System},
        {"progressione", &ScenarioRunner::Progression},
        {"sistema-pdf", &ScenarioRunner::SystemPdf},
        {"sistema-modifica", &ScenarioRunner::SystemEdit},
        {"sistema-colonne", &ScenarioRunner::SystemSaveColumns},
        {"sistema-carica", &ScenarioRunner::SystemLoad},
        {"sistema-migliora", &ScenarioRunner::SystemImprove},
        {"chart", &ScenarioRunner::Chart},
        {"grab", &ScenarioRunner::Grab},
        {"export-report", &ScenarioRunner::ExportReport},
    });
    return kCommands;
}

// Blank lines and lines starting with "#" count as success and do nothing. An unknown verb fails
// and is named in the error.
bool ScenarioRunner::Run(const QString& rawLine, QString& error) {
    QString line = rawLine;
    // A line read from a file with "\r\n" ends keeps its "\r". Left in place, it would reach
    // "type" as part of the text.
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return true;

    // Only the leading blanks are dropped, because trailing ones may belong to the text to type: "
    // type 5 a " gives the verb "type" and the arguments "5 a ". front() needs a character to
    // read, which the check for an empty line above ensures.
    const auto [verb, arguments] = SplitFirstWord(line.mid(line.indexOf(trimmed.front())));
    // The whole verb must match, case included, so "stats-csv" cannot be taken for "stats" and the
    // order of the rows does not matter.
    for (const Command& command : Commands()) {
        if (verb == Latin1(command.verb)) {
            return (this->*command.run)(arguments, error);
        }
    }
    error = QStringLiteral("unknown command: ") + verb;
    return false;
}

// A relative folder is taken from the scenario's folder, not from the current one, so an earlier
// "cwd" does not affect it. The folder is only remembered here; Start reads it once, so this
// command has no effect on a window already started.
bool ScenarioRunner::Home(const QString& arguments, QString& error) {
    const QString folder = QDir::cleanPath(m_scenarioFolder.absoluteFilePath(arguments.trimmed()));
    if (!QFileInfo(folder).isDir()) {
        error = QStringLiteral("no such folder: ") + folder;
        return false;
    }
    m_home = folder;
    return true;
}

bool ScenarioRunner::Cwd(const QString& arguments, QString& error) {
    const QString argument = arguments.trimmed();
    QString folder;
    if (argument == QLatin1String("@temp")) {
        // Kept in a member because a QTemporaryDir deletes its folder when destroyed, and the
        // process goes on working there after this command returns.
        m_tempCwd = std::make_unique<QTemporaryDir>();
        folder = m_tempCwd->path();
    } else {
        folder = QDir::cleanPath(m_scenarioFolder.absoluteFilePath(argument));
    }
    // This changes the current folder of the whole process, the program under the runner included.
    // ReportFile resolves its names against it.
    if (!QDir::setCurrent(folder)) {
        error = QStringLiteral("cannot enter folder: ") + folder;
        return false;
    }
    return true;
}

bool ScenarioRunner::Start(const QString&, QString& error) {
    // "close" keeps the window object, so a "start" after a "close" is refused as well.
    if (m_dialog) {
        error = QStringLiteral("the window is already started");
        return false;
    }
    // Without a "home" command the program's folders are prepared from the folder of the running
    // executable.
    m_dialog =
        std::make_unique<CQuorvelaDlg>(PrepareProgramFolders(m_home ? *m_home : RunningExecutableFolder()));
    m_dialog->Start();
    m_dialog->activateWindow();
    Settle();
    return true;
}

// Handlers call this before they dereference m_dialog. The error is written only when the window
// is missing.
bool ScenarioRunner::WindowStarted(QString& error) const {
    if (!m_dialog) error = QStringLiteral("the window is not started");
    return m_dialog != nullptr;
}

// Each null return has set `error`, so callers just pass the failure on. `rest` is not trimmed,
// which lets Type keep leading and trailing spaces.
QWidget* ScenarioRunner::Control(const QString& arguments, QString& rest, QString& error) const {
    if (!WindowStarted(error)) return nullptr;
    const auto [reference, afterIt] = SplitFirstWord(arguments);
    rest = afterIt;
    int id = 0;
    // A reference that reads as a number is taken as an id, and the name table is asked only for
    // the others. Either way the id must still belong to a control of the window, which GetDlgItem
    // decides below.
    if (!ParseNumber(reference, id)) {
        const std::optional<int> named = ControlIdByName(reference.toStdString());
        if (!named) {
            error = QStringLiteral("no control is named \"") + reference + QLatin1Char('"');
            return nullptr;
        }
        id = *named;
    }
    QWidget* control = m_dialog->GetDlgItem(id);
    if (!control) error = QStringLiteral("no control with id ") + QString::number(id);
    return control;
}

// Qt gives the keyboard focus only inside the active window, so the window is activated first. The
// result is checked after Settle, when the events of both changes have been handled; a disabled
// control, for one, fails here.
bool ScenarioRunner::Focus(QWidget* control, QString& error) {
    m_dialog->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    Settle();
    if (!control->hasFocus()) {
        error = QStringLiteral("the control cannot take the focus");
        return false;
    }
    return true;
}

bool ScenarioRunner::Click(const QString& arguments, QString& error) {
    QString rest;
    QWidget* control = Control(arguments, rest, error);
    if (!control) return false;
    // The click lands in the middle of the control. If it opens a modal window, this call comes
    // back only after the timer has closed that window.
    QTest::mouseClick(control, Qt::LeftButton);
    Settle();
    return true;
}

bool ScenarioRunner::Type(const QString& arguments, QString& error) {
    QString text;
    QWidget* control = Control(arguments, text, error);
    if (!control || !Focus(control, error)) return false;
    // Selecting everything and deleting it empties the field through the keyboard, as a user
    // would, so the field's own key handling and signals run. With no text after the control's
    // name, the field is simply left empty.
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Backspace);
    QTest::keyClicks(control, text);
    Settle();
    return true;
}

bool ScenarioRunner::Key(const QString& arguments, QString& error) {
    QString keyName;
    QWidget* control = Control(arguments, keyName, error);
    if (!control) return false;
    keyName = keyName.trimmed();
    // The portable format keeps key names the same on each platform and in each language, for
    // example "Shift+Tab".
    const QKeySequence sequence = QKeySequence::fromString(keyName, QKeySequence::PortableText);
    // The count is 0 for an empty name and 2 for a sequence such as "Ctrl+K, Ctrl+C"; both are
    // refused. The count is tested first, so sequence[0] is read only when it exists. This comes
    // before Focus, so a misspelt key does not move the focus.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        error = QStringLiteral("unknown key: \"") + keyName + QLatin1Char('"');
        return false;
    }
    if (!Focus(control, error)) return false;
    QTest::keyClick(control, sequence[0].key(), sequence[0].keyboardModifiers());
    Settle();
    return true;
}

bool ScenarioRunner::CloseBox(const QString&, QString& error) {
    if (!WindowStarted(error)) return false;
    // The window receives an ordinary close event and may refuse it. The command succeeds either
    // way; "open" in the next dump tells what happened.
    m_dialog->close();
    Settle();
    return true;
}

bool ScenarioRunner::WindowCommand(const QString& arguments, QString& error) {
    if (!WindowStarted(error)) return false;
    const QString name = arguments.trimmed();
    int id = 0;
    // Only names are checked against the table. A number goes to the window as it is, even when no
    // row has it.
    if (!ParseNumber(name, id)) {
        const auto* named = std::find_if(kWindowCommands.begin(), kWindowCommands.end(),
                                         [&](const auto& command) { return name == Latin1(command.first); });
        if (named == kWindowCommands.end()) {
            error = QStringLiteral("no window command is named \"") + name + QLatin1Char('"');
            return false;
        }
        id = named->second;
    }
    m_dialog->DispatchSysCommand(id);
    Settle();
    return true;
}

void ScenarioRunner::CloseModalWindows() {
    QWidget* modal = QApplication::activeModalWidget();
    // The main window can itself be the active modal one, and it must stay open for the commands
    // that follow.
    if (!modal || modal == m_dialog.get()) return;
    // The title is read before the window is answered, because closing may destroy it.
    m_windows << modal->windowTitle();
    // Pressing the button comes first, since that also runs whatever is connected to it. A dialog
    // without one is accepted, and a modal widget that is no dialog can only be closed.
    if (QAbstractButton* ok = OkButtonOf(modal)) {
        ok->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->accept();
    } else {
        modal->close();
    }
}

namespace {

// Appends an item to a JSON list that was started with "[".
void AppendItem(std::string& list, std::string_view item) {
    // A length of 1 means the list holds only its bracket, so the first item gets no comma: "["
    // becomes "[3", then "[3,7". Items go in unescaped and must already be valid JSON.
    if (list.size() > 1) list += ',';
    list += item;
}

std::string JsonList(const QStringList& texts) {
    std::string list = "[";
    for (const QString& text : texts) AppendItem(list, JsonString(text));
    return list + "]";
}

}  // namespace

// Writes one object on one line. It also works before "start": "open" is then false, "fields",
// "red" and "large" are empty and "focus" is null.
bool ScenarioRunner::Dump(const QString&, QString&) {
    std::string json = "{\"open\":";
    json += m_dialog && m_dialog->IsOpen() ? "true" : "false";

    json += ",\"fields\":{";
    std::string red = "[";
    std::string large = "[";
    std::string focus = "null";
    if (m_dialog) {
        // The colours are decided while painting, so the window paints now.
        static_cast<void>(m_dialog->grab());
        // A flag decides on the comma because skipped controls make the position in the template
        // useless for that.
        bool first = true;
        for (const dk::ControlTemplate& control : m_dialog->dialogTemplate().controls) {
            // An edit without an id cannot be looked up by GetDlgItem, and the dump would have no
            // key for it.
            if (control.kind != dk::ControlKind::Edit || control.id == dk::kNoId) continue;
            if (!first) json += ',';
            first = false;
            // JSON keys must be strings, so the id is quoted: id 5 holding 12 gives "5":"12".
            json += '"' + std::to_string(control.id) +
                    "\":" + JsonString(EditText(m_dialog->GetDlgItem(control.id)));
        }
        for (int id = ids::kFirstNumberField; id <= ids::kLastNumberField; ++id) {
            if (m_dialog->PaintedTextColor(id) == kRed) AppendItem(red, std::to_string(id));
        }
        // A toggle counts as large when its font has the pixel size of the selected font. This
        // relies on fonts sized in pixels, as Qt returns -1 for one sized in points and two of
        // those would compare equal.
        const int selectedSize = m_dialog->SelectedToggleFont().pixelSize();
        for (int id = ids::kFirstToggle; id <= ids::kLastToggle; ++id) {
            if (m_dialog->GetDlgItem(id)->font().pixelSize() == selectedSize)
                AppendItem(large, std::to_string(id));
        }
        // The focused widget is matched by address against the template's controls. Focus in
        // another window, or on a widget outside the template, leaves "focus" at null.
        if (QWidget* focused = QApplication::focusWidget()) {
            for (const dk::ControlTemplate& control : m_dialog->dialogTemplate().controls) {
                if (control.id != dk::kNoId && m_dialog->GetDlgItem(control.id) == focused) {
                    focus = std::to_string(control.id);
                }
            }
        }
    }
    json += "},\"red\":" + red + "],\"large\":" + large + "]";
    json += ",\"messages\":" + JsonList(m_messages.Take());
    json += ",\"windows\":" + JsonList(m_windows);
    // Cleared once written, so each dump lists only the windows closed since the one before.
    m_windows.clear();
    json += ",\"focus\":" + focus;
    // These parts bring their own leading comma, so one that has nothing to say can return an
    // empty string and the object stays valid.
    if (m_dialog)
        json += StatisticsDump(*m_dialog) + EuroPlayDump(*m_dialog) + MethodDump(*m_dialog) +
                MyBetsDump(*m_dialog) + WinnersNoticeDump(*m_dialog) + SystemDump(*m_dialog) +
                ProgressionDump(*m_dialog);
    // Called even when there is no main window, so ChartDump has to handle that case itself.
    json += ChartDump() + '}';
    m_out << json << '\n';
    return true;
}

bool ScenarioRunner::Stats(const QString& arguments, QString& error) {
    // The order of the tests matters: the window is dereferenced only once it is known to exist,
    // and whichever test fails has set `error`. Settle runs only after success. Most of the
    // commands below follow this pattern.
    if (!WindowStarted(error) || !OpenStatistics(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::StatsPick(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !PickStatisticsNumber(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::StatsGroup(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !OpenGroupStatistics(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::StatsCsv(const QString& arguments, QString& error) {
    // "stats-csv" and "stats-pdf" share one helper; the PageFile value alone picks the format.
    if (!WindowStarted(error) || !SaveStatisticsPage(*m_dialog, arguments, PageFile::Csv, error))
        return false;
    Settle();
    return true;
}

bool ScenarioRunner::StatsPdf(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !SaveStatisticsPage(*m_dialog, arguments, PageFile::Pdf, error))
        return false;
    Settle();
    return true;
}

bool ScenarioRunner::Giocata(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !PlayInEuro(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::Method(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !RunMethodCommand(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::Progression(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !RunProgression(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::MyBets(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !ShowMyBets(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::BetStakes(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !SetBetStakes(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::BetMark(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !MarkBet(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::System(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !RunSystemCommand(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::SystemPdf(const QString& arguments, QString& error) {
    // Returns without Settle, so events still pending are left for a later command that settles.
    return WindowStarted(error) && RunSystemPdfCommand(*m_dialog, arguments, error);
}

bool ScenarioRunner::SystemEdit(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !RunSystemEditCommand(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::SystemSaveColumns(const QString& arguments, QString& error) {
    return WindowStarted(error) && RunSystemSaveColumnsCommand(*m_dialog, arguments, error);
}

bool ScenarioRunner::SystemLoad(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !RunSystemLoadCommand(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::SystemImprove(const QString& arguments, QString& error) {
    if (!WindowStarted(error) || !RunSystemImproveCommand(*m_dialog, arguments, error)) return false;
    Settle();
    return true;
}

bool ScenarioRunner::File(const QString& arguments, QString&) {
    // A missing file is a result and not an error: the line then says "exists":false and the
    // command succeeds.
    ReportFile(arguments.trimmed(), false, FileRead::Bytes);
    return true;
}

bool ScenarioRunner::Wait(const QString& arguments, QString&) {
    // Reports like "file" but first gives the file time to appear. Running out of time is no
    // failure either, only "exists":false.
    ReportFile(arguments.trimmed(), true, FileRead::Bytes);
    return true;
}

// A text file of this system (the journal) dumps the same everywhere: its line ends show as "\n".
bool ScenarioRunner::TextFile(const QString& arguments, QString&) {
    ReportFile(arguments.trimmed(), false, FileRead::Text);
    return true;
}

void ScenarioRunner::ReportFile(const QString& name, bool waitForIt, FileRead read) {
    // A relative name is looked up in the current folder, which "cwd" sets; an absolute one stands
    // as it is.
    QFile file(QDir::current().absoluteFilePath(name));
    if (waitForIt) {
        // qWait keeps the event loop running between looks, so the program can go on with the work
        // that produces the file. A plain sleep would stall it.
        const QDeadlineTimer deadline(kWaitForFileMs);
        while (!file.exists() && !deadline.hasExpired()) QTest::qWait(kWaitStepMs);
    }
    std::string json = "{\"file\":" + JsonString(name) + ",\"exists\":";
    // "exists" really tells whether the file could be opened for reading, so one that is present
    // but unreadable shows as false.
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (read == FileRead::Text) {
            // Where the platform's line end is "\r\n", "a\r\nb" becomes "a\nb". A "file" or "wait"
            // command skips this and shows the line ends as stored.
            bytes.replace(QByteArray(kTextLineEnd.data(), static_cast<qsizetype>(kTextLineEnd.size())), "\n");
        }
        // Bytes that are not valid UTF-8 come out as replacement characters.
        json += "true,\"text\":" + JsonString(QString::fromUtf8(bytes));
    } else {
        json += "false";
    }
    m_out << json << "}\n";
}

// Brings the program to rest between commands. Events go first because they may start the
// recomputations that are waited for next, and the activation is put right last.
void ScenarioRunner::Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // A dump reads what a window shows once the work its fields asked for has ended.
    if (m_dialog) {
        // The search covers children at every depth, so recomputations owned by nested widgets are
        // waited for too.
        for (Recomputation* recomputation : m_dialog->findChildren<Recomputation*>())
            recomputation->WaitUntilIdle();
    }
    // A window manager gives the activation back to the main window when a modal window over it
    // closes; the offscreen platform does not, so the runner does.
    if (m_dialog && m_dialog->IsOpen() && QApplication::activeWindow() == nullptr) {
        m_dialog->activateWindow();
        QCoreApplication::processEvents();
    }
}
