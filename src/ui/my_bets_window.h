#pragma once

#include "reports/my_bet_settings.h"
#include "reports/my_bets.h"
#include "ui/my_bets_model.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>

class BackgroundJob;
class BetSettingsWindow;
class CQuorvelaDlg;
class QCheckBox;
class Recomputation;
class QLabel;
class QPushButton;
class QLineEdit;
class StakeForm;
class QTableView;
class QTableWidget;

// "Le mie giocate": every bet of the journal at a glance, each played in euros on the draws after the
// one it was saved on, with its own stakes and colpi or the window's; a bet these cannot play keeps its
// row with a note. The total, that of the bets really played and their months, what won on the newest
// draw, and the lines the journal's reader and the settings' refuse. It reads the journal and never
// writes it: what the player sets for a bet is written whole in a file of its own beside it.
class MyBetsWindow : public QWidget {
    Q_OBJECT
public:
    explicit MyBetsWindow(CQuorvelaDlg& owner);
    ~MyBetsWindow() override;

    static QString Title() { return QStringLiteral("Le mie giocate"); }

    // What the window shows, for its tests and the scenario runner.
    const MyBets& Bets() const { return m_bets; }
    const MyBetsSettings& Settings() const { return m_settings; }
    const MyBetsModel& Model() const { return m_model; }
    QTableView* Table() const { return m_table; }
    QTableWidget* UnreadTable() const { return m_unread; }
    QLabel* Headline() const { return m_headline; }
    QLineEdit* ColpiField() const { return m_colpi; }
    StakeForm& Stakes() const { return *m_stakeForm; }
    QCheckBox* OnlyWinningOnLast() const { return m_onlyWinning; }
    QCheckBox* ShowHidden() const { return m_showHidden; }
    QTableWidget* MonthsTable() const { return m_months; }
    QPushButton* OwnStakesButton() const { return m_ownStakesButton; }
    QPushButton* PlayedButton() const { return m_playedButton; }
    QPushButton* HideButton() const { return m_hideButton; }
    // The settings window of the selected bet, while it is open.
    BetSettingsWindow* OwnStakesWindow() const;
    const BetSettingsFile& PerBet() const { return m_perBet; }

    // Selects the row of a journal line; false when no row shown is that line's.
    bool SelectLine(int line);

    // The rows and the total as CSV, written whole or not at all; false after the message that says why.
    bool SaveReport(const QString& path);

    // Reads the journal again (a bet was saved in the main window) and prices it all anew.
    void ReadJournal();

    // A journal of years of bets is priced in the background, with its row.
    BackgroundJob& Job() const { return *m_job; }
    // Lets what the fields ask for be computed and shown, for the tests and the scenario runner.
    bool WaitUntilIdle();

private:
    void StartRecompute();
    void Show(MyBets bets, const MyBetsSettings& settings);
    // The bet of `keepLine` stays selected; -1 keeps the one the player selected last.
    void ShowBets(int keepLine = -1);
    void ShowUnread();
    void OnRowActivated(int row);
    void OnSaveReport();
    void ShowMonths();
    void ShowSelection();
    const MyBetRow* SelectedBet() const;
    void OpenOwnStakes();
    void TogglePlayed();
    void ToggleHidden();
    // Keeps the settings of one bet, written whole beside the journal, and prices the bets anew; on
    // failure nothing changes and a message says why.
    void KeepSettings(const BetSettings& settings);
    BetSettings SettingsOf(const MyBetRow& bet) const;
    std::filesystem::path SettingsPath() const;

    CQuorvelaDlg& m_owner;
    std::optional<std::string> m_journal;  // nothing when there is no journal to read
    BetSettingsFile m_perBet;
    int m_selectedLine = 0;  // the journal line of the bet the player selected, kept across pricings
    MyBetsSettings m_settings;
    MyBets m_bets;
    bool m_fieldsRead = true;  // the stakes and colpi read: m_bets is priced with them
    MyBetsModel m_model;

    QLabel* m_headline = nullptr;
    QLineEdit* m_colpi = nullptr;
    QLabel* m_colpiMessage = nullptr;
    StakeForm* m_stakeForm = nullptr;
    QLabel* m_stakesNote = nullptr;
    QCheckBox* m_onlyWinning = nullptr;
    QCheckBox* m_showHidden = nullptr;
    QTableWidget* m_months = nullptr;
    QPushButton* m_ownStakesButton = nullptr;
    QPushButton* m_playedButton = nullptr;
    QPushButton* m_hideButton = nullptr;
    QPointer<BetSettingsWindow> m_betSettings;
    QTableView* m_table = nullptr;
    QLabel* m_unreadCaption = nullptr;
    QTableWidget* m_unread = nullptr;
    QPushButton* m_saveReport = nullptr;
    BackgroundJob* m_job = nullptr;
    Recomputation* m_recompute = nullptr;
};
