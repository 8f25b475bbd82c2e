#include "main_window_fixture.h"

#include "converted_archive.h"

#include "reports/my_bet_settings.h"
#include "ui/bet_settings_window.h"
#include "ui/my_bets_window.h"
#include "ui/stake_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <fstream>
#include <sstream>

// "Le mie giocate" as the player's notebook, over the real main window offscreen, on 2019 as the
// updater writes it: each bet its own stakes, colpi and note, what was really played, what is
// hidden, all kept beside a journal that is never written; and the main window's notice of the bets
// that won on the newest draw.
namespace {

using ids::kMyBetsCommand;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class MyBetsNotebook : public MainWindowTest {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
        newest = archive.drawCount;
        const auto& bari = archive.draws[newest].numbers[0];
        // Bari's first two numbers of the newest draw: an ambo for a bet saved on the draw before.
        winner = std::to_string(std::min(bari[0], bari[1])) + "." +
                 std::to_string(std::max(bari[0], bari[1])) + ".";
        journal = std::to_string(newest - 1) + "\t" + winner + "\tBA.\t\n" +  // line 1, wins on the newest
                  "10\t5.\tBA.\t\n" +                                         // line 2, long played out
                  "20\t7.33.\tRO.\t\n";                                       // line 3
        std::ofstream(cwd.path() / "giocateLotto.txt", std::ios::binary) << journal;
    }

    void WriteHistory(std::string_view until) {
        std::ofstream(home.path() / "storico.txt", std::ios::binary)
            << ConvertedHistoryText(kEditionAugust21, "2019/", until);
    }
    void WriteSettings(const std::string& bytes) {
        std::ofstream(cwd.path() / std::string(kBetSettingsFileName), std::ios::binary) << bytes;
    }
    // A settings line made for the journal line `line` as the journal holds it now.
    std::string SettingsLine(int line, const std::string& rest) const {
        std::string text = journal;
        for (int k = 1; k < line; ++k) text.erase(0, text.find('\n') + 1);
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx",
                      static_cast<unsigned long long>(JournalLineDigest(text.substr(0, text.find('\n')))));
        return std::to_string(line) + "\t" + digest + "\t" + rest + "\n";
    }

    MyBetsWindow& Open() {
        dialog->DispatchSysCommand(kMyBetsCommand);
        Settle();
        MyBetsWindow* window = dialog->MyBets();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    QString Shown(const MyBetsWindow& window, int line, MyBetColumn column) const {
        const MyBetsModel& model = window.Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.BetAt(row) != nullptr && model.BetAt(row)->line == line)
                return model.index(row, ColumnIndex(column)).data().toString();
        }
        return QStringLiteral("(no row)");
    }
    // The cells of a totals' row by its caption.
    QString TotalCell(const MyBetsWindow& window, const QString& caption, MyBetColumn column) const {
        const MyBetsModel& model = window.Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.BetAt(row) == nullptr &&
                model.index(row, ColumnIndex(MyBetColumn::Saved)).data().toString() == caption)
                return model.index(row, ColumnIndex(column)).data().toString();
        }
        return QStringLiteral("(no row)");
    }
    QFrame* Notice() const { return ::Named<QFrame>(*dialog, QStringLiteral("Avviso giocate vincenti")); }
    QPushButton* NoticeText() const {
        return Named<QPushButton>(*Notice(), QStringLiteral("Giocate vincenti"));
    }

    ConvertedArchive archive;
    int newest = 0;
    std::string winner;
    std::string journal;
};

