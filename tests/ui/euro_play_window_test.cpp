/*
 * Opens the euro window over a main window that holds a bet, types stakes and colpi, and checks
 * the figures wherever they appear: summary, table of wins, chart and CSV report. SetUp moves to a
 * known draw and clicks the bet before a test calls Open, and the window then follows both its own
 * fields and the bet and draw of the main window. A field in error takes the whole result away
 * instead of leaving the old figures. Amounts are read as cents from Run and as Italian text
 * elsewhere.
 */
#include "main_window_fixture.h"

#include "converted_archive.h"
#include "row_name.h"

#include "play/played_wheels.h"
#include "ui/euro_play_window.h"
#include "ui/saldo_chart_view.h"
#include "ui/stake_form.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <fstream>

// "Giocata in euro..." over the real main window, offscreen, on 2019 as the updater writes it.
namespace {

using ids::kEuroPlayCommand;
using row_name::PrintTo;
// Places in the main window's row of wheel toggles, BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT., counted
// from 0.
constexpr int kBari = 0;
constexpr int kNapoli = 5;
constexpr int kTutte = 11;
const QString kEuro = QStringLiteral(" \u20ac");

class EuroPlay : public MainWindowTest {
protected:
    // 5, 65 and 86 on Bari and Napoli, from the draw of 18/04/2019 (number 47 of 2019), whose next
    // seven draws the library's tests work out by hand from the file.
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        StartOnTheEighteenthOfApril2019();
        // A fatal failure inside the helper leaves only the helper. Without this line the clicks
        // would go on over a window that is not on the right draw.
        if (HasFatalFailure()) return;
        for (const int id : {NumberToggle(5), NumberToggle(65), NumberToggle(86), WheelToggle(kBari),
                             WheelToggle(kNapoli)}) {
            Click(id);
        }
    }

