#pragma once

// The main window. Every click takes the same road: the screen is copied into the members
// (UpdateData(true)), the logic works on the members (browse/, bets/), and the members are copied
// back to the screen (UpdateData(false)). The 55 number fields then repaint, and OnCtlColor turns
// red those whose archive number belongs to the bet.

#include "archive/draw_archive.h"
#include "archive/wheel.h"
#include "bets/bet_texts.h"
#include "bets/number_list.h"
#include "dialogkit/dialog.h"
#include "ui/program_folders.h"

#include <QFont>
#include <QIcon>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class EuroPlayWindow;
class HistoryWatch;
class MethodWindow;
class MyBetsWindow;
class ProgressionWindow;
class ReloadNotice;
class StatisticsWindow;
class SystemsWindow;
class WinnersNotice;

class CQuorvelaDlg : public dk::Dialog {
    Q_OBJECT
public:
    // The folders come from the start-up (PrepareProgramFolders), which has decided them already.
    explicit CQuorvelaDlg(ProgramFolders folders, QWidget* parent = nullptr);
    ~CQuorvelaDlg() override;

    // What the window works on, for its tests.
    int DrawCount() const { return m_nDrawCount; }
    int CurrentDraw() const { return m_nCurrent; }
    const QString& ExeDir() const { return m_strExeDir; }
    const DataFolders& Folders() const { return m_folders.data; }
    const QFont& SelectedToggleFont() const { return m_font20; }

    // What the "Statistiche..." window reads; it is open when the pointer is set.
    const DrawArchive& Draws() const { return m_draws; }
    const QString& NumbersText() const { return m_strNumbers; }
    const QString& WheelsText() const { return m_strWheels; }
    StatisticsWindow* Statistics() const;
    // The "Giocata in euro..." window while it is open.
    EuroPlayWindow* EuroPlay() const;
    // The "Metodi..." window while it is open.
    MethodWindow* Methods() const;
    // The "Le mie giocate..." window while it is open.
    MyBetsWindow* MyBets() const;
    // The "Sistemi..." window while it is open.
    SystemsWindow* Systems() const;
    // The "Progressioni..." window while it is open.
    ProgressionWindow* Progressions() const;
    // The journal this window saves to and recalls from.
    std::filesystem::path JournalPath() const;
    // Composes a saved bet on the draw it was saved on: the toggles take on its numbers and wheels,
    // so the next toggle click edits that bet.
    void ComposeSavedBet(std::int32_t draw, std::string_view numbersText, std::string_view wheelsText);
    // A pick of the "Statistiche..." window: the numbers join the bet shown, after a recall as after
    // clicks; nothing shown goes. The toggles then show that whole bet.
    void AddToShownBet(std::span<const int> numbers);

    // The commands the program adds to the window's own, in the order every menu lists them: the
    // window menu after the About entry, and the submenu "Quorvela" of every field's context menu.
    struct MenuAddition {
        int command;            // its window-menu command (OnSysCommand)
        std::string_view text;  // with its mnemonic, unique among the additions
        void (CQuorvelaDlg::*handler)();
    };
    static std::span<const MenuAddition> MenuAdditions();
    static constexpr std::string_view kAdditionsSubmenu = "Quorvela";

    // "Salva rapporto..." without its file dialog: the CSV of the bet on the screen, written to
    // `path` whole or not at all; false after the message that says why.
    bool ExportReport(const QString& path);

Q_SIGNALS:
    // The draw shown or the bet may have changed: the number fields have just been told to repaint.
    void ShownDrawOrBetChanged();
    // storico.txt has been read again: figures counted over the archive are to be counted anew.
    void ArchiveReloaded();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(dk::DataExchange& dx) override;
    std::optional<QColor> OnCtlColor(QWidget* control) override;
    void OnSysCommand(int id) override;
    bool IsMenuCommandEnabled(int id) const override;

private:
    void ShowDraw(int index);
    void OnPrevDraw();
    void OnNextDraw();
    void StepDraw(int delta);
    void OnGoToTypedDraw();
    void OnEnterInDate();
    void OnToggleButton(int id);
    void RebuildBetTexts(int k);
    void OnSalvaGiocata();
    void OnPrevisione();
    void OnVincite();
    void OnGraficoSaldo();
    void OnSalvaRapporto();
    void OnAggiornaEstrazioni();
    void OnRicaricaEstrazioni();
    void WatchHistory();
    // Tells, without a box, of the bets that won on the newest draw (reports/my_bets.h).
    void TellNewestWinners();
    void OnHelp();
    void OnStatistiche();
    void OnGiocataInEuro();
    void OnMetodi();
    void OnLeMieGiocate();
    void OnSistemi();
    void OnProgressioni();
    void OnModificaRichiamata();
    // The toggles take on the bet the texts show and `added`; the texts become those of the toggles,
    // for the caller to show.
    void TakeShownBetIntoFlags(std::span<const int> added);
    bool TextsDifferFromFlags() const;

    void CreateFonts();
    void StartUp();
    // Number fields decide their colour only when they paint; this makes them do so now.
    void RepaintNumberFields();

    DrawArchive m_draws;
    BetEntries m_anBet{};
    QFont m_font24;
    QFont m_font10;
    QFont m_font20;
    QFont m_font18;
    std::array<QString, kWheelCodes.size()> m_astrWheelCodes;
    std::int32_t m_nDrawCount = 0;
    QString m_strExeDir;
    std::string m_strQueueNumbers;
    std::string m_strQueueWheels;
    std::int32_t m_nQueueShown = 0;
    std::int32_t m_nCachedYearFirst = 0;
    ToggleFlags m_abSelected{};
    std::int32_t m_nCurrent = 0;
    std::int32_t m_nCachedYear = 0;
    QString m_strDate;
    std::array<std::int32_t, kShownNumbers> m_anShown{};
    QString m_strNumbers;
    QString m_strReport;
    QString m_strWheels;
    std::int32_t m_nYear = 0;
    std::int32_t m_nDrawOfYear = 0;
    QIcon m_hIcon;

    // Where storico.txt and giocateLotto.txt live: beside the program and in the working folder,
    // or in the user's data folder when the program's folder cannot be written.
    ProgramFolders m_folders;
    QPointer<StatisticsWindow> m_statistics;
    QPointer<EuroPlayWindow> m_euroPlay;
    QPointer<MethodWindow> m_methods;
    QPointer<MyBetsWindow> m_myBets;
    QPointer<SystemsWindow> m_systems;
    QPointer<ProgressionWindow> m_progressions;
    HistoryWatch* m_historyWatch = nullptr;
    ReloadNotice* m_reloadNotice = nullptr;
    WinnersNotice* m_winnersNotice = nullptr;
};
