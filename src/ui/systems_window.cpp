#include "ui/systems_window.h"

#include "bets/typed_list.h"
#include "dialogkit/controls.h"
#include "platform/text_line_end.h"
#include "play/play_form.h"
#include "play/played_wheels.h"
#include "reports/conditioned_report.h"
#include "reports/system_report.h"
#include "reports/system_slips.h"
#include "text/italian_format.h"
#include "ui/background_job.h"
#include "ui/close_button.h"
#include "ui/compact_table.h"
#include "ui/message_label.h"
#include "ui/print_sheet.h"
#include "ui/quorvela_dlg.h"
#include "ui/recomputation.h"
#include "ui/saldo_chart_view.h"
#include "ui/save_file.h"
#include "ui/scrolling_column.h"
#include "ui/stake_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <set>

namespace {

constexpr int kWidth = 1340;
constexpr int kHeight = 680;
constexpr int kColpiFieldChars = 12;
constexpr int kColumnsFieldChars = 34;
// A stake or the wheels are priced once the player stops typing, as in the other windows, not at
// every key: a system of many columns takes a moment to price.
constexpr int kPriceAfterTypingMs = Recomputation::kTypingPauseMs;
// Wide ranges, so that a count out of place gets the development's own message, not a silent clamp.
constexpr int kMostTyped = 90;
const QString kPressDevelop = QStringLiteral("Premere \"Sviluppa\" per costruire il sistema.");

QString Lines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << dk::FromUtf8(line);
    return texts.join(u'\n');
}

QLabel* FigureLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setAccessibleName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(name);
    return button;
}

}  // namespace

