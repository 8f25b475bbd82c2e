#include "ui/statistics_window.h"

#include "archive/wheel.h"
#include "bets/bet_numbers.h"
#include "browse/draw_cursor.h"
#include "text/italian_format.h"
#include "ui/close_button.h"
#include "ui/quorvela_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <bitset>
#include <span>

namespace {

constexpr int kWindowWidth = 620;
constexpr int kWindowHeight = 560;
constexpr int kRowPadding = 6;

const QString kWindowTitle = QStringLiteral("Statistiche");
const QString kNoHistory = QStringLiteral("Nessuna estrazione in archivio.");

// "BARI" -> "Bari": the chooser and the title name the wheels in full.
QString WheelName(int wheel) {
    const std::string_view caption = kWheelCaptions[static_cast<std::size_t>(wheel)];
    const QString upper = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    return upper.left(1) + upper.mid(1).toLower();
}

// Every number of the numbers text on the screen, not only the first ten that a bet's evaluation
// takes: the window marks what the user sees in the bet.
std::bitset<kHighestNumber + 1> MarkedNumbers(const QString& text) {
    std::bitset<kHighestNumber + 1> numbers;
    for (const int number : ReadBetNumbers(text.toStdString()).numbers)
        numbers.set(static_cast<std::size_t>(number));
    return numbers;
}

QString ScreenText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

StatisticsWindow::StatisticsWindow(CQuorvelaDlg& owner)
    : QWidget(&owner, Qt::Window),
      m_owner(owner),
      m_numbers(StatisticsModel::Kind::Numbers),
      m_pairs(StatisticsModel::Kind::Pairs) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kWindowTitle);
    setAccessibleName(kWindowTitle);
    resize(kWindowWidth, kWindowHeight);

    auto* layout = new QVBoxLayout(this);
    auto* chooserRow = new QHBoxLayout;
    auto* chooserLabel = new QLabel(QStringLiteral("&Ruota:"), this);
    m_wheelChooser = new QComboBox(this);
    m_wheelChooser->setAccessibleName(QStringLiteral("Ruota"));
    for (int wheel = 0; wheel < kWheelCount; ++wheel) m_wheelChooser->addItem(WheelName(wheel));
    chooserLabel->setBuddy(m_wheelChooser);
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(m_wheelChooser);
    chooserRow->addStretch();
    layout->addLayout(chooserRow);

    m_title = new QLabel(this);
    m_title->setAccessibleName(QStringLiteral("Estrazione"));
    layout->addWidget(m_title);

    m_tabs = new QTabWidget(this);
    m_numbersView = MakeTable(m_numbers, QStringLiteral("Numeri"));
    m_pairsView = MakeTable(m_pairs, QStringLiteral("Ambi"));
    layout->addWidget(m_tabs);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(MakeCloseButton(*this));
    layout->addLayout(closeRow);

    connect(m_wheelChooser, &QComboBox::currentIndexChanged, this, [this] { ShowWheel(); });
    connect(&m_owner, &CQuorvelaDlg::ShownDrawOrBetChanged, this, [this] { FollowMainWindow(); });
    FollowMainWindow();
}

StatisticsWindow::~StatisticsWindow() = default;

QTableView* StatisticsWindow::MakeTable(StatisticsModel& model, const QString& name) {
    auto* view = new QTableView(m_tabs);
    view->setAccessibleName(name);
    view->setModel(&model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as high as a line of text, so a screen shows many of them.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + kRowPadding);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // It opens on the longest-missing first.
    view->horizontalHeader()->setSortIndicator(model.ColumnOf(StatisticsModel::Field::Delay),
                                               Qt::DescendingOrder);
    view->setSortingEnabled(true);
    connect(view, &QAbstractItemView::doubleClicked, this,
            [this, &model](const QModelIndex& index) { PickRow(model, index.row()); });
    m_tabs->addTab(view, name);
    return view;
}

int StatisticsWindow::CurrentWheel() const { return m_wheelChooser->currentIndex(); }

// A wheel outside the archive's eleven leaves the choice as it is: the chooser would take -1.
void StatisticsWindow::ChooseWheel(int wheel) {
    if (wheel >= 0 && wheel < kWheelCount) m_wheelChooser->setCurrentIndex(wheel);
}

void StatisticsWindow::FollowMainWindow() {
    const int current = m_owner.CurrentDraw();
    if (!m_counted || current != m_draw) {
        m_draw = current;
        m_counted = true;
        m_all = ComputeWheelStatistics(m_owner.Draws(), m_owner.DrawCount() < 1 ? 0 : current);
        ShowWheel();
    }
    const auto bet = MarkedNumbers(m_owner.NumbersText());
    m_numbers.SetBet(bet);
    m_pairs.SetBet(bet);
}

void StatisticsWindow::ShowWheel() {
    const int wheel = CurrentWheel();
    const WheelStatistics& figures = m_all[static_cast<std::size_t>(wheel)];
    if (m_owner.DrawCount() < 1) {
        m_title->setText(kNoHistory);
        m_numbers.SetFigures(nullptr, nullptr);
        m_pairs.SetFigures(nullptr, nullptr);
        return;
    }
    const ::ShownDraw shown =
        DescribeDraw(m_owner.Draws(), m_owner.DrawCount(), m_draw, m_cachedYear, m_cachedYearFirst);
    const DrawArchive& draws = m_owner.Draws();
    const std::string date = draws.HasSlot(m_draw) ? DrawDateText(draws[m_draw].Date()) : "";
    const std::string wheelDraws =
        GroupedCount(figures.wheelDraws) + (figures.wheelDraws == 1 ? " estrazione" : " estrazioni");
    m_title->setText(QStringLiteral("%1 al concorso %2 del %3 (%4): %5 della ruota")
                         .arg(WheelName(wheel))
                         .arg(shown.drawOfYear)
                         .arg(shown.year)
                         .arg(ScreenText(date))
                         .arg(ScreenText(wheelDraws)));
    // A wheel without draws has no figures worth a row.
    const WheelStatistics* shownFigures = figures.wheelDraws > 0 ? &figures : nullptr;
    m_numbers.SetFigures(shownFigures, &m_owner.Draws());
    m_pairs.SetFigures(shownFigures, &m_owner.Draws());
}

void StatisticsWindow::PickRow(const StatisticsModel& model, int row) {
    if (row < 0 || row >= model.rowCount()) return;
    const StatisticsModel::Row& picked = model.RowAt(row);
    const std::array<int, 2> numbers = {picked.a, picked.b};
    m_owner.AddToShownBet(std::span<const int>(numbers.data(), picked.b == 0 ? 1U : 2U));
}
