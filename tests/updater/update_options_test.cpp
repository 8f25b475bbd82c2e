/*
 * Checks how the updater turns a command line and its settings files into options, a request and
 * paths, by calling the functions directly. The order of use is parsing first, where
 * OptionsFromCommandLine gives options or an error text, then ResolvePaths, which completes the
 * history path and the sources from the updater's folder and the data folders. Parsing must stay
 * free of side effects, while resolving may seed a settings file. Tests that look at files make
 * them in a temporary folder, and two tables run many command lines through one body each.
 */
#include "update_options.h"

#include "folder_contents.h"
#include "platform/data_folders.h"
#include "row_name.h"
#include "scoped_environment.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The tests compare whole lists, so order counts as well as content. The same list is expected
// from a freshly seeded settings file and when no settings file is found.
const QStringList kOfficialSources = {
    QStringLiteral("https://www.brightstarlottery.it/STORICO_ESTRAZIONI_LOTTO/storico.zip"),
    QStringLiteral("https://www.igt.it/STORICO_ESTRAZIONI_LOTTO/storico.zip")};

// A path as Qt spells it, with "/" on every system.
QString QPath(const std::filesystem::path& path) {
    // Expected and actual paths must share one spelling to compare equal: on Windows C:\t\bin
    // becomes C:/t/bin, elsewhere the text stays as it is.
    return QDir::fromNativeSeparators(QString::fromStdString(path.string()));
}

// A round trip: what SeedSettings writes, SourcesFromSettings must give back in the same order.
// The folder starts empty, so the file can only come from the seeding.
TEST(UpdateOptions, SeedsTheSettingsFileWithTheOfficialSourcesInOrder) {
    TempFolder folder;
    const QString settings = QPath(folder / "caricavo.ini");
    SeedSettings(settings);
    ASSERT_TRUE(QFile::exists(settings));
    // A file copied out of a Qt resource comes out read-only. It would still pass the checks on
    // existence and content, so the owner's right to edit it is checked on its own.
    EXPECT_TRUE(QFile::permissions(settings) & QFileDevice::WriteOwner);
    EXPECT_EQ(SourcesFromSettings({settings}), kOfficialSources);
    // The player who opens it reads, in Italian, what the list is and how to change it.
    QFile seeded(settings);
    ASSERT_TRUE(seeded.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(seeded.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "; Caricavo: gli indirizzi da cui scaricare l'archivio ufficiale delle estrazioni, nell'ordine")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("gli indirizzi si separano con una virgola.")));
}

// The missing file is passed over, the second gives both its addresses, and the third is not
// merged in: c.zip must not appear in the result.
TEST(UpdateOptions, TakesTheSourcesTheUserWroteInTheFirstFileThatExists) {
    TempFolder folder;
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // it is read. The blank after the comma must not end up in the second address.
    std::ofstream(folder / "caricavo.ini")
        << "[Archivio]\nsorgenti=https://example.org/a.zip, https://example.org/b.zip\n";
    std::ofstream(folder / "sistema.ini") << "[Archivio]\nsorgenti=https://example.org/c.zip\n";
    EXPECT_EQ(SourcesFromSettings({QPath(folder / "mancante.ini"), QPath(folder / "caricavo.ini"),
                                   QPath(folder / "sistema.ini")}),
              (QStringList{QStringLiteral("https://example.org/a.zip"),
                           QStringLiteral("https://example.org/b.zip")}));
    EXPECT_EQ(SourcesFromSettings({QPath(folder / "mancante.ini")}), kOfficialSources);
}

