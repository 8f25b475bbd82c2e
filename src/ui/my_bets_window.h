#pragma once

#include "reports/my_bets.h"
#include "ui/my_bets_model.h"

#include <QWidget>

#include <optional>
#include <string>

class BackgroundJob;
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
// one it was saved on, with one set of stakes and colpi for all; a bet these cannot play keeps its row
// with a note. The total, what won on the newest draw, and the lines the journal's reader refuses.
// It reads the journal and never writes it.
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
    void ShowBets();
    void ShowUnread();
    void OnRowActivated(int row);
    void OnSaveReport();

    CQuorvelaDlg& m_owner;
    std::optional<std::string> m_journal;  // nothing when there is no journal to read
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
    QTableView* m_table = nullptr;
    QLabel* m_unreadCaption = nullptr;
    QTableWidget* m_unread = nullptr;
    QPushButton* m_saveReport = nullptr;
    BackgroundJob* m_job = nullptr;
    Recomputation* m_recompute = nullptr;
};
