/*
 * Feeds small history texts to ParseHistory and compares the draw slots it fills with those each
 * case lists. Line builds one tab-separated line and OfLength pads a text to an exact size, so
 * most cases read as a short list of lines. Together the cases show that the reader carries state
 * from line to line: the current slot, the wheel code, the numbers and the year stay in force
 * until a later line replaces them. Two further tests compare whole archives, one across both
 * kinds of line ending and one for a history that ends at its first line.
 */
#include "archive/history_reader.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using row_name::PrintTo;

using Row = std::array<std::int32_t, kNumbersPerWheel>;

struct ExpectedSlot {
    // Lines that come before the first BA line land in slot 0, so a case may list that slot as
    // well; the draws counted by the result start at 1.
    int slot;
    std::int32_t index;
    std::int32_t year;
    // The text as the history wrote it, not brought into one form. A draw of several lines shows
    // the date of its last line: BA on 2023/01/02 followed by NA on 2023/01/03 gives 2023/01/03.
    std::string date;
    // Wheels not listed must hold five zeros.
    std::vector<std::pair<Wheel, Row>> rows;
};

// One history text and what must come of it. Slots that a case does not list are checked only for
// existence and index, and only from 1 up to the result, so a case about the second draw can leave
// the first one out.
struct ReaderCase {
    const char* name;
    std::string history;
    // The number of the last draw. It is 1 even for an empty text, because slot 1 then exists with
    // default values.
    int result;
    std::vector<ExpectedSlot> slots;
};

// Rows print as their name, so a failure says which case broke.
void PrintTo(const ReaderCase& row, std::ostream* out) { *out << row.name; }

// The default numbers match kOneToFive, so a case about dates or codes need not give any. The
// numbers text may hold empty fields: two tabs, a 9 and two tabs make five fields of which only
// the third is filled.
std::string Line(std::string_view date, std::string_view code, std::string_view numbers = "1\t2\t3\t4\t5") {
    return std::string(date) + '\t' + std::string(code) + '\t' + std::string(numbers) + '\n';
}

// Head and tail together must not be longer than length: the subtraction is unsigned and would
// wrap round to a huge count of filler characters.
std::string OfLength(std::size_t length, std::string_view head, std::string_view tail) {
    return std::string(head) + std::string(length - head.size() - tail.size(), 'x') + std::string(tail);
}

const DrawRecord kDefaultSlot{};
constexpr Row kOneToFive = {1, 2, 3, 4, 5};

// A line of exactly the longest length the reader takes: its fifth number "5" is the 199th character.
// The filler sits in the fourth number field, which keeps only its first two characters.
const std::string kLongestLine = OfLength(199, "2023/01/02\tBA\t1\t2\t3\t4", "\t5");