    // Goes through the window-menu command as a user would. Asked again while the window is open,
    // it gives back the same one, so a test may call it more than once.
    EuroPlayWindow& Open() {
        dialog->DispatchSysCommand(kEuroPlayCommand);
        Settle();
        EuroPlayWindow* window = dialog->EuroPlay();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // The sort is 1 for estratto, 2 for ambo and 3 for terno; the five positions of the
    // determinato start at kFirstDeterminatoSort. An empty text takes the stake away.
    void TypeStake(EuroPlayWindow& window, int sort, const QString& text) {
        TypeInto(window.Stakes().Field(sort), text);
    }

    void TypeColpi(EuroPlayWindow& window, const QString& text) { TypeInto(window.ColpiField(), text); }

    // One figure per line in a fixed order, so tests may pick a line by its place: 0 is the cost,
    // 1 the colpi played.
    static QStringList SummaryLines(const EuroPlayWindow& window) {
        return window.SummaryText().split(QLatin1Char('\n'));
    }
};

TEST_F(EuroPlay, OpensFromTheWindowMenuOnceAndShowsTheBet) {
    const auto& menu = dialog->windowMenuItems();
    EXPECT_NE(std::find(menu.begin(), menu.end(),
                        std::pair{kEuroPlayCommand, QStringLiteral("Giocata in euro...")}),
              menu.end());
    EuroPlayWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Giocata in euro"));
    // Compares addresses: the second command must not build a second window.
    EXPECT_EQ(&Open(), &window);
    EXPECT_EQ(Named<QLineEdit>(window, QStringLiteral("Numeri"))->text(), QStringLiteral("5 65 86"));
    // Three numbers open the estratto, ambo and terno fields only.
    EXPECT_TRUE(window.Stakes().Field(3)->isEnabled());
    EXPECT_FALSE(window.Stakes().Field(4)->isEnabled());
    EXPECT_FALSE(window.Stakes().Field(5)->isEnabled());
    // The window opens with 1,00 on ambo. The tests below count on it whenever they type another
    // stake without clearing this one.
    EXPECT_EQ(window.Stakes().Field(2)->text(), QStringLiteral("1,00"));
}

// 1,00 on ambo alone pays 125,00 for three ambi on 26/04 and 41,67 on 27/04 (16,67 gross); adding
// 0,50 on estratto gives the figures of the hand-worked stretch.
TEST_F(EuroPlay, ChangingAStakeChangesTheSummary) {
    EuroPlayWindow& window = Open();
    TypeColpi(window, QStringLiteral("7"));
    // The first seven lines hold the money: 166,67 less 13,33 withheld is 153,34, and less the
    // 7,00 spent is 146,34. The lines on winning colpi are left to the second check.
    EXPECT_EQ(SummaryLines(window).mid(0, 7),
              (QStringList{
                  QStringLiteral("Costo per colpo: 1,00") + kEuro,
                  QStringLiteral("Colpi giocati: 7, dal concorso 48 del 2019 (20/04/2019) al concorso 54 "
                                 "del 2019 (04/05/2019)"),
                  QStringLiteral("Spesa: 7,00") + kEuro, QStringLiteral("Vincite lorde: 166,67") + kEuro,
                  QStringLiteral("Ritenuta: 13,33") + kEuro, QStringLiteral("Vincite nette: 153,34") + kEuro,
                  QStringLiteral("Saldo: 146,34") + kEuro}));
    EXPECT_EQ(window.WinsModel().rowCount(), 2);

    TypeStake(window, 1, QStringLiteral("0,50"));
    // Seven colpi at 1,50 cost 10,50, and 160,23 - 10,50 = 149,73.
    EXPECT_EQ(SummaryLines(window),
              (QStringList{
                  QStringLiteral("Costo per colpo: 1,50") + kEuro,
                  QStringLiteral("Colpi giocati: 7, dal concorso 48 del 2019 (20/04/2019) al concorso 54 "
                                 "del 2019 (04/05/2019)"),
                  QStringLiteral("Spesa: 10,50") + kEuro, QStringLiteral("Vincite lorde: 174,17") + kEuro,
                  QStringLiteral("Ritenuta: 13,94") + kEuro, QStringLiteral("Vincite nette: 160,23") + kEuro,
                  QStringLiteral("Saldo: 149,73") + kEuro,
                  QStringLiteral("Primo colpo vincente: 1 (20/04/2019)"), QStringLiteral("Colpi vincenti: 5"),
                  QStringLiteral("Colpi senza numeri su una ruota giocata: 0")}));
    // The table has a row for each winning colpo only: five of the seven here, and two when ambo
    // was played alone.
    ASSERT_EQ(window.WinsModel().rowCount(), 5);
    // Columns count from 0 in the order of the report's headings, so 3 is Vincite and 7 is Saldo.
    // Row 2 is the third win, on 26/04, and the last row's saldo equals the summary's.
    EXPECT_EQ(window.WinsModel().index(2, 3).data().toString(),
              QStringLiteral("BA estratto \u00d73, ambo \u00d73"));
    EXPECT_EQ(window.WinsModel().index(4, 7).data().toString(), QStringLiteral("149,73"));
}

struct BadStakeRow {
    const char* name;
    int sort;
    const char* text;
    const char* besideTheStake;  // empty when the message is the cost's
    // In each row one of the two messages is empty, and both are compared, so the test also proves
    // that the other place stays blank.
    const char* besideTheCost;
};

class EuroPlayBadStake : public EuroPlay, public testing::WithParamInterface<BadStakeRow> {};

TEST_P(EuroPlayBadStake, ShowsItsMessageBesideTheFieldAndNoResult) {
    const BadStakeRow& row = GetParam();
    EuroPlayWindow& window = Open();
    // Without a result here, its absence after the bad stake would prove nothing.
    ASSERT_TRUE(window.HasResult());
    TypeStake(window, row.sort, QString::fromUtf8(row.text));
    EXPECT_EQ(window.Stakes().Message(row.sort)->text(), QString::fromUtf8(row.besideTheStake));
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio del costo"))->text(),
              QString::fromUtf8(row.besideTheCost));
    EXPECT_FALSE(window.HasResult());
    EXPECT_EQ(window.SummaryText(), QStringLiteral("Nessun calcolo: correggere i campi segnati."));
    EXPECT_EQ(window.WinsModel().rowCount(), 0);
}

