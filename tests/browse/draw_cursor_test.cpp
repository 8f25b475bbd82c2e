/*
 * Checks stepping through a draw archive from the year and number on the screen, and finding a
 * draw by date or by number. FirstDrawOfYear turns a year into the slot of its first draw,
 * StepTarget adds the number and the step, and DescribeDraw turns the slot reached back into what
 * the screen shows. FirstDrawOfYear and DescribeDraw are handed the same remembered pair, a year
 * and its first slot, which the caller keeps. Slots of draws count from 1, and the lookups by date
 * and by number answer 0 for no draw.
 */
#include "browse/draw_cursor.h"
#include "browse/draw_by_number.h"

#include "archive/history_reader.h"
#include "platform/code_page.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using row_name::PrintTo;

// A history with the given runs of (year, number of draws), one Bari line per draw whose first
// number is the draw's index.
std::string HistoryOfYears(const std::vector<std::pair<int, int>>& runs) {
    std::string history;
    int index = 0;
    for (const auto& [year, draws] : runs) {
        for (int i = 0; i < draws; ++i) {
            // Draws of one year share a date, yet each Bari line must open a draw of its own: the
            // 19 lines of kThreeYears are expected to give 19 draws. The index as first number
            // lets a test see from shown.numbers[0] which slot is on the screen.
            history += std::to_string(year) + "/01/01\tBA\t" + std::to_string(++index) + "\t2\t3\t4\t5\n";
        }
    }
    return history;
}

// The dialog's cursor state and its two moves: start-up and a step from what the screen says.
struct Cursor {
    // Parsing fills draws while drawCount is being initialised, so draws must stay declared before
    // drawCount: members are initialised in the order of their declaration.
    explicit Cursor(std::string_view history) : drawCount(ParseHistory(draws, history)) {
        current = drawCount;
        Show();
    }
    // The move starts from the typed values, not from the draw shown. Within the archive the
    // target is first + typedNumber - 1 + delta: 2020 starts at slot 5, so number 1 and a step
    // back give 5 + 1 - 1 - 1 = 4.
    void Step(std::int32_t typedYear, std::int32_t typedNumber, int delta) {
        const int first = FirstDrawOfYear(draws, drawCount, typedYear, cachedYear, cachedYearFirst);
        current = StepTarget(current, first, typedNumber, delta, drawCount);
        Show();
    }
    void Show() { shown = DescribeDraw(draws, drawCount, current, cachedYear, cachedYearFirst); }

    DrawArchive draws;
    int drawCount = 0;
    int current = 0;
    std::int32_t cachedYear = 0;
    std::int32_t cachedYearFirst = 0;
    ShownDraw shown;
};

constexpr int kPrev = -1;
constexpr int kNext = +1;

// Three years; the last one has 15 draws.
const std::string kThreeYears = HistoryOfYears({{2018, 3}, {2019, 1}, {2020, 15}});

TEST(DrawCursor, StartUpShowsLastDrawWithItsNumberInTheYear) {
    const Cursor cursor(kThreeYears);
    EXPECT_EQ(cursor.drawCount, 19);
    EXPECT_EQ(cursor.current, 19);
    EXPECT_EQ(cursor.shown.year, 2020);
    EXPECT_EQ(cursor.shown.drawOfYear, 15);
    EXPECT_EQ(cursor.shown.date, "2020/01/01");
    EXPECT_EQ(cursor.shown.numbers[0], 19);
}

struct StepCase {
    const char* name;
    std::int32_t typedYear;
    std::int32_t typedNumber;
    int delta;
    int target;
    std::int32_t shownYear;
    std::int32_t shownNumber;
};

