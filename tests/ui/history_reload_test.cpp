#include "main_window_fixture.h"

#include "ui/background_job.h"
#include "ui/euro_play_window.h"
#include "ui/method_window.h"
#include "ui/my_bets_window.h"
#include "ui/reloaded_archive.h"
#include "ui/saldo_chart_view.h"
#include "ui/statistics_model.h"
#include "ui/statistics_window.h"
#include "ui/systems_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <filesystem>
#include <fstream>
#include <string>

// "Ricarica estrazioni" and the notice of a storico.txt that changed while the program runs, on
// the real main window over the updater's history of 2019.
namespace {

constexpr int kNoticeWaitMs = 5000;
// Longer than the watch waits for a burst of changes to settle.
constexpr int kQuietMs = 1500;

// The history as the updater writes it, from 2 January 2019 up to the day before `until`.
std::string HistoryUntil(const char* until) { return ConvertedHistoryText(kEditionAugust21, "2019/", until); }

class HistoryReload : public MainWindowTest {
protected:
    // The archive of January to April 2019, on the draw of 18/04/2019, with the bet 5 12 on Bari
    // made with the toggles.
    void StartInApril() {
        QUORVELA_REQUIRE_SHARED_DATA();
        WriteHistory(HistoryUntil("2019/05/"));
        Start();
        m_aprilCount = dialog->DrawCount();
        Type(ids::kYear, QStringLiteral("2019"));
        Type(ids::kDrawOfYear, QStringLiteral("48"));
        Click(ids::kPrevDraw);
        ASSERT_EQ(Text(ids::kDate), QStringLiteral("18/04/2019"));
        for (const int id : {NumberToggle(5), NumberToggle(12), WheelToggle(0)}) Click(id);
        ASSERT_EQ(Text(ids::kNumbersText), QStringLiteral("5.12."));
        ASSERT_EQ(Text(ids::kWheelsText), QStringLiteral("BA."));
    }

    // As the updater gives storico.txt its new content: a whole new file takes the name.
    void ReplaceHistory(const std::string& bytes) {
        const auto part = home.path() / "storico.txt.part";
        std::ofstream(part, std::ios::binary) << bytes;
        std::filesystem::rename(part, home.path() / "storico.txt");
    }

    void WriteHistory(const std::string& bytes) {
        std::ofstream(home.path() / "storico.txt", std::ios::binary | std::ios::trunc) << bytes;
    }

    QFrame* Notice() const { return ::Named<QFrame>(*dialog, QStringLiteral("Avviso archivio")); }
    QPushButton* NoticeButton(const char* name) const {
        return Named<QPushButton>(*Notice(), QString::fromUtf8(name));
    }
    bool WaitForNotice() const {
        return QTest::qWaitFor([this] { return Notice()->isVisible(); }, kNoticeWaitMs);
    }

    void Reload() {
        dialog->DispatchSysCommand(ids::kReloadCommand);
        Settle();
    }

    // A shorter storico.txt read again, and "Annulla" pressed on `window`'s count before it ends.
    void ReloadShorterAndCancel(const std::string& shorter, QWidget& window) {
        WriteHistory(shorter);
        const int before = dialog->DrawCount();
        dialog->DispatchSysCommand(ids::kReloadCommand);
        ASSERT_LT(dialog->DrawCount(), before);
        Named<QPushButton>(window, QStringLiteral("Annulla"))->click();
        QCoreApplication::processEvents();
    }

    void ShowTheSecondDraw() {
        Type(ids::kYear, QStringLiteral("2019"));
        Type(ids::kDrawOfYear, QStringLiteral("3"));
        Click(ids::kPrevDraw);
        ASSERT_EQ(dialog->CurrentDraw(), 2);
    }

