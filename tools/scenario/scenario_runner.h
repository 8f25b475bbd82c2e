#pragma once

#include "dialogkit/message_box.h"
#include "ui/quorvela_dlg.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

// Runs the real main window offscreen from the commands of a scenario file; README.md lists the
// commands under "Scenario files".
class ScenarioRunner {
public:
    ScenarioRunner(const QDir& scenarioFolder, std::ostream& out);
    ~ScenarioRunner();

    // Runs one command line; false with `error` set when the line cannot be run.
    bool Run(const QString& line, QString& error);

private:
    // A command of a scenario file: its verb, and the member that runs the rest of its line
    // (`arguments`, everything after the verb's space), false with `error` set when it cannot.
    using Handler = bool (ScenarioRunner::*)(const QString& arguments, QString& error);
    struct Command {
        std::string_view verb;
        Handler run;
    };
    static std::span<const Command> Commands();

    bool Home(const QString& arguments, QString& error);
    bool Cwd(const QString& arguments, QString& error);
    bool Start(const QString& arguments, QString& error);
    bool Click(const QString& arguments, QString& error);
    bool Type(const QString& arguments, QString& error);
    bool Key(const QString& arguments, QString& error);
    bool WindowCommand(const QString& arguments, QString& error);
    bool CloseBox(const QString& arguments, QString& error);
    bool Dump(const QString& arguments, QString& error);
    bool File(const QString& arguments, QString& error);
    bool Wait(const QString& arguments, QString& error);
    bool TextFile(const QString& arguments, QString& error);
    bool Stats(const QString& arguments, QString& error);
    bool StatsPick(const QString& arguments, QString& error);
    bool StatsGroup(const QString& arguments, QString& error);
    bool StatsCsv(const QString& arguments, QString& error);
    bool StatsPdf(const QString& arguments, QString& error);
    bool Giocata(const QString& arguments, QString& error);
    bool Method(const QString& arguments, QString& error);
    bool MyBets(const QString& arguments, QString& error);
    bool BetStakes(const QString& arguments, QString& error);
    bool BetMark(const QString& arguments, QString& error);
    bool System(const QString& arguments, QString& error);
    bool Progression(const QString& arguments, QString& error);
    bool SystemPdf(const QString& arguments, QString& error);
    // The edits of "Sistemi" and its "Migliora" (system_edit_commands.cpp).
    bool SystemEdit(const QString& arguments, QString& error);
    bool SystemSaveColumns(const QString& arguments, QString& error);
    bool SystemLoad(const QString& arguments, QString& error);
    bool SystemImprove(const QString& arguments, QString& error);
    // "Grafico del saldo..." and the export (scenario_chart_commands.cpp).
    bool Chart(const QString& arguments, QString& error);
    bool Grab(const QString& arguments, QString& error);
    bool ExportReport(const QString& arguments, QString& error);
    // `,"chart":{...}` while the chart page of "Giocata in euro" is shown, else nothing.
    std::string ChartDump() const;

    // The control that the first word of `arguments` names, by name or by id; `rest` receives
    // what follows that word.
    QWidget* Control(const QString& arguments, QString& rest, QString& error) const;
    bool WindowStarted(QString& error) const;
    enum class FileRead { Bytes, Text };
    void ReportFile(const QString& name, bool waitForIt, FileRead read);
    bool Focus(QWidget* control, QString& error);
    void CloseModalWindows();
    void Settle();

    QDir m_scenarioFolder;
    std::ostream& m_out;
    std::optional<QString> m_home;
    std::unique_ptr<QTemporaryDir> m_tempCwd;
    std::unique_ptr<CQuorvelaDlg> m_dialog;
    dk::RecordingMessageBoxes m_messages;
    QStringList m_windows;
    QTimer m_modalCloser;
};
