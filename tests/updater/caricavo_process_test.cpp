// The real program, run as the program's folder and scripts run it.
#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "process_without_display.h"
#include "updater/core/history_text.h"
#include "updater_fixture.h"

#include <QProcess>
#include <QUrl>

namespace {

// Well above the longest --timeout-ms passed in these tests (5000), so a run that waits for its
// own timeout still ends in time.
constexpr int kProcessWaitMs = 60'000;

// What a finished run left behind. The exit code means something only when crashed is false, and
// output holds standard output alone.
struct ProcessRun {
    int exitCode = -1;
    bool crashed = false;
    std::string output;
};

// Takes a process that is already started, so a test can do other things while it runs. Running
// over the limit is recorded as a failure, but the function still returns what it can read.
ProcessRun Finish(QProcess& process) {
    EXPECT_TRUE(process.waitForFinished(kProcessWaitMs));
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit,
            process.readAllStandardOutput().toStdString()};
}

ProcessRun RunCaricavo(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return Finish(process);
}

// Through a shell, so a limit can be put on the size of the files the program writes.
ProcessRun RunWithFileSizeLimit(const QString& shellPrelude, const QStringList& arguments) {
    // With sh -c, the first argument after the command becomes $0, here the program, and the rest
    // become $1, $2 and so on. Two arguments give: prelude; exec "$0" "$1" "$2". The quotes keep
    // paths with spaces whole. exec puts the program in the shell's place, so it inherits the
    // limit and an ignored signal, and a kill reaches QProcess as a crash instead of a shell's
    // exit code. This form serves up to nine arguments, as "$10" would be read as $1 followed by
    // 0.
    QString command = shellPrelude + QStringLiteral("; exec \"$0\"");
    for (int i = 0; i < arguments.size(); ++i) command += QStringLiteral(" \"$%1\"").arg(i + 1);
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{QStringLiteral("-c"), command, QString::fromUtf8(CARICAVO_PATH)} + arguments);
    return Finish(process);
}

TEST_F(UpdaterTest, QuietRunCreatesTheHistoryInTheProgramsFolder) {
    // The program's folder with the updater in bin/, as installed.
    const std::filesystem::path bin = m_folder / "bin";
    std::filesystem::create_directory(bin);
    const std::filesystem::path program = bin / std::filesystem::path(CARICAVO_PATH).filename();
    // The program is copied because no --history is passed: it has to find the history's folder
    // from its own place, one level above bin/.
    std::filesystem::copy_file(CARICAVO_PATH, program);
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::Serve, Editions::Get().zipAugust1});

    const ProcessRun run = RunCaricavo(QPath(program), {QStringLiteral("--quiet"), QStringLiteral("--source"),
                                                        m_server.Url(QStringLiteral("/storico.zip"))});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output,
              "7.354 estrazioni, l'ultima del 01/08/2026: archivio creato. Quorvela le mostra con «Ricarica "
              "estrazioni» o al prossimo avvio. "
              "Dettaglio tecnico, normale per l'archivio ufficiale: 5 righe scritte a parte sono state unite "
              "all'estrazione vicina.\n");
    DrawArchive archive;
    // Reading the file back with the history reader must give the same count as the message, where
    // 7.354 has an Italian thousands separator.
    EXPECT_EQ(ParseHistory(archive, ReadBytes(m_folder / "storico.txt")), 7354);
    // The list of sources is left beside the updater for the user to change.
    EXPECT_NE(ReadBytes(bin / "caricavo.ini").find("https://www.brightstarlottery.it/"), std::string::npos);
}