// The updater of a portable folder keeps its list beside it; an installed one reads the user's own
// list before the system's.
TEST(UpdateOptions, InstalledUpdaterReadsTheUsersSettingsBeforeTheSystems) {
    TempFolder folder;
    const ScopedEnvironment config("XDG_CONFIG_HOME", (folder / "config").string());
    // With false the answer is the file beside the updater alone, even though the environment
    // names a configuration folder.
    EXPECT_EQ(SettingsFilesFor(QStringLiteral("/opt/quorvela/bin"), false),
              QStringList{QStringLiteral("/opt/quorvela/bin/caricavo.ini")});
    const QStringList installed = SettingsFilesFor(QStringLiteral("/usr/lib/quorvela/bin"), true);
    // With a single entry front() and back() would be the same file and the order would go
    // untested; on an empty list neither may be called.
    ASSERT_GE(installed.size(), 2);
#ifdef _WIN32
    // Windows keeps the user's settings with the user's data, in %LOCALAPPDATA%\Quorvela (its
    // names do not heed case); XDG_CONFIG_HOME means nothing there.
    EXPECT_EQ(installed.front().compare(QPath(UserDataFolder() / "caricavo.ini"), Qt::CaseInsensitive), 0)
        << installed.front().toStdString();
#else
    EXPECT_EQ(installed.front(), QPath(folder / "config" / "quorvela" / "caricavo.ini"));
#endif
    // Since the first file that exists wins, the one beside the updater counts only when those
    // before it are missing.
    EXPECT_EQ(installed.back(), QStringLiteral("/usr/lib/quorvela/bin/caricavo.ini"));
#ifndef _WIN32
    EXPECT_EQ(installed.at(1), QStringLiteral("/etc/quorvela/caricavo.ini"));
#endif
}

// The updater sits in bin and the history belongs one level up: from <folder>/bin the path must
// come out as <folder>/storico.txt.
TEST(UpdateOptions, UpdatesTheHistoryInTheProgramsFolderByDefault) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "bin");
    QString error;
    auto options = OptionsFromCommandLine({QStringLiteral("Caricavo")}, error);
    // The options are dereferenced from here on, so a refused command line has to stop the test,
    // with the parser's message.
    ASSERT_TRUE(options) << error.toStdString();
    const QString bin = QPath(folder / "bin");
    ResolvePaths(*options, bin, DecideDataFolders(folder.path()));
    // cleanPath drops doubled separators and "..", so two spellings of the same folder do not fail
    // the comparison.
    EXPECT_EQ(ProgramFolderOf(bin), QDir::cleanPath(QPath(folder.path())));
    EXPECT_EQ(options->historyPath, QDir::cleanPath(QPath(folder / "storico.txt")));
    EXPECT_EQ(options->sources, kOfficialSources);
    // Neither the test nor the parsing makes this file: it is seeded while the paths are resolved.
    EXPECT_TRUE(QFile::exists(QPath(folder / "bin" / "caricavo.ini")));
    // The list is full although nobody named a source. The flag tells where the list came from,
    // not whether it has entries.
    EXPECT_FALSE(options->sourceGiven);
    EXPECT_FALSE(options->quiet);
    EXPECT_EQ(options->timeoutMs, kDefaultTimeoutMs);
}

TEST(UpdateOptions, InstalledUpdaterUpdatesTheUsersHistory) {
    TempFolder folder;
    const ScopedEnvironment config("XDG_CONFIG_HOME", (folder / "config").string());
    QString error;
    auto options = OptionsFromCommandLine({QStringLiteral("Caricavo")}, error);
    ASSERT_TRUE(options) << error.toStdString();
    const DataFolders installed{true, folder / "dati", folder / "dati", folder / "share"};
    // The updater's folder lies under /usr/lib, yet the history must follow the data folders
    // passed in and not the place of the program.
    ResolvePaths(*options, QStringLiteral("/usr/lib/quorvela/bin"), installed);
    EXPECT_EQ(options->historyPath, QPath(folder / "dati" / "storico.txt"));
    // Unlike the portable case, nothing is seeded here: neither config nor dati nor share may have
    // been created by working out the paths.
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{});
}

