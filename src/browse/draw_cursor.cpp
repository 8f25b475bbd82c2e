/*
 * Finds draws among slots 1..drawCount of an archive by year, by step and by date, and turns one
 * of them into the values a screen shows. DescribeDraw uses FirstDrawOfYear to turn an archive
 * index into a number within the year, and StepTarget does the reverse sum from a first index it
 * is given. The cache pair belongs to the caller and is passed through both functions that use it.
 */
#include "browse/draw_cursor.h"

#include "platform/code_page.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace {

bool IsShownDraw(const DrawArchive& draws, int drawCount, int index) {
    return drawCount >= 1 && index >= 1 && index <= drawCount && draws.HasSlot(index);
}

// Calendar order: year, then month, then day.
bool IsEarlier(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

}  // namespace

int FirstDrawOfYear(const DrawArchive& draws, int drawCount, std::int32_t year, std::int32_t& cachedYear,
                    std::int32_t& cachedYearFirst) {
    // A remembered answer is returned without a look at draws or drawCount, so the caller must set
    // cachedYearFirst to 0 when either changes.
    if (cachedYearFirst != 0 && cachedYear == year) return cachedYearFirst;
    constexpr int kNoDrawOfYear = 1;
    int answer = kNoDrawOfYear;
    const int lastSlot = std::min(drawCount, draws.SlotCount() - 1);
    for (int slot = 1; slot <= lastSlot; ++slot) {
        if (draws[slot].year == year) {
            answer = slot;
            break;
        }
    }
    // The fallback 1 is remembered too, so asking again for a year without draws costs no second
    // scan.
    cachedYear = year;
    cachedYearFirst = answer;
    return answer;
}

ShownDraw DescribeDraw(const DrawArchive& draws, int drawCount, int index, std::int32_t& cachedYear,
                       std::int32_t& cachedYearFirst) {
    ShownDraw shown;
    if (!IsShownDraw(draws, drawCount, index)) return shown;
    const DrawRecord& record = draws[index];
    shown.year = record.year;
    const int first = FirstDrawOfYear(draws, drawCount, record.year, cachedYear, cachedYearFirst);
    // With the year's first draw at index 101, the record with index 105 is number 105 - 101 + 1 =
    // 5.
    shown.drawOfYear = record.index - first + 1;
    shown.date = DecodeCodePageText(record.Date());
    for (std::size_t wheel = 0; wheel < record.numbers.size(); ++wheel) {
        std::copy(record.numbers[wheel].begin(), record.numbers[wheel].end(),
                  shown.numbers.begin() + static_cast<std::ptrdiff_t>(wheel * kNumbersPerWheel));
    }
    return shown;
}

int StepTarget(int current, int firstOfYear, std::int32_t drawOfYear, int delta, int drawCount) {
    if (drawCount < 1) return current;
    // Typed numbers may be anything an int holds, so the position is worked out in 64 bits.
    const std::int64_t target = std::int64_t{firstOfYear} + drawOfYear - 1 + delta;
    // First draw 101, number 5 and delta 1 give 101 + 5 - 1 + 1 = 106, held at drawCount if that
    // is smaller.
    return static_cast<int>(std::clamp<std::int64_t>(target, 1, drawCount));
}

int LastDrawOnOrBefore(const DrawArchive& draws, int drawCount, CalendarDate day) {
    int found = 0;
    CalendarDate foundDate;
    const int lastSlot = std::min(drawCount, draws.SlotCount() - 1);
    // Every slot is read: a history need not list its draws in date order.
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const auto date = ReadDrawDate(draws[slot].Date());
        // Only a strictly earlier date is passed over, so of two equal dates the later slot wins.
        // The test of found comes first because foundDate holds no real date until a slot is
        // found.
        if (!date || IsEarlier(day, *date) || (found != 0 && IsEarlier(*date, foundDate))) continue;
        found = slot;
        foundDate = *date;
    }
    return found;
}