constexpr std::int32_t kUnknownYear = 1990;
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// Slots 1-3 are 2018, slot 4 is 2019 and slots 5-19 are 2020. A year not in the archive counts
// from slot 1, so number 7 forward reaches slot 8, the fourth of 2020. A number past its year runs
// on: 2018 number 5 forward gives 1 + 5 - 1 + 1 = 6. Results outside 1 to 19 are held at the ends,
// also for the largest number, where 5 + 2147483647 no longer fits in 32 bits.
const std::vector<StepCase> kStepCases = {
    {"FirstDrawBackStaysFirst", 2018, 1, kPrev, 1, 2018, 1},
    {"LastDrawForwardStaysLast", 2020, 15, kNext, 19, 2020, 15},
    {"NumberOneForwardIsSecondOfYear", 2018, 1, kNext, 2, 2018, 2},
    {"NumberOneForwardInOneDrawYearIsNextYear", 2019, 1, kNext, 5, 2020, 1},
    {"NumberOneBackIsDrawBeforeTheYear", 2020, 1, kPrev, 4, 2019, 1},
    {"UnknownYearBackIsDrawBeforeNumber", kUnknownYear, 7, kPrev, 6, 2020, 2},
    {"UnknownYearForwardIsDrawAfterNumber", kUnknownYear, 7, kNext, 8, 2020, 4},
    {"UnknownYearBeyondEndHeldAtLast", kUnknownYear, 40, kNext, 19, 2020, 15},
    {"UnknownYearBelowStartHeldAtFirst", kUnknownYear, 1, kPrev, 1, 2018, 1},
    {"NumberBeyondItsYearRunsOn", 2018, 5, kNext, 6, 2020, 2},
    {"NumberBeyondArchiveHeldAtLast", 2019, 100, kPrev, 19, 2020, 15},
    {"NumberZeroBackMovesTwoBeforeYear", 2020, 0, kPrev, 3, 2018, 3},
    {"NumberZeroBackNeverBelowFirst", 2018, 0, kPrev, 1, 2018, 1},
    {"LargestNumberHeldAtLast", 2020, kIntMax, kNext, 19, 2020, 15},
    {"SmallestNumberHeldAtFirst", 2020, kIntMin, kPrev, 1, 2018, 1},
    {"YearZeroIsAnUnknownYear", 0, 3, kNext, 4, 2019, 1},
};

class StepCases : public testing::TestWithParam<StepCase> {};

TEST_P(StepCases, ReachTheDrawNamedByTheScreen) {
    const StepCase& c = GetParam();
    Cursor cursor(kThreeYears);
    cursor.Step(c.typedYear, c.typedNumber, c.delta);
    EXPECT_EQ(cursor.current, c.target);
    EXPECT_EQ(cursor.shown.year, c.shownYear);
    EXPECT_EQ(cursor.shown.drawOfYear, c.shownNumber);
    EXPECT_EQ(cursor.shown.numbers[0], c.target);
}

INSTANTIATE_TEST_SUITE_P(DrawCursor, StepCases, testing::ValuesIn(kStepCases), RowName());

TEST(DrawCursor, StepsFromTheShownDrawWalkTheWholeArchive) {
    // Feeding back the shown year and number must move by exactly one slot, also across the year
    // borders, so DescribeDraw and StepTarget have to number the draws alike.
    Cursor cursor(kThreeYears);
    for (int expected = 18; expected >= 1; --expected) {
        cursor.Step(cursor.shown.year, cursor.shown.drawOfYear, kPrev);
        ASSERT_EQ(cursor.current, expected);
    }
    for (int expected = 2; expected <= 19; ++expected) {
        cursor.Step(cursor.shown.year, cursor.shown.drawOfYear, kNext);
        ASSERT_EQ(cursor.current, expected);
    }
}

TEST(DrawCursor, SingleDrawStaysOnItsDraw) {
    Cursor cursor(HistoryOfYears({{2022, 1}}));
    cursor.Step(2022, 1, kPrev);
    EXPECT_EQ(cursor.current, 1);
    cursor.Step(2022, 1, kNext);
    EXPECT_EQ(cursor.current, 1);
    EXPECT_EQ(cursor.shown.drawOfYear, 1);
}

