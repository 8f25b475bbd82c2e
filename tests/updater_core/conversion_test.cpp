/*
 * Checks how the operator's text, dated year first, becomes the program's history and a list of
 * draws. Short texts go into ConvertOfficialText, and the tests look at the converted text, the
 * draws, the counts or the error; some read the text back with ParseHistory to show that both
 * sides agree. The cases rest on one rule: a Bari line opens a draw, and the other lines have to
 * find the draw they belong to.
 */
#include "updater/core/history_text.h"

#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using row_name::PrintTo;

// Lines in the operator's order: by date, then by code, so RM and RN come before TO and VE.
constexpr const char* kTwoDraws =
    "2005/05/04\tBA\t1\t2\t3\t4\t5\n"
    "2005/05/04\tRM\t6\t7\t8\t9\t10\n"
    "2005/05/04\tRN\t11\t12\t13\t14\t15\n"
    "2005/05/04\tVE\t16\t17\t18\t19\t20\n"
    "2005/05/07\tBA\t21\t22\t23\t24\t25\n"
    "2005/05/07\tCA\t26\t27\t28\t29\t30\n";

// Three things change on the way: 2005/05/04 becomes 04/05/2005, the code RM becomes RO, and the
// RN line moves behind VE.
TEST(Conversion, WritesTheProgramsFormatInWheelOrder) {
    const ConvertedHistory converted = ConvertOfficialText(kTwoDraws);
    ASSERT_TRUE(converted.ok()) << converted.error;
    EXPECT_EQ(converted.history,
              "04/05/2005\tBA\t1\t2\t3\t4\t5\n"
              "04/05/2005\tRO\t6\t7\t8\t9\t10\n"
              "04/05/2005\tVE\t16\t17\t18\t19\t20\n"
              "04/05/2005\tRN\t11\t12\t13\t14\t15\n"
              "07/05/2005\tBA\t21\t22\t23\t24\t25\n"
              "07/05/2005\tCA\t26\t27\t28\t29\t30\n");
    EXPECT_EQ(converted.lineCount, 6);
    // Each line already bears the date of its draw, so none had to be attached to a neighbour.
    EXPECT_EQ(converted.attachedLines, 0);
}

TEST(Conversion, GivesTheReaderTheSameDrawsUnderTheSameIndexes) {
    const ConvertedHistory converted = ConvertOfficialText(kTwoDraws);
    ASSERT_TRUE(converted.ok()) << converted.error;
    DrawArchive archive;
    ASSERT_EQ(ParseHistory(archive, converted.history), 2);
    // The archive counts draws from 1 and the vector from 0, so draw 1 is compared with element 0.
    for (int index = 1; index <= 2; ++index) {
        EXPECT_EQ(archive[index], converted.draws[static_cast<std::size_t>(index - 1)]) << "draw " << index;
    }
    EXPECT_EQ(archive[1].year, 2005);
    EXPECT_EQ(archive[1].numbers[static_cast<std::size_t>(Wheel::ROMA)][0], 6);
    EXPECT_EQ(archive[1].numbers[static_cast<std::size_t>(Wheel::NAZIONALE)][4], 15);
    // The second draw has no Roma line, and a missing wheel reads as zeros.
    EXPECT_EQ(archive[2].numbers[static_cast<std::size_t>(Wheel::ROMA)][0], 0);
}

// The estratto determinato is priced on the order of the draw: nothing on the way may sort it.
TEST(Conversion, KeepsEachWheelsNumbersInTheOrderDrawn) {
    // Both rows fall somewhere, as in 86, 65, 26 and 55, 38, so sorting them would change the text
    // and the arrays.
    const ConvertedHistory converted = ConvertOfficialText(
        "2019/04/26\tBA\t5\t16\t86\t65\t26\n"
        "2019/04/26\tNA\t14\t20\t55\t38\t81\n");
    ASSERT_TRUE(converted.ok()) << converted.error;
    EXPECT_EQ(converted.history,
              "26/04/2019\tBA\t5\t16\t86\t65\t26\n"
              "26/04/2019\tNA\t14\t20\t55\t38\t81\n");
    DrawArchive archive;
    ASSERT_EQ(ParseHistory(archive, converted.history), 1);
    // The outer parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(archive[1].numbers[static_cast<std::size_t>(Wheel::BARI)],
              (std::array<std::int32_t, 5>{5, 16, 86, 65, 26}));
    EXPECT_EQ(archive[1].numbers[static_cast<std::size_t>(Wheel::NAPOLI)],
              (std::array<std::int32_t, 5>{14, 20, 55, 38, 81}));
}

// The Cagliari line comes before its Bari line but has the new date, so it waits for the draw of 7
// May instead of joining that of 4 May. As the dates agree, it does not count as attached.
TEST(Conversion, TakesALineOfTheDrawsDateThatPrecedesItsBariLine) {
    const ConvertedHistory converted = ConvertOfficialText(
        "2005/05/04\tBA\t1\t2\t3\t4\t5\n"
        "2005/05/07\tCA\t26\t27\t28\t29\t30\n"
        "2005/05/07\tBA\t21\t22\t23\t24\t25\n");
    ASSERT_TRUE(converted.ok()) << converted.error;
    ASSERT_EQ(converted.draws.size(), 2u);
    EXPECT_EQ(converted.draws[1].numbers[static_cast<std::size_t>(Wheel::CAGLIARI)][0], 26);
    EXPECT_EQ(converted.attachedLines, 0);
}

