#include "ui/saldo_chart_view.h"

#include "dialogkit/controls.h"
#include "text/italian_format.h"

#include <QCursor>
#include <QDateTime>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QSet>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

constexpr int kDateTicks = 8;
constexpr int kBalanceTicks = 9;
constexpr int kFewestTicks = 3;
constexpr int kPixelsPerTick = 40;
constexpr qreal kLineWidth = 2.0;
// A mark's width with its outline: its image fills it whole.
constexpr qreal kMarkerSize = 8.0;
constexpr int kYearsForYearLabels = 3;
constexpr int kMostYearTicks = 12;
constexpr double kBalanceMargin = 0.05;
constexpr double kWholeUnitsFrom = 20.0;
const QColor kBalanceColour(0, 90, 200);
const QColor kWinColour(0, 160, 60);
const QColor kZeroColour(128, 128, 128);
const QString kNothingToDraw = QStringLiteral("Nessuna estrazione da mostrare nel grafico.");
// Noon of the day in UTC, as the date axis takes it: worked out from the day number, since a
// conversion through the local time zone for each of thousands of points would cost more than
// drawing them. The figures give only real days of the years 1 to 9999, which QDate takes.
qreal TimeOf(const CalendarDate& date) {
    constexpr qint64 kUnixEpochJulianDay = 2440588;
    constexpr qint64 kMsPerDay = 24 * 3600 * 1000;
    const qint64 day = QDate(date.year, date.month, date.day).toJulianDay() - kUnixEpochJulianDay;
    return static_cast<qreal>(day * kMsPerDay + kMsPerDay / 2);
}

// The winning draws to mark: one marker for each cell of a grid finer than the screen's pixels, so
// that thousands of overlapping markers of a long evaluation are drawn once each where they show.
QList<QPointF> MarkersToDraw(const QList<QPointF>& wins, const QPointF& low, const QPointF& high) {
    constexpr double kCells = 1024.0;
    const double width = std::max(high.x() - low.x(), 1.0) / kCells;
    const double height = std::max(high.y() - low.y(), 1.0) / kCells;
    QList<QPointF> markers;
    QSet<std::pair<qint64, qint64>> taken;
    for (const QPointF& win : wins) {
        const std::pair<qint64, qint64> cell{static_cast<qint64>((win.x() - low.x()) / width),
                                             static_cast<qint64>((win.y() - low.y()) / height)};
        if (!taken.contains(cell)) {
            taken.insert(cell);
            markers.append(win);
        }
    }
    return markers;
}

// A winning draw's mark, painted as one image wherever it falls: stroking and filling a shape for
// each of the thousands of marks of a long evaluation costs more than the rest of the chart.
QImage WinMarker() {
    const int side = static_cast<int>(std::ceil(kMarkerSize));
    QImage marker(side, side, QImage::Format_ARGB32_Premultiplied);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWinColour);
    painter.drawEllipse(QRectF(0, 0, side, side));
    return marker;
}

// Over years the ticks fall on the first of January, every one, two, five... years, so that each
// label names the year that starts there.
void SetYearTicks(QDateTimeAxis& axis, int firstYear, int lastYear) {
    constexpr std::array<int, 6> kSteps = {1, 2, 5, 10, 20, 50};
    int step = kSteps.back();
    for (const int candidate : kSteps) {
        if ((lastYear - firstYear) / candidate + 2 <= kMostYearTicks) {
            step = candidate;
            break;
        }
    }
    const int from = firstYear / step * step;
    const int to = (lastYear / step + 1) * step;
    // Evenly spaced ticks drift from the first of January by up to a day over leap years; starting
    // from the second keeps every tick within the year it names.
    const auto newYear = [](int year) { return QDateTime(QDate(year, 1, 2), QTime(0, 0)); };
    axis.setFormat(QStringLiteral("yyyy"));
    axis.setRange(newYear(from), newYear(to));
    axis.setTickCount((to - from) / step + 1);
}

}  // namespace

SaldoPoints SaldoPointsOf(const DrawArchive& draws, std::span<const SaldoStep> steps) {
    SaldoPoints chart;
    chart.points.reserve(steps.size());
    chart.steps.reserve(steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const auto date = ReadDrawDate(draws[steps[k].draw].Date());
        if (!date) continue;
        chart.points.push_back({*date, static_cast<double>(steps[k].balance) / kCentsPerEuro, steps[k].wins});
        chart.steps.push_back(k);
    }
    return chart;
}

QString ColpoHoverText(const CalendarDate& date, std::size_t colpo, Cents balance) {
    return QStringLiteral("%1 \u00b7 colpo %2 \u00b7 saldo %3 \u20ac")
        .arg(dk::FromUtf8(ItalianDate(date)))
        .arg(colpo)
        .arg(dk::FromUtf8(ItalianMoney(balance)));
}

SaldoChartView::SaldoChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
}

