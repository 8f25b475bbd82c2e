// quorvela_scenario FILE: runs the real main window offscreen from a plain-text scenario and prints
// what the window shows whenever the scenario asks. README.md lists the commands under "Scenario
// files"; ScenarioRunner::Commands() maps each to the member that runs it.
//
// Exit status: 0 when every command ran, 2 on a line that could not run ("FILE:LINE: reason" on
// stderr).

#include "scenario_runner.h"

#include "platform/standard_output.h"
#include "ui/quorvela_app.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <iostream>

int main(int argc, char** argv) {
    // The dumps are the same bytes on every system, "\n" at the end of each line.
    UseBinaryStandardOutput();
    CQuorvelaApp app(argc, argv);  // the program's own: its style, Qt's texts in Italian
    if (argc != 2) {
        std::cerr << "usage: quorvela_scenario FILE\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 2;
    }
    ScenarioRunner runner(QFileInfo(path).absoluteDir(), std::cout);
    QTextStream lines(&file);
    int lineNumber = 0;
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        ++lineNumber;
        QString error;
        if (!runner.Run(line, error)) {
            std::cerr << argv[1] << ':' << lineNumber << ": " << error.toStdString() << '\n';
            return 2;
        }
    }
    std::cout.flush();
    return 0;
}
