/*
 * Builds the statistics window and keeps its pages in step with the main window's draw, bet and
 * archive. Changes reach three Recomputation objects sharing one BackgroundJob: the wheels' count,
 * the group and the studies. The wheels come first, because their result fixes the draw and the
 * first draw of the stretch (m_draw, m_first) that the other two count with; when it arrives, it
 * asks for both again. The group and the studies work just for the page in front, so a change of
 * tab asks again. Saving and printing start from one snapshot, taken by Shown.
 */
#include "ui/statistics_window.h"

#include "archive/wheel.h"
#include "bets/bet_numbers.h"
#include "bets/typed_list.h"
#include "browse/draw_cursor.h"
#include "dialogkit/controls.h"
#include "methods/method_chance.h"
#include "play/payout.h"
#include "text/italian_format.h"
#include "ui/absences_page.h"
#include "ui/background_job.h"
#include "ui/categories_page.h"
#include "ui/close_button.h"
#include "ui/compact_table.h"
#include "ui/figure_text_delegate.h"
#include "ui/message_label.h"
#include "ui/page_csv.h"
#include "ui/print_sheet.h"
#include "ui/quorvela_dlg.h"
#include "ui/recomputation.h"
#include "ui/reloaded_archive.h"
#include "ui/save_file.h"
#include "ui/spia_page.h"
#include "ui/stake_form.h"
#include "ui/stretch_row.h"
#include "ui/wheel_names.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <bitset>
#include <cmath>
#include <span>

namespace {

// Wide enough for three sorts of a group side by side, within a 1366-pixel screen.
constexpr int kWindowWidth = 1040;
constexpr int kWindowHeight = 560;

const QString kWindowTitle = QStringLiteral("Statistiche");
const QString kNoHistory = QStringLiteral("Nessuna estrazione in archivio.");

const QString kNoGroup =
    QStringLiteral("Nessun numero: scrivi qui i numeri del gruppo, oppure componi la giocata.");
const QString kTooManyInGroup = QStringLiteral("Un gruppo ha al massimo 20 numeri.");

static_assert(kSortsOfAWheel == kSortCount, "a group's waits are those of the sorts a play stakes on");
constexpr int kTenths = 10;

// The chooser and the title name the wheels in full, and Tutte with its count of wheels.
QString ChooserName(int wheel) {
    return wheel == kTutte ? QStringLiteral("Tutte (10 ruote)") : WheelName(wheel);
}

// A control after its label, on a row of its own; the label's shortcut focuses it. A chooser keeps
// its own width, an edit takes the row.
QHBoxLayout* LabelledRow(const QString& label, QWidget* control, bool stretch) {
    // The label and the row have no parent yet; they get one when the caller adds the row to a
    // layout that belongs to a widget.
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label);
    caption->setBuddy(control);
    row->addWidget(caption);
    row->addWidget(control);
    if (stretch) row->addStretch();
    return row;
}

// A group typed on its page is read as every list a player types; an empty field takes the bet's
// numbers.
BetNumbers GroupNumbers(const QString& typed, const QString& betText) {
    // A field of spaces counts as empty, so it falls back on the bet's text, which is read by the
    // bet's own rules rather than those of a typed list.
    if (typed.trimmed().isEmpty()) return ReadBetNumbers(betText.toStdString());
    return ReadTypedNumbers(typed.toStdString());
}

// "Gruppo studiato: 5 12 33.", so the player sees which numbers the figures are of.
QString StudiedText(const std::vector<int>& numbers, bool fromBet) {
    QStringList texts;
    for (const int number : numbers) texts << QString::number(number);
    return (fromBet ? QStringLiteral("Gruppo studiato (i numeri della giocata): ")
                    : QStringLiteral("Gruppo studiato: ")) +
           texts.join(QLatin1Char(' ')) + QLatin1Char('.');
}