// A fresh chart each time, the old one deleted with its series and axes.
void SaldoChartView::Show(const QString& title, std::vector<SaldoPoint> points, HoverTextOf hoverText) {
    m_points = std::move(points);
    m_hoverText = std::move(hoverText);
    auto* chart = new QChart;
    if (m_points.empty()) {
        chart->setTitle(kNothingToDraw);
        Replace(chart);
        return;
    }
    chart->setTitle(title);
    // Axis labels with the decimal comma of the title and the summary.
    chart->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    chart->setLocalizeNumbers(true);

    QList<QPointF> line;
    QList<QPointF> wins;
    line.reserve(static_cast<qsizetype>(m_points.size()));
    for (const SaldoPoint& point : m_points) {
        line.append({TimeOf(point.date), point.saldo});
        if (point.wins) wins.append(line.back());
    }
    const auto [lowPoint, highPoint] =
        std::minmax_element(m_points.begin(), m_points.end(),
                            [](const SaldoPoint& a, const SaldoPoint& b) { return a.saldo < b.saldo; });
    const double lowest = lowPoint->saldo;
    const double highest = highPoint->saldo;
    auto* balance = new QLineSeries(chart);
    balance->setName(QStringLiteral("Saldo"));
    balance->setPen(QPen(kBalanceColour, kLineWidth));
    balance->replace(line);
    auto* winners = new QScatterSeries(chart);
    winners->setName(QStringLiteral("Estrazioni vincenti"));
    winners->setColor(kWinColour);
    winners->setBorderColor(kWinColour);
    winners->setMarkerSize(kMarkerSize);
    winners->setLightMarker(WinMarker());
    winners->replace(MarkersToDraw(wins, {line.front().x(), lowest}, {line.back().x(), highest}));
    auto* zero = new QLineSeries(chart);
    zero->setPen(QPen(kZeroColour, 1.0, Qt::DashLine));
    zero->append(line.front().x(), 0.0);
    zero->append(line.back().x(), 0.0);
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{zero, winners, balance}) {
        chart->addSeries(series);
    }
    chart->legend()->markers(zero).front()->setVisible(false);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* dates = new QDateTimeAxis(chart);
    dates->setTickCount(kDateTicks);
    auto* balances = new QValueAxis(chart);
    m_balanceAxis = balances;
    m_low = std::min(lowest, 0.0);
    m_high = std::max(highest, 0.0);
    FitBalanceTicks();
    balances->setLabelFormat(m_high - m_low > kWholeUnitsFrom ? QStringLiteral("%.0f")
                                                              : QStringLiteral("%.2f"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(balances, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(dates);
        series->attachAxis(balances);
    }
    // The axis spans the points' own days, whatever their order; a single day gets one on each side.
    const auto [firstPoint, lastPoint] =
        std::minmax_element(m_points.begin(), m_points.end(), [](const SaldoPoint& a, const SaldoPoint& b) {
            return std::tie(a.date.year, a.date.month, a.date.day) <
                   std::tie(b.date.year, b.date.month, b.date.day);
        });
    const CalendarDate first = firstPoint->date;
    const CalendarDate last = lastPoint->date;
    if (last.year - first.year >= kYearsForYearLabels) {
        SetYearTicks(*dates, first.year, last.year);
    } else {
        const QDate from(first.year, first.month, first.day);
        const QDate to(last.year, last.month, last.day);
        const int padding = from == to ? 1 : 0;
        dates->setFormat(QStringLiteral("dd/MM/yyyy"));
        dates->setRange(QDateTime(from.addDays(-padding), QTime(0, 0), Qt::UTC),
                        QDateTime(to.addDays(padding), QTime(23, 59), Qt::UTC));
    }

    connect(balance, &QLineSeries::hovered, this, &SaldoChartView::ShowHover);
    connect(winners, &QScatterSeries::hovered, this, &SaldoChartView::ShowHover);
    Replace(chart);
}

// The chart is put on the screen whole: a chart on show lays out every point again at each of
// its series, axes and ranges set.
void SaldoChartView::Replace(QChart* chart) {
    QChart* const replaced = this->chart();
    setChart(chart);
    delete replaced;
}

// As many ticks as the height has room for: labels closer than a line of text are cut to "...".
void SaldoChartView::FitBalanceTicks() {
    if (m_balanceAxis.isNull()) return;
    const double margin = std::max((m_high - m_low) * kBalanceMargin, 1.0);
    m_balanceAxis->setRange(m_low - margin, m_high + margin);
    m_balanceAxis->setTickCount(std::clamp(height() / kPixelsPerTick, kFewestTicks, kBalanceTicks));
    // Round steps, so that the zero line falls on a tick.
    m_balanceAxis->applyNiceNumbers();
}

void SaldoChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    FitBalanceTicks();
}

QString SaldoChartView::HoverText(std::size_t k) const {
    return k < m_points.size() && m_hoverText ? m_hoverText(k) : QString();
}

// Looked up by position, not by date: a history with a date out of order still shows the draw
// under the pointer.
std::size_t SaldoChartView::NearestPoint(const QPointF& value) const {
    QChart* const shown = chart();
    if (m_points.empty() || shown == nullptr || shown->series().isEmpty()) return m_points.size();
    QAbstractSeries* const series = shown->series().front();
    const QPointF target = shown->mapToPosition(value, series);
    std::size_t nearest = 0;
    qreal best = std::numeric_limits<qreal>::max();
    for (std::size_t k = 0; k < m_points.size(); ++k) {
        const QPointF at = shown->mapToPosition({TimeOf(m_points[k].date), m_points[k].saldo}, series);
        const qreal distance = QLineF(at, target).length();
        if (distance < best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

void SaldoChartView::ShowHover(const QPointF& point, bool entering) {
    if (!entering || m_points.empty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), HoverText(NearestPoint(point)), this);
}
