#include "main_window_fixture.h"

#include "converted_archive.h"

#include "ui/euro_play_window.h"
#include "ui/my_bets_window.h"
#include "ui/stake_form.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>

#include <fstream>

// "Le mie giocate..." over the real main window, offscreen, on 2019 as the updater writes it, with a
// journal in the working folder.
namespace {

using ids::kMyBetsCommand;

class LeMieGiocate : public MainWindowTest {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
        std::ofstream(home.path() / "storico.txt", std::ios::binary)
            << ConvertedHistoryText(kEditionAugust21, "2019/", "2020/");
        newest = archive.drawCount;
        const auto& bari = archive.draws[newest].numbers[0];
        // Bari's first two numbers of the newest draw, saved on the draw before it: an ambo there.
        winner = std::to_string(std::min(bari[0], bari[1])) + "." +
                 std::to_string(std::max(bari[0], bari[1])) + ".";
        // A number the newest draw does not have on any city wheel.
        int absent = 1;
        const auto& wheels = archive.draws[newest].numbers;
        while (std::any_of(wheels.begin(), wheels.end() - 1, [absent](const auto& wheel) {
            return std::find(wheel.begin(), wheel.end(), absent) != wheel.end();
        }))
            ++absent;
        WriteJournal(std::to_string(newest - 1) + "\t" + winner + "\tBA.\t\n" +  // line 1
                     "10\t" + std::to_string(absent) + ".\tTT.\t\n" +            // line 2
                     std::to_string(newest) + "\t1.2.\tNA.\t\n" +                // line 3, waiting
                     "99999\t5.\tBA.\t\n" +                                      // line 4, no such draw
                     "x\t5.\tBA.\t\n");                                          // line 5, unreadable
        Start();
    }

    void WriteJournal(const std::string& bytes) {
        std::ofstream(cwd.path() / "giocateLotto.txt", std::ios::binary) << bytes;
    }

    MyBetsWindow& Open() {
        dialog->DispatchSysCommand(kMyBetsCommand);
        Settle();
        MyBetsWindow* window = dialog->MyBets();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // The lines of the rows shown, top to bottom, and the captions of the totals' rows.
    static QString Shown(const MyBetsModel& model, int row, MyBetColumn column) {
        return model.index(row, ColumnIndex(column)).data().toString();
    }

    static QStringList RowsShown(const MyBetsWindow& window) {
        QStringList rows;
        const MyBetsModel& model = window.Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const MyBetRow* bet = model.BetAt(row);
            rows << (bet == nullptr ? Shown(model, row, MyBetColumn::Saved) : QString::number(bet->line));
        }
        return rows;
    }

    ConvertedArchive archive;
    int newest = 0;
    std::string winner;
};

TEST_F(LeMieGiocate, OpensOnceSayingFirstWhatWonOnTheNewestDraw) {
    const auto& menu = dialog->windowMenuItems();
    EXPECT_NE(
        std::find(menu.begin(), menu.end(), std::pair{kMyBetsCommand, QStringLiteral("&Le mie giocate...")}),
        menu.end());
    MyBetsWindow& window = Open();
    EXPECT_EQ(&Open(), &window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Le mie giocate"));
    EXPECT_EQ(window.Headline()->text(),
              QStringLiteral("1 giocata vince sull'ultima estrazione (%1/2019, %2).")
                  .arg(newest)
                  .arg(Text(ids::kDate)));
    EXPECT_EQ(RowsShown(window), (QStringList{"4", "3", "1", "2", "Totale", "Giocate davvero"}));
    const MyBetsModel& model = window.Model();
    for (const MyBetColumnInfo& column : kMyBetColumns) {
        EXPECT_EQ(model.headerData(ColumnIndex(column.column), Qt::Horizontal).toString(),
                  QString::fromUtf8(column.header.data(), static_cast<qsizetype>(column.header.size())));
    }
    // A bet saved on a draw the archive does not have yet is a row of its own, with its texts.
    EXPECT_EQ(
        Shown(model, 0, MyBetColumn::Note),
        QStringLiteral("salvata su un'estrazione che l'archivio non ha ancora (indice 99999 del giornale)"));
    EXPECT_EQ(Shown(model, 0, MyBetColumn::Numbers), QStringLiteral("5."));
    EXPECT_EQ(Shown(model, 0, MyBetColumn::Spent), QString());
    EXPECT_EQ(Shown(model, 1, MyBetColumn::LastDraw), QStringLiteral("in attesa dell'estrazione"));
    EXPECT_EQ(Shown(model, 2, MyBetColumn::LastDraw), QStringLiteral("BA ambo"));
    EXPECT_EQ(Shown(model, 2, MyBetColumn::Colpi), QStringLiteral("1"));
    EXPECT_EQ(Shown(model, 2, MyBetColumn::Gross), QStringLiteral("250,00"));
    EXPECT_EQ(Shown(model, 3, MyBetColumn::Colpi), QStringLiteral("18"));
    EXPECT_EQ(Shown(model, 4, MyBetColumn::Numbers), QStringLiteral("4 giocate"));
    EXPECT_EQ(Shown(model, 4, MyBetColumn::Spent), QStringLiteral("19,00"));

    // Only the line the journal's reader refuses is listed apart.
    ASSERT_EQ(window.UnreadTable()->rowCount(), 1);
    EXPECT_EQ(window.UnreadTable()->item(0, 0)->text(), QStringLiteral("5"));
    EXPECT_EQ(window.UnreadTable()->item(0, 1)->text(), QStringLiteral("Indice del concorso non valido."));

    // Every player's screen holds it whole.
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 728);
    EXPECT_LE(window.minimumSizeHint().height(), 728);
}