// 0,95 and 199,05 are proper multiples of 0,05, so only the rule on the cost can refuse them. The
// first replaces the 1,00 on ambo and leaves a cost of 0,95; the second is added to it and makes
// 200,05.
const BadStakeRow kBadStakeRows[] = {
    {"OffTheStep", 2, "0,33", "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC.", ""},
    {"Negative", 3, "-1", "La posta non pu\xC3\xB2 essere negativa.", ""},
    {"NotAnAmount", 1, "un euro", "Scrivere un importo in euro, per esempio 0,50.", ""},
    {"CostBelowOneEuro", 2, "0,95", "",
     "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 0,95 \xE2\x82\xAC."},
    {"CostAboveTwoHundred", 3, "199,05", "",
     "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 200,05 \xE2\x82\xAC."},
};
INSTANTIATE_TEST_SUITE_P(Rows, EuroPlayBadStake, testing::ValuesIn(kBadStakeRows), RowName());

// The five positions of the estratto determinato share one message: the first fault in full, named
// by its position, then the other positions that have one. It stays where it is when they are mended.
TEST_F(EuroPlay, TheDeterminatoPositionsShareOneMessage) {
    EuroPlayWindow& window = Open();
    // The layout must be in place before positions are compared, so the window is shown first.
    window.show();
    const int second = kFirstDeterminatoSort + 1;
    const int fourth = kFirstDeterminatoSort + 3;
    const QLabel* message = window.Stakes().Message(second);
    ASSERT_EQ(window.Stakes().Message(fourth), message);
    const QPoint place = message->mapTo(&window, QPoint());
    // The fourth position is spoiled before the second, yet the message must open with the second:
    // the order is that of the positions, not of the typing.
    TypeStake(window, fourth, QStringLiteral("-1"));
    TypeStake(window, second, QStringLiteral("0,33"));
    EXPECT_EQ(message->text(),
              QString::fromUtf8("2\xC2\xB0: La posta deve essere un multiplo di 0,05 \xE2\x82\xAC. "
                                "Da correggere anche: 4\xC2\xB0."));
    // With the second mended, the fourth moves from the closing list to the full message.
    TypeStake(window, second, QStringLiteral("0,50"));
    EXPECT_EQ(message->text(), QString::fromUtf8("4\xC2\xB0: La posta non pu\xC3\xB2 essere negativa."));
    TypeStake(window, fourth, QString());
    EXPECT_EQ(message->text(), QString());
    EXPECT_EQ(message->mapTo(&window, QPoint()), place);
    EXPECT_TRUE(window.HasResult());
}

// 500 on terno makes the cost false: its message stands under the stakes, above Colpi, and Colpi
// itself has none.
TEST_F(EuroPlay, TheCostMessageStandsBelowTheStakesNotBesideColpi) {
    EuroPlayWindow& window = Open();
    window.show();
    TypeStake(window, 3, QStringLiteral("500"));
    const QLabel* cost = window.Stakes().CostMessage();
    EXPECT_EQ(cost->text(),
              QString::fromUtf8("Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora "
                                "\xC3\xA8 501,00 \xE2\x82\xAC."));
    EXPECT_TRUE(Named<QLabel>(window, QStringLiteral("Messaggio dei colpi"))->text().isEmpty());
    // The widgets may have different parents, so their tops are compared in the window's own
    // coordinates, where y grows downwards.
    const auto top = [&window](const QWidget* widget) { return widget->mapTo(&window, QPoint()).y(); };
    EXPECT_GT(top(cost), top(window.Stakes().Field(5)));
    EXPECT_LT(top(cost), top(window.ColpiField()));
}

