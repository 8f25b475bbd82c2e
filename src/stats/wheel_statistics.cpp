#include "stats/wheel_statistics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace {

// What the pass keeps of one number, pair or position on one wheel or on Tutte; the ordinals count
// the row's draws. Two bytes a field while the history has fewer than 65,536 draws, as every real
// one: the tables of all twelve rows then stay in the processor's cache, and the pass takes about
// a third less time than with four.
template <class Count>
struct Tally {
    Count last = 0;  // ordinal of the last appearance; 0 before any
    Count longest = 0;
    Count frequency = 0;

    // Once in one of the row's draws.
    void Appear(std::int32_t ordinal) {
        Wait(ordinal);
        last = static_cast<Count>(ordinal);
        ++frequency;
    }
    // On Tutte a number, pair or position can come out on several city wheels of one of its draws:
    // a second time in the same draw changes nothing, without a branch the processor would guess.
    void AppearAgain(std::int32_t ordinal) {
        frequency = static_cast<Count>(frequency + static_cast<Count>(last != ordinal));
        Wait(ordinal);
        last = static_cast<Count>(ordinal);
    }

private:
    void Wait(std::int32_t ordinal) {
        longest = static_cast<Count>(std::max<std::int32_t>(longest, ordinal - last - 1));
    }
};

// The figures' places: the numbers, then the pairs by PairIndex, then the positions.
constexpr std::size_t kPairsAt = kHighestNumber;
constexpr std::size_t kPositionsAt = kPairsAt + kPairCount;
constexpr std::size_t kTalliesPerRow = kPositionsAt + std::size_t{kPositionCount} * kHighestNumber;
constexpr std::size_t kRows = kWheelCount + 1;

constexpr std::size_t NumberAt(int n) { return static_cast<std::size_t>(n - kLowestNumber); }
constexpr std::size_t PositionAt(std::size_t position, int n) {
    return kPositionsAt + position * kHighestNumber + NumberAt(n);
}

// A row's draws, ordinal by ordinal, kept as runs of consecutive draws: a wheel of the real history
// has ten at most, the Nazionale one from 2005, so the pass writes no list of every draw and the
// tallies keep the cache.
class RowDraws {
public:
    // The draw `drawIndex` is the row's next; answers its ordinal.
    std::int32_t Add(int drawIndex) {
        ++m_count;
        if (m_runs.empty() || drawIndex != m_lastDraw + 1) m_runs.push_back({m_count, drawIndex});
        m_lastDraw = drawIndex;
        return m_count;
    }
    int LastDraw() const { return m_lastDraw; }
    std::int32_t Count() const { return m_count; }
    // The draw of ordinal 1..Count().
    std::int32_t DrawOf(std::int32_t ordinal) const {
        const auto run = std::upper_bound(m_runs.begin(), m_runs.end(), ordinal,
                                          [](std::int32_t o, const Run& r) { return o < r.firstOrdinal; });
        return std::prev(run)->firstDraw + (ordinal - std::prev(run)->firstOrdinal);
    }

private:
    struct Run {
        std::int32_t firstOrdinal;
        std::int32_t firstDraw;
    };
    std::vector<Run> m_runs;
    std::int32_t m_count = 0;
    int m_lastDraw = 0;
};

// Every figure of one wheel's draw, from its distinct numbers ascending and its numbers in the order
// drawn: `appear(place of the figure's tallies)`.
template <class Appear>
void TallyWheelDraw(std::span<const std::int32_t> numbers,
                    const std::array<std::int32_t, kNumbersPerWheel>& drawnInOrder, Appear appear) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int a = numbers[i];
        appear(NumberAt(a));
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
            appear(kPairsAt + static_cast<std::size_t>(PairIndex(a, numbers[j])));
    }
    for (std::size_t position = 0; position < drawnInOrder.size(); ++position) {
        const std::int32_t n = drawnInOrder[position];
        if (n >= kLowestNumber && n <= kHighestNumber) appear(PositionAt(position, n));
    }
}

template <class Count>
Figures Finish(const Tally<Count>& tally, const RowDraws& rowDraws) {
    Figures figures;
    figures.delay = rowDraws.Count() - tally.last;
    figures.longestDelay = std::max<std::int32_t>(tally.longest, figures.delay);
    figures.frequency = tally.frequency;
    figures.lastDraw = tally.last > 0 ? rowDraws.DrawOf(tally.last) : 0;
    return figures;
}

// visit(place of a figure's tallies, the figure in a row's statistics) for every figure.
template <class Visit>
void ForEachFigure(Visit visit) {
    for (std::size_t n = 0; n < kHighestNumber; ++n)
        visit(n, [n](WheelStatistics& row) -> Figures& { return row.numbers[n]; });
    for (std::size_t p = 0; p < kPairCount; ++p)
        visit(kPairsAt + p, [p](WheelStatistics& row) -> Figures& { return row.pairs[p]; });
    for (std::size_t position = 0; position < kPositionCount; ++position) {
        for (std::size_t n = 0; n < kHighestNumber; ++n) {
            visit(kPositionsAt + position * kHighestNumber + n,
                  [position, n](WheelStatistics& row) -> Figures& { return row.positions[position][n]; });
        }
    }
}

