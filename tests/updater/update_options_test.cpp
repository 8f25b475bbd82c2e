#include "update_options.h"

#include "temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fstream>

namespace {

const QStringList kOfficialSources = {
    QStringLiteral("https://www.brightstarlottery.it/STORICO_ESTRAZIONI_LOTTO/storico.zip"),
    QStringLiteral("https://www.igt.it/STORICO_ESTRAZIONI_LOTTO/storico.zip")};

QString QPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

TEST(UpdateOptions, CreatesTheSettingsFileWithTheOfficialSourcesInOrder) {
    TempFolder folder;
    const QString settings = QPath(folder / "caricavo.ini");
    EXPECT_EQ(SourcesFromSettings(settings), kOfficialSources);
    ASSERT_TRUE(QFile::exists(settings));
    EXPECT_TRUE(QFile::permissions(settings) & QFileDevice::WriteOwner);
}

TEST(UpdateOptions, TakesTheSourcesTheUserWrote) {
    TempFolder folder;
    std::ofstream(folder / "caricavo.ini")
        << "[Archivio]\nsorgenti=https://example.org/a.zip, https://example.org/b.zip\n";
    EXPECT_EQ(SourcesFromSettings(QPath(folder / "caricavo.ini")),
              (QStringList{QStringLiteral("https://example.org/a.zip"),
                           QStringLiteral("https://example.org/b.zip")}));
}

TEST(UpdateOptions, UpdatesTheHistoryInTheProgramsFolderByDefault) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "bin");
    QString error;
    const auto options = OptionsFromCommandLine({QStringLiteral("Caricavo")}, QPath(folder / "bin"), error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(options->historyPath, QDir::cleanPath(QPath(folder / "storico.txt")));
    EXPECT_EQ(options->sources, kOfficialSources);
    EXPECT_FALSE(options->sourceGiven);
    EXPECT_FALSE(options->quiet);
    EXPECT_EQ(options->timeoutMs, kDefaultTimeoutMs);
}

TEST(UpdateOptions, ReadsTheCommandLine) {
    QString error;
    const auto options = OptionsFromCommandLine(
        {QStringLiteral("Caricavo"), QStringLiteral("--quiet"), QStringLiteral("--source"),
         QStringLiteral("http://127.0.0.1:8080/storico.zip"), QStringLiteral("--history"),
         QStringLiteral("/tmp/s.txt"), QStringLiteral("--timeout-ms"), QStringLiteral("250")},
        QStringLiteral("/opt/quorvela/bin"), error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_TRUE(options->quiet);
    EXPECT_TRUE(options->sourceGiven);
    EXPECT_EQ(options->sources, QStringList{QStringLiteral("http://127.0.0.1:8080/storico.zip")});
    EXPECT_EQ(options->historyPath, QStringLiteral("/tmp/s.txt"));
    EXPECT_EQ(options->timeoutMs, 250);
}

TEST(UpdateOptions, RefusesAWrongCommandLine) {
    QString error;
    EXPECT_FALSE(OptionsFromCommandLine(
        {QStringLiteral("Caricavo"), QStringLiteral("--timeout-ms"), QStringLiteral("0")},
        QStringLiteral("/opt/quorvela/bin"), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(OptionsFromCommandLine({QStringLiteral("Caricavo"), QStringLiteral("--sorgente")},
                                        QStringLiteral("/opt/quorvela/bin"), error));
}

TEST(UpdateOptions, TriesEverySourceGivenInTheOrderGiven) {
    QString error;
    const auto options = OptionsFromCommandLine(
        {QStringLiteral("Caricavo"), QStringLiteral("--source"), QStringLiteral("https://a.example/s.zip"),
         QStringLiteral("--source"), QStringLiteral("/tmp/scaricato.zip")},
        QStringLiteral("/opt/quorvela/bin"), error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(options->sources,
              (QStringList{QStringLiteral("https://a.example/s.zip"), QStringLiteral("/tmp/scaricato.zip")}));
}

struct RequestRow {
    const char* name;
    QStringList arguments;
    std::optional<CommandRequest> request;  // nothing: the command line is wrong
};

void PrintTo(const RequestRow& row, std::ostream* out) { *out << row.name; }

class CommandLineRequest : public testing::TestWithParam<RequestRow> {};

TEST_P(CommandLineRequest, IsToldBeforeAnyWindow) {
    QString error;
    const auto request =
        RequestFromCommandLine(QStringList{QStringLiteral("Caricavo")} + GetParam().arguments, error);
    EXPECT_EQ(request, GetParam().request) << error.toStdString();
    EXPECT_EQ(error.isEmpty(), request.has_value()) << error.toStdString();
}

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
    for (const char* option : {"--source <sorgente>", "--history <file>", "--timeout-ms <ms>", "--quiet",
                               "-h, --help", "-v, --version"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option << "\n" << help.toStdString();
}

}  // namespace
