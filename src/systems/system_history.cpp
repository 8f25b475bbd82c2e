#include "systems/system_history.h"

#include "systems/bit_count.h"
#include "systems/column_masks.h"
#include "text/progress_text.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>

namespace {

using WheelRow = std::array<std::int32_t, kNumbersPerWheel>;

// How many different numbers of an ascending list came out in a wheel's row. A number a damaged
// history gives twice in a row came out once: counted twice it would make an event of the
// guarantee, or a column's hit, that the draw did not.
template <class Numbers>
int DrawnOf(const Numbers& numbers, const WheelRow& row) {
    int count = 0;
    for (auto place = row.begin(); place != row.end(); ++place) {
        const bool repeated = std::find(row.begin(), place, *place) != place;
        if (!repeated && std::binary_search(numbers.begin(), numbers.end(), *place)) ++count;
    }
    return count;
}

// What one draw brings the whole system: each column priced on its own, its withholding its own.
struct DrawTake {
    Cents gross = 0;
    Cents tax = 0;
    int winningColumns = 0;
    // By played wheel, the most numbers any column holds of those drawn there.
    std::array<int, kWheelCount> mostHits{};
};

// The played wheels in wheel order.
std::vector<std::size_t> PlayedWheels(WheelSet wheels) {
    std::vector<std::size_t> played;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel)
        if (((wheels >> wheel) & 1U) != 0) played.push_back(wheel);
    return played;
}

// What a drawn number is in the massa: its place there as a bit, 0 for a number outside it (and for
// 0 and anything past 90, which a damaged history may hold).
struct MassaBits {
    std::array<ColumnMask, kHighestNumber + 2> of{};
    explicit MassaBits(const std::vector<int>& massa) {
        for (std::size_t i = 0; i < massa.size() && i < 64; ++i)
            of[static_cast<std::size_t>(massa[i])] = ColumnMask{1} << i;
    }
    ColumnMask operator()(std::int32_t number) const {
        return of[std::min(static_cast<std::uint32_t>(number), std::uint32_t{kHighestNumber + 1})];
    }
};

// A column of k numbers wins on a wheel by how many came out there and in which places, the same
// for every column: the first column's play, priced by src/play, says how much.
struct ColumnPrice {
    std::array<Cents, kNumbersPerWheel + 1> byHits{};
    std::array<Cents, kPositionCount> byPlace{};
    bool places = false;  // some determinato staked

    explicit ColumnPrice(const Play& play) : byHits(play.wheelWinByHits), byPlace(play.determinatoWin) {
        places = std::any_of(byPlace.begin(), byPlace.end(), [](Cents win) { return win != 0; });
    }
};

// Every column as bits of the massa, walked draw by draw: one popcount a column and played wheel.
class ColumnWalk {
public:
    ColumnWalk(const DevelopedSystem& system, const SystemPlays& plays)
        : bits_(system.request.massa),
          price_(plays.play),
          wheels_(PlayedWheels(plays.play.wheels)),
          eventDrawn_(PromisedGuarantee(system.request).drawn) {
        masks_.reserve(system.columns.size());
        for (const auto& column : system.columns) {
            ColumnMask mask = 0;
            for (const int number : column) mask |= bits_(number);
            masks_.push_back(mask);
        }
        // A column's gross and tax by its hits on each of up to kMostTabled wheels, h0 + 6 h1 + ...
        for (std::size_t wheels = 1; wheels <= kMostTabled; ++wheels) {
            std::size_t patterns = 1;
            for (std::size_t i = 0; i < wheels; ++i) patterns *= kHitCounts;
            auto& table = tables_[wheels - 1];
            table.resize(patterns);
            for (std::size_t pattern = 0; pattern < patterns; ++pattern) {
                Cents gross = 0;
                for (std::size_t rest = pattern, i = 0; i < wheels; ++i, rest /= kHitCounts)
                    gross += price_.byHits[rest % kHitCounts];
                table[pattern] = {gross, Withholding(gross), gross != 0 ? 1 : 0};
            }
        }
    }