// What chance alone gives the group, sort by sort: the mean wait on one wheel and on Tutte.
QString ChanceText(int groupSize, int sorts) {
    // The number of sorts comes from the counted group, and sorts start at 1 while kSortNames
    // starts at 0, hence the sort - 1 below.
    QStringList parts;
    for (int sort = 1; sort <= sorts; ++sort) {
        const auto tenths = [&](int wheels) {
            // The wait is rounded to whole tenths before it is written: 4.26 draws become 43
            // tenths.
            const double wait = ExpectedWait(groupSize, sort, wheels);
            return QString::fromStdString(ItalianTenths(std::llround(wait * kTenths)));
        };
        parts << QStringLiteral("%1 %2 e %3")
                     .arg(dk::FromUtf8(kSortNames[static_cast<std::size_t>(sort - 1)]), tenths(1),
                          tenths(kCityWheelCount));
    }
    return QStringLiteral("Attesa per caso, in estrazioni, su una ruota e su Tutte: ") +
           parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// Every number of the numbers text on the screen, not only the first ten that a bet's evaluation
// takes: the window marks what the user sees in the bet.
std::bitset<kHighestNumber + 1> MarkedNumbers(const QString& text) {
    // The set has one place more than the highest number, so that each number is its own index and
    // 0 goes unused.
    std::bitset<kHighestNumber + 1> numbers;
    for (const int number : ReadBetNumbers(text.toStdString()).numbers)
        numbers.set(static_cast<std::size_t>(number));
    return numbers;
}

QString ScreenText(const std::string& text) { return QString::fromStdString(text); }

// What the page's fields are set to and what its messages say, as the head of its printed sheet
// names them: "Spia: 27", "Colpi: 9".
QStringList SettingsOf(const QWidget& page) {
    QStringList settings;
    // The search goes through all levels of the page. A spin box holds a line edit of its own,
    // which is skipped by looking at its parent; without that, "Colpi" would add a second entry
    // for its inner field.
    for (const QWidget* child : page.findChildren<QWidget*>()) {
        QString value;
        if (const auto* field = qobject_cast<const QLineEdit*>(child);
            field != nullptr && qobject_cast<const QAbstractSpinBox*>(field->parentWidget()) == nullptr)
            value = field->text();
        else if (const auto* chooser = qobject_cast<const QComboBox*>(child))
            value = chooser->currentText();
        else if (const auto* spin = qobject_cast<const QSpinBox*>(child))
            value = spin->text();
        if (!value.trimmed().isEmpty()) settings << child->accessibleName() + QStringLiteral(": ") + value;
    }
    for (const MessageLabel* message : page.findChildren<MessageLabel*>())
        if (!message->text().isEmpty()) settings << message->text();
    return settings;
}

}  // namespace