// Two colpi lose the cost of both, less two estratti; seven end in gain.
TEST_F(EuroPlay, SaldoHasTheSignOfTheGain) {
    EuroPlayWindow& window = Open();
    TypeStake(window, 1, QStringLiteral("0,50"));
    TypeColpi(window, QStringLiteral("2"));
    // The balance is in cents. Two colpi cost 3,00 and win 1,72 net, which leaves -1,28.
    EXPECT_EQ(window.Run().balance, -128);
    EXPECT_TRUE(SummaryLines(window).contains(QStringLiteral("Saldo: -1,28") + kEuro));
    TypeColpi(window, QStringLiteral("7"));
    EXPECT_EQ(window.Run().balance, 14'973);
    EXPECT_TRUE(SummaryLines(window).contains(QStringLiteral("Saldo: 149,73") + kEuro));
}

TEST_F(EuroPlay, FollowsTheBetOnTheMainWindow) {
    EuroPlayWindow& window = Open();
    Click(NumberToggle(86));
    EXPECT_EQ(window.Form().numbers, (std::vector<std::int32_t>{5, 65}));
    // Two numbers cannot make a terno, so its field closes as soon as the third number is taken
    // off.
    EXPECT_FALSE(window.Stakes().Field(3)->isEnabled());
    Click(WheelToggle(kBari));
    Click(WheelToggle(kNapoli));
    EXPECT_FALSE(window.HasResult());
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio delle ruote"))->text(),
              QStringLiteral("La giocata non ha ruote: sceglierne almeno una, o TT per tutte."));
    // The single TT toggle must reach the form as the list kCityWheels, and the result lost with
    // the last wheel comes back by itself.
    Click(WheelToggle(kTutte));
    EXPECT_TRUE(window.HasResult());
    EXPECT_EQ(window.Form().wheels, kCityWheels);
}

TEST_F(EuroPlay, ChartShowsTheSaldoOfEveryColpo) {
    EuroPlayWindow& window = Open();
    TypeStake(window, 1, QStringLiteral("0,50"));
    TypeColpi(window, QStringLiteral("7"));
    // The chart takes its figures when its page is shown, so the page is opened before the points
    // are read.
    window.findChild<QTabWidget*>()->setCurrentWidget(window.Chart());
    Settle();
    // One point per colpo played, winning or not, unlike the table of wins.
    ASSERT_EQ(window.Chart()->Points().size(), 7U);
    EXPECT_DOUBLE_EQ(window.Chart()->Points().back().saldo, 149.73);
    EXPECT_TRUE(window.Chart()->Points().front().wins);
    EXPECT_FALSE(window.Chart()->Points()[4].wins);
    // Points count from 0 and colpi from 1, so point 1 is colpo 2.
    EXPECT_EQ(window.Chart()->HoverText(1),
              QStringLiteral("23/04/2019 \u00b7 colpo 2 \u00b7 saldo -1,28 \u20ac"));
}

// Fifty colpi are typed as fifty, whatever the draws left; with fewer left those are played and
// the summary says so. The count stays while the main window shows the last draw and comes back.
TEST_F(EuroPlay, ColpiPastTheDrawsLeftPlayThoseLeftAndSaySo) {
    EuroPlayWindow& window = Open();
    EXPECT_EQ(window.ColpiField()->text(), QStringLiteral("tutti"));
    // Computed from the archive and not written as a number, since the count of draws after the
    // shown one depends on the data.
    const int left = dialog->DrawCount() - dialog->CurrentDraw();
    const QString asked = QString::number(left + 50);
    TypeColpi(window, asked);
    EXPECT_EQ(window.ColpiField()->text(), asked);
    EXPECT_EQ(window.Run().colpi, left);
    // Only the start of the line is compared, because its end names the last draw of the archive.
    EXPECT_TRUE(SummaryLines(window)[1].startsWith(
        QStringLiteral("Colpi giocati: %1 dei %2 chiesti, dal concorso 48 del 2019")
            .arg(left)
            .arg(left + 50)))
        << SummaryLines(window)[1].toStdString();

    TypeColpi(window, QStringLiteral("7"));
    Type(ids::kYear, QStringLiteral("2020"));
    // No year has so many draws, so the position passes the end and the arrow stops at the last
    // draw, which leaves nothing to play.
    Type(ids::kDrawOfYear, QStringLiteral("9999"));
    Click(ids::kNextDraw);
    ASSERT_EQ(dialog->CurrentDraw(), dialog->DrawCount());
    EXPECT_EQ(window.Run().colpi, 0);
    Type(ids::kYear, QStringLiteral("2019"));
    // One past the draw of SetUp: the step back from 48 lands on 47, and the seven colpi are
    // played again without being retyped.
    Type(ids::kDrawOfYear, QStringLiteral("48"));
    Click(ids::kPrevDraw);
    EXPECT_EQ(window.ColpiField()->text(), QStringLiteral("7"));
    EXPECT_EQ(window.Run().colpi, 7);
}

