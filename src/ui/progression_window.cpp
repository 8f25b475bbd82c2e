/*
 * Computes a stake progression and its replay from the window's fields and shows them as tables,
 * captions and a chart. Typing, "Calcola", a reloaded archive and a change in the main window end
 * in requests to m_recompute, which calls StartCalculation. That reads the fields and either
 * publishes a result without settings or hands Compute to the job. Both ways replace m_shown with
 * a new object and then call ShowResult, which passes it to the models, the labels and the chart.
 * A published result isn't altered, so the models and the chart's tooltips can hold on to it while
 * a newer one is prepared.
 */
#include "ui/progression_window.h"

#include "bets/bet_numbers.h"
#include "dialogkit/controls.h"
#include "play/played_wheels.h"
#include "ui/background_job.h"
#include "ui/bet_fields.h"
#include "ui/close_button.h"
#include "ui/compact_table.h"
#include "ui/message_label.h"
#include "ui/quorvela_dlg.h"
#include "ui/recomputation.h"
#include "ui/saldo_chart_view.h"
#include "ui/save_file.h"
#include "ui/scrolling_column.h"
#include "ui/stake_form.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 1340;
constexpr int kHeight = 680;
constexpr int kShortFieldChars = 12;
const QString kNoResult = QStringLiteral("Nessun calcolo: correggere i campi segnati.");

// The rows of one table of the shown result, as the report writes them for the screen.
template <std::size_t N>
class ShownRowsModel : public QAbstractTableModel {
public:
    using Row = std::array<std::string, N>;
    using Rows = std::vector<Row> ProgressionShown::*;

    // `textColumns`: bit c set where column c holds words, which stand left; figures stand right.
    ShownRowsModel(const std::array<std::string_view, N>& header, Rows rows, unsigned textColumns)
        : m_header(header), m_rows(rows), m_textColumns(textColumns) {}

    // Null empties the table. The swap stands between the two reset calls because the row count
    // changes with it: the views drop their old indexes and ask for everything again.
    void Show(std::shared_ptr<const ProgressionShown> shown) {
        beginResetModel();
        m_shown = std::move(shown);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent is a cell, and cells have no children in a flat table. m_rows points to a
        // member of ProgressionShown, which lets one class serve both planRows and cycleRows.
        return parent.isValid() || !m_shown ? 0 : static_cast<int>((m_shown.get()->*m_rows).size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(N);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        // With a mask of 1U << 4, which is 16, column 4 gives 16 >> 4 = 1 and stands left, while
        // column 3 gives 16 >> 3 = 2, whose lowest bit is 0, and stands right.
        if (role == Qt::TextAlignmentRole) {
            const Qt::Alignment side =
                ((m_textColumns >> index.column()) & 1U) != 0 ? Qt::AlignLeft : Qt::AlignRight;
            return QVariant::fromValue(side | Qt::AlignVCenter);
        }
        if (role != Qt::DisplayRole) return {};
        const Row& row = (m_shown.get()->*m_rows)[static_cast<std::size_t>(index.row())];
        return dk::FromUtf8(row[static_cast<std::size_t>(index.column())]);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= static_cast<int>(N))
            return {};
        return dk::FromUtf8(m_header[static_cast<std::size_t>(section)]);
    }

private:
    // The array is copied but its characters aren't: the header must be made of text that outlives
    // the model.
    std::array<std::string_view, N> m_header;
    Rows m_rows;
    unsigned m_textColumns;
    // Shared with the window, so the rows stay alive here until the next Show even after m_shown
    // has moved on. Null until the first Show.
    std::shared_ptr<const ProgressionShown> m_shown;
};

using PlanModelType = ShownRowsModel<kPlanColumns.size()>;
using CycleModelType = ShownRowsModel<kReplayCycleColumns.size()>;