TEST(DrawCursor, EmptyHistoryShowsTheDefaultDraw) {
    Cursor cursor("");
    // An empty history still counts as one draw, with a default year, no date and zeros for
    // numbers.
    ASSERT_EQ(cursor.drawCount, 1);
    for (const int delta : {kPrev, kNext}) {
        cursor.Step(cursor.shown.year, cursor.shown.drawOfYear, delta);
        EXPECT_EQ(cursor.current, 1);
        EXPECT_EQ(cursor.shown.year, 2021);
        EXPECT_EQ(cursor.shown.drawOfYear, 1);
        EXPECT_EQ(cursor.shown.date, "");
        EXPECT_EQ(cursor.shown.numbers, (std::array<std::int32_t, kShownNumbers>{}));
    }
}

TEST(DrawCursor, FailedHistoryShowsNoDrawAndDoesNotStep) {
    const DrawArchive draws;
    std::int32_t cachedYear = 0;
    std::int32_t cachedYearFirst = 0;
    // With a failed count a step gives back current unchanged, here -1, and does not raise it to
    // slot 1.
    constexpr int kFailed = -1;
    const ShownDraw shown = DescribeDraw(draws, kFailed, kFailed, cachedYear, cachedYearFirst);
    EXPECT_EQ(shown.year, 0);
    EXPECT_EQ(shown.drawOfYear, 0);
    EXPECT_EQ(shown.date, "");
    EXPECT_EQ(shown.numbers, (std::array<std::int32_t, kShownNumbers>{}));
    const int first = FirstDrawOfYear(draws, kFailed, 2021, cachedYear, cachedYearFirst);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(StepTarget(kFailed, first, 1, kNext, kFailed), kFailed);
    EXPECT_EQ(StepTarget(kFailed, first, 1, kPrev, kFailed), kFailed);
}

TEST(DrawCursor, CountBeyondTheArchiveReadsNoMissingSlot) {
    DrawArchive draws;
    ASSERT_EQ(ParseHistory(draws, HistoryOfYears({{2018, 2}})), 2);
    std::int32_t cachedYear = 0;
    std::int32_t cachedYearFirst = 0;
    // The count may exceed the slots that exist, and the lookups must stop at the real end. Slot 0
    // in the last call is no draw to show either, although its count is right.
    const int pastTheSlots = draws.SlotCount() + 10;
    EXPECT_EQ(FirstDrawOfYear(draws, pastTheSlots, 1990, cachedYear, cachedYearFirst), 1);
    EXPECT_EQ(DescribeDraw(draws, pastTheSlots, pastTheSlots, cachedYear, cachedYearFirst).year, 0);
    EXPECT_EQ(DescribeDraw(draws, 2, 0, cachedYear, cachedYearFirst).year, 0);
}

TEST(DrawCursor, YearInTwoRunsCountsFromItsFirstDraw) {
    // Here 2019 holds slots 1, 2, 4 and 5. The number in the year is counted from its first slot,
    // gap included, so slot 5 is number 5, and number 3 forward leads to 1 + 3 - 1 + 1 = 4.
    Cursor cursor(HistoryOfYears({{2019, 2}, {2020, 1}, {2019, 2}}));
    EXPECT_EQ(cursor.shown.year, 2019);
    EXPECT_EQ(cursor.shown.drawOfYear, 5);
    cursor.Step(2019, 3, kNext);
    EXPECT_EQ(cursor.current, 4);
    EXPECT_EQ(cursor.shown.drawOfYear, 4);
}

// Dates in both forms, one that does not read, one out of order and two draws on one day.
constexpr std::string_view kDatedHistory =
    "2019/12/28\tBA\t1\n"
    "02/01/2020\tBA\t2\n"
    "2020/01/04\tBA\t3\n"
    "2020/13/01\tBA\t4\n"
    "2020/01/07\tBA\t5\n"
    "2020/01/03\tBA\t6\n"
    "07/01/2020\tBA\t7\n";

