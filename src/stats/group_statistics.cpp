#include "stats/group_statistics.h"

#include "stats/appearance_tally.h"
#include "text/progress_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr std::size_t kRows = kWheelCount + 1;

// What the pass keeps of the sorts past the estratto on one wheel or on Tutte; the ordinals count
// the row's draws.
using SortTally = AppearanceTally;

template <class Value>
using ByRow = std::array<Value, kRows>;

// The estratto comes out in about half of a group's draws, and on Tutte the ambo too: branches the
// processor cannot guess. Those two sorts are counted by masks, the twelve rows side by side, so
// that the compiler can take them four at a time.
struct SideBySideTallies {
    ByRow<std::int32_t> first{};
    ByRow<std::int32_t> last{};
    ByRow<std::int32_t> lastDraw{};
    ByRow<std::int32_t> longest{};
    ByRow<std::int32_t> frequency{};

    SortTally Of(std::size_t row) const {
        return {first[row], last[row], lastDraw[row], longest[row], frequency[row]};
    }
};
constexpr int kSortsSideBySide = 2;

// Which members of the group a number is, as one bit of the member's place, with kNumberBit for
// every number but 0: ORed over a wheel's five, they say both which members came out and whether
// the wheel has numbers in the draw. Past 90 the slots hold only kNumberBit, and the last one
// stands for every value past 127 (or below 0).
constexpr std::size_t kMemberSlots = 128;
using MemberBits = std::array<std::uint32_t, kMemberSlots>;
constexpr std::uint32_t kOutOfRange = kMemberSlots - 1;
constexpr std::uint32_t kNumberBit = std::uint32_t{1} << 31;

MemberBits GroupMembers(std::span<const int> group, int& size) {
    MemberBits bits{};
    bits.fill(kNumberBit);
    bits[0] = 0;
    size = 0;
    for (const int n : group) {
        if (n < kLowestNumber || n > kHighestNumber || bits[static_cast<std::size_t>(n)] != kNumberBit)
            continue;
        if (size == kGroupMaxNumbers) break;
        bits[static_cast<std::size_t>(n)] |= std::uint32_t{1} << size;
        ++size;
    }
    return bits;
}

// The members' bits set in a row's bits, from two looks at a table of 1,024: no processor
// instruction is assumed.
constexpr int kCountedBits = 10;
constexpr std::uint32_t kCountedMask = (std::uint32_t{1} << kCountedBits) - 1;
constexpr auto kBitCounts = [] {
    std::array<std::uint8_t, std::size_t{1} << kCountedBits> counts{};
    for (std::size_t v = 1; v < counts.size(); ++v)
        counts[v] = static_cast<std::uint8_t>(counts[v / 2] + (v & 1));
    return counts;
}();
static_assert(kGroupMaxNumbers <= 2 * kCountedBits);

int CountMembers(std::uint32_t value) {
    return kBitCounts[value & kCountedMask] + kBitCounts[(value >> kCountedBits) & kCountedMask];
}

// The bits of a wheel's five numbers; a number given twice is one member.
std::uint32_t RowBits(const MemberBits& bits, const std::array<std::int32_t, kNumbersPerWheel>& row) {
    std::uint32_t any = 0;
    for (const std::int32_t n : row) any |= static_cast<std::uint32_t>(n);
    std::uint32_t members = 0;
    // In unsigned arithmetic a value below 0 is past 127 too; no row of a real history has one.
    if (any <= kOutOfRange) {
        for (const std::int32_t n : row) members |= bits[static_cast<std::size_t>(n)];
    } else {
        for (const std::int32_t n : row)
            members |= bits[std::min(static_cast<std::uint32_t>(n), kOutOfRange)];
    }
    return members;
}

// Every wheel's members and whether it has numbers (not all five 0), written out wheel by wheel:
// the end of a loop of eleven was a jump the processor missed once a draw.
void MembersOfEveryWheel(const MemberBits& bits, const DrawRecord& record, ByRow<std::int32_t>& members,
                         ByRow<std::int32_t>& hasNumbers) {
    [&]<std::size_t... Wheel>(std::index_sequence<Wheel...>) {
        (
            [&] {
                const std::uint32_t rowBits = RowBits(bits, record.numbers[Wheel]);
                members[Wheel] = CountMembers(rowBits);
                hasNumbers[Wheel] = static_cast<std::int32_t>(rowBits >> 31);
            }(),
            ...);
    }
    (std::make_index_sequence<kWheelCount>{});
}

// Every row's draws counted, by the wheels that have numbers.
void CountRowDraws(ByRow<std::int32_t>& ordinals, const ByRow<std::int32_t>& hasNumbers) {
    for (std::size_t row = 0; row < kRows; ++row) ordinals[row] += hasNumbers[row];
}

