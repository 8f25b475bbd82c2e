#include "ui/saldo_chart_view.h"

#include <QApplication>
#include <QDateTime>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>

#include <gtest/gtest.h>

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

}  // namespace
