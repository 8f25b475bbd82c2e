/*
 * Turns the command line and the settings files into the options of one run. The option table
 * drives both the parser and the help text, and RequestFromCommandLine and OptionsFromCommandLine
 * each parse the arguments afresh without touching the disk. ResolvePaths has to come last: it
 * completes the history path, may write the settings file beside the updater, and picks the
 * sources.
 */
#include "update_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <array>

// Resources of a static library are registered by hand.
static void RegisterShippedSettings() { Q_INIT_RESOURCE(caricavo); }

namespace {

constexpr const char* kShippedSettings = ":/caricavo/caricavo.ini";
constexpr const char* kSourcesKey = "Archivio/sorgenti";
constexpr const char* kHistoryFileName = "storico.txt";
constexpr int kHelpColumn = 26;  // where the descriptions begin in --help

// A new row shows up in the parser and in --help by itself, but takes effect only where its long
// name is read: the functions below repeat those names as literals.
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

}  // namespace

// The order of the list is the order of priority. A portable folder yields exactly one entry,
// which ResolvePaths relies on when it seeds the front one.
QStringList SettingsFilesFor(const QString& updaterFolder, bool installed) {
    const QString beside = QDir(updaterFolder).filePath(QString::fromLatin1(kSettingsFileName));
    if (!installed) return {beside};
    QStringList files;
    const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!userConfig.isEmpty()) {
        files << QDir(userConfig)
                     .filePath(QStringLiteral("quorvela/") + QString::fromLatin1(kSettingsFileName));
    }
#ifdef QUORVELA_SYSTEM_SETTINGS
    files << QStringLiteral(QUORVELA_SYSTEM_SETTINGS);
#endif
    return files << beside;
}

// Lists from several files are not merged. A file that exists but lists nothing gives an empty
// result rather than the shipped list, and a run without --source then ends in UpdateJob::Start.
QStringList SourcesFromSettings(const QStringList& settingsFiles) {
    RegisterShippedSettings();
    QString path = QString::fromLatin1(kShippedSettings);
    for (const QString& file : settingsFiles) {
        if (QFileInfo(file).isFile()) {
            path = file;
            break;
        }
    }
    const QSettings settings(path, QSettings::IniFormat);
    QStringList sources;
    // Commas separate the items of a list in an INI file, so "a, ,b" gives two sources once the
    // blank one is dropped.
    for (const QString& source : settings.value(QString::fromLatin1(kSourcesKey)).toStringList()) {
        if (!source.trimmed().isEmpty()) sources << source.trimmed();
    }
    return sources;
}

void SeedSettings(const QString& settingsPath) {
    RegisterShippedSettings();
    // An existing file is left alone, with the user's edits. A copy that fails, as in a folder
    // without write access, is not reported: SourcesFromSettings then falls back on the shipped
    // list.
    if (!QFile::exists(settingsPath) && QFile::copy(QString::fromLatin1(kShippedSettings), settingsPath)) {
        // Resources are read-only; the copy is the user's to edit.
        QFile::setPermissions(settingsPath, QFile::permissions(settingsPath) | QFileDevice::WriteOwner);
    }
}

QString ProgramFolderOf(const QString& updaterFolder) {
    return QDir::cleanPath(QDir(updaterFolder).filePath(QStringLiteral("..")));
}

namespace {

// Parses `arguments`; QCommandLineParser's own texts are English, so a wrong line is told here.
bool Parse(QCommandLineParser& parser, const QStringList& arguments, QString& error) {
    for (const OptionRow& row : kOptions) {
        parser.addOption(QCommandLineOption(NamesOf(row), QString::fromUtf8(row.description),
                                            QString::fromUtf8(row.valueName)));
    }
    // parse() leaves errors to the caller, where process() would show its own text and exit.
    if (!parser.parse(arguments)) {
        // The names come without dashes, so their length decides: "x" is shown as -x, "foo" as
        // --foo. A missing value leaves this list empty, and Qt's own text then goes in the
        // brackets.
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

// Help wins over version, and both over --quiet, so "--quiet --help" gives Help. The timeout's
// value is not checked here, so a bad one does not stand in the way of --help.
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
        // The negative width pads on the right: "-h, --help" has 10 characters and gets 16 spaces.
        text += QStringLiteral("\n  %1 %2").arg(left, -kHelpColumn).arg(QString::fromUtf8(row.description));
    }
    return text;
}

QString VersionText() { return QStringLiteral("Caricavo %1").arg(QStringLiteral(QUORVELA_VERSION)); }

std::optional<UpdateOptions> OptionsFromCommandLine(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    if (!Parse(parser, arguments, error)) return std::nullopt;
    const QString source = QStringLiteral("source");
    const QString history = QStringLiteral("history");
    const QString timeout = QStringLiteral("timeout-ms");

    UpdateOptions options;
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    if (parser.isSet(source)) {
        options.sources = parser.values(source);
        options.sourceGiven = true;
    }
    if (parser.isSet(history)) options.historyPath = parser.value(history);
    if (parser.isSet(timeout)) {
        bool ok = false;
        options.timeoutMs = parser.value(timeout).toInt(&ok);
        // "30s" or a number too large for an int clears ok; 0 converts well and is refused by the
        // second test.
        if (!ok || options.timeoutMs <= 0) {
            error = QStringLiteral("--timeout-ms vuole un numero positivo di millisecondi.");
            return std::nullopt;
        }
    }
    return options;
}

void ResolvePaths(UpdateOptions& options, const QString& updaterFolder, const DataFolders& folders) {
    if (options.historyPath.isEmpty()) {
        // The path is handed over as UTF-16, so accented folder names do not depend on the
        // platform's narrow encoding.
        const QString historyFolder = QString::fromStdU16String(folders.history.u16string());
        options.historyPath = QDir(historyFolder).filePath(QString::fromLatin1(kHistoryFileName));
    }
    // An absolute --history keeps its place; a relative one is fixed now, so the lock and the
    // history in UpdateJob share one full path.
    options.historyPath = QDir::cleanPath(QDir::current().absoluteFilePath(options.historyPath));
    // Seeded even when --source replaces the list, so the user always finds it beside the updater.
    const QStringList settings = SettingsFilesFor(updaterFolder, folders.installed);
    if (!folders.installed) SeedSettings(settings.front());
    options.officialSources = SourcesFromSettings(settings);
    if (!options.sourceGiven) options.sources = options.officialSources;
}
