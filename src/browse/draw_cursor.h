#pragma once

#include "archive/draw_archive.h"
#include "archive/draw_date.h"

#include <array>
#include <cstdint>
#include <string>

// What the screen shows of one draw: the values that ShowDraw copies into the dialog's members.
struct ShownDraw {
    std::int32_t year = 0;
    std::int32_t drawOfYear = 0;
    std::string date;  // UTF-8, decoded from the history's 8-bit text by DecodeCodePageText
    std::array<std::int32_t, kShownNumbers> numbers{};
};

// Index of the first draw of the given year among slots 1..drawCount, or 1 when none has it.
// The last answer is remembered in the pair (cachedYear, cachedYearFirst); cachedYearFirst == 0
// means that nothing is remembered, since every real answer is at least 1.
int FirstDrawOfYear(const DrawArchive& draws, int drawCount, std::int32_t year, std::int32_t& cachedYear,
                    std::int32_t& cachedYearFirst);

// The screen values of draw `index`. When there is no such draw (the history failed to open)
// the result is an empty date, zeros and the year and number 0.
ShownDraw DescribeDraw(const DrawArchive& draws, int drawCount, int index, std::int32_t& cachedYear,
                       std::int32_t& cachedYearFirst);

// The draw reached from the draw named by the screen (first draw of the typed year, number within
// the year) by one step of `delta` (-1 or +1), held within 1..drawCount. With no draw at all
// (drawCount < 1) it returns `current` unchanged.
int StepTarget(int current, int firstOfYear, std::int32_t drawOfYear, int delta, int drawCount);

// The draw a typed date names: of the draws 1..drawCount whose date reads, the last one dated on or
// before `day` (the later slot when two share a date). 0 when every draw is later or none reads.
int LastDrawOnOrBefore(const DrawArchive& draws, int drawCount, CalendarDate day);
