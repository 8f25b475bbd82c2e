/*
 * Plays a plan's rows against the archive's draws, pricing each colpo with the play stored in its
 * row. The current cycle's colpi count picks the next row, and a win or the last row closes the
 * cycle and sets the count back to 0. Each colpo goes into two ledgers, the cycle's and the whole
 * replay's.
 */
#include "progressions/progression_replay.h"

#include "stats/wheel_draws.h"
#include "text/italian_format.h"

#include <algorithm>

namespace {

// A draw where no played wheel has numbers (the Nazionale alone before 2005) is no colpo at all.
bool PlaysIn(WheelSet wheels, const DrawRecord& draw) {
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        if (((wheels >> wheel) & 1U) != 0 && WheelHasNumbers(draw.numbers[wheel])) return true;
    }
    return false;
}

}  // namespace

ProgressionReplay ReplayProgression(const ProgressionPlan& plan, const DrawArchive& archive, int shownDraw,
                                    int drawCount, const LongWork& work) {
    ProgressionReplay replay;
    if (plan.rows.empty()) return replay;
    const WheelSet wheels = plan.rows.front().play.wheels;
    // Slot 0 is never played, and the upper bound keeps the index inside the archive even if
    // drawCount is larger.
    const int first = std::max(shownDraw + 1, 1);
    const int last = std::min(drawCount, archive.SlotCount() - 1);
    int lostRun = 0;
    ProgressionCycle cycle;
    for (int index = first; index <= last; ++index) {
        // A stop leaves the unfinished cycle out of `open`, though its colpi are already in the
        // ledger and the chart points.
        if (work.StopRequested()) return replay;
        if (work.ReportDue())
            work.Report(index - first, last - first + 1,
                        "Progressione: estrazione " + GroupedCount(index - first) + " di " +
                            GroupedCount(last - first + 1));
        const DrawRecord& draw = archive[index];
        if (!PlaysIn(wheels, draw)) continue;

        // In range because a cycle is replaced as soon as its count reaches the number of rows.
        const ProgressionRow& row = plan.rows[static_cast<std::size_t>(cycle.colpi)];
        const DrawPrice price = PriceDraw(row.play, draw);
        if (cycle.colpi == 0) cycle.firstDraw = index;
        cycle.lastDraw = index;
        ++cycle.colpi;
        // The stake is paid before the draw: the money goes that low even in a colpo that wins.
        replay.deepest = std::min(replay.deepest, replay.ledger.balance - row.cost);
        // Must follow the update of `deepest`, which needs the balance from before this colpo.
        cycle.ledger.AddColpo(row.cost, price.gross, price.tax);
        replay.ledger.AddColpo(row.cost, price.gross, price.tax);
        // Any gross win ends the cycle, whether or not it covers what was spent.
        cycle.won = price.gross > 0;
        cycle.balanceAfter = replay.ledger.balance;
        replay.colpi.push_back({index, replay.ledger.balance, cycle.won});
        if (!cycle.won && cycle.colpi < static_cast<int>(plan.rows.size())) continue;

        if (cycle.won) {
            ++replay.reached;
            lostRun = 0;
        } else {
            ++replay.lost;
            // Incremented first so that this cycle counts: lost, lost, won, lost gives 2.
            replay.longestLostRun = std::max(replay.longestLostRun, ++lostRun);
        }
        replay.cycles.push_back(cycle);
        cycle = ProgressionCycle{};
    }
    if (cycle.colpi > 0) replay.open = cycle;
    return replay;
}
