/*
 * Drives the updater's window through real jobs, fed by local files, a test server or a closed
 * port, then compares labels, buttons, bar and history file with what the user should find. Jobs
 * go through WaitForJob, so the checks begin once JobFinished has been emitted. Controls are
 * looked up by name, which makes those names part of what the tests fix. Outside Windows, a table
 * also checks the folder in which the file dialog opens, by answering the dialog from a timer.
 */
#include "update_window.h"

#include "ui/resources/artwork.h"

#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "updater/core/history_text.h"
#include "updater_fixture.h"

#include "named_control.h"
#include "row_name.h"
#include "scoped_environment.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <vector>

namespace {

// Does `action` and waits for the job it starts; a local file may finish before `action` returns.
template <typename Action>
void WaitForJob(UpdateWindow& window, Action action) {
    // The spy must exist before the action runs. A job that ends inside the action would otherwise
    // emit its signal unheard, and the wait below would last its full minute and fail.
    QSignalSpy finished(&window, &UpdateWindow::JobFinished);
    action();
    // If the signal has already come, waiting would be for a second one that nobody sends.
    if (finished.isEmpty()) {
        // A failed ASSERT leaves only this function: the calling test goes on, and its own checks
        // then meet an unfinished job.
        ASSERT_TRUE(finished.wait(kJobWaitMs));
    }
}

void RunWindow(UpdateWindow& window) {
    // A child widget does not count as visible while its window is hidden, so the visibility
    // checks in the tests need the window shown first.
    window.show();
    WaitForJob(window, [&window] { window.StartLater(); });
}

// No history exists beforehand, hence "archivio creato" with the full total of 7.365 draws instead
// of a number of new ones.
TEST_F(UpdaterTest, WindowShowsTheOutcomeOfASuccessfulUpdate) {
    UpdateWindow window(OptionsFor(QPath(SharedDataFile(kEditionAugust21))));
    RunWindow(window);
    auto* outcome = Named<QLabel>(window, "Esito");
    auto* progress = Named<QProgressBar>(window, "Avanzamento");
    auto* close = Named<QPushButton>(window, "Chiudi");
    // The pointers are used below without further checks, so a null one has to stop the test here.
    ASSERT_TRUE(outcome && progress && close);
    EXPECT_EQ(outcome->text().toStdString(),
              "7.365 estrazioni, l'ultima del 21/08/2026: archivio creato. Quorvela le mostra con «Ricarica "
              "estrazioni» o al prossimo avvio.");
    EXPECT_EQ(Named<QLabel>(window, "Dettagli")->text().toStdString(),
              "Dettaglio tecnico, normale per l'archivio ufficiale: 5 righe scritte a parte sono state unite "
              "all'estrazione vicina.");
    // Compared with the bar's own maximum, so its range may change without touching the test.
    EXPECT_EQ(progress->value(), progress->maximum());
    EXPECT_TRUE(close->isVisible());
    EXPECT_FALSE(Named<QPushButton>(window, "Riprova")->isVisible());
    EXPECT_TRUE(Named<QPushButton>(window, "Da file")->isEnabled());

    close->click();
    EXPECT_FALSE(window.isVisible());
}

// Started from the program, the window carries the program's icon in its frame and on the taskbar.
TEST_F(UpdaterTest, WindowHasTheProgramsIcon) {
    UpdateWindow window(OptionsFor(QPath(SharedDataFile(kEditionAugust21))));
    const QIcon program = MakeProgramIcon();
    const QIcon shown = window.windowIcon();
    // A window without an icon of its own must fail here, before sizes and pixels are compared.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.availableSizes(), program.availableSizes());
    // QIcon offers no comparison by content, so the list of sizes and the pixels at a small, a
    // medium and a large size stand in for it.
    for (const int size : {16, 32, 256}) {
        EXPECT_EQ(shown.pixmap(size, size).toImage(), program.pixmap(size, size).toImage()) << size << " px";
    }
}

// After a failure the bar does not stand full: the outcome, each source with what went wrong, and
// what to do take its place; "Riprova" runs the same sources again.
TEST_F(UpdaterTest, WindowExplainsAFailureAndRetries) {
    // The two sources fail in different ways, the first by a refused connection and the second by
    // a 404, and the details must tell them apart in the order tried.
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::NotFound, {}});
    const QString closed = ClosedPortUrl(QStringLiteral("/storico.zip"));
    UpdateOptions options = OptionsFor(closed);
    options.sources << m_server.Url(QStringLiteral("/storico.zip"));
    UpdateWindow window(options);
    RunWindow(window);
    auto* outcome = Named<QLabel>(window, "Esito");
    auto* details = Named<QLabel>(window, "Dettagli");
    auto* hint = Named<QLabel>(window, "Suggerimento");
    auto* progress = Named<QProgressBar>(window, "Avanzamento");
    auto* retry = Named<QPushButton>(window, "Riprova");
    ASSERT_TRUE(outcome && details && hint && progress && retry);
    EXPECT_FALSE(window.Result().ok);
    EXPECT_EQ(outcome->text().toStdString(), "Aggiornamento non riuscito: archivio non raggiungibile.");
    // authority() gives host and port. Building the text from the URLs in use keeps port numbers
    // out of the test.
    EXPECT_EQ(
        details->text(),
        QStringLiteral("%1: connessione rifiutata; %2: archivio non trovato sul server (404).")
            .arg(QUrl(closed).authority(), QUrl(m_server.Url(QStringLiteral("/storico.zip"))).authority()));
    // Both sources of this run are local, yet the hint names a public address: it is taken from
    // officialSources, which OptionsFor leaves at its default.
    EXPECT_EQ(
        hint->text().toStdString(),
        "Controllare la connessione a Internet e riprovare. Il file storico.txt non è stato "
        "modificato. Se il "
        "browser raggiunge il sito, si può scaricare l'archivio ufficiale da "
        "https://www.brightstarlottery.it/STORICO_ESTRAZIONI_LOTTO/storico.zip e aprirlo con «Da file...».");
    // The address can be selected and copied, with the mouse or the keyboard.
    EXPECT_TRUE(
        hint->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    EXPECT_TRUE(details->isVisible() && hint->isVisible());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_TRUE(retry->isVisible());
    EXPECT_TRUE(Named<QPushButton>(window, "Chiudi")->isVisible());
    // There was no history before, and a failed run must not leave an empty or partial one behind.
    EXPECT_FALSE(std::filesystem::exists(m_history));

    // The retry meets the closed port again and succeeds at the second source, which now serves
    // the zip. The labels and buttons found above are used again, so they must survive a second
    // job.
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::Serve, Editions::Get().zipAugust1});
    WaitForJob(window, [retry] { retry->click(); });
    EXPECT_TRUE(window.Result().ok) << window.Result().Line().toStdString();
    EXPECT_EQ(outcome->text().toStdString(),
              "7.354 estrazioni, l'ultima del 01/08/2026: archivio creato. Quorvela le mostra con «Ricarica "
              "estrazioni» o al prossimo avvio.");
    // The window has to turn back fully: the bar returns, and the button and the hint that belong
    // to a failure go away.
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->value(), progress->maximum());
    EXPECT_FALSE(retry->isVisible());
    EXPECT_FALSE(hint->isVisible());
}

