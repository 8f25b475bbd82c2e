#include "main_window_fixture.h"

#include "ui/statistics_window.h"
#include "ui/study_table_model.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

// The studies of "Statistiche..." (Spia, Categorie, Ritardi) and the stretch every page counts
// over, on the real window offscreen.
namespace {

using ids::kNumbersText;
using ids::kStatisticsCommand;
constexpr int kBari = 0;

class Studies : public MainWindowTest {
protected:
    // Ten draws of 2020, whose numbers are 60 to 90 but where set: on Bari 7 comes out in draws 2
    // and 5, and 8 in the draws after them, 3 and 6.
    void SetUp() override {
        HistoryBuilder history;
        history.AddYear(2020, 10);
        history.Set(2, kBari, 0, 7);
        history.Set(5, kBari, 0, 7);
        history.Set(3, kBari, 0, 8);
        history.Set(6, kBari, 0, 8);
        history.WriteTo(home.path());
        Start();
    }

    StatisticsWindow& Open(const QString& page) {
        dialog->DispatchSysCommand(kStatisticsCommand);
        Settle();
        StatisticsWindow* window = dialog->Statistics();
        EXPECT_NE(window, nullptr);
        auto* tabs = window->findChild<QTabWidget*>();
        for (int at = 0; at < tabs->count(); ++at) {
            if (tabs->tabText(at) == page) tabs->setCurrentIndex(at);
        }
        Counted(*window);
        return *window;
    }

    // The studies count in the background; a test reads them once they are done.
    void Counted(StatisticsWindow& window) {
        Settle();
        ASSERT_TRUE(window.WaitUntilIdle());
        Settle();
    }

    void Type(StatisticsWindow& window, const char* field, const QString& text) {
        Named<QLineEdit>(window, field)->setText(text);
        Counted(window);
    }

    static QString Label(const QWidget& window, const char* name) {
        return Named<QLabel>(window, name)->text();
    }
    static const StudyTableModel& Table(const QWidget& window, const char* name) {
        return *qobject_cast<const StudyTableModel*>(Named<QTableView>(window, name)->model());
    }
};

TEST_F(Studies, SpiaCountsWhatFollowsAndADoubleClickPicksIt) {
    StatisticsWindow& window = Open(QStringLiteral("Spia"));
    EXPECT_FALSE(Label(window, "Messaggio della spia").isEmpty());  // nothing typed yet
    Named<QSpinBox>(window, "Colpi")->setValue(1);
    Type(window, "Spia", QStringLiteral("7"));
    EXPECT_EQ(Label(window, "Eventi"), QStringLiteral("2"));
    EXPECT_EQ(Label(window, "In corso"), QStringLiteral("0"));
    const StudyTableModel& numbers = Table(window, "Numeri dopo la spia");
    ASSERT_EQ(numbers.rowCount(), 90);
    EXPECT_EQ(numbers.RowAt(0).cells.mid(0, 3),
              (QStringList{QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("100,0 %")}));
    EXPECT_TRUE(Label(window, "Attesa della spia").contains(QStringLiteral("5,6 %")));  // 5 of 90
    DoubleClick(Named<QTableView>(window, "Numeri dopo la spia"), 0);
    EXPECT_EQ(Text(kNumbersText), QStringLiteral("8."));
    // Three numbers are no spia; the tables empty rather than show the last one's figures.
    Type(window, "Spia", QStringLiteral("7 8 9"));
    EXPECT_EQ(numbers.rowCount(), 0);
    EXPECT_FALSE(Label(window, "Messaggio della spia").isEmpty());
}

TEST_F(Studies, CategoriesInTheirOrderAndTheStretchInEveryTitle) {
    StatisticsWindow& window = Open(QStringLiteral("Categorie"));
    const StudyTableModel& table = Table(window, "Categorie");
    ASSERT_EQ(table.rowCount(), 31);
    EXPECT_EQ(table.RowAt(0).cells.value(0), QStringLiteral("Cadenza 0"));
    EXPECT_EQ(table.RowAt(30).cells.value(0), QStringLiteral("Ambi di somma 91"));
    // Cadenza 7 on Bari: 7 in draws 2 and 5, and 67, 77, 87 wherever the pattern puts them.
    const QString before = table.RowAt(7).cells.value(4);
    Type(window, "Dal concorso", QStringLiteral("6"));
    Type(window, "Dal anno", QStringLiteral("2020"));
    EXPECT_TRUE(
        Named<QLabel>(window, "Estrazione")
            ->text()
            .endsWith(QStringLiteral(": 5 estrazioni della ruota, dal concorso 6 del 2020 (08/02/2020)")))
        << Named<QLabel>(window, "Estrazione")->text().toStdString();
    EXPECT_LT(table.RowAt(7).cells.value(4).toInt(), before.toInt());
    // The last N draws are the same setting written the other way; a draw the archive lacks is said.
    Type(window, "Ultime estrazioni", QStringLiteral("5"));
    EXPECT_TRUE(Named<QLineEdit>(window, "Dal concorso")->text().isEmpty());
    EXPECT_TRUE(Named<QLabel>(window, "Estrazione")->text().endsWith(QStringLiteral("(08/02/2020)")));
    Named<QLineEdit>(window, "Ultime estrazioni")->clear();
    Type(window, "Dal concorso", QStringLiteral("40"));
    Type(window, "Dal anno", QStringLiteral("2020"));
    EXPECT_FALSE(Label(window, "Messaggio del periodo").isEmpty());
    EXPECT_TRUE(
        Named<QLabel>(window, "Estrazione")->text().endsWith(QStringLiteral("10 estrazioni della ruota")));
}

TEST_F(Studies, RitardiSpreadAndThePresentAbsence) {
    StatisticsWindow& window = Open(QStringLiteral("Ritardi"));
    Type(window, "Numeri dei ritardi", QStringLiteral("7"));
    // 7 on Bari: one draw before draw 2, two between 2 and 5, five since.
    EXPECT_EQ(Label(window, "Ritardo attuale"), QStringLiteral("5 estrazioni"));
    const StudyTableModel& table = Table(window, "Ritardi");
    ASSERT_EQ(table.rowCount(), 6);  // lengths 0 to 5, the present one included
    QStringList counts;
    for (int row = 0; row < table.rowCount(); ++row) counts << table.RowAt(row).cells.value(1);
    EXPECT_EQ(counts, (QStringList{"0", "1", "1", "0", "0", "0"}));
    EXPECT_EQ(table.RowAt(2).cells.value(3), QStringLiteral("1"));  // two or more: one
    // The counts follow the wheel chosen.
    window.ChooseWheel(kTutte);
    Counted(window);
    EXPECT_EQ(Label(window, "Ritardo attuale"), QStringLiteral("5 estrazioni"));
}

}  // namespace
