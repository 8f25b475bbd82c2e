#pragma once

#include "archive/draw_archive.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

// The stretch of the history every page of "Statistiche..." counts over, up to the draw shown:
// "Dal concorso ... del ..." (both empty: from the archive's first draw), or the same written the
// other way, the last N draws ("ultime N estrazioni"). Typing in one way empties the other. Its
// fields are named "Dal concorso", "Dal anno" and "Ultime estrazioni", its message "Messaggio del
// periodo".
class StretchRow : public QWidget {
    Q_OBJECT
public:
    explicit StretchRow(QWidget* parent);

    // The stretch's first draw as of the draw shown (1 when none is set), the message saying what
    // could not be read.
    int FirstDraw(const DrawArchive& draws, int drawCount, int current);

    // ", dal concorso 3 del 2020 (12/01/2020)" for a stretch past the first draw; empty otherwise.
    static QString TitleText(const DrawArchive& draws, int drawCount, int first);

Q_SIGNALS:
    void Changed();

private:
    QLineEdit* m_number = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_last = nullptr;
    QLabel* m_message = nullptr;
};
