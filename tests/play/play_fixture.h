#pragma once

#include "play/play.h"
#include "play/played_wheels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

// A play the test knows to be valid, its wheels given as the bet's wheels text ("BA.NA.").
inline Play ValidPlay(const std::vector<std::int32_t>& numbers, std::string_view wheelsText,
                      const SortStakes& stakes) {
    const PlayCheck check = MakePlay(numbers, ReadPlayedWheels(wheelsText).wheels, stakes);
    EXPECT_TRUE(check.ok()) << check.FirstMessage();
    return check.play;
}
