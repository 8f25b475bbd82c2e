#pragma once

#include "archive/draw_archive.h"
#include "reports/balance_chart.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class SaldoChartView;

// "Grafico del saldo": the running balance of the bet on the screen after every later draw, with
// the winning draws marked, from the draw shown. Modeless; it reads the archive of the main window,
// which outlives it, and keeps its own copy of the bet. Its two settings change only what it shows.
class BalanceChartWindow : public QWidget {
    Q_OBJECT
public:
    BalanceChartWindow(const DrawArchive& archive, int currentDraw, int drawCount, const QString& numbersText,
                       const QString& wheelsText, QWidget* parent = nullptr);

    const BalanceChart& Figures() const { return m_figures; }
    // What hovering point k of the line shows: date, category, balance.
    QString HoverText(std::size_t k) const;
    // The chart as a PNG; false after showing why it could not be written.
    bool SaveImage(const QString& path);

    static QString Title() { return QStringLiteral("Grafico del saldo"); }

private:
    void Rebuild();
    void FillChart();
    void OnSaveImage();

    const DrawArchive& m_archive;
    int m_currentDraw;
    int m_drawCount;
    std::string m_numbersText;
    std::string m_wheelsText;
    BalanceChart m_figures;

    QCheckBox* m_playedWheelsOnly;
    QSpinBox* m_draws;
    QPushButton* m_saveImage;
    SaldoChartView* m_view;
    QLabel* m_nothing;
    QLabel* m_summary;
};

// Opens a chart window over `parent` and gives it the focus.
BalanceChartWindow* ShowBalanceChart(QWidget* parent, const DrawArchive& archive, int currentDraw,
                                     int drawCount, const QString& numbersText, const QString& wheelsText);
