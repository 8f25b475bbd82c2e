#include "systems/system_builder.h"

#include "row_name.h"
#include "system_fixture.h"

#include <gtest/gtest.h>

namespace {

using row_name::PrintTo;

struct ProofRow {
    const char* name;
    SystemRequest request;
    std::vector<std::vector<int>> columns;
    bool verified;
    std::int64_t checked;
    std::vector<int> failing;
};

std::vector<std::vector<int>> FiveInTerzine() {
    return {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5},
            {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}};
}

std::vector<std::vector<int>> FiveInTerzineWithARepeat() {
    std::vector<std::vector<int>> columns = FiveInTerzine();
    columns.back() = columns[columns.size() - 2];
    return columns;
}

class ProveSystemCase : public testing::TestWithParam<ProofRow> {};

TEST_P(ProveSystemCase, ChecksEveryDrawnSubsetAndNamesTheFirstThatFails) {
    const ProofRow& row = GetParam();
    const DevelopedSystem system = ProveSystem(row.request, row.columns);
    EXPECT_EQ(system.verified, row.verified);
    EXPECT_EQ(system.checked, row.checked);
    EXPECT_EQ(system.failing, row.failing);
}

const ProofRow kProofRows[] = {
    // The Fano plane on 10, 20, ..., 70: every pair of the massa in one terzina, all 21 checked.
    {"FanoPlaneHoldsAmboOnTwo",
     Reduced({10, 20, 30, 40, 50, 60, 70}, 3, 2, 2),
     {{10, 20, 40}, {20, 30, 50}, {30, 40, 60}, {40, 50, 70}, {10, 50, 60}, {20, 60, 70}, {10, 30, 70}},
     true,
     21,
     {}},
    // Without its last line the pair 10-30 (and 10-70, 30-70) is in no terzina. In colex order the pairs
    // run 10-20, 10-30: the second one fails.
    {"FanoPlaneWithoutALineFailsOnItsFirstPair",
     Reduced({10, 20, 30, 40, 50, 60, 70}, 3, 2, 2),
     {{10, 20, 40}, {20, 30, 50}, {30, 40, 60}, {40, 50, 70}, {10, 50, 60}, {20, 60, 70}},
     false,
     2,
     {10, 30}},
    // Two cinquine of ten: any three drawn put two in one of them.
    {"TwoCinquineHoldAmboOnThree",
     Reduced(MassaOneTo(10), 5, 2, 3),
     {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
     true,
     120,
     {}},
    // The same two cinquine do not give ambo on two: 1 and 6 share none. Colex order meets 1-2, 1-3,
    // 2-3, 1-4, ... 4-5 (10 pairs), then 1-6.
    {"TwoCinquineFailAmboOnTwo",
     Reduced(MassaOneTo(10), 5, 2, 2),
     {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
     false,
     11,
     {1, 6}},
    // A column whose numbers are not all of the massa proves nothing.
    {"ColumnOutsideTheMassa", Reduced(MassaOneTo(4), 2, 2, 2), {{1, 2}, {3, 9}}, false, 0, {}},
    // Every terzina of five numbers, once each.
    {"WholeIntegral", Integral(MassaOneTo(5), 3), FiveInTerzine(), true, 10, {}},
    // Ten columns, but one repeated and {3, 4, 5} missing.
    {"IntegralWithARepeat", Integral(MassaOneTo(5), 3), FiveInTerzineWithARepeat(), false, 10, {}},
};

INSTANTIATE_TEST_SUITE_P(Systems, ProveSystemCase, testing::ValuesIn(kProofRows), RowName());

}  // namespace