// Three weekly draws around a stray Roma line dated between the first two.
struct StrayRow {
    const char* name;
    // Gives the draw of 26 May a Roma line of its own, which leaves no place for the stray one.
    bool firstHasRoma;
    // The same for the draw of 4 June.
    bool secondHasRoma;
    int drawGettingIt;  // 0 when the update must be refused
};

void PrintTo(const StrayRow& row, std::ostream* out) { *out << row.name; }

class StrayLine : public testing::TestWithParam<StrayRow> {};

// The stray line of 2 June lies seven days after the first draw and two before the second, yet the
// first gets it when both lack Roma. Nearness does not decide: the earlier draw is asked first,
// then the later.
TEST_P(StrayLine, JoinsTheNeighbourThatLacksItsWheelEarlierFirst) {
    const StrayRow& row = GetParam();
    std::string text = "1962/05/26\tBA\t1\t2\t3\t4\t5\n";
    if (row.firstHasRoma) text += "1962/05/26\tRM\t6\t7\t8\t9\t10\n";
    text += "1962/06/02\tRM\t83\t5\t37\t11\t63\n";
    text += "1962/06/04\tBA\t11\t12\t13\t14\t15\n";
    if (row.secondHasRoma) text += "1962/06/04\tRM\t16\t17\t18\t19\t20\n";

    const ConvertedHistory converted = ConvertOfficialText(text);
    if (row.drawGettingIt == 0) {
        EXPECT_EQ(
            converted.error,
            "Riga 3: la riga di Roma del 1962/06/02 non ha un'estrazione vicina a cui manchi quella ruota.");
        return;
    }
    ASSERT_TRUE(converted.ok()) << converted.error;
    ASSERT_EQ(converted.draws.size(), 2u);
    EXPECT_EQ(converted.attachedLines, 1);
    const auto& roma = converted.draws[static_cast<std::size_t>(row.drawGettingIt - 1)]
                           .numbers[static_cast<std::size_t>(Wheel::ROMA)];
    EXPECT_EQ((std::array<std::int32_t, 5>{83, 5, 37, 11, 63}), roma);
    // The line takes the date of the draw it joins.
    EXPECT_EQ(converted.history.find("02/06/1962"), std::string::npos);
}

// The rows cover the four combinations of the two flags. Only with both set does no neighbour have
// room for the line.
INSTANTIATE_TEST_SUITE_P(Neighbours, StrayLine,
                         testing::Values(StrayRow{"BothLackIt", false, false, 1},
                                         StrayRow{"OnlyTheLaterLacksIt", true, false, 2},
                                         StrayRow{"OnlyTheEarlierLacksIt", false, true, 1},
                                         StrayRow{"NeitherLacksIt", true, true, 0}),
                         RowName());

// With no earlier draw, the following one takes the line: Napoli's numbers of 5 January are
// written under 7 January, and after Bari, as the wheel order asks.
TEST(Conversion, AttachesAStrayLineBeforeTheFirstDrawToIt) {
    const ConvertedHistory converted = ConvertOfficialText(
        "1939/01/05\tNA\t1\t2\t3\t4\t5\n"
        "1939/01/07\tBA\t6\t7\t8\t9\t10\n");
    ASSERT_TRUE(converted.ok()) << converted.error;
    ASSERT_EQ(converted.draws.size(), 1u);
    EXPECT_EQ(converted.attachedLines, 1);
    EXPECT_EQ(converted.history, "07/01/1939\tBA\t6\t7\t8\t9\t10\n07/01/1939\tNA\t1\t2\t3\t4\t5\n");
}

// Both Firenze lines bear the draw's own date, so neither is a stray line. The second is refused
// with its line number and does not overwrite the first.
TEST(Conversion, RefusesAWheelTwiceInOneDraw) {
    const ConvertedHistory converted = ConvertOfficialText(
        "1939/01/07\tBA\t1\t2\t3\t4\t5\n"
        "1939/01/07\tFI\t6\t7\t8\t9\t10\n"
        "1939/01/07\tFI\t11\t12\t13\t14\t15\n");
    EXPECT_EQ(converted.error,
              "Riga 3: la ruota di Firenze compare due volte nell'estrazione del 07/01/1939.");
}

// A second Bari line is no repeated wheel: it opens another draw, even on the same date. The
// Firenze line then goes to the draw opened last.
TEST(Conversion, CountsEveryBariLineAsADrawLikeTheReader) {
    const ConvertedHistory converted = ConvertOfficialText(
        "1939/01/07\tBA\t1\t2\t3\t4\t5\n"
        "1939/01/07\tBA\t6\t7\t8\t9\t10\n"
        "1939/01/07\tFI\t11\t12\t13\t14\t15\n");
    ASSERT_TRUE(converted.ok()) << converted.error;
    ASSERT_EQ(converted.draws.size(), 2u);
    EXPECT_EQ(converted.draws[1].numbers[static_cast<std::size_t>(Wheel::FIRENZE)][0], 11);
}

TEST(Conversion, RefusesATextWithoutBariLines) {
    EXPECT_EQ(ConvertOfficialText("").error, "L'archivio non contiene estrazioni.");
    // A line of another wheel opens no draw, so this text gets the message of the empty one and
    // not that of a stray line without a neighbour.
    EXPECT_EQ(ConvertOfficialText("1939/01/07\tFI\t1\t2\t3\t4\t5\n").error,
              "L'archivio non contiene estrazioni.");
}

}  // namespace