struct DateRow {
    const char* name;
    CalendarDate day;
    int draw;
};

class TypedDate : public testing::TestWithParam<DateRow> {};

TEST_P(TypedDate, NamesTheLastDrawOnOrBeforeIt) {
    DrawArchive draws;
    ASSERT_EQ(ParseHistory(draws, kDatedHistory), 7);
    EXPECT_EQ(LastDrawOnOrBefore(draws, 7, GetParam().day), GetParam().draw);
}

// The slots are not in date order, so the latest date up to the day wins, and between equal dates
// the higher slot. For 5 January, slot 3 of 4 January beats slot 6 of 3 January; for 7 January,
// slot 7 beats slot 5. Slot 4, with month 13, answers no row.
INSTANTIATE_TEST_SUITE_P(DrawCursor, TypedDate,
                         testing::Values(DateRow{"BeforeEveryDrawNamesNone", {2019, 12, 27}, 0},
                                         DateRow{"TheFirstDrawsDay", {2019, 12, 28}, 1},
                                         DateRow{"ADayBetweenDrawsNamesTheOneBefore", {2020, 1, 1}, 1},
                                         DateRow{"ADateInTheHistorysForm", {2020, 1, 2}, 2},
                                         DateRow{"ADrawOutOfOrderIsFound", {2020, 1, 3}, 6},
                                         DateRow{"TheLatestEarlierDateWinsOverTheLaterSlot", {2020, 1, 5}, 3},
                                         DateRow{"TwoDrawsOnADayNameTheLaterSlot", {2020, 1, 7}, 7},
                                         DateRow{"AfterTheLastDraw", {2026, 12, 15}, 7}),
                         RowName());

TEST(DrawCursor, TypedDateWithoutDrawsNamesNone) {
    DrawArchive draws;
    ASSERT_EQ(ParseHistory(draws, kDatedHistory), 7);
    EXPECT_EQ(LastDrawOnOrBefore(draws, 0, {2020, 1, 7}), 0);
    EXPECT_EQ(LastDrawOnOrBefore(draws, -1, {2020, 1, 7}), 0);
    // The count holds the search: draws past it are not there.
    EXPECT_EQ(LastDrawOnOrBefore(draws, 2, {2020, 1, 7}), 2);
}

TEST(FirstDrawOfYear, RemembersOnePairAndAnswersFromIt) {
    DrawArchive draws;
    ASSERT_EQ(ParseHistory(draws, kThreeYears), 19);
    // The made-up pair shows that a matching year is answered from memory without a look at the
    // archive, so a pair must not be carried over to another archive. Asking for 2020 replaces it;
    // 1999 is then searched for, not found, and gives 1.
    std::int32_t cachedYear = 1999;
    std::int32_t cachedYearFirst = 42;
    EXPECT_EQ(FirstDrawOfYear(draws, 19, 1999, cachedYear, cachedYearFirst), 42);
    EXPECT_EQ(FirstDrawOfYear(draws, 19, 2020, cachedYear, cachedYearFirst), 5);
    EXPECT_EQ(cachedYear, 2020);
    EXPECT_EQ(cachedYearFirst, 5);
    EXPECT_EQ(FirstDrawOfYear(draws, 19, 1999, cachedYear, cachedYearFirst), 1);
}

TEST(FirstDrawOfYear, ZeroedMemoRemembersNothing) {
    DrawArchive draws;
    ASSERT_EQ(ParseHistory(draws, "1/1\tBA\t1\n2/1\tBA\t2\n"), 2);
    // Year 0 equals the zeroed cachedYear, so a remembered first slot of 0 has to mean an empty
    // memory; otherwise the answer would be 0 and not 1.
    ASSERT_EQ(draws[1].year, 0);
    std::int32_t cachedYear = 0;
    std::int32_t cachedYearFirst = 0;
    EXPECT_EQ(FirstDrawOfYear(draws, 2, 0, cachedYear, cachedYearFirst), 1);
}