struct BadColpiRow {
    const char* name;
    const char* text;
    const char* message;
};

class EuroPlayBadColpi : public EuroPlay, public testing::WithParamInterface<BadColpiRow> {};

// Zero colpi is no silent "every draw": it is told beside Colpi, and nothing is computed.
TEST_P(EuroPlayBadColpi, ShowsItsMessageBesideColpiAndNoResult) {
    EuroPlayWindow& window = Open();
    TypeColpi(window, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio dei colpi"))->text(),
              QString::fromUtf8(GetParam().message));
    EXPECT_FALSE(window.HasResult());
    EXPECT_EQ(window.WinsModel().rowCount(), 0);
}

// Each row fails for its own reason: a whole number below 1, a word other than "tutti", and a
// number past the largest 32-bit signed integer.
const BadColpiRow kBadColpiRows[] = {
    {"Zero", "0", "I colpi vanno da 1 in su, o \"tutti\" per ogni estrazione dopo quella mostrata."},
    {"Word", "molti", "Scrivere un numero intero, o \"tutti\"."},
    // Refused, not held at 2.147.483.647 as if the player had asked that many.
    {"TwentyNines", "99999999999999999999", "Numero troppo grande: al massimo 2.147.483.647."},
};
INSTANTIATE_TEST_SUITE_P(Rows, EuroPlayBadColpi, testing::ValuesIn(kBadColpiRows), RowName());

// A recalled bet "5.5.99." is played on 5 alone, and the window says what it left out.
TEST_F(EuroPlay, SaysWhichPiecesOfTheNumbersTextItLeftOut) {
    // The line carries the shown draw's number because recall passes over bets of other draws. The
    // stream is a temporary, closed before the click that reads the file.
    std::ofstream(cwd / "giocateLotto.txt", std::ios::binary)
        << dialog->CurrentDraw() << "\t5.5.99.\tBA.\t\n";
    Click(ids::kPrevisione);
    ASSERT_EQ(Text(ids::kNumbersText), QStringLiteral("5.5.99."));
    EuroPlayWindow& window = Open();
    EXPECT_EQ(window.Form().numbers, (std::vector<std::int32_t>{5}));
    // The second 5 is a repetition and 99 lies beyond 90. Both are named in the order they have in
    // the text, and the result stands all the same.
    EXPECT_EQ(Named<QLabel>(window, QStringLiteral("Messaggio dei numeri"))->text(),
              QStringLiteral("Tralasciati dal testo dei numeri: \"5\", \"99\"."));
    EXPECT_TRUE(window.HasResult());
}

// A view may read the model while it is told of a reset: it then still finds the rows it shows.
TEST_F(EuroPlay, TheTableReadsItsOwnRowsUntilTheResetEnds) {
    EuroPlayWindow& window = Open();
    TypeStake(window, 1, QStringLiteral("0,50"));
    TypeColpi(window, QStringLiteral("7"));
    ASSERT_EQ(window.WinsModel().rowCount(), 5);
    // No row count can be -1, so a signal that never came would show in the check below.
    int rowsWhenTold = -1;
    QString lastSaldoWhenTold;
    // Runs inside the stake change that follows, between the announcement of the reset and its
    // end. If the model swapped its rows before announcing, it would read two rows here, not five.
    QObject::connect(&window.WinsModel(), &QAbstractItemModel::modelAboutToBeReset, &window, [&] {
        rowsWhenTold = window.WinsModel().rowCount();
        lastSaldoWhenTold = window.WinsModel().index(rowsWhenTold - 1, 7).data().toString();
    });
    TypeStake(window, 1, QString());
    EXPECT_EQ(rowsWhenTold, 5);
    EXPECT_EQ(lastSaldoWhenTold, QStringLiteral("149,73"));
    EXPECT_EQ(window.WinsModel().rowCount(), 2);
}