// Every row's sort `sort` (1 or 2), out where at least as many members came out.
void TallySideBySide(SideBySideTallies& tallies, const ByRow<std::int32_t>& ordinals,
                     const ByRow<std::int32_t>& members, int sort, std::int32_t draw) {
    for (std::size_t row = 0; row < kRows; ++row) {
        const std::int32_t ordinal = ordinals[row];
        const std::int32_t out = static_cast<std::int32_t>(members[row] >= sort);
        const std::int32_t take = -out;
        const std::int32_t first = -(out & static_cast<std::int32_t>(tallies.frequency[row] == 0));
        tallies.first[row] += (ordinal - tallies.first[row]) & first;
        tallies.longest[row] = std::max(tallies.longest[row], (ordinal - tallies.last[row] - 1) & take);
        tallies.last[row] += (ordinal - tallies.last[row]) & take;
        tallies.lastDraw[row] += (draw - tallies.lastDraw[row]) & take;
        tallies.frequency[row] += out;
    }
}

// The rarer sorts, from the terno, each out when at least as many members came out. A wheel draws
// five numbers: the members drawn never pass the group's sorts.
void TallyRareSorts(std::array<SortTally, kSortsOfAWheel - kSortsSideBySide>& sorts, std::int32_t ordinal,
                    std::int32_t draw, int members) {
    for (std::size_t t = 0; t + kSortsSideBySide < static_cast<std::size_t>(members); ++t) {
        sorts[t].Appear(ordinal, draw);
    }
}

SortFigures Finish(const SortTally& sort, std::int32_t rowDraws) { return sort.Finish(rowDraws); }

// One draw's members on every wheel, and on Tutte the most of any city wheel.
void MembersOfTheDraw(const MemberBits& bits, const DrawRecord& record, ByRow<std::int32_t>& members,
                      ByRow<std::int32_t>& hasNumbers) {
    MembersOfEveryWheel(bits, record, members, hasNumbers);
    // On Tutte a sort is out when it is out on at least one city wheel.
    members[kTutte] = 0;
    hasNumbers[kTutte] = 0;
    for (std::size_t w = 0; w < static_cast<std::size_t>(kCityWheelCount); ++w) {
        members[kTutte] = std::max(members[kTutte], members[w]);
        hasNumbers[kTutte] |= hasNumbers[w];
    }
}

}  // namespace

GroupStatistics ComputeGroupStatistics(const DrawArchive& draws, int current, std::span<const int> group,
                                       const LongWork& work) {
    return ComputeGroupStatisticsFrom(draws, 1, current, group, work);
}

GroupStatistics ComputeGroupStatisticsFrom(const DrawArchive& draws, int first, int current,
                                           std::span<const int> group, const LongWork& work) {
    int size = 0;
    const MemberBits bits = GroupMembers(group, size);
    GroupStatistics statistics;
    statistics.sorts = std::min(size, kSortsOfAWheel);
    std::array<SideBySideTallies, kSortsSideBySide> sideBySide;
    ByRow<std::array<SortTally, kSortsOfAWheel - kSortsSideBySide>> rare{};
    ByRow<std::int32_t> ordinals{};
    ByRow<std::int32_t> members{};
    ByRow<std::int32_t> hasNumbers{};
    const int last = std::min(current, draws.SlotCount() - 1);
    for (int index = std::max(first, 1); index <= last; ++index) {
        if (work.ReportDue())
            work.Report(index - 1, last, ProgressText("Gruppo", index - 1, last, "estrazioni"));
        if (work.StopRequested()) break;
        MembersOfTheDraw(bits, draws[index], members, hasNumbers);
        CountRowDraws(ordinals, hasNumbers);
        for (int sort = 1; sort <= kSortsSideBySide; ++sort)
            TallySideBySide(sideBySide[static_cast<std::size_t>(sort - 1)], ordinals, members, sort, index);
        // Tutte holds the most of the city wheels; only a draw with a terno somewhere looks row by row.
        if (std::max(members[kTutte], members[static_cast<std::size_t>(Wheel::NAZIONALE)]) >
            kSortsSideBySide) {
            for (std::size_t row = 0; row < kRows; ++row) {
                if (members[row] > kSortsSideBySide)
                    TallyRareSorts(rare[row], ordinals[row], index, members[row]);
            }
        }
    }
    for (std::size_t row = 0; row < kRows; ++row) {
        statistics.wheelDraws[row] = ordinals[row];
        for (std::size_t t = 0; t < static_cast<std::size_t>(statistics.sorts); ++t) {
            const SortTally sort =
                t < kSortsSideBySide ? sideBySide[t].Of(row) : rare[row][t - kSortsSideBySide];
            statistics.rows[row][t] = Finish(sort, ordinals[row]);
        }
    }
    // Tutte's appearances: every city wheel the sort came out on, draw by draw.
    for (std::size_t t = 0; t < static_cast<std::size_t>(statistics.sorts); ++t) {
        for (std::size_t w = 0; w < static_cast<std::size_t>(kCityWheelCount); ++w)
            statistics.rows[kTutte][t].figures.appearances += statistics.rows[w][t].figures.frequency;
    }
    return statistics;
}
