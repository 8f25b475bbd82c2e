/*
 * Drives the progressions window through the real main window: a bet is set there, the window is
 * opened by its system command, fields are typed into, and the plan, risk and replay shown are
 * compared with fixed texts or with the same figures worked out directly by the logic. The plan is
 * computed by a background job, so results are read only after waiting for the window to be idle,
 * a wait that the helpers Open and Calculate include. The tests share one starting bet, number 5
 * on Bari after draw 47 of 2019, and their figures and dates depend on it.
 */
#include "main_window_fixture.h"

#include "converted_archive.h"

#include "play/played_wheels.h"
#include "progressions/progression_replay.h"
#include "reports/progression_report.h"
#include "ui/background_job.h"
#include "ui/progression_window.h"
#include "ui/saldo_chart_view.h"
#include "ui/stake_form.h"

#include <QAbstractTableModel>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

// "Progressioni..." over the real main window, offscreen, on 2019 as the updater writes it.
namespace {

using ids::kProgressionsCommand;
// Position of the wheel among the wheel toggles; the window under test names it BA.
constexpr int kBari = 0;

// The bet is made in the main window before the progressions window exists, so opening that window
// has to pick it up from there.
class Progressions : public MainWindowTest {
protected:
    // 5 on Bari from the draw of 18/04/2019 (number 47 of 2019).
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        StartOnTheEighteenthOfApril2019();
        // A fatal assertion inside a helper leaves only that helper, so SetUp must stop by itself.
        // GoogleTest then does not run the test body.
        if (HasFatalFailure()) return;
        Click(NumberToggle(5));
        Click(WheelToggle(kBari));
    }

    // Opens the window as its menu entry would, by sending the command to the main window, and
    // returns it with its first plan ready. Fatal assertions need a function returning void, so
    // the null check here is an EXPECT and does not stop the dereference after it.
    ProgressionWindow& Open() {
        dialog->DispatchSysCommand(kProgressionsCommand);
        Settle();
        ProgressionWindow* window = dialog->Progressions();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->WaitUntilIdle());
        return *window;
    }

    // Presses the button and waits for the result, so the caller can read the models at once. It
    // returns void because ASSERT_TRUE does a bare return; on a failure only this helper ends and
    // the calling test goes on.
    void Calculate(ProgressionWindow& window) {
        QTest::mouseClick(Named<QPushButton>(window, QStringLiteral("Calcola")), Qt::LeftButton);
        ASSERT_TRUE(window.WaitUntilIdle());
    }

    // The texts of a row as the view displays them, one for each column, so a comparison also
    // catches a missing or extra column.
    static QStringList Row(const QAbstractTableModel& model, int row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.index(row, column).data().toString();
        return texts;
    }

    // The label with a field's fault is found by the name of the field: "Colpi" looks for
    // "Messaggio di Colpi".
    static QString Message(const ProgressionWindow& window, const QString& field) {
        return Named<QLabel>(window, QStringLiteral("Messaggio di ") + field)->text();
    }
};

TEST_F(Progressions, OpensFromTheWindowMenuOnceWithAPlanForTheBet) {
    const auto& menu = dialog->windowMenuItems();
    EXPECT_NE(std::find(menu.begin(), menu.end(),
                        std::pair{kProgressionsCommand, QStringLiteral("&Progressioni...")}),
              menu.end());
    ProgressionWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Progressioni"));
    // A second opening must give back the same window, so the addresses are compared, not the
    // contents.
    EXPECT_EQ(&Open(), &window);
    EXPECT_EQ(Named<QLineEdit>(window, QStringLiteral("Numeri"))->text(), QStringLiteral("5"));
    EXPECT_EQ(Named<QLineEdit>(window, QStringLiteral("Ruote"))->text(), QStringLiteral("BA (1 ruota)"));
    // One number: 1 euro on the estratto, 36 colpi of 10 € a cycle; 1,10 € is the least that keeps it.
    EXPECT_EQ(window.Stakes().Field(1)->text(), QStringLiteral("1,00"));
    ASSERT_EQ(window.PlanModel().rowCount(), 36);
    // Columns are colpo, stakes, cost, spent so far, net if it wins and gain. On the first colpo
    // cost and spending are both 1,10, and the gain is 11,36 - 1,10 = 10,26, just over the 10 €
    // asked for.
    EXPECT_EQ(Row(window.PlanModel(), 0),
              (QStringList{QStringLiteral("1"), QStringLiteral("1,10 estratto"), QStringLiteral("1,10"),
                           QStringLiteral("1,10"), QStringLiteral("11,36"), QStringLiteral("10,26")}));
    EXPECT_EQ(window.EndText(), QStringLiteral("Il piano copre tutti i suoi 36 colpi."));
    // A wheel draws 5 numbers out of 90, so one number comes out with probability 5/90 = 1/18, or
    // 5,5556 %.
    EXPECT_EQ(window.RiskValue(kRiskDrawWins), QStringLiteral("5,5556 % (1 su 18)"));
}

