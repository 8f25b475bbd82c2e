#include "systems/tabu_search.h"

#include "play/payout.h"
#include "systems/coverage_state.h"
#include "systems/search_random.h"
#include "text/italian_format.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

// Moves weighed at each step, drawn from those that meet the picked subset: up to 64, fewer where
// weighing one move visits many subsets (40 numbers with p = 5), so that a step costs about as much
// work on every request and the search still takes many steps.
constexpr std::size_t kMostMovesWeighed = 64;
constexpr std::size_t kLeastMovesWeighed = 2;
constexpr std::int64_t kStepWork = 32'768;
// How many steps a number taken out of a column stays barred from it: a few, drawn afresh each time.
constexpr std::size_t kTenureLeast = 1;
constexpr std::size_t kTenureSpread = 6;

// "Ricerca: 89 colonne, la migliore finora".
std::string SearchProgress(std::size_t best) {
    return "Ricerca: " + CountOf(static_cast<std::int64_t>(best), "colonna", "colonne") +
           ", la migliore finora";
}

struct Move {
    std::size_t column;
    int out;
    int in;
};

class TabuWalk {
public:
    TabuWalk(CoverageState& state, SearchRandom& random) : state_(state), random_(random) {
        // A swap changes the subsets with t - 1 of the column's other numbers and p - t from outside
        // both columns, each weighed twice.
        const auto [t, p] = state.guarantee();
        const std::int64_t moveWork =
            2 * Combinations(state.k() - 1, t - 1) * Combinations(state.n() - state.k() - 1, p - t);
        weighed_ = std::clamp(static_cast<std::size_t>(kStepWork / std::max<std::int64_t>(moveWork, 1)),
                              kLeastMovesWeighed, kMostMovesWeighed);
    }

    // Moves numbers until every p-subset is met (true), or the budget or the work ends. Inline into
    // the copy of the search that counts bits with the processor's instruction, with the steps that
    // count them.
    QUORVELA_COUNTING_INLINE bool MeetAll(std::int64_t workEnd, const LongWork& work) {
        barredUntil_.assign(state_.columns().size() * 64, 0);
        std::size_t fewestUnmet = state_.UncoveredCount();
        const int t = state_.guarantee().sort;
        while (state_.UncoveredCount() != 0) {
            if (state_.work() >= workEnd || work.StopRequested()) return false;
            // The best so far is the walk's columns and the one taken away.
            if (work.ReportDue())
                work.Report(state_.work(), workEnd, SearchProgress(state_.columns().size() + 1));
            const ColumnMask unmet = state_.Uncovered(random_.Below(state_.UncoveredCount()));
            GatherMoves(unmet, t);
            const Move move = BestMove(fewestUnmet);
            state_.Swap(move.column, move.out, move.in);
            barredUntil_[Slot(move.column, move.out)] = step_ + kTenureLeast + random_.Below(kTenureSpread);
            ++step_;
            fewestUnmet = std::min(fewestUnmet, state_.UncoveredCount());
        }
        return true;
    }

private:
    static std::size_t Slot(std::size_t column, int number) {
        return column * 64 + static_cast<std::size_t>(number);
    }

    // A column that meets the subset in t - 1 numbers meets it in t after one swap; when none does, a
    // column drawn at random takes one number of the subset nearer.
    QUORVELA_COUNTING_INLINE void GatherMoves(ColumnMask unmet, int t) {
        moves_.clear();
        const auto& columns = state_.columns();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (Count(columns[c] & unmet) != t - 1) continue;
            for (ColumnMask ins = unmet & ~columns[c]; ins != 0; ins &= ins - 1)
                for (ColumnMask outs = columns[c] & ~unmet; outs != 0; outs &= outs - 1)
                    moves_.push_back({c, std::countr_zero(outs), std::countr_zero(ins)});
        }
        if (moves_.empty()) {
            const std::size_t c = random_.Below(columns.size());
            moves_.push_back({c, random_.BitOf(columns[c] & ~unmet), random_.BitOf(unmet & ~columns[c])});
        }
        // The first few of a shuffle are the sample weighed.
        const std::size_t weighed = std::min(weighed_, moves_.size());
        for (std::size_t i = 0; i < weighed; ++i)
            std::swap(moves_[i], moves_[i + random_.Below(moves_.size() - i)]);
        moves_.resize(weighed);
    }

    // The move leaving fewest subsets unmet, among those not barred; a barred one only when it leaves
    // fewer unmet than the walk has ever had. Ties go to the first drawn.
    Move BestMove(std::size_t fewestUnmet) {
        const Move* best = nullptr;
        std::int64_t bestDelta = std::numeric_limits<std::int64_t>::max();
        for (const Move& move : moves_) {
            const std::int64_t delta = state_.SwapDelta(move.column, move.out, move.in);
            const bool barred = barredUntil_[Slot(move.column, move.in)] > step_;
            const bool record = static_cast<std::int64_t>(state_.UncoveredCount()) + delta <
                                static_cast<std::int64_t>(fewestUnmet);
            if ((barred && !record) || delta >= bestDelta) continue;
            best = &move;
            bestDelta = delta;
        }
        return best != nullptr ? *best : moves_.front();
    }

    CoverageState& state_;
    SearchRandom& random_;
    std::vector<Move> moves_;
    std::vector<std::size_t> barredUntil_;
    std::size_t step_ = 1;
    std::size_t weighed_ = kMostMovesWeighed;
};

}  // namespace

std::vector<ColumnMask> TabuShrink(int n, int k, Guarantee guarantee, std::vector<ColumnMask> start,
                                   std::int64_t budget, std::int64_t floor, std::uint64_t seed,
                                   const LongWork& work, const std::vector<bool>* asked) {
    std::vector<ColumnMask> best = std::move(start);
    const std::int64_t least = std::max<std::int64_t>(floor, 1);
    if (static_cast<std::int64_t>(best.size()) <= least) return best;
    CoverageState state(n, k, guarantee, asked);
    for (const ColumnMask column : best) {
        if (work.StopRequested()) return best;
        state.AddColumn(column);
    }
    SearchRandom random(seed);
    TabuWalk walk(state, random);
    WithFastBitCount([&]() QUORVELA_COUNTING_LAMBDA {
        while (static_cast<std::int64_t>(best.size()) > least && state.work() < budget) {
            if (work.ReportDue()) work.Report(state.work(), budget, SearchProgress(best.size()));
            state.RemoveColumn(random.Below(state.columns().size()));
            if (!walk.MeetAll(budget, work)) break;
            best = state.columns();
        }
    });
    return best;
}
