// Caricavo: brings storico.txt, beside the program in the parent folder, up to date with the
// official archive of the draws. With no arguments it shows a small window; --quiet prints one line.
#include "update_job.h"
#include "update_options.h"
#include "update_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

bool QuietRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--quiet") == 0) return true;
    }
    return false;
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
    PrintLine(result.details.isEmpty() ? result.text : result.text + QLatin1Char(' ') + result.details,
              stdout);
    return result.ok ? 0 : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    // The quiet run needs no display, as when a script runs it before the first start.
    const bool quiet = QuietRequested(argc, argv);
    std::unique_ptr<QCoreApplication> app =
        quiet ? std::make_unique<QCoreApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Caricavo"));

    QString error;
    const auto options =
        OptionsFromCommandLine(QCoreApplication::arguments(), QCoreApplication::applicationDirPath(), error);
    if (!options) {
        PrintLine(error, stderr);
        return kExitUsage;
    }
    if (options->quiet) return RunQuiet(*options);

    UpdateWindow window(*options);
    window.show();
    window.StartLater();
    QObject::connect(&window, &QDialog::finished, app.get(), &QCoreApplication::quit);
    return QApplication::exec() == 0 && window.Result().ok ? 0 : kExitFailure;
}