TEST(DescribeDraw, PlacesEveryWheelRowInScreenOrder) {
    std::string history;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        const std::string code(kWheelCodes[wheel]);
        history += "2020/02/03\t" + code;
        for (std::size_t place = 0; place < kNumbersPerWheel; ++place) {
            // The value is the expected place on the screen plus one: the second number of the
            // third wheel is 2 x 5 + 1 + 1 = 12, at index 11. The lines share a date and name
            // different wheels, so they form one draw.
            history += '\t' + std::to_string(wheel * kNumbersPerWheel + place + 1);
        }
        history += '\n';
    }
    DrawArchive draws;
    ASSERT_EQ(ParseHistory(draws, history), 1);
    std::int32_t cachedYear = 0;
    std::int32_t cachedYearFirst = 0;
    const ShownDraw shown = DescribeDraw(draws, 1, 1, cachedYear, cachedYearFirst);
    for (std::size_t place = 0; place < shown.numbers.size(); ++place) {
        EXPECT_EQ(shown.numbers[place], static_cast<std::int32_t>(place + 1)) << place;
    }
}

// The date goes to the screen through the one decoding of the system's code page.
TEST(DescribeDraw, DateIsDecodedInTheSystemCodePage) {
    constexpr std::string_view kDate = "2020/\x80\xE8/01";
    DrawArchive draws;
    ASSERT_EQ(ParseHistory(draws, std::string(kDate) + "\tBA\t1\n"), 1);
    std::int32_t cachedYear = 0;
    std::int32_t cachedYearFirst = 0;
    const ShownDraw shown = DescribeDraw(draws, 1, 1, cachedYear, cachedYearFirst);
    EXPECT_EQ(shown.date, DecodeCodePageText(kDate));
    // Without this the check above would also pass if decoding left the bytes as they were.
    EXPECT_NE(shown.date, kDate);
    EXPECT_EQ(shown.year, 2020);
}

struct NamedDrawRow {
    std::string name;
    std::int32_t year;
    std::int32_t drawOfYear;
    int expected;  // the slot, 0 for none
};

class DrawNamed : public testing::TestWithParam<NamedDrawRow> {};

// Three draws of 2019 (slots 1-3), two of 2020 (slots 4-5).
TEST_P(DrawNamed, IsTheSlotOfThatNumberInThatYear) {
    DrawArchive draws;
    const int drawCount = ParseHistory(draws, HistoryOfYears({{2019, 3}, {2020, 2}}));
    ASSERT_EQ(drawCount, 5);
    const NamedDrawRow& row = GetParam();
    // Unlike a step, this lookup neither runs on nor falls back: number 4 of 2019 gives 0 though
    // slot 4 exists, and 2021 gives 0 where FirstDrawOfYear would answer 1 for an unknown year.
    EXPECT_EQ(DrawByNumber(draws, drawCount, row.year, row.drawOfYear), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Browse, DrawNamed,
    testing::Values(NamedDrawRow{"FirstOfTheArchive", 2019, 1, 1}, NamedDrawRow{"LastOfAYear", 2019, 3, 3},
                    NamedDrawRow{"FirstOfTheNextYear", 2020, 1, 4},
                    NamedDrawRow{"LastOfTheArchive", 2020, 2, 5},
                    NamedDrawRow{"PastTheYearsDraws", 2019, 4, 0}, NamedDrawRow{"PastTheArchive", 2020, 3, 0},
                    NamedDrawRow{"NumberZero", 2020, 0, 0}, NamedDrawRow{"YearNotInTheArchive", 2021, 1, 0},
                    NamedDrawRow{"HugeNumber", 2019, std::numeric_limits<std::int32_t>::max(), 0}),
    RowName());

}  // namespace
