// quorvela_scenario FILE: runs the real main window offscreen from a plain-text scenario and prints
// what the window shows whenever the scenario asks.
//
// One command a line; '#' starts a comment line; paths are relative to the scenario file's folder.
//   home DIR        the folder that plays the executable's folder (storico.txt, bin/Caricavo)
//   cwd DIR         the process's working folder (the journal lives there); "cwd @temp" makes a
//                   fresh empty folder that is removed when the run ends
//   start           builds the window and runs its start-up as a real start does
//   click ID        a mouse click on the button with that control id
//   type ID TEXT    replaces the whole text of edit ID with TEXT (the rest of the line, possibly
//                   empty), as typed keys: focus, select all, Backspace, then the characters
//   key ID KEY      focuses control ID and presses Enter, Escape, Space or F1
//   command ID      a window-menu command, such as 16 for the About box
//   close           the window's close box
//   dump            prints one JSON object on one line (below)
//   file NAME       prints {"file":NAME,"exists":bool,"text":...} for NAME in the working folder
//   wait NAME       the same, after waiting up to ten seconds for NAME to appear (for programs
//                   that the window starts on their own)
//
// The dump: "open" whether the window is still open; "fields" the text of every edit by id;
// "red" the number fields painted red now (the window paints first); "large" the toggle buttons in
// the 20-point font; "messages" the message-box texts shown since the last dump, in order, each
// acknowledged with OK; "windows" the captions of the modal windows (About box, guide) shown since
// the last dump, each closed with its OK button as soon as it opened; "focus" the id of the focused
// control, or null.
//
// Exit status: 0 when every command ran, 2 on a command that could not run (the reason on stderr).

#include "scenario_runner.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
