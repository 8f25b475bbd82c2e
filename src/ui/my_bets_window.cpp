#include "ui/my_bets_window.h"

#include "bets/journal.h"
#include "dialogkit/controls.h"
#include "dialogkit/message_box.h"
#include "platform/whole_file.h"
#include "play/play_form.h"
#include "reports/my_bets_report.h"
#include "ui/background_job.h"
#include "ui/bet_settings_window.h"
#include "ui/close_button.h"
#include "ui/compact_table.h"
#include "ui/message_label.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"
#include "ui/recomputation.h"
#include "ui/save_file.h"
#include "ui/stake_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fits a 1366 x 768 screen with its task bar.
constexpr int kWidth = 1260;
constexpr int kHeight = 660;
constexpr int kUnreadRowsShown = 4;
constexpr int kMonthRowsShown = 4;
constexpr int kMonthColumns = 6;
constexpr int kColpiFieldChars = 12;

// Names the folder looked in: a portable program started from another folder finds no journal.
QString NoJournalText(const DataFolders& folders) {
    return QStringLiteral("Nessuna giocata salvata: il giornale giocateLotto.txt non c'\u00e8 ancora in %1.")
        .arg(FoldersInUseOf(folders).journal);
}
const QString kNoDraws =
    QStringLiteral("L'archivio delle estrazioni \u00e8 vuoto: nessuna giocata si pu\u00f2 valutare.");

const QString kFieldsToMend = QStringLiteral("Nessun calcolo: correggere i campi segnati.");

}  // namespace

