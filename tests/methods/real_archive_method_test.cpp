#include "methods/case_record.h"
#include "methods/case_sequence.h"
#include "methods/method_run.h"

#include "archive/history_reader.h"
#include "updater/core/history_text.h"

#include "converted_archive.h"
#include "shared_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 52 draws of 1939 as a player has them: the official lines of that year, converted by the
// updater into the history it writes (DD/MM/YYYY), read by the program's reader.
class Methods1939 : public testing::Test {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        const std::string bytes = SharedDataBytes(kEditionAugust21);
        const std::size_t end = bytes.find("\n1940/");
        ASSERT_NE(end, std::string::npos);
        const ConvertedHistory converted = ConvertOfficialText(std::string_view(bytes).substr(0, end + 1));
        ASSERT_TRUE(converted.ok()) << converted.error;
        m_count = ParseHistory(m_archive, converted.history);
        ASSERT_EQ(m_count, 52);
        ASSERT_EQ(m_archive[1].Date(), "07/01/1939");
        ASSERT_EQ(m_archive[52].Date(), "30/12/1939");
    }

    DrawArchive m_archive;
    int m_count = 0;
};

MethodCase Case(std::int32_t first, std::int32_t colpi, std::int32_t winningColpo, bool open,
                std::initializer_list<std::int32_t> numbers) {
    MethodCase played{first, colpi, winningColpo, open, {}};
    for (const std::int32_t n : numbers)
        played.picked.numbers[static_cast<std::size_t>(played.picked.count++)] = n;
    return played;
}

// Ritardatari, k = 2, ambo, 18 colpi on Bari from 07/01/1939, worked on Bari's 1939 lines:
// - as of 07/01 (58 22 47 49 69) every other number has ritardo 1: 1 and 2. 2 comes on 04/02, 1 on
//   25/03, never together: negative over draws 2-19;
// - as of 13/05 (draw 19) the lowest numbers not yet out on Bari are 4 and 8 (ritardo 19); 8 first
//   comes on 23/09 (draw 38): negative over draws 20-37;
// - as of 16/09 (draw 37) 4 and 8 are still the lowest never out (ritardo 37); 8 comes on 23/09 and
//   16/12, 4 not at all: the year ends after 15 colpi, in corso.
TEST_F(Methods1939, RitardatariPairOnBari) {
    MethodSettings settings;
    settings.kind = MethodKind::Ritardatari;
    settings.wheel = Wheel::BARI;
    settings.pickCount = 2;
    settings.colpi = 18;
    const CaseSequence sequence = PlayCases(m_archive, 1, m_count, settings);
    EXPECT_EQ(sequence.cases,
              (std::vector<MethodCase>{Case(2, 18, 0, false, {1, 2}), Case(20, 18, 0, false, {4, 8}),
                                       Case(38, 15, 0, true, {4, 8})}));
    EXPECT_EQ(sequence.drawsWithoutNumbers, 0);
    // Single hits: 2 on 04/02 (draw 5), 1 on 25/03 (draw 12), 8 on 23/09 and 16/12 (draws 38, 51).
    int singles = 0;
    for (const PlayedDraw& draw : sequence.draws) singles += draw.hits == 1 ? 1 : 0;
    EXPECT_EQ(singles, 4);
    EXPECT_EQ(RecordOf(sequence, 18), (CaseRecord{2, 0, 2, 1, std::vector<std::int32_t>(18, 0), 2, 2}));
}

// One number on estratto at 1 euro: 1 (ritardo 1 as of 07/01) comes on 25/03, the 11th colpo, and
// pays 11.23, 0.90 withheld (8 % of 11.23 is 0.8984); then 4, the lowest never out, twice for 18
// colpi (draws 13-30 and 31-48), and in corso from draw 49. 51 colpi cost 51.00: saldo -40.67.
TEST_F(Methods1939, RitardatariEstrattoOnBari) {
    MethodSettings settings;
    settings.pickCount = 1;
    settings.stakes = {100, 0, 0, 0, 0};
    const CaseSequence sequence = PlayCases(m_archive, 1, m_count, settings);
    EXPECT_EQ(sequence.cases,
              (std::vector<MethodCase>{Case(2, 11, 11, false, {1}), Case(13, 18, 0, false, {4}),
                                       Case(31, 18, 0, false, {4}), Case(49, 4, 0, true, {4})}));
    CaseRecord expected{3, 1, 2, 1, std::vector<std::int32_t>(18, 0), 2, 2};
    expected.perColpo[10] = 1;
    EXPECT_EQ(RecordOf(sequence, 18), expected);

    const MethodResult result = RunMethod(m_archive, 1, m_count, settings);
    ASSERT_TRUE(result.ok()) << result.FirstMessage();
    EXPECT_EQ(result.money.spent, 5100);
    EXPECT_EQ(result.money.gross, 1123);
    EXPECT_EQ(result.money.tax, 90);
    EXPECT_EQ(result.money.balance, 1033 - 5100);
}

// The Nazionale has no numbers before May 2005: in 1939 there is nothing to play on it, and nothing
// is spent.
TEST_F(Methods1939, NazionaleHasNothingToPlay) {
    MethodSettings settings;
    settings.wheel = Wheel::NAZIONALE;
    const MethodResult result = RunMethod(m_archive, 1, m_count, settings);
    ASSERT_EQ(result.problems.size(), 1U);
    EXPECT_EQ(result.problems.front().field, MethodField::Draws);
    EXPECT_TRUE(result.sequence.cases.empty());
    EXPECT_EQ(result.money.spent, 0);
}

// April and May 2005 as the updater converts them: the Nazionale's first numbers come on 04/05/2005,
// so a method shown the first draw of April starts there, with every colpo on a draw that has them.
// Nothing is out yet on that day, so Ritardatari plays 1 and 2.
TEST(MethodsNazionale2005, StartsAtTheWheelsFirstDraw) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive spring = ConvertEdition(kEditionAugust21, "2005/04/", "2005/06/");
    ASSERT_EQ(spring.draws[1].Date(), "02/04/2005");
    const int firstWithNazionale = spring.IndexOfDate("04/05/2005");
    ASSERT_GT(firstWithNazionale, 2);
    MethodSettings settings;
    settings.wheel = Wheel::NAZIONALE;
    const MethodResult result = RunMethod(spring.draws, 1, spring.drawCount, settings);
    ASSERT_TRUE(result.ok()) << result.FirstMessage();
    EXPECT_EQ(result.sequence.firstAsked, 2);
    EXPECT_EQ(result.sequence.firstPlayed, firstWithNazionale);
    EXPECT_EQ(result.sequence.drawsWithoutNumbers, 0);
    EXPECT_EQ(result.money.spent, 100 * (spring.drawCount - firstWithNazionale + 1));
    const std::vector<std::int32_t> firstPicks(result.sequence.cases.front().picked.View().begin(),
                                               result.sequence.cases.front().picked.View().end());
    EXPECT_EQ(firstPicks, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
