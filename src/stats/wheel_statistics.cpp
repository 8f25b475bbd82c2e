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

    // Once in one of the row's draws: `ordinal`, and `before` = ordinal - 1, worked out once for all
    // the figures of the draw.
    void Appear(std::int32_t ordinal, std::int32_t before) {
        Wait(before);
        last = static_cast<Count>(ordinal);
        ++frequency;
    }
    // On Tutte a pair or a position can come out on several city wheels of one of its draws:
    // a second time in the same draw changes nothing, without a branch the processor would guess.
    void AppearAgain(std::int32_t ordinal, std::int32_t before) {
        frequency = static_cast<Count>(frequency + static_cast<Count>(last != ordinal));
        Wait(before);
        last = static_cast<Count>(ordinal);
    }

private:
    void Wait(std::int32_t before) {
        longest = static_cast<Count>(std::max<std::int32_t>(longest, before - last));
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

// The pairs (a, b) with a given stand in a row by b: the place of (a, b) is kPairRows[a] + b. The
// row of 90, which has no pairs, is there to be read.
constexpr auto kPairRows = [] {
    std::array<std::size_t, kHighestNumber + 1> rows{};
    for (int a = kLowestNumber; a < kHighestNumber; ++a)
        rows[static_cast<std::size_t>(a)] =
            kPairsAt + static_cast<std::size_t>(PairIndex(a, a + 1) - (a + 1));
    return rows;
}();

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
// drawn: appearNumber(place) for its numbers, appear(place) for its pairs and positions. Nearly every
// row holds five numbers of the range, all different: that row has its loops of fixed length, which
// the compiler lays out in full, and every position holds a number.
template <std::size_t Fixed, class AppearNumber, class Appear>
void TallyRow(std::span<const std::int32_t> numbers,
              const std::array<std::int32_t, kNumbersPerWheel>& drawnInOrder, AppearNumber& appearNumber,
              Appear& appear) {
    const std::size_t count = Fixed != 0 ? Fixed : numbers.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int a = numbers[i];
        appearNumber(NumberAt(a));
        const std::size_t row = kPairRows[static_cast<std::size_t>(a)];
        for (std::size_t j = i + 1; j < count; ++j) appear(row + static_cast<std::size_t>(numbers[j]));
    }
    for (std::size_t position = 0; position < drawnInOrder.size(); ++position) {
        const std::int32_t n = drawnInOrder[position];
        if (Fixed != 0 || (n >= kLowestNumber && n <= kHighestNumber)) appear(PositionAt(position, n));
    }
}