// The main window is the parent, so this one is destroyed with it at the latest, while Qt::Window
// still makes it a window of its own.
StatisticsWindow::StatisticsWindow(CQuorvelaDlg& owner)
    : QWidget(&owner, Qt::Window),
      m_owner(owner),
      m_numbers(StatisticsModel::Kind::Numbers),
      m_pairs(StatisticsModel::Kind::Pairs),
      m_positions(StatisticsModel::Kind::Positions) {
    // Closing deletes the object instead of hiding it, so a pointer kept elsewhere must not be
    // used after the window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kWindowTitle);
    setAccessibleName(kWindowTitle);
    resize(kWindowWidth, kWindowHeight);
    // The job comes before the three recomputations and the study pages, which all take a
    // reference to it.
    m_job = new BackgroundJob(this);
    m_wheelCount = new Recomputation(*m_job, [this] { StartWheelCount(); });
    m_groupCount = new Recomputation(*m_job, [this] { ShowGroup(); });
    m_studyCount = new Recomputation(*m_job, [this] { FollowStudies(); });

    auto* layout = new QVBoxLayout(this);
    m_wheelChooser = new QComboBox(this);
    m_wheelChooser->setAccessibleName(QStringLiteral("Ruota"));
    // Wheels are added in index order with Tutte last, so the chooser's index is the wheel itself.
    // CurrentWheel, ChooseWheel and ShowWheel rely on that.
    for (int wheel = 0; wheel <= kTutte; ++wheel) m_wheelChooser->addItem(ChooserName(wheel));
    layout->addLayout(LabelledRow(QStringLiteral("&Ruota:"), m_wheelChooser, true));

    m_stretch = new StretchRow(this);
    layout->addWidget(m_stretch);
    // The figures are counted while the rest of the window is built, so that its first paint can
    // show them: the count needs only the stretch.
    m_wheelCount->Soon();
    m_title = new QLabel(this);
    m_title->setAccessibleName(QStringLiteral("Estrazione"));
    layout->addWidget(m_title);

    m_tabs = new QTabWidget(this);
    m_numbersView = MakeTable(m_numbers, QStringLiteral("Numeri"));
    m_pairsView = MakeTable(m_pairs, QStringLiteral("Ambi"));
    m_tabs->addTab(m_numbersView, QStringLiteral("Numeri"));
    m_tabs->addTab(m_pairsView, QStringLiteral("Ambi"));
    m_tabs->addTab(MakePositionsPage(), QStringLiteral("Posizioni"));
    m_groupPage = MakeGroupPage();
    m_tabs->addTab(m_groupPage, QStringLiteral("Gruppo"));
    const PickNumbers pick = [this](std::span<const int> numbers) { m_owner.AddToShownBet(numbers); };
    // The pages don't count by themselves after typing: they ask m_studyCount, which comes back
    // through FollowStudies and their Follow with the current stretch.
    const auto afterTyping = [this] { m_studyCount->AfterTyping(); };
    m_spiaPage = new SpiaPage(m_tabs, *m_job, pick, afterTyping);
    m_categoriesPage = new CategoriesPage(m_tabs, *m_job);
    m_absencesPage = new AbsencesPage(m_tabs, *m_job, afterTyping);
    m_tabs->addTab(m_spiaPage, QStringLiteral("Spia"));
    m_tabs->addTab(m_categoriesPage, QStringLiteral("Categorie"));
    m_tabs->addTab(m_absencesPage, QStringLiteral("Ritardi"));
    layout->addWidget(m_tabs);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(m_job, 1);
    auto* saveCsv = new QPushButton(QStringLiteral("Salva CS&V..."), this);
    saveCsv->setAccessibleName(QStringLiteral("Salva CSV"));
    closeRow->addWidget(saveCsv);
    auto* print = new QPushButton(QStringLiteral("Stampa..."), this);
    print->setAccessibleName(QStringLiteral("Stampa"));
    closeRow->addWidget(print);
    auto* savePdf = new QPushButton(QStringLiteral("Salva PD&F..."), this);
    savePdf->setAccessibleName(QStringLiteral("Salva PDF"));
    closeRow->addWidget(savePdf);
    closeRow->addWidget(MakeCloseButton(*this));
    // An empty path ends the matter without writing a file.
    connect(saveCsv, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("Salva CSV"), QStringLiteral("statistiche.csv"),
                                         QStringLiteral("CSV (*.csv)"));
        if (!path.isEmpty()) SavePageCsv(path);
    });
    // The empty path tells PrintPage to open the sheet for printing instead of saving it.
    connect(print, &QPushButton::clicked, this, [this] { PrintPage({}); });
    // The page is printed as shown: not while its figures are being counted again.
    connect(m_job, &BackgroundJob::RunningChanged, this, [print, savePdf](bool running) {
        // Printing runs on this same job, so the two buttons are also off while a sheet is being
        // painted.
        print->setEnabled(!running);
        savePdf->setEnabled(!running);
    });
    connect(savePdf, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("Salva PDF"), QStringLiteral("statistiche.pdf"),
                                         QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty()) SavePagePdf(path);
    });
    layout->addLayout(closeRow);

    // Connected after the chooser is filled and the tables exist: adding its first item already
    // changes the index, and ShowWheel needs the title and the views. All wheels are counted
    // together, so changing wheel needs no new count for these tables.
    connect(m_wheelChooser, &QComboBox::currentIndexChanged, this, [this] { ShowWheel(); });
    // Both requests are made at each change of tab; the one whose page is not in front returns at
    // once.
    connect(m_tabs, &QTabWidget::currentChanged, m_groupCount, &Recomputation::Soon);
    connect(m_tabs, &QTabWidget::currentChanged, m_studyCount, &Recomputation::Soon);
    // The studies are counted for one wheel, so a change of wheel reaches them, while the group's
    // count does not depend on the wheel.
    connect(m_wheelChooser, &QComboBox::currentIndexChanged, m_studyCount, &Recomputation::Soon);
    connect(m_stretch, &StretchRow::Changed, m_wheelCount, &Recomputation::AfterTyping);
    connect(&m_owner, &CQuorvelaDlg::ShownDrawOrBetChanged, this, [this] { FollowMainWindow(); });
    connect(&m_owner, &CQuorvelaDlg::ArchiveReloaded, this, [this] {
        // The draw and the stretch may be the same as before the reload, and StartWheelCount would
        // then take its figures as current; clearing m_counted forces a new count. The -1 does the
        // same for the group, and dropping m_studyDraws makes the studies copy the new archive.
        m_counted = false;
        m_groupDraw = -1;
        m_studyDraws.reset();
        // Figures of draws the archive no longer holds as they were are not shown, as current or at all.
        const bool stillHeld = m_countedDraws != nullptr && ExtendsArchive(m_owner.Draws(), *m_countedDraws);
        // If the new archive merely extends the counted one, the old figures stay in view until
        // the new ones arrive. Otherwise they are dropped here, and the null m_countedDraws makes
        // the ShowWheel at the end empty the tables and disable the studies.
        if (!stillHeld) {
            m_countedDraws.reset();
            m_all = {};
            m_groupModel.SetFigures(nullptr, nullptr);
            m_groupNote->clear();
        }
        m_wheelCount->Anew();
        FollowMainWindow();
        if (!stillHeld) ShowWheel();
    });
    // With nothing counted yet, the title must stop saying that a count is running. Figures from
    // an earlier count remain in place.
    connect(m_job, &BackgroundJob::Cancelled, this, [this] {
        if (m_countedDraws == nullptr) ShowWheel();
    });
    // Last, because it marks the bet in the three models and asks for all three counts.
    FollowMainWindow();
}