// The window shows what the logic gives for its fields, over the draws after the one shown.
TEST_F(Progressions, ShowsThePlanItsRiskAndTheReplayOfTheHistory) {
    ProgressionWindow& window = Open();
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colpi")), QStringLiteral("12"));
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Guadagno")), QStringLiteral("20%"));
    TypeInto(window.Stakes().Field(1), QStringLiteral("0,50"));
    Calculate(window);

    // The same plan built without the window. Stakes are in cents and count from 0, while the
    // form's fields count from 1: "0,50" typed in Field(1) is stakes[0] = 50. The capital is not
    // typed, so the value here has to match the one the window starts with.
    ProgressionSettings settings;
    settings.numbers = {5};
    settings.wheels = ReadPlayedWheels("BA.").wheels;
    settings.stakes[0] = 50;
    settings.colpi = 12;
    settings.gainKind = GainKind::Percent;
    settings.gainPercent = 20;
    settings.capital = 50'000;
    const ProgressionPlan plan = MakeProgressionPlan(settings);
    // The replay starts after the shown draw, number 47 of 18/04/2019, and runs to the end of the
    // history; its first colpo falls on 20/04/2019, as the chart check below confirms.
    const ProgressionReplay replay = ReplayProgression(plan, dialog->Draws(), 47, dialog->DrawCount());
    ASSERT_EQ(window.PlanModel().rowCount(), static_cast<int>(plan.rows.size()));
    for (std::size_t k = 0; k < plan.rows.size(); ++k) {
        const PlanRowTexts texts = PlanRow(plan.rows[k], Grouping::Thousands);
        QStringList expected;
        for (const std::string& text : texts) expected << QString::fromStdString(text);
        EXPECT_EQ(Row(window.PlanModel(), static_cast<int>(k)), expected) << k;
    }
    const RiskTexts risk = PlanRiskTexts(plan, Grouping::Thousands);
    for (std::size_t k = 0; k < kRiskRows; ++k)
        EXPECT_EQ(window.RiskValue(static_cast<RiskRow>(k)).toStdString(), risk[k]);
    const ReplayTexts figures = PlanReplayTexts(replay, plan.rows.size(), Grouping::Thousands);
    for (std::size_t k = 0; k < kReplayRows; ++k)
        EXPECT_EQ(window.ReplayValue(static_cast<ReplayRow>(k)).toStdString(), figures[k]);
    // Without this, a replay that got nowhere could still agree with the window and the
    // comparisons would prove little.
    EXPECT_GT(replay.reached, 0);
    // A cycle still running at the end of the history is kept apart from the finished ones but
    // gets a row of its own: 3 finished cycles and an open one make 4 rows.
    EXPECT_EQ(window.CycleModel().rowCount(), static_cast<int>(replay.cycles.size()) + (replay.open ? 1 : 0));

    // The chart, drawn once its page shows: a point for every colpo, the first the day after.
    window.findChild<QTabWidget*>()->setCurrentWidget(window.Chart());
    Settle();
    ASSERT_EQ(window.Chart()->Points().size(), replay.colpi.size());
    // The hover text begins with the date as dd/MM/yyyy, which is 10 characters.
    EXPECT_EQ(window.Chart()->HoverText(0).left(10), QStringLiteral("20/04/2019"));
}