QTableView* FiguresTable(QWidget* parent, const QString& name, QAbstractTableModel& model, int stretched) {
    auto* table = new QTableView(parent);
    table->setAccessibleName(name);
    // The view doesn't own its model; the window's unique_ptr does. The model is set before the
    // header is configured because the stretched column must exist by then.
    table->setModel(&model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    ShowCompactRows(*table);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Thousands of cycles: the columns fit the rows in view.
    table->horizontalHeader()->setResizeContentsPrecision(0);
    // Has to follow the call that sets the mode of the whole header, which would otherwise put
    // this column back to ResizeToContents.
    table->horizontalHeader()->setSectionResizeMode(stretched, QHeaderView::Stretch);
    return table;
}

// Captions and their values, `pairs` of them a row, the value selectable and wrapped at its column.
template <std::size_t N>
QWidget* CaptionedValues(QWidget* parent, const std::array<std::string_view, N>& captions,
                         std::array<QLabel*, N>& values, int pairs) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t k = 0; k < N; ++k) {
        // Each pair takes two grid columns, the caption's and the value's. With two pairs a row, k
        // = 3 goes to row 3 / 2 = 1, its caption in column 2 * (3 % 2) = 2 and its value in column
        // 3.
        const int row = static_cast<int>(k) / pairs;
        const int column = 2 * (static_cast<int>(k) % pairs);
        const QString caption = dk::FromUtf8(captions[k]);
        grid->addWidget(new QLabel(caption + QLatin1Char(':'), box), row, column);
        // The box owns the label; the caller's array only keeps a pointer to it for later texts.
        values[k] = new QLabel(box);
        values[k]->setAccessibleName(caption);
        values[k]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values[k]->setWordWrap(true);
        grid->addWidget(values[k], row, column + 1);
    }
    // Only the value columns take the spare width, columns 1 and 3 for two pairs, so the captions
    // stay as narrow as their words.
    for (int pair = 0; pair < pairs; ++pair) grid->setColumnStretch(2 * pair + 1, 1);
    return box;
}

// The work of the background job. It touches no widget and reads just its arguments; `form` must
// hold settings, which StartCalculation has checked. The table texts are also made here, so that
// the window has only to display them.
std::shared_ptr<const ProgressionShown> Compute(ProgressionForm form,
                                                std::shared_ptr<const DrawArchive> archive, int shownDraw,
                                                int drawCount, const LongWork& work) {
    auto shown = std::make_shared<ProgressionShown>();
    shown->plan = MakeProgressionPlan(*form.settings);
    shown->replay = ReplayProgression(shown->plan, *archive, shownDraw, drawCount, work);
    for (const ProgressionRow& row : shown->plan.rows)
        shown->planRows.push_back(PlanRow(row, Grouping::Thousands));
    // The numbering goes on into the open cycle: after three closed cycles, numbered 1 to 3, the
    // open one is added last as number 4.
    int number = 0;
    for (const ProgressionCycle& cycle : shown->replay.cycles)
        shown->cycleRows.push_back(CycleRow(++number, cycle, false, *archive, Grouping::Thousands));
    if (shown->replay.open)
        shown->cycleRows.push_back(
            CycleRow(++number, *shown->replay.open, true, *archive, Grouping::Thousands));
    // Moved only now: the settings were needed for the plan, and the archive up to the last
    // CycleRow.
    shown->form = std::move(form);
    shown->archive = std::move(archive);
    shown->shownDraw = shownDraw;
    return shown;
}

}  // namespace