SystemsWindow::SystemsWindow(CQuorvelaDlg& owner) : QWidget(&owner, Qt::Window), m_owner(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    resize(kWidth, kHeight);

    auto* fields = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& caption, QWidget* field, QWidget* message) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1,
                          qobject_cast<QLineEdit*>(field) != nullptr ? Qt::Alignment() : Qt::AlignLeft);
        // A message goes under its field, so that the fields keep the width of a long massa.
        if (message != nullptr) fields->addWidget(message, ++row, 1);
        ++row;
    };
    m_massa = new QLineEdit(m_owner.NumbersText(), this);
    m_massa->setAccessibleName(QStringLiteral("Massa"));
    m_massaMessage = MakeMessageLabel(this, QStringLiteral("Messaggio della massa"));
    addRow(QStringLiteral("&Massa"), m_massa, m_massaMessage);
    m_k = new QSpinBox(this);
    m_k->setAccessibleName(QStringLiteral("Colonne di"));
    m_k->setRange(1, kMostTyped);
    m_k->setValue(kLeastColumnNumbers);
    addRow(QStringLiteral("&Colonne di"), m_k, nullptr);
    m_kind = new QComboBox(this);
    m_kind->setAccessibleName(QStringLiteral("Tipo"));
    m_kind->addItems({QStringLiteral("Integrale"), QStringLiteral("Ridotto")});
    addRow(QStringLiteral("Ti&po"), m_kind, nullptr);
    m_sort = new QComboBox(this);
    m_sort->setAccessibleName(QStringLiteral("Garanzia"));
    for (int sort = kLeastGuaranteedSort; sort <= kMostDrawnOnWheel; ++sort)
        m_sort->addItem(dk::FromUtf8(SortName(sort)));
    m_drawn = new QSpinBox(this);
    m_drawn->setAccessibleName(QStringLiteral("Se escono"));
    m_drawn->setRange(1, kMostTyped);
    m_drawn->setValue(kLeastGuaranteedSort + 1);
    auto* guarantee = new QHBoxLayout;
    guarantee->addWidget(m_sort);
    auto* drawnLabel = new QLabel(QStringLiteral("se esco&no"), this);
    drawnLabel->setBuddy(m_drawn);
    guarantee->addWidget(drawnLabel);
    guarantee->addWidget(m_drawn);
    guarantee->addStretch();
    auto* guaranteeLabel = new QLabel(QStringLiteral("Garan&zia"), this);
    guaranteeLabel->setBuddy(m_sort);
    fields->addWidget(guaranteeLabel, row, 0);
    fields->addLayout(guarantee, row++, 1);
    AddConditionFields(*fields, row);
    m_wheels = new QLineEdit(m_owner.WheelsText(), this);
    m_wheels->setAccessibleName(QStringLiteral("Ruote"));
    m_wheelsMessage = MakeMessageLabel(this, QStringLiteral("Messaggio delle ruote"));
    addRow(QStringLiteral("R&uote"), m_wheels, m_wheelsMessage);
    m_stakeForm = new StakeForm(this);
    fields->addWidget(m_stakeForm, row++, 0, 1, 2);
    m_colpi = new QLineEdit(QStringLiteral("tutti"), this);
    m_colpi->setAccessibleName(QStringLiteral("Colpi"));
    m_colpi->setPlaceholderText(QStringLiteral("tutti"));
    m_colpi->setMaximumWidth(m_colpi->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kColpiFieldChars);
    m_colpiMessage = MakeMessageLabel(this, QStringLiteral("Messaggio dei colpi"));
    addRow(QStringLiteral("C&olpi"), m_colpi, m_colpiMessage);
    fields->setColumnStretch(1, 1);

    m_develop = Button(this, QStringLiteral("&Sviluppa"), QStringLiteral("Sviluppa"));
    m_improve = Button(this, QStringLiteral("Mi&gliora"), QStringLiteral("Migliora"));
    m_saveColumns = Button(this, QStringLiteral("Salva co&lonne..."), QStringLiteral("Salva colonne"));
    m_playHistory = Button(this, QStringLiteral("&Verifica storica"), QStringLiteral("Verifica storica"));
    m_saveReport = Button(this, QStringLiteral("Salva &rapporto..."), QStringLiteral("Salva rapporto"));
    m_print = Button(this, QStringLiteral("Stampa..."), QStringLiteral("Stampa"));
    m_savePdf = Button(this, QStringLiteral("Salva PD&F..."), QStringLiteral("Salva PDF"));
    auto* systemButtons = new QHBoxLayout;
    for (QPushButton* button : {m_develop, m_improve, m_saveColumns, m_playHistory})
        systemButtons->addWidget(button);
    systemButtons->addStretch();

    m_message = MakeMessageLabel(this, QStringLiteral("Messaggio del sistema"));
    m_summary = FigureLabel(this, QStringLiteral("Sistema"));
    m_guarantee = FigureLabel(this, QStringLiteral("Garanzia in euro"));
    m_columns = new QPlainTextEdit(this);
    m_columns->setAccessibleName(QStringLiteral("Colonne"));
    m_columns->setReadOnly(true);
    m_columns->setMaximumWidth(m_columns->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                               kColumnsFieldChars);

    // The fields keep the left the whole height; what the buttons make takes turns on the right, so
    // no state of the window is taller than a laptop's screen or squeezes a field.
    // Where the screen is short, the fields scroll rather than squeeze their rows; the buttons stay
    // in view under them.
    auto* fieldsColumn = new QWidget(this);
    fieldsColumn->setLayout(fields);
    fields->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(new ScrollingColumn(this, fieldsColumn));
    left->addLayout(systemButtons);
    left->addStretch();
    auto* systemPage = new QWidget(this);
    auto* figures = new QVBoxLayout;
    figures->addWidget(m_summary);
    figures->addWidget(m_guarantee);
    figures->addStretch();
    auto* systemColumns = new QHBoxLayout;
    systemColumns->addLayout(figures, 2);
    systemColumns->addWidget(m_columns, 1);
    // The edits of the columns go under them, the whole page wide.
    auto* systemSide = new QVBoxLayout(systemPage);
    systemSide->addLayout(systemColumns, 1);
    systemSide->addWidget(MakeEditRow());

    m_historySummary = FigureLabel(this, QStringLiteral("Riepilogo"));
    m_wins = new QTableWidget(0, static_cast<int>(kSystemWinColumns.size()), this);
    m_wins->setAccessibleName(QStringLiteral("Colpi vincenti"));
    QStringList headers;
    for (const std::string_view header : kSystemWinColumns) headers << dk::FromUtf8(header);
    m_wins->setHorizontalHeaderLabels(headers);
    m_wins->setSelectionBehavior(QAbstractItemView::SelectRows);
    ShowCompactRows(*m_wins);
    m_wins->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_wins->horizontalHeader()->setStretchLastSection(true);
    m_historyPage = new QWidget(this);
    auto* history = new QVBoxLayout(m_historyPage);
    history->addWidget(m_historySummary);
    history->addWidget(m_wins, 1);
    m_chart = new SaldoChartView(this);
    m_chart->setAccessibleName(QStringLiteral("Grafico"));
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(systemPage, QStringLiteral("Sistema"));
    m_tabs->addTab(m_historyPage, QStringLiteral("Verifica storica"));
    m_tabs->addTab(m_chart, QStringLiteral("Grafico"));
    AddMissedPage();
    auto* right = new QVBoxLayout;
    right->addWidget(m_message);
    right->addWidget(m_tabs, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addLayout(right, 3);

    m_job = new BackgroundJob(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_saveReport);
    buttons->addWidget(m_print);
    buttons->addWidget(m_savePdf);
    buttons->addWidget(m_job, 1);
    buttons->addWidget(MakeCloseButton(*this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // The stakes are a column's: each column opens with 1 euro on the ambo.
    m_stakeForm->Field(kLeastGuaranteedSort)->setText(QStringLiteral("1,00"));

    const auto forgetSystem = [this] { Show({}); };
    connect(m_massa, &QLineEdit::textChanged, this, forgetSystem);
    // What the massa leaves out is named as it is typed, not only at "Sviluppa".
    connect(m_massa, &QLineEdit::textChanged, this, [this] { ReadRequest(); });
    connect(m_k, &QSpinBox::valueChanged, this, forgetSystem);
    connect(m_kind, &QComboBox::currentIndexChanged, this, forgetSystem);
    connect(m_sort, &QComboBox::currentIndexChanged, this, forgetSystem);
    connect(m_drawn, &QSpinBox::valueChanged, this, forgetSystem);
    ConnectConditions();
    connect(m_job, &BackgroundJob::RunningChanged, this, [this] { EnableButtons(); });
    // "Annulla" leaves the window as it was before the job; what waited for the job starts then.
    connect(m_job, &BackgroundJob::Cancelled, this, [this] {
        if (!m_stopping) AfterJob();
    });
    connect(m_job, &BackgroundJob::Failed, this, [this] { AfterJob(); });
    m_priceAfterTyping = new QTimer(this);
    m_priceAfterTyping->setSingleShot(true);
    m_priceAfterTyping->setInterval(kPriceAfterTypingMs);
    connect(m_priceAfterTyping, &QTimer::timeout, this, [this] { PriceSystem(); });
    connect(m_stakeForm, &StakeForm::Changed, this, [this] { PriceWhenTypingPauses(); });
    connect(m_wheels, &QLineEdit::textChanged, this, [this] { PriceWhenTypingPauses(); });
    connect(m_colpi, &QLineEdit::textChanged, this, [this] { ForgetHistory(); });
    connect(&m_owner, &CQuorvelaDlg::ShownDrawOrBetChanged, this, [this] { ForgetHistory(); });
    connect(m_develop, &QPushButton::clicked, this, [this] { Develop(); });
    // Enter in the massa develops it, as the window's first button would in a dialog.
    connect(m_massa, &QLineEdit::returnPressed, this, [this] { Develop(); });
    connect(m_improve, &QPushButton::clicked, this, [this] { Improve(); });
    ConnectEdits();
    connect(m_playHistory, &QPushButton::clicked, this, [this] { PlayHistory(); });
    connect(m_saveColumns, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("Salva colonne"), QStringLiteral("sistema.txt"),
                                         QStringLiteral("Testo (*.txt)"));
        if (!path.isEmpty()) SaveColumns(path);
    });
    connect(m_saveReport, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("Salva rapporto"),
                                         QStringLiteral("sistema.csv"), QStringLiteral("CSV (*.csv)"));
        if (!path.isEmpty()) SaveReport(path);
    });
    connect(m_print, &QPushButton::clicked, this, [this] { PrintSlips({}); });
    connect(m_savePdf, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("Salva PDF"), QStringLiteral("sistema.pdf"),
                                         QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty()) SavePdf(path);
    });
    ShowSystem();
}