MyBetsWindow::MyBetsWindow(CQuorvelaDlg& owner) : QWidget(&owner, Qt::Window), m_owner(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    resize(kWidth, kHeight);

    m_headline = new QLabel(this);
    m_headline->setAccessibleName(QStringLiteral("Ultima estrazione"));
    QFont bold = m_headline->font();
    bold.setBold(true);
    m_headline->setFont(bold);
    // A long folder named when there is no journal wraps rather than widening the window.
    m_headline->setWordWrap(true);

    // One set of stakes for every bet, read as "Giocata in euro" reads its own; blank, each bet is
    // played on its default sort. A bet keeps the staked sorts its numbers can play.
    m_stakeForm = new StakeForm(this);
    m_colpi = new QLineEdit(QString::number(kMyBetsDefaultColpi), this);
    m_colpi->setAccessibleName(QStringLiteral("Colpi"));
    m_colpi->setPlaceholderText(QStringLiteral("tutti"));
    m_colpi->setMaximumWidth(m_colpi->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kColpiFieldChars);
    m_colpiMessage = MakeMessageLabel(this, QStringLiteral("Messaggio dei colpi"));
    auto* colpiLabel = new QLabel(QStringLiteral("&Colpi"), this);
    colpiLabel->setBuddy(m_colpi);
    m_stakesNote = new QLabel(this);
    m_stakesNote->setAccessibleName(QStringLiteral("Poste"));
    m_stakesNote->setWordWrap(true);
    m_onlyWinning = new QCheckBox(QStringLiteral("&Solo vincenti sull'ultima estrazione"), this);
    m_onlyWinning->setAccessibleName(QStringLiteral("Solo vincenti sull'ultima estrazione"));
    m_showHidden = new QCheckBox(QStringLiteral("&Mostra nascoste"), this);
    m_showHidden->setAccessibleName(QStringLiteral("Mostra nascoste"));
    // The months of the bets really played, the newest first, as the report writes them.
    m_months = new QTableWidget(0, kMonthColumns, this);
    m_months->setAccessibleName(QStringLiteral("Mesi delle giocate davvero"));
    m_months->setHorizontalHeaderLabels({QStringLiteral("Mese (giocate davvero)"), QStringLiteral("Spesa"),
                                         QStringLiteral("Lorde"), QStringLiteral("Ritenuta"),
                                         QStringLiteral("Netto"), QStringLiteral("Saldo")});
    ShowCompactRows(*m_months);
    m_months->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_months->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Played bets of many years have a thousand months: the columns fit the months in view.
    m_months->horizontalHeader()->setResizeContentsPrecision(0);
    m_months->setMaximumHeight(m_months->horizontalHeader()->sizeHint().height() +
                               kMonthRowsShown * CompactRowHeight(*m_months) + 2 * m_months->frameWidth());

    auto* colpiRow = new QHBoxLayout;
    colpiRow->addWidget(colpiLabel);
    colpiRow->addWidget(m_colpi);
    colpiRow->addWidget(m_colpiMessage, 1);
    auto* notes = new QVBoxLayout;
    // The note of the stakes last, so that its lines move nothing when they change.
    notes->addLayout(colpiRow);
    auto* filters = new QHBoxLayout;
    filters->addWidget(m_onlyWinning);
    filters->addWidget(m_showHidden);
    filters->addStretch();
    notes->addLayout(filters);
    notes->addWidget(m_months);
    notes->addWidget(m_stakesNote);
    notes->addStretch();
    auto* settings = new QHBoxLayout;
    settings->addWidget(m_stakeForm);
    settings->addLayout(notes, 1);

    m_table = new QTableView(this);
    m_table->setAccessibleName(QStringLiteral("Giocate"));
    m_table->setModel(&m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // A pricing resets the table; the bet the player chose is chosen again after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_selectedLine = SelectedBet() != nullptr ? SelectedBet()->line : 0;
        ShowSelection();
    });
    ShowCompactRows(*m_table);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A thousand bets would take longer to measure than to price: the columns fit the rows in view.
    m_table->horizontalHeader()->setResizeContentsPrecision(0);
    // The last column, the notes, as wide as its longest: stretched to the window it would cut a note
    // short, where a bar to scroll shows there is more.
    m_table->horizontalHeader()->setStretchLastSection(false);

    m_unreadCaption = new QLabel(this);
    m_unreadCaption->setAccessibleName(QStringLiteral("Righe non lette"));
    m_unread = new QTableWidget(0, 3, this);
    m_unread->setAccessibleName(QStringLiteral("Motivi delle righe non lette"));
    m_unread->setHorizontalHeaderLabels(
        {QStringLiteral("Riga"), QStringLiteral("Motivo"), QStringLiteral("File")});
    ShowCompactRows(*m_unread);
    m_unread->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_unread->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_unread->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_unread->setMaximumHeight(m_unread->horizontalHeader()->sizeHint().height() +
                               kUnreadRowsShown * CompactRowHeight(*m_unread));

    m_saveReport = new QPushButton(QStringLiteral("Salva rapporto..."), this);
    m_saveReport->setAccessibleName(QStringLiteral("Salva rapporto"));
    m_job = new BackgroundJob(this);
    m_recompute = new Recomputation(*m_job, [this] { StartRecompute(); });
    m_ownStakesButton = new QPushButton(QStringLiteral("&Poste della giocata..."), this);
    m_ownStakesButton->setAccessibleName(QStringLiteral("Poste della giocata"));
    m_playedButton = new QPushButton(QStringLiteral("&Giocata davvero"), this);
    m_playedButton->setAccessibleName(QStringLiteral("Giocata davvero"));
    m_playedButton->setCheckable(true);
    m_hideButton = new QPushButton(QStringLiteral("&Nascondi"), this);
    m_hideButton->setAccessibleName(QStringLiteral("Nascondi"));
    // As wide as its longer caption, so that the buttons hold still whichever it shows.
    m_hideButton->setText(QStringLiteral("Rendi &visibile"));
    m_hideButton->setMinimumWidth(m_hideButton->sizeHint().width());
    m_hideButton->setText(QStringLiteral("&Nascondi"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_saveReport);
    buttons->addWidget(m_ownStakesButton);
    buttons->addWidget(m_playedButton);
    buttons->addWidget(m_hideButton);
    buttons->addWidget(m_job, 1);
    buttons->addWidget(MakeCloseButton(*this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headline);
    layout->addLayout(settings);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_unreadCaption);
    layout->addWidget(m_unread);
    layout->addLayout(buttons);

    connect(m_colpi, &QLineEdit::textChanged, m_recompute, &Recomputation::AfterTyping);
    connect(m_stakeForm, &StakeForm::Changed, m_recompute, &Recomputation::AfterTyping);
    // The report is of the rows shown, which a job about to end would replace.
    connect(m_job, &BackgroundJob::RunningChanged, this,
            [this](bool running) { m_saveReport->setEnabled(!running && !m_model.Shown().rows.empty()); });
    connect(m_onlyWinning, &QCheckBox::toggled, this, [this] { ShowBets(); });
    connect(m_showHidden, &QCheckBox::toggled, this, [this] { ShowBets(); });
    connect(m_ownStakesButton, &QPushButton::clicked, this, [this] { OpenOwnStakes(); });
    connect(m_playedButton, &QPushButton::clicked, this, [this] { TogglePlayed(); });
    connect(m_hideButton, &QPushButton::clicked, this, [this] { ToggleHidden(); });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const MyBetRow* bet = m_model.BetAt(index.row());
        // The stakes' cells open the bet's own stakes; the rest compose the bet in the main window.
        if (bet != nullptr && (index.column() == ColumnIndex(MyBetColumn::Stakes) ||
                               index.column() == ColumnIndex(MyBetColumn::Sorts))) {
            OpenOwnStakes();
            return;
        }
        // A bet saved on a draw the archive does not have has no draw to be shown on.
        if (bet != nullptr && bet->draw >= 1 && bet->draw <= m_owner.DrawCount()) OnRowActivated(index.row());
    });
    connect(m_saveReport, &QPushButton::clicked, this, [this] { OnSaveReport(); });
    // Bets saved on draws the archive did not have yet are priced once it has them.
    connect(&m_owner, &CQuorvelaDlg::ArchiveReloaded, m_recompute, &Recomputation::Anew);
    ReadJournal();
}