// Being a child of the main window, it goes when that goes, yet it stands as a window of its own.
// The order of building matters: the job comes before the Recomputation that refers to it, and the
// first request for a calculation comes last, when the widgets that show a result exist.
ProgressionWindow::ProgressionWindow(CQuorvelaDlg& owner)
    : QWidget(&owner, Qt::Window),
      m_owner(owner),
      m_planModel(std::make_unique<PlanModelType>(kPlanColumns, &ProgressionShown::planRows,
                                                  1U << kPlanStakesColumn)),
      m_cycleModel(
          std::make_unique<CycleModelType>(kReplayCycleColumns, &ProgressionShown::cycleRows, 1U << 4)) {
    // Closing deletes the window, so it must be created with new, and no pointer to it may be used
    // after it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    resize(kWidth, kHeight);

    auto* fieldsColumn = new QWidget(this);
    auto* fields = new QGridLayout(fieldsColumn);
    fields->setContentsMargins(0, 0, 0, 0);
    m_bet = std::make_unique<BetFields>(*fields, *fieldsColumn);
    m_stakeForm = new StakeForm(fieldsColumn);
    // The grid's rows are given by number: the stakes span its three columns in row 2, and the
    // fields below take rows 3 to 6. A row added above means renumbering these.
    fields->addWidget(m_stakeForm, 2, 0, 1, 3);
    // The opening text goes in through the constructor, before textChanged is connected. That
    // matters because m_recompute is still null here: the handlers read it when they run, so
    // nothing may change these texts until it has been created.
    const auto addField = [&](int row, const QString& caption, const QString& name, const QString& text) {
        Field field;
        field.edit = new QLineEdit(text, fieldsColumn);
        field.edit->setAccessibleName(name);
        // Wide enough for kShortFieldChars zeros in the field's own font, 12 of them, so the limit
        // follows the font's size.
        field.edit->setMaximumWidth(field.edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                    kShortFieldChars);
        field.message = MakeMessageLabel(fieldsColumn, QStringLiteral("Messaggio di ") + name);
        AddFieldRow(*fields, row, caption, field.edit, field.message);
        connect(field.edit, &QLineEdit::returnPressed, this, [this] { Calculate(); });
        connect(field.edit, &QLineEdit::textChanged, this, [this] { m_recompute->AfterTyping(); });
        return field;
    };
    m_colpi = addField(3, QStringLiteral("&Colpi"), QStringLiteral("Colpi"), QStringLiteral("36"));
    m_gain = addField(4, QStringLiteral("&Guadagno"), QStringLiteral("Guadagno"), QStringLiteral("10"));
    m_gain.edit->setToolTip(
        QStringLiteral("In euro per ciclo vinto (10), o in percentuale della spesa (20%)"));
    m_capital = addField(5, QStringLiteral("Ca&pitale"), QStringLiteral("Capitale"), QStringLiteral("500"));
    m_first = addField(6, QStringLiteral("Pri&mo colpo"), QStringLiteral("Primo colpo"), QString());
    // The field starts empty, and the placeholder says what then counts as the first colpo.
    m_first.edit->setPlaceholderText(QStringLiteral("le poste"));
    fields->setColumnStretch(2, 1);

    auto* riskBox = CaptionedValues(this, kRiskCaptions, m_risk, 1);
    m_riskSentence = new QLabel(this);
    m_riskSentence->setWordWrap(true);
    m_riskSentence->setAccessibleName(QStringLiteral("Che cosa vogliono dire"));
    m_end = new QLabel(this);
    m_end->setWordWrap(true);
    m_end->setAccessibleName(QStringLiteral("Fine del piano"));

    m_planTable = FiguresTable(this, QStringLiteral("Piano"), *m_planModel, kPlanStakesColumn);
    auto* history = new QWidget(this);
    auto* historyLayout = new QVBoxLayout(history);
    historyLayout->addWidget(CaptionedValues(history, kReplayCaptions, m_replay, 2));
    // Column 4 is also the one whose bit is set in the cycle model's mask: the column of words
    // takes the width that the figures leave. The two numbers must change together.
    m_cycleTable = FiguresTable(history, QStringLiteral("Cicli"), *m_cycleModel, 4);
    historyLayout->addWidget(m_cycleTable, 1);
    m_chart = new SaldoChartView(this);
    m_chart->setAccessibleName(QStringLiteral("Grafico"));
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_planTable, QStringLiteral("Piano"));
    m_tabs->addTab(history, QStringLiteral("Storico"));
    m_tabs->addTab(m_chart, QStringLiteral("Grafico"));

    // Created before the Recomputation, whose constructor is given a reference to it.
    m_job = new BackgroundJob(this);
    m_recompute = new Recomputation(*m_job, [this] { StartCalculation(); });
    m_calculate = new QPushButton(QStringLiteral("Ca&lcola"), this);
    m_calculate->setAccessibleName(QStringLiteral("Calcola"));
    m_saveReport = new QPushButton(QStringLiteral("Sal&va rapporto..."), this);
    m_saveReport->setAccessibleName(QStringLiteral("Salva rapporto"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_calculate);
    buttons->addWidget(m_saveReport);
    buttons->addStretch();
    buttons->addWidget(MakeCloseButton(*this));

    auto* right = new QVBoxLayout;
    right->addWidget(riskBox);
    right->addWidget(m_riskSentence);
    right->addWidget(m_end);
    right->addWidget(m_tabs, 1);
    auto* top = new QHBoxLayout;
    // Where the screen is short, the fields scroll rather than squeeze their rows.
    top->addWidget(new ScrollingColumn(this, fieldsColumn), 1, Qt::AlignTop);
    top->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_job);
    layout->addLayout(buttons);

    // A progression starts from 1 euro on the least sort worth a player's while: the ambo, or the
    // estratto for a single number.
    const std::size_t numbers = ReadBetNumbers(m_owner.NumbersText().toStdString()).numbers.size();
    // Set before Changed is connected to the recomputation below, so the opening stake doesn't ask
    // for a calculation of its own.
    m_stakeForm->Field(numbers == 1 ? 1 : 2)->setText(QStringLiteral("1,00"));

    connect(m_calculate, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(m_stakeForm, &StakeForm::Changed, m_recompute, &Recomputation::AfterTyping);
    connect(&m_owner, &CQuorvelaDlg::ArchiveReloaded, m_recompute, &Recomputation::Anew);
    // A finished run doesn't by itself allow a report: the shown result must hold settings too.
    // ShowResult tests the same two conditions, so the button ends up right whichever of the two
    // runs last.
    connect(m_job, &BackgroundJob::RunningChanged, this, [this](bool running) {
        m_calculate->setEnabled(!running);
        m_saveReport->setEnabled(!running && HasResult());
    });
    // Opening the chart's page draws the chart if a result has arrived since it was last drawn.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { FillChart(); });
    connect(m_saveReport, &QPushButton::clicked, this, [this] { OnSaveReport(); });
    connect(&m_owner, &CQuorvelaDlg::ShownDrawOrBetChanged, this, [this] { FollowMainWindow(); });
    // Asks for the first calculation, so the window fills without a press of "Calcola".
    FollowMainWindow();
}

