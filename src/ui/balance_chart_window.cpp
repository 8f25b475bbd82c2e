#include "ui/balance_chart_window.h"

#include "dialogkit/message_box.h"
#include "platform/whole_file.h"
#include "ui/close_button.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCursor>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 600;
constexpr int kDateTicks = 8;
constexpr int kBalanceTicks = 9;
constexpr qreal kLineWidth = 2.0;
constexpr qreal kMarkerSize = 7.0;
constexpr int kYearsForYearLabels = 3;
constexpr int kMostYearTicks = 12;
constexpr double kBalanceMargin = 0.05;
constexpr double kWholeUnitsFrom = 20.0;
const QColor kBalanceColour(0, 90, 200);
const QColor kWinColour(0, 160, 60);
const QColor kZeroColour(128, 128, 128);

QString ScreenText(const std::string& text) { return QString::fromStdString(text); }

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

QString ToolTipOf(const ChartPoint& point) {
    return ScreenText(ItalianDate(point.date) + " \u00b7 " + std::string(CategoryName(point.best)) +
                      " \u00b7 saldo " + ItalianMoney(BalanceCents(point.balance)));
}

}  // namespace

BalanceChartWindow::BalanceChartWindow(const DrawArchive& archive, int currentDraw, int drawCount,
                                       const QString& numbersText, const QString& wheelsText, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_archive(archive),
      m_currentDraw(currentDraw),
      m_drawCount(drawCount),
      m_numbersText(numbersText.toStdString()),
      m_wheelsText(wheelsText.toStdString()),
      m_playedWheelsOnly(new QCheckBox(QStringLiteral("Solo ruote giocate"), this)),
      m_draws(new QSpinBox(this)),
      m_saveImage(new QPushButton(QStringLiteral("Salva immagine..."), this)),
      m_view(new QChartView(this)),
      m_nothing(new QLabel(this)),
      m_summary(new QLabel(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    resize(kWidth, kHeight);

    m_playedWheelsOnly->setAccessibleName(m_playedWheelsOnly->text());
    m_draws->setRange(0, std::max(drawCount - currentDraw, 0));
    m_draws->setSpecialValueText(QStringLiteral("tutti"));
    m_draws->setAccessibleName(QStringLiteral("Colpi"));
    m_saveImage->setAccessibleName(QStringLiteral("Salva immagine"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setAccessibleName(QStringLiteral("Grafico"));
    m_nothing->setAlignment(Qt::AlignCenter);
    m_nothing->setAccessibleName(QStringLiteral("Nulla da disegnare"));
    m_summary->setAccessibleName(QStringLiteral("Riepilogo"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* settings = new QHBoxLayout;
    auto* drawsLabel = new QLabel(QStringLiteral("&Colpi"), this);
    drawsLabel->setBuddy(m_draws);
    settings->addWidget(m_playedWheelsOnly);
    settings->addSpacing(kWidth / 40);
    settings->addWidget(drawsLabel);
    settings->addWidget(m_draws);
    settings->addStretch();
    settings->addWidget(m_saveImage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_nothing, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(MakeCloseButton(*this), 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    connect(m_playedWheelsOnly, &QCheckBox::toggled, this, [this] { Rebuild(); });
    connect(m_draws, &QSpinBox::valueChanged, this, [this] { Rebuild(); });
    connect(m_saveImage, &QPushButton::clicked, this, [this] { OnSaveImage(); });
    Rebuild();
}

void BalanceChartWindow::Rebuild() {
    const ChartSettings settings{m_playedWheelsOnly->isChecked(), m_draws->value()};
    m_figures =
        BuildBalanceChart(m_archive, m_currentDraw, m_drawCount, m_numbersText, m_wheelsText, settings);
    const bool nothing = !m_figures.nothingToDraw.empty();
    m_nothing->setText(ScreenText(m_figures.nothingToDraw));
    m_nothing->setVisible(nothing);
    m_view->setVisible(!nothing);
    m_saveImage->setEnabled(!nothing);
    QStringList summary;
    for (const std::string& line : m_figures.summary) summary << ScreenText(line);
    m_summary->setText(summary.join(u'\n'));
    m_summary->setVisible(!nothing);
    FillChart();
}

// A fresh chart each time. The view lets go of the chart it replaces without deleting it, so the
// old one is deleted here, with its series and axes.
void BalanceChartWindow::FillChart() {
    auto* chart = new QChart;
    QChart* const replaced = m_view->chart();
    m_view->setChart(chart);
    delete replaced;
    if (m_figures.points.empty()) return;
    chart->setTitle(ScreenText(m_figures.title));
    // Axis labels with the decimal comma of the title and the summary.
    chart->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    chart->setLocalizeNumbers(true);

    QList<QPointF> line;
    QList<QPointF> wins;
    line.reserve(static_cast<qsizetype>(m_figures.points.size()));
    for (const ChartPoint& point : m_figures.points) {
        line.append({TimeOf(point.date), point.balance});
        if (point.wins) wins.append(line.back());
    }
    auto* balance = new QLineSeries(chart);
    balance->setName(QStringLiteral("Saldo"));
    balance->setPen(QPen(kBalanceColour, kLineWidth));
    balance->replace(line);
    auto* winners = new QScatterSeries(chart);
    winners->setName(QStringLiteral("Estrazioni vincenti"));
    winners->setColor(kWinColour);
    winners->setBorderColor(kWinColour);
    winners->setMarkerSize(kMarkerSize);
    winners->replace(MarkersToDraw(wins, {line.front().x(), m_figures.minBalance},
                                   {line.back().x(), m_figures.maxBalance}));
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
    const double low = std::min(m_figures.minBalance, 0.0);
    const double high = std::max(m_figures.maxBalance, 0.0);
    const double margin = std::max((high - low) * kBalanceMargin, 1.0);
    balances->setRange(low - margin, high + margin);
    balances->setTickCount(kBalanceTicks);
    // Round steps, so that the zero line falls on a tick.
    balances->applyNiceNumbers();
    balances->setLabelFormat(high - low > kWholeUnitsFrom ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(balances, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(dates);
        series->attachAxis(balances);
    }
    const CalendarDate first = m_figures.points.front().date;
    const CalendarDate last = m_figures.points.back().date;
    if (last.year - first.year >= kYearsForYearLabels) {
        SetYearTicks(*dates, first.year, last.year);
    } else {
        dates->setFormat(QStringLiteral("dd/MM/yyyy"));
        if (line.size() == 1) dates->setRange(dates->min().addDays(-1), dates->max().addDays(1));
    }

    connect(balance, &QLineSeries::hovered, this, &BalanceChartWindow::ShowHover);
    connect(winners, &QScatterSeries::hovered, this, &BalanceChartWindow::ShowHover);
}

QString BalanceChartWindow::HoverText(std::size_t k) const {
    return k < m_figures.points.size() ? ToolTipOf(m_figures.points[k]) : QString();
}

// The draw nearest in time to where the pointer rests on the line.
void BalanceChartWindow::ShowHover(const QPointF& point, bool entering) {
    if (!entering || m_figures.points.empty()) {
        QToolTip::hideText();
        return;
    }
    const auto& points = m_figures.points;
    const auto after = std::lower_bound(points.begin(), points.end(), point.x(),
                                        [](const ChartPoint& p, qreal x) { return TimeOf(p.date) < x; });
    auto nearest = after == points.end() ? after - 1 : after;
    if (after != points.begin() && after != points.end() &&
        std::abs(TimeOf((after - 1)->date) - point.x()) < std::abs(TimeOf(after->date) - point.x())) {
        nearest = after - 1;
    }
    QToolTip::showText(QCursor::pos(), HoverText(static_cast<std::size_t>(nearest - points.begin())), m_view);
}

bool BalanceChartWindow::SaveImage(const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    std::string reason;
    if (!m_view->grab().save(&buffer, "PNG")) {
        reason = "non \u00e8 stato possibile comporre l'immagine PNG del grafico";
    } else if (WriteWholeFile(std::filesystem::path(path.toStdU16String()),
                              std::string_view(png.constData(), static_cast<std::size_t>(png.size())),
                              IfPresent::Replace, reason) == WholeFileResult::Written) {
        return true;
    }
    dk::ShowMessageBox(this, QStringLiteral("L'immagine non \u00e8 stata salvata in %1: %2")
                                 .arg(path, QString::fromStdString(reason)));
    return false;
}

void BalanceChartWindow::OnSaveImage() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salva immagine"),
                                                      QStringLiteral("grafico-del-saldo.png"),
                                                      QStringLiteral("Immagini PNG (*.png)"));
    if (!path.isEmpty()) SaveImage(path);
}

BalanceChartWindow* ShowBalanceChart(QWidget* parent, const DrawArchive& archive, int currentDraw,
                                     int drawCount, const QString& numbersText, const QString& wheelsText) {
    auto* window = new BalanceChartWindow(archive, currentDraw, drawCount, numbersText, wheelsText, parent);
    window->show();
    window->activateWindow();
    return window;
}
