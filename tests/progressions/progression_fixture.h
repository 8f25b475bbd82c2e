#pragma once

#include "play/played_wheels.h"
#include "progressions/progression_plan.h"

#include <cstdint>
#include <utility>
#include <vector>

// A progression's settings with a gain in euros, its wheels given as the bet's wheels text ("BA.NA.");
// the capital is large enough not to stop it unless given.
inline ProgressionSettings Settings(std::vector<std::int32_t> numbers, const char* wheels,
                                    const SortStakes& stakes, int colpi, Cents gain,
                                    Cents capital = 100'000'000) {
    ProgressionSettings settings;
    settings.numbers = std::move(numbers);
    settings.wheels = ReadPlayedWheels(wheels).wheels;
    settings.stakes = stakes;
    settings.colpi = colpi;
    settings.gainCents = gain;
    settings.capital = capital;
    return settings;
}