// Defined here, where BetFields and QAbstractTableModel are complete types: the header only
// declares them, and unique_ptr needs the whole type to delete it.
ProgressionWindow::~ProgressionWindow() = default;

const QAbstractTableModel& ProgressionWindow::PlanModel() const { return *m_planModel; }
const QAbstractTableModel& ProgressionWindow::CycleModel() const { return *m_cycleModel; }
QString ProgressionWindow::RiskValue(RiskRow row) const { return m_risk[row]->text(); }
QString ProgressionWindow::ReplayValue(ReplayRow row) const { return m_replay[row]->text(); }
QString ProgressionWindow::EndText() const { return m_end->text(); }

void ProgressionWindow::FollowMainWindow() { m_recompute->Soon(); }

void ProgressionWindow::Calculate() { m_recompute->Soon(); }

bool ProgressionWindow::WaitUntilIdle() { return m_recompute->WaitUntilIdle(); }

// Reads the widgets and the main window before the job starts, so that the work itself needs
// neither. The fields' messages are refreshed on each call, whether or not the form turns out to
// be usable.
void ProgressionWindow::StartCalculation() {
    const std::string numbersText = m_owner.NumbersText().toStdString();
    const std::string wheelsText = m_owner.WheelsText().toStdString();
    const std::string colpi = m_colpi.edit->text().toStdString();
    const std::string gain = m_gain.edit->text().toStdString();
    const std::string capital = m_capital.edit->text().toStdString();
    const std::string first = m_first.edit->text().toStdString();
    ProgressionForm form =
        ReadProgressionForm({numbersText, wheelsText, m_stakeForm->Texts(), colpi, gain, capital, first});
    ShowMessages(form);
    // Without settings there is nothing to compute. A result holding just the form still replaces
    // the old one, so figures from earlier fields don't stay beside the new messages; its archive
    // is null and its rows are empty.
    if (!form.settings) {
        auto shown = std::make_shared<ProgressionShown>();
        shown->form = std::move(form);
        m_shown = std::move(shown);
        ShowResult();
        return;
    }
    // The work reads a copy of the history, which a reload may replace while it runs.
    auto archive = std::make_shared<const DrawArchive>(m_owner.Draws());
    // Taken together with the copy of the history, so that the draw and the count belong to the
    // same archive.
    const int shownDraw = m_owner.CurrentDraw();
    const int drawCount = m_owner.DrawCount();
    // The first function owns what it captures and doesn't capture the window. The second does,
    // and publishes the result the same way as the branch above: m_shown first, then ShowResult,
    // which reads it.
    m_job->Start(
        QStringLiteral("Progressione"),
        [form = std::move(form), archive = std::move(archive), shownDraw, drawCount](const LongWork& work) {
            return Compute(form, archive, shownDraw, drawCount, work);
        },
        [this](std::shared_ptr<const ProgressionShown> shown) {
            m_shown = std::move(shown);
            ShowResult();
        });
}

