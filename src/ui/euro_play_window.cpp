#include "ui/euro_play_window.h"

#include "bets/bet_numbers.h"
#include "dialogkit/controls.h"
#include "play/payout.h"
#include "reports/play_report.h"
#include "text/italian_format.h"
#include "ui/background_job.h"
#include "ui/bet_fields.h"
#include "ui/close_button.h"
#include "ui/compact_table.h"
#include "ui/message_label.h"
#include "ui/quorvela_dlg.h"
#include "ui/recomputation.h"
#include "ui/reloaded_archive.h"
#include "ui/saldo_chart_view.h"
#include "ui/save_file.h"
#include "ui/scrolling_column.h"
#include "ui/stake_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 680;
constexpr int kColpiFieldChars = 12;
constexpr int kSummaryLeastChars = 48;
const QString kNoResult = QStringLiteral("Nessun calcolo: correggere i campi segnati.");
const QString kEuroSign = QStringLiteral(" \u20ac");

// What the figures rest on, from the table itself.
QString RulesNote() {
    QStringList payouts;
    for (std::size_t k = 0; k < kSortCount; ++k) {
        payouts << dk::FromUtf8(kSortNames[k]) + QLatin1Char(' ') +
                       dk::FromUtf8(ItalianMoney(kPayoutPerEuro[k])) + kEuroSign;
    }
    payouts << QStringLiteral("estratto determinato %1 \u20ac, ambetto %2 \u20ac diviso fra le sue coppie")
                   .arg(dk::FromUtf8(ItalianMoney(kDeterminatoPayoutPerEuro)),
                        dk::FromUtf8(ItalianMoney(kAmbettoPayoutPerEuro)));
    return QStringLiteral(
               "Calcolo con premi e ritenuta in vigore oggi, applicati a ogni estrazione: per 1 \u20ac su "
               "una ruota "
               "%1. Ritenuta dell'%2 % su ogni vincita. La posta di ogni sorte \u00e8 divisa fra le "
               "ruote giocate.")
        .arg(payouts.join(QStringLiteral(", ")))
        .arg(kWithholdingPercent);
}

}  // namespace

