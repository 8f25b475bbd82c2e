/*
 * Checks the figures, sorting, marks and picks of the statistics window against small archives
 * whose answers can be worked out by hand. The fixtures write the archive into the home folder and
 * only then start the main window; Open() next sends the menu command and returns the window. From
 * there control runs both ways: clicks in the main window change what the tables show, and
 * double-clicks in the tables change the bet. Helpers reach controls by name and read models
 * directly, finding rows through RowOf(), since sorting moves them.
 */
#include "main_window_fixture.h"

#include "stats/wheel_statistics.h"
#include "ui/statistics_window.h"

#include "row_name.h"

#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

// The "Statistiche..." window over the real main window, offscreen.
namespace {

using ids::kNumbersText;
using ids::kStatisticsCommand;
using Field = StatisticsModel::Field;
using row_name::PrintTo;
// Wheel indexes serve three uses here: the builder's wheel argument, the chooser's index and the
// row of the "Gruppo" table.
constexpr int kBari = 0;
constexpr int kNazionale = 10;

QTableView* NumbersTable(const QWidget& window) { return Named<QTableView>(window, "Numeri"); }
QTableView* PairsTable(const QWidget& window) { return Named<QTableView>(window, "Ambi"); }
// The cast needs the view to hold a StatisticsModel directly: a proxy model in between would make
// it null. The reference is to the live model, so it shows new figures after a change of wheel or
// draw.
const StatisticsModel& NumbersModel(const QWidget& window) {
    return *qobject_cast<const StatisticsModel*>(NumbersTable(window)->model());
}
const StatisticsModel& PairsModel(const QWidget& window) {
    return *qobject_cast<const StatisticsModel*>(PairsTable(window)->model());
}
QString TitleText(const QWidget& window) { return Named<QLabel>(window, "Estrazione")->text(); }

class Statistics : public MainWindowTest {
protected:
    // Ten draws of 2020; on Bari, 7 comes out in draw 3 only and the pair 7-8 with it.
    void SetUp() override {
        // Everything not set here is the builder's own filling; the expected delays below rely on
        // it never bringing out 7 on Bari.
        HistoryBuilder history;
        history.AddYear(2020, 10);
        history.Set(3, kBari, 0, 7);
        history.Set(3, kBari, 1, 8);
        // Leaves the Nazionale nine draws against Bari's ten, so a count taken from the archive
        // instead of the wheel shows up as 10.
        history.Omit(10, kNazionale);
        // The archive has to be on disk before Start(), which brings up the main window that reads
        // it.
        history.WriteTo(home.path());
        Start();
    }

    // Called again while the window is open, it gives back the same window; after a close it gives
    // a new one.
    StatisticsWindow& Open() {
        dialog->DispatchSysCommand(kStatisticsCommand);
        Settle();
        StatisticsWindow* window = dialog->Statistics();
        // EXPECT, since googletest's ASSERT macros return without a value and so compile only in
        // void functions.
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // A row counts as marked when its delay cell is both bold and pure red. Where the model gives
    // no font or brush, the empty QVariant turns into a default one, and the row reads as
    // unmarked.
    static bool Marked(const StatisticsModel& model, int row) {
        const QModelIndex index = model.index(row, model.ColumnOf(Field::Delay));
        return model.data(index, Qt::FontRole).value<QFont>().bold() &&
               model.data(index, Qt::ForegroundRole).value<QBrush>().color() == QColor(255, 0, 0);
    }
};

TEST_F(Statistics, OpensOnceFromTheWindowMenuSortedByDelayHighestFirst) {
    const auto& items = dialog->windowMenuItems();
    EXPECT_NE(std::find(items.begin(), items.end(),
                        std::make_pair(kStatisticsCommand, QStringLiteral("Statistiche..."))),
              items.end());
    StatisticsWindow& window = Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TitleText(window),
              QStringLiteral("Bari al concorso 10 del 2020 (08/03/2020): 10 estrazioni della ruota"));
    EXPECT_EQ(NumbersModel(window).rowCount(), 90);
    // Unordered pairs of 90 numbers: 90 * 89 / 2 = 4005.
    EXPECT_EQ(PairsModel(window).rowCount(), 4005);
    // The tables must not only be in order but say so: the header's arrow stands on the delay
    // column, pointing down.
    for (QTableView* view : {NumbersTable(window), PairsTable(window)}) {
        EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(),
                  static_cast<const StatisticsModel*>(view->model())->ColumnOf(Field::Delay));
        EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    }
    // Never out in ten draws: delay 10, numbers in order among equals.
    EXPECT_EQ(NumbersModel(window).RowAt(0).a, 1);
    // A number never drawn has waited through the whole archive, so its delay is the count of
    // draws, 10.
    EXPECT_EQ(NumbersModel(window).RowAt(0).figures.delay, 10);
    EXPECT_EQ(PairsModel(window).RowAt(0).a, 1);
    EXPECT_EQ(PairsModel(window).RowAt(0).b, 2);

