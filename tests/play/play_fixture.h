#pragma once

#include "play/play.h"
#include "play/played_wheels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// Stakes in cents: the five sorts estratto first, the estratto determinato 1° to 5°, the ambetto.
constexpr SortStakes Stakes(const std::array<Cents, kSortCount>& sorts,
                            const std::array<Cents, kPositionCount>& determinato = {}, Cents ambetto = 0) {
    SortStakes stakes{};
    std::copy(sorts.begin(), sorts.end(), stakes.begin());
    std::copy(determinato.begin(), determinato.end(), stakes.begin() + kDeterminatoStake);
    stakes[kAmbettoStake] = ambetto;
    return stakes;
}

// A play the test knows to be valid, its wheels given as the bet's wheels text ("BA.NA.").
inline Play ValidPlay(const std::vector<std::int32_t>& numbers, std::string_view wheelsText,
                      const SortStakes& stakes) {
    const PlayCheck check = MakePlay(numbers, ReadPlayedWheels(wheelsText).wheels, stakes);
    EXPECT_TRUE(check.ok()) << check.FirstMessage();
    return check.play;
}
