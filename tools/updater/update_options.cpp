#include "update_options.h"

#include "platform/data_folders.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <array>

// Resources of a static library are registered by hand.
static void RegisterShippedSettings() { Q_INIT_RESOURCE(caricavo); }

namespace {

constexpr const char* kShippedSettings = ":/caricavo/caricavo.ini";
constexpr const char* kSourcesKey = "Archivio/sorgenti";
constexpr const char* kHistoryFileName = "storico.txt";
constexpr int kHelpColumn = 26;  // where the descriptions begin in --help

struct OptionRow {
    const char* shortName;  // empty when there is none
    const char* name;
    const char* valueName;  // empty for a switch
    const char* description;
};

// The options in the order --help lists them.
constexpr std::array kOptions{
    OptionRow{"", "source", "sorgente", "URL o file .zip/.txt da cui leggere; ripetibile."},
    OptionRow{"", "history", "file", "storico.txt da aggiornare."},
    OptionRow{"", "timeout-ms", "ms", "Attesa massima senza dati dal server, in millisecondi."},
    OptionRow{"", "quiet", "", "Nessuna finestra: una riga di esito."},
    OptionRow{"h", "help", "", "Questo aiuto."},
    OptionRow{"v", "version", "", "La versione."},
};

QStringList NamesOf(const OptionRow& row) {
    QStringList names;
    if (*row.shortName != '\0') names << QString::fromLatin1(row.shortName);
    names << QString::fromLatin1(row.name);
    return names;
}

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

namespace {

// Parses `arguments`; QCommandLineParser's own texts are English, so a wrong line is told here.
bool Parse(QCommandLineParser& parser, const QStringList& arguments, QString& error) {
    for (const OptionRow& row : kOptions) {
        parser.addOption(QCommandLineOption(NamesOf(row), QString::fromUtf8(row.description),
                                            QString::fromUtf8(row.valueName)));
    }
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString dashes =
            !unknown.isEmpty() && unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        error = unknown.isEmpty() ? QStringLiteral("Riga di comando non valida (%1).").arg(parser.errorText())
                                  : QStringLiteral("Opzione sconosciuta: %1%2.").arg(dashes, unknown.front());
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Argomento non previsto: %1.").arg(parser.positionalArguments().front());
    } else {
        return true;
    }
    error += QStringLiteral(" Caricavo --help elenca le opzioni.");
    return false;
}

}  // namespace

std::optional<CommandRequest> RequestFromCommandLine(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    if (!Parse(parser, arguments, error)) return std::nullopt;
    if (parser.isSet(QStringLiteral("help"))) return CommandRequest::Help;
    if (parser.isSet(QStringLiteral("version"))) return CommandRequest::Version;
    return parser.isSet(QStringLiteral("quiet")) ? CommandRequest::Quiet : CommandRequest::Window;
}

QString HelpText() {
    QString text = QStringLiteral(
                       "Uso: Caricavo [opzioni]\n"
                       "Aggiorna storico.txt con l'archivio ufficiale delle estrazioni del Lotto.\n"
                       "Senza opzioni apre una piccola finestra; le sorgenti sono elencate in %1.\n")
                       .arg(QString::fromLatin1(kSettingsFileName));
    for (const OptionRow& row : kOptions) {
        QString left = QStringLiteral("--") + QString::fromLatin1(row.name);
        if (*row.shortName != '\0')
            left.prepend(QStringLiteral("-%1, ").arg(QString::fromLatin1(row.shortName)));
        if (*row.valueName != '\0') left += QStringLiteral(" <%1>").arg(QString::fromUtf8(row.valueName));
        text += QStringLiteral("\n  %1 %2").arg(left, -kHelpColumn).arg(QString::fromUtf8(row.description));
    }
    return text;
}

QString VersionText() { return QStringLiteral("Caricavo %1").arg(QStringLiteral(QUORVELA_VERSION)); }

std::optional<UpdateOptions> OptionsFromCommandLine(const QStringList& arguments,
                                                    const QString& updaterFolder, QString& error) {
    QCommandLineParser parser;
    if (!Parse(parser, arguments, error)) return std::nullopt;
    const QString source = QStringLiteral("source");
    const QString history = QStringLiteral("history");
    const QString timeout = QStringLiteral("timeout-ms");

    UpdateOptions options;
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    // Read even when --source replaces them, so the user always finds the list beside the updater.
    options.sources =
        SourcesFromSettings(QDir(updaterFolder).filePath(QString::fromLatin1(kSettingsFileName)));
    if (parser.isSet(source)) {
        options.sources = parser.values(source);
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