MyBetsWindow::~MyBetsWindow() = default;

BetSettingsWindow* MyBetsWindow::OwnStakesWindow() const { return m_betSettings.data(); }

void MyBetsWindow::ReadJournal() {
    m_journal = ReadJournalBytes(m_owner.JournalPath());
    const std::optional<std::string> settings = ReadJournalBytes(SettingsPath());
    m_perBet = settings ? ReadBetSettings(*settings) : BetSettingsFile{};
    m_recompute->Soon();
}

std::filesystem::path MyBetsWindow::SettingsPath() const { return BetSettingsPathFor(m_owner.JournalPath()); }

bool MyBetsWindow::WaitUntilIdle() { return m_recompute->WaitUntilIdle(); }

void MyBetsWindow::StartRecompute() {
    // Every field is open: the stakes are for bets of every size, each keeps what its numbers play.
    const StakeFieldsRead stakes = ReadStakeFields(m_stakeForm->Texts(), kMostPlayNumbers);
    m_stakeForm->Show(stakes);
    const ColpiReading colpi = ReadColpiText(m_colpi->text().toStdString());
    m_colpiMessage->setText(dk::FromUtf8(colpi.error));
    if (!stakes.read || !colpi.error.empty()) {
        m_model.SetBets(nullptr, nullptr, 0, false);
        m_fieldsRead = false;
        m_bets = MyBets{};
        m_stakesNote->clear();
        m_headline->setText(kFieldsToMend);
        ShowUnread();
        ShowBets();
        return;
    }
    const MyBetsSettings settings{stakes.stakes, colpi.colpi};
    if (!m_journal) {
        Show(MyBets{}, settings);
        return;
    }
    // The job reads its own copies: the main window may save a bet or read storico.txt again meanwhile.
    m_job->Start(
        QStringLiteral("Le mie giocate"),
        [journal = *m_journal, draws = std::make_shared<const DrawArchive>(m_owner.Draws()),
         drawCount = m_owner.DrawCount(), settings, perBet = m_perBet](const LongWork& work) {
            return PriceMyBets(journal, *draws, drawCount, settings, work, perBet);
        },
        [this, settings](MyBets bets) { Show(std::move(bets), settings); });
}