// A BA line opens a new draw, while other codes write into the current one. A line without a code
// repeats the code before it, so a bare date after a BA line opens a draw with the same numbers. A
// code that selects no wheel keeps the wheel in use: XX after VE overwrites Venezia with nines.
// Fields are cut at ten characters for the date and two for code and numbers, so 123 reads as 12
// and -10 as -1. The case with a zero byte passes its length, 25, because a plain literal would
// end at that byte.
const std::vector<ReaderCase> kCases = {
    {"EmptyFile", "", 1, {{1, 1, kDefaultDrawYear, "", {}}}},
    {"OneDraw",
     Line("2023/01/02", "BA") + Line("2023/01/02", "CA", "6\t7\t8\t9\t10"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}, {Wheel::CAGLIARI, {6, 7, 8, 9, 10}}}}}},
    {"CarriageReturnBeforeLineFeed",
     "2023/01/02\tBA\t1\t2\t3\t4\t5\r\n2023/01/02\tCA\t6\t7\t8\t9\t10\r\n",
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}, {Wheel::CAGLIARI, {6, 7, 8, 9, 10}}}}}},
    {"BlankCrLfLineEndsHistory",
     Line("2023/01/02", "BA") + "\r\n" + Line("2023/01/03", "BA"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}}}}},
    {"LastLineWithoutLineFeed",
     Line("2023/01/02", "BA") + "2023/01/03\tBA\t6\t7\t8\t9\t10",
     2,
     {{2, 2, 2023, "2023/01/03", {{Wheel::BARI, {6, 7, 8, 9, 10}}}}}},
    {"LinesBeforeFirstBariGoToSlotZero",
     Line("2022/12/31", "CA") + Line("2023/01/02", "BA", "6\t7\t8\t9\t10"),
     1,
     {{0, 0, 2022, "2022/12/31", {{Wheel::CAGLIARI, kOneToFive}}},
      {1, 1, 2023, "2023/01/02", {{Wheel::BARI, {6, 7, 8, 9, 10}}}}}},
    {"StrayLineJoinsDrawBeforeAndGivesItsDate",
     Line("2023/01/02", "BA") + Line("2023/01/03", "NA", "6\t7\t8\t9\t10") + Line("2023/01/05", "BA"),
     2,
     {{1, 1, 2023, "2023/01/03", {{Wheel::BARI, kOneToFive}, {Wheel::NAPOLI, {6, 7, 8, 9, 10}}}}}},
    {"SecondBariLineStartsNewDraw",
     Line("2023/01/02", "BA") + Line("2023/01/02", "BA", "6\t7\t8\t9\t10"),
     2,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}}},
      {2, 2, 2023, "2023/01/02", {{Wheel::BARI, {6, 7, 8, 9, 10}}}}}},
    {"EmptyNumberFieldsRepeatTheLineBefore",
     Line("2023/01/02", "BA") + Line("2023/01/02", "CA", "\t\t9\t\t"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}, {Wheel::CAGLIARI, {1, 2, 9, 4, 5}}}}}},
    {"EmptyCodeKeepsWheelAndOverwritesIt",
     Line("2023/01/02", "BA") + Line("2023/01/02", "CA") + Line("2023/01/02", "", "7\t7\t7\t7\t7"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}, {Wheel::CAGLIARI, {7, 7, 7, 7, 7}}}}}},
    {"LineWithoutTabReusesBariCodeAndStartsDraw",
     Line("2023/01/02", "BA") + "2023/01/09\n",
     2,
     {{2, 2, 2023, "2023/01/09", {{Wheel::BARI, kOneToFive}}}}},
    {"LineWithoutTabReusesOtherCode",
     Line("2023/01/02", "BA") + Line("2023/01/02", "MI", "6\t7\t8\t9\t10") + "2024/01/09\n",
     1,
     {{1, 1, 2024, "2024/01/09", {{Wheel::BARI, kOneToFive}, {Wheel::MILANO, {6, 7, 8, 9, 10}}}}}},
    {"TrailingTabLeavesCodeOfLineBefore",
     Line("2023/01/02", "BA") + "2023/01/09\t\n",
     2,
     {{2, 2, 2023, "2023/01/09", {{Wheel::BARI, kOneToFive}}}}},
    {"FieldsAfterFifthNumberIgnored",
     "2023/01/02\tBA\t1\t2\t3\t4\t5\t66\tjunk\t\n",
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}}}}},
    {"LineOf199CharactersReadWhole",
     kLongestLine + "\n" + Line("2023/01/03", "BA", "6\t7\t8\t9\t10"),
     2,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, {1, 2, 3, 4, 5}}}},
      {2, 2, 2023, "2023/01/03", {{Wheel::BARI, {6, 7, 8, 9, 10}}}}}},
    {"LineOf199CharactersWithCrLfReadWhole",
     kLongestLine + "\r\n" + Line("2023/01/03", "BA", "6\t7\t8\t9\t10"),
     2,
     {{2, 2, 2023, "2023/01/03", {{Wheel::BARI, {6, 7, 8, 9, 10}}}}}},
    {"OverlongLineCutAndReadingStops",
     kLongestLine + "6\n" + Line("2023/01/03", "BA", "6\t7\t8\t9\t10"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, {1, 2, 3, 4, 5}}}}}},
    {"OverlongFieldsCutAtTheirLimits",
     "2023/01/02/99\tBAX\t123\t4567\t 8\t9x\t-10\n2023/01/02\tRNX\t1\t2\t3\t4\t5\n",
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, {12, 45, 8, 9, -1}}, {Wheel::NAZIONALE, kOneToFive}}}}},
    {"NumberTexts",
     Line("2023/01/02", "BA", "7\t 7\tab\t-1\t+3"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, {7, 7, 0, -1, 3}}}}}},
    {"LowerCaseCodesSelectNoWheelAndStartNoDraw",
     Line("2023/01/02", "ba") + Line("2023/01/03", "BA", "6\t7\t8\t9\t10") +
         Line("2023/01/03", "ca", "4\t4\t4\t4\t4"),
     1,
     {{0, 0, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}}},
      {1, 1, 2023, "2023/01/03", {{Wheel::BARI, {4, 4, 4, 4, 4}}}}}},
    {"RnIsNazionaleOtherRIsRoma",
     Line("2023/01/02", "BA") + Line("2023/01/02", "RN", "11\t11\t11\t11\t11") +
         Line("2023/01/02", "RM", "22\t22\t22\t22\t22") + Line("2023/01/02", "TO") +
         Line("2023/01/02", "R", "33\t33\t33\t33\t33"),
     1,
     {{1,
       1,
       2023,
       "2023/01/02",
       {{Wheel::BARI, kOneToFive},
        {Wheel::NAZIONALE, {11, 11, 11, 11, 11}},
        {Wheel::ROMA, {33, 33, 33, 33, 33}},
        {Wheel::TORINO, kOneToFive}}}}},
    {"EveryWheelLetter",
     Line("2023/01/02", "BA") + Line("2023/01/02", "CA") + Line("2023/01/02", "FI") +
         Line("2023/01/02", "GE") + Line("2023/01/02", "MI") + Line("2023/01/02", "NA") +
         Line("2023/01/02", "PA") + Line("2023/01/02", "RO") + Line("2023/01/02", "TO") +
         Line("2023/01/02", "VE") + Line("2023/01/02", "XX", "9\t9\t9\t9\t9"),
     1,
     {{1,
       1,
       2023,
       "2023/01/02",
       {{Wheel::BARI, kOneToFive},
        {Wheel::CAGLIARI, kOneToFive},
        {Wheel::FIRENZE, kOneToFive},
        {Wheel::GENOVA, kOneToFive},
        {Wheel::MILANO, kOneToFive},
        {Wheel::NAPOLI, kOneToFive},
        {Wheel::PALERMO, kOneToFive},
        {Wheel::ROMA, kOneToFive},
        {Wheel::TORINO, kOneToFive},
        {Wheel::VENEZIA, {9, 9, 9, 9, 9}}}}}},
    {"FirstEmptyLineEndsHistory",
     Line("2023/01/02", "BA") + "\n" + Line("2023/01/03", "BA"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}}}}},
    {"NulByteEndsLineText",
     std::string("2023/01/02\tBA\t1\t2\0\t3\t4\t5\n", 25) + Line("2023/01/02", "CA"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, {1, 2, 0, 0, 0}}, {Wheel::CAGLIARI, kOneToFive}}}}},
    {"NulByteFirstEndsHistory",
     Line("2023/01/02", "BA") + std::string("\0", 1) + Line("2023/01/03", "BA"),
     1,
     {{1, 1, 2023, "2023/01/02", {{Wheel::BARI, kOneToFive}}}}},
    {"FirstLineWithoutFieldsUsesEmptyTexts", "2023/01/02\n", 1, {{0, 0, 2023, "2023/01/02", {}}}},
    {"YearOfYearFirstDate",
     Line("2026/08/21", "BA"),
     1,
     {{1, 1, 2026, "2026/08/21", {{Wheel::BARI, kOneToFive}}}}},
    {"YearOfDayFirstDate",
     Line("21/08/2026", "BA"),
     1,
     {{1, 1, 2026, "21/08/2026", {{Wheel::BARI, kOneToFive}}}}},
    {"YearOfDayFirstDateWithOtherSeparators",
     Line("21.08.1999", "BA"),
     1,
     {{1, 1, 1999, "21.08.1999", {{Wheel::BARI, kOneToFive}}}}},
    {"YearOfShortYearFirstDate",
     Line("2026-8-1", "BA"),
     1,
     {{1, 1, 2026, "2026-8-1", {{Wheel::BARI, kOneToFive}}}}},
    {"ShortFirstDateHasYearZero", Line("1/8", "BA"), 1, {{1, 1, 0, "1/8", {{Wheel::BARI, kOneToFive}}}}},
    {"ShortDateKeepsYearLeftByLongerDate",
     Line("21/08/1950", "BA") + Line("1/8", "BA"),
     2,
     {{2, 2, 1950, "1/8", {{Wheel::BARI, kOneToFive}}}}},
};

