/*
 * Feeds short texts to ParseOfficialText and checks either the exact error message or the lines it
 * returns. A table of faults drives one parameterized test, in which every row carries a whole
 * input text and the message it must give. The plain tests after it cover unusual input that must
 * still be accepted, the check that tells the two text formats apart, and the two date writers.
 * Dates are held as integers in year, month, day order, so 1939/01/07 is 19390107.
 */
#include "updater/core/official_text.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using row_name::PrintTo;

// One case of the table: the label shown for it, the full input text and the full message
// expected.
struct FaultRow {
    const char* name;
    std::string text;
    std::string error;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the row.
void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

constexpr const char* kGoodLine = "1939/01/07\tBA\t58\t22\t47\t49\t69\n";

class OfficialTextFault : public testing::TestWithParam<FaultRow> {};

// The whole message is compared, so a change to its wording, quoting or line number fails here.
TEST_P(OfficialTextFault, IsReportedWithItsLine) {
    const OfficialText parsed = ParseOfficialText(GetParam().text);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Each text holds a single fault, so the expected message does not depend on the order of the
// parser's checks. Days are checked against the calendar: 1939 is not divisible by 4, so its
// February ends at 28 and both 1939/02/29 and 1939/02/30 are refused. A blank line is a fault only
// when a filled line follows it; blank lines at the end are accepted, as a test below shows.
INSTANTIATE_TEST_SUITE_P(
    Lines, OfficialTextFault,
    testing::Values(
        FaultRow{"DayThatDoesNotExist", std::string(kGoodLine) + "1939/02/30\tBA\t1\t2\t3\t4\t5\n",
                 "Riga 2: data non valida \"1939/02/30\"."},
        FaultRow{"NotALeapYear", "1939/02/29\tBA\t1\t2\t3\t4\t5\n",
                 "Riga 1: data non valida \"1939/02/29\"."},
        FaultRow{"MonthThirteen", "1939/13/01\tBA\t1\t2\t3\t4\t5\n",
                 "Riga 1: data non valida \"1939/13/01\"."},
        FaultRow{"DateOfTheHistoryFormat", "07/01/1939\tBA\t1\t2\t3\t4\t5\n",
                 "Riga 1: data non valida \"07/01/1939\"."},
        FaultRow{"DashesInTheDate", "1939-01-07\tBA\t1\t2\t3\t4\t5\n",
                 "Riga 1: data non valida \"1939-01-07\"."},
        FaultRow{"UnknownCode", std::string(kGoodLine) + "1939/01/07\tXX\t1\t2\t3\t4\t5\n",
                 "Riga 2: ruota sconosciuta \"XX\"."},
        FaultRow{"RomaUnderTheHistoryCode", "1939/01/07\tRO\t1\t2\t3\t4\t5\n",
                 "Riga 1: ruota sconosciuta \"RO\"."},
        FaultRow{"LowerCaseCode", "1939/01/07\tba\t1\t2\t3\t4\t5\n", "Riga 1: ruota sconosciuta \"ba\"."},
        FaultRow{"NumberNinetyOne", "1939/01/07\tBA\t1\t2\t91\t4\t5\n",
                 "Riga 1: numero non valido \"91\" (ammessi da 1 a 90)."},
        FaultRow{"NumberZero", "1939/01/07\tBA\t0\t2\t3\t4\t5\n",
                 "Riga 1: numero non valido \"0\" (ammessi da 1 a 90)."},
        FaultRow{"ThreeDigits", "1939/01/07\tBA\t1\t2\t3\t4\t100\n",
                 "Riga 1: numero non valido \"100\" (ammessi da 1 a 90)."},
        FaultRow{"SignedNumber", "1939/01/07\tBA\t1\t-2\t3\t4\t5\n",
                 "Riga 1: numero non valido \"-2\" (ammessi da 1 a 90)."},
        FaultRow{"EmptyNumber", "1939/01/07\tBA\t1\t\t3\t4\t5\n",
                 "Riga 1: numero non valido \"\" (ammessi da 1 a 90)."},
        FaultRow{"RepeatedNumber", "1939/01/07\tBA\t12\t2\t3\t12\t5\n",
                 "Riga 1: il numero 12 compare due volte."},
        FaultRow{"FourNumbers", "1939/01/07\tBA\t1\t2\t3\t4\n",
                 "Riga 1: attesi una data, una ruota e cinque numeri separati da TAB."},
        FaultRow{"SixNumbers", "1939/01/07\tBA\t1\t2\t3\t4\t5\t6\n",
                 "Riga 1: attesi una data, una ruota e cinque numeri separati da TAB."},
        FaultRow{"SpacesInsteadOfTabs", "1939/01/07 BA 1 2 3 4 5\n",
                 "Riga 1: attesi una data, una ruota e cinque numeri separati da TAB."},
        FaultRow{
            "DatesGoingBackwards",
            std::string(kGoodLine) + "1939/01/14\tBA\t1\t2\t3\t4\t5\n" + "1939/01/13\tFI\t1\t2\t3\t4\t5\n",
            "Riga 3: la data 1939/01/13 viene prima di quella della riga precedente (1939/01/14)."},
        // Lines under the date of the line before are read by a shorter road; faults must still show.
        FaultRow{"NumberNinetyOneUnderTheSameDate",
                 std::string(kGoodLine) + "1939/01/07\tFI\t1\t2\t3\t4\t91\n",
                 "Riga 2: numero non valido \"91\" (ammessi da 1 a 90)."},
        FaultRow{"RepeatedNumberUnderTheSameDate", std::string(kGoodLine) + "1939/01/07\tFI\t9\t2\t3\t9\t5\n",
                 "Riga 2: il numero 9 compare due volte."},
        FaultRow{"UnknownCodeUnderTheSameDate", std::string(kGoodLine) + "1939/01/07\tRO\t1\t2\t3\t4\t5\n",
                 "Riga 2: ruota sconosciuta \"RO\"."},
        FaultRow{"SixNumbersUnderTheSameDate", std::string(kGoodLine) + "1939/01/07\tFI\t1\t2\t3\t4\t5\t6\n",
                 "Riga 2: attesi una data, una ruota e cinque numeri separati da TAB."},
        FaultRow{"BlankLineInside", std::string(kGoodLine) + "\n" + kGoodLine, "Riga 2: riga vuota."}),
    RowName());

TEST(OfficialText, ReadsLinesWithTheirNumbersAndDates) {
    // The first line ends in CR LF and the last has no line end at all; both must be read.
    const OfficialText parsed =
        ParseOfficialText("1939/01/07\tBA\t58\t22\t47\t49\t69\r\n2005/05/04\tRN\t1\t9\t90\t45\t3");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.lines.size(), 2u);
    EXPECT_EQ(parsed.lines[0].date, 19390107);
    EXPECT_EQ(parsed.lines[0].wheel, Wheel::BARI);
    EXPECT_EQ(parsed.lines[1].lineNumber, 2);
    EXPECT_EQ(parsed.lines[1].wheel, Wheel::NAZIONALE);
    // The numbers keep the order of the text and are not sorted. The extra parentheses stop the
    // macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::array<std::uint8_t, 5>{1, 9, 90, 45, 3}), parsed.lines[1].numbers);
}

TEST(OfficialText, AcceptsAByteOrderMarkTrailingBlanksAndLeapDays) {
    // The text opens with the UTF-8 byte order mark, has a space after the fifth number and ends
    // in blank lines of both kinds. None of this may become a line or a fault, so exactly one line
    // is left.
    const OfficialText parsed = ParseOfficialText(
        "\xEF\xBB\xBF"
        "2024/02/29\tRM\t1\t2\t3\t4\t5 \n\r\n\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.lines.size(), 1u);
    EXPECT_EQ(parsed.lines[0].wheel, Wheel::ROMA);
    EXPECT_EQ(parsed.lines[0].date, 20240229);
}

TEST(OfficialText, ReadsUnusualButValidLinesUnderTheSameDate) {
    // The three added lines repeat the date of the first and differ in form: a leading zero with
    // CR LF, a tab after the fifth number, and no line end. 05 must read as 5, and the trailing
    // tab must not count as a sixth number.
    const OfficialText parsed = ParseOfficialText(std::string(kGoodLine) +
                                                  "1939/01/07\tFI\t05\t2\t3\t4\t6\r\n"
                                                  "1939/01/07\tMI\t1\t2\t3\t4\t90\t\n"
                                                  "1939/01/07\tNA\t1\t2\t3\t4\t89");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.lines.size(), 4u);
    EXPECT_EQ(parsed.lines[1].numbers[0], 5);
    EXPECT_EQ(parsed.lines[2].numbers[4], 90);
    EXPECT_EQ(parsed.lines[3].wheel, Wheel::NAPOLI);
    EXPECT_EQ(parsed.lines[3].lineNumber, 4);
    EXPECT_EQ(parsed.lines[3].date, 19390107);
}

TEST(OfficialText, TellsTheOperatorsFormatFromTheProgramsFormat) {
    // The year comes first in the operator's format and the day first in the program's. An empty
    // text does not count as the operator's.
    EXPECT_TRUE(LooksLikeOfficialText(kGoodLine));
    EXPECT_FALSE(LooksLikeOfficialText("07/01/1939\tBA\t58\t22\t47\t49\t69\n"));
    EXPECT_FALSE(LooksLikeOfficialText(""));
}

TEST(OfficialText, WritesDatesInBothFormats) {
    // 19620602 splits into 1962, 06 and 02. Day and month differ, so swapping them would show.
    EXPECT_EQ(OfficialDateText(19620602), "1962/06/02");
    EXPECT_EQ(HistoryDateText(19620602), "02/06/1962");
}

}  // namespace
