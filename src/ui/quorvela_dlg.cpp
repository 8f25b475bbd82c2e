/*
 * Builds the main window from its template, ties its controls and menu entries to handlers, and
 * brings a draw from the archive to the screen. The constructor only maps commands; the
 * initialisation step then adds the menus, makes the fonts, reads the history and starts watching
 * it. A draw takes one path: its description fills the members, the data exchange copies them to
 * the fields, and a repaint lets each number field ask for its colour. The secondary windows are
 * held through guarded pointers and built on first demand.
 */
#include "ui/quorvela_dlg.h"

#include "archive/history_reader.h"
#include "browse/draw_cursor.h"
#include "dialogkit/controls.h"
#include "dialogkit/data_exchange.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/fonts.h"
#include "dialogkit/message_box.h"
#include "dialogkit/resources.h"
#include "ui/about_dlg.h"
#include "ui/euro_play_window.h"
#include "ui/help_guide.h"
#include "ui/history_watch.h"
#include "ui/message_sink_box.h"
#include "ui/method_window.h"
#include "ui/my_bets_window.h"
#include "ui/progression_window.h"
#include "ui/reload_notice.h"
#include "ui/resources/artwork.h"
#include "ui/resources/control_ids.h"
#include "ui/resources/templates.h"
#include "ui/statistics_window.h"
#include "ui/systems_window.h"

#include <QAbstractButton>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kDateMaxChars = 10;
// Clears the low four bits before the comparison with the About command: 0x0013 and 0x001F both
// become 0x0010.
constexpr int kSystemCommandMask = ~0xF;

constexpr int kNumbersFontPoints = 24;
constexpr int kToggleFontPoints = 10;
constexpr int kSelectedToggleFontPoints = 20;
constexpr int kBetTextFontPoints = 18;

const QString kAboutMenuText = QStringLiteral("&Informazioni su Quorvela...");
// Where the notice of a changed storico.txt sits, in dialog units: the strip under the last wheel's
// numbers and the bet's wheels, which nothing else takes.
constexpr int kNoticeX = 7;
constexpr int kNoticeY = 224;
// With the origin above, the strip ends at 7 + 295 = 302 across and 224 + 12 = 236 down.
constexpr int kNoticeWidth = 295;
constexpr int kNoticeHeight = 12;

// The controls look up the program's pictures while the dialog base builds them, so the pictures
// are registered before the template is handed over.
const dk::DialogTemplate& MainTemplateWithResources() {
    // A function-local static runs its initialiser once, so building another dialog does not
    // register the pictures again; the returned true only gives the static a value.
    static const bool registered = [] {
        RegisterProgramResources();
        return true;
    }();
    static_cast<void>(registered);
    return MainDialogTemplate();
}

// Swallows what the history reader says when the user has already been told of the failed first
// copy.
class SilentSink : public MessageSink {
public:
    void ShowMessage(std::string_view) override {}
};