// Line 3 gets its own 1,00 on ambo for 4 colpi and a note through "Poste della giocata...", is
// marked "Giocata davvero", and line 2 is hidden: the journal keeps every byte, the settings go
// beside it, and a window opened afresh reads them back.
TEST_F(MyBetsNotebook, EachBetItsOwnPlayMarksAndNoteKeptBesideTheJournal) {
    WriteHistory("2020/");
    Start();
    MyBetsWindow& window = Open();
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Stakes), QStringLiteral("poste della finestra"));
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Colpi), QStringLiteral("18"));
    EXPECT_FALSE(window.OwnStakesButton()->isEnabled());  // nothing selected yet

    ASSERT_TRUE(window.SelectLine(3));
    window.OwnStakesButton()->click();
    Settle();
    BetSettingsWindow* settings = window.OwnStakesWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(ChiudiButton(*settings), nullptr);
    TypeInto(settings->Stakes().FieldNamed(QStringLiteral("ambo")), QStringLiteral("1"));
    TypeInto(settings->Stakes().FieldNamed(QStringLiteral("estratto")), QString());
    TypeInto(settings->ColpiField(), QStringLiteral("4"));
    TypeInto(settings->NoteField(), QStringLiteral("ricevitoria di via Roma"));
    settings->ApplyButton()->click();
    Settle();
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Stakes), QStringLiteral("poste proprie"));
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Colpi), QStringLiteral("4"));
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Spent), QStringLiteral("4,00"));
    EXPECT_EQ(Shown(window, 3, MyBetColumn::PlayerNote), QStringLiteral("ricevitoria di via Roma"));

    window.PlayedButton()->click();
    Settle();
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Played), QStringLiteral("s\u00ec"));
    EXPECT_EQ(TotalCell(window, QStringLiteral("Giocate davvero"), MyBetColumn::Numbers),
              QStringLiteral("1 giocata"));
    EXPECT_EQ(TotalCell(window, QStringLiteral("Giocate davvero"), MyBetColumn::Spent),
              QStringLiteral("4,00"));
    // Draw 20 of 2019 is of 14/02: its four colpi fall in February.
    ASSERT_EQ(window.MonthsTable()->rowCount(), 1);
    EXPECT_EQ(window.MonthsTable()->item(0, 0)->text(), QStringLiteral("Febbraio 2019"));
    EXPECT_EQ(window.MonthsTable()->item(0, 1)->text(), QStringLiteral("4,00"));

    const QString allSpent = TotalCell(window, QStringLiteral("Totale"), MyBetColumn::Spent);
    ASSERT_TRUE(window.SelectLine(2));
    window.HideButton()->click();
    Settle();
    EXPECT_EQ(Shown(window, 2, MyBetColumn::Numbers), QStringLiteral("(no row)"));
    EXPECT_EQ(TotalCell(window, QStringLiteral("Totale"), MyBetColumn::Numbers), QStringLiteral("2 giocate"));
    EXPECT_NE(TotalCell(window, QStringLiteral("Totale"), MyBetColumn::Spent), allSpent);
    window.ShowHidden()->click();
    Settle();
    EXPECT_EQ(Shown(window, 2, MyBetColumn::Hidden), QStringLiteral("s\u00ec"));
    EXPECT_EQ(TotalCell(window, QStringLiteral("Totale"), MyBetColumn::Spent), allSpent);

    EXPECT_EQ(FileBytes(cwd.path() / "giocateLotto.txt"), journal);
    const BetSettingsFile kept = ReadBetSettings(FileBytes(cwd.path() / std::string(kBetSettingsFileName)));
    EXPECT_TRUE(kept.refused.empty());
    ASSERT_EQ(kept.bets.size(), 2U);
    EXPECT_TRUE(kept.bets[0].hidden);
    ASSERT_TRUE(kept.bets[1].own.has_value());
    EXPECT_EQ(kept.bets[1].own->colpi, 4);
    EXPECT_TRUE(kept.bets[1].played);

    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MyBetsWindow& again = Open();
    EXPECT_EQ(Shown(again, 3, MyBetColumn::Stakes), QStringLiteral("poste proprie"));
    EXPECT_EQ(Shown(again, 2, MyBetColumn::Numbers), QStringLiteral("(no row)"));
    EXPECT_EQ(again.MonthsTable()->rowCount(), 1);
}

// Stakes left blank give the bet back to the window's, colpi and all.
TEST_F(MyBetsNotebook, BlankStakesGiveTheBetBackToTheWindow) {
    WriteSettings(SettingsLine(3, "ambo=200\t3\t-\tprima"));
    WriteHistory("2020/");
    Start();
    MyBetsWindow& window = Open();
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Spent), QStringLiteral("6,00"));
    ASSERT_TRUE(window.SelectLine(3));
    window.OwnStakesButton()->click();
    Settle();
    BetSettingsWindow* settings = window.OwnStakesWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Stakes().FieldNamed(QStringLiteral("ambo"))->text(), QStringLiteral("2,00"));
    EXPECT_EQ(settings->ColpiField()->text(), QStringLiteral("3"));
    TypeInto(settings->Stakes().FieldNamed(QStringLiteral("ambo")), QString());
    EXPECT_FALSE(settings->ColpiField()->isEnabled());
    settings->ApplyButton()->click();
    Settle();
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Stakes), QStringLiteral("poste della finestra"));
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Colpi), QStringLiteral("18"));
    EXPECT_EQ(Shown(window, 3, MyBetColumn::PlayerNote), QStringLiteral("prima"));
}