    // A second command must bring back the window already there; counting the children catches one
    // made and left behind.
    Open();
    EXPECT_EQ(dialog->Statistics(), &window);
    EXPECT_EQ(dialog->findChildren<StatisticsWindow*>().size(), 1);
}

TEST_F(Statistics, EveryColumnSortsBothWaysThroughItsHeader) {
    StatisticsWindow& window = Open();
    for (const StatisticsModel* model : {&NumbersModel(window), &PairsModel(window)}) {
        QTableView* view = model == &NumbersModel(window) ? NumbersTable(window) : PairsTable(window);
        // The column list gives the field behind each column index, so it must match the model's
        // columns one for one; the count is asserted before it is used as an index.
        const auto& columns =
            model == &NumbersModel(window) ? StatisticsModel::kNumberColumns : StatisticsModel::kPairColumns;
        ASSERT_EQ(model->columnCount(), static_cast<int>(columns.size()));
        for (int column = 0; column < model->columnCount(); ++column) {
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                view->sortByColumn(column, order);
                // Turns the cell a column sorts by into one int, so a single comparison serves
                // every column. The values come from the row itself, not from the displayed text.
                const auto key = [&](int row) {
                    const StatisticsModel::Row& r = model->RowAt(row);
                    switch (columns[static_cast<std::size_t>(column)].field) {
                        case Field::Numbers:
                            // The smaller number weighs first and the other breaks ties: 7-8 gives
                            // 708, 7-90 gives 790 and 8-9 gives 809. A factor of 100 is enough
                            // because numbers stop at 90.
                            return r.a * 100 + r.b;
                        case Field::Delay:
                            return r.figures.delay;
                        case Field::LongestDelay:
                            return r.figures.longestDelay;
                        case Field::Frequency:
                            return r.figures.frequency;
                        case Field::Appearances:
                            return r.figures.appearances;
                        case Field::LastDate:
                            // The draw's index stands in for the date, whose text would sort
                            // wrongly: "08/02/2020" comes before "15/01/2020" as text but after it
                            // in time.
                            return r.figures.lastDraw;
                    }
                    // Reached only by a field without a case above. All its rows would then have
                    // equal keys and pass in either order, so a new field needs its own case.
                    return 0;
                };
                // Comparing neighbours is enough to prove the whole order. Equal keys are allowed,
                // as many rows share a delay or a frequency.
                for (int row = 1; row < model->rowCount(); ++row) {
                    const bool inOrder =
                        order == Qt::AscendingOrder ? key(row - 1) <= key(row) : key(row - 1) >= key(row);
                    ASSERT_TRUE(inOrder) << "column " << column << " row " << row;
                }
            }
        }
    }
    // A click on a header sorts too.
    QHeaderView* header = NumbersTable(window)->horizontalHeader();
    // Mouse events of a header go to its viewport. The point lies a few pixels inside the section,
    // off the border where a press would start a resize. The loop left this table sorted by its
    // last column, so the arrow can reach "Frequenza" only through the click.
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(NumbersModel(window).ColumnOf(Field::Frequency)) + 5,
               header->height() / 2));
    EXPECT_EQ(header->sortIndicatorSection(), NumbersModel(window).ColumnOf(Field::Frequency));
}

