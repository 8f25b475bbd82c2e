#pragma once

#include "archive/draw_date.h"

#include <QPointer>
#include <QString>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <functional>
#include <vector>

// The running saldo drawn over the days of its draws, with the winning draws marked and a dashed
// zero line: the one chart of "Giocata in euro" (also "Grafico del saldo...") and of "Metodi".
// Hovering the line shows what the window says of the nearest draw.
struct SaldoPoint {
    CalendarDate date;  // a real day: a draw whose date does not read stays out of the chart
    double saldo = 0.0;
    bool wins = false;
};

class SaldoChartView : public QChartView {
    Q_OBJECT
public:
    explicit SaldoChartView(QWidget* parent = nullptr);

    // Draws the points anew, in the order given (their dates need not rise); with none the chart
    // shows only a note. The chart it replaces is deleted: the view itself lets go of a replaced
    // chart without deleting it.
    using HoverTextOf = std::function<QString(std::size_t point)>;
    void Show(const QString& title, std::vector<SaldoPoint> points, HoverTextOf hoverText);

    const std::vector<SaldoPoint>& Points() const { return m_points; }
    // What hovering point k shows; empty past the points.
    QString HoverText(std::size_t k) const;
    // The point drawn nearest, on the screen, to a place of the chart given in its own values (time
    // in ms, saldo), as the line reports where it is hovered; the points' count when there is none.
    std::size_t NearestPoint(const QPointF& value) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowHover(const QPointF& point, bool entering);
    void FitBalanceTicks();

    std::vector<SaldoPoint> m_points;
    HoverTextOf m_hoverText;
    QPointer<QValueAxis> m_balanceAxis;  // of the chart shown, which owns it
    double m_low = 0.0;
    double m_high = 0.0;
};
