#include "systems/coverage_state.h"

#include "play/payout.h"

#include <algorithm>
#include <bit>

namespace {

// Met so many times that no column taken away can leave it unmet.
constexpr std::uint32_t kAlwaysMet = 1U << 30;

}  // namespace

CoverageState::CoverageState(int n, int k, Guarantee guarantee, const std::vector<bool>* asked)
    : n_(n), k_(k), guarantee_(guarantee) {
    const int p = guarantee.drawn;
    for (int a = 0; a <= n; ++a)
        for (int b = 1; b <= p; ++b)
            choose_[static_cast<std::size_t>(a * kRankWidth + b - 1)] =
                static_cast<std::uint32_t>(Combinations(a, b));
    const auto total = static_cast<std::size_t>(Combinations(n, p));
    subsets_.reserve(total);
    ForEachSubsetOf(n, p, [this](ColumnMask subset) {
        subsets_.push_back(subset);
        return true;
    });
    metBy_.assign(total, 0);
    placeInUncovered_.assign(total, -1);
    uncovered_.reserve(total);
    for (std::size_t i = 0; i < total; ++i) {
        if (asked != nullptr && (i >= asked->size() || !(*asked)[i])) {
            metBy_[i] = kAlwaysMet;
            continue;
        }
        placeInUncovered_[i] = static_cast<std::int32_t>(uncovered_.size());
        uncovered_.push_back(static_cast<std::uint32_t>(i));
    }
    work_ += static_cast<std::int64_t>(total);
}

std::uint32_t CoverageState::Rank(ColumnMask subset) const {
    std::uint32_t rank = 0;
    for (int i = 0; subset != 0; subset &= subset - 1, ++i)
        rank += choose_[static_cast<std::size_t>(std::countr_zero(subset) * kRankWidth + i)];
    return rank;
}

// Every p-subset that meets the column in t or more numbers: i of the column's and p - i of the rest.
template <class Visit>
void CoverageState::ForEachMet(ColumnMask column, Visit&& visit) {
    const int t = guarantee_.sort;
    const int p = guarantee_.drawn;
    const ColumnMask rest = LowestBits(n_) & ~column;
    for (int inside = t; inside <= std::min(k_, p); ++inside) {
        ForEachSubsetWithin(column, inside, [&](ColumnMask in) {
            ForEachSubsetWithin(rest, p - inside, [&](ColumnMask out) {
                ++work_;
                visit(Rank(in | out));
            });
        });
    }
}

// The p-subsets whose meeting with the column crosses t when `out` leaves it and `in` joins: t - 1 of
// the numbers that stay, p - t from outside both columns, and `out` (lost) or `in` (gained).
template <class Visit>
void CoverageState::ForEachChanged(ColumnMask column, int out, int in, Visit&& visit) {
    const int t = guarantee_.sort;
    const int p = guarantee_.drawn;
    const ColumnMask outBit = ColumnMask{1} << out;
    const ColumnMask inBit = ColumnMask{1} << in;
    const ColumnMask stays = column & ~outBit;
    const ColumnMask rest = LowestBits(n_) & ~column & ~inBit;
    ForEachSubsetWithin(stays, t - 1, [&](ColumnMask kept) {
        ForEachSubsetWithin(rest, p - t, [&](ColumnMask others) {
            work_ += 2;
            visit(Rank(kept | others | outBit), Rank(kept | others | inBit));
        });
    });
}

void CoverageState::Cover(std::uint32_t rank) {
    if (metBy_[rank]++ != 0) return;
    const std::int32_t place = placeInUncovered_[rank];
    const std::uint32_t moved = uncovered_.back();
    uncovered_[static_cast<std::size_t>(place)] = moved;
    placeInUncovered_[moved] = place;
    uncovered_.pop_back();
    placeInUncovered_[rank] = -1;
}

void CoverageState::Uncover(std::uint32_t rank) {
    if (--metBy_[rank] != 0) return;
    placeInUncovered_[rank] = static_cast<std::int32_t>(uncovered_.size());
    uncovered_.push_back(rank);
}

void CoverageState::AddColumn(ColumnMask column) {
    columns_.push_back(column);
    ForEachMet(column, [this](std::uint32_t rank) { Cover(rank); });
}

void CoverageState::RemoveColumn(std::size_t index) {
    const ColumnMask column = columns_[index];
    columns_.erase(columns_.begin() + static_cast<std::ptrdiff_t>(index));
    ForEachMet(column, [this](std::uint32_t rank) { Uncover(rank); });
}

std::int64_t CoverageState::SwapDelta(std::size_t index, int out, int in) {
    std::int64_t delta = 0;
    ForEachChanged(columns_[index], out, in, [&](std::uint32_t lost, std::uint32_t gained) {
        delta += (metBy_[lost] == 1 ? 1 : 0) - (metBy_[gained] == 0 ? 1 : 0);
    });
    return delta;
}

void CoverageState::Swap(std::size_t index, int out, int in) {
    // Gains first, so a subset is never counted as met by no column while this column still meets it.
    ForEachChanged(columns_[index], out, in, [&](std::uint32_t lost, std::uint32_t gained) {
        Cover(gained);
        Uncover(lost);
    });
    columns_[index] = (columns_[index] & ~(ColumnMask{1} << out)) | (ColumnMask{1} << in);
}