class HistoryReaderCases : public testing::TestWithParam<ReaderCase> {};

// Checks run from the whole to the parts: first the returned count, then the run of slots it
// promises, then the contents of the listed slots.
TEST_P(HistoryReaderCases, StoresWhatTheLinesSay) {
    const ReaderCase& c = GetParam();
    DrawArchive archive;
    EXPECT_EQ(ParseHistory(archive, c.history), c.result);
    for (int slot = 1; slot <= c.result; ++slot) {
        // ASSERT leaves the test at once, so a slot is indexed only after it is known to exist.
        ASSERT_TRUE(archive.HasSlot(slot));
        EXPECT_EQ(archive[slot].index, slot);
    }
    for (const ExpectedSlot& expected : c.slots) {
        // The loop body runs once for each listed slot, and without this note a failure would not
        // tell which of them it belongs to.
        SCOPED_TRACE("slot " + std::to_string(expected.slot));
        ASSERT_TRUE(archive.HasSlot(expected.slot));
        const DrawRecord& record = archive[expected.slot];
        EXPECT_EQ(record.index, expected.index);
        EXPECT_EQ(record.year, expected.year);
        EXPECT_EQ(record.Date(), expected.date);
        // The date array keeps a closing zero in its last element, even when a longer text such as
        // 2023/01/02/99 was cut to fit.
        EXPECT_EQ(record.date.back(), '\0');
        // Starting from zeros makes the loop below compare unlisted wheels too, which catches
        // numbers stored under the wrong wheel. In the case OneDraw, all wheels but Bari and
        // Cagliari are held against zeros.
        std::array<Row, kWheelCount> rows{};
        for (const auto& [wheel, row] : expected.rows)
            rows[static_cast<std::size_t>(WheelPosition(wheel))] = row;
        for (std::size_t wheel = 0; wheel < rows.size(); ++wheel) {
            EXPECT_EQ(record.numbers[wheel], rows[wheel]) << "wheel " << kWheelCaptions[wheel];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, HistoryReaderCases, testing::ValuesIn(kCases), RowName());

TEST(HistoryReader, CrLfAndLfHistoriesGiveTheSameArchive) {
    // Fields are left out on purpose, so a stray carriage return taken as part of a code or number
    // would show. The first BA line opens draw 1; RN, the bare date 22/08/2026 and CA all join it.
    // The next BA line opens draw 2, and the last bare date repeats BA and opens draw 3.
    const std::string lf = Line("21/08/2026", "BA") + Line("21/08/2026", "RN", "\t9\t") + "22/08/2026\n" +
                           Line("1/8", "CA", "3") + Line("23/08/2026", "BA", "\t\t") + "24/08/2026";
    std::string crlf;
    // The last line has no line feed and so gets no carriage return either; it ends in the same
    // way in both texts.
    for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    DrawArchive fromLf;
    DrawArchive fromCrLf;
    EXPECT_EQ(ParseHistory(fromLf, lf), 3);
    EXPECT_EQ(ParseHistory(fromCrLf, crlf), 3);
    // With equal counts, one bound serves for indexing both archives in the loop.
    ASSERT_EQ(fromLf.SlotCount(), fromCrLf.SlotCount());
    for (int slot = 0; slot < fromLf.SlotCount(); ++slot) EXPECT_EQ(fromLf[slot], fromCrLf[slot]) << slot;
}

TEST(HistoryReader, EmptyHistoryKeepsDefaultSlots) {
    DrawArchive archive;
    // The empty first line ends the reading, so the BA line after it has no effect. Slots 0 and 1
    // exist all the same, which is why the count is 1 and not 0.
    EXPECT_EQ(ParseHistory(archive, "\nlater\tBA\t1\n"), 1);
    EXPECT_EQ(archive.SlotCount(), 2);
    EXPECT_EQ(archive[0], DrawRecord{});
    EXPECT_EQ(archive[1], DrawRecord{});
}

}  // namespace
