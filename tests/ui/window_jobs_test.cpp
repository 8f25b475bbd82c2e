#include "main_window_fixture.h"
#include "row_name.h"

#include "bets/journal.h"
#include "ui/background_job.h"
#include "ui/euro_play_window.h"
#include "ui/method_window.h"
#include "ui/my_bets_window.h"
#include "ui/stake_form.h"
#include "ui/statistics_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

// Metodi, Giocata in euro, Le mie giocate and Statistiche run their work in the background: what
// "Annulla" keeps, what a closed window is told, and the row of a long job, on the real windows over
// histories as the updater writes them.
namespace {

using row_name::PrintTo;

struct JobWindowRow {
    const char* name;
    int command;
    QWidget* (*window)(const CQuorvelaDlg&);
};

const JobWindowRow kJobWindows[] = {
    {"GiocataInEuro", ids::kEuroPlayCommand, [](const CQuorvelaDlg& d) -> QWidget* { return d.EuroPlay(); }},
    {"Metodi", ids::kMethodsCommand, [](const CQuorvelaDlg& d) -> QWidget* { return d.Methods(); }},
    {"LeMieGiocate", ids::kMyBetsCommand, [](const CQuorvelaDlg& d) -> QWidget* { return d.MyBets(); }},
    {"Statistiche", ids::kStatisticsCommand,
     [](const CQuorvelaDlg& d) -> QWidget* { return d.Statistics(); }},
};

// Every text the window shows in a label, and whether it shows it, the job's own row left out.
QStringList Shown(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (qobject_cast<BackgroundJob*>(label->parentWidget()) != nullptr) continue;
        texts << label->accessibleName() +
                     (label->isVisibleTo(&window) ? QStringLiteral(": ") : QStringLiteral(" (nascosto): ")) +
                     label->text();
    }
    return texts;
}

BackgroundJob& JobOf(const QWidget& window) {
    auto* job = window.findChild<BackgroundJob*>();
    EXPECT_NE(job, nullptr);
    return *job;
}

// The year 2019 as the updater writes it, on draw 100 with 5 12 on Bari; the journal holds a bet
// saved on that draw and one on the newest, not played yet. Then 2020 comes, and "Ricarica
// estrazioni" starts every window's work anew: each would show something else once it ends.
class WindowJobs : public MainWindowTest, public testing::WithParamInterface<JobWindowRow> {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        WriteHistory(ConvertedHistoryText(kEditionAugust21, "2019/", "2020/"));
        Start();
        const int newest = dialog->DrawCount();
        Type(ids::kYear, QStringLiteral("2019"));
        Type(ids::kDrawOfYear, QStringLiteral("101"));
        Click(ids::kPrevDraw);
        for (const int id : {NumberToggle(5), NumberToggle(12), WheelToggle(0)}) Click(id);
        std::ofstream(dialog->JournalPath(), std::ios::binary) << dialog->CurrentDraw() << "\t5.12.\tBA.\t\n"
                                                               << newest << "\t7.40.\tRM.\t\n";
        dialog->DispatchSysCommand(GetParam().command);
        Settle();
        m_window = GetParam().window(*dialog);
        ASSERT_NE(m_window, nullptr);
        m_before = Shown(*m_window);
        WriteHistory(ConvertedHistoryText(kEditionAugust21, "2019/", "2021/"));
    }

    void WriteHistory(const std::string& bytes) {
        std::ofstream(home.path() / "storico.txt", std::ios::binary | std::ios::trunc) << bytes;
    }

    // The reload as the menu gives it, without waiting for what it starts.
    void ReloadWithoutWaiting() { dialog->DispatchSysCommand(ids::kReloadCommand); }

    QPointer<QWidget> m_window;
    QStringList m_before;
};

