#pragma once

#include <QFrame>

class QPushButton;

// The line in the main window that offers the draws storico.txt holds now: it never takes the
// focus or stops the player, who reloads when it suits him or puts it away.
class ReloadNotice : public QFrame {
    Q_OBJECT
public:
    explicit ReloadNotice(QWidget* parent);

Q_SIGNALS:
    void ReloadAsked();

private:
    QPushButton* m_reload;
    QPushButton* m_notNow;
};