TEST_F(LeMieGiocate, FilterLeavesTheBetsThatWonOnTheNewestDrawAndColpiTuttiPlaysThemAll) {
    MyBetsWindow& window = Open();
    window.OnlyWinningOnLast()->click();
    Settle();
    EXPECT_EQ(RowsShown(window), (QStringList{"1", "Totale", "Giocate davvero"}));
    // The total is of the one row shown, and says so.
    EXPECT_EQ(Shown(window.Model(), 1, MyBetColumn::Numbers), QStringLiteral("1 vincente su 4 giocate"));
    EXPECT_EQ(Shown(window.Model(), 1, MyBetColumn::Spent), QStringLiteral("1,00"));
    EXPECT_EQ(Shown(window.Model(), 1, MyBetColumn::Gross), QStringLiteral("250,00"));

    window.ColpiField()->setText(QStringLiteral("tutti"));
    Settle();
    EXPECT_EQ(RowsShown(window), (QStringList{"1", "Totale", "Giocate davvero"}));

    window.OnlyWinningOnLast()->click();
    Settle();
    EXPECT_EQ(RowsShown(window), (QStringList{"4", "3", "1", "2", "Totale", "Giocate davvero"}));
    EXPECT_EQ(Shown(window.Model(), 3, MyBetColumn::Colpi), QString::number(newest - 10));
    EXPECT_EQ(Shown(window.Model(), 4, MyBetColumn::Numbers), QStringLiteral("4 giocate"));
}

// One set of stakes for every bet, in the shared stake form: 2 euro on ambo and 1 on the 1st
// estratto. The winner holds Bari's first number, drawn first: 500.00 for the ambo and 55 / 2 = 27.50
// for the position. The one-number bet cannot make an ambo and is played on the position alone, 1 euro
// a colpo for 18 colpi. A stake that does not read stops every figure and says why beside its field.
TEST_F(LeMieGiocate, StakesTypedInTheFormPriceEveryBetOnTheSortsItCanPlay) {
    MyBetsWindow& window = Open();
    window.Stakes().FieldNamed(QStringLiteral("ambo"))->setText(QStringLiteral("2"));
    window.Stakes().FieldNamed(QStringLiteral("determinato1"))->setText(QStringLiteral("1"));
    Settle();
    const MyBetsModel& model = window.Model();
    ASSERT_EQ(RowsShown(window), (QStringList{"4", "3", "1", "2", "Totale", "Giocate davvero"}));
    EXPECT_EQ(Shown(model, 2, MyBetColumn::Spent), QStringLiteral("3,00"));
    EXPECT_EQ(Shown(model, 2, MyBetColumn::Gross), QStringLiteral("527,50"));
    EXPECT_EQ(Shown(model, 3, MyBetColumn::Spent), QStringLiteral("18,00"));

    // Without the position's stake the one-number bet has nothing to play, and its row says so.
    window.Stakes().FieldNamed(QStringLiteral("determinato1"))->clear();
    Settle();
    ASSERT_EQ(RowsShown(window), (QStringList{"4", "3", "1", "2", "Totale", "Giocate davvero"}));
    EXPECT_EQ(Shown(model, 3, MyBetColumn::Note), QStringLiteral("nessuna sorte in gioco con queste poste"));
    EXPECT_EQ(Shown(model, 3, MyBetColumn::Spent), QString());
    EXPECT_EQ(window.UnreadTable()->rowCount(), 1);
    window.Stakes().FieldNamed(QStringLiteral("determinato1"))->setText(QStringLiteral("1"));

    window.Stakes().FieldNamed(QStringLiteral("ambo"))->setText(QStringLiteral("x"));
    Settle();
    EXPECT_EQ(window.Stakes().Message(2)->text(),
              QStringLiteral("Scrivere un importo in euro, per esempio 0,50."));
    EXPECT_EQ(window.Headline()->text(), QStringLiteral("Nessun calcolo: correggere i campi segnati."));
    EXPECT_TRUE(RowsShown(window).isEmpty());
}

// Colpi are read as in "Giocata in euro": a count too large to mean anything is refused in the same
// words, and nothing is counted.
TEST_F(LeMieGiocate, ColpiTooLargeAreRefusedInTheWordsOfEveryWindow) {
    MyBetsWindow& window = Open();
    window.ColpiField()->setText(QStringLiteral("99999999999999999999"));
    Settle();
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio dei colpi"))->text().toStdString(),
              "Numero troppo grande: al massimo 2.147.483.647.");
    EXPECT_TRUE(RowsShown(window).isEmpty());
}