StatisticsWindow::~StatisticsWindow() = default;

// The model must be a member of this window, since the double-click handler keeps a reference to
// it. No proxy stands between model and view, so the row clicked is the model's own row.
QTableView* StatisticsWindow::MakeTable(StatisticsModel& model, const QString& name) {
    auto* view = new QTableView(m_tabs);
    view->setAccessibleName(name);
    view->setModel(&model);
    view->setItemDelegate(new FigureTextDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    ShowCompactRows(*view);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // It opens on the longest-missing first.
    view->horizontalHeader()->setSortIndicator(model.ColumnOf(StatisticsModel::Field::Delay),
                                               Qt::DescendingOrder);
    // Qt sorts at once when sorting is enabled, by the column of the header's arrow. The arrow is
    // therefore set first; the other way round, the rows would first be sorted on another column.
    view->setSortingEnabled(true);
    connect(view, &QAbstractItemView::doubleClicked, this,
            [this, &model](const QModelIndex& index) { PickRow(model, index.row()); });
    return view;
}

QWidget* StatisticsWindow::MakePositionsPage() {
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    auto* chooser = new QComboBox(page);
    chooser->setAccessibleName(QStringLiteral("Posizione"));
    for (int position = 1; position <= kPositionCount; ++position)
        chooser->addItem(QStringLiteral("%1\u00b0 estratto").arg(position));
    layout->addLayout(LabelledRow(QStringLiteral("&Posizione:"), chooser, true));
    m_positionsView = MakeTable(m_positions, QStringLiteral("Posizioni"));
    layout->addWidget(m_positionsView);
    // Item 0 is the first position, hence the index + 1. The model starts at position 1 and so
    // does the chooser, so no first call is needed.
    connect(chooser, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_positions.SetPosition(index + 1); });
    return page;
}

QWidget* StatisticsWindow::MakeGroupPage() {
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    m_groupText = new QLineEdit(page);
    m_groupText->setAccessibleName(QStringLiteral("Numeri del gruppo"));
    m_groupText->setPlaceholderText(QStringLiteral("i numeri della giocata (fino a 20)"));
    layout->addLayout(LabelledRow(QStringLiteral("N&umeri:"), m_groupText, false));
    m_groupMessage = MakeMessageLabel(page, QStringLiteral("Messaggio del gruppo"));
    layout->addWidget(m_groupMessage);
    m_groupStudied = new QLabel(page);
    m_groupStudied->setAccessibleName(QStringLiteral("Gruppo studiato"));
    m_groupStudied->setWordWrap(true);
    layout->addWidget(m_groupStudied);
    auto* view = new QTableView(page);
    view->setAccessibleName(QStringLiteral("Gruppo"));
    view->setModel(&m_groupModel);
    ShowCompactRows(*view);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(view);
    m_groupNote = new QLabel(page);
    m_groupNote->setAccessibleName(QStringLiteral("Attesa"));
    m_groupNote->setWordWrap(true);
    layout->addWidget(m_groupNote);
    // An empty field is a valid choice too: ShowGroup then studies the bet's numbers.
    connect(m_groupText, &QLineEdit::textChanged, m_groupCount, &Recomputation::AfterTyping);
    return page;
}

