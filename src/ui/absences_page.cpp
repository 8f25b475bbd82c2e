/*
 * Studies how long a number, or a group for a chosen sort, stays out: a table sets the finished
 * absences by band beside what chance alone would give, and a chart draws the delays. Edits in the
 * fields only call the request callback; counting starts in Follow, which keeps the stretch and
 * goes on to Recount. Recount checks the typed numbers, skips a count equal to the last one
 * started, and hands the work to the background job along with the chance, which Show turns into
 * rows, text and chart. Clear empties the page and forgets the last count.
 */
#include "ui/absences_page.h"

#include "bets/typed_list.h"
#include "dialogkit/controls.h"
#include "methods/method_chance.h"
#include "methods/study_chance.h"
#include "play/payout.h"
#include "stats/group_statistics.h"
#include "stats/wheel_statistics.h"
#include "text/italian_format.h"
#include "ui/background_job.h"
#include "ui/message_label.h"
#include "ui/study_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <utility>

namespace {

// In the order in which Show fills a row's cells; a change to one needs the same change to the
// other.
const QStringList kHeaders = {QStringLiteral("Assenza"), QStringLiteral("Volte"), QStringLiteral("Per caso"),
                              QStringLiteral("Almeno tanto"), QStringLiteral("Per caso, almeno")};
constexpr int kChartWidth = 420;
constexpr int kChartHeight = 160;
constexpr qreal kMarkSize = 9.0;

// The open end is tested first, so its marker never appears as a figure: "4 e oltre", "4" when
// both ends agree, "4-6" otherwise.
QString BandText(const AbsenceBand& band) {
    if (band.to == kOpenEnded) return QStringLiteral("%1 e oltre").arg(band.from);
    if (band.from == band.to) return QString::number(band.from);
    return QStringLiteral("%1-%2").arg(band.from).arg(band.to);
}

// The view owns the chart it shows and gives up the one it showed.
void ReplaceChart(QChartView& view, QChart* chart) {
    // Fetched before setChart, after which the view would answer with the new chart. Deleting the
    // old one takes its series and axes along, as they are its children.
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
}

}  // namespace