    // The archive of January to May 2019 on its second draw, with the bet 1 to `numbers` on Bari,
    // Cagliari and Firenze made with the toggles: a run from it wins on draws a shorter archive lacks.
    void StartOnTheSecondDraw(int numbers) {
        WriteHistory(HistoryUntil("2019/06/"));
        Start();
        ShowTheSecondDraw();
        for (int number = 1; number <= numbers; ++number) Click(NumberToggle(number));
        for (const int wheel : {0, 1, 2}) Click(WheelToggle(wheel));
    }

    int m_aprilCount = 0;
};

TEST_F(HistoryReload, IsInTheWindowMenu) {
    StartWithYears({{2024, 2}});
    const auto& items = dialog->windowMenuItems();
    const auto entry = std::find_if(items.begin(), items.end(),
                                    [](const auto& item) { return item.first == ids::kReloadCommand; });
    ASSERT_NE(entry, items.end());
    EXPECT_EQ(entry->second, QStringLiteral("&Ricarica estrazioni"));
}

// The draws of May come in; the bet stays on the screen, texts and toggles, and the next toggle
// goes on from it.
TEST_F(HistoryReload, ShowsTheNewestDrawAndKeepsTheBet) {
    StartInApril();
    WriteHistory(HistoryUntil("2019/06/"));
    Reload();

    EXPECT_GT(dialog->DrawCount(), m_aprilCount);
    EXPECT_EQ(dialog->CurrentDraw(), dialog->DrawCount());
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("30/05/2019"));
    EXPECT_EQ(Text(ids::kYear), QStringLiteral("2019"));
    EXPECT_EQ(Text(ids::kDrawOfYear), QStringLiteral("65"));
    EXPECT_EQ(Text(ids::kNumbersText), QStringLiteral("5.12."));
    EXPECT_EQ(Text(ids::kWheelsText), QStringLiteral("BA."));
    EXPECT_EQ(Item(NumberToggle(5))->font(), dialog->SelectedToggleFont());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();

    // The year lookup knows the new draws: one step back from the newest is its neighbour.
    Click(ids::kPrevDraw);
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("28/05/2019"));
    Click(NumberToggle(7));
    EXPECT_EQ(Text(ids::kNumbersText), QStringLiteral("5.7.12."));
}

TEST_F(HistoryReload, HistoryThatCannotBeReadLeavesTheArchive) {
    StartInApril();
    std::filesystem::remove(home.path() / "storico.txt");
    const int shown = dialog->CurrentDraw();
    Reload();
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("File storico.txt non esiste")});
    EXPECT_EQ(dialog->DrawCount(), m_aprilCount);
    EXPECT_EQ(dialog->CurrentDraw(), shown);
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("18/04/2019"));
    EXPECT_EQ(Text(ids::kNumbersText), QStringLiteral("5.12."));
}

// The updater replaced the file: the window offers the new draws in its notice, without a message
// box and without reading them by itself; once read, the notice goes and does not come back.
TEST_F(HistoryReload, ReplacedHistoryIsOfferedInTheNoticeOnce) {
    StartInApril();
    EXPECT_FALSE(Notice()->isVisible());
    ReplaceHistory(HistoryUntil("2019/06/"));
    ASSERT_TRUE(WaitForNotice());
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialog->DrawCount(), m_aprilCount);
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("18/04/2019"));
    EXPECT_TRUE(
        Named<QLabel>(*Notice(), QStringLiteral("Testo dell'avviso"))->text().contains(u"storico.txt"));

    NoticeButton("Ricarica estrazioni")->click();
    Settle();
    EXPECT_FALSE(Notice()->isVisible());
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("30/05/2019"));
    EXPECT_EQ(Text(ids::kNumbersText), QStringLiteral("5.12."));
    QTest::qWait(kQuietMs);
    EXPECT_FALSE(Notice()->isVisible());
}