void MyBetsWindow::Show(MyBets bets, const MyBetsSettings& settings) {
    // The model reads the rows it shows until it is given the new ones.
    m_model.SetBets(nullptr, nullptr, 0, false);
    m_fieldsRead = true;
    m_settings = settings;
    m_bets = std::move(bets);
    m_stakesNote->setText(QStringLiteral("Poste: ") + dk::FromUtf8(MyBetsStakesText(m_settings)));
    if (!m_journal)
        m_headline->setText(NoJournalText(m_owner.Folders()));
    else if (m_owner.DrawCount() < 1)
        m_headline->setText(kNoDraws);
    else
        m_headline->setText(dk::FromUtf8(MyBetsHeadline(m_bets, m_owner.Draws(), m_owner.DrawCount())));
    ShowUnread();
    ShowBets();
}

void MyBetsWindow::ShowBets(int keepLine) {
    // Fields that do not read leave nothing priced, not a total of nothing.
    if (!m_fieldsRead) {
        m_model.SetBets(nullptr, nullptr, 0, false);
        m_saveReport->setEnabled(false);
        ShowMonths();
        ShowSelection();
        return;
    }
    const int line = keepLine >= 0 ? keepLine : m_selectedLine;
    m_model.SetBets(&m_bets, &m_owner.Draws(), m_owner.DrawCount(), m_onlyWinning->isChecked(),
                    m_showHidden->isChecked());
    m_saveReport->setEnabled(!m_model.Shown().rows.empty());
    m_showHidden->setText(QStringLiteral("&Mostra nascoste (%1)").arg(m_model.Shown().hiddenCount));
    ShowMonths();
    // The bet just marked stays selected, hidden ones aside.
    if (line != 0) SelectLine(line);
    ShowSelection();
    // Laid out at once, so that the rows are painted once and not again with each deferred pass.
    m_table->doItemsLayout();
    m_months->doItemsLayout();
}

void MyBetsWindow::ShowMonths() {
    const std::vector<MonthMoney>& months = m_model.Shown().playedMonths;
    m_months->setRowCount(static_cast<int>(months.size()));
    for (int row = 0; row < m_months->rowCount(); ++row) {
        const MonthMoney& month = months[static_cast<std::size_t>(row)];
        const Ledger& money = month.money;
        const std::array<Cents, kMonthColumns - 1> figures = {money.spent, money.gross, money.tax, money.net,
                                                              money.balance};
        m_months->setItem(row, 0, new QTableWidgetItem(dk::FromUtf8(MonthName(month))));
        for (std::size_t k = 0; k < figures.size(); ++k) {
            auto* item = new QTableWidgetItem(dk::FromUtf8(ItalianMoney(figures[k])));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_months->setItem(row, static_cast<int>(k) + 1, item);
        }
    }
}

const MyBetRow* MyBetsWindow::SelectedBet() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : m_model.BetAt(rows.front().row());
}

bool MyBetsWindow::SelectLine(int line) {
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const MyBetRow* bet = m_model.BetAt(row);
        if (bet == nullptr || bet->line != line) continue;
        m_table->selectRow(row);
        ShowSelection();
        return true;
    }
    return false;
}

// The marks' buttons say what the selected bet is; with none selected they wait.
void MyBetsWindow::ShowSelection() {
    const MyBetRow* bet = SelectedBet();
    for (QPushButton* button : {m_ownStakesButton, m_playedButton, m_hideButton})
        button->setEnabled(bet != nullptr);
    m_playedButton->setChecked(bet != nullptr && bet->played);
    const bool hidden = bet != nullptr && bet->hidden;
    m_hideButton->setText(hidden ? QStringLiteral("Rendi &visibile") : QStringLiteral("&Nascondi"));
    m_hideButton->setAccessibleName(hidden ? QStringLiteral("Rendi visibile") : QStringLiteral("Nascondi"));
}

BetSettings MyBetsWindow::SettingsOf(const MyBetRow& bet) const {
    const BetSettings* kept = m_perBet.Of(bet.line);
    BetSettings settings;
    // Settings kept for another text of the line are set aside, never lent to this bet; set anew,
    // they give way.
    if (kept != nullptr && kept->digest == bet.digest) settings = *kept;
    settings.line = bet.line;
    settings.digest = bet.digest;
    settings.fileLine = 0;
    return settings;
}

