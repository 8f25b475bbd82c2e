/*
 * Checks ComputeAbsences and CountByBand against figures worked out by hand. Each row asks about
 * one wheel, a set of numbers and a stretch of the small HandHistory archive; the shared test
 * compares the absences that ended and the present one, then ties both to the delay kept for each
 * draw. Two further tests pin the delay series itself and the edges of the length bands.
 */
#include "stats/absences.h"

#include "stats/wheel_statistics.h"

#include "row_name.h"
#include "study_history.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;
using study_history::HandHistory;

const int kBari = WheelPosition(Wheel::BARI);
const int kCagliari = WheelPosition(Wheel::CAGLIARI);

struct HandAbsences {
    std::string name;
    int wheel;
    std::vector<int> numbers;
    // How many of the numbers must come out together: 1 for a single number, 2 for the ambo 7-8.
    int sort;
    int first;
    std::vector<std::int32_t> closed;
    std::int32_t present;
};

class HandWorkedAbsences : public testing::TestWithParam<HandAbsences> {};

TEST_P(HandWorkedAbsences, MatchTheWorkedHistory) {
    const HandAbsences& row = GetParam();
    const AbsenceHistory history =
        ComputeAbsences(HandHistory(), 8, row.first, row.wheel, row.numbers, row.sort);
    EXPECT_EQ(history.closed, row.closed);
    EXPECT_EQ(history.present, row.present);
    // Every draw of the row is an appearance, in an absence that ended or in the present one.
    const auto absent = std::accumulate(history.closed.begin(), history.closed.end(), std::int32_t{0});
    // In NumberOnBari the ended absences add up to 3 draws; the 4 appearances that ended them and
    // the 1 draw missing now bring it to Bari's 8.
    EXPECT_EQ(absent + static_cast<std::int32_t>(history.closed.size()) + history.present,
              static_cast<std::int32_t>(history.delays.size()));
    if (!history.delays.empty()) {
        EXPECT_EQ(history.delays.back(), history.present);
    }
}

// The history is drawn in study_history.h.
INSTANTIATE_TEST_SUITE_P(
    Absences, HandWorkedAbsences,
    testing::Values(HandAbsences{"NumberOnBari", kBari, {6}, 1, 1, {1, 0, 1, 1}, 1},
                    HandAbsences{"OnlyTheWheelsDrawsCount", kCagliari, {1}, 1, 1, {0, 2}, 0},
                    HandAbsences{"OnTutteAnyCityWheel", kTutte, {1}, 1, 1, {0, 0, 0, 2, 1}, 0},
                    HandAbsences{"AmboOfAGroup", kBari, {7, 8}, 2, 1, {1, 1}, 4},
                    HandAbsences{"StretchFromDrawThree", kBari, {6}, 1, 3, {0, 1, 1}, 1},
                    HandAbsences{"NeverOut", kBari, {90}, 1, 1, {}, 8}),
    RowName());

TEST(Absences, DelaysAlongTheHistory) {
    const AbsenceHistory history = ComputeAbsences(HandHistory(), 8, 1, kCagliari, std::vector<int>{1}, 1);
    // On Cagliari 1 comes out in draws 2 and 8, so the delay grows over the wheel's own draws 4
    // and 5 and falls back to 0.
    EXPECT_EQ(history.delays, (std::vector<std::int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(history.draws, (std::vector<std::int32_t>{2, 4, 5, 8}));
}

TEST(Absences, BandsCountEachLengthOnce) {
    // The lengths sit on the edges of bands: 20 and 29 share one, while 19 and 30 fall just
    // outside it.
    const std::vector<std::int32_t> closed = {0, 0, 19, 20, 29, 30, 99, 100, 149, 150, 299, 300, 5000};
    const auto counts = CountByBand(closed);
    const auto at = [&](std::int32_t from) {
        for (std::size_t b = 0; b < kAbsenceBands.size(); ++b) {
            if (kAbsenceBands[b].from == from) return counts[b];
        }
        // No count can be -1, so a band missing from the table fails its check.
        return -1;
    };
    EXPECT_EQ(at(0), 2);
    EXPECT_EQ(at(19), 1);
    EXPECT_EQ(at(20), 2);
    EXPECT_EQ(at(30), 1);
    EXPECT_EQ(at(80), 1);
    EXPECT_EQ(at(100), 2);
    EXPECT_EQ(at(150), 1);
    EXPECT_EQ(at(200), 1);
    EXPECT_EQ(at(300), 2);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), static_cast<int>(closed.size()));
}

}  // namespace