// "Non ora" puts the notice away for that state of the file; a later update is offered again.
TEST_F(HistoryReload, NoticePutAwayComesBackOnlyForTheNextChange) {
    StartInApril();
    WriteHistory(HistoryUntil("2019/05/16"));
    ASSERT_TRUE(WaitForNotice());
    NoticeButton("Non ora")->click();
    Settle();
    EXPECT_FALSE(Notice()->isVisible());
    QTest::qWait(kQuietMs);
    EXPECT_FALSE(Notice()->isVisible());
    EXPECT_EQ(dialog->DrawCount(), m_aprilCount);

    ReplaceHistory(HistoryUntil("2019/06/"));
    ASSERT_TRUE(WaitForNotice());
    NoticeButton("Ricarica estrazioni")->click();
    Settle();
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("30/05/2019"));
}

// A first start without a history: the updater makes one, and the window offers it.
TEST_F(HistoryReload, HistoryMadeAfterTheStartIsOffered) {
    QUORVELA_REQUIRE_SHARED_DATA();
    Start();
    ASSERT_EQ(messages.Take(), QStringList{QStringLiteral("File storico.txt non esiste")});
    ReplaceHistory(HistoryUntil("2019/06/"));
    ASSERT_TRUE(WaitForNotice());
    NoticeButton("Ricarica estrazioni")->click();
    Settle();
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("30/05/2019"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

// The windows opened beside the main one count over the archive read again: the statistics are
// of the newest draw, and a bet saved on the last draw of April is priced over the draws of May.
TEST_F(HistoryReload, OpenWindowsFollowTheReloadedArchive) {
    StartInApril();
    Type(ids::kDate, QStringLiteral("30/04/2019"));
    Key(ids::kDate, Qt::Key_Return);
    ASSERT_EQ(dialog->CurrentDraw(), m_aprilCount);
    Click(ids::kSalvaGiocata);
    ASSERT_EQ(messages.Take(), QStringList{QStringLiteral("Giocata Salvata..")});

    dialog->DispatchSysCommand(ids::kStatisticsCommand);
    dialog->DispatchSysCommand(ids::kMyBetsCommand);
    Settle();
    StatisticsWindow* statistics = dialog->Statistics();
    MyBetsWindow* myBets = dialog->MyBets();
    ASSERT_TRUE(statistics && myBets);
    QLabel* title = Named<QLabel>(*statistics, QStringLiteral("Estrazione"));
    EXPECT_TRUE(title->text().contains(u"30/04/2019")) << title->text().toStdString();
    ASSERT_NE(myBets->Model().BetAt(0), nullptr);
    EXPECT_TRUE(myBets->Model().BetAt(0)->pending);

    WriteHistory(HistoryUntil("2019/06/"));
    Reload();
    EXPECT_TRUE(title->text().contains(u"30/05/2019")) << title->text().toStdString();
    const int mayDraws = dialog->DrawCount() - m_aprilCount;
    ASSERT_GT(mayDraws, 0);
    const MyBetRow* bet = myBets->Model().BetAt(0);
    ASSERT_NE(bet, nullptr);
    EXPECT_FALSE(bet->pending);
    EXPECT_GT(bet->money.colpi, 0);
    EXPECT_LE(bet->money.colpi, mayDraws);
}

// A history put right on a draw already there (same count, same newest draw): the statistics
// count again all the same.
TEST_F(HistoryReload, StatisticsCountAgainWhenTheNewestDrawStaysTheSame) {
    HistoryBuilder history;
    history.AddYear(2024, 3);
    history.WriteTo(home.path());
    Start();
    dialog->DispatchSysCommand(ids::kStatisticsCommand);
    Settle();
    ASSERT_NE(dialog->Statistics(), nullptr);
    const auto* numbers =
        qobject_cast<const StatisticsModel*>(Named<QTableView>(*dialog->Statistics(), "Numeri")->model());
    ASSERT_NE(numbers, nullptr);
    const auto delayOfOne = [numbers] {
        for (int row = 0; row < numbers->rowCount(); ++row) {
            if (numbers->RowAt(row).a == 1) return numbers->RowAt(row).figures.delay;
        }
        return -1;
    };
    EXPECT_EQ(delayOfOne(), 3);

    history.Set(3, 0, 0, 1);
    history.WriteTo(home.path());
    Reload();
    ASSERT_EQ(dialog->DrawCount(), 3);
    EXPECT_EQ(delayOfOne(), 0);
}

// Statistiche stopped while it counts an archive read again, shorter than the one counted: no
// figure of the old archive stays on screen, as current or at all, and the title says why.
TEST_F(HistoryReload, StatisticsStoppedAfterAShorterArchiveShowNothingOfTheOldOne) {
    QUORVELA_REQUIRE_SHARED_DATA();
    WriteHistory(HistoryUntil("2019/06/"));
    Start();
    dialog->DispatchSysCommand(ids::kStatisticsCommand);
    Settle();
    StatisticsWindow* statistics = dialog->Statistics();
    ASSERT_NE(statistics, nullptr);
    QLabel* title = Named<QLabel>(*statistics, QStringLiteral("Estrazione"));
    const QAbstractItemModel* numbers = Named<QTableView>(*statistics, QStringLiteral("Numeri"))->model();
    ASSERT_TRUE(title->text().contains(u"30/05/2019")) << title->text().toStdString();
    ASSERT_EQ(numbers->rowCount(), 90);

    ReloadShorterAndCancel(HistoryUntil("2019/05/"), *statistics);
    EXPECT_EQ(title->text(), NotCountedText());
    EXPECT_EQ(numbers->rowCount(), 0);
    statistics->grab();

    // The next move of the main window counts the archive it has.
    Click(ids::kPrevDraw);
    EXPECT_TRUE(title->text().contains(u"27/04/2019")) << title->text().toStdString();
    EXPECT_EQ(numbers->rowCount(), 90);
}

// Metodi stopped the same way: its cycles ended at draws the shorter archive does not have, and
// neither its figures nor the hover of its chart read them.
TEST_F(HistoryReload, MethodsStoppedAfterAShorterArchiveShowNothingOfTheOldOne) {
    HistoryBuilder history;
    history.AddYear(2024, 30);
    history.WriteTo(home.path());
    Start();
    for (int step = 0; step < 25; ++step) Click(ids::kPrevDraw);
    dialog->DispatchSysCommand(ids::kMethodsCommand);
    Settle();
    MethodWindow* methods = dialog->Methods();
    ASSERT_NE(methods, nullptr);
    const std::size_t points = methods->SaldoChart().Points().size();
    ASSERT_GT(points, 1U);
    ASSERT_FALSE(methods->SaldoChart().HoverText(points - 1).isEmpty());

    HistoryBuilder shorter;
    shorter.AddYear(2024, 3);
    ReloadShorterAndCancel(shorter.Text(), *methods);
    EXPECT_EQ(methods->ErrorText(), NotCountedText());
    EXPECT_TRUE(methods->Result().sequence.cases.empty());
    EXPECT_TRUE(methods->SaldoChart().Points().empty());
    EXPECT_EQ(methods->SaldoChart().HoverText(points - 1), QString());
    EXPECT_EQ(Named<QLabel>(*methods, QStringLiteral("Messaggio"))->text(), NotCountedText());
    methods->grab();
}

// Giocata in euro stopped the same way, its table and its chart on show: its winning colpi fell on
// draws the shorter archive does not have, and neither the rows, the chart nor the report read them.
TEST_F(HistoryReload, EuroPlayStoppedAfterAShorterArchiveShowsNothingOfTheOldOne) {
    QUORVELA_REQUIRE_SHARED_DATA();
    StartOnTheSecondDraw(10);
    dialog->DispatchSysCommand(ids::kEuroPlayCommand);
    Settle();
    EuroPlayWindow* play = dialog->EuroPlay();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->HasResult());
    ASSERT_GT(play->WinsModel().rowCount(), 0);
    play->ShowChart();
    ASSERT_FALSE(play->Chart()->Points().empty());

    ReloadShorterAndCancel(HistoryUntil("2019/02/"), *play);
    EXPECT_FALSE(play->HasResult());
    EXPECT_EQ(play->WinsModel().rowCount(), 0);
    EXPECT_TRUE(play->Chart()->Points().empty());
    EXPECT_EQ(play->SummaryText(), NotCountedText());
    EXPECT_FALSE(play->SaveReport(ToQString(home.path() / "giocata.csv")));
    play->grab();
}

// Le mie giocate stopped the same way: its bets were priced over draws of May, which the shorter
// archive does not have; showing them again (a filter ticked) or saving them reads the draws they
// were priced over.
TEST_F(HistoryReload, MyBetsStoppedAfterAShorterArchiveReadTheDrawsTheyWerePricedOver) {
    StartInApril();
    WriteHistory(HistoryUntil("2019/06/"));
    Reload();
    Type(ids::kDate, QStringLiteral("20/05/2019"));
    Key(ids::kDate, Qt::Key_Return);
    Click(ids::kSalvaGiocata);
    ASSERT_EQ(messages.Take(), QStringList{QStringLiteral("Giocata Salvata..")});
    dialog->DispatchSysCommand(ids::kMyBetsCommand);
    Settle();
    MyBetsWindow* myBets = dialog->MyBets();
    ASSERT_NE(myBets, nullptr);
    ASSERT_NE(myBets->Model().BetAt(0), nullptr);
    ASSERT_GT(myBets->Model().BetAt(0)->money.colpi, 0);

    ReloadShorterAndCancel(HistoryUntil("2019/05/"), *myBets);
    Named<QCheckBox>(*myBets, QStringLiteral("Mostra nascoste"))->click();
    QCoreApplication::processEvents();
    ASSERT_NE(myBets->Model().BetAt(0), nullptr);
    EXPECT_GT(myBets->Model().BetAt(0)->money.colpi, 0);
    myBets->grab();
    EXPECT_TRUE(myBets->SaveReport(ToQString(home.path() / "giocate.csv")));
}

// Sistemi's "Verifica storica" after a shorter storico.txt: its winning colpi fell on draws the archive
// no longer has, and neither its rows, its chart nor its report read them; played again, it is of
// the archive read.
TEST_F(HistoryReload, SystemsHistoryOfAShorterArchiveIsNotShown) {
    QUORVELA_REQUIRE_SHARED_DATA();
    StartOnTheSecondDraw(8);
    dialog->DispatchSysCommand(ids::kSystemsCommand);
    SystemsWindow* systems = dialog->Systems();
    ASSERT_NE(systems, nullptr);
    systems->Develop();
    systems->WaitUntilIdle();
    systems->PlayHistory();
    systems->WaitUntilIdle();
    ASSERT_TRUE(systems->HasHistory());
    ASSERT_FALSE(systems->History().wins.empty());
    auto* wins = Named<QTableWidget>(*systems, QStringLiteral("Colpi vincenti"));
    ASSERT_GT(wins->rowCount(), 0);

    WriteHistory(HistoryUntil("2019/02/"));
    const int before = dialog->DrawCount();
    dialog->DispatchSysCommand(ids::kReloadCommand);
    Settle();
    ASSERT_LT(dialog->DrawCount(), before);
    EXPECT_FALSE(systems->HasHistory());
    EXPECT_EQ(wins->rowCount(), 0);
    EXPECT_TRUE(Named<SaldoChartView>(*systems, QStringLiteral("Grafico"))->Points().empty());
    EXPECT_FALSE(systems->SaveReport(ToQString(home.path() / "sistema.csv")));
    systems->grab();

    // Played again from the same draw, the history is of the archive it now has.
    ShowTheSecondDraw();
    systems->PlayHistory();
    systems->WaitUntilIdle();
    ASSERT_TRUE(systems->HasHistory());
    EXPECT_EQ(systems->History().colpi, dialog->DrawCount() - dialog->CurrentDraw());
    for (const SystemWin& win : systems->History().wins) EXPECT_LE(win.index, dialog->DrawCount());
    EXPECT_TRUE(systems->SaveReport(ToQString(home.path() / "sistema.csv")));
}

}  // namespace