// The window stays open throughout, so each mark must follow the main window's clicks at once. A
// pair is marked only while both its numbers are in the bet: 7 alone does not mark 7-8, adding 8
// does, and dropping 7 clears it.
TEST_F(Statistics, MarksFollowTheBet) {
    StatisticsWindow& window = Open();
    const StatisticsModel& numbers = NumbersModel(window);
    const StatisticsModel& pairs = PairsModel(window);
    EXPECT_FALSE(Marked(numbers, numbers.RowOf(7)));
    Click(NumberToggle(7));
    EXPECT_TRUE(Marked(numbers, numbers.RowOf(7)));
    EXPECT_FALSE(Marked(numbers, numbers.RowOf(8)));
    EXPECT_FALSE(Marked(pairs, pairs.RowOf(7, 8)));
    Click(NumberToggle(8));
    EXPECT_TRUE(Marked(pairs, pairs.RowOf(7, 8)));
    Click(NumberToggle(7));
    EXPECT_FALSE(Marked(numbers, numbers.RowOf(7)));
    EXPECT_FALSE(Marked(pairs, pairs.RowOf(7, 8)));
    EXPECT_TRUE(Marked(numbers, numbers.RowOf(8)));
}

TEST_F(Statistics, DoubleClickOnANumberAddsItLikeItsButtonAndNeverTakesItAway) {
    StatisticsWindow& window = Open();
    DoubleClick(NumbersTable(window), NumbersModel(window).RowOf(33));
    EXPECT_EQ(Text(kNumbersText), QStringLiteral("33."));
    // A selected number's toggle is told by its font size, so this checks that the button changed
    // along with the text.
    EXPECT_EQ(Item(NumberToggle(33))->font().pixelSize(), dialog->SelectedToggleFont().pixelSize());
    EXPECT_TRUE(Marked(NumbersModel(window), NumbersModel(window).RowOf(33)));
    // The same double-click again: a pick that merely toggled would take 33 out here.
    DoubleClick(NumbersTable(window), NumbersModel(window).RowOf(33));
    EXPECT_EQ(Text(kNumbersText), QStringLiteral("33."));
    EXPECT_EQ(Item(NumberToggle(33))->font().pixelSize(), dialog->SelectedToggleFont().pixelSize());
}

// A pick adds what the bet shown lacks and takes nothing shown away, whether the bet came from
// clicks or from "Previsione", which puts texts on the screen without touching the toggles.
struct PickCase {
    const char* name;
    bool recalled;  // the bet 7.8. on BA. recalled; otherwise 33 and RO clicked
    // The row to double-click: a number's own, or the first number of a pair.
    int a;
    int b;  // 0 for a number's row
    // The whole text expected afterwards: numbers in ascending order, each followed by a full
    // stop.
    const char* numbersAfter;
    const char* wheelsAfter;
};

// The archive comes from Statistics::SetUp(); the parameter only decides the bet and the pick.
class StatisticsPick : public Statistics, public testing::WithParamInterface<PickCase> {};

TEST_P(StatisticsPick, KeepsTheBetShown) {
    const PickCase& c = GetParam();
    const int bari = WheelToggle(kBari);
    const int roma = WheelToggle(7);
    if (c.recalled) {
        // Compose 7, 8 and Bari, save them, then click the same three again to turn them off. The
        // bet seen after "Previsione" therefore comes from the recall and not from toggles left
        // on.
        for (const int id : {NumberToggle(7), NumberToggle(8), bari}) Click(id);
        Click(ids::kSalvaGiocata);
        for (const int id : {NumberToggle(7), NumberToggle(8), bari}) Click(id);
        Click(ids::kPrevisione);
        // Checks the starting point: without the recalled bet on screen, the results below would
        // prove nothing.
        ASSERT_EQ(Text(kNumbersText), QStringLiteral("7.8."));
        ASSERT_EQ(Text(ids::kWheelsText), QStringLiteral("BA."));
    } else {
        Click(NumberToggle(33));
        Click(roma);
    }
    StatisticsWindow& window = Open();
    if (c.b == 0) {
        DoubleClick(NumbersTable(window), NumbersModel(window).RowOf(c.a));
    } else {
        // The pairs stand on the second tab, brought to the front so that the double-click lands
        // on a visible row.
        window.findChild<QTabWidget*>()->setCurrentIndex(1);
        DoubleClick(PairsTable(window), PairsModel(window).RowOf(c.a, c.b));
    }
    EXPECT_EQ(Text(kNumbersText), QString::fromUtf8(c.numbersAfter));
    EXPECT_EQ(Text(ids::kWheelsText), QString::fromUtf8(c.wheelsAfter));
    // The toggles show the same bet, so the main window's own clicks go on from it.
    const int shown = c.recalled ? 7 : 33;
    // After a recall this toggle was off before the pick, so the pick must also have turned on the
    // toggles of the bet already shown, not just those it added.
    EXPECT_EQ(Item(NumberToggle(shown))->font().pixelSize(), dialog->SelectedToggleFont().pixelSize());
    EXPECT_EQ(Item(NumberToggle(c.a))->font().pixelSize(), dialog->SelectedToggleFont().pixelSize());
    // With the toggles in step, this click takes the number out. Had the toggle for 7 stayed off
    // after the recall, the click would select it and 7 would remain in the text.
    Click(NumberToggle(shown));
    // Splitting at the full stops compares whole numbers; a plain search for "7" would also find
    // it in "17.".
    EXPECT_FALSE(Text(kNumbersText).split(u'.').contains(QString::number(shown)));
    EXPECT_EQ(Text(ids::kWheelsText), QString::fromUtf8(c.wheelsAfter));
}

