#pragma once

#include <QFrame>

class QPushButton;

// The line in the main window that tells of the bets that won on the newest draw, when the program
// starts or reloads the archive: no box to close, and a click on it opens "Le mie giocate" on them.
class WinnersNotice : public QFrame {
    Q_OBJECT
public:
    explicit WinnersNotice(QWidget* parent);

    // Shows the text, or goes away when it is empty.
    void Tell(const QString& text);
    QString Text() const;

Q_SIGNALS:
    void OpenAsked();

private:
    QPushButton* m_text;
    QPushButton* m_notNow;
};