int StatisticsWindow::CurrentWheel() const { return m_wheelChooser->currentIndex(); }

// A wheel outside the archive's eleven and Tutte leaves the choice as it is: the chooser would take -1.
void StatisticsWindow::ChooseWheel(int wheel) {
    if (wheel >= 0 && wheel <= kTutte) m_wheelChooser->setCurrentIndex(wheel);
}

// The marks change at once, while the counts are just requested. Asking for all three is cheap
// when nothing has changed, as each compares with what it last counted. The group is included
// because, with its field empty, it follows the bet.
void StatisticsWindow::FollowMainWindow() {
    m_wheelCount->Soon();
    const auto bet = MarkedNumbers(m_owner.NumbersText());
    m_numbers.SetBet(bet);
    m_pairs.SetBet(bet);
    m_positions.SetBet(bet);
    m_groupCount->Soon();
    m_studyCount->Soon();
}

// The wheels are waited for first, because their end asks for the group and the studies. A false
// from one of them ends the wait without trying the rest.
bool StatisticsWindow::WaitUntilIdle() {
    return m_wheelCount->WaitUntilIdle() && m_groupCount->WaitUntilIdle() && m_studyCount->WaitUntilIdle();
}

void StatisticsWindow::FollowStudies() {
    QWidget* page = m_tabs->currentWidget();
    if (page != m_spiaPage && page != m_categoriesPage && page != m_absencesPage) return;
    // The studies count as of the draw of the figures shown, once they are.
    if (!m_counted) return;
    // The copy is made at the first need and shared by the three pages until the archive is
    // reloaded, so moving between pages or draws doesn't copy the archive again.
    if (m_studyDraws == nullptr) m_studyDraws = std::make_shared<const DrawArchive>(m_owner.Draws());
    StudyStretch stretch;
    stretch.draws = m_studyDraws;
    stretch.drawCount = m_owner.DrawCount();
    // The draw and the first draw are those of the last finished count, not the main window's
    // present ones, so the studies agree with the title and the tables.
    stretch.current = m_draw;
    stretch.first = m_first;
    stretch.wheel = CurrentWheel();
    if (page == m_spiaPage) m_spiaPage->Follow(stretch);
    if (page == m_categoriesPage) m_categoriesPage->Follow(stretch);
    if (page == m_absencesPage) m_absencesPage->Follow(stretch);
}

// Does nothing when the figures held are already those of this draw and stretch, so it can be
// asked for freely.
void StatisticsWindow::StartWheelCount() {
    const int current = m_owner.CurrentDraw();
    const int first = m_stretch->FirstDraw(m_owner.Draws(), m_owner.DrawCount(), current);
    if (m_counted && current == m_draw && first == m_first) return;
    // The job reads its own copy: the main window may read storico.txt again while it runs.
    auto draws = std::make_shared<const DrawArchive>(m_owner.Draws());
    m_job->Start(
        QStringLiteral("Statistiche"),
        [draws, last = m_owner.DrawCount() < 1 ? 0 : current, first](const LongWork& work) {
            return ComputeWheelStatisticsFrom(*draws, first, last, work);
        },
        [this, draws, current, first](AllWheelStatistics all) {
            // The results are stored with the draw and stretch the count was started for, even if
            // the main window has moved on since. ShowWheel reads these members, so they are set
            // before it is called.
            m_countedDraws = draws;
            m_all = std::move(all);
            m_draw = current;
            m_first = first;
            m_counted = true;
            ShowWheel();
            // The group's figures and the studies follow the draw and the stretch of the wheels'.
            m_groupCount->Soon();
            m_studyCount->Soon();
        });
}