    DrawTake Take(const DrawRecord& draw) const {
        return WithFastBitCount([&]() QUORVELA_COUNTING_LAMBDA { return TakeCounted(draw); });
    }

    // The popcounts of a draw.
    std::int64_t Cost() const { return static_cast<std::int64_t>(masks_.size() * wheels_.size()); }

private:
    static constexpr std::size_t kHitCounts = kNumbersPerWheel + 1;
    static constexpr std::size_t kMostTabled = 3;

    struct Priced {
        Cents gross = 0;
        Cents tax = 0;
        int winning = 0;
    };

    // The walk for `Wheels` wheels where some massa number came out, each column priced by its
    // pattern of hits: no branch on what the draw holds.
    template <std::size_t Wheels>
    QUORVELA_COUNTING_INLINE void Tabled(const std::array<ColumnMask, kWheelCount>& drawn,
                                         DrawTake& take) const {
        const std::vector<Priced>& table = tables_[Wheels - 1];
        Cents gross = 0;
        Cents tax = 0;
        int winning = 0;
        for (const ColumnMask column : masks_) {
            std::size_t pattern = 0;
            for (std::size_t i = Wheels; i-- > 0;)
                pattern = pattern * kHitCounts + static_cast<std::size_t>(std::popcount(column & drawn[i]));
            const Priced& priced = table[pattern];
            gross += priced.gross;
            tax += priced.tax;
            winning += priced.winning;
        }
        take.gross = gross;
        take.tax = tax;
        take.winningColumns = winning;
    }

    // Any count of wheels, and the estratto determinato's places.
    QUORVELA_COUNTING_INLINE void Summed(
        const std::array<ColumnMask, kWheelCount>& drawn,
        const std::array<std::array<ColumnMask, kPositionCount>, kWheelCount>& placed, std::size_t count,
        DrawTake& take) const {
        for (const ColumnMask column : masks_) {
            Cents gross = 0;
            for (std::size_t i = 0; i < count; ++i) {
                gross += price_.byHits[static_cast<std::size_t>(std::popcount(column & drawn[i]))];
                if (!price_.places) continue;
                for (std::size_t place = 0; place < kPositionCount; ++place)
                    gross += (column & placed[i][place]) != 0 ? price_.byPlace[place] : 0;
            }
            if (gross == 0) continue;
            take.gross += gross;
            take.tax += Withholding(gross);
            ++take.winningColumns;
        }
    }

    QUORVELA_COUNTING_INLINE DrawTake TakeCounted(const DrawRecord& draw) const {
        DrawTake take;
        std::array<ColumnMask, kWheelCount> drawn{};
        std::array<std::array<ColumnMask, kPositionCount>, kWheelCount> placed{};
        std::size_t count = 0;
        for (const std::size_t wheel : wheels_) {
            ColumnMask mask = 0;
            for (std::size_t place = 0; place < kNumbersPerWheel; ++place) {
                placed[count][place] = bits_(draw.numbers[wheel][place]);
                mask |= placed[count][place];
            }
            // A wheel where no massa number came out pays no column.
            if (mask == 0) continue;
            // Where the guarantee is put to the test, the most hits a column has there.
            if (std::popcount(mask) >= eventDrawn_) {
                int most = 0;
                for (const ColumnMask column : masks_) most = std::max(most, std::popcount(column & mask));
                take.mostHits[wheel] = most;
            }
            drawn[count++] = mask;
        }
        if (count == 0) return take;
        if (price_.places || count > kMostTabled) {
            Summed(drawn, placed, count, take);
        } else if (count == 1) {
            Tabled<1>(drawn, take);
        } else if (count == 2) {
            Tabled<2>(drawn, take);
        } else {
            Tabled<3>(drawn, take);
        }
        return take;
    }

    MassaBits bits_;
    ColumnPrice price_;
    std::vector<std::size_t> wheels_;
    int eventDrawn_;
    std::vector<ColumnMask> masks_;
    std::array<std::vector<Priced>, kMostTabled> tables_;
};