// The pick may add two numbers, one or none: 7-9 over "7.8." adds only 9, and 8 over "7.8." adds
// nothing. The wheel stays as it was in each row.
const PickCase kPickCases[] = {
    {"NumberAfterARecall", true, 20, 0, "7.8.20.", "BA."},
    {"PairAfterARecall", true, 20, 21, "7.8.20.21.", "BA."},
    {"HalfShownPairAfterARecall", true, 7, 9, "7.8.9.", "BA."},
    {"ShownNumberAfterARecall", true, 8, 0, "7.8.", "BA."},
    {"NumberAfterClicks", false, 20, 0, "20.33.", "RO."},
    {"ShownNumberAfterClicks", false, 33, 0, "33.", "RO."},
    {"PairAfterClicks", false, 1, 2, "1.2.33.", "RO."},
};

// RowName() supplies the cases' names, which googletest requires to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StatisticsPick, testing::ValuesIn(kPickCases), RowName());

TEST_F(Statistics, DoubleClickOnAPairAddsWhatTheBetLacks) {
    StatisticsWindow& window = Open();
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    // With 8 already in the bet, the pair 7-8 has only 7 to add; picked again it has nothing to
    // add, while 20-21 adds both.
    Click(NumberToggle(8));
    DoubleClick(PairsTable(window), PairsModel(window).RowOf(7, 8));
    EXPECT_EQ(Text(kNumbersText), QStringLiteral("7.8."));
    DoubleClick(PairsTable(window), PairsModel(window).RowOf(7, 8));
    EXPECT_EQ(Text(kNumbersText), QStringLiteral("7.8."));
    DoubleClick(PairsTable(window), PairsModel(window).RowOf(20, 21));
    EXPECT_EQ(Text(kNumbersText), QStringLiteral("7.8.20.21."));
}

TEST_F(Statistics, FollowsTheShownDrawAndTheChosenWheel) {
    StatisticsWindow& window = Open();
    // Looks the row up on each call, because a new draw or wheel sorts the table afresh and 7 may
    // move.
    const auto delayOf7 = [&] {
        return NumbersModel(window).RowAt(NumbersModel(window).RowOf(7)).figures.delay;
    };
    // Out in draw 3 of 10: 10 - 3 = 7.
    EXPECT_EQ(delayOf7(), 7);
    Click(ids::kPrevDraw);
    Click(ids::kPrevDraw);
    EXPECT_EQ(TitleText(window),
              QStringLiteral("Bari al concorso 8 del 2020 (22/02/2020): 8 estrazioni della ruota"));
    // The window now stands at draw 8, so the delay is 8 - 3 = 5.
    EXPECT_EQ(delayOf7(), 5);
    // The sort stays as the user left it.
    EXPECT_EQ(NumbersTable(window)->horizontalHeader()->sortIndicatorSection(),
              NumbersModel(window).ColumnOf(Field::Delay));
    // At draw 8 the Nazionale has missed nothing yet, hence 8 draws; its gap only shows once draw
    // 10 is reached.
    window.ChooseWheel(kNazionale);
    EXPECT_EQ(TitleText(window),
              QStringLiteral("Nazionale al concorso 8 del 2020 (22/02/2020): 8 estrazioni della ruota"));
    Click(ids::kNextDraw);
    Click(ids::kNextDraw);
    // Draw 10 has no Nazionale.
    EXPECT_EQ(TitleText(window),
              QStringLiteral("Nazionale al concorso 10 del 2020 (08/03/2020): 9 estrazioni della ruota"));
}

