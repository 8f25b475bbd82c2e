#include "main_window_fixture.h"

#include "text/italian_format.h"
#include "ui/balance_chart_window.h"
#include "updater/core/history_text.h"

#include "shared_data.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>

#include <fstream>
#include <sstream>
#include <string>

// "Grafico del saldo..." from both context menus, on the worked example with two numbers laid out
// on a history of valid dates: draw 100 is number 4 of 2021 (22/01/2021), draws 101 to 104 follow.
namespace {

using ids::kReport;
using ids::kVincite;
constexpr int kChartCommand = ids::kBalanceChartCommand;
constexpr int kBari = 0, kNapoli = 5, kRoma = 7;
const QColor kLineColour(0, 90, 200);

class BalanceChartTest : public MainWindowTest {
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
    }

    // Chooses an item of the report field's context menu by its text.
    void ChooseInReportMenu(const QString& text) {
        const std::unique_ptr<QMenu> menu = dialog->CreateControlMenu(kReport);
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                Settle();
                return;
            }
        }
        ADD_FAILURE() << "no item " << text.toStdString();
    }

    BalanceChartWindow* Chart() const { return dialog->findChild<BalanceChartWindow*>(); }

    // "Grafico del saldo..." from the window menu, for the bet on the screen.
    BalanceChartWindow* OpenChart() {
        dialog->DispatchSysCommand(kChartCommand);
        Settle();
        return Chart();
    }

    // How many pixels of the window have the colour of the balance line.
    static int LinePixels(QWidget* window) {
        const QImage image = window->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == kLineColour ? 1 : 0;
        }
        return count;
    }
};

TEST_F(BalanceChartTest, BothMenusOfferTheirItems) {
    StartOnDraw100();
    const auto& windowMenu = dialog->windowMenuItems();
    EXPECT_TRUE(std::any_of(windowMenu.begin(), windowMenu.end(), [](const auto& item) {
        return item.first == kChartCommand && item.second == QStringLiteral("&Grafico del saldo...");
    }));
    const std::unique_ptr<QMenu> menu = dialog->CreateControlMenu(kReport);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    ASSERT_GE(texts.size(), 3);
    // The field's own items (copy, select all) stay first.
    EXPECT_EQ(texts.mid(texts.size() - 2),
              (QStringList{QStringLiteral("&Grafico del saldo..."), QStringLiteral("&Salva rapporto...")}));
    EXPECT_GT(texts.size(), 3);
}