// A settings file edited by hand: its bad lines and the settings of a journal line edited since are
// listed with their file and line, used by no bet, and kept when the window writes the file again.
TEST_F(MyBetsNotebook, BadAndStaleSettingsAreListedAndKept) {
    const std::string stale = "2\t0000000000000000\t-\t-\tdavvero\tdi un'altra giocata\n";
    WriteSettings("# a mano\n" + stale + "3\tzz\t-\t-\t-\t\n" + SettingsLine(3, "-\t-\tnascosta\t"));
    WriteHistory("2020/");
    Start();
    MyBetsWindow& window = Open();
    EXPECT_EQ(Shown(window, 2, MyBetColumn::Played), QString());
    EXPECT_EQ(Shown(window, 3, MyBetColumn::Numbers), QStringLiteral("(no row)"));
    QTableWidget* unread = window.UnreadTable();
    ASSERT_EQ(unread->rowCount(), 2);
    EXPECT_EQ(unread->item(0, 0)->text(), QStringLiteral("3"));
    EXPECT_TRUE(unread->item(0, 1)->text().startsWith(QStringLiteral("Impronta non valida")));
    EXPECT_EQ(unread->item(0, 2)->text(), QStringLiteral("giocateLotto-impostazioni.txt"));
    EXPECT_EQ(unread->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_TRUE(unread->item(1, 1)->text().contains(QStringLiteral("riga 2 del giornale")));

    ASSERT_TRUE(window.SelectLine(1));
    window.PlayedButton()->click();
    Settle();
    const std::string written = FileBytes(cwd.path() / std::string(kBetSettingsFileName));
    EXPECT_NE(written.find(stale), std::string::npos);
    EXPECT_NE(written.find("\n3\tzz\t-\t-\t-\t\n"), std::string::npos);
    EXPECT_EQ(FileBytes(cwd.path() / "giocateLotto.txt"), journal);
}

// At start, a bet with its own stakes that wins on the newest draw is told of in the main window,
// no box to close; a click opens the window on the winning bets.
TEST_F(MyBetsNotebook, TheNoticeOnStartOpensTheWindowOnTheWinners) {
    WriteSettings(SettingsLine(1, "ambo=200\ttutti\tdavvero\t"));
    WriteHistory("2020/");
    Start();
    ASSERT_TRUE(Notice()->isVisible());
    // 2,00 on the ambo of one wheel: 500,00 gross, 40,00 withheld.
    EXPECT_EQ(NoticeText()->text(),
              QStringLiteral(
                  "1 giocata vincente sull'ultima estrazione: 460,00 \u20ac netti. Vedi Le mie giocate"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    NoticeText()->click();
    Settle();
    ASSERT_NE(dialog->MyBets(), nullptr);
    EXPECT_TRUE(dialog->MyBets()->OnlyWinningOnLast()->isChecked());
    EXPECT_EQ(Shown(*dialog->MyBets(), 1, MyBetColumn::Net), QStringLiteral("460,00"));
    EXPECT_FALSE(Notice()->isVisible());
}

// Without the newest draw nothing is told; once the archive is reloaded with it, the notice comes,
// of every bet that won when none has its own stakes.
TEST_F(MyBetsNotebook, TheNoticeOnReloadTellsOfTheDrawThatArrived) {
    const std::string date(archive.draws[newest].Date());  // DD/MM/YYYY
    const std::string official = date.substr(6, 4) + "/" + date.substr(3, 2) + "/" + date.substr(0, 2);
    WriteHistory(official);
    Start();
    ASSERT_EQ(dialog->DrawCount(), newest - 1);
    EXPECT_FALSE(Notice()->isVisible());
    WriteHistory("2020/");
    dialog->DispatchSysCommand(ids::kReloadCommand);
    Settle();
    ASSERT_EQ(dialog->DrawCount(), newest);
    ASSERT_TRUE(Notice()->isVisible());
    EXPECT_EQ(NoticeText()->text(),
              QStringLiteral(
                  "1 giocata vincente sull'ultima estrazione: 230,00 \u20ac netti. Vedi Le mie giocate"));
    Named<QPushButton>(*Notice(), QStringLiteral("Non ora"))->click();
    EXPECT_FALSE(Notice()->isVisible());
    EXPECT_EQ(dialog->MyBets(), nullptr);
}

// "Poste della giocata" fits a 1366x768 laptop with its task bar, with every message of bad stakes and
// colpi shown, and "Applica" waits until they read; each control has its name.
TEST_F(MyBetsNotebook, ThePerBetWindowFitsTheScreenAndWaitsForStakesThatRead) {
    WriteHistory("2020/");
    Start();
    MyBetsWindow& window = Open();
    ASSERT_TRUE(window.SelectLine(1));
    window.OwnStakesButton()->click();
    Settle();
    BetSettingsWindow* settings = window.OwnStakesWindow();
    ASSERT_NE(settings, nullptr);
    TypeInto(settings->Stakes().FieldNamed(QStringLiteral("ambo")), QStringLiteral("0,33"));
    TypeInto(settings->Stakes().FieldNamed(QStringLiteral("terno")), QStringLiteral("-1"));
    TypeInto(settings->ColpiField(), QStringLiteral("99999999999999999999"));
    EXPECT_FALSE(settings->ApplyButton()->isEnabled());
    EXPECT_LE(settings->width() + 16, 1366);
    EXPECT_LE(settings->height() + 39, 728);
    for (const QWidget* control : settings->findChildren<QWidget*>()) {
        const bool named = qobject_cast<const QLineEdit*>(control) != nullptr ||
                           qobject_cast<const QPushButton*>(control) != nullptr;
        if (named) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        }
    }
    TypeInto(settings->Stakes().FieldNamed(QStringLiteral("ambo")), QStringLiteral("1,50"));
    TypeInto(settings->Stakes().FieldNamed(QStringLiteral("terno")), QString());
    TypeInto(settings->ColpiField(), QStringLiteral("tutti"));
    EXPECT_TRUE(settings->ApplyButton()->isEnabled());
}

}  // namespace