SystemRequest SystemsWindow::ReadRequest() {
    const BetNumbers massa = ReadTypedNumbers(m_massa->text().toStdString());
    m_massaMessage->setText(dk::FromUtf8(LeftOutNote(massa.leftOut)));
    const SystemKind kind = m_kind->currentIndex() == 0 ? SystemKind::Integral : SystemKind::Reduced;
    return {
        massa.numbers, m_k->value(), kind, {kLeastGuaranteedSort + m_sort->currentIndex(), m_drawn->value()}};
}

// A system with the counts of its guarantee table, the long part of its pricing, worked out once for
// its columns whatever the stakes.
SystemsWindow::Counted SystemsWindow::WithCounts(DevelopedSystem system, const LongWork& work) {
    Counted counted{std::move(system), {}};
    if (!counted.system.stopped && !counted.system.columns.empty())
        counted.counts = CountGuaranteeHits(counted.system, work);
    return counted;
}

void SystemsWindow::Develop() {
    if (!FreeJob()) return;
    const SystemRequest request = ReadRequest();
    // Conditions that do not read say why under their field, and nothing is built.
    ConditionsReading conditions = ReadConditionsField();
    if (!conditions.error.empty()) return;
    const ConditionUse use = conditions.conditions.empty() ? ConditionUse::None : ChosenUse();
    m_doing = Doing::Building;
    m_job->Start(
        QStringLiteral("Sviluppo e verifica del sistema"),
        [request, conditions = std::move(conditions.conditions), use](const LongWork& work) {
            return WithCounts(use == ConditionUse::None
                                  ? DevelopSystem(request, kDefaultSearchWork, work)
                                  : DevelopConditioned(request, conditions, use, kDefaultSearchWork, work),
                              work);
        },
        [this](Counted developed) {
            m_doing = Doing::Nothing;
            Show(std::move(developed));
            m_tabs->setCurrentIndex(0);
            AfterJob();
        });
    EnableButtons();
}

