#pragma once

#include "systems/bit_count.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// A massa of up to 64 numbers fits one 64-bit word: bit i stands for its i-th number in ascending
// order. Columns and drawn sets are masks of those bits, so "how many of these are in that column"
// is one popcount.
using ColumnMask = std::uint64_t;

QUORVELA_COUNTING_INLINE int Count(ColumnMask mask) { return std::popcount(mask); }

// The lowest `size` bits.
inline ColumnMask LowestBits(int size) { return size >= 64 ? ~ColumnMask{0} : (ColumnMask{1} << size) - 1; }

// The next mask with as many bits, in increasing order of value (colex order of the subsets).
inline ColumnMask NextSameCount(ColumnMask mask) {
    const ColumnMask lowest = mask & (~mask + 1);
    const ColumnMask ripple = mask + lowest;
    return (((ripple ^ mask) >> 2) / lowest) | ripple;
}

// Calls visit(subset) for every `size`-element subset of 0..n-1 in colex order; stops early when
// visit returns false. Answers whether the walk went to the end.
template <class Visit>
QUORVELA_COUNTING_INLINE bool ForEachSubsetOf(int n, int size, Visit&& visit) {
    if (size < 0 || size > n) return true;
    if (size == 0) return visit(ColumnMask{0});
    const ColumnMask last = LowestBits(size) << (n - size);
    for (ColumnMask mask = LowestBits(size);; mask = NextSameCount(mask)) {
        if (!visit(mask)) return false;
        if (mask == last) return true;
    }
}

// The positions of a mask's bits, lowest first.
inline std::vector<int> BitPositions(ColumnMask mask) {
    std::vector<int> positions;
    for (; mask != 0; mask &= mask - 1) positions.push_back(std::countr_zero(mask));
    return positions;
}

// Calls visit(subset) for every `size`-element subset of the bits of `within`. The
// search calls this for every move it weighs, so it allocates nothing.
template <class Visit>
void ForEachSubsetWithin(ColumnMask within, int size, Visit&& visit) {
    std::array<ColumnMask, 64> bits{};
    int count = 0;
    for (; within != 0; within &= within - 1)
        bits[static_cast<std::size_t>(count++)] = within & (~within + 1);
    if (size < 0 || size > count) return;
    // The chosen bits' places, kept ascending; the last place moves fastest.
    std::array<int, 64> place{};
    ColumnMask subset = 0;
    for (int i = 0; i < size; ++i) {
        place[static_cast<std::size_t>(i)] = i;
        subset |= bits[static_cast<std::size_t>(i)];
    }
    while (true) {
        visit(subset);
        int i = size - 1;
        while (i >= 0 && place[static_cast<std::size_t>(i)] == count - size + i) --i;
        if (i < 0) return;
        for (int j = i; j < size; ++j)
            subset &= ~bits[static_cast<std::size_t>(place[static_cast<std::size_t>(j)])];
        ++place[static_cast<std::size_t>(i)];
        for (int j = i; j < size; ++j) {
            if (j > i) place[static_cast<std::size_t>(j)] = place[static_cast<std::size_t>(j - 1)] + 1;
            subset |= bits[static_cast<std::size_t>(place[static_cast<std::size_t>(j)])];
        }
    }
}