// Without ResolvePaths the history path comes back as typed. The source given stands alone in the
// list, with no official address added to it.
TEST(UpdateOptions, ReadsTheCommandLine) {
    QString error;
    auto options = OptionsFromCommandLine(
        {QStringLiteral("Caricavo"), QStringLiteral("--quiet"), QStringLiteral("--source"),
         QStringLiteral("http://127.0.0.1:8080/storico.zip"), QStringLiteral("--history"),
         QStringLiteral("/tmp/s.txt"), QStringLiteral("--timeout-ms"), QStringLiteral("250")},
        error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_TRUE(options->quiet);
    EXPECT_TRUE(options->sourceGiven);
    EXPECT_EQ(options->sources, QStringList{QStringLiteral("http://127.0.0.1:8080/storico.zip")});
    EXPECT_EQ(options->historyPath, QStringLiteral("/tmp/s.txt"));
    EXPECT_EQ(options->timeoutMs, 250);
}

TEST(UpdateOptions, RelativeHistoryIsTakenFromTheWorkingFolder) {
    QString error;
    auto options = OptionsFromCommandLine(
        {QStringLiteral("Caricavo"), QStringLiteral("--history"), QStringLiteral("dati/../s.txt")}, error);
    ASSERT_TRUE(options) << error.toStdString();
    // An empty DataFolders is enough, because a history path given on the command line does not
    // depend on it. "dati" and ".." cancel out, which leaves s.txt in the working folder, not in
    // the updater's.
    ResolvePaths(*options, QStringLiteral("/opt/quorvela/bin"), DataFolders{});
    EXPECT_EQ(options->historyPath,
              QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("s.txt"))));
}

TEST(UpdateOptions, RefusesAWrongCommandLine) {
    QString error;
    // Zero is a well-formed number, so this refusal comes from the range and not from the
    // conversion.
    EXPECT_FALSE(OptionsFromCommandLine(
        {QStringLiteral("Caricavo"), QStringLiteral("--timeout-ms"), QStringLiteral("0")}, error));
    EXPECT_FALSE(error.isEmpty());
    // Emptied so that the next check proves the second refusal wrote its own message, instead of
    // finding the one left by the first.
    error.clear();
    EXPECT_FALSE(OptionsFromCommandLine({QStringLiteral("Caricavo"), QStringLiteral("--sorgente")}, error));
    EXPECT_FALSE(error.isEmpty());
}

// The option may be repeated and each occurrence adds to the list. A web address and a local path
// can stand side by side, both kept as typed.
TEST(UpdateOptions, TriesEverySourceGivenInTheOrderGiven) {
    QString error;
    const auto options = OptionsFromCommandLine(
        {QStringLiteral("Caricavo"), QStringLiteral("--source"), QStringLiteral("https://a.example/s.zip"),
         QStringLiteral("--source"), QStringLiteral("/tmp/scaricato.zip")},
        error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(options->sources,
              (QStringList{QStringLiteral("https://a.example/s.zip"), QStringLiteral("/tmp/scaricato.zip")}));
}

// Reading the command line, right or wrong, resolves no folder and writes nothing: not the user's
// data folder, not a settings file. Home and data folders point into the test's own folder, and a
// program folder that does not exist would make an installed program.
struct ParseRow {
    const char* name;
    // What follows the program name; the test puts "Caricavo" in front.
    QStringList arguments;
    bool accepted;
};
using row_name::PrintTo;

// Each row runs as a test of its own with its own folder, so a file left by one command line
// cannot be blamed on another.
class ParsingLeavesNoTrace : public testing::TestWithParam<ParseRow> {};

TEST_P(ParsingLeavesNoTrace, InTheHomeOrBesideTheUpdater) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "home");
    const ScopedEnvironment home("HOME", (folder / "home").string());
    // Without the two XDG variables the defaults below HOME apply, so anything written there lands
    // in the test's home folder, where the checks can see it.
    const ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    const ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    QString error;
    const auto options =
        OptionsFromCommandLine(QStringList{QStringLiteral("Caricavo")} + GetParam().arguments, error);
    EXPECT_EQ(options.has_value(), GetParam().accepted) << error.toStdString();
    EXPECT_EQ(NamesIn(folder / "home"), std::vector<std::string>{});
    // "home" was made by the test itself; any other name here would be a trace of the parsing.
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"home"});
}

