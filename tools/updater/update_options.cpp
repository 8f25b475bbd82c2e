#include "update_options.h"

#include "platform/data_folders.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSettings>

// Resources of a static library are registered by hand.
static void RegisterShippedSettings() { Q_INIT_RESOURCE(caricavo); }

namespace {

constexpr const char* kShippedSettings = ":/caricavo/caricavo.ini";
constexpr const char* kSourcesKey = "Archivio/sorgenti";
constexpr const char* kHistoryFileName = "storico.txt";

// storico.txt of the program in the updater's parent folder: beside it, or in the user's data
// folder when the program is installed where its user cannot write.
QString DefaultHistoryPath(const QString& updaterFolder) {
    const QString programFolder = QDir::cleanPath(QDir(updaterFolder).filePath(QStringLiteral("..")));
    const DataFolders folders = DecideDataFolders(std::filesystem::path(programFolder.toStdU16String()));
    const QString historyFolder = QString::fromStdU16String(folders.history.u16string());
    return QDir::cleanPath(QDir(historyFolder).filePath(QString::fromLatin1(kHistoryFileName)));
}

}  // namespace

QStringList SourcesFromSettings(const QString& settingsPath) {
    RegisterShippedSettings();
    if (!QFile::exists(settingsPath) && QFile::copy(QString::fromLatin1(kShippedSettings), settingsPath)) {
        // Resources are read-only; the copy is the user's to edit.
        QFile::setPermissions(settingsPath, QFile::permissions(settingsPath) | QFileDevice::WriteOwner);
    }
    const QString path = QFile::exists(settingsPath) ? settingsPath : QString::fromLatin1(kShippedSettings);
    const QSettings settings(path, QSettings::IniFormat);
    QStringList sources;
    for (const QString& source : settings.value(QString::fromLatin1(kSourcesKey)).toStringList()) {
        if (!source.trimmed().isEmpty()) sources << source.trimmed();
    }
    return sources;
}

std::optional<UpdateOptions> OptionsFromCommandLine(const QStringList& arguments,
                                                    const QString& updaterFolder, QString& error) {
    QCommandLineParser parser;
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("URL o file .zip/.txt da cui leggere."),
                                    QStringLiteral("sorgente"));
    const QCommandLineOption history(QStringLiteral("history"), QStringLiteral("storico.txt da aggiornare."),
                                     QStringLiteral("file"));
    const QCommandLineOption timeout(QStringLiteral("timeout-ms"),
                                     QStringLiteral("Attesa massima senza dati dal server, in millisecondi."),
                                     QStringLiteral("ms"));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("Nessuna finestra: una riga di esito."));
    parser.addOptions({source, history, timeout, quiet});
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Argomento non previsto: %1").arg(parser.positionalArguments().front());
        return std::nullopt;
    }

    UpdateOptions options;
    options.quiet = parser.isSet(quiet);
    // Read even when --source replaces them, so the user always finds the list beside the updater.
    options.sources =
        SourcesFromSettings(QDir(updaterFolder).filePath(QString::fromLatin1(kSettingsFileName)));
    if (parser.isSet(source)) {
        options.sources = QStringList{parser.value(source)};
        options.sourceGiven = true;
    }
    options.historyPath = parser.isSet(history)
                              ? QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(history)))
                              : DefaultHistoryPath(updaterFolder);
    if (parser.isSet(timeout)) {
        bool ok = false;
        options.timeoutMs = parser.value(timeout).toInt(&ok);
        if (!ok || options.timeoutMs <= 0) {
            error = QStringLiteral("--timeout-ms vuole un numero positivo di millisecondi.");
            return std::nullopt;
        }
    }
    return options;
}