TEST_F(Progressions, TellsEachFaultBesideItsFieldAndComputesNothing) {
    ProgressionWindow& window = Open();
    // Four faults at once, to show that each field gets its own message: 201 is one over the limit
    // of 200 colpi, "dieci" is neither an amount nor a percentage, a capital must be above 0, and
    // 250 exceeds the 200,00 € a first colpo may cost.
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colpi")), QStringLiteral("201"));
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Guadagno")), QStringLiteral("dieci"));
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Capitale")), QStringLiteral("0"));
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Primo colpo")), QStringLiteral("250"));
    Calculate(window);
    EXPECT_EQ(Message(window, QStringLiteral("Colpi")),
              QStringLiteral("Numero troppo grande: al massimo 200."));
    EXPECT_EQ(
        Message(window, QStringLiteral("Guadagno")),
        QStringLiteral("Scrivere un importo in euro, per esempio 10, o una percentuale, per esempio 20%."));
    EXPECT_EQ(Message(window, QStringLiteral("Capitale")),
              QStringLiteral("Il capitale deve essere pi\u00f9 di 0 \u20ac."));
    EXPECT_EQ(Message(window, QStringLiteral("Primo colpo")),
              QStringLiteral("Il primo colpo costa da 1,00 a 200,00 \u20ac, in multipli di 0,05 \u20ac."));
    EXPECT_FALSE(window.HasResult());
    // Opening had already produced a plan, so no rows here means the old result was removed and
    // not left beside the faults.
    EXPECT_EQ(window.PlanModel().rowCount(), 0);
    EXPECT_EQ(window.EndText(), QStringLiteral("Nessun calcolo: correggere i campi segnati."));
    EXPECT_FALSE(Named<QPushButton>(window, QStringLiteral("Salva rapporto"))->isEnabled());
}

// "Calcola" waits while the plan is being followed; typing and a bet changed in the main window plan anew.
TEST_F(Progressions, WaitsForItsJobAndFollowsTheMainWindow) {
    ProgressionWindow& window = Open();
    auto* calculate = Named<QPushButton>(window, QStringLiteral("Calcola"));
    // Called directly and not through the Calculate helper, which would wait: the running state
    // must be looked at before the job ends.
    window.Calculate();
    EXPECT_TRUE(window.Job().Running());
    EXPECT_FALSE(calculate->isEnabled());
    ASSERT_TRUE(window.Job().WaitUntilIdle());
    EXPECT_TRUE(calculate->isEnabled());

    // Typing plans again once it pauses, without "Calcola".
    TypeInto(Named<QLineEdit>(window, QStringLiteral("Colpi")), QStringLiteral("12"));
    // The window's own wait also covers the pause after typing, before any job has started;
    // waiting on the job alone could return too early.
    ASSERT_TRUE(window.WaitUntilIdle());
    EXPECT_EQ(window.PlanModel().rowCount(), 12);

    Click(NumberToggle(12));
    ASSERT_TRUE(window.WaitUntilIdle());
    EXPECT_EQ(Named<QLineEdit>(window, QStringLiteral("Numeri"))->text(), QStringLiteral("5 12"));
    // The numbers behind the shown result are checked too, since the text field alone could change
    // without a new plan.
    EXPECT_EQ(window.Shown().form.numbers, (std::vector<std::int32_t>{5, 12}));
}

TEST_F(Progressions, SavesThePlanAndTheReplayAsCsv) {
    ProgressionWindow& window = Open();
    const QString path = QString::fromStdString((cwd.path() / "progressione.csv").string());
    ASSERT_TRUE(window.SaveReport(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file opens with the UTF-8 byte order mark. The escape \xBF ends at the N because N is
    // not a hex digit; a heading starting with A to F would have to be split into a separate
    // literal. "Poste" holds the stake entered, 1,00, not the 1,10 planned for the first colpo.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFNumeri;5\r\nRuote;BA\r\nPoste;1,00 estratto\r\n"))
        << bytes.left(80).toStdString();
    const QString csv = QString::fromUtf8(bytes);
    // The line breaks at both ends make these whole lines, so an extra column before or after
    // would fail.
    EXPECT_TRUE(csv.contains(QStringLiteral(
        "\r\nColpo;Poste;Costo;Spesa;Netto se vince;Guadagno\r\n1;1,10 estratto;1,10;1,10;11,36;10,26\r\n")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\nUn colpo vince (p);5,5556 % (1 su 18)\r\n")));
    EXPECT_TRUE(
        csv.contains(QStringLiteral("\r\nCiclo;Dal;Al;Colpi;Esito;Spesa;Netto;Saldo\r\n1;20/04/2019;")));
}

}  // namespace
