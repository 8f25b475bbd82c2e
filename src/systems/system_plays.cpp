#include "systems/system_plays.h"

#include <algorithm>

SystemPlays MakeSystemPlays(const std::vector<std::vector<int>>& columns, WheelSet wheels,
                            const SortStakes& stakes) {
    if (columns.empty()) return {};
    // Every column has k numbers: what it wins by its hits and places, and so its largest win, is
    // every column's. Only the ambetto's pairs hang on which numbers a column holds, so with a stake
    // on it each column is checked on its own.
    const bool alike =
        stakes[kAmbettoStake] == 0 && std::all_of(columns.begin(), columns.end(), [&](const auto& column) {
            return column.size() == columns.front().size();
        });
    PlayCheck first = MakePlay(columns.front(), wheels, stakes);
    if (!first.ok()) return {{}, 0, first.FirstMessage(), 0};
    for (std::size_t c = 1; c < columns.size() && !alike; ++c) {
        const PlayCheck check = MakePlay(columns[c], wheels, stakes);
        if (!check.ok()) return {{}, 0, check.FirstMessage(), 0};
    }
    const auto count = static_cast<std::int64_t>(columns.size());
    const Cents cost = first.play.cost * count;
    return {std::move(first.play), count, {}, cost};
}
