#pragma once

#include "systems/column_masks.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// SplitMix64: a small generator whose sequence is fixed by its definition, unlike the standard
// library's distributions, so a search walks alike on every machine and compiler.
class SearchRandom {
public:
    explicit SearchRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }
    // One of the mask's bits, each as likely. Inline, so that a search counting bits with the
    // processor's instruction counts these with it too.
    QUORVELA_COUNTING_INLINE int BitOf(ColumnMask mask) {
        const auto skip = Below(static_cast<std::size_t>(Count(mask)));
        for (std::size_t i = 0; i < skip; ++i) mask &= mask - 1;
        return std::countr_zero(mask);
    }

private:
    std::uint64_t state_;
};