// Every tally of the pass. A figure's tallies of the ten city wheels fill one cache line (two past
// 65,535 draws); Tutte's and the Nazionale's stand in tables of their own, small enough to stay in
// the cache.
template <class Count>
class Tallies {
public:
    static constexpr std::size_t kCacheLine = 64;
    struct alignas(kCacheLine) CityFigure {
        std::array<Tally<Count>, kCityWheelCount> wheels;
    };

    Tally<Count>& Of(std::size_t row, std::size_t at) {
        if (row < static_cast<std::size_t>(kCityWheelCount)) return m_city[at].wheels[row];
        return row == static_cast<std::size_t>(kTutte) ? m_tutte[at] : m_nazionale[at];
    }
    CityFigure* City() { return m_city.data(); }
    Tally<Count>* Tutte() { return m_tutte.data(); }
    Tally<Count>* Nazionale() { return m_nazionale.data(); }

private:
    std::vector<CityFigure> m_city = std::vector<CityFigure>(kTalliesPerRow);
    std::vector<Tally<Count>> m_tutte = std::vector<Tally<Count>>(kTalliesPerRow);
    std::vector<Tally<Count>> m_nazionale = std::vector<Tally<Count>>(kTalliesPerRow);
};

template <class Count>
AllWheelStatistics Compute(const DrawArchive& draws, int last) {
    Tallies<Count> tallies;
    // The tables by plain pointers, which the compiler keeps in registers through the pass.
    typename Tallies<Count>::CityFigure* const city = tallies.City();
    Tally<Count>* const tutteTallies = tallies.Tutte();
    Tally<Count>* const nazionale = tallies.Nazionale();
    std::array<RowDraws, kRows> rowDraws;
    ForEachWheelDraw(
        draws, last, [&](int w, std::int32_t ordinal, int drawIndex, std::span<const std::int32_t> numbers) {
            const auto wheel = static_cast<std::size_t>(w);
            rowDraws[wheel].Add(drawIndex);
            const auto& drawnInOrder = draws[drawIndex].numbers[wheel];
            if (w >= kCityWheelCount) {
                TallyWheelDraw(numbers, drawnInOrder, [&](std::size_t at) { nazionale[at].Appear(ordinal); });
                return;
            }
            // A draw is one of Tutte's from its first city wheel with numbers.
            RowDraws& tutte = rowDraws[kTutte];
            const std::int32_t tutteOrdinal =
                tutte.LastDraw() == drawIndex ? tutte.Count() : tutte.Add(drawIndex);
            TallyWheelDraw(numbers, drawnInOrder, [&](std::size_t at) {
                city[at].wheels[wheel].Appear(ordinal);
                tutteTallies[at].AppearAgain(tutteOrdinal);
            });
        });
    AllWheelStatistics all;
    for (std::size_t row = 0; row < kRows; ++row) {
        all[row].wheelDraws = rowDraws[row].Count();
        all[row].pairs.resize(kPairCount);
    }
    ForEachFigure([&](std::size_t at, auto figureOf) {
        std::int32_t appearances = 0;  // on Tutte: every city wheel it came out on, draw by draw
        for (std::size_t row = 0; row < kRows; ++row) {
            const Tally<Count>& tally = tallies.Of(row, at);
            figureOf(all[row]) = Finish(tally, rowDraws[row]);
            if (row < static_cast<std::size_t>(kCityWheelCount)) appearances += tally.frequency;
        }
        figureOf(all[kTutte]).appearances = appearances;
    });
    return all;
}

}  // namespace

const Figures& WheelStatistics::Pair(int a, int b) const {
    return pairs[static_cast<std::size_t>(PairIndex(std::min(a, b), std::max(a, b)))];
}

std::pair<int, int> PairAt(int index) {
    int a = kLowestNumber;
    while (index >= kHighestNumber - a) {
        index -= kHighestNumber - a;
        ++a;
    }
    return {a, a + 1 + index};
}

AllWheelStatistics ComputeWheelStatistics(const DrawArchive& draws, int current) {
    const int last = std::max(0, std::min(current, draws.SlotCount() - 1));
    if (last <= std::numeric_limits<std::uint16_t>::max()) return Compute<std::uint16_t>(draws, last);
    return Compute<std::int32_t>(draws, last);
}

std::string_view LastAppearanceDate(const DrawArchive& draws, const Figures& figures) {
    if (figures.lastDraw < 1 || !draws.HasSlot(figures.lastDraw)) return {};
    return draws[figures.lastDraw].Date();
}