// "Migliora" searches on while each search finds a smaller system, each one shown once proven, until
// a search finds nothing, the system is the least, or "Annulla" keeps the best so far.
void SystemsWindow::Improve() {
    if (!Improvable() || !FreeJob()) return;
    SearchOnce(m_system.columns.size());
}

void SystemsWindow::SearchOnce(std::size_t pressedAt) {
    m_doing = Doing::Building;
    m_job->Start(
        QStringLiteral("Ricerca: %1, la migliore finora")
            .arg(dk::FromUtf8(
                CountOf(static_cast<std::int64_t>(m_system.columns.size()), "colonna", "colonne"))),
        [current = m_system](const LongWork& work) {
            DevelopedSystem found = ImproveSystem(current, kDefaultSearchWork, work);
            if (found.columns.size() < current.columns.size()) return WithCounts(std::move(found), work);
            return Counted{std::move(found), {}};
        },
        [this, pressedAt](Counted found) { Searched(std::move(found), pressedAt); });
    EnableButtons();
}

void SystemsWindow::Searched(Counted found, std::size_t pressedAt) {
    m_doing = Doing::Nothing;
    if (found.system.columns.size() < m_system.columns.size()) {
        Show(std::move(found));
        if (!m_system.least) SearchOnce(pressedAt);
        AfterJob();
        return;
    }
    // The columns are as they were, and so are their prices. Each fruitless search leaves the next
    // one another walk, and the player is told that pressing again is not the same search once more.
    m_system = std::move(found.system);
    m_summary->setText(Lines(SystemSummary(m_system)));
    if (m_system.columns.size() == pressedAt)
        m_message->setText(
            QStringLiteral("Nessun sistema pi\u00f9 piccolo trovato (%1): resta quello di %2. Un altro "
                           "\"Migliora\" riprende la ricerca per un'altra via.")
                .arg(dk::FromUtf8(CountOf(m_system.fruitlessSearches, "ricerca", "ricerche")),
                     dk::FromUtf8(CountOf(static_cast<std::int64_t>(pressedAt), "colonna", "colonne"))));
    AfterJob();
}