template <class AppearNumber, class Appear>
void TallyWheelDraw(std::span<const std::int32_t> numbers,
                    const std::array<std::int32_t, kNumbersPerWheel>& drawnInOrder, AppearNumber appearNumber,
                    Appear appear) {
    if (numbers.size() == kNumbersPerWheel)
        TallyRow<kNumbersPerWheel>(numbers, drawnInOrder, appearNumber, appear);
    else
        TallyRow<0>(numbers, drawnInOrder, appearNumber, appear);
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

// Tutte's numbers, counted a draw at a time: the city wheels mark the numbers they drew, and at the
// draw's end every number's tally moves on together, in loops over plain arrays that the compiler
// turns into vector instructions. A number drawn on several wheels is one mark, and the ninety
// updates side by side cost less than the fifty scattered ones they replace.
template <class Count>
class TutteNumbers {
public:
    void Mark(std::size_t at) { m_drawn[at] = 1; }  // at: the number's place, NumberAt

    // The numbers marked came out in Tutte's draw `ordinal`.
    void EndDraw(std::int32_t ordinal) {
        const auto now = static_cast<Count>(ordinal);
        const auto before = static_cast<Count>(ordinal - 1);
        for (std::size_t n = 0; n < kLanes; ++n) {
            // In masks, not branches, so that the loop is one of vector instructions.
            const Count drawn = m_drawn[n];
            const auto keep = static_cast<Count>(drawn - 1);  // every bit set when not drawn
            const auto wait = static_cast<Count>(before - m_last[n]);
            const Count longer = std::max(wait, m_longest[n]);
            m_longest[n] = static_cast<Count>((m_longest[n] & keep) | (longer & ~keep));
            m_last[n] = static_cast<Count>((m_last[n] & keep) | (now & ~keep));
            m_frequency[n] = static_cast<Count>(m_frequency[n] + drawn);
            m_drawn[n] = 0;
        }
    }

    Tally<Count> TallyOf(std::size_t at) const { return {m_last[at], m_longest[at], m_frequency[at]}; }

private:
    static constexpr std::size_t kLanes = 96;  // the ninety numbers, to whole vectors
    alignas(64) std::array<Count, kLanes> m_drawn{};
    alignas(64) std::array<Count, kLanes> m_last{};
    alignas(64) std::array<Count, kLanes> m_longest{};
    alignas(64) std::array<Count, kLanes> m_frequency{};
};

template <class Count>
AllWheelStatistics Compute(const DrawArchive& draws, int first, int last, const LongWork& work) {
    Tallies<Count> tallies;
    // The tables by plain pointers, which the compiler keeps in registers through the pass.
    typename Tallies<Count>::CityFigure* const city = tallies.City();
    Tally<Count>* const tutteTallies = tallies.Tutte();
    Tally<Count>* const nazionale = tallies.Nazionale();
    TutteNumbers<Count> tutteNumbers;
    std::array<RowDraws, kRows> rowDraws;
    RowDraws& tutte = rowDraws[kTutte];
    ForEachWheelDrawFrom(
        draws, first, last,
        [&](int w, std::int32_t ordinal, int drawIndex, std::span<const std::int32_t> numbers) {
            const auto wheel = static_cast<std::size_t>(w);
            rowDraws[wheel].Add(drawIndex);
            const std::int32_t before = ordinal - 1;
            const auto& drawnInOrder = draws[drawIndex].numbers[wheel];
            if (w >= kCityWheelCount) {
                const auto appear = [&](std::size_t at) { nazionale[at].Appear(ordinal, before); };
                TallyWheelDraw(numbers, drawnInOrder, appear, appear);
                return;
            }
            // A draw is one of Tutte's from its first city wheel with numbers.
            if (tutte.LastDraw() != drawIndex) {
                if (tutte.Count() > 0) tutteNumbers.EndDraw(tutte.Count());
                tutte.Add(drawIndex);
            }
            const std::int32_t tutteOrdinal = tutte.Count();
            const std::int32_t tutteBefore = tutteOrdinal - 1;
            TallyWheelDraw(
                numbers, drawnInOrder,
                [&](std::size_t at) {
                    city[at].wheels[wheel].Appear(ordinal, before);
                    tutteNumbers.Mark(at);
                },
                [&](std::size_t at) {
                    city[at].wheels[wheel].Appear(ordinal, before);
                    tutteTallies[at].AppearAgain(tutteOrdinal, tutteBefore);
                });
        },
        work);
    if (tutte.Count() > 0) tutteNumbers.EndDraw(tutte.Count());
    for (std::size_t at = 0; at < kHighestNumber; ++at) tutteTallies[at] = tutteNumbers.TallyOf(at);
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

AllWheelStatistics ComputeWheelStatistics(const DrawArchive& draws, int current, const LongWork& work) {
    return ComputeWheelStatisticsFrom(draws, 1, current, work);
}

AllWheelStatistics ComputeWheelStatisticsFrom(const DrawArchive& draws, int first, int current,
                                              const LongWork& work) {
    const int last = std::max(0, std::min(current, draws.SlotCount() - 1));
    if (last <= std::numeric_limits<std::uint16_t>::max())
        return Compute<std::uint16_t>(draws, first, last, work);
    return Compute<std::int32_t>(draws, first, last, work);
}

std::string_view LastAppearanceDate(const DrawArchive& draws, const Figures& figures) {
    if (figures.lastDraw < 1 || !draws.HasSlot(figures.lastDraw)) return {};
    return draws[figures.lastDraw].Date();
}
