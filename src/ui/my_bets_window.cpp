#include "ui/my_bets_window.h"

#include "bets/journal.h"
#include "dialogkit/controls.h"
#include "play/play_form.h"
#include "reports/my_bets_report.h"
#include "ui/background_job.h"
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

    auto* colpiRow = new QHBoxLayout;
    colpiRow->addWidget(colpiLabel);
    colpiRow->addWidget(m_colpi);
    colpiRow->addWidget(m_colpiMessage, 1);
    auto* notes = new QVBoxLayout;
    // The note of the stakes last, so that its lines move nothing when they change.
    notes->addLayout(colpiRow);
    notes->addWidget(m_onlyWinning);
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
    ShowCompactRows(*m_table);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A thousand bets would take longer to measure than to price: the columns fit the rows in view.
    m_table->horizontalHeader()->setResizeContentsPrecision(0);
    // The last column, the notes, as wide as its longest: stretched to the window it would cut a note
    // short, where a bar to scroll shows there is more.
    m_table->horizontalHeader()->setStretchLastSection(false);

    m_unreadCaption = new QLabel(this);
    m_unreadCaption->setAccessibleName(QStringLiteral("Righe non lette"));
    m_unread = new QTableWidget(0, 2, this);
    m_unread->setAccessibleName(QStringLiteral("Motivi delle righe non lette"));
    m_unread->setHorizontalHeaderLabels({QStringLiteral("Riga"), QStringLiteral("Motivo")});
    ShowCompactRows(*m_unread);
    m_unread->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_unread->horizontalHeader()->setStretchLastSection(true);
    m_unread->setMaximumHeight(m_unread->horizontalHeader()->sizeHint().height() +
                               kUnreadRowsShown * CompactRowHeight(*m_unread));

    m_saveReport = new QPushButton(QStringLiteral("Salva rapporto..."), this);
    m_saveReport->setAccessibleName(QStringLiteral("Salva rapporto"));
    m_job = new BackgroundJob(this);
    m_recompute = new Recomputation(*m_job, [this] { StartRecompute(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_saveReport);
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
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A bet saved on a draw the archive does not have has no draw to be shown on.
        const MyBetRow* bet = m_model.BetAt(index.row());
        if (bet != nullptr && bet->draw >= 1 && bet->draw <= m_owner.DrawCount()) OnRowActivated(index.row());
    });
    connect(m_saveReport, &QPushButton::clicked, this, [this] { OnSaveReport(); });
    // Bets saved on draws the archive did not have yet are priced once it has them.
    connect(&m_owner, &CQuorvelaDlg::ArchiveReloaded, m_recompute, &Recomputation::Anew);
    ReadJournal();
}

MyBetsWindow::~MyBetsWindow() = default;

void MyBetsWindow::ReadJournal() {
    m_journal = ReadJournalBytes(m_owner.JournalPath());
    m_recompute->Soon();
}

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
         drawCount = m_owner.DrawCount(),
         settings](const LongWork& work) { return PriceMyBets(journal, *draws, drawCount, settings, work); },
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

void MyBetsWindow::ShowBets() {
    // Fields that do not read leave nothing priced, not a total of nothing.
    if (!m_fieldsRead) {
        m_model.SetBets(nullptr, nullptr, 0, false);
        m_saveReport->setEnabled(false);
        return;
    }
    m_model.SetBets(&m_bets, &m_owner.Draws(), m_owner.DrawCount(), m_onlyWinning->isChecked());
    m_saveReport->setEnabled(!m_model.Shown().rows.empty());
}

void MyBetsWindow::ShowUnread() {
    const auto count = static_cast<int>(m_bets.unreadable.size());
    m_unreadCaption->setText(
        count == 0 ? QString()
                   : QStringLiteral("Righe del giornale che non danno una giocata: %1").arg(count));
    m_unreadCaption->setVisible(count > 0);
    m_unread->setVisible(count > 0);
    m_unread->setRowCount(count);
    for (int k = 0; k < count; ++k) {
        const UnreadLine& line = m_bets.unreadable[static_cast<std::size_t>(k)];
        auto* number = new QTableWidgetItem(QString::number(line.line));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_unread->setItem(k, 0, number);
        m_unread->setItem(k, 1, new QTableWidgetItem(dk::FromUtf8(line.reason)));
    }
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
