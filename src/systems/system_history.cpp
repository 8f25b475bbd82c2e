#include "systems/system_history.h"

#include "text/italian_format.h"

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
bool GuaranteeKept(const std::vector<std::vector<int>>& columns,
                   const std::array<std::int32_t, kNumbersPerWheel>& row, int sort) {
    return std::any_of(columns.begin(), columns.end(),
                       [&](const std::vector<int>& column) { return DrawnOf(column, row) >= sort; });
}

}  // namespace

SystemHistory EvaluateSystem(const DevelopedSystem& system, const SystemPlays& plays,
                             const DrawArchive& archive, int shownDraw, int drawCount, int colpi,
                             const LongWork& work) {
    SystemHistory history;
    if (plays.empty() || system.columns.empty()) return history;
    const std::vector<int>& massa = system.request.massa;
    const Guarantee guarantee = PromisedGuarantee(system.request);
    std::map<int, SystemWin> winsByColpo;
    const auto total = static_cast<std::int64_t>(system.columns.size());
    for (std::size_t c = 0; c < system.columns.size(); ++c) {
        if (work.StopRequested()) {
            history.stopped = true;
            return history;
        }
        if (work.ReportDue())
            work.Report(static_cast<std::int64_t>(c), total,
                        "Verifica storica: " + GroupedCount(static_cast<std::int64_t>(c)) + " colonne su " +
                            GroupedCount(total));
        const PlayCheck check = MakePlay(system.columns[c], plays.play.wheels, plays.play.stakes);
        const PlayRun run = EvaluatePlay(check.play, archive, shownDraw, drawCount, colpi);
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
    const WheelSet wheels = plays.play.wheels;
    for (const std::int32_t index : history.indices) {
        const DrawRecord& draw = archive[index];
        for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
            const auto& row = draw.numbers[wheel];
            if (((wheels >> wheel) & 1U) == 0 || DrawnOf(massa, row) < guarantee.drawn) continue;
            ++history.guaranteeEvents;
            if (GuaranteeKept(system.columns, row, guarantee.sort)) {
                ++history.guaranteeKept;
            } else if (history.firstBrokenIndex < 0) {
                history.firstBrokenIndex = index;
                history.firstBrokenWheel = static_cast<int>(wheel);
            }
        }
    }
    return history;
}