AbsencesPage::AbsencesPage(QWidget* parent, BackgroundJob& job, std::function<void()> request)
    : QWidget(parent), m_job(job), m_request(std::move(request)), m_table(kHeaders) {
    auto* layout = new QVBoxLayout(this);
    auto* settings = new QHBoxLayout;
    m_numbers = new QLineEdit(this);
    m_numbers->setAccessibleName(QStringLiteral("Numeri dei ritardi"));
    m_numbers->setPlaceholderText(QStringLiteral("un numero, o i numeri di un gruppo (fino a 20)"));
    m_sort = new QComboBox(this);
    m_sort->setAccessibleName(QStringLiteral("Sorte dei ritardi"));
    // The entries keep the table's order, so Recount can read the sort as the index plus one.
    for (const std::string_view sort : kSortNames) m_sort->addItem(dk::FromUtf8(sort));
    settings->addWidget(BuddyCaption(QStringLiteral("&Numeri:"), m_numbers));
    settings->addWidget(m_numbers, 1);
    settings->addWidget(BuddyCaption(QStringLiteral("Sor&te:"), m_sort));
    settings->addWidget(m_sort);
    layout->addLayout(settings);
    m_message = MakeMessageLabel(this, QStringLiteral("Messaggio dei ritardi"), 1);
    layout->addWidget(m_message);
    auto* present = new QHBoxLayout;
    m_present = new QLabel(this);
    m_present->setAccessibleName(QStringLiteral("Ritardo attuale"));
    present->addWidget(new QLabel(QStringLiteral("Ritardo attuale:")));
    present->addWidget(m_present);
    present->addStretch();
    layout->addLayout(present);

    auto* body = new QHBoxLayout;
    body->addWidget(MakeStudyTable(*this, m_table, QStringLiteral("Ritardi"), [](std::span<const int>) {}),
                    1);
    m_chart = new QChartView(this);
    m_chart->setAccessibleName(QStringLiteral("Grafico dei ritardi"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumSize(kChartWidth, kChartHeight);
    body->addWidget(m_chart, 1);
    layout->addLayout(body, 1);
    m_chance = new QLabel(this);
    m_chance->setAccessibleName(QStringLiteral("Attesa dei ritardi"));
    m_chance->setWordWrap(true);
    layout->addWidget(m_chance);

    // Connected last: the first entry added to the empty combo box changes its index, which would
    // call m_request while the page is still being built.
    connect(m_numbers, &QLineEdit::textChanged, this, [this] { m_request(); });
    connect(m_sort, &QComboBox::currentIndexChanged, this, [this] { m_request(); });
}

QString AbsencesPage::PresentText() const { return m_present->text(); }
QString AbsencesPage::ChanceLine() const { return m_chance->text(); }

// Works through the field: a changed text raises textChanged and so m_request, while the same text
// again does nothing.
void AbsencesPage::Study(const QString& numbers) { m_numbers->setText(numbers); }

void AbsencesPage::Follow(const StudyStretch& stretch) {
    m_stretch = stretch;
    Recount();
}

void AbsencesPage::Clear(const QString& message) {
    m_message->setText(message);
    m_present->clear();
    m_chance->clear();
    m_table.SetRows({});
    ReplaceChart(*m_chart, new QChart);
    // Otherwise the same numbers typed again after an emptied field would match the last count in
    // Recount, and the page would stay blank.
    m_hasCount = false;
}

void AbsencesPage::Recount() {
    if (m_stretch.draws == nullptr || m_stretch.drawCount < 1) {
        Clear(QStringLiteral("Nessuna estrazione in archivio."));
        return;
    }
    const BetNumbers typed = ReadTypedNumbers(m_numbers->text().toStdString());
    const std::vector<int>& numbers = typed.numbers;
    if (numbers.empty() || numbers.size() > static_cast<std::size_t>(kGroupMaxNumbers)) {
        Clear(numbers.empty() ? QStringLiteral("Scrivi un numero, o i numeri di un gruppo.")
                              : QStringLiteral("Un gruppo ha al massimo 20 numeri."));
        return;
    }
    // Set before the test for an unchanged count, since an edit can alter what is left out and
    // still give the same numbers.
    m_message->setText(dk::FromUtf8(LeftOutNote(typed.leftOut)));
    // A group cannot be asked for more hits than it has numbers: two numbers with terno chosen are
    // counted as sort 2.
    const int sort = std::min(m_sort->currentIndex() + 1, static_cast<int>(numbers.size()));
    if (m_hasCount && m_stretch.SameCount(m_counted) && numbers == m_countedNumbers && sort == m_countedSort)
        return;
    m_counted = m_stretch;
    m_countedNumbers = numbers;
    m_countedSort = sort;
    // The job captures copies, so later edits do not change what it counts. The draws are still
    // reached through the pointer and must stay valid until it ends.
    const StudyStretch stretch = m_stretch;
    const int wheels = stretch.wheel == kTutte ? kCityWheelCount : 1;
    // Worked out now and carried by the callback, so Show sets the history against the chance of
    // its own numbers and sort, whatever the fields say by then.
    const double chance = CasePositiveChance(DrawWinChance(static_cast<int>(numbers.size()), sort), wheels);
    // When Start answers false, m_hasCount lets the next Recount try the same count again.
    m_hasCount = m_job.Start(
        QStringLiteral("Ritardi"),
        [stretch, numbers, sort](const LongWork&) {
            return ComputeAbsences(*stretch.draws, stretch.current, stretch.first, stretch.wheel, numbers,
                                   sort);
        },
        [this, chance](const AbsenceHistory& history) { Show(history, chance); });
}

void AbsencesPage::Show(const AbsenceHistory& history, double chance) {
    m_present->setText(QString::fromStdString(CountOf(history.present, "estrazione", "estrazioni")));
    const auto counts = CountByBand(history.closed);
    const std::int32_t longest =
        history.closed.empty() ? 0 : *std::max_element(history.closed.begin(), history.closed.end());
    const auto closed = static_cast<double>(history.closed.size());
    std::vector<StudyTableModel::Row> rows;
    // Starts from all finished absences and loses each band's count after its row: 10 absences
    // with 4 and 3 in the first two bands show 10, 6, then 3. This relies on the bands ascending
    // without gaps.
    std::int32_t atLeast = static_cast<std::int32_t>(history.closed.size());
    for (std::size_t b = 0; b < kAbsenceBands.size(); ++b) {
        const AbsenceBand& band = kAbsenceBands[b];
        // The present delay counts too, so a band reached only by the absence still running gets
        // its row, with no finished ones in it.
        if (band.from > std::max(longest, history.present)) break;
        // The geometric law: an absence of length L or more with chance (1 - p)^L.
        const double fromHere = AbsenceAtLeastChance(chance, band.from);
        // The chance of ending inside the band is that of reaching it less that of outlasting it.
        // With p = 0.5, a band 1-2 gives 0.5 - 0.125 = 0.375, so 80 finished absences would put 30
        // in it. Nothing outlasts the open band.
        const double pastBand = band.to == kOpenEnded ? 0.0 : AbsenceAtLeastChance(chance, band.to + 1);
        StudyTableModel::Row row;
        row.cells = {BandText(band), QString::number(counts[b]), TenthsText(closed * (fromHere - pastBand)),
                     QString::number(atLeast), TenthsText(closed * fromHere)};
        rows.push_back(std::move(row));
        atLeast -= counts[b];
    }
    m_table.SetRows(std::move(rows));
    // The mean wait under the geometric law is 1 / chance: 0.05 gives 20 draws.
    m_chance->setText(
        QStringLiteral("Per puro caso esce in un'estrazione con probabilit\u00e0 %1, e attende in media %2 "
                       "estrazioni: \"Per caso\" \u00e8 quante delle %3 assenze finite durerebbero tanto. Un "
                       "ritardo lungo non rende pi\u00f9 probabile l'uscita alla prossima estrazione.")
            .arg(ChancePercentText(chance), TenthsText(1.0 / chance),
                 QString::fromStdString(GroupedCount(static_cast<std::int64_t>(history.closed.size())))));

    // Built whole before ReplaceChart shows it; series and axes have the chart as parent and are
    // freed with it.
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* line = new QLineSeries(chart);
    auto* marks = new QScatterSeries(chart);
    marks->setMarkerSize(kMarkSize);
    std::size_t longestAt = 0;
    for (std::size_t i = 0; i < history.delays.size(); ++i) {
        line->append(static_cast<qreal>(i + 1), history.delays[i]);
        // Strictly greater, so the first of several equal peaks gets the mark.
        if (history.delays[i] > history.delays[longestAt]) longestAt = i;
    }
    if (!history.delays.empty()) {
        marks->append(static_cast<qreal>(longestAt + 1), history.delays[longestAt]);
        marks->append(static_cast<qreal>(history.delays.size()), history.present);
    }
    chart->addSeries(line);
    chart->addSeries(marks);
    auto* draws = new QValueAxis(chart);
    draws->setTitleText(QStringLiteral("Estrazioni"));
    draws->setLabelFormat(QStringLiteral("%d"));
    // At least 1 to 2, as a single draw or none would leave the axis without a width; the delay
    // axis likewise reaches at least 1.
    draws->setRange(1, std::max<qreal>(2, static_cast<qreal>(history.delays.size())));
    auto* delays = new QValueAxis(chart);
    delays->setTitleText(QStringLiteral("Ritardo"));
    delays->setLabelFormat(QStringLiteral("%d"));
    delays->setRange(0, std::max<qreal>(1, history.delays.empty() ? 1 : history.delays[longestAt]));
    chart->addAxis(draws, Qt::AlignBottom);
    chart->addAxis(delays, Qt::AlignLeft);
    // Both series share the same axes, so the marks sit on the line. They can be attached only
    // once chart holds the series and the axes.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(marks)}) {
        series->attachAxis(draws);
        series->attachAxis(delays);
    }
    ReplaceChart(*m_chart, chart);
}
