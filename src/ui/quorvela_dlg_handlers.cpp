// The command handlers and the colour decision of the main window. Each one copies the screen in,
// calls the logic and copies the members out.

#include "ui/quorvela_dlg.h"

#include "archive/history_reader.h"
#include "bets/bet_additions.h"
#include "bets/highlight.h"
#include "bets/journal.h"
#include "bets/win_evaluation.h"
#include "browse/draw_cursor.h"
#include "dialogkit/controls.h"
#include "dialogkit/message_box.h"
#include "reports/my_bets_report.h"
#include "reports/report_csv.h"
#include "text/italian_format.h"
#include "ui/euro_play_window.h"
#include "ui/history_watch.h"
#include "ui/journal_text.h"
#include "ui/message_sink_box.h"
#include "ui/my_bets_window.h"
#include "ui/reload_notice.h"
#include "ui/resources/control_ids.h"
#include "ui/save_file.h"
#include "ui/updater_launch.h"
#include "ui/winners_notice.h"

#include <QCheckBox>
#include <QFileInfo>

namespace {

constexpr int kStepBack = -1;
constexpr int kStepForward = 1;
constexpr int kNoStep = 0;

const QColor kHighlightColor(255, 0, 0);

QString ScreenText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void CQuorvelaDlg::OnPrevDraw() { StepDraw(kStepBack); }

void CQuorvelaDlg::OnNextDraw() { StepDraw(kStepForward); }

void CQuorvelaDlg::OnGoToTypedDraw() { StepDraw(kNoStep); }

// The step starts from the year and number on the screen, not from the draw shown, so a typed
// year and number choose where it goes; no step at all goes to the draw they name.
void CQuorvelaDlg::StepDraw(int delta) {
    UpdateData(true);
    const int first = FirstDrawOfYear(m_draws, m_nDrawCount, m_nYear, m_nCachedYear, m_nCachedYearFirst);
    m_nCurrent = StepTarget(m_nCurrent, first, m_nDrawOfYear, delta, m_nDrawCount);
    ShowDraw(m_nCurrent);
}

// A typed date names the last draw on or before it; a date that names no day, or a day before
// every draw, says so and leaves the draw shown where it is, with its own date back in the field, so
// the field never names a draw that a save would not use.
void CQuorvelaDlg::OnEnterInDate() {
    UpdateData(true);
    const auto day = ReadDrawDate(m_strDate.toStdString());
    const int found = day ? LastDrawOnOrBefore(m_draws, m_nDrawCount, *day) : 0;
    if (found == 0) {
        dk::ShowMessageBox(
            this, day ? QStringLiteral("Nessuna estrazione il %1 o prima.").arg(ScreenText(ItalianDate(*day)))
                      : QStringLiteral("Data non valida: \u00ab%1\u00bb. Scrivere giorno/mese/anno, per "
                                       "esempio 15/04/2025.")
                            .arg(m_strDate));
        m_strDate = ScreenText(
            DescribeDraw(m_draws, m_nDrawCount, m_nCurrent, m_nCachedYear, m_nCachedYearFirst).date);
        UpdateData(false);
        return;
    }
    m_nCurrent = found;
    ShowDraw(m_nCurrent);
}

void CQuorvelaDlg::OnToggleButton(int id) {
    const int k = id - ids::kFirstToggle;
    FlipToggle(m_abSelected, k);
    RebuildBetTexts(k);
}

// The texts follow from the flags alone, so a recalled bet gives way to the flags at the next toggle.
void CQuorvelaDlg::RebuildBetTexts(int k) {
    const bool selected = m_abSelected[static_cast<std::size_t>(k)] == 1;
    SetControlFont(ids::kFirstToggle + k, selected ? m_font20 : m_font10);
    m_strNumbers = ScreenText(BuildNumbersText(m_abSelected));
    m_strWheels = ScreenText(BuildWheelsText(m_abSelected));
    UpdateData(false);
    RepaintNumberFields();
}

void CQuorvelaDlg::AddToShownBet(std::span<const int> numbers) {
    TakeShownBetIntoFlags(numbers);
    UpdateData(false);
    RepaintNumberFields();
}

// Every toggle whose flag changes gets the font of its new state, as a click would give it.
void CQuorvelaDlg::TakeShownBetIntoFlags(std::span<const int> added) {
    const ToggleFlags wanted =
        FlagsWithNumbersAdded(m_strNumbers.toStdString(), m_strWheels.toStdString(), added);
    for (int k = 0; k < kToggleCount; ++k) {
        auto& flag = m_abSelected[static_cast<std::size_t>(k)];
        const bool selected = wanted[static_cast<std::size_t>(k)] == 1;
        if ((flag == 1) == selected) continue;
        flag = wanted[static_cast<std::size_t>(k)];
        SetControlFont(ids::kFirstToggle + k, selected ? m_font20 : m_font10);
    }
    m_strNumbers = ScreenText(BuildNumbersText(m_abSelected));
    m_strWheels = ScreenText(BuildWheelsText(m_abSelected));
}

bool CQuorvelaDlg::TextsDifferFromFlags() const {
    return m_strNumbers != ScreenText(BuildNumbersText(m_abSelected)) ||
           m_strWheels != ScreenText(BuildWheelsText(m_abSelected));
}

// A bet recalled with "Previsione" becomes the toggles' bet, so the next toggle click edits it
// instead of replacing it.
void CQuorvelaDlg::OnModificaRichiamata() {
    TakeShownBetIntoFlags({});
    UpdateData(false);
    RepaintNumberFields();
}

std::filesystem::path CQuorvelaDlg::JournalPath() const {
    return m_folders.data.journal / std::filesystem::path(kJournalFileName);
}

void CQuorvelaDlg::OnSalvaGiocata() {
    UpdateData(true);
    MessageBoxSink messages(this);
    if (AppendBet(m_nCurrent, ScreenTextToJournal(m_strNumbers), ScreenTextToJournal(m_strWheels), messages,
                  JournalPath()) == 1) {
        messages.ShowMessage(kBetSavedMessage);
        if (m_myBets) m_myBets->ReadJournal();
    }
}

void CQuorvelaDlg::OnPrevisione() {
    MessageBoxSink messages(this);
    const RecalledBet bet = RecallNextBet(m_nCurrent, m_nQueueShown, m_strQueueNumbers, m_strQueueWheels,
                                          messages, JournalPath());
    m_strNumbers = JournalTextToScreen(bet.numbers);
    m_strWheels = JournalTextToScreen(bet.wheels);
    UpdateData(false);
    RepaintNumberFields();
}

void CQuorvelaDlg::ComposeSavedBet(std::int32_t draw, std::string_view numbersText,
                                   std::string_view wheelsText) {
    m_nCurrent = draw;
    m_strNumbers = JournalTextToScreen(numbersText);
    m_strWheels = JournalTextToScreen(wheelsText);
    TakeShownBetIntoFlags({});
    ShowDraw(m_nCurrent);
}

void CQuorvelaDlg::OnVincite() {
    UpdateData(true);
    ParseNumberList(m_anBet, m_strNumbers.toStdString());
    m_strReport = ScreenText(EvaluateBet(m_draws, m_nCurrent, m_nDrawCount, m_anBet));
    UpdateData(false);
    RepaintNumberFields();
}

// One saldo chart in the program, in euros: the chart page of "Giocata in euro", with the stakes
// that window has (1 euro on the ambo, or on the estratto for one number, when it opens).
void CQuorvelaDlg::OnGraficoSaldo() {
    OnGiocataInEuro();
    m_euroPlay->ShowChart();
}

// The export evaluates the bet on the screen as "Vincite" does, but leaves field 1058 and the
// members of the bet as they are.
void CQuorvelaDlg::OnSalvaRapporto() {
    const QString path = AskSavePath(this, QStringLiteral("Salva rapporto"), QStringLiteral("vincite.csv"),
                                     QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) ExportReport(path);
}

bool CQuorvelaDlg::ExportReport(const QString& path) {
    UpdateData(true);
    BetEntries bet{};
    ParseNumberList(bet, m_strNumbers.toStdString());
    const std::string csv =
        ReportCsv(m_draws, m_nDrawCount, EvaluateDraws(m_draws, m_nCurrent, m_nDrawCount, bet));
    return SaveReportFile(this, path, csv);
}

// An unknown folder starts nothing: the updater is never looked for at the root or in the working folder.
void CQuorvelaDlg::OnAggiornaEstrazioni() {
    if (m_strExeDir.isEmpty()) return;
    const QString updater = UpdaterPathUnder(m_strExeDir);
    if (QFileInfo(updater).isFile()) StartDetached(updater);
}

// The draws storico.txt holds now, without a restart: the bet on the screen stays as it is (its
// texts, the toggles), and the newest draw is shown. A history that cannot be read has said so and
// leaves the archive as it was.
void CQuorvelaDlg::OnRicaricaEstrazioni() {
    UpdateData(true);
    // Taken before the reading, so a change made while it reads is offered again.
    m_historyWatch->MarkLoaded();
    MessageBoxSink messages(this);
    DrawArchive fresh;
    const int count = LoadHistory(fresh, m_folders.data.history, messages);
    m_reloadNotice->hide();
    if (count < 0) return;
    m_draws = std::move(fresh);
    m_nDrawCount = count;
    m_nCachedYear = 0;
    m_nCachedYearFirst = 0;
    m_nCurrent = m_nDrawCount;
    ShowDraw(m_nCurrent);
    Q_EMIT ArchiveReloaded();
    TellNewestWinners();
}

// Only the bets whose colpi reach the newest draw are priced, so this stays short at start.
void CQuorvelaDlg::TellNewestWinners() {
    if (m_winnersNotice == nullptr) {
        m_winnersNotice = new WinnersNotice(this);
        m_winnersNotice->setGeometry(m_reloadNotice->geometry());
        connect(m_winnersNotice, &WinnersNotice::OpenAsked, this, [this] {
            OnLeMieGiocate();
            if (m_myBets && !m_myBets->OnlyWinningOnLast()->isChecked())
                m_myBets->OnlyWinningOnLast()->click();
        });
    }
    const std::optional<std::string> journal = ReadJournalBytes(JournalPath());
    const std::optional<std::string> settings = ReadJournalBytes(BetSettingsPathFor(JournalPath()));
    NewestDrawWinners winners;
    if (journal && m_nDrawCount > 0) {
        winners = WinnersOnNewestDraw(*journal, settings ? ReadBetSettings(*settings) : BetSettingsFile{},
                                      m_draws, m_nDrawCount);
    }
    m_winnersNotice->Tell(dk::FromUtf8(WinnersNoticeText(winners)));
}

// Every query copies the screen in, so what the user types reaches the members before a later
// copy the other way could overwrite it. Only the 55 number fields ever turn red, and only for the
// archive's copy of the shown draw, not for what the fields show.
std::optional<QColor> CQuorvelaDlg::OnCtlColor(QWidget* control) {
    UpdateDataSilently();
    ParseNumberList(m_anBet, m_strNumbers.toStdString());
    if (m_nDrawCount < 1 || !m_draws.HasSlot(m_nCurrent)) return std::nullopt;
    const auto marked = FieldsToHighlight(m_draws[m_nCurrent], m_anBet);
    for (int i = 0; i < kShownNumbers; ++i) {
        if (marked[static_cast<std::size_t>(i)] && GetDlgItem(ids::kFirstNumberField + i) == control) {
            return kHighlightColor;
        }
    }
    return std::nullopt;
}