// The refusals differ in cause: a number out of range, a word where a number belongs, an option
// that does not exist. The last row shows that a source needs no history path beside it.
INSTANTIATE_TEST_SUITE_P(
    UpdateOptions, ParsingLeavesNoTrace,
    testing::Values(
        ParseRow{"NothingGiven", {}, true}, ParseRow{"QuietOnly", {QStringLiteral("--quiet")}, true},
        ParseRow{"ZeroTimeoutIsRefused", {QStringLiteral("--timeout-ms"), QStringLiteral("0")}, false},
        ParseRow{"WordAsTimeoutIsRefused", {QStringLiteral("--timeout-ms"), QStringLiteral("mille")}, false},
        ParseRow{"UnknownOptionIsRefused", {QStringLiteral("--sorgente")}, false},
        ParseRow{"SourceWithoutHistory", {QStringLiteral("--source"), QStringLiteral("/tmp/s.zip")}, true}),
    RowName());

struct RequestRow {
    const char* name;
    QStringList arguments;
    std::optional<CommandRequest> request;  // nothing: the command line is wrong
};

// GoogleTest finds this overload through the type of the row. Without it a failure would print the
// bytes of the struct instead of the name.
void PrintTo(const RequestRow& row, std::ostream* out) { *out << row.name; }

class CommandLineRequest : public testing::TestWithParam<RequestRow> {};

TEST_P(CommandLineRequest, IsToldBeforeAnyWindow) {
    QString error;
    const auto request =
        RequestFromCommandLine(QStringList{QStringLiteral("Caricavo")} + GetParam().arguments, error);
    // Two empty optionals compare equal, so a row with nullopt passes only when the command line
    // is refused.
    EXPECT_EQ(request, GetParam().request) << error.toStdString();
    // A request and an error text exclude each other. The one comparison covers both directions: a
    // request with a message fails, and so does a refusal without one.
    EXPECT_EQ(error.isEmpty(), request.has_value()) << error.toStdString();
}

// HelpWinsOverQuiet puts --quiet first, which shows that the first option does not decide. The
// last three rows are wrong for different reasons: an unknown option, a word that belongs to no
// option, an option without its value.
INSTANTIATE_TEST_SUITE_P(
    UpdateOptions, CommandLineRequest,
    testing::Values(RequestRow{"Nothing", {}, CommandRequest::Window},
                    RequestRow{"Quiet", {QStringLiteral("--quiet")}, CommandRequest::Quiet},
                    RequestRow{"Help", {QStringLiteral("--help")}, CommandRequest::Help},
                    RequestRow{"ShortHelp", {QStringLiteral("-h")}, CommandRequest::Help},
                    RequestRow{"HelpWinsOverQuiet",
                               {QStringLiteral("--quiet"), QStringLiteral("--help")},
                               CommandRequest::Help},
                    RequestRow{"Version", {QStringLiteral("--version")}, CommandRequest::Version},
                    RequestRow{"ShortVersion", {QStringLiteral("-v")}, CommandRequest::Version},
                    RequestRow{"UnknownOption", {QStringLiteral("--aiuto")}, std::nullopt},
                    RequestRow{"Positional", {QStringLiteral("storico.zip")}, std::nullopt},
                    RequestRow{"SourceWithoutValue", {QStringLiteral("--source")}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UpdateOptions, HelpListsEveryOption) {
    const QString help = HelpText();
    // The placeholders such as <ms> are part of the match. EXPECT lets the loop go on after a
    // miss, so one run names every option that is lacking.
    for (const char* option : {"--source <sorgente>", "--history <file>", "--timeout-ms <ms>", "--quiet",
                               "-h, --help", "-v, --version"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option << "\n" << help.toStdString();
}

}  // namespace
