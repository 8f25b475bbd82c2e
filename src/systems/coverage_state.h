#pragma once

#include "systems/column_masks.h"
#include "systems/system_request.h"

#include <array>
#include <cstdint>
#include <vector>

// The p-subsets of a massa of n, each with how many columns meet it in t or more numbers, and the
// list of those no column meets: the state a search for a smaller system changes one number at a
// time. Every subset visited counts one unit of work, so a budget of work ends a search at the same
// point on every machine.
class CoverageState {
public:
    // With `asked`, by colex rank, only the p-subsets it marks are asked to be met: the others count
    // as met from the start, whatever the columns (a guarantee under conditions).
    CoverageState(int n, int k, Guarantee guarantee, const std::vector<bool>* asked = nullptr);

    int n() const { return n_; }
    int k() const { return k_; }
    Guarantee guarantee() const { return guarantee_; }
    const std::vector<ColumnMask>& columns() const { return columns_; }
    std::size_t UncoveredCount() const { return uncovered_.size(); }
    ColumnMask Uncovered(std::size_t i) const { return subsets_[uncovered_[i]]; }
    std::int64_t work() const { return work_; }

    void AddColumn(ColumnMask column);
    void RemoveColumn(std::size_t index);
    // How many more p-subsets would go unmet if column `index` swapped `out` for `in` (negative when
    // fewer would).
    std::int64_t SwapDelta(std::size_t index, int out, int in);
    void Swap(std::size_t index, int out, int in);

private:
    std::uint32_t Rank(ColumnMask subset) const;
    template <class Visit>
    void ForEachMet(ColumnMask column, Visit&& visit);
    template <class Visit>
    void ForEachChanged(ColumnMask column, int out, int in, Visit&& visit);
    void Cover(std::uint32_t rank);
    void Uncover(std::uint32_t rank);

    int n_;
    int k_;
    Guarantee guarantee_;
    // C(a, b + 1) at a * kRankWidth + b: the colex rank of a subset is the sum over its i-th lowest
    // number a of C(a, i + 1).
    static constexpr int kRankWidth = 5;
    std::array<std::uint32_t, 65 * kRankWidth> choose_{};
    std::vector<ColumnMask> subsets_;  // by colex rank
    std::vector<std::uint32_t> metBy_;
    std::vector<std::uint32_t> uncovered_;
    std::vector<std::int32_t> placeInUncovered_;  // -1 when met
    std::vector<ColumnMask> columns_;
    std::int64_t work_ = 0;
};