EuroPlayWindow::EuroPlayWindow(CQuorvelaDlg& owner) : QWidget(&owner, Qt::Window), m_owner(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    resize(kWidth, kHeight);

    auto* fieldsColumn = new QWidget(this);
    auto* fields = new QGridLayout(fieldsColumn);
    fields->setContentsMargins(0, 0, 0, 0);
    m_bet = std::make_unique<BetFields>(*fields, *fieldsColumn);
    m_stakeForm = new StakeForm(this);
    fields->addWidget(m_stakeForm, 2, 0, 1, 3);
    m_colpi = new QLineEdit(QStringLiteral("tutti"), this);
    m_colpi->setAccessibleName(QStringLiteral("Colpi"));
    m_colpi->setPlaceholderText(QStringLiteral("tutti"));
    m_colpi->setMaximumWidth(m_colpi->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kColpiFieldChars);
    m_colpiMessage = MakeMessageLabel(this, QStringLiteral("Messaggio dei colpi"));
    AddFieldRow(*fields, 3, QStringLiteral("&Colpi"), m_colpi, m_colpiMessage);
    fields->setColumnStretch(2, 1);

    auto* note = new QLabel(RulesNote(), this);
    note->setWordWrap(true);
    note->setAccessibleName(QStringLiteral("Regole"));
    m_summary = new QLabel(this);
    m_summary->setAccessibleName(QStringLiteral("Riepilogo"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long line of the summary wraps: the window keeps its width whatever the figures.
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_summary->setMinimumWidth(m_summary->fontMetrics().averageCharWidth() * kSummaryLeastChars);

    m_table = new QTableView(this);
    m_table->setAccessibleName(QStringLiteral("Colpi vincenti"));
    m_table->setModel(&m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    ShowCompactRows(*m_table);
    // Measuring every row of a run of thousands would cost more than the rest of the window: the
    // columns fit the rows in view.
    m_table->horizontalHeader()->setResizeContentsPrecision(0);
    m_chart = new SaldoChartView(this);
    m_chart->setAccessibleName(QStringLiteral("Grafico"));
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_table, QStringLiteral("Colpi vincenti"));
    m_tabs->addTab(m_chart, QStringLiteral("Grafico"));
    FitTableColumns();

    m_saveReport = new QPushButton(QStringLiteral("Salva rapporto..."), this);
    m_saveReport->setAccessibleName(QStringLiteral("Salva rapporto"));
    m_job = new BackgroundJob(this);
    m_recompute = new Recomputation(*m_job, [this] { StartRecompute(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_saveReport);
    buttons->addWidget(m_job, 1);
    buttons->addWidget(MakeCloseButton(*this));

    // The summary beside the fields, so that the table and the chart keep the height.
    auto* top = new QHBoxLayout;
    // Where the screen is short, the fields scroll rather than squeeze their rows.
    top->addWidget(new ScrollingColumn(this, fieldsColumn), 1);
    top->addWidget(m_summary, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(note);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    // A play opens with 1 euro on the least sort worth a player's while: the ambo, or the estratto
    // for a single number.
    const std::size_t numbers = ReadBetNumbers(m_owner.NumbersText().toStdString()).numbers.size();
    m_stakeForm->Field(numbers == 1 ? 1 : 2)->setText(QStringLiteral("1,00"));

    connect(m_stakeForm, &StakeForm::Changed, m_recompute, &Recomputation::AfterTyping);
    connect(m_colpi, &QLineEdit::textChanged, m_recompute, &Recomputation::AfterTyping);
    // The report is of the figures shown, which a job about to end would replace.
    connect(m_job, &BackgroundJob::RunningChanged, this,
            [this](bool running) { m_saveReport->setEnabled(!running && HasResult() && Run().colpi > 0); });
    connect(&m_owner, &CQuorvelaDlg::ArchiveReloaded, this, [this] { AfterReload(); });
    connect(m_job, &BackgroundJob::Cancelled, this, [this] {
        if (!HasResult() && m_summary->text() == CountingText()) m_summary->setText(NotCountedText());
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        FitTableColumns();
        FillChart();
    });
    connect(m_saveReport, &QPushButton::clicked, this, [this] { OnSaveReport(); });
    connect(&m_owner, &CQuorvelaDlg::ShownDrawOrBetChanged, this, [this] { FollowMainWindow(); });
    FollowMainWindow();
}

EuroPlayWindow::~EuroPlayWindow() = default;

// The colpi typed stay whatever the draw shown: a count past the draws left plays those left.
void EuroPlayWindow::FollowMainWindow() {
    m_shownDraw = m_owner.CurrentDraw();
    m_recompute->Soon();
}

bool EuroPlayWindow::WaitUntilIdle() { return m_recompute->WaitUntilIdle(); }

// A run priced over draws the archive no longer holds as they were is not shown, as current or at all.
void EuroPlayWindow::AfterReload() {
    m_recompute->Anew();
    const std::shared_ptr<const DrawArchive> priced = m_shown->draws;
    if (priced == nullptr || ExtendsArchive(m_owner.Draws(), *priced)) return;
    auto cleared = std::make_shared<PlayShown>();
    cleared->form = m_shown->form;
    cleared->form.play.reset();
    Show(std::move(cleared));
    if (m_job->Running()) m_summary->setText(CountingText());
}

void EuroPlayWindow::StartRecompute() {
    const std::string numbersText = m_owner.NumbersText().toStdString();
    const std::string wheelsText = m_owner.WheelsText().toStdString();
    const std::string colpiText = m_colpi->text().toStdString();
    auto shown = std::make_shared<PlayShown>();
    shown->form = ReadPlayForm({numbersText, wheelsText, m_stakeForm->Texts(), colpiText});
    if (!shown->form.play) {
        Show(std::move(shown));
        return;
    }
    // The job reads its own copy: the main window may read storico.txt again while it runs.
    shown->draws = std::make_shared<const DrawArchive>(m_owner.Draws());
    shown->drawCount = m_owner.DrawCount();
    m_job->Start(
        QStringLiteral("Giocata"),
        [shown, shownDraw = m_shownDraw](const LongWork& work) mutable {
            shown->run = EvaluatePlay(*shown->form.play, *shown->draws, shownDraw, shown->drawCount,
                                      shown->form.colpi, work);
            return std::shared_ptr<const PlayShown>(std::move(shown));
        },
        [this](std::shared_ptr<const PlayShown> result) { Show(std::move(result)); });
}

void EuroPlayWindow::Show(std::shared_ptr<const PlayShown> shown) {
    // The table and the chart keep reading what they show until they are given the new figures.
    m_shown = std::move(shown);
    ShowMessages();
    ShowResult();
}

void EuroPlayWindow::ShowMessages() {
    const PlayForm& form = m_shown->form;
    m_bet->Show(form.numbers, form.wheels, form.numbersMessage, form.numbersNote, form.wheelsMessage);
    m_stakeForm->Show(form.stakeFields);
    m_colpiMessage->setText(dk::FromUtf8(form.colpiMessage));
}

void EuroPlayWindow::ShowResult() {
    const bool result = HasResult();
    QStringList summary;
    if (result) {
        for (const std::string& line : PlaySummary(m_shown->run, *m_shown->draws, m_shown->drawCount))
            summary << dk::FromUtf8(line);
    } else {
        summary << kNoResult;
    }
    m_summary->setText(summary.join(u'\n'));
    m_model.SetRun(result ? m_shown : nullptr, m_shown->draws.get(), m_shown->drawCount);
    m_saveReport->setEnabled(result && m_shown->run.colpi > 0);
    m_chartCurrent = false;
    FillChart();
}

void EuroPlayWindow::ShowChart() { m_tabs->setCurrentWidget(m_chart); }

QString EuroPlayWindow::SummaryText() const { return m_summary->text(); }

// A table out of view has no rows in view, and Qt then measures every row of a column it fits to
// its contents: behind the chart the columns keep their widths, and are fitted when the page shows.
void EuroPlayWindow::FitTableColumns() {
    QHeaderView& header = *m_table->horizontalHeader();
    header.setSectionResizeMode(m_tabs->currentWidget() == m_table ? QHeaderView::ResizeToContents
                                                                   : QHeaderView::Interactive);
    // What won takes the room the figures leave.
    header.setSectionResizeMode(kPlayWhatWonColumn, QHeaderView::Stretch);
}

// Thousands of points take longer to lay out than the rest of the window: the chart is drawn only
// while its page is shown.
void EuroPlayWindow::FillChart() {
    if (m_chartCurrent || m_tabs->currentWidget() != m_chart) return;
    m_chartCurrent = true;
    // The tooltips read the figures the chart was drawn from, whatever the window computes later.
    const std::shared_ptr<const PlayShown> shown = m_shown;
    const PlayRun& run = shown->run;
    std::vector<SaldoStep> steps;
    steps.reserve(run.balances.size());
    auto win = run.wins.begin();
    for (std::size_t k = 0; k < run.balances.size(); ++k) {
        const std::int32_t index = run.firstIndex + static_cast<std::int32_t>(k);
        const bool wins = win != run.wins.end() && win->index == index;
        if (wins) ++win;
        steps.push_back({index, run.balances[k], wins});
    }
    const SaldoPoints chart = shown->draws ? SaldoPointsOf(*shown->draws, steps) : SaldoPoints{};
    const QString title = chart.points.empty()
                              ? QString()
                              : QStringLiteral("Saldo in euro dopo ogni colpo: %1, saldo finale %2 \u20ac")
                                    .arg(dk::FromUtf8(CountOf(run.colpi, "colpo", "colpi")),
                                         dk::FromUtf8(ItalianMoney(run.balance)));
    m_chart->Show(title, chart.points, [shown, chart](std::size_t k) {
        const std::size_t colpo = chart.steps[k];
        return ColpoHoverText(chart.points[k].date, colpo + 1, shown->run.balances[colpo]);
    });
}

bool EuroPlayWindow::SaveReport(const QString& path) {
    if (!HasResult()) return false;
    const std::string csv = PlayCsv(*m_shown->form.play, m_shown->run, *m_shown->draws, m_shown->drawCount);
    return SaveReportFile(this, path, csv);
}

void EuroPlayWindow::OnSaveReport() {
    const QString path = AskSavePath(this, QStringLiteral("Salva rapporto"),
                                     QStringLiteral("giocata-in-euro.csv"), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) SaveReport(path);
}