TEST_P(WindowJobs, AnnullaKeepsWhatTheWindowShowed) {
    ReloadWithoutWaiting();
    BackgroundJob& job = JobOf(*m_window);
    ASSERT_TRUE(job.Running());
    Named<QPushButton>(*m_window, "Annulla")->click();
    EXPECT_FALSE(job.Running());
    Settle();
    EXPECT_EQ(Shown(*m_window), m_before);

    // Let through, the same work shows the year that came.
    dialog->DispatchSysCommand(ids::kReloadCommand);
    Settle();
    EXPECT_NE(Shown(*m_window), m_before);
}

// Closing the window stops its work and waits for it: nothing reaches the window that has gone.
TEST_P(WindowJobs, AClosedWindowStopsItsWorkAndIsToldNothing) {
    ReloadWithoutWaiting();
    ASSERT_TRUE(JobOf(*m_window).Running());
    m_window->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window.isNull(); }));
    EXPECT_EQ(GetParam().window(*dialog), nullptr);
    Settle();
    EXPECT_TRUE(dialog->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(, WindowJobs, testing::ValuesIn(kJobWindows), RowName());

constexpr int kLargeJournal = 10'000;

// A journal of years of bets on the whole archive, played with Colpi "tutti": the row says how far
// the pricing is, a stake typed meanwhile waits for it, and "Annulla" keeps the 18 colpi shown.
TEST_F(MainWindowTest, LargeJournalShowsHowFarItIsAndStopsOnAnnulla) {
    QUORVELA_REQUIRE_SHARED_DATA();
    std::ofstream(home.path() / "storico.txt", std::ios::binary) << ConvertedHistoryText(kEditionAugust21);
    Start();
    {
        // The lines as the main window's writer gives them: ten thousand bets on the first two hundred
        // draws, each a play of its own (an ambo of the 4,005 on one of three pairs of wheels), so that
        // none is priced with another and "tutti" is long work on any machine.
        static constexpr std::array<const char*, 3> kWheelPairs = {"BA.NA.", "CA.FI.", "GE.MI."};
        std::ofstream journal(dialog->JournalPath(), std::ios::binary);
        for (int bet = 0, first = 1, second = 2; bet < kLargeJournal; ++bet) {
            journal << 1 + bet % 200 << '\t' << first << '.' << second << ".\t"
                    << kWheelPairs[static_cast<std::size_t>(bet / 4'005)] << "\t\n";
            if (++second > 90) second = ++first + 1;
            if (first == 90) {
                first = 1;
                second = 2;
            }
        }
    }
    dialog->DispatchSysCommand(ids::kMyBetsCommand);
    Settle();
    MyBetsWindow& window = *dialog->MyBets();
    ASSERT_EQ(window.Bets().rows.size(), static_cast<std::size_t>(kLargeJournal));
    const QStringList before = Shown(window);
    BackgroundJob& job = window.Job();

    window.ColpiField()->setText(QStringLiteral("tutti"));
    ASSERT_TRUE(QTest::qWaitFor([&job] { return job.isVisible(); }));
    EXPECT_TRUE(job.ProgressText().startsWith(QStringLiteral("Le mie giocate: ")) &&
                job.ProgressText().endsWith(QStringLiteral(" righe su 10.000")))
        << job.ProgressText().toStdString();
    window.Stakes().FieldNamed(QStringLiteral("ambo"))->setText(QStringLiteral("2"));
    QTest::qWait(Recomputation::kTypingPauseMs * 2);
    EXPECT_TRUE(job.Running()) << "the stake waits for the job that runs";
    EXPECT_EQ(window.Settings().colpi, 18);

    QTest::mouseClick(Named<QPushButton>(window, "Annulla"), Qt::LeftButton);
    EXPECT_FALSE(job.Running());
    EXPECT_FALSE(job.isVisible());
    Settle();
    EXPECT_EQ(window.Settings().colpi, 18);
    EXPECT_EQ(window.Settings().stakes, SortStakes{});
    EXPECT_EQ(Shown(window), before);
}

}  // namespace