// The integral's columns are every k of the n numbers, so a draw's take needs no walk over them: with
// the massa numbers drawn on the played wheels chosen or not one by one, the columns that hold a
// given choice of c of them are the C(n - s, k - c) ways to fill them up from the s not drawn.
class IntegralCount {
public:
    IntegralCount(const DevelopedSystem& system, const SystemPlays& plays)
        : massa_(system.request.massa),
          k_(system.request.k),
          price_(plays.play),
          wheels_(PlayedWheels(plays.play.wheels)) {}

    // A massa number drawn on some played wheel: a nibble of hits for each played wheel it came out
    // on, and what its places add for the estratto determinato.
    struct Drawn {
        std::int32_t number = 0;
        std::uint64_t hits = 0;
        Cents places = 0;
    };

    std::vector<Drawn> DrawnOf(const DrawRecord& draw) const {
        std::vector<Drawn> drawn;
        for (std::size_t i = 0; i < wheels_.size(); ++i) {
            const WheelRow& row = draw.numbers[wheels_[i]];
            for (std::size_t place = 0; place < kNumbersPerWheel; ++place) {
                if (!std::binary_search(massa_.begin(), massa_.end(), row[place])) continue;
                auto found = std::find_if(drawn.begin(), drawn.end(),
                                          [&](const Drawn& seen) { return seen.number == row[place]; });
                if (found == drawn.end()) found = drawn.insert(drawn.end(), Drawn{row[place], 0, 0});
                found->hits |= std::uint64_t{1} << (kNibble * i);
                found->places += price_.byPlace[place];
            }
        }
        return drawn;
    }

    // The choices the count goes through for that many drawn numbers, at most.
    std::int64_t Cost(std::size_t drawn) const {
        std::int64_t choices = 0;
        for (int c = 0; c <= std::min(k_, static_cast<int>(drawn)); ++c)
            choices += Combinations(static_cast<int>(drawn), c);
        return choices * static_cast<std::int64_t>(drawn);
    }

    DrawTake Take(const std::vector<Drawn>& drawn) const {
        // By numbers chosen and hits on each wheel, and what the places add: how many choices.
        struct Choice {
            std::uint64_t key = 0;
            Cents places = 0;
            std::int64_t ways = 0;
        };
        std::vector<Choice> choices = {{0, 0, 1}};
        for (const Drawn& number : drawn) {
            const std::size_t before = choices.size();
            for (std::size_t i = 0; i < before; ++i) {
                const Choice choice = choices[i];
                if (static_cast<int>(choice.key >> kChosenShift) == k_) continue;
                choices.push_back({choice.key + number.hits + (std::uint64_t{1} << kChosenShift),
                                   choice.places + number.places, choice.ways});
            }
            std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
                return std::tie(a.key, a.places) < std::tie(b.key, b.places);
            });
            std::size_t kept = 0;
            for (std::size_t i = 0; i < choices.size(); ++i) {
                if (kept > 0 && choices[kept - 1].key == choices[i].key &&
                    choices[kept - 1].places == choices[i].places)
                    choices[kept - 1].ways += choices[i].ways;
                else
                    choices[kept++] = choices[i];
            }
            choices.resize(kept);
        }
        DrawTake take;
        const int rest = static_cast<int>(massa_.size() - drawn.size());
        for (const Choice& choice : choices) {
            const int chosen = static_cast<int>(choice.key >> kChosenShift);
            const std::int64_t columns = choice.ways * Combinations(rest, k_ - chosen);
            if (columns == 0) continue;
            Cents gross = choice.places;
            for (std::size_t i = 0; i < wheels_.size(); ++i) {
                const auto hits = static_cast<int>((choice.key >> (kNibble * i)) & kNibbleMask);
                gross += price_.byHits[static_cast<std::size_t>(hits)];
                take.mostHits[wheels_[i]] = std::max(take.mostHits[wheels_[i]], hits);
            }
            if (gross == 0) continue;
            take.gross += columns * gross;
            take.tax += columns * Withholding(gross);
            take.winningColumns += static_cast<int>(columns);
        }
        return take;
    }