// The address named is the first https one of the user's own list of sources.
TEST_F(UpdaterTest, FailureNamesTheAddressOfTheUsersSettings) {
    UpdateOptions options = OptionsFor(ClosedPortUrl(QStringLiteral("/storico.zip")));
    // The plain http entry comes first and must be passed over. The job itself uses the closed
    // port, since only a failure brings up the hint.
    options.officialSources = {QStringLiteral("http://in-chiaro.example/a.zip"),
                               QStringLiteral("https://archivio.example/storico.zip")};
    UpdateWindow window(options);
    RunWindow(window);
    const QString hint = Named<QLabel>(window, "Suggerimento")->text();
    EXPECT_TRUE(hint.contains(QStringLiteral("ufficiale da https://archivio.example/storico.zip e aprirlo")))
        << hint.toStdString();
}

// "Da file..." reads what the user downloaded, with the checks of a download: a page saved in its
// place is refused, the real archive is taken.
TEST_F(UpdaterTest, WindowImportsADownloadedFile) {
    // The history starts as the edition of 1 August in the program's format, so importing that of
    // 21 August must report only the difference: 7365 - 7354 = 11 new draws.
    const std::string before = ConvertOfficialText(Editions::Get().august1).history;
    WriteBytes(m_history, before);
    UpdateWindow window(OptionsFor(ClosedPortUrl(QStringLiteral("/storico.zip"))));
    // The first job fails as unreachable, which makes the flag checked after the import
    // meaningful: it has to change from that state.
    RunWindow(window);
    ASSERT_FALSE(window.Result().ok);

    const std::filesystem::path page = m_folder / "storico.zip.html";
    WriteBytes(page, "<html><body>Pagina non trovata</body></html>\n");
    WaitForJob(window, [&] { window.ImportFile(QPath(page)); });
    EXPECT_FALSE(window.Result().ok);
    // The file was read and its content refused, which is another failure than an unreachable
    // archive. The hint therefore drops the advice about the connection and keeps only the word on
    // storico.txt.
    EXPECT_FALSE(window.Result().unreachable);
    // The page is no zip, so it is read as plain text and refused at its first line.
    EXPECT_TRUE(window.Result().text.startsWith(QStringLiteral("Aggiornamento non riuscito: Riga 1:")))
        << window.Result().text.toStdString();
    EXPECT_EQ(Named<QLabel>(window, "Suggerimento")->text().toStdString(),
              "Il file storico.txt non è stato modificato.");
    EXPECT_EQ(ReadBytes(m_history), before);

    const std::filesystem::path download = m_folder / "storico (1).zip";
    // Pointer and size are both passed because zip data contains zero bytes: a view made from the
    // pointer alone would end at the first of them.
    WriteBytes(download, std::string_view(Editions::Get().zipAugust21.constData(),
                                          static_cast<std::size_t>(Editions::Get().zipAugust21.size())));
    WaitForJob(window, [&] { window.ImportFile(QPath(download)); });
    EXPECT_TRUE(window.Result().ok) << window.Result().Line().toStdString();
    EXPECT_EQ(Named<QLabel>(window, "Esito")->text().toStdString(),
              "11 nuove estrazioni, l'ultima del 21/08/2026. Quorvela le mostra con «Ricarica estrazioni» o "
              "al prossimo avvio.");
    DrawArchive archive;
    // The program's own reader must find the old and the new draws together, 7354 + 11.
    EXPECT_EQ(ParseHistory(archive, ReadBytes(m_history)), 7365);
}