// Shows figures already in m_all and starts no count, so it can run at any change of wheel.
void StatisticsWindow::ShowWheel() {
    const int wheel = CurrentWheel();
    const WheelStatistics& figures = m_all[static_cast<std::size_t>(wheel)];
    if (m_owner.DrawCount() < 1 || m_countedDraws == nullptr) {
        // An archive without draws takes precedence; otherwise the title tells a running count
        // from one that was stopped or not yet made.
        m_title->setText(m_owner.DrawCount() < 1 ? kNoHistory
                         : m_job->Running()      ? CountingText()
                                                 : NotCountedText());
        for (StatisticsModel* model : {&m_numbers, &m_pairs, &m_positions})
            model->SetFigures(nullptr, nullptr);
        // After a count of an empty archive m_countedDraws is set, so the studies stay enabled
        // although the tables are empty.
        EnableStudies(m_countedDraws != nullptr);
        return;
    }
    EnableStudies(true);
    const ::ShownDraw shown =
        DescribeDraw(m_owner.Draws(), m_owner.DrawCount(), m_draw, m_cachedYear, m_cachedYearFirst);
    const DrawArchive& draws = m_owner.Draws();
    // The date is left blank when the archive has no slot for the draw, instead of indexing it.
    const std::string date = draws.HasSlot(m_draw) ? DrawDateText(draws[m_draw].Date()) : "";
    const std::string wheelDraws = CountOf(figures.wheelDraws, "estrazione", "estrazioni") +
                                   (wheel == kTutte ? " delle ruote" : " della ruota");
    m_title->setText(QStringLiteral("%1 al concorso %2 del %3 (%4): %5")
                         .arg(ChooserName(wheel))
                         .arg(shown.drawOfYear)
                         .arg(shown.year)
                         .arg(ScreenText(date))
                         .arg(ScreenText(wheelDraws)) +
                     StretchRow::TitleText(draws, m_owner.DrawCount(), m_first));
    // A wheel without draws has no figures worth a row.
    const WheelStatistics* shownFigures = figures.wheelDraws > 0 ? &figures : nullptr;
    const std::array<std::pair<StatisticsModel*, QTableView*>, 3> tables = {
        {{&m_numbers, m_numbersView}, {&m_pairs, m_pairsView}, {&m_positions, m_positionsView}}};
    for (const auto& [model, view] : tables) {
        // SetFigures keeps the model's sort field, which is then looked up in the new columns.
        // Sorted by "Uscite" on Tutte, a change to one wheel gives -1: the arrow goes, and the
        // model ignores the request to sort by that column. Back on Tutte, the arrow returns to
        // "Uscite".
        model->SetFigures(shownFigures, &m_owner.Draws(), wheel == kTutte);
        // Tutte has one more column: the arrow stays on the column the rows are sorted by.
        view->horizontalHeader()->setSortIndicator(model->ColumnOf(model->SortField()),
                                                   model->SortDirection());
    }
}

// The studies count to the draw of the wheels' figures: without those, what they show is of an
// archive no longer there.
void StatisticsWindow::EnableStudies(bool enabled) {
    for (QWidget* page : std::initializer_list<QWidget*>{m_spiaPage, m_categoriesPage, m_absencesPage})
        page->setEnabled(enabled);
}