private:
    static constexpr int kNibble = 4;
    static constexpr std::uint64_t kNibbleMask = 0xF;
    static constexpr int kChosenShift = kNibble * kWheelCount;

    const std::vector<int>& massa_;
    int k_;
    ColumnPrice price_;
    std::vector<std::size_t> wheels_;
};

// Each column as its own play, run by EvaluatePlay: the ambetto's pairs hang on which numbers stand
// side by side in a column, so with a stake on it no two columns need price alike.
SystemHistory EachColumnPlayed(const DevelopedSystem& system, const SystemPlays& plays,
                               const DrawArchive& archive, int shownDraw, int drawCount, int colpi,
                               const LongWork& work) {
    SystemHistory history;
    std::map<int, SystemWin> winsByColpo;
    const auto total = static_cast<std::int64_t>(system.columns.size());
    for (std::size_t c = 0; c < system.columns.size(); ++c) {
        const auto done = static_cast<std::int64_t>(c);
        if (work.ReportDue())
            work.Report(done, total, ProgressText("Verifica storica", done, total, "colonne"));
        if (work.StopRequested()) {
            history.stopped = true;
            return history;
        }
        const PlayCheck check = MakePlay(system.columns[c], plays.play.wheels, plays.play.stakes);
        const PlayRun run = EvaluatePlay(check.play, archive, shownDraw, drawCount, colpi);
        history.colpi = run.colpi;
        history.cost += run.cost;
        history += run;
        if (history.balances.empty()) history.balances.assign(run.balances.size(), 0);
        for (std::size_t i = 0; i < run.balances.size(); ++i) history.balances[i] += run.balances[i];
        for (const PlayedWin& win : run.wins) {
            SystemWin& merged = winsByColpo[win.colpo];
            merged.colpo = win.colpo;
            merged.index = win.index;
            merged.date = std::string(win.Date());
            ++merged.winningColumns;
            merged.gross += win.price.gross;
            merged.tax += win.price.tax;
            merged.net += win.price.net;
        }
        if (run.colpi > 0 && history.indices.empty()) {
            for (std::int32_t index = run.firstIndex; index <= run.lastIndex; ++index)
                history.indices.push_back(index);
        }
    }
    for (auto& [colpo, win] : winsByColpo) {
        win.balance = history.balances[static_cast<std::size_t>(colpo - 1)];
        history.wins.push_back(std::move(win));
    }
    history.winningColpi = static_cast<int>(history.wins.size());
    return history;
}

// Some column holds the guaranteed sort among the wheel's numbers.
bool GuaranteeKept(const std::vector<std::vector<int>>& columns, const WheelRow& row, int sort) {
    return std::any_of(columns.begin(), columns.end(),
                       [&](const std::vector<int>& column) { return DrawnOf(column, row) >= sort; });
}

// Counts a played wheel that held `drawn` or more numbers of the massa as an event of the guarantee,
// kept when `kept` says some column held the guaranteed sort there.
template <class Kept>
void CountEvent(SystemHistory& history, const std::vector<int>& massa, Guarantee guarantee,
                std::int32_t index, std::size_t wheel, const WheelRow& row, Kept&& kept) {
    if (DrawnOf(massa, row) < guarantee.drawn) return;
    ++history.guaranteeEvents;
    if (kept()) {
        ++history.guaranteeKept;
    } else if (history.firstBrokenIndex < 0) {
        history.firstBrokenIndex = index;
        history.firstBrokenWheel = static_cast<int>(wheel);
    }
}

