#pragma once

#include "console_text.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <ostream>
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
    run.output = ConsoleText(process.readAllStandardOutput());
    run.errors = ConsoleText(process.readAllStandardError());
    return run;
}

// One way of calling a program from a terminal, and how it must answer.
struct CommandLineRow {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* output;  // the start of what is printed on stdout
    const char* errors;  // part of what is printed on stderr
};

inline void PrintTo(const CommandLineRow& row, std::ostream* out) { *out << row.name; }

inline void ExpectAnswerWithoutDisplay(const QString& program, const CommandLineRow& row) {
    const FinishedProcess run = RunWithoutDisplay(program, row.arguments);
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_EQ(run.exitCode, row.exitCode) << run.errors;
    EXPECT_EQ(run.output.rfind(row.output, 0), 0u) << run.output;
    EXPECT_NE(run.errors.find(row.errors), std::string::npos) << run.errors;
}