TEST_F(BalanceChartTest, ReportMenuOpensAModelessChartOfTheBetOnTheScreen) {
    StartOnDraw100();
    Click(NumberToggle(5));
    Click(NumberToggle(12));
    ChooseInReportMenu(QStringLiteral("&Grafico del saldo..."));
    BalanceChartWindow* chart = Chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->isModal());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Grafico del saldo"));
    EXPECT_EQ(chart->Figures().title,
              "5.12. dal concorso 4 del 2021 (22/01/2021): 4 estrazioni, saldo finale 38,00");
    EXPECT_EQ(chart->Figures().points.size(), 4U);
    EXPECT_EQ(chart->HoverText(1), QStringLiteral("08/02/2021 \u00b7 AMBO \u00b7 saldo 42,00"));
    EXPECT_EQ(chart->HoverText(0), QStringLiteral("01/02/2021 \u00b7 NESSUNA VINCITA \u00b7 saldo -2,00"));
    QStringList labels;
    for (QLabel* label : chart->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(
        labels.contains(QStringLiteral("Estrazioni giocate: 4 (vincenti: 1)\n"
                                       "Spesa: 8,00   Vinto: 46,00   Saldo finale: 38,00\n"
                                       "Ruote: tutte")))
        << labels.join(u'|').toStdString();
    // The chart leaves the report field alone.
    EXPECT_EQ(Text(kReport), QString());
    // The main window still takes clicks while the chart is open.
    Click(kVincite);
    EXPECT_EQ(Text(kReport), QStringLiteral("42.00 - AMBO dopo 2 estrazioni.. BA NA \n"
                                            "40.00 - ESTRATTO dopo 3 estrazioni.. RO \n"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BalanceChartTest, SettingsChangeTheChartOnly) {
    StartOnDraw100();
    Click(NumberToggle(5));
    Click(NumberToggle(12));
    Click(WheelToggle(kRoma));
    Click(kVincite);
    const QString report = Text(kReport);
    BalanceChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_DOUBLE_EQ(chart->Figures().finalBalance, 38.0);
    chart->findChild<QCheckBox*>()->setChecked(true);
    EXPECT_DOUBLE_EQ(chart->Figures().finalBalance, -8.0);
    chart->findChild<QSpinBox*>()->setValue(2);
    EXPECT_EQ(chart->Figures().points.size(), 2U);
    EXPECT_EQ(chart->Figures().title.substr(chart->Figures().title.find(':')),
              ": 2 estrazioni, saldo finale -4,00");
    EXPECT_EQ(Text(kReport), report);
}

// The line is drawn in its own colour; with nothing to draw no line appears and the window says why.
TEST_F(BalanceChartTest, LineIsInTheGrabbedPixelsOnlyWhenThereIsSomethingToDraw) {
    StartOnDraw100();
    Click(NumberToggle(5));
    Click(NumberToggle(12));
    BalanceChartWindow* drawn = OpenChart();
    ASSERT_NE(drawn, nullptr);
    EXPECT_GT(LinePixels(drawn), 50);
    drawn->close();
    Settle();

    Click(NumberToggle(5));
    Click(NumberToggle(12));
    ASSERT_EQ(Text(ids::kNumbersText), QString());
    BalanceChartWindow* empty = OpenChart();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(LinePixels(empty), 0);
    EXPECT_FALSE(empty->findChild<QChartView*>()->isVisible());
    QStringList shown;
    for (QLabel* label : empty->findChildren<QLabel*>()) {
        if (label->isVisible()) shown << label->text();
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("La giocata non ha numeri: non c'\u00e8 nulla da disegnare.")))
        << shown.join(u'|').toStdString();
}

// Every setting changed builds a new chart; the one it replaces goes with its points.
TEST_F(BalanceChartTest, ReplacedChartIsDestroyed) {
    StartOnDraw100();
    Click(NumberToggle(5));
    ASSERT_NE(OpenChart(), nullptr);
    auto* view = Chart()->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    const QPointer<QChart> first = view->chart();
    ASSERT_FALSE(first.isNull());
    Chart()->findChild<QCheckBox*>()->setChecked(true);
    EXPECT_TRUE(first.isNull());
    const QPointer<QChart> second = view->chart();
    ASSERT_FALSE(second.isNull());
    Chart()->findChild<QSpinBox*>()->setValue(3);
    EXPECT_TRUE(second.isNull());
    EXPECT_FALSE(QPointer<QChart>(view->chart()).isNull());
}

// What every player has: a history as the updater writes it (DD/MM/YYYY), converted by the updater
// from 2019 and 2020 of the real archive. From draw 51 of 2019 the bet 6.20.81. draws its line
// through both years; the legend alone holds a few pixels of the line's colour.
TEST_F(BalanceChartTest, LineIsDrawnOnAHistoryAsTheUpdaterWritesIt) {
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
    for (const int n : {6, 20, 81}) Click(NumberToggle(n));
    BalanceChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    const auto played = converted.draws.size() - static_cast<std::size_t>(dialog->CurrentDraw());
    EXPECT_EQ(chart->Figures().points.size(), played);
    EXPECT_EQ(chart->Figures().undated, 0);
    EXPECT_GT(LinePixels(chart), 500);
    const auto* dates =
        qobject_cast<QDateTimeAxis*>(chart->findChild<QChartView*>()->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(dates, nullptr);
    EXPECT_EQ(dates->min().date().year(), 2019);

    // Ten draws: the axis names their days in 2019, not days about 1970.
    chart->findChild<QSpinBox*>()->setValue(10);
    const auto* tenDates =
        qobject_cast<QDateTimeAxis*>(chart->findChild<QChartView*>()->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(tenDates, nullptr);
    EXPECT_EQ(tenDates->min().date().year(), 2019);
    EXPECT_EQ(tenDates->max().date().year(), 2019);
    EXPECT_GT(LinePixels(chart), 500);
}

TEST_F(BalanceChartTest, LastDrawShownHasNothingToDraw) {
    StartOnDraw100(100);
    Click(NumberToggle(5));
    ASSERT_NE(OpenChart(), nullptr);
    EXPECT_EQ(Chart()->Figures().nothingToDraw,
              "Nessuna estrazione segue quella mostrata: non c'\u00e8 nulla da disegnare.");
    EXPECT_EQ(LinePixels(Chart()), 0);
}

// "Chiudi" and Esc both close the window.
TEST_F(BalanceChartTest, ChiudiAndEscapeClose) {
    StartOnDraw100();
    Click(NumberToggle(5));
    for (const bool escape : {false, true}) {
        QPointer<BalanceChartWindow> chart = OpenChart();
        ASSERT_FALSE(chart.isNull());
        if (escape) {
            chart->findChild<QSpinBox*>()->setFocus();
            QTest::keyClick(chart->findChild<QSpinBox*>(), Qt::Key_Escape);
        } else {
            QAbstractButton* close = ChiudiButton(*chart);
            ASSERT_NE(close, nullptr);
            close->click();
        }
        Settle();
        EXPECT_TRUE(chart.isNull()) << (escape ? "Esc" : "Chiudi");
    }
}

// A chart that cannot be made into a PNG says so, and no file is written.
TEST_F(BalanceChartTest, ImageThatCannotBeMadeIsReported) {
    StartOnDraw100();
    Click(NumberToggle(5));
    ASSERT_NE(OpenChart(), nullptr);
    // A view of no size grabs an empty picture, which no PNG writer takes.
    auto* view = Chart()->findChild<QChartView*>();
    view->chart()->setMinimumSize(0, 0);  // the view keeps at least the size its chart asks
    view->setFixedSize(0, 0);
    Chart()->layout()->activate();
    ASSERT_TRUE(view->grab().isNull()) << view->width() << "x" << view->height();
    const QString path = ToQString(cwd / "grafico.png");
    EXPECT_FALSE(Chart()->SaveImage(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts.front().startsWith(QStringLiteral("L'immagine non \u00e8 stata salvata in ")))
        << messages.texts.front().toStdString();
}

TEST_F(BalanceChartTest, ImageIsSavedAsPng) {
    StartOnDraw100();
    Click(NumberToggle(5));
    ASSERT_NE(OpenChart(), nullptr);
    const QString path = ToQString(cwd / "grafico.png");
    ASSERT_TRUE(Chart()->SaveImage(path));
    QImage image;
    ASSERT_TRUE(image.load(path, "PNG"));
    EXPECT_GT(image.width(), 100);
    EXPECT_FALSE(Chart()->SaveImage(ToQString(cwd / "grafico.png" / "sotto.png")));
    EXPECT_EQ(messages.texts.size(), 1);
}

}  // namespace