// Stops the job the window no longer wants; "Annulla" alone lets what waited for it start.
void SystemsWindow::StopJob() {
    m_stopping = true;
    m_job->Cancel();
    m_stopping = false;
    m_doing = Doing::Nothing;
}

// A stake typed while the job ran is priced now.
void SystemsWindow::AfterJob() {
    if (m_job->Running()) return;
    m_doing = Doing::Nothing;
    if (m_priceWaits) PriceSystem();
    if (m_countWaits) CountSoon();
    EnableButtons();
}

void SystemsWindow::Show(Counted counted) {
    m_system = std::move(counted.system);
    m_counts = std::move(counted.counts);
    ShowSystem();
}

void SystemsWindow::ShowSystem() {
    m_message->setText(m_system.request.massa.empty() && m_system.error.empty()
                           ? kPressDevelop
                           : dk::FromUtf8(m_system.error));
    // Before "Sviluppa" there is no system to sum up, only the message that asks for one.
    m_summary->setText(m_system.request.massa.empty() ? QString() : Lines(SystemSummary(m_system)));
    m_columns->setPlainText(dk::FromUtf8(::ColumnsText(m_system.columns, "\n")));
    ShowConditioned();
    PriceSystem();
}

// The history played with the stakes as they were goes at the first key; the new ones are priced
// when typing pauses.
void SystemsWindow::PriceWhenTypingPauses() {
    ForgetHistory();
    m_priceAfterTyping->start();
}

// What reads the prices (the history, the saves) takes the stakes as typed, paused or not.
void SystemsWindow::PriceIfTyped() {
    if (m_priceAfterTyping->isActive()) PriceSystem();
}

void SystemsWindow::WaitUntilIdle() {
    do {
        PriceIfTyped();
        if (m_countAfterTyping->isActive()) CountSoon();
        m_job->WaitUntilIdle();
    } while (m_job->Running() || m_priceAfterTyping->isActive() || m_countAfterTyping->isActive());
}

// The stakes are judged as a column's: every column has k numbers and the same stakes. The column
// counts are the system's, so a stake reprices only the table's distinct hit patterns. While a system
// is being built, the prices wait for it.
void SystemsWindow::PriceSystem() {
    m_priceAfterTyping->stop();
    ForgetHistory();
    m_priceWaits = m_doing == Doing::Building;
    if (m_priceWaits) return;
    const int k = m_system.columns.empty() ? m_k->value() : m_system.request.k;
    StakeFieldsRead stakes = ReadStakeFields(m_stakeForm->Texts(), static_cast<std::size_t>(std::max(k, 0)));
    const TypedWheels wheels = ReadTypedWheels(m_wheels->text().toStdString());
    m_wheelsMessage->setText(dk::FromUtf8(wheels.Message()));
    m_plays.reset();
    m_guaranteeRows.clear();
    if (!m_system.columns.empty() && stakes.read && wheels.ok()) {
        PlayCheck check = MakePlay(m_system.columns.front(), wheels.wheels, stakes.stakes);
        for (PlayProblem& problem : check.problems) {
            if (problem.field == PlayField::Stake) stakes.TellStake(problem.sort, std::move(problem.message));
            if (problem.field == PlayField::Cost || problem.field == PlayField::Cap)
                stakes.TellCost(std::move(problem.message));
        }
        if (check.ok()) {
            auto plays = std::make_shared<SystemPlays>(
                MakeSystemPlays(m_system.columns, wheels.wheels, stakes.stakes));
            m_guaranteeRows = PriceGuaranteeTable(m_system, m_counts, *plays);
            m_plays = std::move(plays);
        }
    }
    m_stakeForm->Show(stakes);
    m_guarantee->setText(m_plays ? Lines(SystemPriceLines(*m_plays, m_guaranteeRows)) : QString());
    EnableButtons();
}

