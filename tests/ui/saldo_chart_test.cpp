#include "main_window_fixture.h"

#include "ui/euro_play_window.h"
#include "ui/saldo_chart_view.h"
#include "updater/core/history_text.h"

#include "shared_data.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>

#include <fstream>
#include <sstream>
#include <string>

// "Grafico del saldo..." from both context menus: the chart page of "Giocata in euro", worked by
// hand on a history of valid dates: draw 100 is number 4 of 2021 (22/01/2021), draws 101 to 104
// (1, 8, 15 and 22 February) follow. The bet 5.12. on Bari and Napoli makes an ambo on Napoli in
// draw 102; 5 comes out on Bari there too, and 12 on Roma in draw 103.
namespace {

using ids::kReport;
using ids::kVincite;
constexpr int kChartCommand = ids::kBalanceChartCommand;
constexpr int kBari = 0, kNapoli = 5, kRoma = 7;
const QColor kLineColour(0, 90, 200);

class SaldoChart : public MainWindowTest {
protected:
    void StartOnDraw100(int drawCount = 104) {
        HistoryBuilder history;
        history.AddYear(2019, 48);
        history.AddYear(2020, 48);
        history.AddYear(2021, drawCount - 96);
        if (drawCount >= 103) {
            history.Set(102, kBari, 1, 5);
            history.Set(102, kNapoli, 0, 12);
            history.Set(102, kNapoli, 4, 5);
            history.Set(103, kRoma, 2, 12);
        }
        history.WriteTo(home.path());
        Start();
        Type(ids::kYear, QStringLiteral("2021"));
        Type(ids::kDrawOfYear, QStringLiteral("3"));
        Click(ids::kNextDraw);
        ASSERT_EQ(dialog->CurrentDraw(), 100);
        for (const int id : {NumberToggle(5), NumberToggle(12), WheelToggle(kBari), WheelToggle(kNapoli)})
            Click(id);
    }

    // Chooses an item of the report field's context menu by its text, in its submenu "Quorvela".
    void ChooseInReportMenu(const QString& text) {
        const std::unique_ptr<QMenu> menu = dialog->CreateControlMenu(kReport);
        QMenu* additions = AdditionsSubmenu(*menu);
        ASSERT_NE(additions, nullptr);
        for (QAction* action : additions->actions()) {
            if (action->text() == text) {
                action->trigger();
                Settle();
                return;
            }
        }
        ADD_FAILURE() << "no item " << text.toStdString();
    }

    // "Grafico del saldo..." from the window menu, for the bet on the screen.
    EuroPlayWindow* OpenChart() {
        dialog->DispatchSysCommand(kChartCommand);
        Settle();
        return dialog->EuroPlay();
    }

    static QLineEdit* AmboStake(const EuroPlayWindow& window) { return Named<QLineEdit>(window, u"Ambo"); }

    // How many pixels of the window have the colour of the saldo's line.
    static int LinePixels(QWidget* window) {
        const QImage image = window->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == kLineColour ? 1 : 0;
        }
        return count;
    }
};

TEST_F(SaldoChart, BothMenusOfferTheirItems) {
    StartOnDraw100();
    const auto& windowMenu = dialog->windowMenuItems();
    EXPECT_TRUE(std::any_of(windowMenu.begin(), windowMenu.end(), [](const auto& item) {
        return item.first == kChartCommand && item.second == QStringLiteral("&Grafico del saldo...");
    }));
    const std::unique_ptr<QMenu> menu = dialog->CreateControlMenu(kReport);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    ASSERT_GE(texts.size(), 3);
    // The field's own items (copy, select all) stay first; the submenu of the program's commands last.
    EXPECT_EQ(texts.last(), QStringLiteral("Quorvela"));
    EXPECT_GT(texts.size(), 3);
    QStringList additions;
    for (QAction* action : AdditionsSubmenu(*menu)->actions()) additions << action->text();
    EXPECT_TRUE(additions.contains(QStringLiteral("&Grafico del saldo...")))
        << additions.join(u'|').toStdString();
    EXPECT_TRUE(additions.contains(QStringLiteral("Sal&va rapporto...")))
        << additions.join(u'|').toStdString();
}