void StatisticsWindow::ShowGroup() {
    if (m_tabs->currentWidget() != m_groupPage) return;
    const bool fromBet = m_groupText->text().trimmed().isEmpty();
    const BetNumbers read = GroupNumbers(m_groupText->text(), m_owner.NumbersText());
    const std::vector<int>& numbers = read.numbers;
    m_groupMessage->setText(fromBet ? QString() : dk::FromUtf8(LeftOutNote(read.leftOut)));
    const bool noHistory = m_owner.DrawCount() < 1;
    // The checks go from the widest cause to the narrowest, and the note names the first that
    // applies: no archive, no numbers, too many.
    if (noHistory || numbers.empty() || numbers.size() > static_cast<std::size_t>(kGroupMaxNumbers)) {
        m_groupModel.SetFigures(nullptr, nullptr);
        m_groupNote->setText(noHistory ? kNoHistory : numbers.empty() ? kNoGroup : kTooManyInGroup);
        m_groupStudied->clear();
        // The figures were just cleared, so the last count must not be taken as shown: typing 5
        // 12, emptying the field with no bet, then typing 5 12 again has to count anew.
        m_groupDraw = -1;
        return;
    }
    // Written before the count starts, so the player sees at once how the text was read, even
    // while the figures are still to come.
    m_groupStudied->setText(StudiedText(numbers, fromBet));
    // The group counts to the draw of the wheels' figures, once they are counted.
    if (m_countedDraws == nullptr) return;
    // The same numbers, draw and stretch are already on show. The wheel plays no part in this
    // comparison.
    if (numbers == m_groupNumbers && m_draw == m_groupDraw && m_first == m_groupFirst) return;
    m_job->Start(
        QStringLiteral("Gruppo"),
        [draws = std::make_shared<const DrawArchive>(m_owner.Draws()), draw = m_draw, first = m_first,
         numbers](const LongWork& work) {
            return ComputeGroupStatisticsFrom(*draws, first, draw, numbers, work);
        },
        [this, numbers, draw = m_draw, first = m_first](const GroupStatistics& group) {
            // The key of the count is stored on completion, not at the start, so a count that was
            // stopped is not mistaken for a finished one. The result goes into a member because
            // the model is given its address.
            m_groupNumbers = numbers;
            m_groupDraw = draw;
            m_groupFirst = first;
            m_group = group;
            m_groupModel.SetFigures(&m_group, &m_owner.Draws());
            m_groupNote->setText(ChanceText(static_cast<int>(numbers.size()), m_group.sorts));
        });
}

// Collects the front page as it stands: tab name, wheel, title, settings, notes and tables. The
// CSV and the printed sheet both start from it, so a figure added to a page's notes here reaches
// both.
ShownPage StatisticsWindow::Shown() const {
    QWidget* page = m_tabs->currentWidget();
    ShownPage shown{m_tabs->tabText(m_tabs->currentIndex()),
                    m_wheelChooser->currentText(),
                    m_title->text(),
                    SettingsOf(*page),
                    {}};
    if (page == m_spiaPage) shown.notes << m_spiaPage->Summary() << m_spiaPage->ChanceLine();
    if (page == m_categoriesPage) shown.notes << m_categoriesPage->ChanceLine();
    if (page == m_absencesPage && !m_absencesPage->PresentText().isEmpty())
        shown.notes << QStringLiteral("Ritardo attuale: ") + m_absencesPage->PresentText();
    if (page == m_absencesPage) shown.notes << m_absencesPage->ChanceLine();
    if (page == m_groupPage) shown.notes << m_groupStudied->text() << m_groupNote->text();
    // A page that is a table alone needs no caption over it: the page's name says what it is.
    if (auto* view = qobject_cast<QTableView*>(page)) shown.tables.push_back(ShownTable(*view->model(), {}));
    // The search covers a page's children and not the page itself, so a table that is its own tab
    // is added just once, by the step above.
    for (const QTableView* view : page->findChildren<QTableView*>())
        shown.tables.push_back(ShownTable(*view->model(), view->accessibleName()));
    return shown;
}

bool StatisticsWindow::SavePageCsv(const QString& path) {
    return SaveReportFile(this, path, PageCsv(Shown()));
}

bool StatisticsWindow::SavePagePdf(const QString& path) { return PrintPage(path); }

bool StatisticsWindow::PrintPage(const QString& path) {
    // The ambi's thousands of rows take many pages: they are painted off the interface thread.
    return m_job->Start(
        QStringLiteral("Stampa"),
        [sheet = PageSheet(Shown())](const LongWork& work) { return SheetPdf(sheet, work); },
        [this, path](const QByteArray& pdf) {
            if (path.isEmpty())
                OpenPdfToPrint(this, pdf);
            else
                SavePdf(this, pdf, path);
        });
}

// Adds the numbers of a row to the bet shown in the main window. A row of the numbers or positions
// tables has b equal to 0, so the span is cut to one number: the row of 27 passes 27 alone, the
// row 5 - 12 passes both.
void StatisticsWindow::PickRow(const StatisticsModel& model, int row) {
    if (row < 0 || row >= model.rowCount()) return;
    const StatisticsModel::Row& picked = model.RowAt(row);
    const std::array<int, 2> numbers = {picked.a, picked.b};
    m_owner.AddToShownBet(std::span<const int>(numbers.data(), picked.b == 0 ? 1U : 2U));
}
