#include "methods/case_record.h"
#include "methods/case_sequence.h"
#include "methods/method_chance.h"

#include "method_history.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>

namespace {

using row_name::PrintTo;

// A long history of fair draws on Bari: five distinct numbers of 1..90 from a shuffle driven by
// std::mt19937, whose raw output the standard fixes.
DrawArchive FairHistory(int draws) {
    std::mt19937 engine(20260821);
    std::vector<std::array<std::int32_t, kNumbersPerWheel>> bari(static_cast<std::size_t>(draws));
    for (auto& row : bari) {
        std::array<std::int32_t, kHighestNumber> all{};
        std::iota(all.begin(), all.end(), kLowestNumber);
        for (std::size_t place = 0; place < row.size(); ++place) {
            // 2^32 is not a multiple of what is left, but the bias is below one in forty million.
            const std::size_t other = place + engine() % (all.size() - place);
            std::swap(all[place], all[other]);
            row[place] = all[place];
        }
    }
    return BariHistory(bari);
}

struct SimulationRow {
    std::string name;
    int k;
    int smallestSort;
    int colpi;
};

class CasoAgainstChance : public testing::TestWithParam<SimulationRow> {};

// Caso picks without looking at the draws, so its share of positive cases is chance's: it must lie
// in the 95 % interval that the window shows for that many cases, with the window's default seed.
TEST_P(CasoAgainstChance, PositiveCasesLieInsideTheInterval) {
    static const DrawArchive history = FairHistory(40000);
    const SimulationRow& row = GetParam();
    MethodSettings settings;
    settings.kind = MethodKind::Caso;
    settings.pickCount = row.k;
    settings.stakes = {};
    settings.stakes[static_cast<std::size_t>(row.smallestSort - 1)] = 100;
    settings.colpi = row.colpi;
    settings.seed = 7;
    const CaseSequence sequence = PlayCases(history, 0, 40000, settings);
    const CaseRecord record = RecordOf(sequence, row.colpi);

    const double p = DrawWinChance(row.k, row.smallestSort);
    const CountInterval interval = ChanceInterval(CasePositiveChance(p, row.colpi), record.cases);
    EXPECT_GT(record.cases, 1000);
    EXPECT_GE(record.positive, interval.low) << record.cases << " cases";
    EXPECT_LE(record.positive, interval.high) << record.cases << " cases";

    // Draw by draw too: the played draws that paid.
    int paying = 0;
    for (const PlayedDraw& draw : sequence.draws) paying += draw.gross > 0 ? 1 : 0;
    const CountInterval draws = ChanceInterval(p, static_cast<int>(sequence.draws.size()));
    EXPECT_GE(paying, draws.low);
    EXPECT_LE(paying, draws.high);
}

INSTANTIATE_TEST_SUITE_P(MethodChance, CasoAgainstChance,
                         testing::Values(SimulationRow{"PairOnAmboFor18Colpi", 2, 2, 18},
                                         SimulationRow{"OneNumberOnEstrattoFor5Colpi", 1, 1, 5},
                                         SimulationRow{"ThreeNumbersOnEstrattoFor3Colpi", 3, 1, 3}),
                         RowName());

}  // namespace
