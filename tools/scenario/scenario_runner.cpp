#include "scenario_runner.h"

#include "json_text.h"

#include "dialogkit/dialog_template.h"
#include "ui/resources/control_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <array>
#include <utility>

namespace {

constexpr int kModalPollMs = 20;
constexpr int kWaitForFileMs = 10000;
constexpr int kWaitStepMs = 20;
const QColor kRed(255, 0, 0);

constexpr std::array<std::pair<const char*, Qt::Key>, 4> kKeys = {{
    {"Enter", Qt::Key_Return},
    {"Escape", Qt::Key_Escape},
    {"Space", Qt::Key_Space},
    {"F1", Qt::Key_F1},
}};

QString EditText(const QWidget* edit) {
    if (const auto* line = qobject_cast<const QLineEdit*>(edit)) return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(edit)) return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(edit)) return rich->toPlainText();
    return {};
}

// The OK of a modal window: its default button, else the button captioned "OK", else none.
QAbstractButton* OkButtonOf(QWidget* window) {
    if (auto* box = window->findChild<QDialogButtonBox*>()) {
        if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok)) return ok;
    }
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isVisible()) return button;
    }
    for (QPushButton* button : buttons) {
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK")) return button;
    }
    return nullptr;
}

bool ParseId(const QString& text, int& id) {
    bool ok = false;
    id = text.toInt(&ok);
    return ok;
}

}  // namespace

ScenarioRunner::ScenarioRunner(const QDir& scenarioFolder, std::ostream& out)
    : m_scenarioFolder(scenarioFolder), m_out(out) {
    // Modal windows (the About box, the guide) run nested loops; this closes each one with its OK
    // button so that the command that opened it returns.
    m_modalCloser.setInterval(kModalPollMs);
    QObject::connect(&m_modalCloser, &QTimer::timeout, [this] { CloseModalWindows(); });
    m_modalCloser.start();
}

ScenarioRunner::~ScenarioRunner() = default;

bool ScenarioRunner::Run(const QString& rawLine, QString& error) {
    QString line = rawLine;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return true;

    const qsizetype lead = line.indexOf(trimmed.front());
    const QString body = line.mid(lead);
    const qsizetype firstSpace = body.indexOf(QLatin1Char(' '));
    const QString verb = firstSpace < 0 ? body : body.left(firstSpace);
    const QString rest = firstSpace < 0 ? QString() : body.mid(firstSpace + 1);

    if (verb == QLatin1String("home")) return Home(rest.trimmed(), error);
    if (verb == QLatin1String("cwd")) return Cwd(rest.trimmed(), error);
    if (verb == QLatin1String("start")) return Start(error);
    if (verb == QLatin1String("close")) return CloseBox(error);
    if (verb == QLatin1String("dump")) {
        Dump();
        return true;
    }
    if (verb == QLatin1String("file") || verb == QLatin1String("wait")) {
        ReportFile(rest.trimmed(), verb == QLatin1String("wait"));
        return true;
    }

    // The commands on a control: "VERB ID [ARGUMENT]".
    const qsizetype idEnd = rest.indexOf(QLatin1Char(' '));
    const QString idText = idEnd < 0 ? rest : rest.left(idEnd);
    const QString argument = idEnd < 0 ? QString() : rest.mid(idEnd + 1);
    int id = 0;
    if (!ParseId(idText, id)) {
        error = QStringLiteral("not a control id: ") + idText;
        return false;
    }
    if (verb == QLatin1String("click")) return Click(id, error);
    if (verb == QLatin1String("type")) return Type(id, argument, error);
    if (verb == QLatin1String("key")) return Key(id, argument.trimmed(), error);
    if (verb == QLatin1String("command")) return Command(id, error);
    error = QStringLiteral("unknown command: ") + verb;
    return false;
}

bool ScenarioRunner::Home(const QString& argument, QString& error) {
    const QString folder = QDir::cleanPath(m_scenarioFolder.absoluteFilePath(argument));
    if (!QFileInfo(folder).isDir()) {
        error = QStringLiteral("no such folder: ") + folder;
        return false;
    }
    m_home = folder;
    return true;
}

bool ScenarioRunner::Cwd(const QString& argument, QString& error) {
    QString folder;
    if (argument == QLatin1String("@temp")) {
        m_tempCwd = std::make_unique<QTemporaryDir>();
        folder = m_tempCwd->path();
    } else {
        folder = QDir::cleanPath(m_scenarioFolder.absoluteFilePath(argument));
    }
    if (!QDir::setCurrent(folder)) {
        error = QStringLiteral("cannot enter folder: ") + folder;
        return false;
    }
    return true;
}