// 1 euro on the ambo over two wheels: 0,50 a wheel, 125,00 for the ambo on Napoli, 10,00 withheld;
// 1,00 spent a colpo.
TEST_F(SaldoChart, ReportMenuOpensTheEuroSaldoWithOneEuroOnTheAmbo) {
    StartOnDraw100();
    ChooseInReportMenu(QStringLiteral("&Grafico del saldo..."));
    EuroPlayWindow* play = dialog->EuroPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isVisible());
    EXPECT_TRUE(play->Chart()->isVisible());
    EXPECT_EQ(AmboStake(*play)->text(), QStringLiteral("1,00"));
    ASSERT_EQ(play->Chart()->Points().size(), 4U);
    EXPECT_EQ(play->Chart()->HoverText(0),
              QStringLiteral("01/02/2021 \u00b7 colpo 1 \u00b7 saldo -1,00 \u20ac"));
    EXPECT_EQ(play->Chart()->HoverText(1),
              QStringLiteral("08/02/2021 \u00b7 colpo 2 \u00b7 saldo 113,00 \u20ac"));
    EXPECT_EQ(play->Chart()->HoverText(3),
              QStringLiteral("22/02/2021 \u00b7 colpo 4 \u00b7 saldo 111,00 \u20ac"));
    // The chart leaves the report field alone, and the main window still takes clicks.
    EXPECT_EQ(Text(kReport), QString());
    Click(kVincite);
    EXPECT_EQ(Text(kReport), QStringLiteral("42.00 - AMBO dopo 2 estrazioni.. BA NA \n"
                                            "40.00 - ESTRATTO dopo 3 estrazioni.. RO \n"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

// An open "Giocata in euro" keeps the stakes the player gave it: 2 euro on the ambo double the win.
TEST_F(SaldoChart, AnOpenPlayKeepsItsStakes) {
    StartOnDraw100();
    dialog->DispatchSysCommand(ids::kEuroPlayCommand);
    Settle();
    const QPointer<EuroPlayWindow> play = dialog->EuroPlay();
    ASSERT_FALSE(play.isNull());
    EXPECT_FALSE(play->Chart()->isVisible());
    AmboStake(*play)->setText(QStringLiteral("2,00"));
    EXPECT_EQ(OpenChart(), play.data());
    EXPECT_TRUE(play->Chart()->isVisible());
    EXPECT_EQ(AmboStake(*play)->text(), QStringLiteral("2,00"));
    EXPECT_EQ(play->Chart()->HoverText(3),
              QStringLiteral("22/02/2021 \u00b7 colpo 4 \u00b7 saldo 222,00 \u20ac"));
}

// The line is drawn in its own colour; a bet without numbers draws none.
TEST_F(SaldoChart, LineIsInTheGrabbedPixelsOnlyWhenThereIsSomethingToDraw) {
    StartOnDraw100();
    EuroPlayWindow* play = OpenChart();
    ASSERT_NE(play, nullptr);
    EXPECT_GT(LinePixels(play), 50);

    Click(NumberToggle(5));
    Click(NumberToggle(12));
    ASSERT_EQ(Text(ids::kNumbersText), QString());
    EXPECT_TRUE(play->Chart()->Points().empty());
    EXPECT_EQ(LinePixels(play), 0);
}

// A stake changed builds a new chart; the one it replaces goes with its points.
TEST_F(SaldoChart, ReplacedChartIsDestroyed) {
    StartOnDraw100();
    EuroPlayWindow* play = OpenChart();
    ASSERT_NE(play, nullptr);
    const QPointer<QChart> first = play->Chart()->chart();
    ASSERT_FALSE(first.isNull());
    AmboStake(*play)->setText(QStringLiteral("3,00"));
    Settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(QPointer<QChart>(play->Chart()->chart()).isNull());
}

// What every player has: a history as the updater writes it (DD/MM/YYYY), converted by the updater
// from 2019 and 2020 of the real archive. From draw 51 of 2019 the bet 6.20.81. on Bari draws its
// line through both years; the legend alone holds a few pixels of the line's colour.
TEST_F(SaldoChart, LineIsDrawnOnAHistoryAsTheUpdaterWritesIt) {
    QUORVELA_REQUIRE_SHARED_DATA();
    std::istringstream official(SharedDataBytes(kEditionAugust1));
    std::string piece;
    for (std::string line; std::getline(official, line);) {
        if (line.starts_with("2019/") || line.starts_with("2020/")) piece += line + '\n';
    }
    const ConvertedHistory converted = ConvertOfficialText(piece);
    ASSERT_TRUE(converted.ok()) << converted.error;
    ASSERT_EQ(converted.history.substr(2, 1), "/");  // "DD/MM/YYYY", the updater's own form
    std::ofstream(home.path() / "storico.txt", std::ios::binary) << converted.history;
    Start();
    Type(ids::kYear, QStringLiteral("2019"));
    Type(ids::kDrawOfYear, QStringLiteral("50"));
    Click(ids::kNextDraw);
    for (const int id : {NumberToggle(6), NumberToggle(20), NumberToggle(81), WheelToggle(kBari)}) Click(id);
    EuroPlayWindow* play = OpenChart();
    ASSERT_NE(play, nullptr);
    const auto played = converted.draws.size() - static_cast<std::size_t>(dialog->CurrentDraw());
    EXPECT_EQ(play->Chart()->Points().size(), played);
    EXPECT_GT(LinePixels(play), 500);
    const auto dateAxis = [&play] {
        return qobject_cast<QDateTimeAxis*>(play->Chart()->chart()->axes(Qt::Horizontal).value(0));
    };
    ASSERT_NE(dateAxis(), nullptr);
    EXPECT_EQ(dateAxis()->min().date().year(), 2019);

    // Ten colpi: the axis names their days in 2019, not days about 1970.
    play->ColpiField()->setText(QStringLiteral("10"));
    Settle();
    ASSERT_EQ(play->Chart()->Points().size(), 10U);
    ASSERT_NE(dateAxis(), nullptr);
    EXPECT_EQ(dateAxis()->min().date().year(), 2019);
    EXPECT_EQ(dateAxis()->max().date().year(), 2019);
    EXPECT_GT(LinePixels(play), 100);
}

TEST_F(SaldoChart, LastDrawShownHasNothingToDraw) {
    StartOnDraw100(100);
    EuroPlayWindow* play = OpenChart();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->Chart()->Points().empty());
    EXPECT_EQ(LinePixels(play), 0);
}

}  // namespace