void MyBetsWindow::OpenOwnStakes() {
    const MyBetRow* bet = SelectedBet();
    if (bet == nullptr) return;
    if (m_betSettings) m_betSettings->close();
    m_betSettings = new BetSettingsWindow(*this, *bet, SettingsOf(*bet));
    connect(m_betSettings, &BetSettingsWindow::Applied, this, [this](const BetSettings& settings) {
        KeepSettings(settings);
        if (m_betSettings) m_betSettings->close();
    });
    m_betSettings->show();
}

void MyBetsWindow::TogglePlayed() {
    const MyBetRow* bet = SelectedBet();
    if (bet == nullptr) return;
    BetSettings settings = SettingsOf(*bet);
    settings.played = !bet->played;
    KeepSettings(settings);
}

void MyBetsWindow::ToggleHidden() {
    const MyBetRow* bet = SelectedBet();
    if (bet == nullptr) return;
    BetSettings settings = SettingsOf(*bet);
    settings.hidden = !bet->hidden;
    KeepSettings(settings);
}

void MyBetsWindow::KeepSettings(const BetSettings& settings) {
    BetSettingsFile kept = m_perBet;
    kept.Set(settings);
    std::string reason;
    if (WriteWholeFile(SettingsPath(), BetSettingsText(kept), IfPresent::Replace, reason) ==
        WholeFileResult::Failed) {
        dk::ShowMessageBox(this,
                           QStringLiteral("Impostazioni della giocata non salvate: ") + dk::FromUtf8(reason));
        ShowSelection();
        return;
    }
    // Read back as written, so that the file lines the window names are the file's.
    m_perBet = ReadBetSettings(BetSettingsText(kept));
    m_recompute->Anew();
}

void MyBetsWindow::ShowUnread() {
    const auto journalCount = static_cast<int>(m_bets.unreadable.size());
    const auto count = journalCount + static_cast<int>(m_perBet.refused.size() + m_bets.staleSettings.size());
    m_unreadCaption->setText(
        count == 0 ? QString()
                   : QStringLiteral("Righe che non danno una giocata o le sue impostazioni: %1").arg(count));
    m_unreadCaption->setVisible(count > 0);
    m_unread->setVisible(count > 0);
    m_unread->setRowCount(count);
    int row = 0;
    const auto add = [&](int line, const std::string& reason, std::string_view file) {
        auto* number = new QTableWidgetItem(QString::number(line));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_unread->setItem(row, 0, number);
        m_unread->setItem(row, 1, new QTableWidgetItem(dk::FromUtf8(reason)));
        m_unread->setItem(row, 2, new QTableWidgetItem(dk::FromUtf8(std::string(file))));
        ++row;
    };
    for (const UnreadLine& line : m_bets.unreadable) add(line.line, line.reason, kJournalFileName);
    for (const RefusedSettingsLine& line : m_perBet.refused)
        add(line.line, line.reason, kBetSettingsFileName);
    for (const StaleSettings& line : m_bets.staleSettings)
        add(line.fileLine, line.reason, kBetSettingsFileName);
}

// The main window composes the bet on its draw, toggles and all, so the player can go on from it.
void MyBetsWindow::OnRowActivated(int row) {
    const MyBetRow* bet = m_model.BetAt(row);
    if (bet != nullptr) m_owner.ComposeSavedBet(bet->draw, bet->numbers, bet->wheels);
}

bool MyBetsWindow::SaveReport(const QString& path) {
    const std::string csv = MyBetsCsv(m_model.Shown(), m_settings, m_owner.Draws(), m_owner.DrawCount());
    return SaveReportFile(this, path, csv);
}

void MyBetsWindow::OnSaveReport() {
    const QString path = AskSavePath(this, QStringLiteral("Salva rapporto"),
                                     QStringLiteral("le-mie-giocate.csv"), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) SaveReport(path);
}
