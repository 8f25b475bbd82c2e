#include "stats/group_statistics.h"

#include "stats/appearance_tally.h"
#include "text/progress_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::size_t kRows = kWheelCount + 1;

// What the pass keeps of the sorts past the estratto on one wheel or on Tutte; the ordinals count
// the row's draws.
using SortTally = AppearanceTally;

template <class Value>
using ByRow = std::array<Value, kRows>;

// The estratto comes out in about half of a group's draws, a branch the processor cannot guess:
// it is counted by masks, the twelve rows side by side, so that the compiler can take them four at
// a time.
struct EstrattoTallies {
    ByRow<std::int32_t> first{};
    ByRow<std::int32_t> last{};
    ByRow<std::int32_t> lastDraw{};
    ByRow<std::int32_t> longest{};
    ByRow<std::int32_t> frequency{};

    SortTally Of(std::size_t row) const {
        return {first[row], last[row], lastDraw[row], longest[row], frequency[row]};
    }
};

// Which members of the group a number is, as one bit of the member's place; 0 for a number outside
// the group. Past 90 the slots are 0.
constexpr std::size_t kMemberSlots = 128;
using MemberBits = std::array<std::uint32_t, kMemberSlots>;
constexpr std::uint32_t kOutOfRange = kMemberSlots - 1;

MemberBits GroupMembers(std::span<const int> group, int& size) {
    MemberBits bits{};
    size = 0;
    for (const int n : group) {
        if (n < kLowestNumber || n > kHighestNumber || bits[static_cast<std::size_t>(n)] != 0) continue;
        if (size == kGroupMaxNumbers) break;
        bits[static_cast<std::size_t>(n)] = std::uint32_t{1} << size;
        ++size;
    }
    return bits;
}

// The bits set in a value of up to 20 bits, from two looks at a table of 1,024: no processor
// instruction is assumed.
constexpr int kCountedBits = 10;
constexpr auto kBitCounts = [] {
    std::array<std::uint8_t, std::size_t{1} << kCountedBits> counts{};
    for (std::size_t v = 1; v < counts.size(); ++v)
        counts[v] = static_cast<std::uint8_t>(counts[v / 2] + (v & 1));
    return counts;
}();
static_assert(kGroupMaxNumbers <= 2 * kCountedBits);

int CountBits(std::uint32_t value) {
    return kBitCounts[value & ((std::uint32_t{1} << kCountedBits) - 1)] + kBitCounts[value >> kCountedBits];
}

// The members among a wheel's five; a number given twice is one member.
std::uint32_t MemberBitsOf(const MemberBits& bits, const std::array<std::int32_t, kNumbersPerWheel>& row) {
    std::uint32_t members = 0;
    for (const std::int32_t n : row) members |= bits[std::min(static_cast<std::uint32_t>(n), kOutOfRange)];
    return members;
}

// As MemberBitsOf, for a row that has no value past 127 (nor below 0): every row of a real history.
std::uint32_t MemberBitsOfPlainRow(const MemberBits& bits,
                                   const std::array<std::int32_t, kNumbersPerWheel>& row) {
    std::uint32_t members = 0;
    for (const std::int32_t n : row) members |= bits[static_cast<std::size_t>(n)];
    return members;
}

// How many members came out on a wheel; `hasNumbers` is false when all five are 0: the draw is none
// of the wheel's.
int MembersDrawn(const MemberBits& bits, const std::array<std::int32_t, kNumbersPerWheel>& row,
                 std::int32_t& hasNumbers) {
    std::uint32_t any = 0;
    for (const std::int32_t n : row) any |= static_cast<std::uint32_t>(n);
    hasNumbers = static_cast<std::int32_t>(any != 0);
    // In unsigned arithmetic a value below 0 is past 127 too.
    return CountBits(any <= kOutOfRange ? MemberBitsOfPlainRow(bits, row) : MemberBitsOf(bits, row));
}

// Every row's estratto, out where `members` is above 0, and the row's draws counted.
void TallyEstratto(EstrattoTallies& tallies, ByRow<std::int32_t>& ordinals,
                   const ByRow<std::int32_t>& members, const ByRow<std::int32_t>& hasNumbers,
                   std::int32_t draw) {
    for (std::size_t row = 0; row < kRows; ++row) {
        const std::int32_t ordinal = ordinals[row] + hasNumbers[row];
        ordinals[row] = ordinal;
        const std::int32_t out = static_cast<std::int32_t>(members[row] > 0);
        const std::int32_t take = -out;
        const std::int32_t first = -(out & static_cast<std::int32_t>(tallies.frequency[row] == 0));
        tallies.first[row] += (ordinal - tallies.first[row]) & first;
        tallies.longest[row] = std::max(tallies.longest[row], (ordinal - tallies.last[row] - 1) & take);
        tallies.last[row] += (ordinal - tallies.last[row]) & take;
        tallies.lastDraw[row] += (draw - tallies.lastDraw[row]) & take;
        tallies.frequency[row] += out;
    }
}

// The sorts past the estratto, each out when at least as many members came out. A wheel draws five
// numbers: the members drawn never pass the group's sorts.
void TallyHigherSorts(std::array<SortTally, kSortsOfAWheel - 1>& sorts, std::int32_t ordinal,
                      std::int32_t draw, int members) {
    for (std::size_t t = 0; t + 1 < static_cast<std::size_t>(members); ++t) {
        sorts[t].Appear(ordinal, draw);
    }
}

SortFigures Finish(const SortTally& sort, std::int32_t rowDraws) { return sort.Finish(rowDraws); }

// One draw's members on every wheel, and on Tutte the most of any city wheel.
void MembersOfTheDraw(const MemberBits& bits, const DrawRecord& record, ByRow<std::int32_t>& members,
                      ByRow<std::int32_t>& hasNumbers) {
    for (std::size_t w = 0; w < static_cast<std::size_t>(kWheelCount); ++w)
        members[w] = MembersDrawn(bits, record.numbers[w], hasNumbers[w]);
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
    int size = 0;
    const MemberBits bits = GroupMembers(group, size);
    GroupStatistics statistics;
    statistics.sorts = std::min(size, kSortsOfAWheel);
    EstrattoTallies estratto;
    ByRow<std::array<SortTally, kSortsOfAWheel - 1>> higher{};
    ByRow<std::int32_t> ordinals{};
    ByRow<std::int32_t> members{};
    ByRow<std::int32_t> hasNumbers{};
    const int last = std::min(current, draws.SlotCount() - 1);
    for (int index = 1; index <= last; ++index) {
        if (work.ReportDue())
            work.Report(index - 1, last, ProgressText("Gruppo", index - 1, last, "estrazioni"));
        if (work.StopRequested()) break;
        MembersOfTheDraw(bits, draws[index], members, hasNumbers);
        TallyEstratto(estratto, ordinals, members, hasNumbers, index);
        for (std::size_t row = 0; row < kRows; ++row) {
            if (members[row] > 1) TallyHigherSorts(higher[row], ordinals[row], index, members[row]);
        }
    }
    for (std::size_t row = 0; row < kRows; ++row) {
        statistics.wheelDraws[row] = ordinals[row];
        for (std::size_t t = 0; t < static_cast<std::size_t>(statistics.sorts); ++t) {
            const SortTally sort = t == 0 ? estratto.Of(row) : higher[row][t - 1];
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
