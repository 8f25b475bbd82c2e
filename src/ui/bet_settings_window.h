#pragma once

#include "reports/my_bet_settings.h"
#include "reports/my_bets.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class StakeForm;

// "Poste della giocata": one bet's own stakes, read by the stake form every window shares, its Colpi
// and a note. Stakes left blank give the bet back to the stakes of "Le mie giocate". "Applica" hands
// the settings to the window that opened it, which writes them beside the journal.
class BetSettingsWindow : public QWidget {
    Q_OBJECT
public:
    BetSettingsWindow(QWidget& owner, const MyBetRow& bet, const BetSettings& settings);

    static QString Title() { return QStringLiteral("Poste della giocata"); }

    int Line() const { return m_settings.line; }
    StakeForm& Stakes() const { return *m_stakeForm; }
    QLineEdit* ColpiField() const { return m_colpi; }
    QLineEdit* NoteField() const { return m_note; }
    QPushButton* ApplyButton() const { return m_apply; }

Q_SIGNALS:
    // The fields read: the bet's settings as they are to be kept.
    void Applied(const BetSettings& settings);

private:
    void Check();
    void OnApply();

    BetSettings m_settings;
    int m_numberCount = 0;
    StakeForm* m_stakeForm = nullptr;
    QLineEdit* m_colpi = nullptr;
    QLabel* m_colpiMessage = nullptr;
    QLineEdit* m_note = nullptr;
    QLabel* m_whose = nullptr;
    QPushButton* m_apply = nullptr;
};
