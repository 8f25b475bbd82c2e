#pragma once

#include "archive/draw_archive.h"
#include "archive/draw_date.h"
#include "play/payout.h"

#include <QPointer>
#include <QString>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// The running saldo drawn over the days of its draws, with the winning draws marked and a dashed
// zero line: the one chart of "Giocata in euro" (also "Grafico del saldo...") and of "Metodi".
// Hovering the line shows what the window says of the nearest draw.
struct SaldoPoint {
    CalendarDate date;  // a real day: a draw whose date does not read stays out of the chart
    double saldo = 0.0;
    bool wins = false;
};

// One colpo or ciclo of a running saldo: the draw it ends at, the saldo after it and whether it won.
struct SaldoStep {
    std::int32_t draw = 0;
    Cents balance = 0;
    bool wins = false;
};

// The chart's points of a run's steps, in their order, and for each point the step it stands for:
// a step whose draw's date does not read has no place on the time axis and is left out.
struct SaldoPoints {
    std::vector<SaldoPoint> points;
    std::vector<std::size_t> steps;
};
SaldoPoints SaldoPointsOf(const DrawArchive& draws, std::span<const SaldoStep> steps);

// What hovering a colpo shows: "20/04/2019 · colpo 3 · saldo 12,50 €".
QString ColpoHoverText(const CalendarDate& date, std::size_t colpo, Cents balance);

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
    void Replace(QChart* chart);
    void ShowHover(const QPointF& point, bool entering);
    void FitBalanceTicks();

    std::vector<SaldoPoint> m_points;
    HoverTextOf m_hoverText;
    QPointer<QValueAxis> m_balanceAxis;  // of the chart shown, which owns it
    double m_low = 0.0;
    double m_high = 0.0;
};
