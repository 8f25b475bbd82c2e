#include "methods/case_sequence.h"
#include "methods/case_record.h"
#include "methods/method_run.h"

#include "method_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Row = std::array<std::int32_t, kNumbersPerWheel>;

PickedNumbers Picked(std::vector<std::int32_t> numbers) {
    PickedNumbers picked;
    for (const std::int32_t n : numbers) picked.numbers[static_cast<std::size_t>(picked.count++)] = n;
    return picked;
}

MethodCase Case(std::int32_t first, std::int32_t colpi, std::int32_t winningColpo, bool open,
                std::vector<std::int32_t> numbers) {
    return MethodCase{first, colpi, winningColpo, open, Picked(std::move(numbers))};
}

// Ritardatari, k = 2, ambo, N = 3, from draw 2 of ten draws. Worked by hand:
// - case 1, from draw 3: as of draw 2 every number but 1..10 has ritardo 2, so the tie goes to the
//   lowest, 11 and 12; draw 3 holds both: won at colpo 1;
// - case 2, from draw 4: as of draw 3 the numbers never out (13, 14, ...) have ritardo 3; 13 comes
//   in draw 4, nothing in draw 5, 13 and 14 in draw 6: won at colpo 3 = N;
// - case 3, from draw 7: 15 and 16 (ritardo 6); draw 7 holds 15, draw 8 has no Bari numbers and
//   draw 9 neither: negative after 3 colpi;
// - case 4, from draw 10: 16 and 17, never out (ritardo 8, draw 8 not being a Bari draw); draw 10
//   holds 17 and the history ends: in corso after 1 colpo.
DrawArchive SequenceHistory() {
    return BariHistory({Row{1, 2, 3, 4, 5}, Row{6, 7, 8, 9, 10}, Row{11, 12, 60, 61, 62},
                        Row{13, 70, 71, 72, 73}, Row{70, 71, 72, 73, 74}, Row{13, 14, 75, 76, 77},
                        Row{15, 80, 81, 82, 83}, Row{}, Row{84, 85, 86, 87, 88}, Row{17, 80, 81, 82, 83}});
}

std::vector<std::int8_t> HitsOf(const CaseSequence& sequence) {
    std::vector<std::int8_t> hits;
    for (const PlayedDraw& draw : sequence.draws) hits.push_back(draw.hits);
    return hits;
}

// Ambo staked at 1 euro, the default.
MethodSettings MostDelayedPair() {
    MethodSettings settings;
    settings.kind = MethodKind::Ritardatari;
    settings.pickCount = 2;
    settings.colpi = 3;
    return settings;
}

TEST(CaseSequence, RitardatariCasesWorkedByHand) {
    const CaseSequence sequence = PlayCases(SequenceHistory(), 2, 10, MostDelayedPair());
    const std::vector<MethodCase> expected = {Case(3, 1, 1, false, {11, 12}), Case(4, 3, 3, false, {13, 14}),
                                              Case(7, 3, 0, false, {15, 16}), Case(10, 1, 0, true, {16, 17})};
    EXPECT_EQ(sequence.cases, expected);
    EXPECT_EQ(sequence.firstPlayed, 3);
    EXPECT_EQ(HitsOf(sequence), (std::vector<std::int8_t>{2, 1, 0, 2, 1, kWheelWithoutNumbers, 0, 1}));
    EXPECT_EQ(sequence.drawsWithoutNumbers, 1);

    const CaseRecord record = RecordOf(sequence, 3);
    EXPECT_EQ(record, (CaseRecord{3, 2, 1, 1, {1, 0, 1}, 1, 1}));
}

// The same cases in euros, 1 on ambo: each win is two numbers of two on ambo, 250.00 gross and
// 20.00 withheld; 8 colpi cost 8.00. The saldo after each case: -1 + 230 = 229 at draw 3, then
// 229 - 3 + 230 = 456 at draw 6, 456 - 3 = 453 at draw 9 and 452 at draw 10.
TEST(CaseSequence, RitardatariCasesPricedAsAPlayInEuro) {
    const MethodResult result = RunMethod(SequenceHistory(), 2, 10, MostDelayedPair());
    ASSERT_TRUE(result.ok()) << result.FirstMessage();
    const MethodMoney& money = result.money;
    EXPECT_EQ(money.cost, 100);
    EXPECT_EQ(money.spent, 800);
    EXPECT_EQ(money.gross, 50000);
    EXPECT_EQ(money.tax, 4000);
    EXPECT_EQ(money.net, 46000);
    EXPECT_EQ(money.balance, 45200);
    EXPECT_EQ(money.ReturnPpm(), 57500000);  // 460.00 / 8.00 = 5750 %
    const std::vector<std::pair<std::int32_t, Cents>> saldo = {
        {3, 22900}, {6, 45600}, {9, 45300}, {10, 45200}};
    ASSERT_EQ(money.saldo.size(), saldo.size());
    for (std::size_t i = 0; i < saldo.size(); ++i) {
        EXPECT_EQ(money.saldo[i].draw, saldo[i].first);
        EXPECT_EQ(money.saldo[i].balance, saldo[i].second);
    }
    EXPECT_EQ(result.chance.numbersPlayed, 2);
    EXPECT_EQ(result.chance.smallestSort, 2);
}

TEST(CaseSequence, ACaseEndingWithItsNthColpoAtTheLastDrawIsClosed) {
    // With the history cut at draw 9, case 3 plays its third and last colpo there: negative, not open.
    const CaseSequence sequence = PlayCases(SequenceHistory(), 2, 9, MostDelayedPair());
    ASSERT_EQ(sequence.cases.size(), 3U);
    EXPECT_FALSE(sequence.cases.back().open);
    EXPECT_EQ(RecordOf(sequence, 3), (CaseRecord{3, 2, 1, 0, {1, 0, 1}, 1, 1}));
}