// Tutte, the positions and a group, over ten draws of 2020: 7 comes out second on Bari in draws 3
// and 6, first on Cagliari in draw 3 and on the Nazionale in draw 5, which has no draw 10; 8 comes
// out first on Bari in draw 3.
class StatisticsPages : public Statistics {
protected:
    // Takes the place of the base class's archive instead of adding to it, so Statistics::SetUp()
    // must not be called from here.
    void SetUp() override {
        HistoryBuilder history;
        history.AddYear(2020, 10);
        // The third argument is the position in the draw, counted from 0: 8 comes out first and 7
        // second.
        history.Set(3, kBari, 0, 8);
        history.Set(3, kBari, 1, 7);
        history.Set(3, kCagliari, 0, 7);
        history.Set(5, kNazionale, 0, 7);
        history.Set(6, kBari, 1, 7);
        history.Omit(10, kNazionale);
        history.WriteTo(home.path());
        Start();
    }

    static constexpr int kCagliari = 1;

    static QString Cell(const QAbstractItemModel& model, int row, int column) {
        return model.data(model.index(row, column)).toString();
    }
    // Returns a row as displayed, so one comparison covers the values, their format and the order
    // of the columns.
    static QStringList Row(const QAbstractItemModel& model, int row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) cells << Cell(model, row, column);
        return cells;
    }
    static QStringList Headers(const QAbstractItemModel& model) {
        QStringList headers;
        for (int column = 0; column < model.columnCount(); ++column)
            headers << model.headerData(column, Qt::Horizontal).toString();
        return headers;
    }
};

// On Tutte the Nazionale is left out and the two wheels of draw 3 are one draw, two appearances.
TEST_F(StatisticsPages, TutteCountsTheDrawsOfTheCityWheels) {
    StatisticsWindow& window = Open();
    // Goes through the chooser as a user would; the index in its list is the wheel's index, with
    // Tutte after the wheels.
    Named<QComboBox>(window, "Ruota")->setCurrentIndex(kTutte);
    EXPECT_EQ(Named<QComboBox>(window, "Ruota")->currentText(), QStringLiteral("Tutte (10 ruote)"));
    EXPECT_EQ(window.CurrentWheel(), kTutte);
    EXPECT_EQ(
        TitleText(window),
        QStringLiteral("Tutte (10 ruote) al concorso 10 del 2020 (08/03/2020): 10 estrazioni delle ruote"));
    const StatisticsModel& numbers = NumbersModel(window);
    EXPECT_EQ(Headers(numbers),
              QStringList({"Numero", "Ritardo", "Ritardo massimo", "Frequenza", "Uscite", "Ultima uscita"}));
    // Draw 3 (Bari and Cagliari) and draw 6 (Bari) make 2 draws but 3 appearances. The delay is 10
    // - 6 = 4, also the longest wait, since the earlier ones lasted 2 draws each. Counting the
    // Nazionale's draw 5 would give 3 draws.
    EXPECT_EQ(Row(numbers, numbers.RowOf(7)), QStringList({"7", "4", "4", "2", "3", "08/02/2020"}));
    // The ambo needs both numbers on one wheel, which happens only on Bari in draw 3: 10 - 3 = 7.
    // The 7 on Cagliari adds nothing.
    EXPECT_EQ(Row(PairsModel(window), PairsModel(window).RowOf(7, 8)),
              QStringList({"7 - 8", "7", "7", "1", "1", "15/01/2020"}));
    // The rows stay sorted by ritardo, its arrow on that column wherever it now stands.
    EXPECT_EQ(NumbersTable(window)->horizontalHeader()->sortIndicatorSection(),
              numbers.ColumnOf(Field::Delay));
    window.ChooseWheel(kBari);
    // "Uscite" is shown for Tutte only, so a single wheel has one column less. The reference taken
    // before the change still serves, as the model is the same object.
    EXPECT_EQ(Headers(NumbersModel(window)).size(), 5);
    EXPECT_EQ(Row(numbers, numbers.RowOf(7)), QStringList({"7", "4", "4", "2", "08/02/2020"}));
}

