#include "folder_contents.h"
#include "main_window_fixture.h"
#include "scoped_environment.h"
#include "temp_folder.h"

#include "ui/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>

// "Salva rapporto...": the CSV of the bet on the screen, whole or not at all.
namespace {

using ids::kReport;
constexpr char kHeader[] =
    "\xEF\xBB\xBF"
    "Concorso;Data;Dopo;Categoria;Ruote;Vincita (punti);Saldo (punti)\r\n";

class ReportExport : public MainWindowTest {
protected:
    // Draws 1 to 10 of 2024; the bet 5. on draw 2 of the window hits draws 4 (Bari) and 7 (Roma, Napoli).
    void StartOnDraw2WithBet5() {
        HistoryBuilder history;
        history.AddYear(2024, 10);
        history.Set(4, 0, 0, 5);
        history.Set(7, 7, 3, 5);
        history.Set(7, 5, 1, 5);
        history.WriteTo(home.path());
        Start();
        Type(ids::kYear, QStringLiteral("2024"));
        Type(ids::kDrawOfYear, QStringLiteral("1"));
        Click(ids::kNextDraw);
        ASSERT_EQ(dialog->CurrentDraw(), 2);
        Click(NumberToggle(5));
    }
};

TEST_F(ReportExport, RowsFollowTheReportLines) {
    StartOnDraw2WithBet5();
    Click(ids::kVincite);
    ASSERT_EQ(Text(kReport), QStringLiteral("-1.93 - ESTRATTO dopo 2 estrazioni.. BA \n"
                                            "-5.86 - ESTRATTO dopo 5 estrazioni.. NA RO \n"));
    ASSERT_TRUE(dialog->ExportReport(ToQString(cwd / "vincite.csv")));
    EXPECT_EQ(ReadAll(cwd / "vincite.csv"), std::string(kHeader) +
                                                "4;22/01/2024;2;ESTRATTO;BA;2,07;-1,93\r\n"
                                                "7;15/02/2024;5;ESTRATTO;NA RO;2,07;-5,86\r\n");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ReportExport, FolderThatIsAFileLeavesNoFile) {
    StartOnDraw2WithBet5();
    std::ofstream(cwd / "giocate") << "x";
    EXPECT_FALSE(dialog->ExportReport(ToQString(cwd / "giocate" / "vincite.csv")));
    // The file the player chose and the reason in Italian; never a part file or a system's English.
    const QString folder = QDir::toNativeSeparators(ToQString(cwd / "giocate"));
    EXPECT_EQ(
        messages.Take(),
        QStringList{QStringLiteral("Il rapporto non \u00e8 stato salvato in %1: %2 non \u00e8 "
                                   "una cartella.")
                        .arg(QDir::toNativeSeparators(ToQString(cwd / "giocate" / "vincite.csv")), folder)});
    EXPECT_EQ(NamesIn(cwd.path()), std::vector<std::string>{"giocate"});
    EXPECT_EQ(ReadAll(cwd / "giocate"), "x");
}

// The save dialogs open where the last save went, else in the user's Documents (the home folder
// without one): never in the folder the program was started from.
TEST_F(ReportExport, SaveDialogsOpenInTheFolderLastSavedTo) {
    const TempFolder user;
    const ScopedEnvironment homeVariable("HOME", user.path().string());
    const ScopedEnvironment configVariable("XDG_CONFIG_HOME", (user.path() / "config").string());
    StartOnDraw2WithBet5();
    const std::filesystem::path reports = user.path() / "rapporti";
    std::filesystem::create_directory(reports);
    ASSERT_TRUE(dialog->ExportReport(ToQString(reports / "vincite.csv")));
    EXPECT_EQ(QDir(SaveFolder()), QDir(ToQString(reports)));

    std::filesystem::remove_all(reports);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(QDir(SaveFolder()), QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()));
    EXPECT_NE(QDir(SaveFolder()), QDir(QDir::currentPath()));
}

}  // namespace