// The bet is composed on its draw: its texts, its toggles in the large font, so the next toggle click
// edits that bet; "Giocata in euro" follows it.
TEST_F(LeMieGiocate, DoubleClickComposesTheBetOnItsDraw) {
    dialog->DispatchSysCommand(ids::kEuroPlayCommand);
    Click(NumberToggle(90));  // a toggle of a bet the double-click replaces
    MyBetsWindow& window = Open();
    DoubleClick(window.Table(), 2);
    Settle();
    EXPECT_EQ(dialog->CurrentDraw(), newest - 1);
    EXPECT_EQ(Text(ids::kDate), QString::fromStdString(std::string(archive.draws[newest - 1].Date())));
    EXPECT_EQ(Text(ids::kNumbersText), QString::fromStdString(winner));
    EXPECT_EQ(Text(ids::kWheelsText), QStringLiteral("BA."));
    const auto& bari = archive.draws[newest].numbers[0];
    for (int n = 1; n <= 90; ++n) {
        const bool inBet = n == bari[0] || n == bari[1];
        EXPECT_EQ(Item(NumberToggle(n))->font() == dialog->SelectedToggleFont(), inBet) << "toggle " << n;
    }
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(Item(WheelToggle(k))->font() == dialog->SelectedToggleFont(), k == 0)
            << "wheel toggle " << k;
    ASSERT_NE(dialog->EuroPlay(), nullptr);
    EXPECT_EQ(dialog->EuroPlay()->Run().firstIndex, newest);

    // The next click adds to that bet.
    Click(WheelToggle(5));
    EXPECT_EQ(Text(ids::kNumbersText), QString::fromStdString(winner));
    EXPECT_EQ(Text(ids::kWheelsText), QStringLiteral("BA.NA."));

    // The total's row is no bet, and the bet saved on draw 99999 has no draw to go to.
    DoubleClick(window.Table(), window.Model().rowCount() - 1);
    EXPECT_EQ(dialog->CurrentDraw(), newest - 1);
    DoubleClick(window.Table(), 0);
    EXPECT_EQ(dialog->CurrentDraw(), newest - 1);
    EXPECT_EQ(Text(ids::kNumbersText), QString::fromStdString(winner));
    EXPECT_EQ(Text(ids::kWheelsText), QStringLiteral("BA.NA."));
}

TEST_F(LeMieGiocate, ABetSavedInTheMainWindowJoinsTheOpenWindow) {
    MyBetsWindow& window = Open();
    Click(NumberToggle(7));
    Click(WheelToggle(0));
    Click(ids::kSalvaGiocata);
    EXPECT_EQ(RowsShown(window), (QStringList{"4", "6", "3", "1", "2", "Totale", "Giocate davvero"}));
}

TEST_F(LeMieGiocate, WithoutAJournalSaysSo) {
    std::filesystem::remove(cwd.path() / "giocateLotto.txt");
    MyBetsWindow& window = Open();
    // The folder looked in is named: a program started from another folder reads another journal.
    EXPECT_EQ(
        window.Headline()->text(),
        QStringLiteral("Nessuna giocata salvata: il giornale giocateLotto.txt non c'\u00e8 ancora in %1.")
            .arg(QDir::toNativeSeparators(ToQString(cwd.path()))));
    EXPECT_EQ(RowsShown(window), (QStringList{"Totale", "Giocate davvero"}));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(LeMieGiocate, SavesTheRowsAndTheTotalAsCsvHeadedByStakesAndColpi) {
    MyBetsWindow& window = Open();
    const QString path = ToQString(cwd.path() / "giocate.csv");
    ASSERT_TRUE(window.SaveReport(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Stakes, colpi, header, four bets, the two totals, and nothing after the last line end: no bet
    // was played for real, so there are no months.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0],
              QByteArray("\xEF\xBB\xBFPoste;1,00 \xE2\x82\xAC su ambo, 1,00 \xE2\x82\xAC su estratto per un "
                         "numero solo\r"));
    EXPECT_EQ(lines[1], QByteArray("Colpi;18\r"));
    EXPECT_TRUE(lines[2].startsWith("Salvata al;Numeri;")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(";5.;BA.;")) << lines[3].toStdString();
    EXPECT_TRUE(lines[7].startsWith("Totale;4 giocate;;;;19;19,00;")) << lines[7].toStdString();
    EXPECT_TRUE(lines[7].endsWith(";vincenti: 1;;;;\r")) << lines[7].toStdString();
    EXPECT_TRUE(lines[8].startsWith("Giocate davvero;0 giocate;;;;0;0,00;")) << lines[8].toStdString();
    EXPECT_TRUE(lines[9].isEmpty());
}

TEST_F(LeMieGiocate, ChiudiClosesIt) {
    QPointer<MyBetsWindow> window = &Open();
    ChiudiButton(*window)->click();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
