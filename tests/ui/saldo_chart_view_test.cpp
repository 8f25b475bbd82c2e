#include "ui/saldo_chart_view.h"

#include <QApplication>
#include <QDateTime>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>

#include <gtest/gtest.h>

#include <array>
#include <string_view>

// The one saldo chart on its own, offscreen, at a laptop's size.
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 400;

qreal TimeAtNoon(int year, int month, int day) {
    return static_cast<qreal>(QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
}

class SaldoChartPoints : public testing::Test {
protected:
    void ShowPoints(std::vector<SaldoPoint> points) {
        view.resize(kWidth, kHeight);
        view.show();
        view.Show(QStringLiteral("Saldo"), std::move(points),
                  [](std::size_t k) { return QStringLiteral("punto %1").arg(k); });
        QApplication::processEvents();
    }

    QDateTimeAxis* DateAxis() const {
        const QList<QAbstractAxis*> axes = view.chart()->axes(Qt::Horizontal);
        return axes.isEmpty() ? nullptr : qobject_cast<QDateTimeAxis*>(axes.front());
    }

    SaldoChartView view;
};

// A history with a date out of order: the line goes back to 11/01 at its third point, and the
// pointer resting there names that point, not the one whose date would follow in order.
TEST_F(SaldoChartPoints, APointIsFoundByItsPlaceEvenWithADateOutOfOrder) {
    ShowPoints({{{2020, 1, 10}, 0.0, false},
                {{2020, 1, 12}, -20.0, false},
                {{2020, 1, 11}, 50.0, true},
                {{2020, 1, 13}, 10.0, false}});
    EXPECT_EQ(view.NearestPoint({TimeAtNoon(2020, 1, 11), 50.0}), 2U);
    EXPECT_EQ(view.NearestPoint({TimeAtNoon(2020, 1, 12), -19.0}), 1U);
    EXPECT_EQ(view.HoverText(view.NearestPoint({TimeAtNoon(2020, 1, 11), 49.0})), QStringLiteral("punto 2"));
    // The axis spans the earliest and the latest day, not the first and the last point.
    ASSERT_NE(DateAxis(), nullptr);
    EXPECT_EQ(DateAxis()->min().date(), QDate(2020, 1, 10));
    EXPECT_EQ(DateAxis()->max().date(), QDate(2020, 1, 13));
}

// One point is one day, with a day on each side: never the start of the clock in 1970.
TEST_F(SaldoChartPoints, OnePointShowsItsOwnDay) {
    ShowPoints({{{2019, 3, 15}, -1.5, false}});
    ASSERT_NE(DateAxis(), nullptr);
    EXPECT_EQ(DateAxis()->min().date(), QDate(2019, 3, 14));
    EXPECT_EQ(DateAxis()->max().date(), QDate(2019, 3, 16));
    EXPECT_EQ(view.NearestPoint({TimeAtNoon(2019, 3, 20), 0.0}), 0U);
}

TEST_F(SaldoChartPoints, NoPointShowsANoteAndNoAxis) {
    ShowPoints({});
    EXPECT_EQ(view.chart()->title(), QStringLiteral("Nessuna estrazione da mostrare nel grafico."));
    EXPECT_TRUE(view.chart()->axes().isEmpty());
    EXPECT_TRUE(view.chart()->series().isEmpty());
    EXPECT_EQ(view.NearestPoint({0.0, 0.0}), 0U);
}

// Four draws as the history may hold them: the updater's form, the official form, a date that does
// not read, and the updater's form again.
DrawArchive FourDraws() {
    DrawArchive draws;
    constexpr std::array<std::string_view, 4> kDates = {"15/03/2019", "2019/03/16", "31/02/2019",
                                                        "19/03/2019"};
    for (std::size_t k = 0; k < kDates.size(); ++k)
        draws.SlotForWriting(static_cast<int>(k) + 1).SetDate(kDates[k]);
    return draws;
}

// The draw whose date does not read leaves no point, and the points after it still know their
// step: hovering the last point names colpo 4, not 3.
TEST(SaldoPointsOf, LeavesOutADateThatDoesNotReadAndKeepsEachPointsStep) {
    const std::vector<SaldoStep> steps = {
        {1, 150, false}, {2, -50, true}, {3, 999, true}, {4, -123450, false}};
    const SaldoPoints chart = SaldoPointsOf(FourDraws(), steps);
    ASSERT_EQ(chart.points.size(), 3U);
    EXPECT_EQ(chart.steps, (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(chart.points[0].date, (CalendarDate{2019, 3, 15}));
    EXPECT_EQ(chart.points[1].date, (CalendarDate{2019, 3, 16}));
    EXPECT_EQ(chart.points[2].date, (CalendarDate{2019, 3, 19}));
    EXPECT_DOUBLE_EQ(chart.points[0].saldo, 1.5);
    EXPECT_DOUBLE_EQ(chart.points[1].saldo, -0.5);
    EXPECT_DOUBLE_EQ(chart.points[2].saldo, -1234.5);
    EXPECT_FALSE(chart.points[0].wins);
    EXPECT_TRUE(chart.points[1].wins);
    EXPECT_FALSE(chart.points[2].wins);
    EXPECT_EQ(ColpoHoverText(chart.points[2].date, chart.steps[2] + 1, steps[chart.steps[2]].balance),
              QStringLiteral("19/03/2019 \u00b7 colpo 4 \u00b7 saldo -1.234,50 \u20ac"));
}

// A ciclo's steps need not follow the draws' order; a step at the same draw twice is two points.
TEST(SaldoPointsOf, KeepsTheStepsOrderAndTheirRepeats) {
    const std::vector<SaldoStep> steps = {{4, 0, false}, {1, 5, true}, {1, 10, false}};
    const SaldoPoints chart = SaldoPointsOf(FourDraws(), steps);
    ASSERT_EQ(chart.points.size(), 3U);
    EXPECT_EQ(chart.steps, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(chart.points[0].date, (CalendarDate{2019, 3, 19}));
    EXPECT_EQ(chart.points[1].date, chart.points[2].date);
    EXPECT_DOUBLE_EQ(chart.points[2].saldo, 0.1);
    EXPECT_TRUE(SaldoPointsOf(FourDraws(), {}).points.empty());
}

}  // namespace
