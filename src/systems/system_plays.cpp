#include "systems/system_plays.h"

SystemPlays MakeSystemPlays(const std::vector<std::vector<int>>& columns, WheelSet wheels,
                            const SortStakes& stakes) {
    SystemPlays result;
    result.plays.reserve(columns.size());
    for (const auto& column : columns) {
        PlayCheck check = MakePlay(column, wheels, stakes);
        if (!check.ok()) return {{}, check.FirstMessage(), 0};
        result.cost += check.play.cost;
        result.plays.push_back(std::move(check.play));
    }
    return result;
}