// Sets the text of each field's message, not just those with something to say, so that a corrected
// field loses its old one.
void ProgressionWindow::ShowMessages(const ProgressionForm& form) {
    m_bet->Show(form.numbers, form.wheels, form.numbersMessage, form.numbersNote, form.wheelsMessage);
    m_stakeForm->Show(form.stakeFields);
    m_colpi.message->setText(dk::FromUtf8(form.colpiMessage));
    m_gain.message->setText(dk::FromUtf8(form.gainMessage));
    m_capital.message->setText(dk::FromUtf8(form.capitalMessage));
    m_first.message->setText(dk::FromUtf8(form.firstMessage));
}

// Brings the whole window in line with m_shown, which must have been replaced beforehand. A result
// without settings clears the tables and the figures rather than leaving the previous ones.
void ProgressionWindow::ShowResult() {
    const bool result = HasResult();
    // The casts hold because the constructor makes exactly these two types. The members have the
    // base type since the template is known only in this source.
    static_cast<PlanModelType&>(*m_planModel).Show(result ? m_shown : nullptr);
    static_cast<CycleModelType&>(*m_cycleModel).Show(result ? m_shown : nullptr);
    const ProgressionPlan& plan = m_shown->plan;
    // Left as initialised when there is no result, so the loops below write blanks over the old
    // figures.
    RiskTexts risk{};
    ReplayTexts replay{};
    if (result) {
        risk = PlanRiskTexts(plan, Grouping::Thousands);
        replay = PlanReplayTexts(m_shown->replay, plan.rows.size(), Grouping::Thousands);
    }
    for (std::size_t k = 0; k < kRiskRows; ++k) m_risk[k]->setText(dk::FromUtf8(risk[k]));
    for (std::size_t k = 0; k < kReplayRows; ++k) m_replay[k]->setText(dk::FromUtf8(replay[k]));
    m_riskSentence->setText(result ? dk::FromUtf8(RiskSentence(plan)) : QString());
    QString end;
    // There are three endings: a message in the form gives kNoResult, no settings and no message
    // leave the line blank, and a result tells why the plan stopped. With an empty `why` and 36
    // rows it reads "Il piano copre tutti i suoi 36 colpi."
    if (!result && !m_shown->form.FirstMessage().empty()) {
        end = kNoResult;
    } else if (result) {
        end = plan.why.empty() ? QStringLiteral("Il piano copre tutti i suoi %1 colpi.").arg(plan.rows.size())
                               : dk::FromUtf8(plan.why);
    }
    m_end->setText(end);
    m_saveReport->setEnabled(result && !m_job->Running());
    // Marks the drawn chart as out of date before asking for a new one. If another page is in
    // front, FillChart returns at once and the flag stays false until the chart's page is opened.
    m_chartCurrent = false;
    FillChart();
}