// One window at a time: asking again brings the open one forward.
template <class Window>
void ShowOnlyOne(QPointer<Window>& window, CQuorvelaDlg& owner) {
    // A QPointer becomes null by itself when its window is destroyed, so the next request builds a
    // new window instead of touching a dead one. A window that still exists, even hidden, is
    // reused with its contents.
    if (!window) window = new Window(owner);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// The base is initialised before the members, so the template call has already registered the
// pictures when m_hIcon is loaded.
CQuorvelaDlg::CQuorvelaDlg(ProgramFolders folders, QWidget* parent)
    : dk::Dialog(MainTemplateWithResources(), parent),
      m_hIcon(dk::ResourceIcon(ids::kProgramIcon)),
      m_folders(std::move(folders)) {
    MapCommand(ids::kPrevDraw, [this] { OnPrevDraw(); });
    MapCommand(ids::kNextDraw, [this] { OnNextDraw(); });
    // Enter where a draw is typed goes to that draw: the window stays open with the bet on it.
    MapEnterKey(ids::kYear, [this] { OnGoToTypedDraw(); });
    MapEnterKey(ids::kDrawOfYear, [this] { OnGoToTypedDraw(); });
    MapEnterKey(ids::kDate, [this] { OnEnterInDate(); });
    MapCommand(ids::kPrevisione, [this] { OnPrevisione(); });
    MapCommand(ids::kVincite, [this] { OnVincite(); });
    // One handler serves the whole range; it subtracts kFirstToggle from the id to get the index
    // of the flag.
    MapCommandRange(ids::kFirstToggle, ids::kLastToggle, [this](int id) { OnToggleButton(id); });
    MapCommand(ids::kAggiornaEstrazioni, [this] { OnAggiornaEstrazioni(); });
    MapCommand(ids::kSalvaGiocata, [this] { OnSalvaGiocata(); });
    MapCommand(ids::kHelp, [this] { OnHelp(); });
}

CQuorvelaDlg::~CQuorvelaDlg() = default;

// The order matters. The fonts exist before the first draw is shown, the archive is loaded before
// winners are looked for, and WatchHistory comes before TellNewestWinners because the winners
// notice takes its geometry from the reload notice.
bool CQuorvelaDlg::OnInitDialog() {
    dk::Dialog::OnInitDialog();

    AppendWindowMenuItem(ids::kAboutCommand, kAboutMenuText);
    std::vector<std::pair<int, QString>> additions;
    for (const MenuAddition& addition : MenuAdditions()) {
        additions.emplace_back(addition.command, dk::FromUtf8(addition.text));
        // The pair was added just above, so the size is 1 for the first entry alone: that one
        // opens a new group after About, and the later ones join it.
        AppendWindowMenuItem(addition.command, additions.back().second,
                             additions.size() == 1 ? MenuGroup::New : MenuGroup::Same);
    }
    AddFieldSubmenu(dk::FromUtf8(kAdditionsSubmenu), std::move(additions));
    setWindowIcon(m_hIcon);

    m_strExeDir = m_folders.exeDir;

    if (auto* close = qobject_cast<QAbstractButton*>(GetDlgItem(dk::IDOK))) {
        close->setIcon(dk::ResourceIcon(ids::kCloseBitmap));
    }

    CreateFonts();
    // The codes are converted once, with their length passed explicitly, so no terminating null is
    // relied on.
    for (std::size_t k = 0; k < m_astrWheelCodes.size(); ++k) {
        m_astrWheelCodes[k] =
            QString::fromUtf8(kWheelCodes[k].data(), static_cast<qsizetype>(kWheelCodes[k].size()));
    }
    StartUp();
    WatchHistory();
    TellNewestWinners();
    return true;
}

// A change of the file only brings up the notice. The archive in memory stays as it is until the
// user asks for the reload there.
void CQuorvelaDlg::WatchHistory() {
    m_reloadNotice = new ReloadNotice(this);
    m_reloadNotice->setGeometry(
        dk::DialogUnitsToPixels(baseUnits(), kNoticeX, kNoticeY, kNoticeWidth, kNoticeHeight));
    connect(m_reloadNotice, &ReloadNotice::ReloadAsked, this, [this] { OnRicaricaEstrazioni(); });
    m_historyWatch = new HistoryWatch(HistoryPath(m_folders.data.history), this);
    connect(m_historyWatch, &HistoryWatch::Changed, this, [this] {
        m_reloadNotice->show();
        m_reloadNotice->raise();
    });
}

void CQuorvelaDlg::CreateFonts() {
    const int dpi = dk::LogicalDpiY(*this);
    m_font24 = dk::CreateBoldFont(kNumbersFontPoints, dpi);
    m_font10 = dk::CreateBoldFont(kToggleFontPoints, dpi);
    m_font20 = dk::CreateBoldFont(kSelectedToggleFontPoints, dpi);
    m_font18 = dk::CreateBoldFont(kBetTextFontPoints, dpi);

    SetControlFont(ids::kReport, m_font10);
    for (int id = ids::kFirstNumberField; id <= ids::kLastNumberField; ++id) SetControlFont(id, m_font24);
    for (const int id : {ids::kDrawOfYear, ids::kYear, ids::kDate}) SetControlFont(id, m_font24);
    for (const int id : {ids::kNumbersText, ids::kWheelsText}) SetControlFont(id, m_font18);
    // No toggle is selected at the start, so all get the small font; a toggle's font changes to
    // m_font20 when its flag is set.
    for (int id = ids::kFirstToggle; id <= ids::kLastToggle; ++id) SetControlFont(id, m_font10);
}

// The last draw of the history is shown first; the memo of the year lookup starts empty. A first
// copy of the history that failed has said what failed, which the reader's "does not exist" would
// only hide.
void CQuorvelaDlg::StartUp() {
    m_nQueueShown = 0;
    m_nCachedYear = 0;
    m_nCachedYearFirst = 0;
    MessageBoxSink messages(this);
    SilentSink silent;
    if (!m_folders.firstCopyFailure.isEmpty()) dk::ShowMessageBox(this, m_folders.firstCopyFailure);
    // The cast gives both branches the common base type, without which the conditional would not
    // compile. Both sinks are locals that outlive the reading.
    MessageSink& reader = m_folders.firstCopyFailure.isEmpty() ? static_cast<MessageSink&>(messages) : silent;
    m_nDrawCount = LoadHistory(m_draws, m_folders.data.history, reader);
    // Draws count from 1, so the count is also the index of the newest: with 3000 draws, 3000 is
    // shown.
    m_nCurrent = m_nDrawCount;
    ShowDraw(m_nCurrent);
}

// Serves both directions: UpdateData(true) reads the fields into the members, UpdateData(false)
// writes them back.
void CQuorvelaDlg::DoDataExchange(dk::DataExchange& dx) {
    dx.Text(ids::kDate, m_strDate);
    // Ten characters hold a full date such as 15/04/2025.
    dx.MaxChars(ids::kDate, m_strDate, kDateMaxChars);
    for (int i = 0; i < kShownNumbers; ++i) {
        dx.Text(ids::kFirstNumberField + i, m_anShown[static_cast<std::size_t>(i)]);
    }
    dx.Text(ids::kNumbersText, m_strNumbers);
    dx.Text(ids::kReport, m_strReport);
    dx.Text(ids::kWheelsText, m_strWheels);
    // The year and the number are exchanged last, so a bad field above them leaves the step where it was.
    dx.Text(ids::kYear, m_nYear);
    dx.Text(ids::kDrawOfYear, m_nDrawOfYear);
}

// The table feeds the window menu, the fields' submenu and the dispatch in OnSysCommand, so a new
// row reaches all three. It is static because the returned span only points at it.
std::span<const CQuorvelaDlg::MenuAddition> CQuorvelaDlg::MenuAdditions() {
    static constexpr auto kAdditions = std::to_array<MenuAddition>({
        {ids::kStatisticsCommand, "Statistiche...", &CQuorvelaDlg::OnStatistiche},
        {ids::kBalanceChartCommand, "&Grafico del saldo...", &CQuorvelaDlg::OnGraficoSaldo},
        {ids::kEuroPlayCommand, "Giocata in euro...", &CQuorvelaDlg::OnGiocataInEuro},
        {ids::kMethodsCommand, "&Metodi...", &CQuorvelaDlg::OnMetodi},
        {ids::kMyBetsCommand, "&Le mie giocate...", &CQuorvelaDlg::OnLeMieGiocate},
        {ids::kSystemsCommand, "&Sistemi...", &CQuorvelaDlg::OnSistemi},
        {ids::kProgressionsCommand, "&Progressioni...", &CQuorvelaDlg::OnProgressioni},
        {ids::kReloadCommand, "&Ricarica estrazioni", &CQuorvelaDlg::OnRicaricaEstrazioni},
        {ids::kSaveReportCommand, "Sal&va rapporto...", &CQuorvelaDlg::OnSalvaRapporto},
        {ids::kEditRecallCommand, "Mo&difica la giocata richiamata", &CQuorvelaDlg::OnModificaRichiamata},
    });
    return kAdditions;
}

void CQuorvelaDlg::OnSysCommand(int id) {
    // About is compared without its low four bits, the additions exactly. An addition whose id
    // shared About's upper bits would open About instead.
    if ((id & kSystemCommandMask) == ids::kAboutCommand) {
        CAboutDlg about(this);
        about.DoModal();
        return;
    }
    for (const MenuAddition& addition : MenuAdditions()) {
        if (addition.command == id) {
            (this->*addition.handler)();
            return;
        }
    }
    // Commands that are not the program's own go on to the base.
    dk::Dialog::OnSysCommand(id);
}

// A recalled bet can be taken into the toggles while the toggles do not show it.
bool CQuorvelaDlg::IsMenuCommandEnabled(int id) const {
    return id != ids::kEditRecallCommand || TextsDifferFromFlags();
}

void CQuorvelaDlg::OnHelp() { ShowHelpGuide(this, FoldersInUseOf(m_folders.data)); }

StatisticsWindow* CQuorvelaDlg::Statistics() const { return m_statistics.data(); }

void CQuorvelaDlg::OnStatistiche() { ShowOnlyOne(m_statistics, *this); }

MethodWindow* CQuorvelaDlg::Methods() const { return m_methods.data(); }

void CQuorvelaDlg::OnMetodi() { ShowOnlyOne(m_methods, *this); }

MyBetsWindow* CQuorvelaDlg::MyBets() const { return m_myBets.data(); }

void CQuorvelaDlg::OnLeMieGiocate() { ShowOnlyOne(m_myBets, *this); }

SystemsWindow* CQuorvelaDlg::Systems() const { return m_systems.data(); }

ProgressionWindow* CQuorvelaDlg::Progressions() const { return m_progressions.data(); }

void CQuorvelaDlg::OnProgressioni() { ShowOnlyOne(m_progressions, *this); }

void CQuorvelaDlg::OnSistemi() { ShowOnlyOne(m_systems, *this); }

EuroPlayWindow* CQuorvelaDlg::EuroPlay() const { return m_euroPlay.data(); }

void CQuorvelaDlg::OnGiocataInEuro() { ShowOnlyOne(m_euroPlay, *this); }

// Does not set m_nCurrent: callers set it to the same index first, because OnCtlColor colours by
// m_nCurrent and would otherwise mark the numbers of another draw.
void CQuorvelaDlg::ShowDraw(int index) {
    const ShownDraw shown = DescribeDraw(m_draws, m_nDrawCount, index, m_nCachedYear, m_nCachedYearFirst);
    m_nYear = shown.year;
    m_nDrawOfYear = shown.drawOfYear;
    m_strDate = QString::fromStdString(shown.date);
    m_anShown = shown.numbers;
    // Writes every exchanged field, the bet's texts included, so typed text not yet copied into
    // the members would be lost here.
    UpdateData(false);
    RepaintNumberFields();
}

// update() only schedules a paint; the colour is asked for when the field paints, from the members
// as they are then. Callers therefore change the members first.
void CQuorvelaDlg::RepaintNumberFields() {
    for (int id = ids::kFirstNumberField; id <= ids::kLastNumberField; ++id) {
        if (QWidget* field = GetDlgItem(id)) field->update();
    }
    // Sent once, after the loop, for a new draw and a changed bet alike, so listeners cannot tell
    // from it which of the two moved.
    Q_EMIT ShownDrawOrBetChanged();
}
