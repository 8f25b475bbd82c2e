/*
 * Calls the update job directly through RunJob() and checks both the UpdateResult and the
 * storico.txt it leaves. A test usually prepares the server or a local file, builds options with
 * OptionsFor(), runs the job and compares the history with what it was or should become. The
 * failures share one test body, fed by a table whose rows spoil the server's reply or the options
 * in one way each. The remaining tests cover falling back to another source, the wording for
 * several failed sources, the lock, and folders that cannot be written.
 */
#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "row_name.h"
#include "updater/core/history_text.h"
#include "updater_fixture.h"

#include <QLockFile>
#include <QUrl>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

using row_name::PrintTo;

// Turns a message from the history reader into a test failure, so a load that succeeds but
// complains does not pass.
class NoMessages : public MessageSink {
public:
    void ShowMessage(std::string_view text) override { ADD_FAILURE() << text; }
};

TEST_F(UpdaterTest, FirstRunCreatesTheHistoryAndTheNextAddsTheNewDraws) {
    const Editions& editions = Editions::Get();
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::Serve, editions.zipAugust1});
    // The options hold only the address. Setting another reply for the same path later changes the
    // edition served while the options stay the same.
    const UpdateOptions options = OptionsFor(m_server.Url(QStringLiteral("/storico.zip")));

    UpdateResult first = RunJob(options);
    ASSERT_TRUE(first.ok) << first.text.toStdString();
    EXPECT_EQ(first.text.toStdString(),
              "7.354 estrazioni, l'ultima del 01/08/2026: archivio creato. Quorvela le mostra con «Ricarica "
              "estrazioni» o al prossimo avvio.");
    EXPECT_EQ(first.details.toStdString(),
              "Dettaglio tecnico, normale per l'archivio ufficiale: 5 righe scritte a parte sono state unite "
              "all'estrazione vicina.");
    DrawArchive archive;
    EXPECT_EQ(ParseHistory(archive, ReadBytes(m_history)), 7354);

    // Replaces the earlier reply for this path. The later edition has 11 draws more: 7354 + 11 =
    // 7365.
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::Serve, editions.zipAugust21});
    const UpdateResult second = RunJob(options);
    ASSERT_TRUE(second.ok) << second.text.toStdString();
    EXPECT_EQ(second.text.toStdString(),
              "11 nuove estrazioni, l'ultima del 21/08/2026. Quorvela le mostra con «Ricarica estrazioni» o "
              "al prossimo avvio.");
    DrawArchive loaded;
    NoMessages messages;
    // Stops the test on a wrong count, as the lines below index the archive by these numbers.
    ASSERT_EQ(LoadHistory(loaded, m_folder.path(), messages), 7365);
    // Draws are numbered from 1, so the count is also the number of the last one. Draw 7354, the
    // last of the first edition, must still be in its place after the update.
    EXPECT_EQ(loaded[7365].Date(), "21/08/2026");
    EXPECT_EQ(loaded[7354].Date(), "01/08/2026");

    const std::string updated = ReadBytes(m_history);
    // The same edition again: the run succeeds with nothing to add, and the file must keep the
    // same bytes.
    const UpdateResult third = RunJob(options);
    EXPECT_TRUE(third.ok);
    EXPECT_EQ(third.text.toStdString(), "Nessuna nuova estrazione: l'ultima resta quella del 21/08/2026.");
    EXPECT_EQ(ReadBytes(m_history), updated);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "storico.txt.lock"));
}

TEST_F(UpdaterTest, TriesTheNextSourceWhenOneCannotBeReached) {
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::Serve, Editions::Get().zipAugust1});
    // No reply is set for /moved.zip, so the server answers 404 and the job has to go on to the
    // second source.
    UpdateOptions options = OptionsFor(m_server.Url(QStringLiteral("/moved.zip")));
    options.sources << m_server.Url(QStringLiteral("/storico.zip"));
    const UpdateResult result = RunJob(options);
    EXPECT_TRUE(result.ok) << result.text.toStdString();
    EXPECT_TRUE(std::filesystem::exists(m_history));
}

