#pragma once

#include "archive/draw_archive.h"
#include "reports/system_report.h"
#include "systems/system_builder.h"
#include "systems/system_history.h"
#include "systems/system_plays.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

// What a system played over a history must satisfy whatever the draws hold: one colpo's cost is
// every column's, the saldo runs colpo by colpo, every winning draw is a row of the window's table
// and of the report, and the guarantee's events are the played wheels holding enough of the massa.

inline void Require(bool condition) {
    if (!condition) std::abort();
}

struct PlayedStretch {
    const DrawArchive& archive;
    int shown = 0;
    int drawCount = 0;
    int asked = 0;  // colpi, 0 for every draw after the shown one
};

// Played wheels of played draws holding `drawn` or more different numbers of the massa: a row that
// gives a number twice (a history may) holds it once.
inline int GuaranteeEvents(const std::vector<std::int32_t>& indices, const std::vector<int>& massa, int drawn,
                           WheelSet wheels, const DrawArchive& archive) {
    int events = 0;
    for (const std::int32_t index : indices) {
        for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
            if (((wheels >> wheel) & 1U) == 0) continue;
            std::set<std::int32_t> inMassa;
            for (const std::int32_t number : archive[index].numbers[wheel]) {
                if (std::find(massa.begin(), massa.end(), number) != massa.end()) inMassa.insert(number);
            }
            events += static_cast<int>(inMassa.size()) >= drawn ? 1 : 0;
        }
    }
    return events;
}

// Whenever `drawn` different numbers of the massa come out on a played wheel, some column holds
// `sort` of them: with that sort staked, the draw wins, whatever else the row holds.
inline void CheckGuaranteeKept(const SystemHistory& history, const std::vector<int>& massa,
                               Guarantee guarantee, const Play& column, const DrawArchive& archive) {
    if (column.stakes[static_cast<std::size_t>(guarantee.sort - 1)] == 0) return;
    std::set<int> winning;
    for (const SystemWin& win : history.wins) winning.insert(win.colpo);
    for (std::size_t c = 0; c < history.indices.size(); ++c) {
        for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
            if (((column.wheels >> wheel) & 1U) == 0) continue;
            std::set<std::int32_t> drawn;
            for (const std::int32_t number : archive[history.indices[c]].numbers[wheel]) {
                if (std::find(massa.begin(), massa.end(), number) != massa.end()) drawn.insert(number);
            }
            if (static_cast<int>(drawn.size()) >= guarantee.drawn)
                Require(winning.contains(static_cast<int>(c) + 1));
        }
    }
}

inline void CheckSystemHistory(const DevelopedSystem& system, const SystemPlays& plays, int drawn,
                               const SystemHistory& history, const PlayedStretch& stretch) {
    const int left = std::max(stretch.drawCount - stretch.shown, 0);
    Require(history.colpi == (stretch.asked == 0 ? left : std::min(stretch.asked, left)));
    Require(history.cost == plays.cost && history.spent == history.cost * history.colpi);
    Require(history.net == history.gross - history.tax && history.balance == history.net - history.spent);
    Require(history.balances.size() == static_cast<std::size_t>(history.colpi));
    Require(history.indices.size() == static_cast<std::size_t>(history.colpi));
    Require(history.colpi == 0 || history.balances.back() == history.balance);
    Require(history.winningColpi == static_cast<int>(history.wins.size()));
    Cents gross = 0;
    int lastColpo = 0;
    for (const SystemWin& win : history.wins) {
        Require(win.colpo > lastColpo && win.colpo <= history.colpi);
        lastColpo = win.colpo;
        Require(win.index == history.indices[static_cast<std::size_t>(win.colpo - 1)]);
        Require(win.winningColumns >= 1 && win.winningColumns <= plays.columns);
        Require(win.net == win.gross - win.tax && win.gross > 0);
        Require(win.balance == history.balances[static_cast<std::size_t>(win.colpo - 1)]);
        gross += win.gross;
    }
    Require(gross == history.gross);
    const WheelSet wheels = plays.play.wheels;
    Require(history.guaranteeEvents ==
            GuaranteeEvents(history.indices, system.request.massa, drawn, wheels, stretch.archive));
    // A miss of the guarantee names where it happened, and only a miss does.
    Require(history.guaranteeKept >= 0 && history.guaranteeKept <= history.guaranteeEvents);
    Require((history.firstBrokenIndex >= 0) == (history.guaranteeKept < history.guaranteeEvents));
    Require(history.firstBrokenIndex < 0 ||
            (history.firstBrokenWheel >= 0 && history.firstBrokenWheel < static_cast<int>(kWheelCount)));

    const DrawArchive& archive = stretch.archive;
    const SystemRequest& request = system.request;
    // An integral holds every pair of the massa.
    const Guarantee kept = request.kind == SystemKind::Reduced
                               ? request.guarantee
                               : Guarantee{kLeastGuaranteedSort, kLeastGuaranteedSort};
    CheckGuaranteeKept(history, request.massa, kept, plays.play, archive);
    Require(SystemWinRows(history, archive, stretch.drawCount).size() == history.wins.size());
    Require(SystemWinRows(history, archive, stretch.drawCount, Grouping::None).size() == history.wins.size());
    Require(!SystemHistorySummary(system, history, stretch.asked, archive, stretch.drawCount).empty());
    (void)SystemCsv(system, plays.play, history, stretch.asked, archive, stretch.drawCount);
}