TEST_F(StatisticsPages, PositionsFollowTheChosenWheelAndPosition) {
    StatisticsWindow& window = Open();
    auto* positions = Named<QTableView>(window, "Posizioni");
    const auto& model = *qobject_cast<const StatisticsModel*>(positions->model());
    auto* position = Named<QComboBox>(window, "Posizione");
    EXPECT_EQ(position->currentText(), QStringLiteral("1\u00b0 estratto"));
    EXPECT_EQ(Row(model, model.RowOf(8)), QStringList({"8", "7", "7", "1", "15/01/2020"}));
    // On Bari 7 comes out second, never first: in this position it has waited all 10 draws, with
    // frequency 0 and no date.
    EXPECT_EQ(Row(model, model.RowOf(7)), QStringList({"7", "10", "10", "0", ""}));
    position->setCurrentIndex(1);
    // In second position both draws count, 3 and 6, so the delay is 10 - 6 = 4.
    EXPECT_EQ(Row(model, model.RowOf(7)), QStringList({"7", "4", "4", "2", "08/02/2020"}));
    window.ChooseWheel(kNazionale);
    position->setCurrentIndex(0);
    // First on the Nazionale in draw 5 of its nine: 9 - 5 = 4, equal to the wait through draws 1
    // to 4.
    EXPECT_EQ(Row(model, model.RowOf(7)), QStringList({"7", "4", "4", "1", "01/02/2020"}));
    // Sorted by ritardo, the bet in red, a double-click picks.
    EXPECT_EQ(model.RowAt(0).figures.delay, 9);
    Click(NumberToggle(8));
    EXPECT_TRUE(Marked(model, model.RowOf(8)));
    window.findChild<QTabWidget*>()->setCurrentIndex(2);
    DoubleClick(positions, model.RowOf(33));
    EXPECT_EQ(Text(kNumbersText), QStringLiteral("8.33."));
}