TEST_F(UpdaterTest, ReadsALocalTextFile) {
    // This source is plain text, not a zip, and is read from disk without the server.
    const UpdateResult result = RunJob(OptionsFor(QPath(SharedDataFile(kEditionAugust21))));
    EXPECT_TRUE(result.ok) << result.text.toStdString();
    DrawArchive archive;
    EXPECT_EQ(ParseHistory(archive, ReadBytes(m_history)), 7365);
}

// Every failure leaves storico.txt byte for byte as it was.
struct FailureRow {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // need comes through the two parameters.
    void (*arrange)(TestHttpServer& server, UpdateOptions& options);
    const char* reason;  // part of the outcome text
};

const QString kZipPath = QStringLiteral("/storico.zip");

void Serve(TestHttpServer& server, QByteArray body, HttpReply::Kind kind = HttpReply::Kind::Serve) {
    server.Set(kZipPath, {kind, std::move(body)});
}

// The later edition with one line rewritten.
QByteArray LaterEditionWith(std::string_view line, std::string_view replacement) {
    // Works on a copy, since the editions are shared by the tests. Only the first occurrence is
    // replaced, and the line has to be present in the edition: otherwise there is no position for
    // replace() to work from.
    std::string text = Editions::Get().august21;
    const std::size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    text.replace(at, line.size(), replacement);
    return MakeZip({{"storico.txt", text}});
}

class UpdateFailure : public UpdaterTest, public testing::WithParamInterface<FailureRow> {};

TEST_P(UpdateFailure, LeavesTheHistoryAsItWas) {
    const std::string before = ConvertOfficialText(Editions::Get().august1).history;
    WriteBytes(m_history, before);
    UpdateOptions options = OptionsFor(m_server.Url(kZipPath));
    // Runs after OptionsFor() so that a row can override a limit, the timeout or the sources, and
    // before the job so that the server is ready.
    GetParam().arrange(m_server, options);

    const UpdateResult result = RunJob(options);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.text.startsWith(QStringLiteral("Aggiornamento non riuscito: ")))
        << result.text.toStdString();
    // The reason is looked for in Line(), which joins text, details and hint, because rows differ
    // in which of these parts names the cause.
    EXPECT_TRUE(result.Line().contains(QString::fromUtf8(GetParam().reason))) << result.Line().toStdString();
    EXPECT_TRUE(result.hint.contains(QStringLiteral("storico.txt non è stato modificato")))
        << result.hint.toStdString();
    EXPECT_EQ(ReadBytes(m_history), before);
    // The one entry left is storico.txt itself, so a lock or temporary file that outlived the job
    // would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()), {}), 1)
        << "no file left behind";
}