// Thousands of colpi take longer to lay out than the rest of the window: the chart is drawn only
// while its page is shown.
void ProgressionWindow::FillChart() {
    if (m_chartCurrent || m_tabs->currentWidget() != m_chart) return;
    // Holds until ShowResult clears it, so going back and forth between the pages doesn't draw the
    // same chart again.
    m_chartCurrent = true;
    // The tooltips read the figures the chart was drawn from, whatever the window computes later.
    const std::shared_ptr<const ProgressionShown> shown = m_shown;
    std::vector<SaldoStep> steps;
    steps.reserve(shown->replay.colpi.size());
    for (const ReplayColpo& colpo : shown->replay.colpi)
        steps.push_back({colpo.draw, colpo.balance, colpo.wins});
    // The archive is null in a result without settings and in the empty one the window starts
    // with. The points are then empty, the title too, and the chart is shown blank.
    const SaldoPoints chart = shown->archive ? SaldoPointsOf(*shown->archive, steps) : SaldoPoints{};
    const QString title =
        chart.points.empty()
            ? QString()
            : QStringLiteral("Saldo in euro dopo ogni colpo della progressione: %1, saldo finale %2 \u20ac")
                  .arg(dk::FromUtf8(CountOf(static_cast<std::int64_t>(steps.size()), "colpo", "colpi")),
                       dk::FromUtf8(ItalianMoney(shown->replay.ledger.balance)));
    // Both captures are copies, because the chart calls this function long after FillChart has
    // returned.
    m_chart->Show(title, chart.points, [shown, chart](std::size_t k) {
        // Points and colpi are numbered apart: steps[k] gives the colpo behind point k. If
        // steps[k] is 4, the balance is that of colpi[4], and the text calls it colpo 5 because
        // the player counts from 1.
        const std::size_t colpo = chart.steps[k];
        return ColpoHoverText(chart.points[k].date, colpo + 1, shown->replay.colpi[colpo].balance);
    });
}

// Writes the shown result and its own settings, not what the fields hold now: text typed since the
// last calculation doesn't reach the report. Without a result nothing is written and the answer is
// false.
bool ProgressionWindow::SaveReport(const QString& path) {
    if (!HasResult()) return false;
    const ProgressionShown& shown = *m_shown;
    const ProgressionSettings& settings = *shown.form.settings;
    // The gain is written in the kind it was asked for, as an amount of money or as a percentage
    // such as "20%". Amounts here have no thousands separators, unlike those on the screen.
    const std::string gain = settings.gainKind == GainKind::Euro
                                 ? ItalianMoney(settings.gainCents, Grouping::None)
                                 : std::to_string(settings.gainPercent) + "%";
    // A first cost of 0 leaves its cell empty. The date is that of the draw the replay starts
    // after; a shown draw of 0 is raised to 1, so the archive is read at draw 1.
    const std::vector<CaptionedText> captions = {
        {"Numeri", NumbersShown(settings.numbers).toStdString()},
        {"Ruote", PlayedWheelsText(settings.wheels)},
        {"Poste", ProgressionStakesText(settings.stakes)},
        {"Colpi", std::to_string(settings.colpi)},
        {"Guadagno", gain},
        {"Capitale", ItalianMoney(settings.capital, Grouping::None)},
        {"Primo colpo", settings.firstCost > 0 ? ItalianMoney(settings.firstCost, Grouping::None) : ""},
        {"Dopo l'estrazione", DrawDateText((*shown.archive)[std::max(shown.shownDraw, 1)].Date())}};
    return SaveReportFile(this, path, ProgressionCsv(captions, shown.plan, shown.replay, *shown.archive));
}

void ProgressionWindow::OnSaveReport() {
    const QString path = AskSavePath(this, QStringLiteral("Salva rapporto"),
                                     QStringLiteral("progressione.csv"), QStringLiteral("CSV (*.csv)"));
    // An empty path writes nothing. The answer of SaveReport isn't needed here, since a failure
    // has already been told to the player.
    if (!path.isEmpty()) SaveReport(path);
}