// 7 and 8: the estratto on Bari in draws 3 and 6, the ambo in draw 3; on the Nazionale 7 alone in
// draw 5 of its nine; on Tutte as on Bari.
TEST_F(StatisticsPages, GroupShowsEverySortOfItsNumbersOnEveryWheel) {
    StatisticsWindow& window = Open();
    auto* group = Named<QLineEdit>(window, "Numeri del gruppo");
    group->setText(QStringLiteral("7 8"));
    Settle();
    window.findChild<QTabWidget*>()->setCurrentIndex(3);
    Settle();
    const QAbstractItemModel& model = *Named<QTableView>(window, "Gruppo")->model();
    // Eleven wheels and Tutte.
    ASSERT_EQ(model.rowCount(), 12);
    // The wheel's name and five figures for each sort; two numbers allow two sorts, so 1 + 2 * 5 =
    // 11.
    ASSERT_EQ(model.columnCount(), 11);
    EXPECT_EQ(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Ambo\nRitardo"));
    // Either number makes the estratto, and draw 3, which has both, counts once: draws 3 and 6
    // give frequency 2, delay 4 and a gap of 3,0. The ambo came out once, so it has no gap to show
    // and gets "-".
    EXPECT_EQ(Row(model, kBari),
              QStringList({"Bari", "4", "4", "3,0", "2", "08/02/2020", "7", "7", "-", "1", "15/01/2020"}));
    // Delays count the Nazionale's own nine draws: 9 - 5 = 4 for the estratto, and 9 for the ambo
    // that never came out.
    EXPECT_EQ(Row(model, kNazionale),
              QStringList({"Nazionale", "4", "4", "-", "1", "01/02/2020", "9", "9", "-", "0", ""}));
    EXPECT_EQ(Row(model, kTutte),
              QStringList({"Tutte", "4", "4", "3,0", "2", "08/02/2020", "7", "7", "-", "1", "15/01/2020"}));
    // On one wheel the ambo has 5 * 4 chances in 90 * 89, once in 400,5 draws; the estratto has 1
    // - (85 * 84) / (90 * 89), once in about 9,2. The shorter waits are those for at least one
    // success among ten wheels.
    EXPECT_EQ(Named<QLabel>(window, "Attesa")->text(),
              QStringLiteral("Attesa per caso, in estrazioni, su una ruota e su Tutte: estratto 9,2 e 1,5; "
                             "ambo 400,5 e 40,5."));
    // As of the draw shown: draw 5.
    for (int step = 0; step < 5; ++step) Click(ids::kPrevDraw);
    // Five steps back from draw 10 leave draw 5 as the last one: 7 and 8 have come out only in
    // draw 3, so the delay is 5 - 3 = 2. The first six cells are the name and the estratto's
    // figures.
    EXPECT_EQ(Row(model, kBari).mid(0, 6), QStringList({"Bari", "2", "2", "-", "1", "15/01/2020"}));
}

// Five numbers show the five sorts, each heading its figures with its name; chance's waits name
// them in the sentence's lower case.
TEST_F(StatisticsPages, GroupOfFiveNamesEverySort) {
    StatisticsWindow& window = Open();
    Named<QLineEdit>(window, "Numeri del gruppo")->setText(QStringLiteral("1 2 3 4 5"));
    Settle();
    window.findChild<QTabWidget*>()->setCurrentIndex(3);
    Settle();
    const QAbstractItemModel& model = *Named<QTableView>(window, "Gruppo")->model();
    ASSERT_EQ(model.columnCount(), 26);
    QStringList sortHeaders;
    // Each sort takes five columns after the name, so columns 1, 6, 11, 16 and 21 open the five
    // sorts.
    for (int column = 1; column < model.columnCount(); column += 5)
        sortHeaders << model.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(sortHeaders, QStringList({"Estratto\nRitardo", "Ambo\nRitardo", "Terno\nRitardo",
                                        "Quaterna\nRitardo", "Cinquina\nRitardo"}));
    const QString chance = Named<QLabel>(window, "Attesa")->text();
    // The punctuation is part of the check: the first sort follows the colon, the others a
    // semicolon, and the blank after each name keeps it a whole word.
    for (const char* sort : {": estratto ", "; ambo ", "; terno ", "; quaterna ", "; cinquina "})
        EXPECT_TRUE(chance.contains(QLatin1String(sort))) << sort << " in " << chance.toStdString();
}

// An empty field takes the bet's numbers; no numbers, or more than twenty, leave the table empty.
TEST_F(StatisticsPages, GroupFollowsTheBetUnlessTyped) {
    StatisticsWindow& window = Open();
    window.findChild<QTabWidget*>()->setCurrentIndex(3);
    Settle();
    const QAbstractItemModel& model = *Named<QTableView>(window, "Gruppo")->model();
    auto* note = Named<QLabel>(window, "Attesa");
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(note->text(),
              QStringLiteral("Nessun numero: scrivi qui i numeri del gruppo, oppure componi la giocata."));
    Click(NumberToggle(7));
    // One number allows the estratto alone: 1 + 5 = 6 columns.
    EXPECT_EQ(model.columnCount(), 6);
    // Column 4 is the estratto's frequency: 7 came out on Bari in draws 3 and 6.
    EXPECT_EQ(Cell(model, kBari, 4), QStringLiteral("2"));
    auto* group = Named<QLineEdit>(window, "Numeri del gruppo");
    // Twenty-one numbers, one past the limit.
    group->setText(QStringLiteral("1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17.18.19.20.21."));
    Settle();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(note->text(), QStringLiteral("Un gruppo ha al massimo 20 numeri."));
    group->setText(QStringLiteral("8, 50"));
    Settle();
    EXPECT_EQ(model.columnCount(), 11);
    // The typed group replaces the bet instead of joining it: 8 came out once on Bari, whereas
    // with the bet's 7 the count would be 2.
    EXPECT_EQ(Cell(model, kBari, 4), QStringLiteral("1"));
    // Emptying the field gives the group back to the bet, still the single 7.
    group->clear();
    Settle();
    EXPECT_EQ(model.columnCount(), 6);
}

// The group typed is read as every list a player types: what it studies is shown, and what it left
// out named above it.
struct TypedGroupRow {
    const char* name;
    const char* typed;
    // The full text of the label, with the numbers in ascending order whatever the order typed.
    const char* studied;
    const char* message;
};

class StatisticsTypedGroup : public StatisticsPages, public testing::WithParamInterface<TypedGroupRow> {};

TEST_P(StatisticsTypedGroup, ShowsTheGroupStudiedAndWhatItLeftOut) {
    const TypedGroupRow& row = GetParam();
    // A bet is always there to fall back on, so the rows also show when it is used: only for an
    // empty field.
    Click(NumberToggle(7));
    StatisticsWindow& window = Open();
    window.findChild<QTabWidget*>()->setCurrentIndex(3);
    Named<QLineEdit>(window, "Numeri del gruppo")->setText(QString::fromUtf8(row.typed));
    Settle();
    // Compared as std::string against the row's UTF-8 text, which compares contents and prints
    // legibly on failure.
    EXPECT_EQ(Named<QLabel>(window, "Gruppo studiato")->text().toStdString(), row.studied);
    EXPECT_EQ(Named<QLabel>(window, "Messaggio del gruppo")->text().toStdString(), row.message);
}

// A dash separates like a blank and makes no range: "8-13" is 8 and 13. Numbers outside 1 to 90
// are left out by name, like words. "abc" alone leaves no group at all, without falling back on
// the bet's 7.
const TypedGroupRow kTypedGroupRows[] = {
    {"EmptyTakesTheBet", "", "Gruppo studiato (i numeri della giocata): 7.", ""},
    {"DotsAndABlank", "1.2.3 4.5.", "Gruppo studiato: 1 2 3 4 5.", ""},
    {"CommasThenAFullStop", "1,2,3,4,5.", "Gruppo studiato: 1 2 3 4 5.", ""},
    {"SemicolonsAndDashes", "50;8-13", "Gruppo studiato: 8 13 50.", ""},
    {"LeftOutNamed", "0 8 91 abc 50", "Gruppo studiato: 8 50.", "Tralasciati: \"0\", \"91\", \"abc\"."},
    {"NothingTaken", "abc", "", "Tralasciato: \"abc\"."},
};
INSTANTIATE_TEST_SUITE_P(Rows, StatisticsTypedGroup, testing::ValuesIn(kTypedGroupRows), RowName());

// Derives from the main window's fixture directly, so no archive is written before Start().
class StatisticsWithoutHistory : public MainWindowTest {};

TEST_F(StatisticsWithoutHistory, SaysSoAndShowsEmptyTables) {
    Start();
    messages.Take();
    dialog->DispatchSysCommand(kStatisticsCommand);
    Settle();
    StatisticsWindow* window = dialog->Statistics();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TitleText(*window), QStringLiteral("Nessuna estrazione in archivio."));
    EXPECT_EQ(NumbersModel(*window).rowCount(), 0);
    EXPECT_EQ(PairsModel(*window).rowCount(), 0);
}

