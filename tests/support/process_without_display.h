#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

struct FinishedProcess {
    bool finished = false;
    int exitCode = -1;
    std::string output;
    std::string errors;
};

// Runs a program as on a machine with no display at all: no X, no Wayland, no platform chosen for
// Qt, so a program that reaches for a window fails instead of answering.
inline FinishedProcess RunWithoutDisplay(const QString& program, const QStringList& arguments) {
    constexpr int kWaitMs = 30'000;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    FinishedProcess run;
    run.finished = process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput().toStdString();
    run.errors = process.readAllStandardError().toStdString();
    return run;
}