// The quiet run tells every source tried, each with what went wrong, on one line.
TEST_F(UpdaterTest, QuietRunFailsWithANonZeroExitAndOneLine) {
    // Two different failures in one run: the closed port refuses the connection at once, while the
    // silent server accepts it and is given up after the 300 ms passed below.
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::Silent, {}});
    const QString closed = ClosedPortUrl(QStringLiteral("/storico.zip"));
    const QString silent = m_server.Url(QStringLiteral("/storico.zip"));
    const ProcessRun run =
        RunCaricavo(QString::fromUtf8(CARICAVO_PATH),
                    {QStringLiteral("--quiet"), QStringLiteral("--source"), closed,
                     QStringLiteral("--source"), silent, QStringLiteral("--history"), QPath(m_history),
                     QStringLiteral("--timeout-ms"), QStringLiteral("300")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(
        QString::fromStdString(run.output),
        QStringLiteral("Aggiornamento non riuscito: archivio non raggiungibile. %1: connessione "
                       "rifiutata; %2: tempo scaduto. Controllare la connessione a Internet e riprovare. Il "
                       "file storico.txt non è stato modificato.\n")
            .arg(QUrl(closed).authority(), QUrl(silent).authority()));
    // There was no history before the run, and a failed one must not leave an empty or partial
    // file in its place.
    EXPECT_FALSE(std::filesystem::exists(m_history));
}

class CaricavoCommandLine : public testing::TestWithParam<CommandLineRow> {};

TEST_P(CaricavoCommandLine, AnswersWithoutADisplay) {
    ExpectAnswerWithoutDisplay(QString::fromUtf8(CARICAVO_PATH), GetParam());
}

// The rows that exit with 0 fill the first text and leave the second empty; those that exit with 2
// do the reverse. The Version row joins its text from adjacent literals, so QUORVELA_VERSION has
// to be a string literal.
INSTANTIATE_TEST_SUITE_P(
    Caricavo, CaricavoCommandLine,
    testing::Values(
        CommandLineRow{"Help", {QStringLiteral("--help")}, 0, "Uso: Caricavo [opzioni]\n", ""},
        CommandLineRow{"ShortHelp", {QStringLiteral("-h")}, 0, "Uso: Caricavo [opzioni]\n", ""},
        CommandLineRow{"Version", {QStringLiteral("--version")}, 0, "Caricavo " QUORVELA_VERSION "\n", ""},
        CommandLineRow{"UnknownOption",
                       {QStringLiteral("--aiuto")},
                       2,
                       "",
                       "Opzione sconosciuta: --aiuto. Caricavo --help elenca le opzioni."},
        CommandLineRow{
            "Positional", {QStringLiteral("storico.zip")}, 2, "", "Argomento non previsto: storico.zip."},
        CommandLineRow{"MissingValue", {QStringLiteral("--source")}, 2, "", "Riga di comando non valida"}),
    [](const auto& row) { return std::string(row.param.name); });

// The parameter is the shell prelude that sets the limit and, in one row, ignores the signal.
class FullDisk : public UpdaterTest, public testing::WithParamInterface<const char*> {};

// A disk that fills up while storico.txt is written: with the signal ignored the write fails and
// the program reports it; with the signal's default the program is killed in the middle of it.
TEST_P(FullDisk, LeavesTheOldHistory) {
#ifdef _WIN32
    GTEST_SKIP() << "a limit on the size of written files is a POSIX shell's (ulimit -f); Windows has none";
#endif
    const std::string before = ConvertOfficialText(Editions::Get().august1).history;
    WriteBytes(m_history, before);
    // ulimit -f counts blocks of 512 bytes in a POSIX shell, so 1024 of them are 524,288 bytes;
    // the new history must be larger than that for the limit to be hit. The source is a local
    // file, so no server takes part.
    const ProcessRun run = RunWithFileSizeLimit(
        QString::fromUtf8(GetParam()),
        {QStringLiteral("--quiet"), QStringLiteral("--source"), QPath(SharedDataFile(kEditionAugust21)),
         QStringLiteral("--history"), QPath(m_history)});
    // One condition for both rows: the killed program counts as crashed, the one whose write fails
    // exits with a code other than 0.
    EXPECT_TRUE(run.crashed || run.exitCode != 0) << run.output;
    EXPECT_EQ(ReadBytes(m_history), before);
}

INSTANTIATE_TEST_SUITE_P(Caricavo, FullDisk,
                         testing::Values("ulimit -f 1024; trap '' XFSZ", "ulimit -f 1024"),
                         [](const auto& row) {
                             // Names go by position, so the prelude with the trap has to stay
                             // first in the list.
                             return std::string(row.index == 0 ? "WriteFails" : "ProgramKilled");
                         });

TEST_F(UpdaterTest, ASecondCopyNeverWritesWhileTheFirstRuns) {
    const std::string before = ConvertOfficialText(Editions::Get().august1).history;
    WriteBytes(m_history, before);
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::Silent, {}});

    // Started by hand because RunCaricavo() would wait for the end, and this copy must still be
    // running when the second one starts. The silent server keeps it busy for up to 5000 ms.
    QProcess first;
    first.start(QString::fromUtf8(CARICAVO_PATH),
                {QStringLiteral("--quiet"), QStringLiteral("--source"),
                 m_server.Url(QStringLiteral("/storico.zip")), QStringLiteral("--history"), QPath(m_history),
                 QStringLiteral("--timeout-ms"), QStringLiteral("5000")});
    ASSERT_TRUE(first.waitForStarted());
    // Waits up to 100 times 50 ms, 5 seconds in all, for the first copy to take its lock. Starting
    // the second copy earlier could let it get the lock first.
    for (int i = 0; i < 100 && !std::filesystem::exists(m_folder / "storico.txt.lock"); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(std::filesystem::exists(m_folder / "storico.txt.lock"));

    // The second copy is offered a later edition from a local file, which it could apply at once.
    // Unchanged bytes therefore show that the lock held it back, and not that it had nothing to
    // add.
    const ProcessRun second =
        RunCaricavo(QString::fromUtf8(CARICAVO_PATH),
                    {QStringLiteral("--quiet"), QStringLiteral("--source"),
                     QPath(SharedDataFile(kEditionAugust21)), QStringLiteral("--history"), QPath(m_history)});
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(second.output, "Aggiornamento già in corso.\n");
    EXPECT_EQ(ReadBytes(m_history), before);

    const ProcessRun firstRun = Finish(first);
    EXPECT_NE(firstRun.exitCode, 0);
    // The timeout in the message shows that the first copy was still waiting for the server and
    // was not ended by the second.
    EXPECT_NE(firstRun.output.find("tempo scaduto"), std::string::npos) << firstRun.output;
    EXPECT_EQ(ReadBytes(m_history), before);
}

}  // namespace
