#pragma once

#include "systems/system_request.h"

#include <cstdint>
#include <optional>
#include <string>

// The fewest columns any system with the guarantee can have, with the name of the bound.
struct LowerBound {
    std::optional<std::int64_t> columns;
    std::string name;
};

inline constexpr const char* kNoLowerBound = "limite inferiore non calcolato";

// The Schonheim bound where p = t; for p > t with t = 2 the Turan bound; otherwise none.
LowerBound ReducedLowerBound(int n, int k, Guarantee guarantee);

// The Schonheim bound on covering designs C(n, k, t).
std::int64_t SchoenheimBound(int n, int k, int t);
