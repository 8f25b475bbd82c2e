// Caricavo: brings the program's storico.txt up to date with the official archive of the draws: the
// one beside the program in the parent folder, or the user's own when that folder cannot be written.
// With no arguments it shows a small window; --quiet prints one line.
#include "dialogkit/qt_translations.h"
#include "update_job.h"
#include "update_options.h"
#include "update_window.h"

#include "platform/standard_output.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void PrintLine(const QString& text, FILE* stream) {
    QTextStream out(stream);
    out << text << '\n';
}

int RunQuiet(const UpdateOptions& options) {
    UpdateJob job(options);
    UpdateResult result;
    QObject::connect(&job, &UpdateJob::Finished, [&result](const UpdateResult& finished) {
        result = finished;
        QCoreApplication::quit();
    });
    job.Start();
    if (job.Running()) QCoreApplication::exec();
    PrintLine(result.Line(), stdout);
    return result.ok ? 0 : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    // Scripts read the one-line report the same way on every system.
    UseBinaryStandardOutput();
    // Only the window needs a display: help, version, a wrong command line and the quiet run (as
    // when a script runs it before the first start) are answered without one.
    QString error;
    const auto request = RequestFromCommandLine(ArgumentsOf(argc, argv), error);
    if (!request) {
        PrintLine(error, stderr);
        return kExitUsage;
    }
    if (*request == CommandRequest::Help || *request == CommandRequest::Version) {
        PrintLine(*request == CommandRequest::Help ? HelpText() : VersionText(), stdout);
        return 0;
    }
    const bool quiet = *request == CommandRequest::Quiet;
    std::unique_ptr<QCoreApplication> app =
        quiet ? std::make_unique<QCoreApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Caricavo"));
    const QString updaterFolder = QCoreApplication::applicationDirPath();
    dk::InstallItalianQtTranslation(dk::QtTranslationFolders(ProgramFolderOf(updaterFolder)));

    auto options = OptionsFromCommandLine(QCoreApplication::arguments(), error);
    if (!options) {
        PrintLine(error, stderr);
        return kExitUsage;
    }
    // The data folders are decided here, once, as the program decides them at its start.
    ResolvePaths(*options, updaterFolder,
                 DecideDataFolders(std::filesystem::path(ProgramFolderOf(updaterFolder).toStdU16String())));
    if (quiet) return RunQuiet(*options);

    UpdateWindow window(*options);
    window.show();
    window.StartLater();
    QObject::connect(&window, &QDialog::finished, app.get(), &QCoreApplication::quit);
    return QApplication::exec() == 0 && window.Result().ok ? 0 : kExitFailure;
}