// The draws played one by one, each draw's take from `takeOf`.
template <class TakeOf>
SystemHistory DrawByDraw(const DevelopedSystem& system, const SystemPlays& plays, const DrawArchive& archive,
                         int shownDraw, int drawCount, int colpi, const LongWork& work, TakeOf&& takeOf) {
    const Guarantee guarantee = PromisedGuarantee(system.request);
    const std::vector<std::size_t> wheels = PlayedWheels(plays.play.wheels);
    SystemHistory history;
    const ColpiStretch stretch = StretchOfColpi(archive, shownDraw, drawCount, colpi);
    history.colpi = stretch.colpi;
    history.cost = plays.cost;
    history.balances.reserve(static_cast<std::size_t>(stretch.colpi));
    history.indices.reserve(static_cast<std::size_t>(stretch.colpi));
    for (int colpo = 1; colpo <= stretch.colpi; ++colpo) {
        const std::int32_t index = stretch.first + colpo - 1;
        if (work.ReportDue())
            work.Report(colpo - 1, stretch.colpi,
                        ProgressText("Verifica storica", colpo - 1, stretch.colpi, "estrazioni"));
        if (work.StopRequested()) {
            history.stopped = true;
            return history;
        }
        const DrawRecord& draw = archive[index];
        const DrawTake take = takeOf(draw);
        for (const std::size_t wheel : wheels) {
            CountEvent(history, system.request.massa, guarantee, index, wheel, draw.numbers[wheel],
                       [&] { return take.mostHits[wheel] >= guarantee.sort; });
        }
        history.AddColpo(plays.cost, take.gross, take.tax);
        history.balances.push_back(history.balance);
        history.indices.push_back(index);
        if (take.gross == 0) continue;
        const std::string_view date = draw.Date();
        history.wins.push_back({colpo, index, std::string(date), take.winningColumns, take.gross, take.tax,
                                take.gross - take.tax, history.balance});
    }
    history.winningColpi = static_cast<int>(history.wins.size());
    return history;
}

SystemHistory PlayedSystem(const DevelopedSystem& system, const SystemPlays& plays,
                           const DrawArchive& archive, int shownDraw, int drawCount, int colpi,
                           const LongWork& work) {
    if (plays.empty() || system.columns.empty()) return {};
    const SystemRequest& request = system.request;
    const bool ambetto = plays.play.stakes[kAmbettoStake] != 0;
    const bool integral = request.kind == SystemKind::Integral;
    const bool fitsMasks = request.massa.size() <= 64;
    if (!ambetto && integral) {
        // Where many of the massa come out on many wheels the count has more choices to go through
        // than the walk has columns: that draw is walked.
        const IntegralCount count(system, plays);
        std::optional<ColumnWalk> walk;
        if (fitsMasks) walk.emplace(system, plays);
        return DrawByDraw(system, plays, archive, shownDraw, drawCount, colpi, work,
                          [&](const DrawRecord& draw) {
                              const std::vector<IntegralCount::Drawn> drawn = count.DrawnOf(draw);
                              if (walk && count.Cost(drawn.size()) > walk->Cost()) return walk->Take(draw);
                              return count.Take(drawn);
                          });
    }
    if (!ambetto && fitsMasks) {
        const ColumnWalk walk(system, plays);
        return DrawByDraw(system, plays, archive, shownDraw, drawCount, colpi, work,
                          [&](const DrawRecord& draw) { return walk.Take(draw); });
    }
    SystemHistory history = EachColumnPlayed(system, plays, archive, shownDraw, drawCount, colpi, work);
    if (history.stopped) return history;
    const Guarantee guarantee = PromisedGuarantee(request);
    for (const std::int32_t index : history.indices) {
        for (const std::size_t wheel : PlayedWheels(plays.play.wheels)) {
            const WheelRow& row = archive[index].numbers[wheel];
            CountEvent(history, request.massa, guarantee, index, wheel, row,
                       [&] { return GuaranteeKept(system.columns, row, guarantee.sort); });
        }
    }
    return history;
}

}  // namespace

SystemHistory EvaluateSystem(const DevelopedSystem& system, const SystemPlays& plays,
                             const DrawArchive& archive, int shownDraw, int drawCount, int colpi,
                             const LongWork& work) {
    SystemHistory history = PlayedSystem(system, plays, archive, shownDraw, drawCount, colpi, work);
    if (system.use != ConditionUse::None && !history.stopped)
        history.conditionEvents =
            CountConditionEvents(system.request.massa, system.request.guarantee.drawn, system.conditions,
                                 plays.play.wheels, archive, history.indices);
    return history;
}