// Figures played from other stakes, wheels or draws go, and so does their job.
void SystemsWindow::ForgetHistory() {
    if (m_doing == Doing::Playing) StopJob();
    m_hasHistory = false;
    m_history = {};
    m_historySummary->clear();
    m_wins->setRowCount(0);
    m_chart->Show(QString(), {}, nullptr);
    EnableButtons();
}

void SystemsWindow::PlayHistory() {
    PriceIfTyped();
    if (!FreeJob()) return;
    const ColpiReading colpi = ReadColpiText(m_colpi->text().toStdString());
    m_colpiMessage->setText(dk::FromUtf8(colpi.error));
    if (!m_plays || m_plays->empty() || !colpi.error.empty()) return;
    m_doing = Doing::Playing;
    // The history is the archive as it is now: a reload in the main window meanwhile leaves the job's
    // copy as it was, and the figures played from it go with the draw shown.
    m_job->Start(
        QStringLiteral("Verifica storica"),
        [plays = m_plays, system = m_system, draws = m_owner.Draws(), shown = m_owner.CurrentDraw(),
         count = m_owner.DrawCount(), colpi = colpi.colpi](const LongWork& work) {
            return EvaluateSystem(system, *plays, draws, shown, count, colpi, work);
        },
        [this, colpi = colpi.colpi](SystemHistory history) {
            m_history = std::move(history);
            m_askedColpi = colpi;
            m_hasHistory = true;
            m_doing = Doing::Nothing;
            ShowHistory();
            m_tabs->setCurrentWidget(m_historyPage);
            AfterJob();
        });
    EnableButtons();
}