TEST(CaseSequence, NothingAfterTheShownDrawPlaysNoCase) {
    const CaseSequence sequence = PlayCases(SequenceHistory(), 10, 10, MostDelayedPair());
    EXPECT_TRUE(sequence.cases.empty());
    EXPECT_TRUE(sequence.draws.empty());
}

TEST(CaseSequence, EstrattoEndsACaseAtTheFirstSingleHit) {
    // The same history with one number on estratto: 11 (case 1, draw 3), then from draw 4 the
    // lowest never-out number 13, out at once in draw 4; then 14 (ritardo 4 as of draw 4) out in
    // draw 6 at colpo 2; then 15 out in draw 7; then from draw 8: 16, never out, negative after its N = 3
    // colpi, which end with the history.
    MethodSettings settings = MostDelayedPair();
    settings.pickCount = 1;
    settings.stakes = {100, 0, 0, 0, 0};
    const CaseSequence sequence = PlayCases(SequenceHistory(), 2, 10, settings);
    const std::vector<MethodCase> expected = {Case(3, 1, 1, false, {11}), Case(4, 1, 1, false, {13}),
                                              Case(5, 2, 2, false, {14}), Case(7, 1, 1, false, {15}),
                                              Case(8, 3, 0, false, {16})};
    EXPECT_EQ(sequence.cases, expected);
}

// Frequenti over the wheel's last 3 draws, k = 3, terno (never reached), one colpo per case.
// As of draw 3 (draws 1-3): 1 three times; 2, 3 and 6 twice; 2 has ritardo 1, 3 and 6 ritardo 0, so
// 1, 2, then 3 before 6 by the lower number. As of draw 4 (draws 2-4): 6 three times; 1 and 9 twice
// with ritardi 1 and 0: 1, 6, 9. As of draw 5 (draws 3-5): 6 and 9 twice (ritardo 1 both: 6 first),
// then the once-out numbers with the highest ritardo, 2 (draw 3): 1, 3 and 10 tie, 1 the lowest.
TEST(CaseSequence, FrequentiBreaksTiesByRitardoThenByNumber) {
    const DrawArchive archive =
        BariHistory({Row{1, 2, 3, 4, 5}, Row{1, 2, 6, 7, 8}, Row{1, 3, 6, 9, 10}, Row{6, 9, 11, 12, 13},
                     Row{20, 21, 22, 23, 24}, Row{30, 31, 32, 33, 34}});
    MethodSettings settings;
    settings.kind = MethodKind::Frequenti;
    settings.pickCount = 3;
    settings.window = 3;
    settings.colpi = 1;
    settings.stakes = {0, 0, 100, 0, 0};
    const CaseSequence sequence = PlayCases(archive, 3, 6, settings);
    const std::vector<MethodCase> expected = {
        Case(4, 1, 0, false, {1, 2, 3}), Case(5, 1, 0, false, {1, 6, 9}), Case(6, 1, 0, false, {1, 6, 9})};
    EXPECT_EQ(sequence.cases, expected);
    EXPECT_EQ(RecordOf(sequence, 1), (CaseRecord{3, 0, 3, 0, {0}, 3, 3}));
}

TEST(CaseSequence, NumeriFissiPlaysTheBetsNumbersEveryCase) {
    MethodSettings settings;
    settings.kind = MethodKind::NumeriFissi;
    settings.fixedNumbers = {70, 13, 14};
    settings.colpi = 2;
    // From draw 3: draw 3 none of them, draw 4 13 and 70 (ambo, colpo 2); from draw 5: 70 alone,
    // then 13 and 14: colpo 2 again; from draw 7: nothing in 7, no numbers in 8: negative; from
    // draw 9: nothing, then 17: negative too.
    const CaseSequence sequence = PlayCases(SequenceHistory(), 2, 10, settings);
    const std::vector<MethodCase> expected = {
        Case(3, 2, 2, false, {13, 14, 70}), Case(5, 2, 2, false, {13, 14, 70}),
        Case(7, 2, 0, false, {13, 14, 70}), Case(9, 2, 0, false, {13, 14, 70})};
    EXPECT_EQ(sequence.cases, expected);
    EXPECT_EQ(RecordOf(sequence, 2), (CaseRecord{4, 2, 2, 0, {0, 2}, 2, 2}));
}

// The wheel has no numbers in draws 1 to 3 (as the Nazionale before May 2005), so the cases start
// at draw 4, though the draw shown is 1. As of draw 4 nothing is out: 1 and 2, together in draw 4 at
// colpo 1. As of draw 5 every number but 1, 2, 60, 61, 62 has ritardo 1: 3 and 4, missing in draw 5;
// draw 6 lacks the wheel again, and the history ends: in corso after 2 colpi.
TEST(CaseSequence, StartsAtTheWheelsFirstDrawWithNumbers) {
    const DrawArchive archive =
        BariHistory({Row{}, Row{}, Row{}, Row{1, 2, 60, 61, 62}, Row{70, 71, 72, 73, 74}, Row{}});
    const CaseSequence sequence = PlayCases(archive, 1, 6, MostDelayedPair());
    EXPECT_EQ(sequence.firstAsked, 2);
    EXPECT_EQ(sequence.firstPlayed, 4);
    EXPECT_EQ(sequence.cases,
              (std::vector<MethodCase>{Case(4, 1, 1, false, {1, 2}), Case(5, 2, 0, true, {3, 4})}));
    EXPECT_EQ(sequence.drawsWithoutNumbers, 1);
}

}  // namespace
