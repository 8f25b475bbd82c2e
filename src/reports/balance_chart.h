#pragma once

#include "archive/draw_archive.h"
#include "archive/draw_date.h"
#include "bets/win_evaluation.h"
#include "text/italian_format.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The figures of the balance chart: the bet on the screen evaluated from the draw shown, as
// "Vincite" does, unless the chart's own settings ask otherwise.

struct ChartSettings {
    bool playedWheelsOnly = false;  // "Solo ruote giocate": only the wheels of the wheels text count
    int draws = 0;                  // "Colpi": how many draws are played; 0 plays them all
};

struct ChartPoint {
    std::int32_t index = 0;
    CalendarDate date;  // always a real day: a draw whose date does not read has no point
    double balance = 0.0;
    int best = 0;
    bool wins = false;
};

struct BalanceChart {
    // Empty when there is something to draw; otherwise why not, for the window to say.
    std::string nothingToDraw;
    std::string title;
    std::vector<std::string> summary;  // one line each
    std::vector<ChartPoint> points;    // the balance after every draw played that has a date
    int wins = 0;                      // of every draw played, with a point or not
    int undated = 0;                   // draws played that are out of the chart for want of a date that reads
    double spent = 0.0;
    double won = 0.0;
    double finalBalance = 0.0;
    double minBalance = 0.0;
    double maxBalance = 0.0;
};

// The wheels a wheels text names ("BA.NA."); "TT" names them all.
WheelSet WheelsOfText(std::string_view wheelsText);

BalanceChart BuildBalanceChart(const DrawArchive& archive, int currentDraw, int drawCount,
                               const std::string& numbersText, std::string_view wheelsText,
                               const ChartSettings& settings);
