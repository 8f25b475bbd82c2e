#include "systems/system_plays.h"

SystemPlays MakeSystemPlays(const std::vector<std::vector<int>>& columns, WheelSet wheels,
                            const SortStakes& stakes) {
    SystemPlays result;
    for (const auto& column : columns) {
        PlayCheck check = MakePlay(column, wheels, stakes);
        if (!check.ok()) return {{}, 0, check.FirstMessage(), 0};
        result.cost += check.play.cost;
        if (result.columns++ == 0) result.play = std::move(check.play);
    }
    return result;
}