// The first row arranges nothing: the path has no reply set, which the server answers with 404.
INSTANTIATE_TEST_SUITE_P(
    Sources, UpdateFailure,
    testing::Values(FailureRow{"Http404", [](TestHttpServer&, UpdateOptions&) {},
                               "archivio non trovato sul server (404)"},
                    FailureRow{"ConnectionDroppedHalfway",
                               [](TestHttpServer& server, UpdateOptions&) {
                                   Serve(server, Editions::Get().zipAugust21, HttpReply::Kind::DropHalfway);
                               },
                               "scaricamento interrotto a metà"},
                    FailureRow{"TruncatedZip",
                               [](TestHttpServer& server, UpdateOptions&) {
                                   const QByteArray& zip = Editions::Get().zipAugust21;
                                   // The header announces the shortened length, so the download
                                   // itself is complete. The cut shows only when the zip is
                                   // opened, because a zip keeps its directory at the end of the
                                   // file.
                                   Serve(server, zip.left(zip.size() * 2 / 3));
                               },
                               "non è uno zip valido"},
                    FailureRow{"ZipWithoutTheTextEntry",
                               [](TestHttpServer& server, UpdateOptions&) {
                                   // A valid zip with a PDF and a folder, so it opens but has no
                                   // text to take.
                                   Serve(server, MakeZip({{"leggimi.pdf", "%PDF-1.4"}, {"storico/", ""}}));
                               },
                               "non contiene il file di testo"},
                    FailureRow{"NumberNinetyOne",
                               [](TestHttpServer& server, UpdateOptions&) {
                                   // Lotto numbers end at 90, so 91 is the first value too high.
                                   // The message quotes the line's position in the text, so the
                                   // replacement must not add or remove lines.
                                   Serve(server, LaterEditionWith("2026/08/21\tVE\t81\t7\t27\t51\t46",
                                                                  "2026/08/21\tVE\t81\t7\t27\t51\t91"));
                               },
                               "Riga 76945: numero non valido \"91\""},
                    FailureRow{"ArchiveThatChangesAnOldDraw",
                               [](TestHttpServer& server, UpdateOptions&) {
                                   // 64 is a valid number, so the text parses and only the
                                   // comparison with the stored history can catch the change. The
                                   // line is dated 2 June while the message names the draw of 4
                                   // June: lines written apart are joined to the neighbouring
                                   // draw.
                                   Serve(server, LaterEditionWith("1962/06/02\tRM\t83\t5\t37\t11\t63",
                                                                  "1962/06/02\tRM\t83\t5\t37\t11\t64"));
                               },
                               "Il concorso 22 del 1962 (04/06/1962) già presente in storico.txt è diverso"},
                    FailureRow{"ServerThatNeverAnswers",
                               [](TestHttpServer& server, UpdateOptions& options) {
                                   Serve(server, {}, HttpReply::Kind::Silent);
                                   // Keeps the row short, as the silent server never ends the wait
                                   // by itself.
                                   options.timeoutMs = 300;
                               },
                               "tempo scaduto"},
                    FailureRow{"DownloadOverTheSizeLimit",
                               [](TestHttpServer& server, UpdateOptions& options) {
                                   Serve(server, Editions::Get().zipAugust21);
                                   // Below the size of the zip, so the download limit is what
                                   // stops this run.
                                   options.maxDownloadBytes = 100'000;
                               },
                               "supera il limite"},
                    FailureRow{"EntryTooLargeOnceInflated",
                               [](TestHttpServer& server, UpdateOptions& options) {
                                   Serve(server, Editions::Get().zipAugust21);
                                   // The zip passes the download limit, but its text does not pass
                                   // this one: nearly 77,000 lines of about 27 characters make
                                   // some 2 MB.
                                   options.maxTextBytes = 1'000'000;
                               },
                               "troppo grande"},
                    FailureRow{"PlainHttpNotGivenExplicitly",
                               [](TestHttpServer& server, UpdateOptions& options) {
                                   Serve(server, Editions::Get().zipAugust21);
                                   // Plain http is accepted only for a source the user named. The
                                   // other rows use the same kind of address and get past this
                                   // check because the flag is set for them.
                                   options.sourceGiven = false;
                               },
                               "serve https"},
                    FailureRow{"MissingLocalFile",
                               [](TestHttpServer&, UpdateOptions& options) {
                                   // Replaces the whole list, so the server is not asked. The
                                   // expected text has the file's name without its folder.
                                   options.sources = {QStringLiteral("/nonexistent/storico.zip")};
                               },
                               "storico.zip: file non trovato"}),
    RowName());