#ifndef _WIN32
// Clicks "Da file..." and gives the folder its dialog opened in; the dialog is then closed.
QString FolderDaFileOpens(UpdateWindow& window) {
    // Declared before the timer, so it outlives the handler that writes to it by reference. It
    // stays empty if no file dialog was seen.
    QString folder;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&folder] {
        // Ticks that come before the dialog is up find no such widget and do nothing. Rejecting it
        // means no file is chosen, so no import starts.
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    // Started before the click, because the click does not return until the dialog is closed. The
    // handler has to run inside the dialog's own event loop.
    poll.start(10);
    Named<QPushButton>(window, "Da file")->click();
    return folder;
}

// A player's home: which folders it has, and where the desktop says downloads go.
struct DownloadsRow {
    const char* name;
    std::vector<std::string> folders;  // made under the home folder
    std::string userDirs;              // ~/.config/user-dirs.dirs; empty: none
    std::string opensIn;               // under the home folder; empty: the home folder itself
};
using row_name::PrintTo;

class DaFileOpensIn : public testing::TestWithParam<DownloadsRow> {};

TEST_P(DaFileOpensIn, TheDownloadFolderWhenItIsThereElseHome) {
    const DownloadsRow& row = GetParam();
    const TempFolder home;
    // Qt finds the download folder through HOME and the user-dirs.dirs file in the configuration
    // folder. Both are redirected before the window exists, or the account running the test would
    // decide the result.
    const ScopedEnvironment homeVariable("HOME", home.path().string());
    const ScopedEnvironment config("XDG_CONFIG_HOME", (home / ".config").string());
    for (const std::string& folder : row.folders) std::filesystem::create_directories(home / folder);
    if (!row.userDirs.empty()) {
        std::filesystem::create_directories(home / ".config");
        WriteBytes(home / ".config" / "user-dirs.dirs", row.userDirs);
    }
    // Default options will do, as no job is started.
    UpdateWindow window(UpdateOptions{});
    window.show();
    EXPECT_EQ(FolderDaFileOpens(window), QPath(row.opensIn.empty() ? home.path() : home / row.opensIn));
}

// Without user-dirs.dirs the usual name Downloads applies. Where the file names Scaricati, that
// folder wins over an existing Downloads, and if Scaricati is missing the dialog opens in the home
// folder and does not fall back to Downloads.
INSTANTIATE_TEST_SUITE_P(UpdateWindow, DaFileOpensIn,
                         testing::Values(DownloadsRow{"Downloads", {"Downloads"}, {}, "Downloads"},
                                         DownloadsRow{"ItalianDesktopsScaricati",
                                                      {"Scaricati", "Downloads"},
                                                      "XDG_DOWNLOAD_DIR=\"$HOME/Scaricati\"\n",
                                                      "Scaricati"},
                                         DownloadsRow{"NoDownloadFolderOpensHome", {}, {}, ""},
                                         DownloadsRow{"NamedDownloadFolderMissingOpensHome",
                                                      {"Downloads"},
                                                      "XDG_DOWNLOAD_DIR=\"$HOME/Scaricati\"\n",
                                                      ""}),
                         RowName());
#endif

}  // namespace
