#pragma once

#include "systems/system_request.h"

#include <cstdint>
#include <optional>
#include <string>

// A count of columns no system with the guarantee can go below, with the name of the bound. A bound
// is not a size any system reaches: only a system of that many columns shows it is the least.
struct LowerBound {
    std::optional<std::int64_t> columns;
    std::string name;
};

// The Schonheim bound where p = t; for p > t with t = 2 the Turan bound, one column more where the
// pairs cannot share out exactly; for t >= 3 the count of t-subsets every p numbers must hold.
LowerBound ReducedLowerBound(int n, int k, Guarantee guarantee);

// The least count of columns, where it is proven although no bound reaches it; nothing elsewhere.
std::optional<std::int64_t> ProvenLeastColumns(int n, int k, Guarantee guarantee);

// The Schonheim bound on covering designs C(n, k, t).
std::int64_t SchoenheimBound(int n, int k, int t);