// Each source tried is named with what went wrong, in the order tried, and the user learns what to do.
TEST_F(UpdaterTest, NamesEverySourceThatCouldNotBeReached) {
    WriteBytes(m_history, ConvertOfficialText(Editions::Get().august1).history);
    const std::string before = ReadBytes(m_history);
    m_server.Set(kZipPath, {HttpReply::Kind::Silent, {}});
    const QString closed = ClosedPortUrl(kZipPath);
    UpdateOptions options = OptionsFor(closed);
    // Three sources that fail in three ways: refused, silent, and a missing local file. The order
    // here is the order expected in the details.
    options.sources << m_server.Url(kZipPath) << QStringLiteral("/nonexistent/archivio.zip");
    options.timeoutMs = 300;

    const UpdateResult result = RunJob(options);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.unreachable);
    EXPECT_EQ(result.text.toStdString(), "Aggiornamento non riuscito: archivio non raggiungibile.");
    // authority() is host and port, which is how a server is named in the details; a local file
    // goes by its file name.
    EXPECT_EQ(result.details,
              QStringLiteral("%1: connessione rifiutata; %2: tempo scaduto; archivio.zip: file non "
                             "trovato.")
                  .arg(QUrl(closed).authority(), QUrl(m_server.Url(kZipPath)).authority()));
    EXPECT_EQ(
        result.hint.toStdString(),
        "Controllare la connessione a Internet e riprovare. Il file storico.txt non è stato modificato.");
    EXPECT_EQ(ReadBytes(m_history), before);
}

TEST_F(UpdaterTest, ALocalFileThatCannotBeReadIsNoMatterOfTheConnection) {
    const UpdateResult result = RunJob(OptionsFor(QPath(m_folder / "scaricato.zip")));
    EXPECT_FALSE(result.ok);
    // With only a local file tried, the result is not marked unreachable and the line below gives
    // no advice about the connection. In the test above, a missing local file among servers still
    // counts as unreachable.
    EXPECT_FALSE(result.unreachable);
    EXPECT_EQ(result.Line().toStdString(),
              "Aggiornamento non riuscito: archivio non leggibile. scaricato.zip: file non trovato. Il file "
              "storico.txt non è stato modificato.");
}

TEST_F(UpdaterTest, ASecondCopySaysThatAnUpdateIsRunning) {
    const std::string before = ConvertOfficialText(Editions::Get().august1).history;
    WriteBytes(m_history, before);
    // Takes the lock file the job itself uses, so the test plays the part of a running copy. The
    // lock is held until the end of the test, past the last check.
    QLockFile running(QPath(m_folder / "storico.txt.lock"));
    ASSERT_TRUE(running.tryLock());
    const UpdateResult result = RunJob(OptionsFor(QPath(SharedDataFile(kEditionAugust21))));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text.toStdString(), "Aggiornamento già in corso.");
    EXPECT_EQ(ReadBytes(m_history), before);
}

TEST_F(UpdaterTest, RefusesAFolderThatIsAFile) {
    const std::filesystem::path notAFolder = m_folder / "cartella";
    WriteBytes(notAFolder, "un file, non una cartella");
    UpdateOptions options = OptionsFor(QPath(SharedDataFile(kEditionAugust21)));
    // The parent of this path is a regular file, so nothing can be created under it whatever the
    // user's rights. That makes the test work for root too.
    options.historyPath = QPath(notAFolder / "storico.txt");
    const UpdateResult result = RunJob(options);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.text.contains(QStringLiteral("impossibile scrivere nella cartella")))
        << result.text.toStdString();
    EXPECT_EQ(ReadBytes(notAFolder), "un file, non una cartella");
}

TEST_F(UpdaterTest, RefusesAReadOnlyFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine enforces no access lists, so no folder refuses a file here; see "
                    "RefusesAFolderThatIsAFile";
#else
    const std::string before = ConvertOfficialText(Editions::Get().august1).history;
    WriteBytes(m_history, before);
    // Comes after the history is written, because from here on the folder takes no new files from
    // an ordinary user.
    std::filesystem::permissions(m_folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root may write in spite of the permission bits, so the result is asked of the system instead
    // of assumed from the call above.
    if (::access(m_folder.path().c_str(), W_OK) == 0) {
        GTEST_SKIP()
            << "this user writes into read-only folders (root); see RefusesAFolderThatIsAFile and the full "
               "disk run of Caricavo";
    }
    const UpdateResult result = RunJob(OptionsFor(QPath(SharedDataFile(kEditionAugust21))));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ReadBytes(m_history), before);
#endif
}

}  // namespace
