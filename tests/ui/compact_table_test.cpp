#include "main_window_fixture.h"
#include "row_name.h"

#include "ui/compact_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <string>

// Every table of the windows we add is read, not typed into, and shows as many rows as a line of
// text each allows: a table that forgets shows half as many and opens a cell on a double click.
namespace {

struct TableWindowRow {
    std::string name;
    int command;  // the window-menu command that opens it
};

using row_name::PrintTo;

class CompactTables : public MainWindowTest, public testing::WithParamInterface<TableWindowRow> {
protected:
    // The twentieth of forty draws shown, so that the windows that play the draws after it fill
    // their tables.
    void SetUp() override {
        StartWithYears({{2020, 40}});
        for (int step = 0; step < 20; ++step) Click(ids::kPrevDraw);
    }

    QWidget* Open(int command) {
        dialog->DispatchSysCommand(command);
        Settle();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != dialog.get() && window->isVisible()) return window;
        }
        return nullptr;
    }
};

TEST_P(CompactTables, RowsALineHighWithoutNumbersAndNotEditable) {
    QWidget* window = Open(GetParam().command);
    ASSERT_NE(window, nullptr) << "no window opened";
    const QList<QTableView*> tables = window->findChildren<QTableView*>();
    ASSERT_FALSE(tables.isEmpty());
    for (const QTableView* table : tables) {
        const std::string name = table->accessibleName().toStdString();
        EXPECT_TRUE(table->verticalHeader()->isHidden()) << name;
        EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers) << name;
        EXPECT_EQ(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed) << name;
        EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), CompactRowHeight(*table)) << name;
        EXPECT_GT(CompactRowHeight(*table), table->fontMetrics().height()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, CompactTables,
                         testing::Values(TableWindowRow{"Statistiche", ids::kStatisticsCommand},
                                         TableWindowRow{"GiocataInEuro", ids::kEuroPlayCommand},
                                         TableWindowRow{"Metodi", ids::kMethodsCommand},
                                         TableWindowRow{"LeMieGiocate", ids::kMyBetsCommand},
                                         TableWindowRow{"Sistemi", ids::kSystemsCommand},
                                         TableWindowRow{"Progressioni", ids::kProgressionsCommand}),
                         RowName());

}  // namespace