bool ScenarioRunner::Start(QString& error) {
    if (m_dialog) {
        error = QStringLiteral("the window is already started");
        return false;
    }
    m_dialog = std::make_unique<CQuorvelaDlg>(m_home);
    m_dialog->Start();
    m_dialog->activateWindow();
    Settle();
    return true;
}

QWidget* ScenarioRunner::Control(int id, QString& error) const {
    if (!m_dialog) {
        error = QStringLiteral("the window is not started");
        return nullptr;
    }
    QWidget* control = m_dialog->GetDlgItem(id);
    if (!control) error = QStringLiteral("no control with id ") + QString::number(id);
    return control;
}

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

bool ScenarioRunner::Click(int id, QString& error) {
    QWidget* control = Control(id, error);
    if (!control) return false;
    QTest::mouseClick(control, Qt::LeftButton);
    Settle();
    return true;
}

bool ScenarioRunner::Type(int id, const QString& text, QString& error) {
    QWidget* control = Control(id, error);
    if (!control || !Focus(control, error)) return false;
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Backspace);
    QTest::keyClicks(control, text);
    Settle();
    return true;
}

bool ScenarioRunner::Key(int id, const QString& keyName, QString& error) {
    QWidget* control = Control(id, error);
    if (!control) return false;
    for (const auto& [name, key] : kKeys) {
        if (keyName == QLatin1String(name)) {
            if (!Focus(control, error)) return false;
            QTest::keyClick(control, key);
            Settle();
            return true;
        }
    }
    error = QStringLiteral("unknown key: ") + keyName;
    return false;
}

bool ScenarioRunner::CloseBox(QString& error) {
    if (!m_dialog) {
        error = QStringLiteral("the window is not started");
        return false;
    }
    m_dialog->close();
    Settle();
    return true;
}

bool ScenarioRunner::Command(int id, QString& error) {
    if (!m_dialog) {
        error = QStringLiteral("the window is not started");
        return false;
    }
    m_dialog->DispatchSysCommand(id);
    Settle();
    return true;
}

void ScenarioRunner::CloseModalWindows() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_dialog.get()) return;
    m_windows << modal->windowTitle();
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
    if (list.size() > 1) list += ',';
    list += item;
}

std::string JsonList(const QStringList& texts) {
    std::string list = "[";
    for (const QString& text : texts) AppendItem(list, JsonString(text));
    return list + "]";
}

}  // namespace

void ScenarioRunner::Dump() {
    std::string json = "{\"open\":";
    json += m_dialog && m_dialog->IsOpen() ? "true" : "false";

    json += ",\"fields\":{";
    std::string red = "[";
    std::string large = "[";
    std::string focus = "null";
    if (m_dialog) {
        // The colours are decided while painting, so the window paints now.
        static_cast<void>(m_dialog->grab());
        bool first = true;
        for (const dk::ControlTemplate& control : m_dialog->dialogTemplate().controls) {
            if (control.kind != dk::ControlKind::Edit || control.id == dk::kNoId) continue;
            if (!first) json += ',';
            first = false;
            json += '"' + std::to_string(control.id) +
                    "\":" + JsonString(EditText(m_dialog->GetDlgItem(control.id)));
        }
        for (int id = ids::kFirstNumberField; id <= ids::kLastNumberField; ++id) {
            if (m_dialog->PaintedTextColor(id) == kRed) AppendItem(red, std::to_string(id));
        }
        const int selectedSize = m_dialog->SelectedToggleFont().pixelSize();
        for (int id = ids::kFirstToggle; id <= ids::kLastToggle; ++id) {
            if (m_dialog->GetDlgItem(id)->font().pixelSize() == selectedSize) AppendItem(large, std::to_string(id));
        }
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
    m_windows.clear();
    json += ",\"focus\":" + focus + "}";
    m_out << json << '\n';
}

void ScenarioRunner::ReportFile(const QString& name, bool waitForIt) {
    QFile file(QDir::current().absoluteFilePath(name));
    if (waitForIt) {
        const QDeadlineTimer deadline(kWaitForFileMs);
        while (!file.exists() && !deadline.hasExpired()) QTest::qWait(kWaitStepMs);
    }
    std::string json = "{\"file\":" + JsonString(name) + ",\"exists\":";
    if (file.open(QIODevice::ReadOnly)) {
        json += "true,\"text\":" + JsonString(QString::fromUtf8(file.readAll()));
    } else {
        json += "false";
    }
    m_out << json << "}\n";
}

void ScenarioRunner::Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // A window manager gives the activation back to the main window when a modal window over it
    // closes; the offscreen platform does not, so the runner does.
    if (m_dialog && m_dialog->IsOpen() && QApplication::activeWindow() == nullptr) {
        m_dialog->activateWindow();
        QCoreApplication::processEvents();
    }
}
