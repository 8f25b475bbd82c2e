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

// Runs the real main window offscreen from the commands of a scenario file (see main.cpp).
class ScenarioRunner {
public:
    ScenarioRunner(const QDir& scenarioFolder, std::ostream& out);
    ~ScenarioRunner();

    // Runs one command line; false with `error` set when the line cannot be run.
    bool Run(const QString& line, QString& error);

private:
    bool Home(const QString& argument, QString& error);
    bool Cwd(const QString& argument, QString& error);
    bool Start(QString& error);
    bool Click(int id, QString& error);
    bool Type(int id, const QString& text, QString& error);
    bool Key(int id, const QString& keyName, QString& error);
    bool Command(int id, QString& error);
    bool CloseBox(QString& error);
    void Dump();
    void ReportFile(const QString& name, bool waitForIt);

    QWidget* Control(int id, QString& error) const;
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
