/*
 * Builds the massa and the reduced and integral requests that the system tests start from,
 * checking none of their values.
 */
#pragma once

#include "systems/system_request.h"

#include <numeric>
#include <vector>

// The numbers 1 to n as a massa.
inline std::vector<int> MassaOneTo(int n) {
    std::vector<int> massa(static_cast<std::size_t>(n));
    std::iota(massa.begin(), massa.end(), 1);
    return massa;
}

inline SystemRequest Reduced(std::vector<int> massa, int k, int sort, int drawn) {
    return {std::move(massa), k, SystemKind::Reduced, {sort, drawn}};
}

// The guarantee stays at its defaults.
inline SystemRequest Integral(std::vector<int> massa, int k) {
    return {std::move(massa), k, SystemKind::Integral, {}};
}