void SystemsWindow::ShowHistory() {
    m_historySummary->setText(
        Lines(SystemHistorySummary(m_system, m_history, m_askedColpi, m_owner.Draws(), m_owner.DrawCount())));
    if (GuaranteeBroken(m_system, m_history))
        m_message->setText(
            dk::FromUtf8(GuaranteeKeptText(m_system, m_history, m_owner.Draws(), m_owner.DrawCount())));
    const std::vector<SystemWinTexts> rows = SystemWinRows(m_history, m_owner.Draws(), m_owner.DrawCount());
    m_wins->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(dk::FromUtf8(rows[r][c]));
            if (c != 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_wins->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    FillChart();
    EnableButtons();
}

void SystemsWindow::FillChart() {
    std::set<std::int32_t> winning;
    for (const SystemWin& win : m_history.wins) winning.insert(win.index);
    std::vector<SaldoStep> steps;
    steps.reserve(m_history.indices.size());
    for (std::size_t k = 0; k < m_history.indices.size(); ++k) {
        const std::int32_t index = m_history.indices[k];
        steps.push_back({index, m_history.balances[k], winning.contains(index)});
    }
    const SaldoPoints chart = SaldoPointsOf(m_owner.Draws(), steps);
    const QString title =
        chart.points.empty() ? QString()
                             : QStringLiteral("Saldo del sistema dopo ogni colpo: %1, saldo finale %2 \u20ac")
                                   .arg(dk::FromUtf8(CountOf(m_history.colpi, "colpo", "colpi")),
                                        dk::FromUtf8(ItalianMoney(m_history.balance)));
    m_chart->Show(title, chart.points, [chart, steps](std::size_t k) {
        const std::size_t colpo = chart.steps[k];
        return ColpoHoverText(chart.points[k].date, colpo + 1, steps[colpo].balance);
    });
}

bool SystemsWindow::Improvable() const {
    return !m_system.columns.empty() && m_system.request.kind == SystemKind::Reduced && !m_system.least &&
           m_system.verified && m_system.use == ConditionUse::None;
}

// A job running holds the buttons that would start another, and the fields of the system it builds.
void SystemsWindow::EnableButtons() {
    const bool shown = !m_system.columns.empty();
    // A count of what the conditions leave gives way to any button.
    const bool idle = !m_job->Running() || m_doing == Doing::Counting;
    const bool building = m_doing == Doing::Building;
    for (QWidget* field : std::initializer_list<QWidget*>{m_massa, m_k, m_kind}) field->setEnabled(!building);
    // Under conditions the use says what is built, and the guarantee is the one it proves or asks.
    m_kind->setEnabled(!building && !m_conditioned);
    EnableConditions(building);
    const bool reduced = m_kind->currentIndex() == 1 || m_conditioned;
    m_sort->setEnabled(reduced && !building);
    m_drawn->setEnabled(reduced && !building);
    m_develop->setEnabled(idle);
    m_improve->setEnabled(idle && Improvable());
    m_improve->setToolTip(
        shown && m_system.use != ConditionUse::None
            ? QStringLiteral("Un sistema con condizioni non si migliora: \"Sviluppa\" ne d\u00e0 gi\u00e0 le "
                             "colonne che le rispettano, o il pi\u00f9 piccolo trovato per la garanzia "
                             "condizionata.")
        : shown && m_system.least ? QStringLiteral("Il sistema ha gi\u00e0 il minimo di colonne: "
                                                   "non c'\u00e8 nulla di pi\u00f9 piccolo da cercare.")
                                  : QString());
    m_saveColumns->setEnabled(shown);
    m_playHistory->setEnabled(idle && m_plays && !m_plays->empty());
    m_saveReport->setEnabled(m_hasHistory && m_history.colpi > 0);
    // The slips need the system priced: a column's stakes and wheels, as played at the counter.
    m_print->setEnabled(m_playHistory->isEnabled());
    m_savePdf->setEnabled(m_playHistory->isEnabled());
    EnableEdits(idle);
}

bool SystemsWindow::SavePdf(const QString& path) { return PrintSlips(path); }

// A hundred thousand columns take thousands of pages: they are laid out and painted off the
// interface thread, from a copy of the system as shown and priced.
bool SystemsWindow::PrintSlips(const QString& path) {
    if (!m_savePdf->isEnabled() || !FreeJob()) return false;
    const StakeFieldsRead stakes =
        ReadStakeFields(m_stakeForm->Texts(), static_cast<std::size_t>(std::max(m_system.request.k, 0)));
    const TypedWheels wheels = ReadTypedWheels(m_wheels->text().toStdString());
    const PlayCheck column = MakePlay(m_system.columns.front(), wheels.wheels, stakes.stakes);
    SlipPlay play{PlayedWheelsText(wheels.wheels), stakes.stakes, column.play.cost,
                  SlipStartText(m_owner.Draws(), m_owner.DrawCount(), m_owner.CurrentDraw())};
    const bool started = m_job->Start(
        QStringLiteral("Stampa"),
        [system = m_system, play = std::move(play)](const LongWork& work) {
            const PrintedSheet sheet = SystemSlips(system, play, work);
            return work.StopRequested() ? QByteArray() : SheetPdf(sheet, work);
        },
        [this, path](const QByteArray& pdf) {
            if (path.isEmpty())
                OpenPdfToPrint(this, pdf);
            else
                ::SavePdf(this, pdf, path);
            AfterJob();
        });
    EnableButtons();
    return started;
}

bool SystemsWindow::SaveColumns(const QString& path) {
    if (m_system.columns.empty()) return false;
    return SaveWholeFile(this, path, ::ColumnsText(m_system.columns, kTextLineEnd),
                         QStringLiteral("Le colonne non sono state salvate"));
}

bool SystemsWindow::SaveReport(const QString& path) {
    if (!m_hasHistory || !m_plays || m_plays->empty()) return false;
    return SaveReportFile(
        this, path,
        SystemCsv(m_system, m_plays->play, m_history, m_askedColpi, m_owner.Draws(), m_owner.DrawCount()));
}

QString SystemsWindow::MessageText() const { return m_message->text(); }
QString SystemsWindow::SummaryText() const { return m_summary->text(); }
QString SystemsWindow::GuaranteeText() const { return m_guarantee->text(); }
QString SystemsWindow::ColumnsText() const { return m_columns->toPlainText(); }
QString SystemsWindow::HistoryText() const { return m_historySummary->text(); }
