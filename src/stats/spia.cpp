/*
 * Counts which numbers and ambi follow the appearances of a chosen number, the spia, within a set
 * number of the row's next draws. A first pass over the archive keeps the draws with numbers on
 * the chosen wheel, or on a city wheel for Tutte, as a list of colpi and notes where the spia came
 * out. A second pass walks the colpi after each of those places and adds to the figures, so it
 * needs the finished list to tell complete events from open ones.
 */
#include "stats/spia.h"

#include "stats/wheel_draws.h"
#include "stats/wheel_statistics.h"
#include "text/progress_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The numbers of a colpo as bits, number n at bit n of 128.
struct NumberBits {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    // The shift stays below 64: number 90 goes to bit 26 of `high`.
    void Set(int n) { (n < 64 ? low : high) |= std::uint64_t{1} << (n % 64); }
    NumberBits& operator|=(const NumberBits& other) {
        low |= other.low;
        high |= other.high;
        return *this;
    }
};

// A colpo of the row: its numbers, and the ambi it drew, each once, as places in `pairs`.
struct Colpo {
    NumberBits numbers;
    std::uint32_t pairsFrom = 0;
    std::uint32_t pairsTo = 0;
};

// Whether the spia came out on one wheel's row of a draw, in the order drawn.
bool SpiaOut(const SpiaSetting& setting, const std::array<std::int32_t, kNumbersPerWheel>& row) {
    // A position from 1 up tests that place alone and leaves the partner out of account, so the
    // row must not be sorted before.
    if (setting.position >= 1) return row[static_cast<std::size_t>(setting.position - 1)] == setting.number;
    const bool number = std::find(row.begin(), row.end(), setting.number) != row.end();
    return number &&
           (setting.partner == 0 || std::find(row.begin(), row.end(), setting.partner) != row.end());
}

// Takes the lowest set bit each time and clears it, so the loop runs once per number present. With
// offset 64, bit 26 gives 90, counted at place 89; bit 0 of `low` must stay clear, as its place
// would be -1.
void AddBits(std::uint64_t bits, int offset, std::array<std::int32_t, kHighestNumber>& numbers) {
    while (bits != 0) {
        const int n = std::countr_zero(bits) + offset;
        ++numbers[static_cast<std::size_t>(n - kLowestNumber)];
        bits &= bits - 1;
    }
}

constexpr int kReportEvery = 256;

}  // namespace

SpiaFigures ComputeSpia(const DrawArchive& draws, int current, const SpiaSetting& setting,
                        const LongWork& work) {
    SpiaFigures figures;
    figures.pairs.assign(kPairCount, 0);
    const int colpi = std::clamp(setting.colpi, kSpiaFewestColpi, kSpiaMostColpi);
    const bool tutte = setting.wheel == kTutte;
    const int firstWheel = tutte ? 0 : setting.wheel;
    const int lastWheel = tutte ? kCityWheelCount - 1 : setting.wheel;
    const int last = std::min(current, draws.SlotCount() - 1);
    // `pairs` already has its full size here, so a refused setting still returns a table of zeros.
    if (setting.wheel < 0 || setting.wheel > kTutte || setting.number < kLowestNumber ||
        setting.number > kHighestNumber)
        return figures;

    // The row's colpi, and the colpi at which the spia came out.
    std::vector<Colpo> row;
    std::vector<std::int32_t> pairs;
    std::vector<std::uint32_t> events;
    std::array<std::int32_t, kNumbersPerWheel> sorted{};
    for (int index = std::max(1, setting.first); index <= last; ++index) {
        const DrawRecord& record = draws[index];
        Colpo colpo;
        colpo.pairsFrom = static_cast<std::uint32_t>(pairs.size());
        bool hasNumbers = false;
        bool spia = false;
        for (int w = firstWheel; w <= lastWheel; ++w) {
            const auto& numbers = record.numbers[static_cast<std::size_t>(w)];
            if (!WheelHasNumbers(numbers)) continue;
            hasNumbers = true;
            spia |= SpiaOut(setting, numbers);
            const int count = DistinctNumbers(numbers, sorted);
            for (int i = 0; i < count; ++i) {
                colpo.numbers.Set(sorted[static_cast<std::size_t>(i)]);
                for (int j = i + 1; j < count; ++j)
                    pairs.push_back(
                        PairIndex(sorted[static_cast<std::size_t>(i)], sorted[static_cast<std::size_t>(j)]));
            }
        }
        // A draw without numbers is no colpo, so the colpi count the row's own draws and not the
        // archive's.
        if (!hasNumbers) continue;
        colpo.pairsTo = static_cast<std::uint32_t>(pairs.size());
        // Before the push, the row's size is the place this colpo is about to take.
        if (spia) events.push_back(static_cast<std::uint32_t>(row.size()));
        row.push_back(colpo);
    }

    // Each event's colpi once: a number or an ambo seen in several of them counts once.
    std::vector<std::uint32_t> seenIn(kPairCount, 0);
    std::uint32_t event = 0;
    for (const std::uint32_t at : events) {
        // With 10 colpi in the row and 3 to follow, an event at place 6 uses 7 to 9 and is
        // complete; one at place 7 is still open.
        if (at + static_cast<std::uint32_t>(colpi) >= row.size()) {
            ++figures.inCorso;
            continue;
        }
        if (work.StopRequested()) break;
        ++event;
        NumberBits seen;
        for (std::uint32_t c = at + 1; c <= at + static_cast<std::uint32_t>(colpi); ++c) {
            const Colpo& colpo = row[c];
            seen |= colpo.numbers;
            for (std::uint32_t p = colpo.pairsFrom; p < colpo.pairsTo; ++p) {
                const auto pair = static_cast<std::size_t>(pairs[p]);
                // The event's number serves as a stamp, from 1 up, so the table needs no clearing
                // between events. It also drops an ambo drawn on two wheels of one Tutte draw.
                if (seenIn[pair] == event) continue;
                seenIn[pair] = event;
                ++figures.pairs[pair];
            }
        }
        AddBits(seen.low, 0, figures.numbers);
        AddBits(seen.high, 64, figures.numbers);
        if (event % kReportEvery == 0 && work.ReportDue())
            work.Report(event, static_cast<std::int64_t>(events.size()),
                        ProgressText("Spia", event, static_cast<std::int64_t>(events.size()), "uscite"));
    }
    // Only events counted to the end are in here, also after a stop.
    figures.events = static_cast<std::int32_t>(event);
    return figures;
}