// Tests and screen readers find every control by its name: none is without one, no two share one.
TEST_F(Statistics, EveryControlHasANameOfItsOwn) {
    StatisticsWindow& window = Open();
    QStringList names;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Labels and plain containers are passed over. A spin box is none of the four kinds but
        // holds a QLineEdit of its own, through which the colpi is counted and must be named.
        if (qobject_cast<QComboBox*>(control) == nullptr && qobject_cast<QTableView*>(control) == nullptr &&
            qobject_cast<QPushButton*>(control) == nullptr && qobject_cast<QLineEdit*>(control) == nullptr)
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        names << control->accessibleName();
    }
    // Two choosers, four tables, the group's field, "Chiudi", "Annulla"; the stretch's three fields;
    // the spia's field, chooser, colpi and two tables; the categories' table; the ritardi's field,
    // chooser and table; "Salva CSV", "Stampa", "Salva PDF".
    constexpr int kNamed = 24;
    // The total is checked twice: first that every control was found, then, with duplicates
    // removed, that no name was lost to another.
    EXPECT_EQ(names.size(), kNamed);
    names.removeDuplicates();
    EXPECT_EQ(names.size(), kNamed);
    EXPECT_EQ(Named<QComboBox>(window, "Ruota")->count(), kWheelCount + 1);
}

TEST_F(Statistics, WheelOutsideTheElevenAndTutteChangesNothing) {
    StatisticsWindow& window = Open();
    // Starts from a wheel other than the first, so that falling back to Bari would be noticed.
    window.ChooseWheel(kNazionale);
    const QString title = TitleText(window);
    // Just below the range, just above it and far outside.
    for (const int wheel : {-1, kTutte + 1, 1000}) {
        window.ChooseWheel(wheel);
        EXPECT_EQ(window.CurrentWheel(), kNazionale) << wheel;
        EXPECT_EQ(TitleText(window), title) << wheel;
    }
}

// "Chiudi" and Esc both close the window.
TEST_F(Statistics, ChiudiAndEscapeClose) {
    // QPointer turns null when its object is destroyed, so the test demands that closing deletes
    // the window and does not merely hide it.
    QPointer<StatisticsWindow> window = &Open();
    QAbstractButton* close = ChiudiButton(*window);
    ASSERT_NE(close, nullptr);
    close->click();
    Settle();
    EXPECT_TRUE(window.isNull());
    // The first window is gone, so this opens a new one for the second way of closing.
    window = &Open();
    // Esc is sent to a table holding the focus, so the key must reach the window from a child
    // control.
    NumbersTable(*window)->setFocus();
    QTest::keyClick(NumbersTable(*window), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