// The chart keeps the figures it was drawn from while its page is hidden: its tooltips say what
// its points show, not what the window computed since.
TEST_F(EuroPlay, TheChartsTooltipsReadTheFiguresItWasDrawnFrom) {
    EuroPlayWindow& window = Open();
    TypeStake(window, 1, QStringLiteral("0,50"));
    TypeColpi(window, QStringLiteral("7"));
    auto* tabs = window.findChild<QTabWidget*>();
    tabs->setCurrentWidget(window.Chart());
    Settle();
    // Hides the chart before the stake changes; left in view, it could be drawn again from the new
    // figures.
    tabs->setCurrentIndex(0);
    TypeStake(window, 1, QString());
    // With ambo alone the first two colpi win nothing and the saldo would be -2,00, so -1,28 can
    // only come from the earlier figures.
    EXPECT_DOUBLE_EQ(window.Chart()->Points()[1].saldo, -1.28);
    EXPECT_EQ(window.Chart()->HoverText(1),
              QStringLiteral("23/04/2019 \u00b7 colpo 2 \u00b7 saldo -1,28 \u20ac"));
}

TEST_F(EuroPlay, ChiudiAndEscCloseIt) {
    Open();
    // A QPointer turns null when its object is destroyed, so the test can tell a deleted window
    // from one that is merely hidden.
    QPointer<EuroPlayWindow> window = dialog->EuroPlay();
    Named<QPushButton>(*window, QStringLiteral("Chiudi"))->click();
    Settle();
    // Deletion put off with deleteLater waits for an event loop to come round. Here the test sends
    // those events itself, or the window would still exist at the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    window = &Open();
    window->activateWindow();
    // Esc is pressed where a user would be typing, in a stake field, and must close this window
    // from there.
    window->Stakes().Field(2)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window->Stakes().Field(2), Qt::Key_Escape);
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // Esc also ends the main window when pressed in it, so the key must not travel on to it.
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(EuroPlay, SavesTheReportAsCsv) {
    EuroPlayWindow& window = Open();
    TypeColpi(window, QStringLiteral("7"));
    const QString path = ToQString(cwd.path() / "giocata.csv");
    ASSERT_TRUE(window.SaveReport(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The report opens with a UTF-8 byte order mark and separates fields with semicolons, as
    // commas mark the decimals. The saldo runs on: 115,00 - 3,00 = 112,00 after colpo 3, then
    // 112,00 + 38,34 - 1,00 = 149,34, and three colpi without a win bring it to 146,34. The
    // literal is split after \x97 because a hex escape would take in the 3 that follows.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                         "Numeri;5 65 86\r\n"
                                         "Ruote;BA NA\r\n"
                                         "Posta ambo;1,00\r\n"
                                         "Colpi giocati;7\r\n"
                                         "Dal;concorso 48 del 2019 (20/04/2019)\r\n"
                                         "Al;concorso 54 del 2019 (04/05/2019)\r\n"
                                         "\r\n"
                                         "Colpo;Concorso;Data;Vincite;Lordo;Ritenuta;Netto;Saldo\r\n"
                                         "3;50;26/04/2019;BA ambo \xC3\x97"
                                         "3;125,00;10,00;115,00;112,00\r\n"
                                         "4;51;27/04/2019;BA ambo;41,67;3,33;38,34;149,34\r\n"
                                         "\r\n"
                                         "Spesa;7,00\r\n"
                                         "Vincite lorde;166,67\r\n"
                                         "Ritenuta;13,33\r\n"
                                         "Vincite nette;153,34\r\n"
                                         "Saldo;146,34\r\n"));
    EXPECT_TRUE(messages.texts.isEmpty());

    // A folder that is not there: the message names the file chosen and says why, in Italian.
    const QString missing = ToQString(cwd.path() / "manca" / "giocata.csv");
    // A failed save returns false and leaves one message, with both paths in the platform's own
    // separators; the successful one above said nothing.
    EXPECT_FALSE(window.SaveReport(missing));
    EXPECT_EQ(messages.Take(),
              QStringList{QStringLiteral("Il rapporto non \u00e8 stato salvato in %1: la cartella %2 "
                                         "non esiste.")
                              .arg(QDir::toNativeSeparators(missing),
                                   QDir::toNativeSeparators(ToQString(cwd.path() / "manca")))});
}

}  // namespace
