#include "systems/system_history.h"

#include <algorithm>
#include <map>

namespace {

// How many different numbers of an ascending list came out in a wheel's row. A number a damaged
// history gives twice in a row came out once: counted twice it would make an event of the
// guarantee, or a column's hit, that the draw did not.
template <class Numbers>
int DrawnOf(const Numbers& numbers, const std::array<std::int32_t, kNumbersPerWheel>& row) {
    int count = 0;
    for (auto place = row.begin(); place != row.end(); ++place) {
        const bool repeated = std::find(row.begin(), place, *place) != place;
        if (!repeated && std::binary_search(numbers.begin(), numbers.end(), *place)) ++count;
    }
    return count;
}

// Some column holds the guaranteed sort among the wheel's numbers.
bool GuaranteeKept(const std::vector<Play>& plays, const std::array<std::int32_t, kNumbersPerWheel>& row,
                   int sort) {
    return std::any_of(plays.begin(), plays.end(),
                       [&](const Play& play) { return DrawnOf(play.numbers, row) >= sort; });
}

}  // namespace

SystemHistory EvaluateSystem(const std::vector<Play>& plays, const std::vector<int>& massa,
                             Guarantee guarantee, const DrawArchive& archive, int shownDraw, int drawCount,
                             int colpi) {
    SystemHistory history;
    if (plays.empty()) return history;
    std::map<int, SystemWin> winsByColpo;
    for (const Play& play : plays) {
        const PlayRun run = EvaluatePlay(play, archive, shownDraw, drawCount, colpi);
        history.colpi = run.colpi;
        history.cost += run.cost;
        history += run;
        if (history.balances.empty()) history.balances.assign(run.balances.size(), 0);
        for (std::size_t i = 0; i < run.balances.size(); ++i) history.balances[i] += run.balances[i];
        for (const PlayedWin& win : run.wins) {
            SystemWin& merged = winsByColpo[win.colpo];
            merged.colpo = win.colpo;
            merged.index = win.index;
            merged.date = std::string(win.Date());
            ++merged.winningColumns;
            merged.gross += win.price.gross;
            merged.tax += win.price.tax;
            merged.net += win.price.net;
        }
        if (run.colpi > 0 && history.indices.empty()) {
            for (std::int32_t index = run.firstIndex; index <= run.lastIndex; ++index)
                history.indices.push_back(index);
        }
    }
    for (auto& [colpo, win] : winsByColpo) {
        win.balance = history.balances[static_cast<std::size_t>(colpo - 1)];
        history.wins.push_back(std::move(win));
    }
    history.winningColpi = static_cast<int>(history.wins.size());
    const WheelSet wheels = plays.front().wheels;
    for (const std::int32_t index : history.indices) {
        const DrawRecord& draw = archive[index];
        for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
            const auto& row = draw.numbers[wheel];
            if (((wheels >> wheel) & 1U) == 0 || DrawnOf(massa, row) < guarantee.drawn) continue;
            ++history.guaranteeEvents;
            if (GuaranteeKept(plays, row, guarantee.sort)) {
                ++history.guaranteeKept;
            } else if (history.firstBrokenIndex < 0) {
                history.firstBrokenIndex = index;
                history.firstBrokenWheel = static_cast<int>(wheel);
            }
        }
    }
    return history;
}
